#pragma once

// The ways to get an ffmpeg program, opened by the first-run wizard, the main
// window and the ffmpeg manager. One shared instance; the installer closes it.
//
// "Add FFmpeg (Recommended)" chooses a program file and installs it. "Use the
// system ffmpeg" installs the ffmpeg found on PATH where it lies (the system's
// package keeps it up to date), and its "?" opens Debian's package page. The
// links open pages with ready-built programs and build scripts. Installing
// goes through the installer, which never empties the batch list while an
// item converts or is queued.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PushButton.h"

#include <functional>

class WindowAddFFmpeg : public FormWindow {
public:
    WindowAddFFmpeg();

    static constexpr int kWidth = 500;

    Label Label1 { this, QStringLiteral("Label1") };
    Label Label2 { this, QStringLiteral("Label2") };
    Label Label5 { this, QStringLiteral("Label5") };
    PushButton PushButton8 { this, QStringLiteral("PushButton8") }; // "Download": ffmpeg.org
    PushButton PushButton6 { this, QStringLiteral("PushButton6") }; // "Scripts"
    // "Add FFmpeg (Recommended)": choose a program file and install it.
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };
    // "Use the system ffmpeg" and its "?".
    PushButton PushButton2 { this, QStringLiteral("PushButton2") };
    PushButton PushButton11 { this, QStringLiteral("PushButton11") };
    PushButton PushButton4 { this, QStringLiteral("PushButton4") }; // "Cancel"

    // The pages the buttons open.
    static const QString kDownloadPage;
    static const QString kScriptsPage;
    static const QString kDebianPackagePage;

    // The ffmpeg the system's PATH finds, empty without one.
    static QString systemProgram();

    // Shows the window modally and returns once it has closed: how the ffmpeg
    // manager's add button opens it. The other openers only show it.
    void ShowModal();

    // Runs the window's modal loop while it is shown. The GUI installs it;
    // without one (no GUI) ShowModal only shows the window.
    using ModalPresenter = std::function<void(WindowAddFFmpeg&)>;
    // Installs the presenter (empty for none) and returns the one it replaces.
    static ModalPresenter setModalPresenter(ModalPresenter presenter);
};
