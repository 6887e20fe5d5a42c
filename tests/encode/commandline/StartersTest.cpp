// The starters: what a start does before the job runs. The windows close as
// the preferences ask, the Save As dialog and the command-line editor answer
// from a script, and the item is queued or handed its engine; an item that is
// queued or running is never started twice.

#include "encode/support/EncodeTestFixture.h"
#include "encode/commandline/FakeCompilers.h"

#include "encode/runner/FFmpegEngine.h"
#include "encode/batch/MainEngine.h"
#include "encode/batch/Starters.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "forms/settings/WindowSettings.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/tools/WindowwatchFolder.h"
#include "support/ScriptedDialogService.h"

#include <QFileInfo>

using namespace EncodeFunctions;

namespace {

class Starters : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        compilers.pieces = { { "video", " -c:v libx264" }, { "audio", " -c:a aac" } };
        compilers.install();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        previousPresenter = WindowFFMPGLineEdit::setModalPresenter([this](WindowFFMPGLineEdit& editor) {
            ++editorShown;
            shownLine = editor.FFmpegCommandLineText.text();
            if (editorAnswer == EditorAnswer::Cancel) {
                editor.PushButtonCancel.press();
                return;
            }
            if (!editedLine.isEmpty())
                editor.FFmpegCommandLineText.setText(editedLine);
            editor.PushButtonRun.press();
        });
    }

    void TearDown() override
    {
        WindowFFMPGLineEdit::setModalPresenter(previousPresenter);
        waitForRunners();
        EncodeTest::TearDown();
    }

    // The engines the starters made run their jobs in runner threads; a test
    // ends only when they have.
    static void waitForRunners()
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (const MainEngine* engine = engineOf(item); engine && engine->runner())
                engine->runner()->wait();
        }
    }

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }
    bool schedulerArmed() { return mainWindow().BatchHandlerTimer.RunMode() == TimerMode::Multiple; }

    static MainEngine* engineOf(const BatchItem& item) { return item->Engine.as<MainEngine>(); }

    enum class EditorAnswer { Run, Cancel };
    EditorAnswer editorAnswer = EditorAnswer::Run;
    QString editedLine;
    int editorShown = 0;
    QString shownLine;
    WindowFFMPGLineEdit::ModalPresenter previousPresenter;
    FakeCompilers compilers;
};

TEST_F(Starters, AStartCompilesQueuesAndWakesTheScheduler)
{
    const BatchItem item = addItem();
    item->EncodeTerminalOutput = QStringLiteral("output of an earlier run");
    item->StatusText = QStringLiteral("Encoding cancelled by user.");
    startEncoding(0);
    EXPECT_EQ(item->status, batchObject::kStatusQueued);
    EXPECT_TRUE(item->EncodeTerminalOutput.isEmpty());
    // The earlier run's outcome leaves the row with the new start.
    EXPECT_TRUE(item->StatusText.isEmpty());
    EXPECT_EQ(item->encode_FFmpegCommandLine,
        " -i " + folder + "/src/clip.mov -c:a aac -c:v libx264 -sn -y " + folder + "/out/clip.mp4");
    EXPECT_TRUE(schedulerArmed());
    EXPECT_EQ(mainWindow().BatchHandlerTimer.Period(), 10);
    EXPECT_EQ(mainWindow().filecountLabel.text(), "1 File     1 Queued");
    EXPECT_EQ(editorShown, 0);
    // The scheduler starts it: no engine runs its job yet.
    EXPECT_TRUE(MainEngine::waitsForScheduler(*item));
}

TEST_F(Starters, TheEditorRunsTheEditedLineOrCancelsTheStart)
{
    const BatchItem item = addItem();
    Preferences::shared().PrefEditCommandLine = true;

    editorAnswer = EditorAnswer::Cancel;
    item->EncodeTerminalOutput = QStringLiteral("kept");
    mainWindow().ToolbarFadeIn(1, true);
    startEncoding(0);
    EXPECT_EQ(editorShown, 1);
    EXPECT_EQ(shownLine, item->encode_FFmpegCommandLine);
    EXPECT_TRUE(Properties::abortFFmpegEdit);
    EXPECT_TRUE(mainWindow().ToolbarItemEnabled.value("Convert"));
    EXPECT_EQ(item->status, batchObject::kStatusIdle);
    EXPECT_EQ(item->EncodeTerminalOutput, "kept");
    EXPECT_FALSE(schedulerArmed());

    editorAnswer = EditorAnswer::Run;
    editedLine = QStringLiteral(" -i in.mov -y 'edited out.mp4'");
    startEncoding(0);
    EXPECT_EQ(editorShown, 2);
    EXPECT_FALSE(Properties::abortFFmpegEdit);
    EXPECT_EQ(item->encode_FFmpegCommandLine, editedLine);
    EXPECT_EQ(item->status, batchObject::kStatusQueued);
    EXPECT_TRUE(schedulerArmed());
}

