#include "platform/Process.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#include <pthread.h>
#include <thread>

namespace {

const QString kFfmpeg = QStringLiteral("ffmpeg");
// A run that lasts a minute unless it is stopped: frames at real speed.
const QString kLongRun
    = QStringLiteral("-hide_banner -stats_period 0.1 -re -f lavfi -i testsrc2=duration=60 -f null -");

// The process state letter of /proc/<pid>/stat ('R', 'S', 'T' for stopped,
// 'Z'), or 0 when there is no such process.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')'); // after the program name
    return close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 0;
}

bool waitForState(qint64 pid, char state, int timeoutMs = 3000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (processState(pid) != state) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The last frame count in ffmpeg's progress lines, -1 when there is none.
int lastFrame(const QString& text)
{
    static const QRegularExpression frame(QStringLiteral("frame=\\s*(\\d+)"));
    int last = -1;
    for (const QRegularExpressionMatch& m : frame.globalMatch(text))
        last = m.captured(1).toInt();
    return last;
}

// Polls the output, as a main-thread timer would, until it shows a frame
// count above `aboveFrame`. Returns that count, or -1 after the time-out.
int waitForFrame(Process& process, QString& output, int aboveFrame = 0, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        output += process.readOutput();
        const int frame = lastFrame(output);
        if (frame > aboveFrame)
            return frame;
        QThread::msleep(20);
    }
    return -1;
}

void expectNothingLeft(Process& process, qint64 group, const QList<qint64>& pids)
{
    EXPECT_FALSE(process.isRunning());
    EXPECT_FALSE(Process::processGroupExists(group));
    for (qint64 pid : pids)
        EXPECT_EQ(processState(pid), 0) << "process " << pid << " remains";
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(kFfmpeg))
            GTEST_SKIP() << "ffmpeg is not installed";
    }
};

TEST_F(ProcessTest, SynchronousRunReturnsMergedOutputAndStatus)
{
    const ProcessRunner::RunResult version = ProcessRunner::run({ kFfmpeg, QStringLiteral("-version") });
    EXPECT_TRUE(version.succeeded()) << version.error.toStdString();
    EXPECT_TRUE(version.output.startsWith(QStringLiteral("ffmpeg version"))) << version.output.toStdString();

    // ffmpeg writes its complaint to stderr and fails.
    const QString missing = TestSupport::scratchDir() + QStringLiteral("/no such file.mov");
    const ProcessRunner::RunResult failed
        = ProcessRunner::run({ kFfmpeg, QStringLiteral("-hide_banner -i ") + ShellWords::escape(missing) });
    EXPECT_TRUE(failed.started);
    EXPECT_FALSE(failed.succeeded());
    EXPECT_GT(failed.exitCode, 0);
    EXPECT_TRUE(failed.output.contains(missing + QStringLiteral(": No such file or directory")))
        << failed.output.toStdString();
}

TEST_F(ProcessTest, HostilePathsReachFfmpegUnchanged)
{
    const QString folder = TestSupport::scratchDir() + QStringLiteral("/hostile");
    QDir().mkpath(folder);
    const QString names[] = {
        QStringLiteral("blank and 'single' \"double\".wav"),
        QStringLiteral("$HOME `id` $(id).wav"),
        QStringLiteral("a;b&c|d*e?[f].wav"),
        QStringLiteral("line\nbreak.wav"),
        QStringLiteral("Ünïcödé 日本語.wav"),
        QStringLiteral("-leading dash.wav"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder + u'/' + name;
        const ProcessRunner::RunResult r = ProcessRunner::run(
            { kFfmpeg, QStringLiteral("-v error -f lavfi -i sine=duration=0.1 -y ") + ShellWords::escape(path) });
        EXPECT_TRUE(r.succeeded()) << r.output.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 0);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), std::size(names));
}

