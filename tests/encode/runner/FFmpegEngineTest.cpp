// The runner with the real ffmpeg on small lavfi clips: one pass with its
// progress, two and three passes, failures with and without ffmpeg's known
// error texts, stops, two jobs at once, and a stand-in program that feeds
// fixed status lines.

#include "encode/runner/RunnerFixture.h"
#include "encode/runner/FFmpegEngine.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = FFmpegEngine::Outcome;

// What the main thread saw while a job ran.
struct Watched {
    Outcome outcome = Outcome::Running;
    std::vector<Double> progress; // every value that differed from the one before
    QStringList statusTexts; // likewise
    int elapsedMs = 0;
};

class FFmpegRun : public RunnerFixture {
protected:
    // Two seconds of video and sound.
    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("runner-clip.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    }

    // A queued item whose lines are given; "CLIP", "OUT" and "DIR" in them
    // stand for the clip, the output file and the test's folder.
    BatchItem makeItem(const QString& finalLine, const QString& playTime = QStringLiteral("00:00:02.00"),
        Integer passes = 0, const QString& pass1 = QString(), const QString& pass3 = QString())
    {
        auto item = std::make_shared<batchObject>();
        auto general = std::make_shared<GeneralObject>();
        general->EncodeOption_XPassEncoding = passes;
        item->EncodeGeneralObject.push_back(general);
        item->EncodePresetName = QStringLiteral("Test Preset");
        item->PlayTime = playTime;
        item->outputFile = FileRef(output());
        item->encode_FFmpegCommandLine = expand(finalLine);
        item->encode_FFmpegCommandLinePass1 = expand(pass1);
        item->encode_FFmpegCommandLinePass3 = expand(pass3);
        item->status = batchObject::kStatusQueued;
        Properties::batchList.append(item);
        return item;
    }

    QString output() const { return folder + QStringLiteral("/out.mp4"); }

    QString expand(QString line) const
    {
        return line.replace(QStringLiteral("CLIP"), ShellWords::escape(clip()))
            .replace(QStringLiteral("OUT"), ShellWords::escape(output()))
            .replace(QStringLiteral("DIR"), ShellWords::escape(folder));
    }

    // Starts a runner for the item the way the batch engine does.
    static std::unique_ptr<FFmpegEngine> start(const BatchItem& item)
    {
        auto engine = std::make_unique<FFmpegEngine>();
        engine->batchNumber = Properties::batchList.indexOf(item);
        EXPECT_TRUE(engine->Run());
        return engine;
    }

    // Polls like the batch engine's timer until the outcome is published;
    // `tick` runs on every poll.
    static Watched watch(
        FFmpegEngine& engine, const BatchItem& item, const std::function<void()>& tick = {}, int timeoutMs = 60000)
    {
        Watched w;
        QDeadlineTimer deadline(timeoutMs);
        QElapsedTimer clock;
        clock.start();
        while (engine.outcome() == Outcome::Running && !deadline.hasExpired()) {
            const batchObject::RunSnapshot s = item->runSnapshot();
            if (w.progress.empty() || w.progress.back() != s.Encoding_Progress)
                w.progress.push_back(s.Encoding_Progress);
            if (w.statusTexts.isEmpty() || w.statusTexts.last() != s.StatusText)
                w.statusTexts << s.StatusText;
            if (tick)
                tick();
            QThread::msleep(10);
        }
        w.outcome = engine.outcome();
        w.elapsedMs = int(clock.elapsed());
        EXPECT_TRUE(engine.wait(5000)) << "the thread ends right after its outcome";
        const Double last = item->runSnapshot().Encoding_Progress;
        if (w.progress.empty() || w.progress.back() != last)
            w.progress.push_back(last);
        return w;
    }

    static QString probeDuration(const QString& path)
    {
        return TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path })
            .trimmed();
    }

    static bool processLeft(const FFmpegEngine& engine)
    {
        return Process::processGroupExists(engine.FFmpegPID().toLongLong());
    }

};