TEST_F(Starters, TheOptionKeyShowsTheEditorForAnEncodeOnly)
{
    const BatchItem item = addItem(QStringLiteral("img0001.png"));
    item->ITMInputFileForITM = QStringLiteral("\"img%04d.png\"");
    item->ITMImageSourceFrameDuration = QStringLiteral("Default");
    Properties::showCommandlineEditing = true;
    startEncoding(0);
    EXPECT_EQ(editorShown, 1);
    item->status = batchObject::kStatusIdle;
    startEncodingITM(0);
    EXPECT_EQ(item->status, batchObject::kStatusQueued);
    EXPECT_EQ(editorShown, 1);
}

TEST_F(Starters, AQueuedOrRunningItemIsNeverStartedTwice)
{
    struct Case {
        const char* name;
        std::function<void(const BatchItem&)> makeBusy;
    };
    const Case busy[] = {
        { "queued", [](const BatchItem& item) { item->status = batchObject::kStatusQueued; } },
        { "encoding", [](const BatchItem& item) { item->status = batchObject::kStatusEncoding; } },
        { "stop requested", [](const BatchItem& item) { item->status = batchObject::kStatusStopRequested; } },
        { "converting", [](const BatchItem& item) { item->IsConverting = true; } },
        { "its own engine runs",
            [](const BatchItem& item) {
                auto* engine = new MainEngine;
                item->Engine = ObjectRef::adopt(engine);
                engine->preview = true;
                engine->Initialize();
            } },
    };
    const struct {
        const char* name;
        void (*start)(qint64);
    } starters[] = {
        { "encode", startEncoding },
        { "preview", startEncodingPreview },
        { "merge by filter", startEncodingMergeComplexFilter },
        { "merge by demuxer", startEncodingMergeConcat },
        { "images to movie", startEncodingITM },
        { "disc image", startEncodingMakeISO },
    };
    for (const Case& c : busy) {
        for (const auto& s : starters) {
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            waitForRunners();
            waitForRunners();
            Properties::batchList.clear();
            FormWindow::destroyAllInstances();
            const BatchItem item = addItem();
            item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
            item->ITMInputFileForITM = QStringLiteral("\"img.png\"");
            item->ITMImageSourceFrameDuration = QStringLiteral("Default");
            c.makeBusy(item);
            const auto before = item->runSnapshot();
            const ObjectRef engineBefore = item->Engine;
            item->encode_FFmpegCommandLine = QStringLiteral("the running line");
            s.start(0);
            EXPECT_EQ(item->encode_FFmpegCommandLine, "the running line");
            EXPECT_EQ(item->status, before.status);
            EXPECT_TRUE(item->Engine == engineBefore);
            EXPECT_FALSE(schedulerArmed());
        }
    }
}

TEST_F(Starters, TheSettingsWindowsCloseWhenThePreferencesSaySo)
{
    addItem();
    FormWindow& settings = FormWindow::instance<WindowSettings>();
    FormWindow& trimming = FormWindow::instance<WindowTrimmingNew>();
    FormWindow& video = FormWindow::instance<WindowVideoSettings>();
    FormWindow& crop = FormWindow::instance<WindowCropping>();
    FormWindow& preview = FormWindow::instance<WindowPreview>();
    for (FormWindow* w : { &settings, &trimming, &video, &crop, &preview })
        w->show();

    Preferences::shared().PrefSCloseSettingsWindowWhenConverting = false;
    startEncoding(0);
    for (FormWindow* w : { &settings, &trimming, &video, &crop, &preview })
        EXPECT_TRUE(w->shown()) << w->className().toStdString();

    Properties::batchList.at(0)->status = batchObject::kStatusIdle;
    Preferences::shared().PrefSCloseSettingsWindowWhenConverting = true;
    startEncoding(0);
    for (FormWindow* w : { &settings, &trimming, &video, &crop })
        EXPECT_FALSE(w->shown()) << w->className().toStdString();
    // The preview window is not a settings window.
    EXPECT_TRUE(preview.shown());
}

