#pragma once

// The command-line editor: shows the compiled ffmpeg line of one batch item
// before its job starts, modally, without a close box. "Run" writes the text
// back into the item's encode_FFmpegCommandLine and closes the window;
// "Cancel" sets Properties::abortFFmpegEdit, enables the main window's
// toolbar again and closes the window; "Revert", shown once the user has
// changed the text, puts the item's line back.
//
// A line is only taken when the POSIX splitter accepts it (ShellWords): a
// typed ";", "|", "$(" or an open quote would otherwise reach ffmpeg as
// something else than the user sees. "Run" on such a line says why and keeps
// the window open. Leaving the window any other way than by its buttons
// counts as "Cancel".
//
// ShowModal() returns when the window has closed. The GUI installs the
// presenter that shows the window and runs its modal loop; tests install one
// that edits the text and presses a button. Without a presenter (no GUI)
// nobody can look at the line, so the edit counts as cancelled.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextArea.h"
#include "model/FieldTypes.h"

#include <functional>

class WindowFFMPGLineEdit : public FormWindow {
public:
    WindowFFMPGLineEdit();

    TextArea FFmpegCommandLineText { this, QStringLiteral("FFmpegCommandLineText") };
    PushButton PushButtonRun { this, QStringLiteral("PushButtonRun") };
    PushButton PushButtonCancel { this, QStringLiteral("PushButtonCancel") };
    PushButton PushButtonRevert { this, QStringLiteral("PushButtonRevert") };

    // Index in Properties::batchList of the item whose line is edited.
    Integer batchnumber = -1;

    // Layout for the view.
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 300;
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 200;

    // Shows the window and returns once "Run" or "Cancel" closed it.
    void ShowModal();

    // Shows the window modally and returns when it has closed.
    using ModalPresenter = std::function<void(WindowFFMPGLineEdit&)>;
    // Installs the presenter (empty for none) and returns the one it replaces.
    static ModalPresenter setModalPresenter(ModalPresenter presenter);

private:
    void runPressed();
    void cancelPressed();
    void revertPressed();

    // Whether "Run" or "Cancel" ended the current showing.
    bool m_answered = false;
};
