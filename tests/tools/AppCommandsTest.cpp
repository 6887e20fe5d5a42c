// The application's menu commands with the real engine on one-second lavfi
// clips: start all and stop all, start selected on each status (and a second
// start while a stop is pending), copy and paste between items, remove all,
// the window openers, and quitting after the last job.

#include "encode/support/EncodeTestFixture.h"
#include "encode/commandline/FakeCompilers.h"

#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/PasteSettings.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowLog.h"
#include "forms/tools/WindowPreferences.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowwatchFolder.h"
#include "support/FakeTimerClock.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TaggedItems.h"
#include "tools/AppCommands.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace AppCommands;

namespace {

class Commands : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is not installed";
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        compilers.pieces = { { "video", " -c:v mpeg4" }, { "audio", " -c:a aac" } };
        compilers.install();
        MainEngine::installBatchScheduler();
        mainWindow().quitProgram = [this](int code) { quitCodes << code; };
        mainWindow().show();
    }

    void TearDown() override
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner()) {
                engine->runner()->Kill();
                engine->runner()->wait();
            }
        }
        EncodeTest::TearDown();
    }

    static MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("commands-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    }
    static QString longClip()
    {
        return TestSupport::makeMedia(QStringLiteral("commands-long-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=30", "-c:v", "mpeg4" });
    }

    // An idle item of the one-second clip, in both tables.
    BatchItem addClip(const QString& name)
    {
        BatchItem item = addItem(name + QStringLiteral(".mp4"));
        item->sourcePath = FileRef(clip());
        item->outputFile = FileRef(folder + QStringLiteral("/out/") + name + QStringLiteral(".mp4"));
        item->PlayTime = QStringLiteral("00:00:01.00");
        item->EncodePreset = QStringLiteral("MOV Container [.mov]");
        mainWindow().populateBatchListbox();
        return item;
    }

    // An item that runs at real-time pace for 30 seconds once started, so
    // that it still encodes when a test acts on it.
    BatchItem addLongJob(const QString& name)
    {
        BatchItem item = addClip(name);
        item->sourcePath = FileRef(longClip());
        item->PlayTime = QStringLiteral("00:00:30.00");
        return item;
    }

    // Starts the item as "Start Selected" does, and waits until it encodes.
    void startAndWaitForEncoding(const BatchItem& item, const char* videoPiece = " -filter:v realtime -c:v mpeg4")
    {
        compilers.pieces["video"] = QString::fromLatin1(videoPiece);
        Properties::selectedBatch = Properties::batchList.indexOf(item);
        StartEncodingSelectedItem_Action();
        mainWindow().StartEncodingTimer.tick();
        ASSERT_EQ(item->currentStatus(), batchObject::kStatusQueued);
        MainEngine::BatchHandlerTimerAction();
        ASSERT_TRUE(TestSupport::waitFor([&] { return item->runSnapshot().Encoding_Progress > 0; }, 30000));
        compilers.pieces["video"] = QStringLiteral(" -c:v mpeg4");
    }

    static bool waitForEnd(const BatchItem& item)
    {
        return TestSupport::waitFor([&] { return item->Engine.isAbsent() && !item->isConverting(); }, 60000);
    }

    static QList<Integer> statuses()
    {
        QList<Integer> list;
        for (const BatchItem& item : std::as_const(Properties::batchList))
            list << item->currentStatus();
        return list;
    }

    FakeCompilers compilers;
    ScriptedDialogService dialogs;
    SystemActionsRecorder system;
    QList<int> quitCodes;
};

TEST_F(Commands, StartQueuesEveryIdleItemAndTheSchedulerRunsThemWithinTheLimit)
{
    Preferences::shared().PrefMaxBatchThreads = 0; // "1"
    const BatchItem a = addClip(QStringLiteral("a"));
    const BatchItem b = addClip(QStringLiteral("b"));
    const BatchItem c = addClip(QStringLiteral("c"));

    EXPECT_TRUE(StartEncodingItem_Action());
    EXPECT_EQ(statuses(), QList<Integer>({ 1, 1, 1 }));

    Integer mostRunning = 0;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            mostRunning = std::max(mostRunning, Properties::BatchThreadCounter);
            return a->runSnapshot().IsConverted && b->runSnapshot().IsConverted && c->runSnapshot().IsConverted;
        },
        60000));
    EXPECT_EQ(mostRunning, 1);
    for (const BatchItem& item : { a, b, c })
        EXPECT_GT(QFileInfo(item->outputFile.path()).size(), 0);
    EXPECT_TRUE(Properties::KivosetLog.contains(
        QStringLiteral(" --- Start to process : ") + clip() + QStringLiteral(" to preset MOV Container [.mov]")));
    // A finished item is idle again, and "Start" starts it like any other.
    ASSERT_TRUE(TestSupport::waitFor([&] { return a->Engine.isAbsent(); }));
    EXPECT_TRUE(StartEncodingItem_Action());
    EXPECT_EQ(a->currentStatus(), batchObject::kStatusQueued);
}