TEST_F(Starters, SaveAsSuggestsTheNameAndKeepsTheChoice)
{
    const BatchItem item = addItem();
    Preferences::shared().PrefAskForFileName = true;
    {
        ScriptedDialogService dialogs;
        dialogs.answerFile(QString());
        startEncoding(0);
        ASSERT_EQ(dialogs.records().size(), 1u);
        const FileChooserRequest& asked = dialogs.records().at(0).chooser;
        EXPECT_EQ(asked.kind, FileChooserKind::SaveFile);
        EXPECT_EQ(asked.title, "Save As");
        EXPECT_EQ(asked.proposedName, "clip");
        EXPECT_EQ(asked.initialFolder, Paths::moviesFolder());
        EXPECT_TRUE(asked.extensions.isEmpty());
        // A cancelled dialog still starts the item, named as it would be.
        EXPECT_EQ(item->status, batchObject::kStatusQueued);
        EXPECT_EQ(item->outputFile.path(), folder + "/out/clip.mp4");
    }
    item->status = batchObject::kStatusIdle;
    {
        ScriptedDialogService dialogs;
        QDir().mkpath(folder + "/chosen");
        dialogs.answerFile(folder + "/chosen/holiday.mp4");
        startEncoding(0);
        const FileChooserRequest& asked = dialogs.records().at(0).chooser;
        EXPECT_EQ(asked.initialFolder, folder + "/out");
        EXPECT_EQ(asked.proposedName, "clip");
        EXPECT_EQ(item->outputFile.path(), folder + "/chosen/holiday.mp4");
        EXPECT_TRUE(item->encode_FFmpegCommandLine.endsWith(" -y " + folder + "/chosen/holiday.mp4"));
    }
}

TEST_F(Starters, TheProgressPageAndTheWatchFolderLog)
{
    addItem();
    addItem(QStringLiteral("other.mov"));
    Preferences::shared().PrefEnableWatchFolder = true;
    Properties::selectedBatch = 1;
    mainWindow().PagePanelRight.setPanelIndex(1);
    startEncoding(0);
    EXPECT_EQ(mainWindow().PagePanelRight.panelIndex(), 1);
    startEncoding(1);
    EXPECT_EQ(mainWindow().PagePanelRight.panelIndex(), 2);
    const QStringList log = FormWindow::instance<WindowwatchFolder>().WatchFolderLogArea.text().split('\n');
    // Two texts per start: the date, time and source, then the progress line
    // and an empty line.
    ASSERT_EQ(log.size(), 7);
    EXPECT_TRUE(log.at(0).endsWith("  -  " + folder + "/src/clip.mov"));
    EXPECT_EQ(log.at(1), "Encoding in progress ");
    EXPECT_TRUE(log.at(3).endsWith("  -  " + folder + "/src/other.mov"));
}

// A DASH item compiles its own renditions: the four defaults while it
// stores none, its stored list once it has one, whatever the window shows.
TEST_F(Starters, ADashItemBuildsItsOwnRenditions)
{
    const BatchItem item = addItem();
    item->EncodeAdvancedObject.front()->EncodeOption_CreateDash = true;
    ScriptedDialogService dialogs;
    startEncoding(0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(item->status, batchObject::kStatusQueued);
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -s 1280x720 -b:v 1500k -dash 1"));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -s 160x90 -b:v 250k -dash 1"));

    const BatchItem other = addItem();
    other->EncodeAdvancedObject.front()->EncodeOption_CreateDash = true;
    other->EncodeAdvancedObject.front()->EncodeOption_DashRenditions = QStringLiteral("640x360@750k");
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.Convert_DashListbox.addRow(
        { "1", "320x180", "500k" });
    startEncoding(1);
    EXPECT_EQ(other->status, batchObject::kStatusQueued);
    EXPECT_TRUE(other->encode_FFmpegCommandLine.contains(" -s 640x360 -b:v 750k -dash 1"));
    EXPECT_FALSE(other->encode_FFmpegCommandLine.contains("320x180"));
}