TEST_F(ProcessTest, EnvironmentAndFolderReachTheProgram)
{
    const ProcessRunner::RunResult env = ProcessRunner::run(
        { QStringLiteral("env"), QString(), { QStringLiteral("FONTCONFIG_PATH=/tmp/font config") } });
    EXPECT_TRUE(env.output.split(u'\n').contains(QStringLiteral("FONTCONFIG_PATH=/tmp/font config")));
    EXPECT_TRUE(env.output.contains(QStringLiteral("PATH="))); // the rest of the environment stays

    const QString folder = TestSupport::scratchDir() + QStringLiteral("/work folder");
    QDir().mkpath(folder);
    const ProcessRunner::RunResult pwd = ProcessRunner::run({ QStringLiteral("pwd"), QString(), {}, folder });
    EXPECT_EQ(pwd.output.trimmed(), QFileInfo(folder).canonicalFilePath());

    // A lower priority reaches the program, not Kivoset.
    const int own = ProcessRunner::run({ QStringLiteral("nice") }).output.trimmed().toInt();
    Command lower { QStringLiteral("nice") };
    lower.niceness = 5;
    EXPECT_EQ(ProcessRunner::run(lower).output.trimmed().toInt(), std::min(own + 5, 19));
    EXPECT_EQ(ProcessRunner::run({ QStringLiteral("nice") }).output.trimmed().toInt(), own);
}

TEST_F(ProcessTest, RefusedAndImpossibleCommandsRunNothing)
{
    const QString keep = TestSupport::scratchDir() + QStringLiteral("/keep me.txt");
    const QString made = TestSupport::scratchDir() + QStringLiteral("/made.txt");
    QFile file(keep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Executable, but nothing the system can run: the exec itself fails.
    const QString garbage = TestSupport::scratchDir() + QStringLiteral("/not-a-program");
    QFile bytes(garbage);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write(QByteArray("\x7f\x01\x02 no program here", 24));
    bytes.close();
    bytes.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case {
        const char* name;
        Command command;
        QString inMessage;
    };
    const Case cases[] = {
        { "operator",
            { QStringLiteral("touch"), ShellWords::escape(made) + QStringLiteral(" ; rm ") + ShellWords::escape(keep) },
            QStringLiteral("\";\"") },
        { "program in the line",
            { QString(), QStringLiteral("rm ") + ShellWords::escape(keep) + QStringLiteral(" && touch x") },
            QStringLiteral("\"&\"") },
        { "missing program", { QStringLiteral("/nonexistent/ffmpeg"), QStringLiteral("-version") },
            QStringLiteral("was not found") },
        { "no program", { QString(), QStringLiteral("  ") }, QStringLiteral("names no program") },
        { "folder as program", { QDir::tempPath(), QString() }, QStringLiteral("was not found") },
        { "bad environment", { QStringLiteral("env"), QString(), { QStringLiteral("1BAD=x") } },
            QStringLiteral("NAME=value") },
        { "missing folder", { QStringLiteral("pwd"), QString(), {}, QStringLiteral("/nonexistent/folder") },
            QStringLiteral("does not exist") },
        { "exec fails", { garbage, QString() }, QStringLiteral("Exec format error") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessRunner::RunResult r = ProcessRunner::run(c.command);
        EXPECT_FALSE(r.started);
        EXPECT_FALSE(r.succeeded());
        EXPECT_TRUE(r.error.contains(c.inMessage)) << r.error.toStdString();
        Process async;
        EXPECT_FALSE(async.start(c.command));
        EXPECT_EQ(async.errorText(), r.error);
        EXPECT_FALSE(async.isRunning());
    }
    EXPECT_TRUE(QFileInfo::exists(keep));
    EXPECT_FALSE(QFileInfo::exists(made));
}

TEST_F(ProcessTest, SynchronousRunThatTakesTooLongIsKilled)
{
    // The run would last a minute; the time-out ends it, however slow the machine is to start it.
    QElapsedTimer clock;
    clock.start();
    const ProcessRunner::RunResult r = ProcessRunner::run({ kFfmpeg, kLongRun }, 2000);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.error.contains(QStringLiteral("did not finish within 2 seconds"))) << r.error.toStdString();
}

TEST_F(ProcessTest, SynchronousRunKeepsAPictureApartAndEndsOnItsStopTest)
{
    const ProcessRunner::RunResult picture = ProcessRunner::run(
        { kFfmpeg,
            QStringLiteral("-hide_banner -f lavfi -i testsrc2=size=64x48 -frames:v 1 -c:v png -f image2pipe -") },
        20000, [] { return false; }, true);
    EXPECT_TRUE(picture.succeeded()) << picture.error.toStdString();
    EXPECT_TRUE(picture.standardOutput.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(picture.standardOutput.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
    EXPECT_TRUE(picture.output.contains(QStringLiteral("Output #0"))) << picture.output.toStdString();
    EXPECT_FALSE(picture.output.contains(QStringLiteral("PNG")));

    // The stop test answers yes after a while: the minute-long run ends then, not at its end.
    QElapsedTimer clock;
    clock.start();
    const ProcessRunner::RunResult stopped = ProcessRunner::run(
        { kFfmpeg, kLongRun }, ProcessRunner::kNoTimeout, [&clock] { return clock.elapsed() > 500; });
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(stopped.started);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.succeeded());
}

TEST_F(ProcessTest, StoppedRunLeavesNoProcessBehind)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg, kLongRun })) << process.errorText().toStdString();
    const qint64 group = process.processGroup();
    const QList<qint64> pids = process.processIds();
    EXPECT_EQ(pids, QList<qint64> { group }); // the program leads its own group
    QString output;
    ASSERT_GT(waitForFrame(process, output), 0) << output.toStdString();
    EXPECT_TRUE(process.isRunning());

    process.stop();
    EXPECT_TRUE(process.crashed());
    EXPECT_EQ(process.exitCode(), -1);
    expectNothingLeft(process, group, pids);
}

