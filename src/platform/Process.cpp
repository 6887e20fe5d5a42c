#include "platform/Process.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

struct Process::Stage {
    pid_t pid = -1;
    int pidFd = -1; // readable once the program has ended; -1 when the kernel has none
    bool ended = false;
    int exitCode = -1;
    int signal = 0;
};

namespace {

// How long to wait between looks when no pidfd tells of a program's end.
constexpr int kPollStepMs = 20;
// How long stop() waits for killed programs to go.
constexpr int kKillWaitMs = 5000;

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;

    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        readEnd = fds[0];
        writeEnd = fds[1];
        return true;
    }
    void close()
    {
        if (readEnd >= 0)
            ::close(readEnd);
        if (writeEnd >= 0)
            ::close(writeEnd);
        readEnd = writeEnd = -1;
    }
};

void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// write() that turns a closed reader into EPIPE instead of a SIGPIPE that
// would end Kivoset: SIGPIPE is blocked in this thread for the call and a
// signal it raised is taken away before the mask is restored.
ssize_t writeWithoutSigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipeSet;
    sigset_t oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    sigset_t pending;
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE);
    ssize_t written;
    do {
        written = ::write(fd, data, size);
    } while (written < 0 && errno == EINTR);
    const int error = errno;
    if (written < 0 && error == EPIPE && !alreadyPending) {
        const timespec zero {};
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    errno = error;
    return written;
}

struct CStrings {
    std::vector<QByteArray> bytes;
    std::vector<char*> pointers;

    explicit CStrings(const QStringList& list)
    {
        bytes.reserve(list.size());
        for (const QString& s : list)
            bytes.push_back(s.toUtf8());
        for (QByteArray& b : bytes)
            pointers.push_back(b.data());
        pointers.push_back(nullptr);
    }
    char* const* data() { return pointers.data(); }
};

// What the child needs between its start and the exec of its program, made
// before it starts: the child shares Kivoset's memory until the exec and may
// not allocate.
struct ChildStart {
    const char* executable = nullptr;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    const char* folder = nullptr; // empty: Kivoset's own
    int inputFd = -1; // -1: /dev/null
    int outputFd = -1;
    int errorFd = -1;
    int niceness = 0;
    pid_t group = 0;
    pid_t parent = 0;
    // Set by the child when it fails before its program runs.
    int error = 0;
};

// In the child before the exec: plain system calls only.
int startChild(void* data)
{
    auto* start = static_cast<ChildStart*>(data);
    const auto fail = [start]() {
        start->error = errno;
        ::_exit(127);
    };
    // Lower only: a failure leaves the program at Kivoset's priority.
    if (start->niceness > 0)
        ::setpriority(PRIO_PROCESS, 0, ::getpriority(PRIO_PROCESS, 0) + start->niceness);
    if (::setpgid(0, start->group) != 0)
        fail();
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        fail();
    // Kivoset ended before the line above.
    if (::getppid() != start->parent)
        ::_exit(127);
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            ::sigaction(signal, &defaultAction, nullptr);
    }
    sigset_t noSignals;
    sigemptyset(&noSignals);
    ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
    if (start->folder[0] != '\0' && ::chdir(start->folder) != 0)
        fail();
    int input = start->inputFd;
    if (input < 0 && (input = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0)
        fail();
    // Kivoset started without descriptors 0 to 2 has its own pipes there.
    // Each channel is first copied above them, so that no dup2 below
    // overwrites another channel or copies a descriptor onto itself (that
    // would leave its close-on-exec mark, and the program without it).
    const int channels[3] = { ::fcntl(input, F_DUPFD_CLOEXEC, 3), ::fcntl(start->outputFd, F_DUPFD_CLOEXEC, 3),
        ::fcntl(start->errorFd, F_DUPFD_CLOEXEC, 3) };
    for (int target = 0; target < 3; ++target) {
        if (channels[target] < 0 || ::dup2(channels[target], target) < 0)
            fail();
    }
    ::execve(start->executable, start->argv, start->envp);
    fail();
    return 127;
}