TEST_F(Starters, MergesStartTheFirstItemsEngineThemselves)
{
    for (void (*start)(qint64) : { startEncodingMergeComplexFilter, startEncodingMergeConcat }) {
        waitForRunners();
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        QFile::remove(concatListPath());
        const BatchItem first = addItem(QStringLiteral("a.mov"));
        addItem(QStringLiteral("b.mov"));
        for (const BatchItem& item : Properties::batchList)
            item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
        start(0);
        const MainEngine* engine = engineOf(first);
        ASSERT_TRUE(engine);
        EXPECT_EQ(engine->batchNumber, 0);
        EXPECT_TRUE(engine->Merging);
        EXPECT_FALSE(engine->preview || engine->makeISO || engine->makeBLURAY || engine->ITM);
        EXPECT_TRUE(engine->isRunning());
        // Queued by the starter, the item is taken over by its runner at once.
        ASSERT_TRUE(engine->runner());
        EXPECT_EQ(first->currentStatus(), batchObject::kStatusEncoding);
        EXPECT_TRUE(first->isConverting());
        // Queued, but its job runs already: the scheduler leaves it alone.
        EXPECT_FALSE(MainEngine::waitsForScheduler(*first));
        EXPECT_TRUE(schedulerArmed());
        EXPECT_EQ(QFileInfo::exists(concatListPath()), start == startEncodingMergeConcat);
        EXPECT_EQ(Properties::batchList.at(1)->currentStatus(), batchObject::kStatusIdle);
        waitForRunners();
    }
    QFile list(concatListPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()), concatListText() + "\r\n");
}

TEST_F(Starters, CancelledMergesStartNothing)
{
    Preferences::shared().PrefEditCommandLine = true;
    editorAnswer = EditorAnswer::Cancel;
    const BatchItem first = addItem(QStringLiteral("a.mov"));
    first->VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");

    Properties::isMakeISOorMerging = true;
    mainWindow().PagePanelListboxMergingISO.setPanelIndex(1);
    startEncodingMergeComplexFilter(0);
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(mainWindow().PagePanelListboxMergingISO.panelIndex(), 1);

    Properties::isMakeISOorMerging = true;
    startEncodingMergeConcat(0);
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(mainWindow().PagePanelListboxMergingISO.panelIndex(), 0);
    EXPECT_FALSE(QFileInfo::exists(concatListPath()));

    EXPECT_TRUE(first->Engine.isAbsent());
    EXPECT_EQ(first->status, batchObject::kStatusIdle);
    EXPECT_FALSE(first->encode_FFmpegCommandLine.isEmpty());
    EXPECT_FALSE(schedulerArmed());
}

TEST_F(Starters, TheDiscImageJobRunsInTheFirstItemsEngine)
{
    struct Case {
        int palntsc;
        int sar;
        int chapters;
        const char* DVDPALNTSC;
        const char* DVDSARForce;
        const char* DVDChapters;
    };
    const Case cases[] = {
        { 0, 0, 0, "pal", "16:9", "" },
        { 1, 1, 1, "ntsc", "4:3", "1" },
        { 2, 2, 2, "ntsc", "Full Resolution", "2" },
        { 2, 3, 3, "ntsc", "2.35:1", "3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DVDSARForce);
        waitForRunners();
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        const BatchItem first = addItem(QStringLiteral("a.mov"));
        const BatchItem second = addItem(QStringLiteral("b.mov"));
        second->status = batchObject::kStatusQueued;
        Properties::selectedBatch = 1;
        dvdisoFileName = FileRef(folder + "/disc.iso");
        WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
        tool.VideoDVDPALNTSC.setSelectedRowIndex(c.palntsc);
        tool.VideoDVDSARForce.setSelectedRowIndex(c.sar);
        tool.VideoDVDChapters.setSelectedRowIndex(c.chapters);
        tool.VideoDVDRemoveVOBfiles.setValue(true);

        startEncodingMakeISO(0);
        const MainEngine* engine = engineOf(first);
        ASSERT_TRUE(engine);
        EXPECT_TRUE(engine->makeISO);
        EXPECT_FALSE(engine->preview || engine->Merging || engine->makeBLURAY || engine->ITM);
        EXPECT_EQ(engine->dvdisoFileName.path(), folder + "/disc.iso");
        EXPECT_EQ(engine->DVDPALNTSC, c.DVDPALNTSC);
        EXPECT_EQ(engine->DVDSARForce, c.DVDSARForce);
        EXPECT_EQ(engine->DVDChapters, c.DVDChapters);
        EXPECT_EQ(engine->AllSourceFiles, QList<FileRef>({ first->sourcePath, second->sourcePath }));
        EXPECT_TRUE(Properties::removeVOBFiles);
        EXPECT_TRUE(first->encode_FFmpegCommandLine.contains(kDiscImageInputPlaceholder));
        // The job runs at once, not through the queue.
        ASSERT_TRUE(engine->runner());
        EXPECT_FALSE(schedulerArmed());
        EXPECT_EQ(mainWindow().TimerBlockAnimation.RunMode(), TimerMode::Multiple);
        EXPECT_EQ(mainWindow().PagePanelRight.panelIndex(), 2);
    }
}

TEST_F(Starters, ACancelledDiscImageGoesBackToTheBatchList)
{
    addItem();
    Preferences::shared().PrefEditCommandLine = true;
    editorAnswer = EditorAnswer::Cancel;
    Properties::isMakeISOorMerging = true;
    FormWindow::instance<WindowMakeISO>().MakeIsoProgressBar.setValue(40);
    mainWindow().PagePanelListboxMergingISO.setPanelIndex(2);
    startEncodingMakeISO(0);
    EXPECT_TRUE(Properties::batchList.at(0)->Engine.isAbsent());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_EQ(FormWindow::instance<WindowMakeISO>().MakeIsoProgressBar.Value(), 0);
    EXPECT_EQ(mainWindow().PagePanelListboxMergingISO.panelIndex(), 0);
}

TEST_F(Starters, ImagesToMovieIsQueuedForTheScheduler)
{
    const BatchItem item = addItem(QStringLiteral("img0001.png"));
    item->ITM = true;
    item->ITMInputFileForITM = "\"" + folder + "/src/img%04d.png\"";
    item->ITMImageSourceFrameDuration = QStringLiteral("Default");
    item->ITMImageSourceStart = QStringLiteral("NA");
    startEncodingITM(0);
    EXPECT_EQ(item->status, batchObject::kStatusQueued);
    EXPECT_TRUE(item->Engine.isAbsent());
    EXPECT_TRUE(MainEngine::waitsForScheduler(*item));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.startsWith(" -framerate 25 -i "));
    EXPECT_TRUE(schedulerArmed());
}

