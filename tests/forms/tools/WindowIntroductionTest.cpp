// The first-run wizard: its page transitions, its choices and how it ends.

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class WindowIntroductionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("intro")));
        Preferences::shared().PrefShowPassthruWizard = false;
        MainWindowForm& main = FormWindow::instance<MainWindowForm>();
        main.quitProgram = [this](int code) { quitCodes << code; };
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    WindowIntroduction& wizard(bool dark = false, const QString& systemFFmpeg = {})
    {
        WindowIntroduction& w = FormWindow::instance<WindowIntroduction>();
        w.systemIsDark = [dark] { return dark; };
        w.findSystemFFmpeg = [systemFFmpeg] { return systemFFmpeg; };
        return w;
    }
    static void writePreferencesFile()
    {
        QFile file(PreferencesFile::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QList<int> quitCodes;
};

} // namespace

TEST_F(WindowIntroductionTest, PageTransitionsFollowTheTable)
{
    // Every row of the wizard's transition table: page, whether a
    // preferences file and an ffmpeg program exist, the button, the page that
    // follows and whether the wizard is still shown.
    struct Case {
        const char* name;
        int page;
        bool preferencesFile;
        bool ffmpegSet;
        PushButton WindowIntroduction::*button;
        int nextPage;
        bool stillShown;
    };
    const Case cases[] = {
        { "welcome, preferences exist", 0, true, false, &WindowIntroduction::Canvas2, 1, true },
        { "welcome, no preferences", 0, false, false, &WindowIntroduction::Canvas2, 2, true },
        { "install page, install", 1, true, false, &WindowIntroduction::CanvasInstallFFmpegText, 1, true },
        { "install page, skip with ffmpeg", 1, true, true, &WindowIntroduction::CanvasSkipButtonFFmpeg, 2, true },
        { "install page, skip without ffmpeg", 1, true, false, &WindowIntroduction::CanvasSkipButtonFFmpeg, 1,
            false },
        { "appearance, next", 2, true, false, &WindowIntroduction::CanvasSkipButtonFFplay, 3, true },
        { "import wizard, next with ffmpeg", 3, true, true, &WindowIntroduction::CanvasSkipButtonFFplay1, 3,
            false },
        { "import wizard, next without ffmpeg", 3, true, false, &WindowIntroduction::CanvasSkipButtonFFplay1, 1,
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(PreferencesFile::filePath());
        if (c.preferencesFile)
            writePreferencesFile();
        Properties::FFmpegPath = c.ffmpegSet ? FileRef(QStringLiteral("/usr/bin/ffmpeg")) : FileRef();
        WindowIntroduction& w = wizard();
        w.PagePanelIntroduction.setPanelIndex(c.page);
        w.show();
        (w.*(c.button)).press();
        EXPECT_EQ(w.PagePanelIntroduction.panelIndex(), c.nextPage);
        EXPECT_EQ(w.shown(), c.stillShown);
        w.close();
    }
    // "Install FFmpeg" opened the add window and left the wizard on its page;
    // skipping without a program showed the main window.
    EXPECT_TRUE(FormWindow::instance<WindowAddFFmpeg>().shown());
    EXPECT_TRUE(FormWindow::instance<MainWindowForm>().shown());
}

TEST_F(WindowIntroductionTest, LetsStartChoosesDarkModeOnADarkSystem)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark system" : "light system");
        WindowIntroduction& w = wizard(dark);
        w.PagePanelIntroduction.setPanelIndex(0);
        w.show();
        w.Canvas2.press();
        EXPECT_EQ(w.RadioButtonsAppearance.selectedIndex(),
            dark ? WindowIntroduction::kDarkMode : WindowIntroduction::kLightMode);
        w.close();
    }
}