TEST_F(FFmpegRun, OnePassRisesTo100AndWritesAReadableFile)
{
    ASSERT_FALSE(clip().isEmpty());
    const BatchItem item = makeItem(QStringLiteral(" -re -i CLIP -c:v mpeg4 -c:a aac -y OUT"));
    auto engine = start(item);
    const Watched w = watch(*engine, item);

    EXPECT_EQ(w.outcome, Outcome::Succeeded);
    EXPECT_TRUE(engine->isReady());
    EXPECT_FALSE(engine->hasError());
    EXPECT_TRUE(std::is_sorted(w.progress.begin(), w.progress.end())) << "progress never goes back";
    EXPECT_TRUE(std::any_of(w.progress.begin(), w.progress.end(), [](Double p) { return p > 0 && p < 100; }))
        << "progress was shown on the way";
    EXPECT_EQ(w.progress.back(), 100.0);
    EXPECT_TRUE(w.statusTexts.contains(QStringLiteral("Processing to Test Preset")));

    const batchObject::RunSnapshot s = item->runSnapshot();
    EXPECT_EQ(s.status, batchObject::kStatusEncoding) << "the batch engine ends the item";
    EXPECT_TRUE(s.Encoding_FPS.startsWith(QLatin1Char('(')) && s.Encoding_FPS.endsWith(QStringLiteral(" FPS)")));
    EXPECT_TRUE(s.EncodedFileSize.contains(QStringLiteral(" (")));
    const QString terminal = item->terminalOutput();
    EXPECT_TRUE(terminal.startsWith(ShellWords::escape(Properties::FFmpegPath.path()) + QLatin1Char(' ')
        + item->encode_FFmpegCommandLine + QStringLiteral("\n\n")));
    EXPECT_TRUE(terminal.contains(QStringLiteral("time=")));

    EXPECT_NEAR(probeDuration(output()).toDouble(), 2.0, 0.2);
    EXPECT_FALSE(engine->FFmpegPID().isEmpty());
    EXPECT_FALSE(processLeft(*engine));
}

TEST_F(FFmpegRun, MultiPassRunsThePassesInOrder)
{
    ASSERT_FALSE(clip().isEmpty());
    struct Case {
        Integer passes;
        bool middlePass;
    };
    for (const Case c : { Case { 1, false }, Case { 2, true }, Case { 3, true } }) {
        SCOPED_TRACE(c.passes);
        QFile::remove(output());
        const QString prefix = QStringLiteral("DIR/kivoset_passes");
        const BatchItem item = makeItem(
            QStringLiteral(" -i CLIP -c:v libx264 -b:v 200k -pass 2 -passlogfile ") + prefix + " -c:a aac -y OUT",
            QStringLiteral("00:00:02.00"), c.passes,
            QStringLiteral(" -i CLIP -c:v libx264 -b:v 200k -pass 1 -passlogfile ") + prefix
                + " -an -f mp4 -y /dev/null",
            QStringLiteral(" -i CLIP -c:v libx264 -b:v 200k -pass 3 -passlogfile ") + prefix
                + " -an -f mp4 -y /dev/null");
        auto engine = start(item);
        const Watched w = watch(*engine, item);

        EXPECT_EQ(w.outcome, Outcome::Succeeded);
        const QString terminal = item->terminalOutput();
        const QString ffmpeg = ShellWords::escape(Properties::FFmpegPath.path()) + QLatin1Char(' ');
        const qsizetype first = terminal.indexOf(ffmpeg + item->encode_FFmpegCommandLinePass1 + "\n\n");
        const qsizetype middle = terminal.indexOf(ffmpeg + item->encode_FFmpegCommandLinePass3 + "\n\n");
        const qsizetype last = terminal.indexOf(ffmpeg + item->encode_FFmpegCommandLine + "\n\n");
        EXPECT_EQ(first, 0);
        EXPECT_GT(last, first);
        if (c.middlePass) {
            EXPECT_GT(middle, first);
            EXPECT_LT(middle, last);
        } else {
            EXPECT_EQ(middle, -1);
        }
        EXPECT_EQ(item->statusText(), QStringLiteral("Encoding Final Pass.."));
        EXPECT_EQ(w.progress.back(), 100.0);
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/kivoset_passes-0.log")));
        EXPECT_NEAR(probeDuration(output()).toDouble(), 2.0, 0.2);
        EXPECT_FALSE(processLeft(*engine));
        Properties::batchList.clear();
    }
}

