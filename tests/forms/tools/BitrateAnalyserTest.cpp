// The bitrate analyser: the frame list read while it grows, summed per
// second and per frame, the chart's window onto the points, the scan's
// command line and log name, and real scans of generated clips.

#include "core/TimeTexts.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/BitrateAnalyserThread.h"
#include "forms/tools/BitrateFrameList.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/SystemInformation.h"
#include "support/InstalledFFmpeg.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <gtest/gtest.h>

namespace {

using BitrateFrameList::Frames;

Frames frames(const QList<double>& times, const QList<qint64>& sizes, const QStringList& types = {})
{
    Frames f;
    f.VBSframePTS = times;
    f.VBSframeSize = sizes;
    f.VBSframeType = types.isEmpty() ? QStringList(times.size(), QStringLiteral("P")) : types;
    return f;
}

QByteArray frameList(const Frames& f, bool finished = true)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ffprobe>\n    <frames>\n";
    for (qsizetype i = 0; i < f.VBSframePTS.size(); ++i)
        xml += QStringLiteral("        <frame pts_time=\"%1\" best_effort_timestamp_time=\"%1\" pkt_size=\"%2\" "
                              "pict_type=\"%3\"/>\n")
                   .arg(f.VBSframePTS[i], 0, 'f', 6)
                   .arg(f.VBSframeSize[i])
                   .arg(f.VBSframeType[i])
                   .toUtf8();
    if (finished)
        xml += "    </frames>\n</ffprobe>\n";
    return xml;
}

class BitrateAnalyser : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Kleuren::SetColors(true, 0);
        folder = TestSupport::testFolder(QStringLiteral("bitrate"));
        Paths::setTemporaryRootOverride(folder);
    }
    void TearDown() override
    {
        InstalledFFmpeg::drop();
        SystemInformation::setProcessorCountOverride(-1);
        Paths::setTemporaryRootOverride(QString());
        Kleuren::resetToStartValues();
        Properties::resetToProgramStart();
    }

    // Scans `file` in `window` and waits for the scan's end.
    static void scan(WindowBitrateAnalyser& window, const QString& file)
    {
        window.fileToScan = FileRef(file);
        window.ButtonStart.press();
        ASSERT_EQ(window.ButtonStart.caption(), "Stop");
        ASSERT_TRUE(TestSupport::waitFor([&] { return !window.isScanning; }, 120000));
        EXPECT_EQ(window.ButtonStart.caption(), "Analyze");
    }

    QString folder;
};

} // namespace