// ---- Previews ----

TEST_F(Starters, ThePipeDecoderCommand)
{
    Properties::FFmpegPath = FileRef(QStringLiteral("/opt/my ffmpeg/ffmpeg"));
    const QString command = previewDecoderCommand();
    EXPECT_EQ(command,
        "/opt/my\\ ffmpeg/ffmpeg -nostdin -hide_banner -loglevel error -i pipe:0 -map 0:v:0? -map 0:a:0? -sn -dn -vf "
        "\"scale=800:800:force_original_aspect_ratio=decrease,scale=trunc(iw*sar/2)*2:trunc(ih/2)*2,setsar=1\""
        " -fps_mode cfr -c:v mjpeg -q:v 3 -pix_fmt yuvj420p -c:a pcm_s16le -ar 48000 -ac 2 -f avi -flush_packets 1"
        " pipe:1");
    const ShellWords::SplitResult split = ShellWords::split(command);
    ASSERT_TRUE(split.ok());
    EXPECT_EQ(split.words.mid(0, 1), QStringList({ "/opt/my ffmpeg/ffmpeg" }));
    EXPECT_EQ(split.words.at(split.words.indexOf("-vf") + 1),
        "scale=800:800:force_original_aspect_ratio=decrease,scale=trunc(iw*sar/2)*2:trunc(ih/2)*2,setsar=1");
}

TEST_F(Starters, APipePreviewGoesToTheBuiltInPlayer)
{
    const BatchItem item = addItem();
    FormWindow::instance<WindowCropping>().ButtonPreview.setCaption(QStringLiteral("Stop"));
    startEncodingPreview(0);
    const WindowFFmpegPlayer& player = FormWindow::instance<WindowFFmpegPlayer>();
    EXPECT_TRUE(player.shown());
    EXPECT_EQ(player.mBatchNumber, 0);
    EXPECT_EQ(player.mDecoder, previewDecoderCommand());
    EXPECT_TRUE(item->isPreview);
    EXPECT_EQ(item->StatusText, "Previewing");
    EXPECT_EQ(item->status, batchObject::kStatusIdle);
    EXPECT_TRUE(item->Engine.isAbsent());
    EXPECT_TRUE(item->encode_FFmpegCommandLine.endsWith(" -f nut pipe:1"));
    EXPECT_EQ(FormWindow::instance<WindowCropping>().ButtonPreview.caption(), "Stop");
}