TEST_F(FFmpegRun, FailuresAreNeverSuccesses)
{
    ASSERT_FALSE(clip().isEmpty());
    QFile(folder + QStringLiteral("/afile")).open(QIODevice::WriteOnly);
    const QString oddSource = folder + QStringLiteral("/Conversion failed.mp4");
    QFile::copy(clip(), oddSource);

    struct Case {
        const char* name;
        const char* line;
        Integer passes;
        const char* pass1;
        Outcome outcome;
        const char* inTerminal; // a text the terminal must hold
        bool knownText; // whether one of the known error texts is in it
    };
    const Case cases[] = {
        { "an option ffmpeg rejects", " -i CLIP -c:v mpeg4 -notanoption 1 -y OUT", 0, "", Outcome::Failed,
            "Unrecognized option", true },
        { "a failing first pass starts no further pass", " -i CLIP -c:v libx264 -pass 2 -y OUT", 1,
            " -i CLIP -c:v libx264 -pass 1 -notanoption 1 -f mp4 -y /dev/null", Outcome::Failed, "Unrecognized option",
            true },
        { "output below a file", " -i CLIP -c:v mpeg4 -y DIR/afile/out.mp4", 0, "", Outcome::Failed,
            "ffmpeg ended with exit status 1.", false },
        { "a full disk, although ffmpeg ends with 0", " -i CLIP -c:v mpeg4 -f mpegts -y /dev/full", 0, "",
            Outcome::Failed, "No space left on device", false },
        { "a line that is not run", " -i CLIP -c:v mpeg4 -y OUT ; touch DIR/oops", 0, "", Outcome::Failed, "This command line is not run",
            false },
        { "a known error text in the source's name", " -i ODD -c:v mpeg4 -c:a aac -y OUT", 0, "",
            Outcome::Succeeded, "Conversion failed.mp4", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(output());
        const BatchItem item = makeItem(QString::fromUtf8(c.line).replace("ODD", ShellWords::escape(oddSource)),
            QStringLiteral("00:00:02.00"), c.passes, QString::fromUtf8(c.pass1));
        if (QString::fromUtf8(c.line).contains("/dev/full"))
            item->outputFile = FileRef("/dev/full");
        auto engine = start(item);
        const Watched w = watch(*engine, item);
        EXPECT_EQ(w.outcome, c.outcome);
        const QString terminal = item->terminalOutput();
        EXPECT_TRUE(terminal.contains(QString::fromUtf8(c.inTerminal))) << terminal.toStdString();
        EXPECT_EQ(FFmpegEngine::FFmpegErrorChecking(terminal), c.knownText);
        if (c.passes > 0)
            EXPECT_FALSE(terminal.contains(item->encode_FFmpegCommandLine));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/oops")));
        EXPECT_FALSE(processLeft(*engine));
        Properties::batchList.clear();
    }

    // No ffmpeg program chosen.
    Properties::FFmpegPath = FileRef();
    const BatchItem item = makeItem(QStringLiteral(" -i CLIP -y OUT"));
    auto engine = start(item);
    EXPECT_EQ(watch(*engine, item).outcome, Outcome::Failed);
    EXPECT_TRUE(item->terminalOutput().contains(QStringLiteral("No ffmpeg program is set.")));
}

TEST_F(FFmpegRun, AKilledFFmpegIsAFailure)
{
    const BatchItem item = makeItem(
        QStringLiteral(" -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=60 -c:v mpeg4 -y OUT"),
        QStringLiteral("00:01:00.00"));
    auto engine = start(item);
    bool killed = false;
    const Watched w = watch(*engine, item, [&] {
        if (!killed && item->runSnapshot().Encoding_Progress > 0) {
            ::kill(pid_t(engine->getFFmpegPID().toLongLong()), SIGKILL);
            killed = true;
        }
    });
    EXPECT_TRUE(killed);
    EXPECT_EQ(w.outcome, Outcome::Failed);
    const QString terminal = item->terminalOutput();
    EXPECT_TRUE(terminal.contains(QStringLiteral("ffmpeg was ended by a signal.")));
    EXPECT_FALSE(FFmpegEngine::FFmpegErrorChecking(terminal));
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusEncoding);
}

