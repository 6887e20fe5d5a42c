// Images to movie, merging and DVD images end to end with the real tools:
// items imported as the program imports them, the windows set up as the
// toolbar sets them up, Start pressed, the batch engine and ffmpeg (and
// dvdauthor and genisoimage) left to run, the outputs measured.

#include "core/Preferences.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Disc.h"
#include "tools/Functions_Import.h"
#include "tools/Functions_ShowCodecMenu.h"
#include "tools/ImportRunFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class JoinRun : public ImportRunFixture {
protected:
    JoinRun()
        : ImportRunFixture(QStringLiteral("join"))
    {
    }
    void SetUp() override
    {
        ImportRunFixture::SetUp();
        if (IsSkipped())
            return;
        QDir().mkpath(folder + QStringLiteral("/src"));
        Functions::installCodecMenuHooks();
        Functions::installJoinStarters();
    }

    QString make(const QString& name, const QStringList& args)
    {
        const QString path = folder + QStringLiteral("/src/") + name;
        int exit = -1;
        TestSupport::runProgram(
            QStringLiteral("ffmpeg"), QStringList { "-v", "error", "-y" } + args + QStringList { path }, &exit);
        EXPECT_EQ(exit, 0) << name.toStdString();
        return path;
    }

    // Imports the files as the add-files dialog does.
    void import(const QStringList& paths)
    {
        Properties::bestanden.clear();
        for (const QString& path : paths)
            Properties::bestanden << FileRef(path);
        Functions::ProcesDroppedFiles();
        ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
        ASSERT_EQ(Properties::batchList.size(), paths.size());
    }

    // Runs the event loop and the batch scheduler until `done`.
    static bool runUntil(const std::function<bool()>& done, int limitMs = 300000)
    {
        return TestSupport::waitFor(
            [&done] {
                MainEngine::BatchHandlerTimerAction();
                return done();
            },
            limitMs);
    }

    static double duration(const QString& file)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file })
            .trimmed()
            .toDouble();
    }

};

} // namespace

TEST_F(JoinRun, FiftyImagesBecomeATwoSecondMovie)
{
    make(QStringLiteral("frame%03d.png"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-frames:v", "50", "-start_number", "1" });
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/src/frame050.png")));
    ScriptedDialogService dialogs;
    import({ folder + QStringLiteral("/src/frame007.png") });
    Properties::selectedBatch = 0;
    const BatchItem item = Properties::batchList.first();
    WindowIMT& window = FormWindow::instance<WindowIMT>();
    window.initialise();
    ASSERT_TRUE(window.shown());
    EXPECT_EQ(window.ImageSourceStart.text(), QStringLiteral("001"));
    EXPECT_EQ(window.ImageSourceEnd.text(), QStringLiteral("050"));
    window.ImageSourceFPS.setText(QStringLiteral("25"));
    window.imageStartButton.press();
    EXPECT_FALSE(window.shown());
    ASSERT_TRUE(runUntil([&] {
        return item->currentStatus() == batchObject::kStatusIdle && !MainEngine::hasRunningEngine(*item)
            && !item->isConverting();
    })) << item->terminalOutput().toStdString();
    const QString movie = item->outputFile.path();
    ASSERT_TRUE(QFileInfo::exists(movie)) << item->terminalOutput().toStdString();
    EXPECT_EQ(QFileInfo(movie).fileName(), QStringLiteral("frame007-movie-move") + item->EncodeFileExtension);
    EXPECT_NEAR(duration(movie), 2.0, 0.05);
    const QString frames = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames,r_frame_rate",
            "-of", "csv=p=0", movie });
    EXPECT_EQ(frames.trimmed(), QStringLiteral("25/1,50"));
}