TEST_F(Commands, StartWhileSomethingConvertsStopsEverythingAndStartsNothing)
{
    Preferences::shared().PrefMaxBatchThreads = 0;
    const BatchItem running = addLongJob(QStringLiteral("running"));
    const BatchItem queued = addClip(QStringLiteral("queued"));
    const BatchItem idle = addClip(QStringLiteral("idle"));
    startAndWaitForEncoding(running);
    queued->setStatus(batchObject::kStatusQueued);

    EXPECT_FALSE(StartEncodingItem_Action());
    EXPECT_EQ(statuses(), QList<Integer>({ 3, 0, 0 }));
    EXPECT_EQ(running->statusText(), "Canceling..");

    ASSERT_TRUE(waitForEnd(running));
    MainEngine::BatchHandlerTimerAction();
    EXPECT_EQ(statuses(), QList<Integer>({ 0, 0, 0 }));
    EXPECT_TRUE(queued->Engine.isAbsent());
    EXPECT_TRUE(idle->Engine.isAbsent());
}

TEST_F(Commands, StartWithoutFFmpegShowsTheInstallPageAndChangesNothing)
{
    Properties::FFmpegPath = FileRef();
    EXPECT_FALSE(StartEncodingItem_Action()); // even with an empty list
    WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
    EXPECT_TRUE(wizard.shown());
    EXPECT_EQ(wizard.PagePanelIntroduction.panelIndex(), WindowIntroduction::kInstallFFmpegPage);

    // A hidden main window (a droplet asked for it) takes no start at all.
    wizard.hide();
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    addClip(QStringLiteral("a"));
    mainWindow().hide();
    Properties::selectedBatch = 0;
    EXPECT_FALSE(StartEncodingItem_Action());
    StartEncodingSelectedItem_Action();
    EXPECT_EQ(statuses(), QList<Integer>({ 0 }));
    EXPECT_EQ(mainWindow().StartEncodingTimer.RunMode(), TimerMode::Off);
}

TEST_F(Commands, StartSelectedStepsTheSelectedItemOnByItsStatus)
{
    Preferences::shared().PrefMaxBatchThreads = 1;
    const BatchItem item = addLongJob(QStringLiteral("item"));
    const BatchItem other = addClip(QStringLiteral("other"));
    MainWindowForm& window = mainWindow();
    Properties::selectedBatch = 0;

    // Idle: started through the 25 ms start timer, outside the command.
    StartEncodingSelectedItem_Action();
    EXPECT_EQ(window.StartEncodingTimer.RunMode(), TimerMode::Single);
    EXPECT_EQ(window.StartEncodingTimer.Period(), 25);
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    EXPECT_EQ(window.NSTableViewThin.SelectedRowIndex(), 0);
    window.StartEncodingTimer.tick();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusQueued);

    // Queued: back to idle, and the counter says so.
    StartEncodingSelectedItem_Action();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    EXPECT_EQ(window.filecountLabel.text(), "2 Files     0 Queued");

    // Encoding: stop requested, the settings page shows.
    startAndWaitForEncoding(item);
    window.PagePanelRight.setPanelIndex(2);
    StartEncodingSelectedItem_Action();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusStopRequested);
    EXPECT_EQ(item->statusText(), "Canceling..");
    EXPECT_EQ(window.PagePanelRight.panelIndex(), 1);

    // Stop pending: a second start does nothing until the engine has ended,
    // also when the start timer fires anyway; the item never has two
    // engines.
    const MainEngine* engine = item->Engine.as<MainEngine>();
    ASSERT_NE(engine, nullptr);
    StartEncodingSelectedItem_Action();
    EXPECT_EQ(window.StartEncodingTimer.RunMode(), TimerMode::Off);
    window.StartEncodingTimer.tick();
    MainEngine::BatchHandlerTimerAction();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusStopRequested);
    EXPECT_EQ(item->Engine.as<MainEngine>(), engine);
    EXPECT_EQ(Properties::BatchThreadCounter, 1);

    ASSERT_TRUE(waitForEnd(item));
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    EXPECT_EQ(Properties::BatchThreadCounter, 0);
    // Once it has ended, the item starts again.
    StartEncodingSelectedItem_Action();
    window.StartEncodingTimer.tick();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusQueued);
    EXPECT_EQ(other->currentStatus(), batchObject::kStatusIdle);
}

