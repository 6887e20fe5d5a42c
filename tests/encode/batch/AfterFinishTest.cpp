// The "When finished" action of a succeeding item, through the recorder of
// the system actions: which rows act at once, which wait until nothing else
// is encoding or queued, and the one-time shut-down that resets itself.

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "encode/batch/MainEngine.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// What the other item of the batch is doing when item 0 succeeds.
enum class Other { None, Encoding, Queued, Idle };

class AfterFinish : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = TestSupport::scratchDir() + QStringLiteral("/AfterFinish-") + QString::fromLatin1(info->name());
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/Kivoset"));
        m_output = m_folder + QStringLiteral("/clip.mp4");
        QFile file(m_output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }

    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Preferences::shared() = Preferences();
        Properties::resetToProgramStart();
    }

    // Item 0 has just succeeded (idle, converted); item 1 does `other`.
    void makeBatch(Other other)
    {
        auto finished = std::make_shared<batchObject>();
        finished->outputFile = FileRef(m_output);
        finished->IsConverted = true;
        Properties::batchList.append(finished);
        if (other == Other::None)
            return;
        auto second = std::make_shared<batchObject>();
        second->IsConverting = other == Other::Encoding;
        second->status = other == Other::Encoding ? batchObject::kStatusEncoding
            : other == Other::Queued                ? batchObject::kStatusQueued
                                                    : batchObject::kStatusIdle;
        Properties::batchList.append(second);
    }

    QString m_folder;
    QString m_output;
};

TEST_F(AfterFinish, EachRowActsOnlyWhenItsQueueRuleAllows)
{
    struct Case {
        const char* name;
        Integer row;
        Other other;
        QStringList calls; // "reveal" stands for the reveal of the output
        bool quitArmed;
    };
    const Case cases[] = {
        { "do nothing", 0, Other::None, {}, false },
        { "show converted file", 1, Other::None, { "reveal" }, false },
        { "show converted file while another encodes", 1, Other::Encoding, { "reveal" }, false },
        { "show all, last item", 2, Other::Idle, { "reveal" }, false },
        { "show all, another encodes", 2, Other::Encoding, {}, false },
        { "show all, another queued", 2, Other::Queued, {}, false },
        { "quit, last item", 3, Other::None, {}, true },
        { "quit, another queued", 3, Other::Queued, {}, false },
        { "quit, another encodes", 3, Other::Encoding, {}, false },
        { "shut down, last item", 4, Other::Idle, { "powerOff" }, false },
        { "shut down, another encodes", 4, Other::Encoding, {}, false },
        { "shut down, another queued", 4, Other::Queued, {}, false },
        { "sleep, last item", 5, Other::None, { "suspend" }, false },
        { "sleep, another encodes", 5, Other::Encoding, {}, false },
        { "sleep, another queued", 5, Other::Queued, {}, false },
        { "shut down once, another queued", 6, Other::Queued, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        makeBatch(c.other);
        Preferences::shared().PrefAfterFinished = c.row;
        SystemActionsRecorder recorder;

        MainEngine engine;
        engine.batchNumber = 0;
        EXPECT_TRUE(engine.whenFinishedHandling());

        QStringList expected = c.calls;
        expected.replaceInStrings(QStringLiteral("reveal"), QStringLiteral("reveal ") + m_output);
        EXPECT_EQ(recorder.calls, expected);
        auto& mainWindow = FormWindow::instance<MainWindowForm>();
        EXPECT_EQ(mainWindow.QuitFFmpeg.RunMode() == TimerMode::Single, c.quitArmed);
        EXPECT_EQ(Preferences::shared().PrefAfterFinished, c.row) << "only row 6 resets itself";
    }
}

TEST_F(AfterFinish, QuitClosesTheMainWindowWhenItsTimerFires)
{
    makeBatch(Other::None);
    Preferences::shared().PrefAfterFinished = 3;
    auto& mainWindow = FormWindow::instance<MainWindowForm>();
    QList<int> quits;
    mainWindow.quitProgram = [&quits](int exitCode) { quits << exitCode; };

    MainEngine engine;
    engine.whenFinishedHandling();
    ASSERT_EQ(mainWindow.QuitFFmpeg.RunMode(), TimerMode::Single);
    mainWindow.QuitFFmpeg.tick();

    EXPECT_EQ(quits, QList<int>({ 0 }));
    EXPECT_EQ(mainWindow.QuitFFmpeg.RunMode(), TimerMode::Off);
}

TEST_F(AfterFinish, ShutDownOnceSavesDoNothingThenShutsDownAfterAPause)
{
    makeBatch(Other::Idle);
    Preferences::shared().PrefAfterFinished = 6;
    SystemActionsRecorder recorder;
    {
        MainEngine engine;
        engine.whenFinishedHandling();
        // The item drops its engine at once; the shut-down still comes.
    }
    EXPECT_EQ(Preferences::shared().PrefAfterFinished, 0);
    QFile saved(PreferencesFile::filePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("PrefAfterFinished 0"));
    EXPECT_TRUE(recorder.calls.isEmpty()) << "the shut-down waits for the saved preferences";

    EXPECT_TRUE(TestSupport::waitFor([&] { return !recorder.calls.isEmpty(); }, 5000));
    EXPECT_EQ(recorder.calls, QStringList({ "powerOff" }));
}

} // namespace