TEST_F(BitrateAnalyser, FramesAreSummedPerSecondAndPerFrame)
{
    const struct {
        const char* name;
        Frames list;
        qint64 mode;
        QList<double> points;
        double maximum;
        double average;
    } cases[] = {
        { "seconds", frames({ 0.0, 0.5, 1.2, 1.7, 2.4 }, { 100, 200, 300, 400, 500 }), 0, { 300, 400 }, 3.2, 5.0 },
        { "a gap closes empty seconds", frames({ 0.2, 3.5, 3.6, 3.7 }, { 100, 10, 10, 10 }), 0, { 100, 0, 0 }, 0.8,
            130.0 / 3.7 * 8 / 1000 },
        { "a frame at a whole second is in no second", frames({ 0.5, 1.0, 1.5 }, { 100, 200, 300 }), 0, { 100 }, 0.8,
            600.0 / 1.5 * 8 / 1000 },
        { "no second completed", frames({ 0.0, 0.4, 0.8 }, { 100, 100, 100 }), 0, {}, 0, 300.0 / 0.8 * 8 / 1000 },
        { "frames", frames({ 0.0, 0.04, 0.08, 0.12 }, { 1000, 200, 100, 50 }, { "I", "P", "B", "S" }), 1,
            { 1000, 200, 100, 50 }, 8.0, 1350.0 / 0.12 * 8 / 1000 },
        { "nothing read", Frames(), 0, {}, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BitrateFrameList::Summary s = BitrateFrameList::summarise(c.list, c.mode);
        EXPECT_EQ(s.VBSsecondsSize, c.points);
        EXPECT_NEAR(s.VBSmaximumbitrate, c.maximum, 1e-9);
        EXPECT_NEAR(s.VBSaveragebitrate, c.average, 1e-9);
        if (c.mode == 0)
            EXPECT_TRUE(s.VBSframeI.isEmpty() && s.VBSframeP.isEmpty() && s.VBSframeB.isEmpty());
    }
    // Per frame, each size stands in the list of its type only (a lower-case
    // i is an I frame; other types are in none).
    const BitrateFrameList::Summary s = BitrateFrameList::summarise(
        frames({ 0, 0.04, 0.08, 0.12 }, { 1000, 200, 100, 50 }, { "i", "P", "B", "S" }), 1);
    EXPECT_EQ(s.VBSframeI, (QList<double> { 1000, 0, 0, 0 }));
    EXPECT_EQ(s.VBSframeP, (QList<double> { 0, 200, 0, 0 }));
    EXPECT_EQ(s.VBSframeB, (QList<double> { 0, 0, 100, 0 }));
}

TEST_F(BitrateAnalyser, TheFiguresAreShownInWholeKilobitsPerSecond)
{
    const struct {
        double kbps;
        const char* text;
    } cases[] = {
        { 176.340322580645, "176kb/s" }, { 176.5, "177kb/s" }, { 1440, "1440kb/s" }, { 0.4, "0kb/s" },
        { 0, "0kb/s" }, { 99999.96, "100000kb/s" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WindowBitrateAnalyser::bitrateText(c.kbps), QString::fromLatin1(c.text));
    }
}

TEST_F(BitrateAnalyser, TheFrameListIsReadWhileItGrows)
{
    const Frames written
        = frames({ 0.0, 0.04, 0.08, 0.12, 0.16 }, { 900, 120, 80, 70, 130 }, { "I", "B", "B", "P", "P" });
    const QByteArray whole = frameList(written);
    const Frames all = BitrateFrameList::read(whole);
    EXPECT_EQ(all.VBSframePTS, written.VBSframePTS);
    EXPECT_EQ(all.VBSframeSize, written.VBSframeSize);
    EXPECT_EQ(all.VBSframeType, written.VBSframeType);

    // In pieces cut anywhere, also inside an element: each piece adds the
    // frames it completes.
    for (const int piece : { 1, 7, 64 }) {
        SCOPED_TRACE(piece);
        BitrateFrameList::Reader reader;
        qsizetype complete = 0;
        for (qsizetype at = 0; at < whole.size(); at += piece) {
            reader.addData(whole.mid(at, piece));
            const qsizetype read = reader.frames().VBSframePTS.size();
            EXPECT_GE(read, complete);
            complete = read;
        }
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(reader.frames().VBSframeSize, written.VBSframeSize);
    }
    // A list cut inside its third frame has two frames so far.
    const qsizetype third = whole.indexOf("<frame ", whole.indexOf("<frame ", whole.indexOf("<frame ") + 1) + 1);
    EXPECT_EQ(BitrateFrameList::read(whole.left(third + 20)).VBSframePTS.size(), 2);
    // An absent or unreadable attribute counts as 0; text that is no XML
    // stops the reading.
    const Frames odd
        = BitrateFrameList::read("<ffprobe><frames><frame pkt_size=\"N/A\" pict_type=\"P\"/></frames></ffprobe>");
    EXPECT_EQ(odd.VBSframeSize, (QList<qint64> { 0 }));
    EXPECT_EQ(odd.VBSframePTS, (QList<double> { 0 }));
    BitrateFrameList::Reader notXml;
    notXml.addData("clip.mp4: Invalid data found when processing input\n");
    EXPECT_TRUE(notXml.failed());
    EXPECT_TRUE(notXml.frames().VBSframePTS.isEmpty());
}

TEST_F(BitrateAnalyser, ScanCommandAndLogName)
{
    EXPECT_EQ(BitrateFrameList::logFileName(QStringLiteral("/media/123.mp4")), "313233log.txt");
    EXPECT_EQ(BitrateFrameList::logFileName(QStringLiteral("/other/123.mov")), "313233log.txt");
    BitrateAnalyserThread scan;
    scan.probeProgram = QStringLiteral("/usr/bin/ffprobe");
    scan.file = QStringLiteral("/media/my clip.mp4");
    const struct {
        qint64 row;
        const char* threads;
    } cases[] = { { 0, "" }, { 1, "" }, { 2, " -threads 3" }, { 7, " -threads 8" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        scan.threadsToUse = c.row;
        EXPECT_EQ(scan.commandLine(),
            QStringLiteral("/usr/bin/ffprobe /media/my\\ clip.mp4") + QString::fromLatin1(c.threads)
                + " -hide_banner -select_streams v -print_format xml -show_entries "
                  "frame=pkt_size,pict_type,pts_time,best_effort_timestamp_time");
    }

    // The threads popup offers each core, all of them chosen.
    SystemInformation::setProcessorCountOverride(8);
    WindowBitrateAnalyser eight;
    EXPECT_EQ(eight.PopupMenuThreads.rowCount(), 8);
    EXPECT_EQ(eight.PopupMenuThreads.rowText(0), "Use 1 Cores");
    EXPECT_EQ(eight.PopupMenuThreads.text(), "Use 8 Cores");
    EXPECT_EQ(eight.TimerUpdateChart.Period(), 500);
    eight.PopupMenuUpdateFrequency.setSelectedRowIndex(0);
    EXPECT_EQ(eight.TimerUpdateChart.Period(), 1);
    EXPECT_EQ(eight.TimerUpdateChart.RunMode(), TimerMode::Off);
}

TEST_F(BitrateAnalyser, TheChartShowsAWindowOfPointsAsWideAsItself)
{
    WindowBitrateAnalyser window;
    window.Chart1.setChartWidth(100);
    auto& p = window.props;
    const auto fill = [&](int n) {
        p.VBSsecondsSize.clear();
        for (int i = 0; i < n; ++i)
            p.VBSsecondsSize.append(500 + i);
        p.VBSaveragebitrate = 4.5;
        p.VBSmaximumbitrate = 4.9;
    };
    const struct {
        int points;
        int start;
        int shown;
        int first; // the first point shown
    } cases[] = {
        { 50, 30, 50, 0 }, // all fit: from the first, whatever the start
        { 101, 0, 101, 0 }, { 3600, 200, 101, 200 }, { 3600, 5000, 101, 3499 }, // a start beyond the end comes back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        fill(c.points);
        p.VBSstartPunt = c.start;
        window.SetChart();
        const auto& sets = window.Chart1.dataSets();
        ASSERT_EQ(sets.size(), 3);
        EXPECT_EQ(sets[0].name, "Bitrate (kb/s)");
        EXPECT_EQ(sets[1].name, "Average Bitrate (kb/s)");
        EXPECT_EQ(sets[2].name, "Maximum Bitrate (kb/s)");
        EXPECT_EQ(sets[2].colour, QColor(0xFF0000));
        ASSERT_EQ(sets[0].values.size(), c.shown);
        EXPECT_DOUBLE_EQ(sets[0].values[0], (500 + c.first) * 8.0 / 1000.0);
        EXPECT_EQ(sets[1].values.last(), 4.5);
        EXPECT_EQ(window.Chart1.labels().first(), TimeTexts::SecondsToTime(c.first));
        EXPECT_EQ(p.VBSstartPunt, c.first);
    }
    // The scroll bar reaches the last point, and moving it moves the chart.
    window.Event_Resized();
    EXPECT_EQ(window.Scrollbar1.Maximum(), 3600 - 1 - 100);
    window.Scrollbar1.setValue(10);
    EXPECT_EQ(window.Chart1.labels().first(), "00:00:10");

    // Per frame: the three types, labelled by frame number.
    p.VBSmode = 1;
    p.VBSsecondsSize = { 1000, 200, 100 };
    p.VBSframeI = { 1000, 0, 0 };
    p.VBSframeP = { 0, 200, 0 };
    p.VBSframeB = { 0, 0, 100 };
    window.SetChart();
    const auto& sets = window.Chart1.dataSets();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0].name, "I Frames (kb/s)");
    EXPECT_EQ(sets[1].name, "P Frames (kb/s)");
    EXPECT_EQ(sets[1].values, (QList<double> { 0, 1.6, 0 }));
    EXPECT_EQ(sets[2].colour, QColor(0xFF8000));
    EXPECT_EQ(window.Chart1.labels(), (QStringList { "0", "1", "2" }));
}

