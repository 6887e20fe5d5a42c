#include "forms/tools/WindowIntroduction.h"

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/tools/FFmpegInstaller.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "model/Properties.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QStandardPaths>

namespace {

MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

} // namespace

WindowIntroduction::WindowIntroduction()
    : FormWindow(QStringLiteral("WindowIntroduction"))
{
    setTitle(QStringLiteral("Introduction"));
    ResizeWindow(kWidth, kHeight);

    Label1.setText(QStringLiteral("Welcome to Kivoset 5"));
    Label2.setText(QStringLiteral("Kivoset is a comprehensive information tool for retrieving detailed information "
                                  "of media files.\n\n"
                                  "Kivoset also acts as a graphical frontend for FFmpeg which means it needs a working "
                                  "FFmpeg file. With FFmpeg installed, Kivoset transforms into the most powerful and "
                                  "comprehensive video converter available on the market.\n"
                                  "Without this optional FFmpeg file, several Kivoset features aren't doing anything."));
    Canvas2.setCaption(QStringLiteral("Let's start"));

    Label12.setText(QStringLiteral("Install FFmpeg"));
    Label11.setText(QStringLiteral(
        "FFmpeg stands for Fast Forward Moving Picture Experts Group. It offers many tools for video and audio "
        "processing. It's designed to run on a command line interface, and has many different libraries and programs "
        "to manipulate and handle video and audio files.\n"
        "With Kivoset you do not need to create and enter the sometimes complex commands.\n"
        "Kivoset takes care of this.\n"
        "After successfully installing FFmpeg, you have access to all features in Kivoset."));
    Label3.setText(QStringLiteral("How to install FFmpeg"));
    Label4.setText(QStringLiteral("Click the 'Install FFmpeg' button below to install a FFmpeg file."));
    CanvasInstallFFmpegText.setCaption(QStringLiteral("Install FFmpeg"));
    CanvasSkipButtonFFmpeg.setCaption(QStringLiteral("Skip this step"));
    PushButtonUseSystemFFmpeg.setCaption(QStringLiteral("Use System FFmpeg"));
    PushButtonUseSystemFFmpeg.setVisible(false);
    LabelSystemFFmpeg.setVisible(false);

    Label13.setText(QStringLiteral("Appearance"));
    Label6.setText(QStringLiteral("Do you want to display Kivoset in Dark mode or Light mode?\n"
                                  "Note: you can always change this in the preferences."));
    RadioButtonsAppearance.setCaptions({ QStringLiteral("Light mode"), QStringLiteral("Dark mode") });
    CanvasSkipButtonFFplay.setCaption(QStringLiteral("Next step"));

    Label14.setText(QStringLiteral("Import Wizzard"));
    Label7.setText(QStringLiteral("Would you like to use the import wizard when adding files?\n"
                                  "The wizard helps to check whether video and/or audio streams can be copied instead "
                                  "of being re-encoded.\n"
                                  "Note: you can always change this in the preferences."));
    RadioButtonsImportWizard.setCaptions({ QStringLiteral("Disable Wizzard"), QStringLiteral("Enable Wizzard") });
    CanvasSkipButtonFFplay1.setCaption(QStringLiteral("Next step"));

    resetChoices();

    Canvas2.setChangeHandler([this] { Canvas2_MouseUp(); });
    CanvasInstallFFmpegText.setChangeHandler([this] { CanvasInstallFFmpegText_MouseUp(); });
    CanvasSkipButtonFFmpeg.setChangeHandler([this] { CanvasSkipButtonFFmpeg_MouseUp(); });
    PushButtonUseSystemFFmpeg.setChangeHandler([this] { PushButtonUseSystemFFmpeg_Pressed(); });
    CanvasSkipButtonFFplay.setChangeHandler([this] { CanvasSkipButtonFFplay_MouseUp(); });
    CanvasSkipButtonFFplay1.setChangeHandler([this] { CanvasSkipButtonFFplay1_MouseUp(); });
    Canvas12.setChangeHandler([this] { Canvas12_MouseUp(); });

    findSystemFFmpeg = [] { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); };

    addObserver([this](FormWindowChange change) {
        if (change != FormWindowChange::Shown)
            return;
        if (shown()) {
            offerSystemFFmpeg();
            return;
        }
        // Closing is always allowed; the next caller finds the wizard as it
        // was made, but for the page it selects itself.
        Properties::isSaving = false;
        resetChoices();
    });
}