TEST_F(Commands, StartAndEditOpensTheEditorForThisAndLaterStarts)
{
    addClip(QStringLiteral("a"));
    addClip(QStringLiteral("b"));
    int editorShown = 0;
    const auto previous = WindowFFMPGLineEdit::setModalPresenter([&](WindowFFMPGLineEdit& editor) {
        ++editorShown;
        editor.PushButtonCancel.press();
    });
    Properties::selectedBatch = 0;
    StartEncodingSelectedEditItem_Action();
    mainWindow().StartEncodingTimer.tick();
    EXPECT_TRUE(Properties::showCommandlineEditing);
    Properties::selectedBatch = 1;
    StartEncodingSelectedItem_Action();
    mainWindow().StartEncodingTimer.tick();
    WindowFFMPGLineEdit::setModalPresenter(previous);
    EXPECT_EQ(editorShown, 2);
    EXPECT_EQ(statuses(), QList<Integer>({ 0, 0 }));
}

TEST_F(Commands, CopyAndPasteTakeTheShownTableAndFollowTheCopiedItem)
{
    for (const char* name : { "A", "B", "C" }) {
        const BatchItem item = TaggedItems::makeTaggedItem(QString::fromLatin1(name), { 1, 1, 0, 0, 0, 0 });
        item->EncodeContainer = QString::fromLatin1(name);
        item->sourcePath = FileRef(QStringLiteral("/media/") + QString::fromLatin1(name) + QStringLiteral(".mov"));
        Properties::batchList << item;
    }
    MainWindowForm& window = mainWindow();
    window.populateBatchListbox();
    const auto containers = [] {
        QStringList list;
        for (const BatchItem& item : std::as_const(Properties::batchList))
            list << item->EncodeContainer;
        return list.join(QLatin1Char(','));
    };

    // Nothing selected, then two rows: nothing copied, the second time with
    // a message.
    Properties::CopyPasteBuffer = -1; // as the main window opens
    EXPECT_FALSE(SettingCopyItem_Action());
    window.NSTableViewThick.setSelected(0, true);
    window.NSTableViewThick.setSelected(2, true);
    EXPECT_FALSE(SettingCopyItem_Action());
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "You cannot copy settings from multiple files\n\nPlease only select one file to copy from." }));
    EXPECT_EQ(Properties::CopyPasteBuffer, -1);
    EXPECT_FALSE(SettingPasteItem_Action());

    // Copy takes the table that is shown: here the thin one.
    window.PagePanelThickAndThin.setPanelIndex(1);
    window.NSTableViewThin.setSelectedRowIndex(0);
    EXPECT_TRUE(SettingCopyItem_Action());
    EXPECT_EQ(Properties::CopyPasteBuffer, 0);
    // A change after the copy is what the paste takes.
    Properties::batchList[0]->EncodeContainer = QStringLiteral("A2");
    window.NSTableViewThin.setSelectedRowIndex(1);
    EXPECT_TRUE(SettingPasteItem_Action());
    EXPECT_EQ(containers(), "A2,A2,C");

    // Paste All leaves converting and queued items alone.
    Properties::batchList[1]->setConverting(true);
    Properties::batchList[2]->setStatus(batchObject::kStatusQueued);
    Properties::batchList[0]->EncodeContainer = QStringLiteral("A3");
    EXPECT_TRUE(SettingPasteAllItem_Action());
    EXPECT_EQ(containers(), "A3,A2,C");
    Properties::batchList[1]->setConverting(false);
    Properties::batchList[2]->setStatus(batchObject::kStatusIdle);

    // Rows removed before the copied one: the paste still takes the copied
    // item's settings, not those of the item now at its old row.
    Properties::batchList.removeFirst();
    window.populateBatchListbox();
    window.NSTableViewThin.setSelectedRowIndex(0);
    PasteSettings::copyFrom(1); // "C"
    Properties::batchList.removeFirst();
    window.populateBatchListbox();
    window.NSTableViewThin.setSelectedRowIndex(0);
    EXPECT_TRUE(SettingPasteAllItem_Action());
    EXPECT_EQ(Properties::CopyPasteBuffer, 0);

    // The copied item removed: a message, nothing pasted.
    const BatchItem d = TaggedItems::makeTaggedItem(QStringLiteral("D"), { 1, 1, 0, 0, 0, 0 });
    d->EncodeContainer = QStringLiteral("D");
    Properties::batchList.prepend(d);
    window.populateBatchListbox();
    window.NSTableViewThin.setSelectedRowIndex(0);
    PasteSettings::copyFrom(1);
    Properties::batchList.removeAt(1);
    window.populateBatchListbox();
    window.NSTableViewThin.setSelectedRowIndex(0);
    dialogs.clear();
    EXPECT_FALSE(SettingPasteAllItem_Action());
    EXPECT_EQ(containers(), "D");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("The copied settings are no longer available"));
}