TEST_F(BitrateAnalyser, ARealScanFindsTheKeyFramesAndTheAverageBitrate)
{
    if (!InstalledFFmpeg::use() || BitrateAnalyserThread::findProbe(Properties::FFmpegPath.path()).isEmpty())
        GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
    // Ten seconds at 25 fps with a key frame every second.
    const QString clip = TestSupport::makeMedia(QStringLiteral("bitrate-10s.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10", "-c:v", "libx264", "-preset", "ultrafast",
            "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-bf", "2" });
    ASSERT_FALSE(clip.isEmpty());

    ScriptedDialogService dialogs;
    WindowBitrateAnalyser window;
    window.show();
    scan(window, clip);
    EXPECT_TRUE(dialogs.records().empty());
    const auto& p = window.props;
    ASSERT_EQ(p.VBSframePTS.size(), 250);
    EXPECT_EQ(p.VBSsecondsSize.size(), 9); // the tenth second is never closed
    EXPECT_EQ(window.ProgressBarBitrateAnalyser.Maximum(), 10);
    EXPECT_FALSE(window.ProgressBarBitrateAnalyser.visible());

    // ffprobe's own figure for the video stream.
    const QString probe = BitrateAnalyserThread::findProbe(Properties::FFmpegPath.path());
    const double streamKbps
        = TestSupport::runProgram(probe,
              { "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=bit_rate", "-of", "csv=p=0", clip })
              .trimmed()
              .toDouble()
        / 1000.0;
    ASSERT_GT(streamKbps, 0);
    EXPECT_NEAR(p.VBSaveragebitrate, streamKbps, streamKbps * 0.02);
    // Both figures in whole kilobits per second.
    EXPECT_EQ(window.TextFieldAverageBitrate.text(), WindowBitrateAnalyser::bitrateText(p.VBSaveragebitrate));
    EXPECT_EQ(window.TextFieldMaximumBitrate1.text(), WindowBitrateAnalyser::bitrateText(p.VBSmaximumbitrate));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+kb/s$")).match(window.TextFieldAverageBitrate.text()).hasMatch())
        << window.TextFieldAverageBitrate.text().toStdString();

    // Per frame, the I frames stand where the key frames were forced.
    window.PopupMenuScanType.setSelectedRowIndex(1);
    ASSERT_EQ(p.VBSframeI.size(), 250);
    for (int i = 0; i < 250; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.VBSframeI[i] > 0, i % 25 == 0);
    }
    EXPECT_EQ(window.Chart1.dataSets()[0].name, "I Frames (kb/s)");

    // The frame list is the scan's own; closing the window removes it.
    const QString log = window.logPath();
    EXPECT_TRUE(log.endsWith(QStringLiteral("/") + BitrateFrameList::logFileName(clip)));
    EXPECT_TRUE(log.startsWith(Paths::temporaryFolder() + "/bitrate-"));
    EXPECT_TRUE(QFile::exists(log));
    WindowBitrateAnalyser other;
    other.show();
    scan(other, clip);
    EXPECT_NE(other.logPath(), log);
    window.close();
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_TRUE(QFile::exists(other.logPath()));
}