TEST_F(ProcessTest, PausedRunMakesNoProgressUntilResumed)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg, kLongRun }));
    const qint64 pid = process.processIds().value(0);
    QString output;
    ASSERT_GT(waitForFrame(process, output), 0);

    process.pause();
    EXPECT_TRUE(process.isPaused());
    ASSERT_TRUE(waitForState(pid, 'T'));
    QThread::msleep(200);
    output += process.readOutput(); // what was written before the stop
    const int frameAtPause = lastFrame(output);
    QThread::msleep(800);
    EXPECT_EQ(process.readOutput(), QString());
    EXPECT_TRUE(process.isRunning());

    process.resume();
    EXPECT_FALSE(process.isPaused());
    EXPECT_GT(waitForFrame(process, output, frameAtPause), frameAtPause);
    EXPECT_NE(processState(pid), 'T');
    process.stop();
}

TEST_F(ProcessTest, RunQuitsOnQEvenWhenPaused)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg, kLongRun }));
    QString output;
    ASSERT_GT(waitForFrame(process, output), 0);
    process.pause();
    ASSERT_TRUE(waitForState(process.processIds().value(0), 'T'));

    EXPECT_TRUE(process.askToQuit());
    EXPECT_TRUE(process.waitForFinished(10000));
    output += process.readOutput();
    EXPECT_FALSE(process.crashed());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("[q] command received"))) << output.toStdString();
}

