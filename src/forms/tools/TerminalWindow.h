#pragma once

// The terminal window of a batch item: it shows the ffmpeg output of the
// item's runs. Every item the import makes gets one of its own, hidden; the
// item holds it (batchObject::newTerminalWindows). While it is shown, the
// batch engine keeps its text up to date with the running job's output.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextArea.h"
#include "model/FieldTypes.h"

#include <QObject>

class TerminalWindow : public QObject, public FormWindow {
    Q_OBJECT
public:
    TerminalWindow();

    // Layout for the view: 696 by 410 points, resizable, with a close button.
    static constexpr int kWidth = 696;
    static constexpr int kHeight = 410;

    // The item's ffmpeg output; the batch engine replaces its whole text.
    TextArea TerminalScreen { this, QStringLiteral("TerminalScreen") };
    // The row of the item whose output it shows.
    Integer TerminalBatchNumber = 0;
};