TEST_F(Starters, AnOutsidePlayerPreviewRunsInAPreviewEngine)
{
    const struct {
        const char* name;
        std::function<void()> findPlayers;
        int row;
        const char* code;
    } cases[] = {
        // The popup's rows are fixed: a stored row names the same player
        // whichever players are found.
        { "QuickTime", [] {}, 1, "QT" },
        { "VLC", [] { Properties::vlcFolder = FileRef(QStringLiteral("/usr/bin/vlc")); }, 2, "VLC" },
        { "mpv", [] { Properties::MPVFolder = FileRef(QStringLiteral("/usr/bin/mpv")); }, 4, "MPV" },
        { "mpv with VLC found too",
            [] {
                Properties::vlcFolder = FileRef(QStringLiteral("/usr/bin/vlc"));
                Properties::MPVFolder = FileRef(QStringLiteral("/usr/bin/mpv"));
            },
            4, "MPV" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForRunners();
        Properties::batchList.clear();
        Properties::vlcFolder = FileRef();
        Properties::MPVFolder = FileRef();
        const BatchItem item = addItem();
        c.findPlayers();
        Preferences::shared().PrefPreviewPlayer = c.row;
        startEncodingPreview(0);
        const MainEngine* engine = engineOf(item);
        ASSERT_TRUE(engine);
        EXPECT_TRUE(engine->preview);
        EXPECT_FALSE(engine->Merging || engine->ITM || engine->makeISO);
        EXPECT_EQ(engine->previewPlayer, c.code);
        ASSERT_TRUE(engine->runner());
        EXPECT_NE(item->currentStatus(), batchObject::kStatusIdle);
        // A preview does not count as converting, and the scheduler leaves it.
        EXPECT_FALSE(item->isConverting());
        EXPECT_FALSE(MainEngine::waitsForScheduler(*item));
        EXPECT_FALSE(item->encode_FFmpegCommandLine.contains("pipe:1"));
    }
}

TEST_F(Starters, PreviewsAreRefusedQuietly)
{
    const struct {
        const char* name;
        std::function<void(const BatchItem&)> setUp;
        qint64 index;
    } cases[] = {
        { "no such item", [](const BatchItem&) {}, -1 },
        { "two passes", [this](const BatchItem& item) { general(item).EncodeOption_XPassEncoding = 1; }, 0 },
        { "no ffmpeg program", [](const BatchItem&) { Properties::FFmpegPath = FileRef(); }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForRunners();
        Properties::batchList.clear();
        FormWindow::destroyAllInstances();
        const BatchItem item = addItem();
        c.setUp(item);
        ScriptedDialogService dialogs;
        startEncodingPreview(c.index);
        EXPECT_TRUE(dialogs.records().empty());
        EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
        EXPECT_FALSE(FormWindow::hasInstance<WindowFFmpegPlayer>());
        EXPECT_TRUE(item->Engine.isAbsent());
    }
}

// ---- The editor window ----

TEST_F(Starters, TheEditorRevertsToTheItemsLine)
{
    const BatchItem item = addItem();
    item->encode_FFmpegCommandLine = QStringLiteral(" -i a.mov -y b.mp4");
    int presented = 0;
    WindowFFMPGLineEdit::setModalPresenter([&presented](WindowFFMPGLineEdit& editor) {
        ++presented;
        EXPECT_FALSE(editor.PushButtonRevert.visible());
        editor.FFmpegCommandLineText.setText(QStringLiteral("typed"));
        EXPECT_TRUE(editor.PushButtonRevert.visible());
        editor.PushButtonRevert.press();
        EXPECT_EQ(editor.FFmpegCommandLineText.text(), " -i a.mov -y b.mp4");
        editor.PushButtonRun.press();
    });
    WindowFFMPGLineEdit& editor = FormWindow::instance<WindowFFMPGLineEdit>();
    editor.FFmpegCommandLineText.setText(item->encode_FFmpegCommandLine);
    editor.batchnumber = 0;
    editor.ShowModal();
    EXPECT_EQ(presented, 1);
    EXPECT_FALSE(editor.shown());
    EXPECT_EQ(item->encode_FFmpegCommandLine, " -i a.mov -y b.mp4");

    // Without anyone to show it to, the line is not confirmed.
    WindowFFMPGLineEdit::setModalPresenter({});
    Properties::abortFFmpegEdit = false;
    editor.ShowModal();
    EXPECT_TRUE(Properties::abortFFmpegEdit);
}

} // namespace
