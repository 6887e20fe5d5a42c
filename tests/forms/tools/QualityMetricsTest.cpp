// The quality-metrics window: ffmpeg's file report read into the run's
// facts, the comparison's command line, the result log read into figures
// and a chart thinned to its width, a run followed and stopped with a
// stand-in ffmpeg, and a real PSNR/SSIM comparison with the installed one.

#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/kit/Kleuren.h"
#include "forms/tools/VMAFThread.h"
#include "forms/tools/WindowVMAF.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/InstalledFFmpeg.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <gtest/gtest.h>

namespace {

// A result log in libvmaf 2.x's XML layout: three frames (the second with an
// infinite PSNR, as identical frames give) and the pooled metrics.
const char kLibvmafLog[] = R"(<VMAF version="2.3.1">
  <params qualityWidth="320" qualityHeight="240" />
  <fyi fps="41.52" />
  <frames>
    <frame frameNum="0" integer_motion2="0.000000" integer_adm2="0.981234" psnr_y="34.261000" psnr_cb="40.100000" psnr_cr="41.200000" float_ssim="0.981200" vmaf="91.234000" />
    <frame frameNum="1" integer_motion2="1.100000" integer_adm2="0.990000" psnr_y="inf" psnr_cb="41.000000" psnr_cr="42.000000" float_ssim="0.990000" vmaf="95.500000" />
    <frame frameNum="2" integer_motion2="1.200000" integer_adm2="0.970000" psnr_y="33.000000" psnr_cb="39.500000" psnr_cr="40.000000" float_ssim="0.950000" vmaf="88.123000" />
  </frames>
  <pooled_metrics>
    <metric name="integer_adm2" min="0.970000" max="0.990000" mean="0.980411" harmonic_mean="0.980405" />
    <metric name="psnr_y" min="33.000000" max="inf" mean="inf" harmonic_mean="33.620000" />
    <metric name="float_ssim" min="0.950000" max="inf" mean="0.973733" harmonic_mean="0.973600" />
    <metric name="vmaf" min="88.123000" max="95.500000" mean="91.619000" harmonic_mean="91.550000" />
  </pooled_metrics>
  <aggregate_metrics />
</VMAF>
)";

const char kReport[] = "ffmpeg version 5.1.8 Copyright (c) 2000-2025 the FFmpeg developers\n"
                       "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'in.mp4':\n"
                       "  Duration: 00:01:02.50, start: 0.000000, bitrate: 1000 kb/s\n"
                       "  Stream #0:0(und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(tv, bt709, progressive), "
                       "1920x1080 [SAR 1:1 DAR 16:9], 900 kb/s, 29.97 fps, 29.97 tbr, 12800 tbn (default)\n"
                       "  Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
                       "At least one output file must be specified\n";

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

class QualityMetrics : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Kleuren::SetColors(true, 0);
        folder = TestSupport::testFolder(QStringLiteral("quality"));
        Paths::setTemporaryRootOverride(folder);
    }
    void TearDown() override
    {
        InstalledFFmpeg::drop();
        Paths::setTemporaryRootOverride(QString());
        Kleuren::resetToStartValues();
        Properties::resetToProgramStart();
    }

    // A stand-in ffmpeg: it lists libvmaf among its filters, reports every
    // input as 3 s of 320x240 video at `fps`, and runs a comparison with
    // `comparison` (a shell fragment; $log is the log path of the line).
    QString fakeFFmpeg(const QString& comparison, const QString& fps = QStringLiteral("25"))
    {
        const QString script = folder + QStringLiteral("/fake ffmpeg");
        TestSupport::writeScript(script,
            QStringLiteral("case \"$*\" in\n"
                           "*-filters*) echo ' TS. libvmaf           VV->V      Calculate the VMAF.'; exit 0;;\n"
                           "*-filter_complex*)\n"
                           "  log=$(printf '%s\\n' \"$@\" | sed -n \"s/.*log_path='\\([^']*\\)'.*/\\1/p\")\n"
                           "  echo $$ > '")
                + folder + QStringLiteral("/pid'\n") + comparison
                + QStringLiteral("\n  exit 0;;\n"
                                 "-i\\ *) echo '  Duration: 00:00:03.00, start: 0.000000, bitrate: 100 kb/s' >&2\n"
                                 "  echo '  Stream #0:0: Video: h264 (High), yuv420p(progressive), 320x240, ")
                + fps
                + QStringLiteral(" fps, 25 tbr, 12800 tbn' >&2; exit 1;;\n"
                                 "esac\nexit 0\n"));
        Properties::FFmpegPath = FileRef(script);
        FFmpegCapabilities::forgetLearntOptions();
        return script;
    }

    QString folder;
};

} // namespace