TEST_F(Commands, RemoveAllAsksFirstAndIsRefusedWhileConverting)
{
    const BatchItem running = addLongJob(QStringLiteral("running"));
    addClip(QStringLiteral("b"));
    MainWindowForm& window = mainWindow();
    startAndWaitForEncoding(running);
    Properties::CopyPasteBuffer = 1;

    EXPECT_FALSE(EditRemoveAll_Action());
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "Encoding is in progress.\n\nYou cannot remove batchfiles when encoding is in progress.\n"
                      "Please wait until encoding is finished or cancel converting first." }));
    EXPECT_EQ(Properties::batchList.size(), 2);
    EXPECT_TRUE(window.ToolbarItemEnabled.value("Convert"));

    running->requestStop();
    ASSERT_TRUE(waitForEnd(running));
    dialogs.clear();
    addClip(QStringLiteral("queued"))->setStatus(batchObject::kStatusQueued);

    dialogs.answer(DialogButton::Cancel);
    EXPECT_TRUE(EditRemoveAll_Action());
    EXPECT_EQ(Properties::batchList.size(), 3);

    FormWindow::instance<WindowSettings>().show();
    Properties::selectedBatch = 1;
    window.NSTableViewThickScrollPosition = 340;
    dialogs.answer(DialogButton::Action);
    EXPECT_TRUE(EditRemoveAll_Action());
    ASSERT_EQ(dialogs.records().size(), 2u);
    const MessageDialogRequest& question = dialogs.records().back().dialog;
    EXPECT_EQ(question.message, "Do you want to remove all entries from the Batchlist?");
    EXPECT_EQ(question.actionCaption, "Remove");
    EXPECT_EQ(question.cancelCaption, "Cancel");
    EXPECT_EQ(question.icon, DialogIcon::Caution);
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(window.NSTableViewThick.rowCount(), 0);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(window.ClickedRow, -1);
    // The home screen comes with the fader's step.
    window.TimerFader.tick();
    EXPECT_EQ(window.PagePanelMainWindow.panelIndex(), 1);
    EXPECT_EQ(window.NSTableViewThickScrollPosition, 0);
    EXPECT_FALSE(window.ToolbarItemEnabled.value("Convert"));
    EXPECT_TRUE(window.ToolbarItemEnabled.value("Add"));
    EXPECT_EQ(window.filecountLabel.text(), "No Files");
    EXPECT_FALSE(FormWindow::instance<WindowSettings>().shown());
    EXPECT_EQ(Properties::CopyPasteBuffer, 1);
    // An empty list asks nothing.
    EXPECT_FALSE(EditRemoveAll_Action());
}

