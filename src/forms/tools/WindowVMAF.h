#pragma once

// The quality-metrics window: a converted file compared with its reference.
// Made with its constructor, not shared; the toolbar keeps one of its own in
// Properties::winVMAF for the whole run. So far it holds the reference; the
// analysis comes with the tool itself.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextField.h"
#include "model/FieldTypes.h"

#include <QObject>

class WindowVMAF : public QObject, public FormWindow {
    Q_OBJECT
public:
    WindowVMAF();

    // The reference video; may be unset.
    FileRef referenceFile;
    // Shows the reference's path.
    TextField TextFieldReferenceFile { this, QStringLiteral("TextFieldReferenceFile") };
};
