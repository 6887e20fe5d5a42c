// The batch list's actions: dragging a row, the removal guards (also with a
// running engine), the context menu, presses below the rows and the keys.

#include "encode/support/EncodeTestFixture.h"

#include "encode/batch/MainEngine.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowCheckIntegrity.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowVMAF.h"
#include "forms/settings/WindowSettings.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/AppCommands.h"
#include "tools/BatchListActions.h"

#include <QFile>
#include <QStandardPaths>

using namespace BatchListActions;

namespace {

class ListActions : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        for (const char* name : { "A", "B", "C", "D" }) {
            BatchItem item = addItem(QString::fromLatin1(name) + QStringLiteral(".mov"));
            item->EncodeContainer = QString::fromLatin1(name);
        }
        BatchListActions::populateBatchListbox();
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

    static MainWindowForm& window() { return FormWindow::instance<MainWindowForm>(); }

    static QString names()
    {
        QStringList list;
        for (const BatchItem& item : std::as_const(Properties::batchList))
            list << item->EncodeContainer;
        return list.join(QLatin1Char(','));
    }

    static void select(Table which, QList<int> rows)
    {
        ListBox& t = table(which);
        t.setSelectedRowIndex(-1);
        for (int row : rows)
            t.setSelected(row, true);
    }

    ScriptedDialogService dialogs;
};

TEST_F(ListActions, ADraggedRowMovesToTheRowItEndsOnAndStaysSelected)
{
    struct Case {
        int from, to;
        const char* order;
        Integer selected;
    };
    const Case cases[] = {
        { 0, 2, "B,C,A,D", 2 }, { 3, 1, "A,D,B,C", 1 }, { 1, 1, "A,B,C,D", 1 },
        { 0, 4, "A,B,C,D", -1 }, // below the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        std::sort(Properties::batchList.begin(), Properties::batchList.end(),
            [](const BatchItem& a, const BatchItem& b) { return a->EncodeContainer < b->EncodeContainer; });
        BatchListActions::populateBatchListbox();
        Properties::selectedBatch = -1;
        select(Table::Thick, { c.from });
        EXPECT_FALSE(DragRow(c.from));
        draggingSessionEnded(c.to);
        EXPECT_EQ(names(), QLatin1String(c.order));
        EXPECT_EQ(Properties::selectedBatch, c.selected);
        if (c.selected >= 0)
            EXPECT_EQ(table(Table::Thick).selectedRows(), QList<int>({ int(c.selected) }));
    }

    // Refused with two rows selected, and while anything converts.
    select(Table::Thick, { 0, 1 });
    EXPECT_TRUE(DragRow(0));
    draggingSessionEnded(3);
    EXPECT_EQ(names(), "A,B,C,D");
    select(Table::Thick, { 0 });
    DragRow(0);
    Properties::batchList[3]->setConverting(true);
    draggingSessionEnded(2);
    EXPECT_EQ(names(), "A,B,C,D");
}

TEST_F(ListActions, RemovalKeepsConvertingAndQueuedItemsAndEveryRowAboveThem)
{
    // B converts, D is queued: only rows after D may go.
    BatchItem e = addItem(QStringLiteral("E.mov"));
    e->EncodeContainer = QStringLiteral("E");
    BatchListActions::populateBatchListbox();
    Properties::batchList[1]->setConverting(true);
    Properties::batchList[3]->setStatus(batchObject::kStatusQueued);
    select(Table::Thick, { 0, 2, 3, 4 });
    FormWindow::instance<WindowSettings>().show();

    ContextMenuAction(Table::Thick, QStringLiteral("Remove"));
    EXPECT_EQ(names(), "A,B,C,D");
    EXPECT_EQ(Properties::selectedBatch, 3);
    EXPECT_FALSE(FormWindow::instance<WindowSettings>().shown());

    // Nothing after the last busy row selected: nothing goes.
    select(Table::Thick, { 0, 2 });
    EXPECT_FALSE(removeSelectedRows(Table::Thick));
    EXPECT_EQ(names(), "A,B,C,D");

    // Idle again: every selected row goes, and an emptied list shows the
    // home screen.
    Properties::batchList[1]->setConverting(false);
    Properties::batchList[3]->setStatus(batchObject::kStatusIdle);
    select(Table::Thin, { 0, 1, 2, 3 });
    Properties::selectedBatch = 0;
    KeyUp(Table::Thin, Key::Delete);
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(window().ClickedRow, -1);
    // The home screen comes with the fader's step.
    window().TimerFader.tick();
    EXPECT_EQ(window().PagePanelMainWindow.panelIndex(), 1);
    EXPECT_FALSE(window().ToolbarItemEnabled.value("Remove"));
}

