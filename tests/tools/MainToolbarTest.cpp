// The toolbar without a window: its items and their lookup by label, the
// enabled states for the batch list's state, the view switches and what they
// save in the preferences, the buttons, and the Tools pull-down with the
// guards and messages of each tool.

#include "encode/support/EncodeTestFixture.h"

#include "core/MainWindowState.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesHooks.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowMTI.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "forms/tools/WindowSheetCreator.h"
#include "forms/tools/WindowVMAF.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/AudioObject.h"
#include "support/FakeTimerClock.h"
#include "support/ScriptedDialogService.h"
#include "tools/MainToolbar.h"

#include <QStandardPaths>

using namespace MainToolbar;

namespace {

class Toolbar : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        MainWindowState::shared() = MainWindowState();
        Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/Kivoset"));
        previousClock = TimerClock::install(&clock);
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        MyNSToolbarMBS& toolbar = main().myToolbar;
        for (const QString& identifier : toolbar.Event_toolbarDefaultItemIdentifiers())
            toolbar.Event_itemForItemIdentifier(identifier, true);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        TimerClock::install(previousClock);
        Paths::setApplicationDataFolderOverride(QString());
        MainWindowState::shared() = MainWindowState();
        EncodeTest::TearDown();
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    static MyNSToolbarMBS& toolbar() { return main().myToolbar; }
    static bool enabled(const char* label) { return toolbar().itemByLabel(QLatin1String(label))->enabled(); }
    static int segment(const char* label)
    {
        return static_cast<SegmentedControl*>(toolbar().itemByLabel(QLatin1String(label))->view())
            ->selectedSegmentIndex();
    }
    static bool installPageShown()
    {
        if (!FormWindow::hasInstance<WindowIntroduction>())
            return false;
        WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
        return wizard.shown() && wizard.PagePanelIntroduction.panelIndex() == WindowIntroduction::kInstallFFmpegPage;
    }
    // Items for `n` sources; the video facts as a probe of the clip gave them.
    void addItems(int n)
    {
        for (int i = 0; i < n; ++i) {
            BatchItem item = addItem(QStringLiteral("clip%1.mov").arg(i));
            item->VideoResolution = QStringLiteral("1920x1080");
            item->VideoSARDAR = QStringLiteral("16:9");
            item->VideoFPS = QStringLiteral("25");
            item->VideoCodec = QStringLiteral("h264 (High) (avc1 / 0x31637661)");
            item->AudioCodec = QStringLiteral("aac (LC) (mp4a / 0x6134706D)");
            item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
        }
    }

    FakeTimerClock clock;
    TimerClock* previousClock = nullptr;
    ScriptedDialogService dialogs;
};

} // namespace

