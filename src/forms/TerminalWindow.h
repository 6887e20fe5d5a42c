#pragma once

// The terminal window of a batch item: it shows the ffmpeg output of the
// item's runs. Every item the import makes gets one of its own, hidden; the
// item holds it (batchObject::newTerminalWindows).

#include "forms/FormWindow.h"
#include "forms/TextArea.h"
#include "model/FieldTypes.h"

#include <QObject>

class TerminalWindow : public QObject, public FormWindow {
    Q_OBJECT
public:
    TerminalWindow();

    // The item's ffmpeg output; the batch engine replaces its whole text.
    TextArea TerminalScreen { this, QStringLiteral("TerminalScreen") };
    // The row of the item whose output it shows.
    Integer TerminalBatchNumber = 0;
};