TEST_F(ListActions, ARowWhoseEngineStillRunsIsNeverRemovedOrMoved)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    const BatchItem running = Properties::batchList[2];
    running->outputFile = FileRef(folder + QStringLiteral("/out/running.mkv"));
    running->encode_FFmpegCommandLine = QStringLiteral("-y -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=30 "
                                                       "-c:v mpeg4 -f matroska ")
        + ShellWords::escape(running->outputFile.path());
    running->setStatus(batchObject::kStatusQueued);
    MainEngine::BatchHandlerTimerAction();
    ASSERT_TRUE(running->isConverting());
    // Its stop is asked for: it is no longer marked encoding by its status,
    // but its engine still holds it.
    running->requestStop();

    // No row moves while its engine runs.
    select(Table::Thick, { 0 });
    DragRow(0);
    draggingSessionEnded(3);
    EXPECT_EQ(names(), "A,B,C,D");

    select(Table::Thick, { 0, 1, 2, 3 });
    ContextMenuAction(Table::Thick, QStringLiteral("Remove"));
    EXPECT_EQ(names(), "A,B,C");
    EXPECT_EQ(Properties::batchList.indexOf(running), 2);
    ASSERT_TRUE(TestSupport::waitFor([&] { return running->Engine.isAbsent(); }, 30000));
}

TEST_F(ListActions, ContextMenuCopiesAndPastesTheSelectedItem)
{
    EXPECT_EQ(contextMenuEntries(), QStringList({ "Remove", "-", "Copy Settings", "Paste Settings", "Paste to All" }));
    Properties::selectedBatch = 1;
    select(Table::Thin, { 1 });
    ContextMenuAction(Table::Thin, QStringLiteral("Copy Settings"));
    EXPECT_EQ(Properties::CopyPasteBuffer, 1);
    Properties::selectedBatch = 3;
    ContextMenuAction(Table::Thin, QStringLiteral("Paste Settings"));
    EXPECT_EQ(names(), "A,B,C,B");
    // Paste to All leaves converting and queued items alone.
    Properties::batchList[0]->setConverting(true);
    Properties::batchList[2]->setStatus(batchObject::kStatusQueued);
    ContextMenuAction(Table::Thin, QStringLiteral("Paste to All"));
    EXPECT_EQ(names(), "A,B,C,B");
    Properties::batchList[0]->setConverting(false);
    Properties::batchList[2]->setStatus(batchObject::kStatusIdle);
    ContextMenuAction(Table::Thin, QStringLiteral("Paste to All"));
    EXPECT_EQ(names(), "B,B,B,B");
}

TEST_F(ListActions, PressesSelectTheRowAndBelowTheRowsDeselect)
{
    int addFiles = 0;
    AppCommands::addFiles = [&] { ++addFiles; };
    FormWindow::instance<WindowCropping>().show();
    MouseDown(Table::Thick, 2, 1000);
    CellClick(Table::Thick, 2);
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_FALSE(FormWindow::instance<WindowCropping>().shown());
    EXPECT_EQ(table(Table::Thin).SelectedRowIndex(), 2);
    EXPECT_EQ(window().PagePanelRight.panelIndex(), 1);

    // A queued item shows the progress page.
    Properties::batchList[1]->setStatus(batchObject::kStatusQueued);
    MouseDown(Table::Thin, 1, 1010);
    CellClick(Table::Thin, 1);
    EXPECT_EQ(window().PagePanelRight.panelIndex(), 2);

    // Below the rows: nothing selected, the prompt page; a double press
    // opens the add-files dialog.
    MouseDown(Table::Thick, -1, 5000);
    CellClick(Table::Thick, -1);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(window().PagePanelRight.panelIndex(), 5);
    MouseDown(Table::Thick, -1, 5020);
    EXPECT_EQ(addFiles, 1);
    AppCommands::addFiles = nullptr;

    // An arrow key takes the table's new row as the selected item.
    Properties::selectedBatch = 0;
    KeyDown(Table::Thin, true);
    table(Table::Thin).setSelectedRowIndex(3);
    KeyUp(Table::Thin, Key::Other);
    EXPECT_EQ(Properties::selectedBatch, 3);
    EXPECT_EQ(window().ClickedRow, 3);
}