TEST_F(QualityMetrics, ReportPartsAreCutFromFFmpegsFileReport)
{
    const QString report = QString::fromLatin1(kReport);
    EXPECT_EQ(WindowVMAF::VMAFGetFFmpegFileTime(report), "00:01:02.50");
    EXPECT_EQ(WindowVMAF::VMAFGetFFmpegFileTime(QStringLiteral("  Duration: N/A, start: 0.000000")), "N/A");
    EXPECT_EQ(WindowVMAF::VMAFGetFFmpegFileTime(QStringLiteral("no duration")), "");

    const struct {
        const char* text;
        const char* codec;
        const char* size;
        const char* fps;
    } cases[] = {
        { "Video: h264 (High), yuv420p(tv, bt709, progressive), 1920x1080 [SAR 1:1 DAR 16:9], 900 kb/s, 25 fps, "
          "25 tbr, 12800 tbn",
            "h264 (High)", "1920x1080", "25 fps" },
        { "Video: , yuv420p, 1280x720, 30 tbr, 90k tbn", "", "1280x720", "30 fps" },
        { "VIDEO: mpeg2video, yuv420p, 720x576, 29.97 fps, 29.97 tbr", "mpeg2video", "720x576", "29.97 fps" },
        { "Audio: aac, 48000 Hz, stereo", "No Codec", "Audio: aac", "" }, // no x: the first field
        { "Video: rawvideo, 640x480", "rawvideo", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(WindowVMAF::VMAFgetFFmpegVideoCodec(text), QString::fromLatin1(c.codec));
        const QString rest = TextRules::replaceFirst(text, QString::fromLatin1(c.codec), u"");
        EXPECT_EQ(WindowVMAF::VMAFgetFFmpegVideoResolution(rest), QString::fromLatin1(c.size));
        EXPECT_EQ(WindowVMAF::VMAFgetFFmpegVideoFPS(rest), QString::fromLatin1(c.fps));
    }

    // The set-up's reading of a whole report: the codec tag's 0x no longer
    // stands in the way of the frame size, and the rate keeps its decimals.
    const VMAFThread::FileFacts facts = VMAFThread::readFileFacts(report);
    EXPECT_EQ(facts.time, "00:01:02.50");
    EXPECT_EQ(facts.size, "1920x1080");
    EXPECT_EQ(facts.fps, "29.97");
    const VMAFThread::FileFacts unreadable = VMAFThread::readFileFacts(QStringLiteral("in.mp4: Invalid data"));
    EXPECT_EQ(unreadable.time, "");
    EXPECT_EQ(unreadable.fps, "0");
}

TEST_F(QualityMetrics, ComparisonCommandLines)
{
    VMAFThread worker;
    worker.ffmpegProgram = QStringLiteral("/usr/bin/ffmpeg");
    worker.SourceDistorted = FileRef(QStringLiteral("/media/out put.mp4"));
    worker.SourceReference = FileRef(QStringLiteral("/media/source.mov"));
    worker.logPath = QStringLiteral("/tmp/kivoset-0/vmaf-a/VMAFLogA1.csv");
    worker.ThreadsToUse = QStringLiteral("8");
    worker.subsamples = QStringLiteral("1");
    worker.model = QStringLiteral("vmaf_4k_v0.6.1");
    worker.referenceFPS = QStringLiteral("29.97");
    worker.distortedSize = QStringLiteral("1920x1080");
    worker.referenceSize = QStringLiteral("1920X1080");
    const QString head = QStringLiteral(
        "/usr/bin/ffmpeg -r 29.97 -i /media/out\\ put.mp4 -r 29.97 -i /media/source.mov -an -filter_complex "
        "\"[0:v]settb=AVTB,setpts=PTS-STARTPTS[main];[1:v]settb=AVTB,setpts=PTS-STARTPTS[ref];");
    EXPECT_EQ(worker.commandLine(),
        head
            + "[main][ref]libvmaf=eof_action=endall:log_path='/tmp/kivoset-0/vmaf-a/VMAFLogA1.csv':n_threads=8:"
              "n_subsample=1:model=version=vmaf_4k_v0.6.1\" -f null -");

    worker.CheckBoxPSNR = worker.CheckBoxSSIM = worker.CheckBoxHVS = worker.CheckBoxCIEDE2000 = worker.CheckBoxCAMBI
        = true;
    worker.referenceSize = QStringLiteral("1280x720");
    worker.subsamples = QStringLiteral("5");
    EXPECT_EQ(worker.commandLine(),
        QStringLiteral("/usr/bin/ffmpeg -r 29.97 -i /media/out\\ put.mp4 -r 29.97 -i /media/source.mov -an "
                       "-filter_complex \"[0:v]settb=AVTB,setpts=PTS-STARTPTS,scale=1280x720[main];[1:v]settb=AVTB,"
                       "setpts=PTS-STARTPTS[ref];[main][ref]libvmaf=eof_action=endall:log_path='/tmp/kivoset-0/vmaf-a/"
                       "VMAFLogA1.csv':feature=name=psnr|name=float_ssim|name=psnr_hvs|name=ciede|name=cambi:"
                       "n_threads=8:n_subsample=5:model=version=vmaf_4k_v0.6.1\" -f null -"));

    // Without libvmaf: ffmpeg's own psnr and ssim beside the log.
    worker.libvmafAvailable = false;
    worker.referenceSize = QStringLiteral("1920x1080");
    EXPECT_EQ(worker.commandLine(),
        head
            + "[main]split[main1][main2];[ref]split[ref1][ref2];[main1][ref1]psnr=eof_action=endall:stats_file='/tmp/"
              "kivoset-0/vmaf-a/psnr.log';[main2][ref2]ssim=eof_action=endall:stats_file='/tmp/kivoset-0/vmaf-a/"
              "ssim.log'\" -f null -");
    worker.CheckBoxPSNR = false;
    EXPECT_EQ(worker.commandLine(),
        head + "[main][ref]ssim=eof_action=endall:stats_file='/tmp/kivoset-0/vmaf-a/ssim.log'\" -f null -");

    // A log path escaped for the option, the graph and the double quotes.
    EXPECT_EQ(VMAFThread::filterGraphPath(QStringLiteral("/tmp/it's:a\"$x/log.csv")),
        QStringLiteral("'/tmp/it\\\\'\\\\''s\\\\:a\\\"\\$x/log.csv'"));
    // Split as the program splits it, the graph reads as ffmpeg expects.
    const ShellWords::SplitResult split = ShellWords::split(
        QStringLiteral("ffmpeg -lavfi \"a=f=") + VMAFThread::filterGraphPath(QStringLiteral("/t/it's:x")) + "\"");
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    EXPECT_EQ(split.words.at(2), QStringLiteral("a=f='/t/it\\'\\''s\\:x'"));
}

TEST_F(QualityMetrics, ResultLogFillsFiguresAndChart)
{
    WindowVMAF window;
    window.distortedFile = FileRef(QStringLiteral("/media/out.mp4"));
    window.setResultLog(writeFile(folder + QStringLiteral("/VMAFLog.csv"), kLibvmafLog));
    window.LabelCIEDEMin.setText(QString());
    window.CreateChart();

    EXPECT_EQ(window.LabelVMAFMinScore.text(), "VMAF Min   88.12");
    EXPECT_EQ(window.LabelVMAFMaxScore.text(), "VMAF Max   95.5");
    EXPECT_EQ(window.LabelVMAFScore.text(), "VMAF Mean  91.62");
    EXPECT_EQ(window.VMAFScore, "91.62");
    EXPECT_EQ(window.LabelSIMMMin.text(), "SSIM Min   0.95");
    EXPECT_EQ(window.LabelSIMMMax.text(), "SSIM Max   N/A");
    EXPECT_EQ(window.LabelSIMMScore.text(), "SSIM Mean  0.97");
    EXPECT_EQ(window.LabelCIEDEMin.text(), ""); // not measured: left as it was

    const auto& sets = window.Chart1.dataSets();
    ASSERT_EQ(sets.size(), 4);
    EXPECT_EQ(sets[0].name, "VMAF");
    EXPECT_TRUE(sets[0].filled);
    EXPECT_EQ(sets[0].colour, Kleuren::colorGeneralText);
    EXPECT_EQ(sets[0].values, (QList<double> { 91.234, 95.5, 88.123 }));
    EXPECT_EQ(sets[1].name, "PSNR_Y");
    EXPECT_EQ(sets[1].values, (QList<double> { 34.261, 0, 33.0 })); // inf plots as 0
    EXPECT_EQ(sets[2].name, "PSNR_CB");
    EXPECT_EQ(sets[3].name, "SSIM");
    EXPECT_EQ(sets[3].colour, QColor(0, 128, 128));
    EXPECT_EQ(window.Chart1.labels(), (QStringList { "00:00:00", "", "" }));

    // VMAF unticked: its line goes, its figures stay.
    window.CheckBoxVMAF.setValue(false);
    window.CreateChart();
    EXPECT_EQ(window.Chart1.dataSets().size(), 3);
    EXPECT_EQ(window.LabelVMAFScore.text(), "VMAF Mean  91.62");

    // No log: the chart is emptied and the figures stay.
    window.setResultLog(folder + QStringLiteral("/gone.csv"));
    window.CreateChart();
    EXPECT_TRUE(window.Chart1.dataSets().isEmpty());
    EXPECT_EQ(window.LabelSIMMMin.text(), "SSIM Min   0.95");
}

TEST_F(QualityMetrics, LongLogsAreThinnedToTheChartWidthWithTimeLabels)
{
    const struct {
        int frames;
        int width;
        const char* fps; // empty: no run yet
        int subsample;
        int points;
        int labelAt; // a point that carries a label
        const char* label;
    } cases[] = {
        { 1000, 850, "", 1, 500, 30, "00:00:02" }, // line 60 at 25 fps
        { 1000, 850, "29.97", 1, 500, 480, "00:00:32" }, // line 960: 32.03 s, not 33.1 s at 29 fps
        { 1000, 850, "25", 5, 500, 30, "00:00:12" },
        { 10000, 850, "25", 1, 435, 60, "00:00:55" }, // s = 23: line 1380
        { 300, 1200, "25", 1, 300, 60, "00:00:02" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        QByteArray log = "<VMAF version=\"2.3.1\">\n  <frames>\n";
        for (int i = 0; i < c.frames; ++i)
            log += QStringLiteral("    <frame frameNum=\"%1\" vmaf=\"%2\" />\n").arg(i).arg(i % 100).toUtf8();
        log += "  </frames>\n</VMAF>\n";
        WindowVMAF window;
        window.distortedFile = FileRef(QStringLiteral("/media/out.mp4"));
        window.setResultLog(writeFile(folder + QStringLiteral("/long.csv"), log));
        window.Chart1.setChartWidth(c.width);
        if (*c.fps) {
            window.VMAFFFmpeg = std::make_unique<VMAFThread>();
            window.VMAFFFmpeg->referenceFPS = QString::fromLatin1(c.fps);
            window.VMAFFFmpeg->isReady = true;
        }
        window.PopupMenuSubsample.setSelectedRowIndex(c.subsample - 1);
        window.CreateChart();
        ASSERT_EQ(window.Chart1.dataSets().size(), 1);
        EXPECT_EQ(window.Chart1.dataSets()[0].values.size(), c.points);
        EXPECT_EQ(window.Chart1.labels().size(), c.points);
        EXPECT_EQ(window.Chart1.labels().at(c.labelAt), QString::fromLatin1(c.label));
        EXPECT_EQ(window.Chart1.labels().at(1), "");
    }
}

TEST_F(QualityMetrics, AnalyzeRefusesWithoutTwoDifferentFiles)
{
    ScriptedDialogService dialogs;
    WindowVMAF window;
    window.ButtonAnalyze.press();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message,
        "The installed FFmpeg file does not support libvmaf.\n\nMake sure you use a FFmpeg with libvmaf enabled.");

    fakeFFmpeg(QString());
    window.LabelVMAFScore.setText(QStringLiteral("VMAF Mean  80"));
    window.referenceFile = FileRef(QStringLiteral("/media/Source.mov"));
    window.ButtonAnalyze.press();
    window.distortedFile = FileRef(QStringLiteral("/media/source.MOV"));
    window.ButtonAnalyze.press();
    ASSERT_EQ(dialogs.records().size(), 3u);
    EXPECT_EQ(dialogs.records()[1].message, "Please make sure you have set a processed and reference file.");
    EXPECT_EQ(dialogs.records()[2].message, "Reference file and processed file cannot be the same.");
    EXPECT_EQ(window.ButtonAnalyze.caption(), "Analyze");
    EXPECT_EQ(window.LabelVMAFScore.text(), "VMAF Mean  80");
    EXPECT_EQ(window.VMAFFFmpeg, nullptr);
}

TEST_F(QualityMetrics, ARunIsFollowedAndChartedAndItsWindowStaysWhileItRuns)
{
    ScriptedDialogService dialogs;
    const QString fixture = writeFile(folder + QStringLiteral("/fixture.xml"), kLibvmafLog);
    fakeFFmpeg(
        QStringLiteral("  for t in 00:00:01.00 00:00:02.00 00:00:03.00; do\n"
                       "    printf 'frame=   25 fps=0.0 q=-0.0 size=N/A time=%s bitrate=N/A speed=1x\\r' $t >&2\n"
                       "    sleep 0.4\n  done\n  cp '")
        + fixture + QStringLiteral("' \"$log\""));
    WindowVMAF window;
    window.distortedFile = FileRef(folder + QStringLiteral("/out.mp4"));
    window.referenceFile = FileRef(folder + QStringLiteral("/source.mov"));
    window.show();
    int highest = 0;
    int maximum = 0;
    window.ProgressBarVMAF.addObserver([&](ControlChange) {
        highest = std::max(highest, window.ProgressBarVMAF.Value());
        maximum = std::max(maximum, window.ProgressBarVMAF.Maximum());
    });

    window.ButtonAnalyze.press();
    EXPECT_EQ(window.ButtonAnalyze.caption(), "Stop");
    EXPECT_TRUE(window.ProgressBarVMAF.visible());
    EXPECT_EQ(window.LabelVMAFScore.text(), "");
    // While it runs, a close is refused with a message.
    window.close();
    EXPECT_TRUE(window.shown());
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message, "Still in progress..");

    ASSERT_TRUE(TestSupport::waitFor([&] { return window.ButtonAnalyze.caption() == "Analyze"; }, 60000));
    EXPECT_EQ(maximum, 3);
    EXPECT_EQ(highest, 3);
    EXPECT_FALSE(window.ProgressBarVMAF.visible());
    EXPECT_EQ(window.mTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(window.LabelVMAFScore.text(), "VMAF Mean  91.62");
    EXPECT_EQ(window.Chart1.dataSets().size(), 4);
    // The log is the run's own: a folder of its own in the temporary folder,
    // named after the processed file.
    EXPECT_TRUE(window.resultLog().startsWith(Paths::temporaryFolder() + "/vmaf-"));
    EXPECT_TRUE(window.resultLog().endsWith(QStringLiteral("/VMAFLog")
        + QCryptographicHash::hash("out", QCryptographicHash::Md5).toHex().toUpper() + ".csv"));

    // Idle, a close hides the window and keeps what it shows.
    window.close();
    EXPECT_FALSE(window.shown());
    EXPECT_EQ(window.Chart1.dataSets().size(), 4);
}

TEST_F(QualityMetrics, StopEndsTheComparisonAndItsProcesses)
{
    // This ffmpeg does not listen to "q": the group is ended after it.
    fakeFFmpeg(QStringLiteral("  while :; do printf 'time=00:00:01.00 \\r' >&2; sleep 0.2; done"));
    WindowVMAF window;
    window.distortedFile = FileRef(folder + QStringLiteral("/out.mp4"));
    window.referenceFile = FileRef(folder + QStringLiteral("/source.mov"));
    window.ButtonAnalyze.press();
    const QString pidFile = folder + QStringLiteral("/pid");
    ASSERT_TRUE(TestSupport::waitFor([&] { return QFile::exists(pidFile); }, 30000));
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
    ASSERT_GT(pid, 0);

    window.ButtonAnalyze.press(); // "Stop"
    EXPECT_EQ(window.ButtonAnalyze.caption(), "Stop");
    ASSERT_TRUE(TestSupport::waitFor([&] { return window.ButtonAnalyze.caption() == "Analyze"; }, 30000));
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_TRUE(window.Chart1.dataSets().isEmpty());
}

TEST_F(QualityMetrics, WithoutLibvmafPSNRAndSSIMMatchPlainFFmpeg)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(InstalledFFmpeg::use());
    if (FFmpegCapabilities::hasFilter(QStringLiteral("libvmaf")).value_or(false))
        GTEST_SKIP() << "this ffmpeg has libvmaf";
    // A temporary folder whose name holds a quote and a colon: the log
    // paths inside the filter graph must survive both.
    const QString root = folder + QStringLiteral("/it's: here");
    ASSERT_TRUE(QDir().mkpath(root));
    Paths::setTemporaryRootOverride(root);
    const QString source = TestSupport::makeMedia(QStringLiteral("quality-source.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v", "ffv1" });
    const QString encode = TestSupport::makeMedia(QStringLiteral("quality-encode.mp4"),
        { "-i", source, "-c:v", "libx264", "-crf", "38", "-preset", "ultrafast" });
    ASSERT_FALSE(source.isEmpty());
    ASSERT_FALSE(encode.isEmpty());

    WindowVMAF window;
    window.distortedFile = FileRef(encode);
    window.referenceFile = FileRef(source);
    window.CheckBoxPSNR.setValue(true);
    window.CheckBoxSSIM.setValue(true);
    window.show();
    window.ButtonAnalyze.press();
    EXPECT_TRUE(window.LabelVMAFSupport.visible());
    EXPECT_EQ(window.LabelVMAFSupport.text(), WindowVMAF::noVMAFSupportText());
    ASSERT_TRUE(TestSupport::waitFor([&] { return window.ButtonAnalyze.caption() == "Analyze"; }, 120000));

    // Plain ffmpeg on the same two files.
    const QString stats = folder + QStringLiteral("/plain-psnr.log");
    const QString plain = TestSupport::runProgram(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-i", encode, "-i", source, "-lavfi",
            "[0:v][1:v]psnr=stats_file=" + stats + ";[0:v][1:v]ssim", "-f", "null", "-" });
    const QRegularExpressionMatch ssim = QRegularExpression(QStringLiteral("SSIM Y:([0-9.]+)")).match(plain);
    ASSERT_TRUE(ssim.hasMatch()) << plain.toStdString();
    QFile statsFile(stats);
    ASSERT_TRUE(statsFile.open(QIODevice::ReadOnly));
    QList<double> plainPsnr;
    for (const QByteArray& line : statsFile.readAll().split('\n')) {
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("psnr_y:([0-9.]+)")).match(QString::fromLatin1(line));
        if (m.hasMatch())
            plainPsnr << m.captured(1).toDouble();
    }
    ASSERT_EQ(plainPsnr.size(), 50);

    QList<double> ours;
    QList<double> oursSsim;
    for (const auto& set : window.Chart1.dataSets()) {
        if (set.name == "PSNR_Y")
            ours = set.values;
        if (set.name == "SSIM")
            oursSsim = set.values;
    }
    ASSERT_EQ(ours.size(), plainPsnr.size());
    for (int i = 0; i < ours.size(); ++i)
        EXPECT_NEAR(ours[i], plainPsnr[i], 0.01) << "frame " << i;
    ASSERT_EQ(oursSsim.size(), 50);
    double mean = 0;
    for (const double v : oursSsim)
        mean += v / oursSsim.size();
    EXPECT_NEAR(mean, ssim.captured(1).toDouble(), 0.01);
    const QString label = window.LabelSIMMScore.text();
    ASSERT_TRUE(label.startsWith("SSIM Mean  ")) << label.toStdString();
    EXPECT_NEAR(label.mid(11).toDouble(), ssim.captured(1).toDouble(), 0.01);
}