TEST_F(Commands, WindowCommandsActOnlyWhileTheMainWindowIsShownWhereTheyMust)
{
    struct Case {
        const char* name;
        bool (*command)();
        bool whileHidden;
    };
    const Case cases[] = {
        { "About", &About_Action, true },
        { "Add File", &AddItem_Action, false },
        { "Check for Updates", &CheckUpdate_Action, false },
        { "Tutorials", &HelpTutorials_Action, true },
        { "Visit website", &HelpVisitOrvantiWebsite_Action, true },
        { "Preferences", &Preferences_Action, false },
        { "Droplet Creator", &ToolsDropletCreator_Action, false },
        { "Show Log Window", &ToolsShowLog_Action, true },
        { "Watch Folder", &ToolsWatchFolder_Action, false },
    };
    mainWindow().hide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.command(), c.whileHidden);
    }
    EXPECT_EQ(system.calls,
        QStringList({ "open " + tutorialsPage(), "open " + makerWebsite() }));
    EXPECT_TRUE(tutorialsPage().endsWith("/tutorials.html"));
    EXPECT_TRUE(FormWindow::instance<WindowAbout>().shown());
    EXPECT_FALSE(FormWindow::instance<WindowPreferences>().shown());

    mainWindow().show();
    int addFilesCalls = 0;
    AppCommands::addFiles = [&] { ++addFilesCalls; };
    Properties::isImportingFiles = true;
    EXPECT_FALSE(AddItem_Action());
    Properties::isImportingFiles = false;
    EXPECT_TRUE(AddItem_Action());
    AppCommands::addFiles = nullptr;
    EXPECT_EQ(addFilesCalls, 1);
    EXPECT_TRUE(Preferences_Action());
    EXPECT_TRUE(FormWindow::instance<WindowPreferences>().shown());

    // The log window shows the log as it is now, every time.
    Properties::KivosetLog = QStringLiteral("first\n");
    ToolsShowLog_Action();
    Properties::KivosetLog += QStringLiteral("second\n");
    ToolsShowLog_Action();
    EXPECT_EQ(FormWindow::instance<WindowLog>().TextAreaLog.text(), "first\nsecond\n");

    // Watch folders need an ffmpeg program; without one the wizard shows.
    Properties::FFmpegPath = FileRef();
    EXPECT_TRUE(ToolsWatchFolder_Action());
    EXPECT_FALSE(FormWindow::instance<WindowwatchFolder>().shown());
    EXPECT_EQ(FormWindow::instance<WindowIntroduction>().PagePanelIntroduction.panelIndex(), 1);
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    EXPECT_TRUE(ToolsWatchFolder_Action());
    EXPECT_TRUE(FormWindow::instance<WindowwatchFolder>().shown());
}

TEST_F(Commands, AfterFinishQuitClosesTheProgramTwoSecondsAfterTheLastJob)
{
    FakeTimerClock clock;
    Preferences::shared().PrefAfterFinished = 3; // "Quit Kivoset"
    const BatchItem a = addClip(QStringLiteral("a"));
    const BatchItem b = addClip(QStringLiteral("b"));
    MainWindowForm& window = mainWindow();

    EXPECT_TRUE(StartEncodingItem_Action());
    EXPECT_EQ(clock.dueInMs(window.BatchHandlerTimer), 10);
    clock.advance(10);
    EXPECT_EQ(window.BatchHandlerTimer.Period(), 1000);
    EXPECT_TRUE(a->isConverting());
    EXPECT_FALSE(b->isConverting());

    // The first job's end wakes the scheduler at once; with one still
    // queued, nothing quits.
    ASSERT_TRUE(TestSupport::waitFor([&] { return a->Engine.isAbsent(); }, 30000));
    EXPECT_EQ(clock.dueInMs(window.BatchHandlerTimer), 0);
    EXPECT_FALSE(clock.isArmed(window.QuitFFmpeg));
    clock.advance(0);
    EXPECT_TRUE(b->isConverting());

    ASSERT_TRUE(TestSupport::waitFor([&] { return b->Engine.isAbsent(); }, 30000));
    EXPECT_EQ(clock.dueInMs(window.QuitFFmpeg), 2000);
    clock.advance(1999);
    EXPECT_TRUE(quitCodes.isEmpty());
    clock.advance(1);
    EXPECT_EQ(quitCodes, QList<int>({ 0 }));
    EXPECT_FALSE(window.shown());
}

TEST_F(Commands, QuitIsRefusedWhileAnItemEncodesAndNeverStopsIt)
{
    const BatchItem running = addLongJob(QStringLiteral("running"));
    startAndWaitForEncoding(running);
    EXPECT_FALSE(FileQuit_Action());
    EXPECT_TRUE(mainWindow().Event_CancelClose(true));
    EXPECT_TRUE(quitCodes.isEmpty());
    EXPECT_TRUE(running->isConverting());
    EXPECT_EQ(running->currentStatus(), batchObject::kStatusEncoding);

    running->requestStop();
    ASSERT_TRUE(waitForEnd(running));
    // Queued items do not hold the program.
    addClip(QStringLiteral("queued"))->setStatus(batchObject::kStatusQueued);
    EXPECT_TRUE(FileQuit_Action());
    EXPECT_EQ(quitCodes, QList<int>({ 0 }));
}

} // namespace