TEST_F(ListActions, StartCancelStepsTheRowOn)
{
    Properties::selectedBatch = 0;
    StartCancel(Table::Thin, 2, true);
    EXPECT_TRUE(Properties::showCommandlineEditing);
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_EQ(window().StartEncodingTimer.RunMode(), TimerMode::Single);
    window().StartEncodingTimer.setRunMode(TimerMode::Off);

    Properties::batchList[2]->setStatus(batchObject::kStatusQueued);
    StartCancel(Table::Thick, 2, false);
    EXPECT_EQ(Properties::batchList[2]->currentStatus(), batchObject::kStatusIdle);
    EXPECT_FALSE(Properties::showCommandlineEditing);

    // A stop already pending: nothing happens.
    Properties::batchList[2]->setStatus(batchObject::kStatusStopRequested);
    StartCancel(Table::Thin, 2, false);
    EXPECT_EQ(window().StartEncodingTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(Properties::batchList[2]->currentStatus(), batchObject::kStatusStopRequested);

    // An image without audio: the thick row explains, the thin one starts.
    Properties::batchList[2]->setStatus(batchObject::kStatusIdle);
    Properties::batchList[2]->sourcePath = FileRef(folder + QStringLiteral("/src/still.png"));
    StartCancel(Table::Thick, 2, false);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("This is an image file.\n\n"));
    EXPECT_EQ(window().StartEncodingTimer.RunMode(), TimerMode::Off);
    StartCancel(Table::Thin, 2, false);
    EXPECT_EQ(window().StartEncodingTimer.RunMode(), TimerMode::Single);
}

TEST_F(ListActions, SaveAsChoosesTheItemsOutputFile)
{
    Properties::OutputPath = FileRef(folder + QStringLiteral("/movies"));
    Properties::selectedBatch = 0;
    // Row 2 has no output file yet: the chooser offers its default name in
    // the default output folder, and the choice is kept as typed.
    dialogs.answerFile(folder + QStringLiteral("/mine/new name"));
    SaveAsReleased(2);
    EXPECT_EQ(Properties::selectedBatch, 2);
    ASSERT_EQ(dialogs.records().size(), 1u);
    const FileChooserRequest& asked = dialogs.records().back().chooser;
    EXPECT_EQ(asked.title, "Save As");
    EXPECT_EQ(asked.kind, FileChooserKind::SaveFile);
    EXPECT_EQ(asked.proposedName, "C");
    EXPECT_EQ(asked.initialFolder, folder + QStringLiteral("/movies"));
    EXPECT_EQ(Properties::batchList[2]->outputFile.path(), folder + QStringLiteral("/mine/new name"));

    // Now it opens in that file's folder; a cancel keeps the file.
    dialogs.answerFile(QString());
    SaveAsReleased(2);
    EXPECT_EQ(dialogs.records().back().chooser.initialFolder, folder + QStringLiteral("/mine"));
    EXPECT_EQ(Properties::batchList[2]->outputFile.path(), folder + QStringLiteral("/mine/new name"));

    // A converting item is left alone; so is everything without ffmpeg.
    Properties::batchList[2]->setConverting(true);
    SaveAsReleased(2);
    Properties::batchList[2]->setConverting(false);
    Properties::FFmpegPath = FileRef();
    SaveAsReleased(1);
    EXPECT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(Properties::selectedBatch, 2);
}