TEST_F(FFmpegRun, AReadOnlyOutputFolderIsAFailure)
{
    // Root may write into read-only folders: as root the test runs again
    // in a child test program of an ordinary user.
    if (TestSupport::runsAsRoot()) {
        TestSupport::ChildSettings user;
        user.unprivileged = true;
        const TestSupport::ChildResult child = TestSupport::runThisTestInChild(user);
        EXPECT_TRUE(child.passed) << child.output.toStdString();
        return;
    }
    ASSERT_FALSE(clip().isEmpty());
    const QString locked = folder + QStringLiteral("/locked");
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile(locked + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user may write into read-only folders";
    const BatchItem item = makeItem(QStringLiteral(" -i CLIP -c:v mpeg4 -y DIR/locked/out.mp4"));
    item->outputFile = FileRef(locked + QStringLiteral("/out.mp4"));
    auto engine = start(item);
    EXPECT_EQ(watch(*engine, item).outcome, Outcome::Failed);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FFmpegRun, AStopEndsTheRunAndItsProcess)
{
    struct Case {
        const char* name;
        Integer passes;
        bool byKill; // Kill() instead of the item's status
    };
    for (const Case c : { Case { "one pass", 0, false }, Case { "pass one of three", 2, false },
             Case { "Kill()", 0, true } }) {
        SCOPED_TRACE(c.name);
        const QString longLine
            = QStringLiteral(" -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=60 -c:v mpeg4 -f mp4 -y OUT");
        const BatchItem item = makeItem(longLine, QStringLiteral("00:01:00.00"), c.passes,
            QStringLiteral(" -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=60 -c:v mpeg4 -f mp4 -y /dev/null"),
            QStringLiteral(" -pass-two-must-not-run"));
        auto engine = start(item);
        QString pid;
        QElapsedTimer sinceStop;
        const Watched w = watch(*engine, item, [&] {
            if (pid.isEmpty() && item->runSnapshot().Encoding_Progress > 0) {
                pid = engine->getFFmpegPID();
                sinceStop.start();
                if (c.byKill)
                    engine->Kill();
                else
                    EXPECT_TRUE(item->requestStop());
            }
        });
        ASSERT_FALSE(pid.isEmpty());
        EXPECT_EQ(w.outcome, Outcome::Stopped);
        EXPECT_LT(sinceStop.elapsed(), 3000);
        EXPECT_FALSE(engine->isReady());
        EXPECT_FALSE(engine->hasError());
        EXPECT_FALSE(Process::processGroupExists(pid.toLongLong())) << "no process is left";
        EXPECT_EQ(item->currentStatus(),
            c.byKill ? batchObject::kStatusEncoding : batchObject::kStatusStopRequested);
        const QString terminal = item->terminalOutput();
        EXPECT_FALSE(terminal.contains(QStringLiteral("-pass-two-must-not-run")));
        if (c.passes > 0)
            EXPECT_FALSE(terminal.contains(longLine));
        Properties::batchList.clear();
    }
}

TEST_F(FFmpegRun, AStopBeforeTheStartRunsNothing)
{
    const BatchItem item = makeItem(QStringLiteral(" -i CLIP -c:v mpeg4 -y OUT"));
    item->status = batchObject::kStatusStopRequested;
    item->StatusText = QStringLiteral("Canceling..");
    auto engine = start(item);
    EXPECT_EQ(watch(*engine, item).outcome, Outcome::Stopped);
    EXPECT_TRUE(engine->FFmpegPID().isEmpty());
    EXPECT_EQ(item->statusText(), QStringLiteral("Canceling.."));
    EXPECT_FALSE(QFileInfo::exists(output()));
}

TEST_F(FFmpegRun, TwoJobsAtOnceOneStopped)
{
    ASSERT_FALSE(clip().isEmpty());
    const BatchItem stopped = makeItem(
        QStringLiteral(" -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=60 -c:v mpeg4 -y DIR/long.mp4"),
        QStringLiteral("00:01:00.00"));
    stopped->outputFile = FileRef(folder + QStringLiteral("/long.mp4"));
    const BatchItem finishing = makeItem(QStringLiteral(" -re -i CLIP -c:v mpeg4 -c:a aac -y OUT"));
    auto first = start(stopped);
    auto second = start(finishing);

    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return !first->getFFmpegPID().isEmpty() && !second->getFFmpegPID().isEmpty(); }, 10000));
    const QString otherPid = second->getFFmpegPID();
    EXPECT_TRUE(stopped->requestStop());
    EXPECT_EQ(watch(*first, stopped).outcome, Outcome::Stopped);
    EXPECT_TRUE(Process::processGroupExists(otherPid.toLongLong())) << "the other job's ffmpeg goes on";
    EXPECT_EQ(second->outcome(), Outcome::Running);

    EXPECT_EQ(watch(*second, finishing).outcome, Outcome::Succeeded);
    EXPECT_NEAR(probeDuration(output()).toDouble(), 2.0, 0.2);
    EXPECT_FALSE(processLeft(*first));
    EXPECT_FALSE(processLeft(*second));
}

