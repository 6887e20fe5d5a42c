// The main window's start-up: folders, pages, the wizard before the rest of
// the start-up, and the keep-awake lock while the busy animation runs.

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/ImagesArray.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/KeepAwake.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class MainWindowStartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        dataFolder = TestSupport::testFolder(QStringLiteral("startup"));
        Paths::setApplicationDataFolderOverride(dataFolder);
        m_path = qgetenv("PATH");
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
        KeepAwake::setBackend(nullptr);
    }
    static MainWindowForm& startUp()
    {
        MainWindowForm& w = FormWindow::instance<MainWindowForm>();
        w.startUpdateCheck = nullptr;
        w.systemIsDark = [] { return false; };
        w.StartUp();
        return w;
    }
    QString dataFolder;
    QByteArray m_path;
};

} // namespace

TEST_F(MainWindowStartUpTest, FirstStartMakesTheFoldersAndWaitsForTheWizard)
{
    qputenv("PATH", ""); // no ffmpeg to be found
    MainWindowForm& w = startUp();
    EXPECT_TRUE(QDir(Paths::ffmpegToolsFolder()).exists());
    EXPECT_TRUE(QDir(Paths::dropContainerFolder()).exists());
    EXPECT_TRUE(QFile::exists(PreferencesFile::filePath()));
    EXPECT_EQ(w.PagePanelMainWindow.panelIndex(), 1);
    EXPECT_TRUE(w.PushButtonInstallFFmpeg.visible());
    EXPECT_TRUE(w.LabelInstallFFmpeg.enabled());
    EXPECT_EQ(Properties::CurrentEncodepreset, "MOV Container [.mov]");
    EXPECT_EQ(Properties::WatchFolderEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(ImagesArray::video22.size(), 2);
    EXPECT_FALSE(ImagesArray::video22.at(0).isNull());
    EXPECT_TRUE(w.shown());

    WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
    ASSERT_TRUE(wizard.shown());
    EXPECT_EQ(wizard.PagePanelIntroduction.panelIndex(), 0);
    // The log, the option search and the settings windows wait for it.
    EXPECT_FALSE(w.StartUpFinished);
    EXPECT_FALSE(Properties::KivosetLog.contains(QLatin1String("Launched Kivoset")));
    wizard.hide();
    EXPECT_TRUE(w.StartUpFinished);
    EXPECT_TRUE(Properties::KivosetLog.contains(QLatin1String("Launched Kivoset")));
    EXPECT_FALSE(Properties::optionDatabase.isEmpty());
}

TEST_F(MainWindowStartUpTest, WithPreferencesAndFFmpegNoWizard)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "no ffmpeg";
    startUp(); // the first start finds ffmpeg and writes the preferences
    FormWindow::destroyAllInstances();
    Properties::resetToProgramStart();
    MainWindowForm& w = startUp();
    EXPECT_FALSE(Properties::FFmpegPath.isAbsent());
    EXPECT_FALSE(FormWindow::hasInstance<WindowIntroduction>() && FormWindow::instance<WindowIntroduction>().shown());
    EXPECT_TRUE(w.StartUpFinished);
    EXPECT_TRUE(w.shown());
    EXPECT_FALSE(w.LabelInstallFFmpeg.visible());
}

TEST_F(MainWindowStartUpTest, SystemKeptAwakeOnlyWhileTheBusyAnimationRuns)
{
    QList<bool> told;
    KeepAwake::setBackend([&](bool held) {
        told << held;
        return true;
    });
    MainWindowForm& w = FormWindow::instance<MainWindowForm>();
    Preferences::shared().PrefStartEncodingSystemsleeps = true;
    EXPECT_TRUE(told.isEmpty()); // nothing held at start
    w.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    EXPECT_TRUE(KeepAwake::isHeld());
    w.TimerBlockAnimation.setPeriod(700); // still running: nothing new
    w.TimerBlockAnimation.setRunMode(TimerMode::Off);
    EXPECT_FALSE(KeepAwake::isHeld());
    EXPECT_EQ(told, (QList<bool> { true, false }));
    Preferences::shared().PrefStartEncodingSystemsleeps = false;
    w.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    EXPECT_FALSE(KeepAwake::isHeld());
    w.TimerBlockAnimation.setRunMode(TimerMode::Off);
    Preferences::shared().PrefStartEncodingSystemsleeps = true;
}