TEST_F(ListActions, TheStripSchedulesItsLabelsAndCancelsThem)
{
    struct Step {
        int x;
        bool hasOutput;
        const char* label; // scheduled afterwards; nullptr: none pending
    };
    const Step steps[] = {
        { 1, false, "Analyse File" },
        { 40, false, "Analyse File" }, // a gap keeps the label scheduled
        { 45, false, "Show Source Detailed Information" },
        { 350, false, nullptr }, // the start button's gap cancels
        { 170, false, nullptr }, // no output file: no metrics label
        { 170, true, "Video Quality Metrics" },
        { 347, true, "Show Passthru Wizard" },
        { 400, true, nullptr },
    };
    MainWindowForm& w = window();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        Properties::batchList[1]->outputFile = step.hasOutput ? FileRef(QStringLiteral("/tmp/out.mov")) : FileRef();
        StripMove(1, step.x);
        if (!step.label) {
            EXPECT_EQ(w.ToolTipTimer.RunMode(), TimerMode::Off);
            continue;
        }
        EXPECT_EQ(w.ToolTipTimer.RunMode(), TimerMode::Single);
        EXPECT_EQ(w.PendingToolTip, QLatin1String(step.label));
    }
    StripExit();
    EXPECT_EQ(w.ToolTipTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(Properties::selectedBatch, -1); // hovering selects nothing
}

TEST_F(ListActions, FilesDroppedOnARowGoToTheImportWithThatRow)
{
    QList<FileRef> received;
    window().ProccesDragItem = [&](const QList<FileRef>& items) { received = items; };
    const QList<FileRef> files { FileRef(QStringLiteral("/m/a.srt")), FileRef(QStringLiteral("/m/b.mov")),
        FileRef(QStringLiteral("/m/c.mov")) };
    DropOnRow(3, files);
    EXPECT_EQ(Properties::mouserowDrag, 3);
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(received[2].path(), "/m/c.mov");

    received.clear();
    DropOnRow(1, { FileRef(), FileRef(QStringLiteral("/m/d.mov")) });
    EXPECT_EQ(Properties::mouserowDrag, 3);
    EXPECT_TRUE(received.isEmpty());
    window().ProccesDragItem = nullptr;
}

} // namespace

TEST_F(ListActions, TheStripsAnalysisToolsOpenTheirWindowsForTheRow)
{
    // "Analyse File" selects its row and shows the one check window.
    StripRelease(2, 20);
    EXPECT_EQ(Properties::selectedBatch, 2);
    ASSERT_TRUE(FormWindow::hasInstance<WindowCheckIntegrity>());
    EXPECT_TRUE(FormWindow::instance<WindowCheckIntegrity>().shown());

    // The quality tool: only for a converted item; its own window, kept by
    // the item, with the source as reference and the output (while it
    // exists) as processed file.
    const BatchItem item = Properties::batchList[1];
    const QString output = TestSupport::testFolder(QStringLiteral("strip")) + QStringLiteral("/B-out.mp4");
    item->outputFile = FileRef(output);
    StripRelease(1, 170);
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_TRUE(item->VideoQualityMetrics.isAbsent());
    item->IsConverted = true;
    StripRelease(1, 170);
    auto* vmaf = item->VideoQualityMetrics.as<WindowVMAF>();
    ASSERT_NE(vmaf, nullptr);
    EXPECT_TRUE(vmaf->shown());
    EXPECT_EQ(vmaf->TextFieldReferenceFile.text(), item->sourcePath.path());
    EXPECT_TRUE(vmaf->distortedFile.isAbsent()); // the output is not there yet
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    vmaf->close();
    StripRelease(1, 170);
    EXPECT_EQ(item->VideoQualityMetrics.as<WindowVMAF>(), vmaf);
    EXPECT_TRUE(vmaf->shown());
    EXPECT_EQ(vmaf->distortedFile.path(), output);
    EXPECT_EQ(vmaf->TextFieldDistortedFile.text(), output);
}