TEST_F(ProcessTest, WritingToAnEndedProgramFailsQuietly)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg, QStringLiteral("-version") }));
    ASSERT_TRUE(process.waitForFinished(10000));
    // The program's standard input is gone: this must not raise SIGPIPE.
    const QByteArray lots(1 << 20, 'q');
    EXPECT_FALSE(process.write(lots));
    EXPECT_FALSE(process.askToQuit());
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ProcessTest, StdoutKeptApartStaysBinary)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg,
                                  QStringLiteral("-hide_banner -f lavfi -i testsrc2=size=64x48 -frames:v 1 "
                                                 "-c:v png -f image2pipe -") },
        Process::Output::StdoutApart, Process::Input::None));
    ASSERT_TRUE(process.waitForFinished(20000));
    const QByteArray picture = process.readStdout();
    const QString text = process.readOutput();
    EXPECT_TRUE(picture.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(picture.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
    EXPECT_TRUE(text.contains(QStringLiteral("Output #0"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("PNG")));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ProcessTest, PipeFeedsTheSecondProgram)
{
    Process process;
    ASSERT_TRUE(process.start(
        { kFfmpeg, QStringLiteral("-v error -f lavfi -i testsrc2=size=160x120:rate=25:duration=1 -f nut -") },
        { kFfmpeg, QStringLiteral("-v error -i - -f framecrc -") }, Process::Output::StdoutApart));
    ASSERT_TRUE(process.waitForFinished(20000));
    int frames = 0;
    for (const QByteArray& line : process.readStdout().split('\n'))
        frames += !line.isEmpty() && !line.startsWith('#');
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(process.readOutput(), QString());
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ProcessTest, PipeIsPausedAndStoppedAsAWhole)
{
    Process process;
    ASSERT_TRUE(process.start({ kFfmpeg, QStringLiteral("-v error -re -f lavfi -i testsrc2=duration=60 -f nut -") },
        { kFfmpeg, QStringLiteral("-hide_banner -stats_period 0.1 -i - -f null -") }));
    const qint64 group = process.processGroup();
    const QList<qint64> pids = process.processIds();
    ASSERT_EQ(pids.size(), 2);
    QString output;
    ASSERT_GT(waitForFrame(process, output), 0) << output.toStdString();

    process.pause();
    for (qint64 pid : pids)
        EXPECT_TRUE(waitForState(pid, 'T')) << pid;
    process.resume();
    for (qint64 pid : pids)
        EXPECT_NE(processState(pid), 'T') << pid;

    process.stop();
    EXPECT_TRUE(process.crashed());
    expectNothingLeft(process, group, pids);
}

TEST_F(ProcessTest, WorkerThreadOwnsARunThatAnotherThreadStops)
{
    // A worker without an event loop starts and polls its own run, as the
    // encode runner does; this thread stops it while the worker waits.
    std::atomic<Process*> running { nullptr };
    std::atomic<bool> finished { false };
    QString version;
    std::thread worker([&] {
        {
            Process quick;
            quick.start({ kFfmpeg, QStringLiteral("-version") }, Process::Output::Merged, Process::Input::None);
            while (quick.isRunning())
                QThread::msleep(5);
            version = quick.readOutput();
        }
        Process process;
        process.start({ kFfmpeg, kLongRun });
        running = &process;
        finished = process.waitForFinished(-1);
        running = nullptr;
    });
    QDeadlineTimer deadline(10000);
    while (!running && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_NE(running.load(), nullptr);
    const qint64 group = running.load()->processGroup();
    QThread::msleep(300);
    running.load()->stop();
    worker.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(version.startsWith(QStringLiteral("ffmpeg version")));
    EXPECT_FALSE(Process::processGroupExists(group));
}

} // namespace

namespace {

// The mask of a "Sig...:" line of /proc/<pid>/status, -1 when not found.
qint64 signalMask(qint64 pid, const char* line)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& text : status.readAll().split('\n')) {
        if (text.startsWith(line))
            return qint64(text.mid(qstrlen(line)).trimmed().toULongLong(nullptr, 16));
    }
    return -1;
}

} // namespace