TEST_F(JoinRun, TwoClipsMergeIntoOneAsLongAsBoth)
{
    struct Case {
        const char* name;
        const char* secondSize;
        int mode; // the mode the facts choose
    };
    const Case cases[] = { { "same format", "320x240", 0 }, { "different sizes", "160x120", 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const QString tag = QString::fromUtf8(c.name).replace(u' ', u'-');
        const QString first = make(tag + QStringLiteral("-one.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=duration=1", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
        const QString second = make(tag + QStringLiteral("-two.mp4"),
            { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=25:duration=2").arg(c.secondSize), "-f",
                "lavfi", "-i", "sine=duration=2", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
        import({ first, second });

        // The toolbar's merge: the first item selected, the facts scanned.
        ScriptedDialogService dialogs;
        Properties::isMakeISOorMerging = true;
        Properties::selectedBatch = 0;
        WindowMerging& window = FormWindow::instance<WindowMerging>();
        window.MergingSameFormatAsSource.setValue(true);
        Functions::checkContainerSettings();
        Functions::ScannenBatchfiles();
        EXPECT_EQ(window.MergeModeOptions.SelectedRowIndex(), c.mode);
        EXPECT_EQ(window.mergeFilesLabel.text(), QStringLiteral("2"));
        window.show();
        const QString output = folder + QStringLiteral("/out/") + tag + QStringLiteral("-joined");
        dialogs.answerFile(output);
        window.HUDButtonStartMakeISO.press();
        EXPECT_TRUE(window.HUDButtonStopMakeISO.visible());
        const BatchItem carrier = Properties::batchList.first();
        ASSERT_TRUE(runUntil([&] { return !window.shown(); })) << carrier->terminalOutput().toStdString();
        const QString merged = carrier->outputFile.path();
        EXPECT_EQ(merged, output + carrier->EncodeFileExtension);
        ASSERT_TRUE(QFileInfo::exists(merged)) << carrier->terminalOutput().toStdString();
        EXPECT_NEAR(duration(merged), 3.0, 0.15);
        EXPECT_FALSE(Properties::isMakeISOorMerging);
    }
}

TEST_F(JoinRun, ADiscImageOfTwoClips)
{
    if (!TestSupport::haveProgram(QStringLiteral("dvdauthor")) || !TestSupport::haveProgram(QStringLiteral("genisoimage")))
        GTEST_SKIP() << "dvdauthor and genisoimage are needed";
    const QString first = make(QStringLiteral("disc-one.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3", "-f", "lavfi", "-i", "sine=duration=3",
            "-c:v", "libx264", "-c:a", "aac", "-shortest" });
    const QString second = make(QStringLiteral("disc-two.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3", "-f", "lavfi", "-i", "sine=duration=3",
            "-c:v", "libx264", "-c:a", "aac", "-shortest" });
    import({ first, second });
    ScriptedDialogService dialogs;
    SystemActionsRecorder actions;
    Functions::createDVDISO();
    WindowMakeISO& window = FormWindow::instance<WindowMakeISO>();
    ASSERT_TRUE(window.shown());
    const BatchItem carrier = Properties::batchList.first();
    EXPECT_EQ(carrier->EncodeContainer, QStringLiteral("VOB"));
    EXPECT_EQ(window.mergeFilesLabel1.text(), QStringLiteral("2"));
    EXPECT_EQ(window.mergerresolutionLabel1.text().left(7).toLower(), QStringLiteral("320x240"));
    // The window's "25fps PAL" reaches the first item: PAL DVD frames.
    EXPECT_EQ(carrier->EncodeVideoStreamsObjects.front()->resolution, QStringLiteral("720x576 (PAL)"));
    // Auto padding to 16:9 on the first item.
    int paddings = 0;
    for (const auto& filter : carrier->EncodeFilterObjects)
        paddings += filter->filterType.contains(QStringLiteral("Padding")) && filter->PadAutoto196;
    EXPECT_EQ(paddings, 1);

    const QString image = folder + QStringLiteral("/out/final.iso");
    dialogs.answerFile(image);
    window.HUDButtonStartMakeISO1.press();
    EXPECT_TRUE(window.HUDButtonStopMakeISO1.visible());
    ASSERT_TRUE(runUntil([&] { return !window.shown(); })) << carrier->terminalOutput().toStdString();
    ASSERT_TRUE(QFileInfo::exists(image)) << carrier->terminalOutput().toStdString();
    EXPECT_FALSE(QFileInfo::exists(image + QStringLiteral(".iso")));
    EXPECT_EQ(actions.calls, QStringList { QStringLiteral("reveal ") + image });

    const QString listing
        = TestSupport::runProgram(QStringLiteral("isoinfo"), { "-f", "-i", image }).toUpper();
    for (const char* entry : { "/VIDEO_TS/VIDEO_TS.IFO", "/VIDEO_TS/VTS_01_0.IFO", "/VIDEO_TS/VTS_01_1.VOB" })
        EXPECT_TRUE(listing.contains(QString::fromUtf8(entry))) << entry << "\n" << listing.toStdString();
    // Nothing of the job is left: not in the program's temporary folder, not
    // beside it, not beside the sources.
    const QString temporary = Paths::temporaryFolder();
    EXPECT_TRUE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).filter(QStringLiteral("dvdjob")).isEmpty());
    EXPECT_TRUE(QDir(QFileInfo(temporary).absolutePath())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral("dvd"), Qt::CaseInsensitive)
                    .isEmpty());
    EXPECT_TRUE(QDir(folder + QStringLiteral("/src")).entryList({ QStringLiteral("*.vob") }).isEmpty());
}
