#pragma once

// The check window: ffmpeg reads the source file of the selected batch item
// in one of three ways and the window shows its report as it arrives:
// "Check Integrity" decodes it at the chosen log level, "Error Detect"
// decodes it with compliant error detection, "Analyse Loudness" measures
// its EBU R128 loudness with the true peak. One shared instance; the
// "Analyse File" tool of an item's row selects the item and shows it.
//
// A run is asynchronous: its process is polled by the window's timer, so
// the window and the program stay free meanwhile. One run goes at a time:
// the other two buttons wait disabled, and the run's own button stops it
// ("q" first, then the process group ends). The window does not close while
// a run goes; a close when idle leaves it as it first opened.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/Timer.h"

#include <QElapsedTimer>

#include <memory>

class Process;

class WindowCheckIntegrity : public FormWindow {
public:
    WindowCheckIntegrity();
    ~WindowCheckIntegrity() override;

    static constexpr int kWidth = 690;
    static constexpr int kHeight = 400;

    // The log level word of each row of PopupMenuLogType1.
    static QString levelWord(int row);

    // ---- Fields ----
    // A run goes; the window refuses to close meanwhile.
    bool dongIntegrityCheck = false;
    // The running run is asked to stop.
    bool stoppen = false;

    // ---- Controls ----
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Error Detect"
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Check Integrity"
    PushButton PushButton3 { this, QStringLiteral("PushButton3") }; // "Analyse Loudness"
    PopupMenu PopupMenuLogType1 { this, QStringLiteral("PopupMenuLogType1") };
    TextArea TextAreaOutput { this, QStringLiteral("TextAreaOutput") };
    // Polls the running process.
    Timer RunTimer { this, QStringLiteral("RunTimer"), 100, TimerMode::Off };

    // ---- Handlers ----
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Action();
    // The Escape key: a close request.
    void Event_KeyDown(QChar key);

    // The command line of a run for the source file `source` (after the
    // ffmpeg program's path).
    enum class Run {
        Integrity = 0,
        ErrorDetect = 1,
        Loudness = 2,
    };
    static QString commandLine(Run run, const QString& ffmpeg, const QString& source, int logRow);

    // The run going now, if any.
    bool running() const { return bool(m_process); }

protected:
    bool closeRequested(bool appQuitting) override;

private:
    struct RunTexts {
        PushButton WindowCheckIntegrity::*button;
        const char* idleCaption;
        const char* stopCaption;
        const char* finished;
        const char* cancelled;
    };
    static const RunTexts& textsOf(Run run);

    void press(Run run);
    void start(Run run);
    void poll();
    void finish();
    void resetToOpening();

    std::unique_ptr<Process> m_process;
    Run m_run = Run::Integrity;
    bool m_quitSent = false;
    QElapsedTimer m_sinceQuit;
};