// A program starts with every signal at its default and none blocked, even
// when Kivoset ignores SIGPIPE and blocks others; and it ends when Kivoset is
// killed (here the child test program kills itself while two programs of a
// pipe and one alone run), so no encode goes on writing for nobody.
TEST_F(ProcessTest, ProgramsStartWithDefaultSignalsAndEndWithKivoset)
{
    const QString pidFile = qEnvironmentVariable("KIVOSET_TEST_PID_FILE");
    if (TestSupport::isChildRun()) {
        ::signal(SIGPIPE, SIG_IGN);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        auto* alone = new Process();
        ASSERT_TRUE(alone->start({ kFfmpeg, kLongRun }, Process::Output::Merged, Process::Input::None));
        auto* pipe = new Process();
        ASSERT_TRUE(pipe->start({ QStringLiteral("sleep"), QStringLiteral("300") },
            { QStringLiteral("cat"), QString() }, Process::Output::Merged, Process::Input::None));
        QStringList pids;
        for (const qint64 pid : alone->processIds() + pipe->processIds()) {
            EXPECT_EQ(signalMask(pid, "SigIgn:"), 0) << pid;
            EXPECT_EQ(signalMask(pid, "SigBlk:"), 0) << pid;
            pids << QString::number(pid);
        }
        QFile file(pidFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pids.join(u' ').toUtf8());
        file.close();
        if (::testing::Test::HasFailure())
            return;
        ::raise(SIGKILL);
    }
    const QString file = TestSupport::testFolder(QStringLiteral("killed")) + QStringLiteral("/pids");
    TestSupport::ChildSettings settings;
    settings.environment << QStringLiteral("KIVOSET_TEST_PID_FILE=") + file;
    const TestSupport::ChildResult child = TestSupport::runThisTestInChild(settings);
    QFile pidsFile(file);
    ASSERT_TRUE(pidsFile.open(QIODevice::ReadOnly)) << child.output.toStdString();
    const QList<QByteArray> pids = pidsFile.readAll().split(' ');
    ASSERT_EQ(pids.size(), 3) << child.output.toStdString();
    for (const QByteArray& pid : pids) {
        SCOPED_TRACE(pid.toStdString());
        // Gone, or a zombie waiting for whoever adopted it.
        EXPECT_TRUE(TestSupport::waitFor(
            [&pid] {
                const char state = processState(pid.toLongLong());
                return state == 0 || state == 'Z';
            },
            30000));
        ::kill(pid_t(pid.toLongLong()), SIGKILL); // whatever happened, nothing stays
    }
    EXPECT_FALSE(child.output.contains(QStringLiteral("Failure"))) << child.output.toStdString();
}

namespace {

// Closes descriptors `count` from 0 on for its life (as when Kivoset is
// started without them), keeping copies to put back.
struct ClosedStandardChannels {
    explicit ClosedStandardChannels(int count)
    {
        for (int fd = 0; fd < count; ++fd) {
            saved.push_back(::fcntl(fd, F_DUPFD_CLOEXEC, 10));
            ::close(fd);
        }
    }
    ~ClosedStandardChannels()
    {
        for (int fd = 0; fd < int(saved.size()); ++fd) {
            ::dup2(saved[fd], fd);
            ::close(saved[fd]);
        }
    }
    std::vector<int> saved;
};

} // namespace

// Kivoset started without standard input (or output) gets its own pipes on
// those descriptors; the programs it starts still have theirs.
TEST_F(ProcessTest, ProgramsKeepTheirChannelsWhenKivosetHasNone)
{
    const struct {
        const char* name;
        int closed;
        Process::Input input;
        QByteArray written;
    } cases[] = {
        { "no input, piped", 1, Process::Input::Pipe, "through the pipe\n" },
        { "no input, empty", 1, Process::Input::None, {} },
        { "no input or output, piped", 2, Process::Input::Pipe, "through the pipe\n" },
        { "no input or output, empty", 2, Process::Input::None, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The descriptors stay closed for the whole run, as they would in
        // the program; what it did is judged once they are back.
        bool started = false;
        bool finished = false;
        int exitCode = -1;
        QByteArray output;
        QString error;
        {
            ClosedStandardChannels closed(c.closed);
            Process process;
            started = process.start(Command { QStringLiteral("cat"), QString() }, Process::Output::Merged, c.input);
            error = process.errorText();
            if (started) {
                if (c.input == Process::Input::Pipe) {
                    process.write(c.written);
                    process.closeInput();
                }
                finished = process.waitForFinished(30000);
                exitCode = process.exitCode();
                output = process.readOutput().toUtf8();
            }
        }
        ASSERT_TRUE(started) << error.toStdString();
        ASSERT_TRUE(finished);
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(output, c.written);
    }
}