// A program in ffmpeg's place that prints fixed status lines.
TEST_F(FFmpegRun, StandInProgramFeedsStatusLines)
{
    const QString script = folder + QStringLiteral("/fake-ffmpeg");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n"
               "echo \"FONTCONFIG_PATH=$FONTCONFIG_PATH\" >&2\n"
               "if [ \"$1\" = fail ]; then echo 'Conversion failed!' >&2; exit 0; fi\n"
               "printf 'frame=  480 fps= 48 q=28.0 size=    1024kB time=00:00:10.00 bitrate= 838.9kbits/s "
               "speed=1.9x\\r' >&2\n"
               "sleep 0.6\n"
               "printf '[mp4] Invalid timestamps stream=0, pts=5\\n[mp4] Non-monotonous DTS in output stream 0:0\\n' "
               ">&2\n"
               "sleep 0.6\n"
               "printf 'frame=  960 fps= 47 q=-1.0 Lsize=    2048kB time=00:00:20.00 bitrate= 838.9kbits/s "
               "speed=1.9x\\n' >&2\n"
               "sleep 0.6\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Properties::FFmpegPath = FileRef(script);

    const BatchItem item = makeItem(QStringLiteral("ok"), QStringLiteral("00:01:40.00"));
    item->outputFile = FileRef();
    auto engine = start(item);
    const Watched w = watch(*engine, item);
    EXPECT_EQ(w.outcome, Outcome::Succeeded);
    EXPECT_EQ(w.progress, (std::vector<Double> { 0, 10, 20, 100 }));
    const batchObject::RunSnapshot s = item->runSnapshot();
    EXPECT_EQ(s.EncodedFileSize, QStringLiteral("2.05 MB (10.24 MB)"));
    EXPECT_EQ(s.Encoding_FPS, QStringLiteral("( 47  FPS)"));
    EXPECT_EQ(s.Encoding_BITRATE, QStringLiteral("( 838.9kbits/s)"));
    EXPECT_EQ(s.qValue, -1);
    const QString terminal = item->terminalOutput();
    EXPECT_TRUE(terminal.contains(QStringLiteral("FONTCONFIG_PATH=") + Paths::temporaryFolder() + "/fontconfig\n"));
    EXPECT_TRUE(terminal.contains(QStringLiteral("time=00:00:10.00")));
    EXPECT_FALSE(terminal.contains(QStringLiteral("Invalid timestamps"))) << "timestamp noise stays out";

    // A known error text fails the run even when the program ends with 0.
    const BatchItem failing = makeItem(QStringLiteral("fail"));
    failing->outputFile = FileRef();
    auto second = start(failing);
    EXPECT_EQ(watch(*second, failing).outcome, Outcome::Failed);
    EXPECT_TRUE(second->hasError());
    EXPECT_FALSE(second->isReady());
}

} // namespace

namespace {

// Shortens the limit of runs without progress for one test.
struct ShortStallLimit {
    explicit ShortStallLimit(int ms) { FFmpegEngine::setStallLimitMs(ms); }
    ~ShortStallLimit() { FFmpegEngine::setStallLimitMs(FFmpegEngine::kStallLimitMs); }
};

} // namespace

// A run whose ffmpeg makes no progress (here it waits for ever on a pipe
// that nobody writes) is stopped and fails once the limit has passed; runs
// that read input without moving their counters (a reverse filter reads all
// first) or move them slowly are not.
TEST_F(FFmpegRun, ARunWithoutProgressFailsAfterTheLimit)
{
    const QString dense = TestSupport::makeMedia(QStringLiteral("runner-dense.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=6", "-c:v", "mpeg4", "-q:v", "1" });
    ASSERT_FALSE(dense.isEmpty());
    const QString fifo = folder + QStringLiteral("/nobody writes");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const ShortStallLimit limit(3000);
    const struct {
        const char* name;
        QString line;
        Outcome outcome;
    } cases[] = {
        { "waits on a pipe", QStringLiteral(" -f mpegts -i ") + ShellWords::escape(fifo) + QStringLiteral(" -y OUT"),
            Outcome::Failed },
        { "reverse filter reading at real speed",
            QStringLiteral(" -re -i ") + ShellWords::escape(dense) + QStringLiteral(" -vf reverse -c:v mpeg4 -y OUT"),
            Outcome::Succeeded },
        { "slow encode", QStringLiteral(" -re -f lavfi -i testsrc2=size=160x120:rate=25:duration=6 -c:v mpeg4 -y OUT"),
            Outcome::Succeeded },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(output());
        const BatchItem item = makeItem(c.line, QStringLiteral("00:00:06.00"));
        auto engine = start(item);
        const Watched w = watch(*engine, item, {}, 120000);
        EXPECT_EQ(w.outcome, c.outcome) << item->terminalOutput().toStdString();
        EXPECT_EQ(item->terminalOutput().contains(QStringLiteral("made no progress")), c.outcome == Outcome::Failed);
        EXPECT_FALSE(processLeft(*engine));
        Properties::batchList.clear();
    }
}
