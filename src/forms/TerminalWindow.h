#pragma once

// The terminal window of a batch item: it shows the ffmpeg output of the
// item's runs. Every item the import makes gets one of its own, hidden; the
// item holds it (batchObject::newTerminalWindows).

#include "forms/FormWindow.h"

#include <QObject>

class TerminalWindow : public QObject, public FormWindow {
    Q_OBJECT
public:
    TerminalWindow();
};