void WindowIntroduction::resetChoices()
{
    RadioButtonsAppearance.setSelectedIndex(kLightMode);
    RadioButtonsImportWizard.setSelectedIndex(kDisableWizard);
}

void WindowIntroduction::offerSystemFFmpeg()
{
    // The system's ffmpeg is named whenever there is one, also when the
    // start-up has already taken it: the page never asks for a file the
    // program has.
    const QString system = findSystemFFmpeg ? findSystemFFmpeg() : QString();
    const bool offered = !system.isEmpty();
    LabelSystemFFmpeg.setText(!offered    ? QString()
            : systemFFmpegInUse(system) ? QStringLiteral("In use: the FFmpeg of this system, ") + system
                                         : QStringLiteral("FFmpeg of this system: ") + system);
    LabelSystemFFmpeg.setVisible(offered);
    PushButtonUseSystemFFmpeg.setVisible(offered);
}

bool WindowIntroduction::systemFFmpegInUse(const QString& system)
{
    return !Properties::FFmpegPath.isAbsent()
        && QFileInfo(Properties::FFmpegPath.path()).canonicalFilePath() == QFileInfo(system).canonicalFilePath();
}

void WindowIntroduction::showInstallFFmpegPage()
{
    WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
    wizard.PagePanelIntroduction.setPanelIndex(kInstallFFmpegPage);
    wizard.show();
}

void WindowIntroduction::Canvas2_MouseUp()
{
    const bool dark = systemIsDark ? systemIsDark()
                                   : QGuiApplication::instance()
            && QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (dark)
        RadioButtonsAppearance.setSelectedIndex(kDarkMode);
    // A missing folder counts as a missing preferences file.
    PagePanelIntroduction.setPanelIndex(
        QFileInfo(PreferencesFile::filePath()).isFile() ? kInstallFFmpegPage : kAppearancePage);
}

void WindowIntroduction::CanvasInstallFFmpegText_MouseUp() { FormWindow::instance<WindowAddFFmpeg>().show(); }

void WindowIntroduction::PushButtonUseSystemFFmpeg_Pressed()
{
    const QString system = findSystemFFmpeg ? findSystemFFmpeg() : QString();
    if (system.isEmpty())
        return;
    // Already the program in use: the wizard goes on.
    if (systemFFmpegInUse(system)) {
        CanvasSkipButtonFFmpeg_MouseUp();
        return;
    }
    // The installer closes the wizard once the program is set; a refusal
    // leaves it on this page.
    FFmpegInstaller::AddFFmpegFile(FileRef(system));
    if (shown())
        offerSystemFFmpeg();
}

void WindowIntroduction::CanvasSkipButtonFFmpeg_MouseUp()
{
    if (!Properties::FFmpegPath.isAbsent()) {
        PagePanelIntroduction.setPanelIndex(kAppearancePage);
        return;
    }
    mainWindow().show();
    close();
}

void WindowIntroduction::CanvasSkipButtonFFplay_MouseUp()
{
    const bool light = RadioButtonsAppearance.selectedIndex() == kLightMode;
    Properties::AppearanceMode = light ? 0 : 1;
    mainWindow().SetColors(light);
    if (applyMainWindowAppearance)
        applyMainWindowAppearance(light);
    mainWindow().updateCells();
    PagePanelIntroduction.setPanelIndex(kImportWizardPage);
}

void WindowIntroduction::CanvasSkipButtonFFplay1_MouseUp()
{
    Preferences::shared().PrefShowPassthruWizard = RadioButtonsImportWizard.selectedIndex() == kEnableWizard;
    if (Properties::FFmpegPath.isAbsent()) {
        PagePanelIntroduction.setPanelIndex(kInstallFFmpegPage);
        return;
    }
    close();
    mainWindow().show();
}

void WindowIntroduction::Canvas12_MouseUp()
{
    // The program quits as the quit command does: the wizard closes (the
    // start-up that waited for it ends), the choices made so far and the
    // preferences are saved, and the main window's close check saves the log
    // and quits.
    close();
    PreferencesFile::Preferences_Save();
    mainWindow().Close();
}
