#pragma once

// The first-run wizard: a small window of four pages that welcomes a new
// user, offers to install an ffmpeg program, lets the user choose the light
// or dark appearance and whether the import wizard is used. One shared
// instance; the installer closes it once a program is installed.
//
// Its page panel: 0 welcome, 1 "Install FFmpeg", 2 appearance, 3 the import
// wizard's choice. Callers select a page and then show the window. The
// wizard keeps no state of its own beyond its page and its two radio groups:
// its choices go straight into Properties::AppearanceMode (with the main
// window's colours) and the preference PrefShowPassthruWizard, which the next
// save of the preferences stores.
//
// Transitions, by button (the custom buttons act when released):
//   0 "Let's start":       preferences file exists → 1, else → 2; on a dark
//                          system "Dark mode" is chosen first
//   1 "Install FFmpeg":    stays; the add-ffmpeg window is shown
//   1 "Use System FFmpeg": the system's program is installed in place (only
//                          offered when one is found on PATH)
//   1 "Skip this step":    a program is set → 2; none → main window shown,
//                          wizard closed
//   2 "Next step":         appearance applied → 3
//   3 "Next step":         switch set; a program is set → wizard closed, main
//                          window shown; none → 1
//   any, the close cross:  the program quits the normal way

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioGroup.h"

#include <functional>

class WindowIntroduction : public FormWindow {
public:
    WindowIntroduction();

    static constexpr int kWidth = 744;
    static constexpr int kHeight = 470;

    // 0 welcome, 1 "Install FFmpeg", 2 appearance, 3 import wizard.
    PagePanel PagePanelIntroduction { this, QStringLiteral("PagePanelIntroduction"), 4 };
    static constexpr int kWelcomePage = 0;
    static constexpr int kInstallFFmpegPage = 1;
    static constexpr int kAppearancePage = 2;
    static constexpr int kImportWizardPage = 3;

    // Page 0, welcome.
    Label Label1 { this, QStringLiteral("Label1") };
    Label Label2 { this, QStringLiteral("Label2") };
    PushButton Canvas2 { this, QStringLiteral("Canvas2") };

    // Page 1, "Install FFmpeg".
    Label Label12 { this, QStringLiteral("Label12") };
    Label Label11 { this, QStringLiteral("Label11") };
    Label Label3 { this, QStringLiteral("Label3") };
    Label Label4 { this, QStringLiteral("Label4") };
    PushButton CanvasInstallFFmpegText { this, QStringLiteral("CanvasInstallFFmpegText") };
    PushButton CanvasSkipButtonFFmpeg { this, QStringLiteral("CanvasSkipButtonFFmpeg") };
    // Visible while an ffmpeg of the system's packages is found;
    // LabelSystemFFmpeg names it and says when it is the program in use
    // already (the button then goes on to the next page).
    PushButton PushButtonUseSystemFFmpeg { this, QStringLiteral("PushButtonUseSystemFFmpeg") };
    Label LabelSystemFFmpeg { this, QStringLiteral("LabelSystemFFmpeg") };

    // Page 2, appearance: button 0 "Light mode" (RadioButton2, chosen at
    // creation), 1 "Dark mode" (RadioButton1).
    Label Label13 { this, QStringLiteral("Label13") };
    Label Label6 { this, QStringLiteral("Label6") };
    RadioGroup RadioButtonsAppearance { this, QStringLiteral("RadioButtonsAppearance") };
    PushButton CanvasSkipButtonFFplay { this, QStringLiteral("CanvasSkipButtonFFplay") };
    static constexpr int kLightMode = 0;
    static constexpr int kDarkMode = 1;

    // Page 3, import wizard: button 0 "Disable Wizzard" (RadioButton4, chosen
    // at creation), 1 "Enable Wizzard" (RadioButton3).
    Label Label14 { this, QStringLiteral("Label14") };
    Label Label7 { this, QStringLiteral("Label7") };
    RadioGroup RadioButtonsImportWizard { this, QStringLiteral("RadioButtonsImportWizard") };
    PushButton CanvasSkipButtonFFplay1 { this, QStringLiteral("CanvasSkipButtonFFplay1") };
    static constexpr int kDisableWizard = 0;
    static constexpr int kEnableWizard = 1;

    // The close cross, on every page.
    PushButton Canvas12 { this, QStringLiteral("Canvas12") };

    // The buttons' releases.
    void Canvas2_MouseUp();
    void CanvasInstallFFmpegText_MouseUp();
    void CanvasSkipButtonFFmpeg_MouseUp();
    void PushButtonUseSystemFFmpeg_Pressed();
    void CanvasSkipButtonFFplay_MouseUp();
    void CanvasSkipButtonFFplay1_MouseUp();
    void Canvas12_MouseUp();

    // Looks for an ffmpeg of the system (on PATH) again and offers it on
    // page 1; done whenever the wizard is shown.
    void offerSystemFFmpeg();
    // Whether `system` is the program in use.
    static bool systemFFmpegInUse(const QString& system);

    // The "Install FFmpeg" page, shown (not modal): what every command that
    // needs an ffmpeg program does while none is set.
    static void showInstallFFmpegPage();

    // Whether the system is in dark mode; without one, the Qt palette's
    // lightness decides. Tests set it.
    std::function<bool()> systemIsDark;
    // Finds an ffmpeg program of the system: its path, empty for none.
    // Tests set it.
    std::function<QString()> findSystemFFmpeg;
    // Applies the chosen appearance to the main window's view (true: light).
    // The GUI sets it; headless only the colours and the global change.
    static inline std::function<void(bool light)> applyMainWindowAppearance;

private:
    void resetChoices();
};