// Starts one prepared program with the given standard channels, in process
// group `group` (0: a new group led by the program). Returns the pid or
// -errno.
//
// The program starts with default handling of every signal and no signal
// blocked (Kivoset ignores SIGPIPE; a program that inherited that would keep
// writing into a closed pipe), and ends when the thread that started it ends
// (PR_SET_PDEATHSIG): a Kivoset that is killed leaves no program running.
// Every starter waits for its programs in the thread that starts them, or
// starts them on the main thread.
//
// The child shares Kivoset's memory until its exec (the calling thread waits
// for that), as posix_spawn does: a fork would copy the page tables of the
// whole program and hold its memory map locked meanwhile, and every thread
// would then pay a copy for each page it writes. With several probes
// starting at once that made the start of a program cost more than the
// program, and the main thread wait.
pid_t spawn(const Command::Prepared& prepared, const QString& workingDirectory, int inputFd, int outputFd, int errorFd,
    pid_t group)
{
    CStrings argv(prepared.argv);
    CStrings envp(prepared.environment);
    const QByteArray executable = prepared.executable.toUtf8();
    const QByteArray folder = workingDirectory.toUtf8();
    ChildStart start;
    start.executable = executable.constData();
    start.argv = argv.data();
    start.envp = envp.data();
    start.folder = folder.constData();
    start.inputFd = inputFd;
    start.outputFd = outputFd;
    start.errorFd = errorFd;
    start.group = group;
    start.niceness = prepared.niceness;
    start.parent = ::getpid();

    constexpr std::size_t kChildStackBytes = 64 * 1024;
    void* stack
        = ::mmap(nullptr, kChildStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        return -errno;
    // No handler of Kivoset may run in the child, on memory it shares: every
    // signal waits until the child has reset them.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid
        = ::clone(startChild, static_cast<char*>(stack) + kChildStackBytes, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int cloneError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::munmap(stack, kChildStackBytes);
    if (pid < 0)
        return -cloneError;
    if (start.error != 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        return -start.error;
    }
    return pid;
}

} // namespace

Process::Process() = default;

Process::~Process()
{
    std::lock_guard lock(m_mutex);
    if (m_started && !m_collected) {
        checkStagesLocked();
        collectLocked(!allEndedLocked());
    }
    closeFdLocked(m_inputFd);
    closeFdLocked(m_outputFd);
    closeFdLocked(m_errorFd);
}

bool Process::start(const Command& command, Output output, Input input)
{
    return startStages({ command }, output, input);
}

bool Process::start(const Command& first, const Command& second, Output output, Input input)
{
    return startStages({ first, second }, output, input);
}

bool Process::startStages(const QList<Command>& commands, Output output, Input input)
{
    std::lock_guard lock(m_mutex);
    if (m_started) {
        m_error = QStringLiteral("A process is started only once.");
        return false;
    }
    QList<Command::Prepared> prepared;
    for (const Command& c : commands) {
        prepared << c.prepare();
        if (!prepared.last().ok()) {
            m_error = prepared.last().error;
            return false;
        }
    }

    Pipe inputPipe;
    Pipe outputPipe;
    Pipe errorPipe;
    Pipe between;
    auto closeAll = [&] {
        inputPipe.close();
        outputPipe.close();
        errorPipe.close();
        between.close();
    };
    int logFd = -1;
    if (!m_errorLog.isEmpty()) {
        logFd = ::open(m_errorLog.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (logFd < 0) {
            m_error = QStringLiteral("Could not open \"%1\": %2")
                          .arg(m_errorLog, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    const auto closeLog = [&logFd] {
        if (logFd >= 0)
            ::close(logFd);
        logFd = -1;
    };
    const bool piped = (input == Input::None || inputPipe.open()) && outputPipe.open()
        && (output == Output::Merged || logFd >= 0 || errorPipe.open())
        && (commands.size() < 2 || between.open());
    if (!piped) {
        m_error = QStringLiteral("Could not start \"%1\": %2")
                      .arg(prepared.first().argv.first(), QString::fromLocal8Bit(std::strerror(errno)));
        closeAll();
        closeLog();
        return false;
    }

    // The error output of every program goes where the text output is read,
    // or into the error log.
    const int textFd = logFd >= 0 ? logFd : output == Output::Merged ? outputPipe.writeEnd : errorPipe.writeEnd;
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const bool firstStage = i == 0;
        const bool lastStage = i == prepared.size() - 1;
        const int in = firstStage ? inputPipe.readEnd : between.readEnd;
        const int out = lastStage ? outputPipe.writeEnd : between.writeEnd;
        const pid_t pid
            = spawn(prepared[i], commands[i].workingDirectory, in, out, textFd, static_cast<pid_t>(m_group));
        if (pid < 0) {
            m_error = QStringLiteral("Could not start \"%1\": %2")
                          .arg(prepared[i].argv.first(), QString::fromLocal8Bit(std::strerror(-pid)));
            closeAll();
            closeLog();
            if (!m_stages.isEmpty()) {
                // The first program of a pipe runs already: take it down again.
                m_started = true;
                collectLocked(true);
            }
            return false;
        }
        Stage stage;
        stage.pid = pid;
        stage.pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        m_stages << stage;
        if (firstStage)
            m_group = pid;
    }

    // Keep only Kivoset's own ends of the pipes.
    m_inputFd = inputPipe.writeEnd;
    m_outputFd = outputPipe.readEnd;
    m_errorFd = errorPipe.readEnd;
    inputPipe.writeEnd = outputPipe.readEnd = errorPipe.readEnd = -1;
    closeAll();
    closeLog();
    for (int fd : { m_inputFd, m_outputFd, m_errorFd }) {
        if (fd >= 0)
            setNonBlocking(fd);
    }
    m_output = output;
    m_started = true;
    return true;
}

void Process::setErrorLog(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_errorLog = path;
}

qsizetype Process::readStdoutUpTo(char* buffer, qsizetype maxBytes)
{
    std::lock_guard lock(m_mutex);
    if (m_output != Output::StdoutPaced || m_outputFd < 0)
        return 0;
    const ssize_t n = ::read(m_outputFd, buffer, static_cast<size_t>(maxBytes));
    if (n == 0)
        closeFdLocked(m_outputFd);
    return n;
}

QString Process::errorText() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void Process::closeFdLocked(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void Process::readChannelLocked(int& fd, bool asText)
{
    if (fd < 0)
        return;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            if (asText)
                m_text += m_decoder.decode(QByteArrayView(buffer, n));
            else
                m_stdout.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        closeFdLocked(fd); // end of file or a broken channel
        return;
    }
}

void Process::flushInputLocked()
{
    while (m_inputFd >= 0 && !m_pendingInput.isEmpty()) {
        const ssize_t n = writeWithoutSigpipe(m_inputFd, m_pendingInput.constData(), m_pendingInput.size());
        if (n > 0) {
            m_pendingInput.remove(0, n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            closeFdLocked(m_inputFd); // the program closed its standard input or ended
            m_pendingInput.clear();
        }
    }
}

void Process::checkStagesLocked()
{
    for (Stage& stage : m_stages) {
        if (stage.ended)
            continue;
        siginfo_t info {};
        // WNOWAIT leaves the program a zombie, so its pid and process group
        // stay reserved until collectLocked().
        if (::waitid(P_PID, static_cast<id_t>(stage.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
            continue;
        if (info.si_pid != stage.pid)
            continue;
        stage.ended = true;
        if (info.si_code == CLD_EXITED) {
            stage.exitCode = info.si_status;
        } else {
            stage.exitCode = -1;
            stage.signal = info.si_status;
        }
        closeFdLocked(stage.pidFd);
    }
}

bool Process::allEndedLocked() const
{
    for (const Stage& stage : m_stages) {
        if (!stage.ended)
            return false;
    }
    return true;
}

void Process::pumpLocked()
{
    if (!m_started)
        return;
    flushInputLocked();
    if (m_output != Output::StdoutPaced)
        readChannelLocked(m_outputFd, m_output == Output::Merged);
    readChannelLocked(m_errorFd, true);
    checkStagesLocked();
}

void Process::collectLocked(bool killGroup)
{
    if (m_collected)
        return;
    if (killGroup && m_group > 0) {
        // The first program is not collected yet, so the group number is still ours.
        ::kill(static_cast<pid_t>(-m_group), SIGKILL);
        ::kill(static_cast<pid_t>(-m_group), SIGCONT);
    }
    QDeadlineTimer deadline(kKillWaitMs);
    for (;;) {
        pumpLocked();
        if (allEndedLocked() || deadline.hasExpired())
            break;
        QThread::msleep(2);
    }
    pumpLocked();
    for (Stage& stage : m_stages) {
        if (stage.ended) {
            int status = 0;
            ::waitpid(stage.pid, &status, WNOHANG);
        }
        closeFdLocked(stage.pidFd);
    }
    closeFdLocked(m_inputFd);
    closeFdLocked(m_outputFd);
    closeFdLocked(m_errorFd);
    m_pendingInput.clear();
    m_group = 0;
    m_paused = false;
    m_collected = true;
}

QString Process::readOutput()
{
    std::lock_guard lock(m_mutex);
    pumpLocked();
    return std::exchange(m_text, QString());
}

QByteArray Process::readStdout()
{
    std::lock_guard lock(m_mutex);
    pumpLocked();
    return std::exchange(m_stdout, QByteArray());
}

bool Process::isRunning()
{
    std::lock_guard lock(m_mutex);
    if (!m_started || m_collected)
        return false;
    pumpLocked();
    return !allEndedLocked();
}

bool Process::waitForFinished(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    for (;;) {
        std::vector<pollfd> fds;
        bool blindWait = false;
        {
            std::lock_guard lock(m_mutex);
            if (!m_started)
                return false;
            if (m_collected)
                return true;
            pumpLocked();
            if (allEndedLocked())
                return true;
            for (int fd : { m_output == Output::StdoutPaced ? -1 : m_outputFd, m_errorFd })
                if (fd >= 0)
                    fds.push_back({ fd, POLLIN, 0 });
            if (m_inputFd >= 0 && !m_pendingInput.isEmpty())
                fds.push_back({ m_inputFd, POLLOUT, 0 });
            for (const Stage& stage : m_stages) {
                if (stage.ended)
                    continue;
                if (stage.pidFd >= 0)
                    fds.push_back({ stage.pidFd, POLLIN, 0 });
                else
                    blindWait = true;
            }
        }
        if (deadline.hasExpired())
            return false;
        // Short steps keep the wait short when no pidfd tells of the end,
        // and let a stop() from another thread be noticed.
        qint64 waitMs = blindWait ? kPollStepMs : 1000;
        if (!deadline.isForever())
            waitMs = qMin(waitMs, deadline.remainingTime());
        // The lock is free while waiting: another thread may stop the run.
        ::poll(fds.data(), fds.size(), static_cast<int>(waitMs));
    }
}

int Process::exitCode()
{
    std::lock_guard lock(m_mutex);
    pumpLocked();
    if (!m_started || !allEndedLocked())
        return -1;
    int code = 0;
    for (const Stage& stage : m_stages) {
        if (stage.signal != 0)
            return -1;
        if (stage.exitCode != 0)
            code = stage.exitCode;
    }
    return code;
}

bool Process::crashed()
{
    std::lock_guard lock(m_mutex);
    pumpLocked();
    for (const Stage& stage : m_stages) {
        if (stage.signal != 0)
            return true;
    }
    return false;
}

bool Process::write(const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    if (m_inputFd < 0)
        return false;
    m_pendingInput += data;
    flushInputLocked();
    return m_inputFd >= 0;
}

void Process::closeInput()
{
    std::lock_guard lock(m_mutex);
    flushInputLocked();
    closeFdLocked(m_inputFd);
    m_pendingInput.clear();
}

bool Process::askToQuit(const QByteArray& key)
{
    resume();
    return write(key);
}

void Process::stop()
{
    std::lock_guard lock(m_mutex);
    if (m_started)
        collectLocked(true);
}

void Process::pause()
{
    std::lock_guard lock(m_mutex);
    if (!m_started || m_collected || m_paused)
        return;
    ::kill(static_cast<pid_t>(-m_group), SIGSTOP);
    m_paused = true;
}

void Process::resume()
{
    std::lock_guard lock(m_mutex);
    if (!m_started || m_collected || !m_paused)
        return;
    ::kill(static_cast<pid_t>(-m_group), SIGCONT);
    m_paused = false;
}

bool Process::isPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_paused;
}

qint64 Process::processGroup() const
{
    std::lock_guard lock(m_mutex);
    return m_group;
}

QList<qint64> Process::processIds() const
{
    std::lock_guard lock(m_mutex);
    QList<qint64> ids;
    for (const Stage& stage : m_stages)
        ids << stage.pid;
    return ids;
}

bool Process::processGroupExists(qint64 group)
{
    if (group <= 0)
        return false;
    return ::kill(static_cast<pid_t>(-group), 0) == 0 || errno == EPERM;
}
