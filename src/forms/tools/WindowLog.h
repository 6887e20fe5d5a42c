#pragma once

// The application log window: "Kivoset Log", 720 × 462 (at least 300 × 200),
// resizable. Its text area shows the log text as it was when the window was
// last filled; the "Show Log Window" command fills it anew every time, and
// entries added meanwhile show only then. Its toolbar holds Save, Print and
// Clear.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextArea.h"
#include "forms/tools/ToolbarLog.h"

class WindowLog : public FormWindow {
public:
    WindowLog();

    static constexpr int kWidth = 720;
    static constexpr int kHeight = 462;
    static constexpr int kMinimumWidth = 300;
    static constexpr int kMinimumHeight = 200;

    // Read-only, styled text allowed.
    TextArea TextAreaLog { this, QStringLiteral("TextAreaLog") };
    PushButton PushButtonSave { this, QStringLiteral("PushButtonSave") };
    PushButton PushButtonClear { this, QStringLiteral("PushButtonClear") };
    PushButton PushButtonPrint { this, QStringLiteral("PushButtonPrint") };
    ToolbarLog ToolbarLog1;

    // Save: a save dialog; the whole log text (Properties::KivosetLog, not the
    // text area) written to the chosen file as UTF-8. Cancelling writes
    // nothing; a file that cannot be written gives "The log file could not be
    // created.".
    void PushButtonSave_Action();
    // Print: the text area's text through the print dialog.
    void PushButtonPrint_Action() { PrintText(); }
    void PrintText();
    // Clear, without a question: the log text and the text area are emptied
    // and the empty log is saved to its file.
    void PushButtonClear_Action();
};