TEST_F(WindowIntroductionTest, ChoicesGoIntoTheProgramAndAClosedWizardStartsAfresh)
{
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    WindowIntroduction& w = wizard();
    w.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kAppearancePage);
    w.show();
    w.RadioButtonsAppearance.setSelectedIndex(WindowIntroduction::kDarkMode);
    bool appliedLight = true;
    WindowIntroduction::applyMainWindowAppearance = [&appliedLight](bool light) { appliedLight = light; };
    w.CanvasSkipButtonFFplay.press();
    WindowIntroduction::applyMainWindowAppearance = nullptr;
    EXPECT_EQ(Properties::AppearanceMode, 1);
    EXPECT_FALSE(appliedLight);

    w.RadioButtonsImportWizard.setSelectedIndex(WindowIntroduction::kEnableWizard);
    w.CanvasSkipButtonFFplay1.press();
    EXPECT_TRUE(Preferences::shared().PrefShowPassthruWizard);
    EXPECT_FALSE(w.shown());
    // The wizard never writes the preferences itself.
    EXPECT_FALSE(QFile::exists(PreferencesFile::filePath()));

    // The next caller finds the first choices again.
    EXPECT_EQ(w.RadioButtonsAppearance.selectedIndex(), WindowIntroduction::kLightMode);
    EXPECT_EQ(w.RadioButtonsImportWizard.selectedIndex(), WindowIntroduction::kDisableWizard);
    w.show();
    w.RadioButtonsImportWizard.setSelectedIndex(WindowIntroduction::kDisableWizard);
    w.CanvasSkipButtonFFplay1.press();
    EXPECT_FALSE(Preferences::shared().PrefShowPassthruWizard);
}

TEST_F(WindowIntroductionTest, TheCrossQuitsTheNormalWaySavingThePreferences)
{
    Properties::isSaving = true; // closing the wizard clears it
    WindowIntroduction& w = wizard();
    w.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kAppearancePage);
    w.show();
    w.Canvas12.press();
    EXPECT_FALSE(w.shown());
    EXPECT_FALSE(Properties::isSaving);
    EXPECT_TRUE(QFile::exists(PreferencesFile::filePath()));
    EXPECT_EQ(quitCodes, QList<int> { 0 });
}

TEST_F(WindowIntroductionTest, OffersTheSystemsFFmpegWhenOneIsFound)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "no ffmpeg on this machine";
    const QString system = TestSupport::runProgram(QStringLiteral("sh"), { "-c", "command -v ffmpeg" }).trimmed();

    WindowIntroduction& none = wizard(false, QString());
    none.show();
    EXPECT_FALSE(none.PushButtonUseSystemFFmpeg.visible());
    none.close();

    ScriptedDialogService dialogs;
    WindowIntroduction& w = wizard(false, system);
    w.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kInstallFFmpegPage);
    w.show();
    ASSERT_TRUE(w.PushButtonUseSystemFFmpeg.visible());
    EXPECT_TRUE(w.LabelSystemFFmpeg.text().endsWith(system));
    w.PushButtonUseSystemFFmpeg.press();
    // Installed in place, the wizard closed by the installer.
    EXPECT_EQ(Properties::FFmpegPath.path(), system);
    EXPECT_FALSE(w.shown());
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().last().contains(QLatin1String("successfully installed")));
    // With that program in use (as the start-up may have found it), the
    // page says so and the button goes on to the next page.
    w.PagePanelIntroduction.setPanelIndex(WindowIntroduction::kInstallFFmpegPage);
    w.show();
    ASSERT_TRUE(w.PushButtonUseSystemFFmpeg.visible());
    EXPECT_EQ(w.LabelSystemFFmpeg.text(), "In use: the FFmpeg of this system, " + system);
    const qsizetype messages = dialogs.messages().size();
    w.PushButtonUseSystemFFmpeg.press();
    EXPECT_EQ(w.PagePanelIntroduction.panelIndex(), WindowIntroduction::kAppearancePage);
    EXPECT_EQ(dialogs.messages().size(), messages);
}