TEST_F(Toolbar, TheItemsComeFromTheTableAndAreFoundByLabelIgnoringCase)
{
    MyNSToolbarMBS& bar = toolbar();
    const QStringList allowed = bar.Event_toolbarAllowedItemIdentifiers();
    ASSERT_EQ(allowed.size(), 17);
    EXPECT_EQ(bar.Event_toolbarDefaultItemIdentifiers(),
        QStringList({ "Add", "Remove", "Convert", "Tools", "BatchView", "DetailsView", "View", "Sheet",
            "BitrateAnalyser", "Metrics", "Droplets", "WatchFolder", "FFmpegManager" }));
    EXPECT_EQ(allowed.mid(13), QStringList({ "Merge", "ExportToImages", "ImagesToMovie", "ExportSubtitles" }));
    EXPECT_TRUE(bar.Event_toolbarSelectableItemIdentifiers().isEmpty());
    EXPECT_EQ(bar.Event_itemForItemIdentifier(QStringLiteral("Nothing")), nullptr);

    // 13 items and, each right after its item, the 5 hosted controls.
    ASSERT_EQ(bar.myItems().size(), 18);
    EXPECT_NE(dynamic_cast<NSToolbarConvertSegment*>(bar.myItems().at(3)), nullptr);
    EXPECT_NE(dynamic_cast<NSToolbarPopup*>(bar.myItems().at(5)), nullptr);

    // Built states: of the view items only "Display View" is enabled.
    for (const char* label :
        { "Add", "Display View", "Sheet Creator", "Analyser", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager" })
        EXPECT_TRUE(enabled(label)) << label;
    for (const char* label : { "Remove", "Convert", "Tools", "Batch View", "Details View" })
        EXPECT_FALSE(enabled(label)) << label;
    NSToolbarItemMBS* merge = bar.Event_itemForItemIdentifier(QStringLiteral("Merge"));
    EXPECT_FALSE(merge->enabled());
    EXPECT_TRUE(bar.Event_toolbarItemValidate(*merge));
    EXPECT_EQ(bar.itemByLabel(QStringLiteral("extract subtitles")), nullptr);
    EXPECT_EQ(bar.itemByLabel(QStringLiteral("merge")), merge);
    EXPECT_EQ(merge->toolTip(), "Merge media files");
    EXPECT_EQ(merge->picture(), "TBmerge16");
    EXPECT_EQ(bar.itemByLabel(QStringLiteral("sheet creator"))->sizePoints(), 20);

    // A second item for the same identifier: the lookups keep the first.
    NSToolbarItemMBS* first = bar.itemByLabel(QStringLiteral("Add"));
    bar.Event_itemForItemIdentifier(QStringLiteral("Add"));
    EXPECT_EQ(bar.itemByLabel(QStringLiteral("ADD")), first);

    // By label, in any letter case; other labels and kinds change nothing.
    main().SelectSegmentToolbarItem(QStringLiteral("batch view"), 1);
    EXPECT_EQ(segment("Batch View"), 1);
    EXPECT_EQ(MainWindowState::shared().BatchViewSegment, 1);
    main().SelectSegmentToolbarItem(QStringLiteral("Convert"), 1);
    EXPECT_EQ(segment("Convert"), 0);
    main().SetImageToolbarItem(QStringLiteral("convert"), 0, QStringLiteral("TBstop16"));
    EXPECT_EQ(static_cast<ToolbarSegments*>(bar.itemByLabel("Convert")->view())->segmentPicture(0), "TBstop16");
    main().SetImageToolbarItem(QStringLiteral("Add"), 0, QStringLiteral("TBstop16"));
    EXPECT_EQ(first->view(), nullptr);
    main().DisableToolBarItem(QStringLiteral("add"), false);
    EXPECT_FALSE(first->enabled());
    main().DisableToolBarItem(QStringLiteral("Add"), true);
    EXPECT_TRUE(first->enabled());
    main().DisableToolBarItem(QStringLiteral("No Such Item"), false); // ignored
}

TEST_F(Toolbar, TheEnabledStatesFollowThePageAndTheTools)
{
    main().ToolbarFadeIn(1, true); // a whole-batch tool at work
    for (const char* label : { "Add", "Remove", "Convert", "Tools", "Batch View", "Details View" })
        EXPECT_FALSE(enabled(label)) << label;
    for (const char* label : { "Display View", "Analyser", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager" })
        EXPECT_TRUE(enabled(label)) << label;
    EXPECT_FALSE(main().ToolbarItemEnabled.value("Images To Movie"));
    EXPECT_FALSE(main().SearchFieldEnabled);

    main().ToolbarFadeIn(0, true);
    for (const char* label : { "Add", "Remove", "Convert", "Tools", "Batch View", "Details View", "Display View" })
        EXPECT_TRUE(enabled(label)) << label;
    EXPECT_TRUE(main().SearchFieldEnabled);
}

TEST_F(Toolbar, TheViewSwitchesAreSavedInThePreferencesAndReadBack)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
    PreferencesHooks::shared() = PreferencesHooks();
    ASSERT_TRUE(PreferencesFile::Preferences_Save());

    BatchViewSegmentAction(1);
    EXPECT_EQ(Properties::ThickOrThin, 1);
    EXPECT_EQ(main().PagePanelThickAndThin.panelIndex(), 0); // the fade shows it
    clock.advance(500);
    EXPECT_EQ(main().PagePanelThickAndThin.panelIndex(), 1);

    main().ContainerDetails1.setVisible(false);
    BottomViewSegmentAction(1);
    EXPECT_TRUE(main().ContainerDetails1.visible());
    EXPECT_TRUE(main().CanvasHorizontalSplitter.visible());
    EXPECT_TRUE(Properties::showContainerDetails);

    // Read back: the variables and the toolbar's switches.
    Properties::ThickOrThin = 0;
    Properties::showContainerDetails = false;
    main().SelectSegmentToolbarItem(QStringLiteral("Batch View"), 0);
    main().SelectSegmentToolbarItem(QStringLiteral("Details View"), 0);
    ASSERT_TRUE(PreferencesFile::Preferences_Load());
    EXPECT_EQ(Properties::ThickOrThin, 1);
    EXPECT_TRUE(Properties::showContainerDetails);
    EXPECT_EQ(segment("Batch View"), 1);
    EXPECT_EQ(segment("Details View"), 1);

    // Hidden again: saved at once, the pane and the splitter hidden last.
    const qint64 top = main().CanvasHorizontalSplitter.Top();
    BottomViewSegmentAction(0);
    EXPECT_FALSE(main().ContainerDetails1.visible());
    EXPECT_FALSE(main().CanvasHorizontalSplitter.visible());
    EXPECT_GE(main().CanvasHorizontalSplitter.Top(), top);
    Properties::showContainerDetails = true;
    ASSERT_TRUE(PreferencesFile::Preferences_Load());
    EXPECT_FALSE(Properties::showContainerDetails);
    EXPECT_EQ(segment("Details View"), 0);
}

TEST_F(Toolbar, TheDisplaySwitchChangesThePageAndSavesASecondLater)
{
    // The drop-zone view while an item is queued: the progress page follows
    // half a second later.
    addItems(1);
    Properties::batchList.at(0)->setStatus(batchObject::kStatusQueued);
    DisplaySegmentAction(1);
    clock.advance(500);
    EXPECT_EQ(main().PagePanelMainWindow.panelIndex(), 4);
    EXPECT_EQ(main().PagePanelRight.panelIndex(), 2);
    EXPECT_FALSE(enabled("Batch View"));
    EXPECT_TRUE(enabled("Display View"));
    EXPECT_FALSE(QFile::exists(PreferencesFile::filePath()));
    clock.advance(500);
    EXPECT_TRUE(QFile::exists(PreferencesFile::filePath()));

    // Back to the list with no items: the start screen and no selection.
    Properties::batchList.clear();
    Properties::selectedBatch = 0;
    main().ClickedRow = 0;
    DisplaySegmentAction(0);
    clock.advance(500);
    EXPECT_EQ(main().PagePanelMainWindow.panelIndex(), 1);
    EXPECT_EQ(main().PagePanelRight.panelIndex(), 0);
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(main().ClickedRow, -1);
}

TEST_F(Toolbar, WithoutFFmpegTheSwitchesAndToolButtonsOnlyOpenTheInstallPage)
{
    Properties::FFmpegPath = FileRef();
    addItems(2);
    Properties::selectedBatch = 0;
    const struct {
        const char* name;
        std::function<void()> click;
    } clicks[] = {
        { "Batch View", [] { BatchViewSegmentAction(1); } },
        { "Details View", [] { BottomViewSegmentAction(1); } },
        { "Display View", [] { DisplaySegmentAction(1); } },
        { "Metrics", [] { ButtonAction(QStringLiteral("Metrics")); } },
        { "Droplets", [] { ButtonAction(QStringLiteral("Droplets")); } },
        { "Watch Folder", [] { ButtonAction(QStringLiteral("Watch Folder")); } },
        { "FFmpeg Manager", [] { ButtonAction(QStringLiteral("FFmpeg Manager")); } },
        { "Sheet Creator", [] { ButtonAction(QStringLiteral("Sheet Creator")); } },
        { "Merge", [] { ButtonAction(QStringLiteral("Merge")); } },
        { "popup Merge", [] { PopupAction(1); } },
        { "popup DVD ISO", [] { PopupAction(2); } },
        { "popup Movie To Images", [] { PopupAction(3); } },
        { "popup Extract Subtitles", [] { PopupAction(5); } },
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.name);
        FormWindow::instance<WindowIntroduction>().hide();
        c.click();
        EXPECT_TRUE(installPageShown());
    }
    EXPECT_EQ(Properties::ThickOrThin, 0);
    EXPECT_FALSE(Properties::showContainerDetails);
    EXPECT_NE(main().PagePanelMainWindow.panelIndex(), 4);
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_TRUE(Properties::winVMAF.isAbsent());
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The Analyser needs no ffmpeg program.
    FormWindow::instance<WindowIntroduction>().hide();
    const size_t before = analyserWindows().size();
    ButtonAction(QStringLiteral("Analyser"));
    EXPECT_FALSE(installPageShown());
    EXPECT_EQ(analyserWindows().size(), before + 1);
}

TEST_F(Toolbar, TheButtonsOpenTheirWindows)
{
    addItems(2);
    // Metrics: one window for the run, with the selected item as reference.
    ButtonAction(QStringLiteral("Metrics"));
    auto* vmaf = Properties::winVMAF.as<WindowVMAF>();
    ASSERT_NE(vmaf, nullptr);
    EXPECT_TRUE(vmaf->shown());
    EXPECT_TRUE(vmaf->referenceFile.isAbsent());
    EXPECT_EQ(vmaf->TextFieldReferenceFile.text(), "");
    Properties::selectedBatch = 1;
    ButtonAction(QStringLiteral("metrics"));
    EXPECT_EQ(Properties::winVMAF.as<WindowVMAF>(), vmaf);
    EXPECT_EQ(vmaf->TextFieldReferenceFile.text(), Properties::batchList.at(1)->sourcePath.path());

    // Analyser: a new window every time.
    const size_t before = analyserWindows().size();
    ButtonAction(QStringLiteral("Analyser"));
    ButtonAction(QStringLiteral("Analyser"));
    ASSERT_EQ(analyserWindows().size(), before + 2);
    EXPECT_TRUE(analyserWindows().back()->shown());

    // Sheet Creator: the file choice shows even when something had hidden it.
    WindowSheetCreator& sheet = FormWindow::instance<WindowSheetCreator>();
    sheet.PushButtonCreate.setVisible(false);
    sheet.TextFieldFile.setVisible(false);
    ButtonAction(QStringLiteral("Sheet Creator"));
    EXPECT_TRUE(sheet.shown());
    EXPECT_TRUE(sheet.PushButtonCreate.visible() && sheet.PushButtonSet.visible() && sheet.TextFieldFile.visible()
        && sheet.LabelCreateFile.visible());

    ButtonAction(QStringLiteral("Watch Folder"));
    EXPECT_TRUE(FormWindow::instance<WindowwatchFolder>().shown());
    // A label outside the table, or a view item's, does nothing.
    EXPECT_FALSE(ButtonAction(QStringLiteral("Convert")));
    EXPECT_FALSE(ButtonAction(QStringLiteral("Nothing")));
}

// The FFmpeg Manager opens at once: a program not probed yet is probed on a
// worker, and the report (the banner with the codec listing) follows.
TEST_F(Toolbar, TheFFmpegManagerOpensAtOnceAndItsReportFollows)
{
    // A program that answers only once the gate is open (or after ten
    // seconds).
    const QString gate = folder + QStringLiteral("/gate");
    const QString program = TestSupport::writeScript(folder + QStringLiteral("/slow/ffmpeg"),
        QStringLiteral("n=0\n"
                       "while [ ! -e '%1' ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n"
                       "case \"$*\" in\n"
                       "-codecs) echo 'ffmpeg version 9.9 slow'; echo ' DEV.LS h264  H.264 (encoders: libx264 )' ;;\n"
                       "-filters) echo ' ... drawtext  V->V  Draw text' ;;\n"
                       "*) echo 'ffmpeg version 9.9 slow' ;;\n"
                       "esac\n")
            .arg(gate));
    Properties::FFmpegPath = FileRef(program);
    Properties::drawtextsupport = false;
    WindowFFmpegManager& window = FormWindow::instance<WindowFFmpegManager>();
    window.TextAreaFFmpegInfo.setText(QStringLiteral("the report of the program before"));

    ButtonAction(QStringLiteral("FFmpeg Manager"));
    EXPECT_TRUE(window.shown());
    EXPECT_EQ(window.TextAreaFFmpegInfo.text(), QString());
    EXPECT_FALSE(Properties::drawtextsupport);

    QFile(gate).open(QIODevice::WriteOnly);
    ASSERT_TRUE(TestSupport::waitFor([&] { return !window.TextAreaFFmpegInfo.text().isEmpty(); }, 60000));
    EXPECT_EQ(window.TextAreaFFmpegInfo.text(),
        QStringLiteral("ffmpeg version 9.9 slow\n DEV.LS h264  H.264 (encoders: libx264 )\n"));
    EXPECT_TRUE(Properties::drawtextsupport);

    // Opened again: the kept answers, at once.
    window.TextAreaFFmpegInfo.setText(QString());
    ButtonAction(QStringLiteral("FFmpeg Manager"));
    EXPECT_TRUE(window.TextAreaFFmpegInfo.text().startsWith(QStringLiteral("ffmpeg version 9.9 slow")));
}

TEST_F(Toolbar, EachToolRefusesWithItsOwnMessageAndReleasesTheToolbar)
{
    const QString noSelection = QStringLiteral("No batch file selected.\n\n");
    struct Case {
        const char* name;
        int items; // in the batch list
        Integer selected;
        const char* source; // of every item
        bool audioOnlyTarget; // the items have no output video stream
        std::function<void()> click;
        QString message; // empty: nothing shown
    };
    const Case cases[] = {
        { "merge, one item", 1, 0, "clip0.mov", false, [] { PopupAction(1); },
            "Merging needs at least 2 batch files." },
        { "merge button, one item", 1, 0, "clip0.mov", false, [] { ButtonAction("Merge"); },
            "Merging needs at least 2 batch files." },
        { "merge, empty list", 0, -1, "", false, [] { PopupAction(1); }, "" },
        { "DVD ISO, no video", 2, 0, "clip0.mov", true, [] { PopupAction(2); },
            "No video stream found in the batch files\n\nPlease add a file with video and audio streams." },
        { "movie to images, no selection", 2, -1, "clip0.mov", false, [] { PopupAction(3); },
            noSelection + "Please select a batch file you want to convert to image files." },
        { "movie to images button, no selection", 2, -1, "clip0.mov", false, [] { ButtonAction("Movie To Images"); },
            noSelection + "Please select a batch file you want to convert to image files." },
        { "images to movie, a movie", 2, 0, "clip0.mov", false, [] { PopupAction(4); },
            "The selected batch file is not an (supported) image file." },
        { "images to movie, audio-only target", 2, 0, "frame0001.PNG", true, [] { PopupAction(4); },
            "You have selected a non-video container.\n\nMake sure you select a container like MP4, MOV, .." },
        { "subtitles, no selection", 2, -1, "clip0.mov", false, [] { PopupAction(5); },
            noSelection + "Please select a batch file you want to extract subtitles from." },
        { "subtitles button, empty list", 0, -1, "", false, [] { ButtonAction("Extract Subtitles"); },
            noSelection + "Please select a batch file you want to extract subtitles from." },
        { "subtitles popup, empty list", 0, -1, "", false, [] { PopupAction(5); }, "" },
        { "subtitles, none found", 2, 0, "clip0.mov", false, [] { PopupAction(5); }, "No subtitles found." },
        { "the pull-down's face", 2, 0, "clip0.mov", false, [] { PopupAction(0); }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        addItems(c.items);
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            item->sourcePath = FileRef(folder + QStringLiteral("/src/") + QLatin1String(c.source));
            if (c.audioOnlyTarget)
                item->EncodeVideoStreamsObjects.clear();
        }
        Properties::selectedBatch = c.selected;
        main().ToolbarFadeIn(1, true);
        dialogs.clear();
        c.click();
        EXPECT_EQ(dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList({ c.message }));
        // A refusal releases the toolbar; silence and the disc refusal leave it.
        const bool released = !c.message.isEmpty() && !QString::fromLatin1(c.name).startsWith("DVD");
        EXPECT_EQ(enabled("Tools"), released);
        EXPECT_FALSE(Properties::isMakeISOorMerging);
        EXPECT_EQ(Properties::selectedBatch, c.selected);
    }
}

// A whole-batch tool whose window cannot show (the GUI has no view for it)
// leaves nothing disabled: the toolbar, the tools and the views stay at hand.
TEST_F(Toolbar, AToolWindowThatCannotShowLeavesNothingDisabled)
{
    FormWindow::setViewMaker([](FormWindow&) { return false; });
    const struct {
        const char* name;
        std::function<void()> click;
    } cases[] = {
        { "merge popup", [] { PopupAction(1); } },
        { "merge button", [] { ButtonAction(QStringLiteral("Merge")); } },
        { "DVD ISO popup", [] { PopupAction(2); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        addItems(2);
        Properties::selectedBatch = 0;
        main().ToolbarFadeIn(0, true);
        c.click();
        EXPECT_FALSE(Properties::isMakeISOorMerging);
        EXPECT_FALSE(FormWindow::hasInstance<WindowMerging>() && FormWindow::instance<WindowMerging>().shown());
        EXPECT_FALSE(FormWindow::hasInstance<WindowMakeISO>() && FormWindow::instance<WindowMakeISO>().shown());
        for (const char* label : { "Add", "Remove", "Convert", "Tools" })
            EXPECT_TRUE(enabled(label)) << label;
        EXPECT_TRUE(main().SearchFieldEnabled);
    }
    FormWindow::setViewMaker({});
}

TEST_F(Toolbar, ToolsWaitForEncodesAndTheButtonsForImports)
{
    addItems(2);
    Properties::selectedBatch = 0;
    Properties::batchList.at(1)->setConverting(true);
    for (int row = 1; row <= 5; ++row)
        PopupAction(row);
    for (const char* label : { "Merge", "Movie To Images", "Images To Movie", "Extract Subtitles" })
        ButtonAction(QLatin1String(label));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_FALSE(FormWindow::hasInstance<WindowMTI>() && FormWindow::instance<WindowMTI>().shown());

    // While files are imported the buttons wait; the pull-down goes on.
    Properties::batchList.at(1)->setConverting(false);
    Properties::isImportingFiles = true;
    ButtonAction(QStringLiteral("Movie To Images"));
    EXPECT_FALSE(FormWindow::hasInstance<WindowMTI>() && FormWindow::instance<WindowMTI>().shown());
    main().ToolbarFadeIn(0, true);
    PopupAction(3);
    WindowMTI& mti = FormWindow::instance<WindowMTI>();
    EXPECT_TRUE(mti.shown());
    EXPECT_TRUE(mti.controlsEnabled());
    EXPECT_TRUE(enabled("Tools")); // this tool does not lock the toolbar
    EXPECT_FALSE(Properties::isMakeISOorMerging);
}

TEST_F(Toolbar, MergePreparesTheFirstItemAndLocksTheToolbar)
{
    addItems(3);
    Properties::batchList.at(2)->VideoFPS = QStringLiteral("30");
    Properties::selectedBatch = 1;
    main().ToolbarFadeIn(0, true);
    PopupAction(1);
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_EQ(main().ClickedRow, 0);
    EXPECT_EQ(main().PagePanelRight.panelIndex(), 1);
    WindowMerging& merge = FormWindow::instance<WindowMerging>();
    EXPECT_TRUE(merge.shown());
    EXPECT_FALSE(merge.HUDButtonStopMakeISO.visible());
    EXPECT_FALSE(merge.MergeProgressBar.visible());
    EXPECT_FALSE(merge.LabelTimeLeft.visible());
    EXPECT_FALSE(merge.HUDButtonStartMakeISO1111.enabled());
    EXPECT_TRUE(merge.MergingSameFormatAsSource.value());
    // The summary: one difference, so the items are re-encoded.
    EXPECT_EQ(merge.mergeFilesLabel.text(), "3");
    EXPECT_EQ(merge.mergeFPSLabel.text(), "Different Framerates Found.");
    EXPECT_EQ(merge.mergerresolutionLabel.text(), "1920x1080 (16:9)");
    EXPECT_EQ(merge.mergeVideoCodecLabel.text(), "h264");
    EXPECT_EQ(merge.MergeModeOptions.SelectedRowIndex(), 1);
    EXPECT_FALSE(enabled("Tools"));
    EXPECT_FALSE(enabled("Add"));
    EXPECT_TRUE(enabled("Analyser"));

    // Its Cancel gives everything back.
    merge.HUDButtonCancelMakeISO.press();
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_FALSE(merge.shown());
    EXPECT_TRUE(enabled("Tools"));

    // The disc image of a batch with video locks the toolbar as well.
    PopupAction(2);
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    EXPECT_TRUE(FormWindow::instance<WindowMakeISO>().shown());
    EXPECT_FALSE(enabled("Tools"));
}

TEST_F(Toolbar, SubtitleExtractionListsTheStreamsAndChoosesTheFormat)
{
    addItems(1);
    Properties::selectedBatch = 0;
    const BatchItem item = Properties::batchList.at(0);
    const QString srt = QStringLiteral("Stream #0:2(eng): Subtitle: subrip");
    const QString pgs = QStringLiteral("Stream #0:3(ger): Subtitle: hdmv_pgs_subtitle (pgssub)");
    WindowExtractSubtitles& window = FormWindow::instance<WindowExtractSubtitles>();
    Properties::subsExtractToFormat = 1;

    item->SubtitlesStreams = "  " + srt + "\n" + pgs + "\r\n";
    PopupAction(5);
    EXPECT_TRUE(window.shown());
    EXPECT_EQ(window.ListSubtitlesStreams.rows(), QStringList({ srt, pgs }));
    EXPECT_EQ(window.ListSubtitlesStreams.SelectedRowIndex(), 0);
    EXPECT_EQ(window.ExtractToFormat.text(), "SRT"); // the remembered one

    window.hide();
    item->SubtitlesStreams = pgs + "\n" + srt + "\n";
    ButtonAction(QStringLiteral("Extract Subtitles"));
    EXPECT_EQ(window.ExtractToFormat.text(), "DVD_SUBTITLE");
    EXPECT_EQ(Properties::subsExtractToFormat, 3); // remembered from now on

    item->SubtitlesStreams.clear();
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080, Closed Captions");
    PopupAction(5);
    EXPECT_EQ(window.ListSubtitlesStreams.rows(), QStringList({ "Embeded Closed Captions" }));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Toolbar, ImagesToMovieOpensItsWindowForAnImageWithAVideoTarget)
{
    addItems(1);
    Properties::selectedBatch = 0;
    Properties::batchList.at(0)->sourcePath = FileRef(folder + QStringLiteral("/src/frame0001.PNG"));
    // An image alone in its folder is a sequence of one.
    QFile image(folder + QStringLiteral("/src/frame0001.PNG"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.close();
    ButtonAction(QStringLiteral("Images To Movie"));
    EXPECT_TRUE(FormWindow::instance<WindowIMT>().shown());
    EXPECT_EQ(Properties::batchList.at(0)->ITMInputFileForITM, u'"' + folder + QStringLiteral("/src/frame%04d.png\""));
    EXPECT_EQ(FormWindow::instance<WindowIMT>().ImageSourceStart.text(), QStringLiteral("0001"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Without a selection nothing is read: a message instead.
    FormWindow::instance<WindowIMT>().hide();
    Properties::selectedBatch = -1;
    PopupAction(4);
    EXPECT_FALSE(FormWindow::instance<WindowIMT>().shown());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith("No batch file selected."));
}