TEST_F(BitrateAnalyser, FilesWithoutVideoOrUnreadableSayWhy)
{
    if (!InstalledFFmpeg::use() || BitrateAnalyserThread::findProbe(Properties::FFmpegPath.path()).isEmpty())
        GTEST_SKIP() << "ffmpeg or ffprobe is not installed";
    ScriptedDialogService dialogs;
    WindowBitrateAnalyser window;
    window.ButtonStart.press();
    scan(window, MediaClips::audioOnly());
    scan(window, MediaClips::notAMediaFile());
    ASSERT_EQ(dialogs.records().size(), 3u);
    EXPECT_EQ(dialogs.records()[0].message, "No file selected to scan.");
    EXPECT_EQ(dialogs.records()[1].message, "This file has no video to analyse.");
    EXPECT_TRUE(dialogs.records()[2].message.startsWith("ffprobe cannot read this file."));
}

TEST_F(BitrateAnalyser, StopEndsTheProbeAndKeepsWhatWasRead)
{
    // An ffprobe beside the ffmpeg in use that writes frames for ever.
    TestSupport::writeScript(folder + QStringLiteral("/ffmpeg"), QStringLiteral("exit 1\n"));
    TestSupport::writeScript(folder + QStringLiteral("/ffprobe"),
        QStringLiteral("echo $$ > '") + folder
            + QStringLiteral("/pid'\necho '<?xml version=\"1.0\" encoding=\"UTF-8\"?>'\necho '<ffprobe>'\n"
                             "echo '<frames>'\nt=0\n"
                             "while :; do echo \"<frame best_effort_timestamp_time=\\\"$t.5\\\" pkt_size=\\\"1000\\\" "
                             "pict_type=\\\"P\\\"/>\"; t=$((t+1)); sleep 0.05; done\n"));
    Properties::FFmpegPath = FileRef(folder + QStringLiteral("/ffmpeg"));
    ScriptedDialogService dialogs;
    WindowBitrateAnalyser window;
    window.PopupMenuUpdateFrequency.setSelectedRowIndex(1); // 100ms
    window.fileToScan = FileRef(folder + QStringLiteral("/huge.mkv"));
    window.ButtonStart.press();
    ASSERT_TRUE(TestSupport::waitFor([&] { return window.props.VBSsecondsSize.size() >= 5; }, 60000));
    // While it scans, the window stays.
    window.show();
    window.close();
    EXPECT_TRUE(window.shown());
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message, "Analysing in progress..");

    QFile pidFile(folder + QStringLiteral("/pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toLongLong());
    window.ButtonStart.press(); // "Stop"
    ASSERT_TRUE(TestSupport::waitFor([&] { return !window.isScanning; }, 30000));
    EXPECT_EQ(window.ButtonStart.caption(), "Analyze");
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_GE(window.props.VBSsecondsSize.size(), 5);
    EXPECT_FALSE(window.Chart1.dataSets().isEmpty());
    EXPECT_EQ(dialogs.records().size(), 1u);
}
