// One ffmpeg run: start, poll, progress, stop and verdict. Every kind of run
// of the runner goes through runFFmpeg().

#include "encode/runner/FFmpegEngine.h"

#include "encode/runner/FFmpegStatus.h"
#include "platform/Process.h"
#include "platform/RunningProcesses.h"
#include "platform/ShellWords.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <optional>

namespace {

// Copies the fields that a status line changed into the item.
void writeProgress(batchObject& b, const FFmpegStatus::Progress& now, const FFmpegStatus::Progress& before)
{
    if (now.Encoding_Progress != before.Encoding_Progress)
        b.Encoding_Progress = now.Encoding_Progress;
    if (now.EncodedFileSize != before.EncodedFileSize)
        b.EncodedFileSize = now.EncodedFileSize;
    if (now.Encoding_FPS != before.Encoding_FPS)
        b.Encoding_FPS = now.Encoding_FPS;
    if (now.Encoding_BITRATE != before.Encoding_BITRATE)
        b.Encoding_BITRATE = now.Encoding_BITRATE;
    if (now.qValue != before.qValue)
        b.qValue = now.qValue;
}

// What ffmpeg printed, without the paths that the command lines gave it:
// ffmpeg echoes its input and output names ("from '/films/Conversion
// failed.mov'"), and a name is no error message.
QString withoutPaths(QString printed, const QStringList& paths)
{
    for (const QString& path : paths)
        printed.replace(path, QString());
    return printed;
}

std::atomic<int> stallLimit { FFmpegEngine::kStallLimitMs };

// Whether an ffmpeg run still makes progress: it reads input (a reverse
// filter reads everything before its counters move), its status line's
// counters move, or its output grows.
class ProgressWatch {
public:
    ProgressWatch(qint64 pid, QString outputFile)
        : m_pid(pid)
        , m_outputFile(std::move(outputFile))
    {
        m_sinceProgress.start();
    }

    // Looks at what ffmpeg printed since the last look; true once nothing
    // has moved for the limit.
    bool stalled(QStringView printed)
    {
        static const QRegularExpression counter(QStringLiteral("(frame|size|time)=\\s*(\\S+)"));
        QString counters = m_counters;
        for (const QRegularExpressionMatch& match : counter.globalMatch(printed)) {
            const QString name = match.captured(1);
            const qsizetype at = counters.indexOf(name + u'=');
            if (at >= 0)
                counters.remove(at, counters.indexOf(u';', at) - at + 1);
            counters += name + u'=' + match.captured(2) + u';';
        }
        const qint64 read = RunningProcesses::bytesReadBy(m_pid);
        const qint64 written = m_outputFile.isEmpty() ? -1 : QFileInfo(m_outputFile).size();
        if (counters != m_counters || read != m_read || written != m_written) {
            m_counters = counters;
            m_read = read;
            m_written = written;
            m_sinceProgress.start();
            return false;
        }
        return m_sinceProgress.elapsed() >= stallLimit.load();
    }

private:
    qint64 m_pid;
    QString m_outputFile;
    QString m_counters;
    qint64 m_read = -1;
    qint64 m_written = -1;
    QElapsedTimer m_sinceProgress;
};

} // namespace

int FFmpegEngine::stallLimitMs() { return stallLimit.load(); }

void FFmpegEngine::setStallLimitMs(int limitMs) { stallLimit.store(limitMs); }

bool FFmpegEngine::startProcess(const QString& arguments, QString* error)
{
    if (m_job.ffmpegPath.isEmpty()) {
        *error = QStringLiteral("No ffmpeg program is set.");
        return false;
    }
    Command command;
    command.program = m_job.ffmpegPath;
    command.arguments = arguments;
    command.environment << QStringLiteral("FONTCONFIG_PATH=") + m_job.fontConfigFolder;
    return startCommand(command, error);
}

bool FFmpegEngine::startCommand(const Command& command, QString* error, bool withInput)
{
    auto process = std::make_shared<Process>();
    if (!process->start(command, Process::Output::Merged, withInput ? Process::Input::Pipe : Process::Input::None)) {
        *error = process->errorText();
        return false;
    }
    QMutexLocker lock(&m_processLock);
    m_process = std::move(process);
    m_pid = QString::number(m_process->processGroup());
    // Kill() or Pause() may have come while the program was starting.
    if (m_killRequested)
        m_process->stop();
    else if (m_paused)
        m_process->pause();
    return true;
}

QString FFmpegEngine::outputFileOf(const QString& arguments) const
{
    if (m_job.outputFile.isEmpty() || m_job.outputFile.contains(QLatin1Char('%')))
        return QString();
    const ShellWords::SplitResult split = ShellWords::split(arguments);
    return split.ok() && split.words.contains(m_job.outputFile) ? m_job.outputFile : QString();
}

void FFmpegEngine::QuitFFmpegPID()
{
    // The whole process group of this run's ffmpeg, nothing else.
    QMutexLocker lock(&m_processLock);
    if (m_process)
        m_process->stop();
}

void FFmpegEngine::releaseProcess()
{
    QMutexLocker lock(&m_processLock);
    if (m_process)
        m_process->stop(); // also whatever the run left behind in its group
    m_process.reset();
}

FFmpegEngine::RunResult FFmpegEngine::runFFmpeg(const QString& arguments, const RunOptions& options)
{
    RunResult result;
    const ShellWords::SplitResult words = ShellWords::split(arguments);
    for (const QString& word : words.words) {
        if (word.contains(QLatin1Char('/')) && !m_pathsInLines.contains(word))
            m_pathsInLines << word;
    }
    QString startError;
    if (!startProcess(arguments, &startError)) {
        item->appendTerminalOutput(startError + QLatin1Char('\n'));
        result.outcome = stopRequested() ? Outcome::Stopped : Outcome::Failed;
        result.reason = startError;
        return result;
    }

    FFmpegStatus::Progress progress;
    progress.progressmax = progressmax;
    progress.rateTexts = options.rateTexts;
    progress.progressBase = options.progressBase;
    QString unfinishedLine;
    // A measuring run hands what ffmpeg printed to its reader, whole lines
    // only, so that a report split between two reads is still read whole.
    auto measure = [&](const QString& chunk, bool last) {
        if (chunk.isEmpty() && !(last && !unfinishedLine.isEmpty()))
            return;
        unfinishedLine += chunk;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < unfinishedLine.size(); ++i) {
            const QChar c = unfinishedLine[i];
            if (c != u'\r' && c != u'\n')
                continue;
            const QStringView line = QStringView(unfinishedLine).mid(lineStart, i - lineStart);
            if (options.onLine)
                options.onLine(line);
            if (options.showProgress)
                FFmpegStatus::readLine(line, progress);
            lineStart = i + 1;
        }
        unfinishedLine.remove(0, lineStart);
        if (last && !unfinishedLine.isEmpty()) {
            if (options.onLine)
                options.onLine(unfinishedLine);
            if (options.showProgress)
                FFmpegStatus::readLine(unfinishedLine, progress);
            unfinishedLine.clear();
        }
        if (options.showProgress && progress.progressvalue > 0) {
            const Text size = options.showSize ? progress.EncodedFileSize : Text();
            item->withRunLock([&](batchObject& b) {
                b.Encoding_Progress = progress.Encoding_Progress;
                b.EncodedFileSize = size;
            });
        }
    };
    // Takes what ffmpeg printed since the last read into the progress
    // fields and the terminal text.
    auto take = [&](const QString& chunk, bool last) {
        if (options.measuring) {
            measure(chunk, last);
            return;
        }
        if (chunk.isEmpty() && !(last && !unfinishedLine.isEmpty()))
            return;
        m_printed += chunk;
        const FFmpegStatus::Progress before = progress;
        unfinishedLine += chunk;
        unfinishedLine.remove(0, FFmpegStatus::readText(unfinishedLine, progress));
        if (last) {
            FFmpegStatus::readLine(unfinishedLine, progress);
            unfinishedLine.clear();
        }
        const bool keep = !options.dropTimestampChunks || !FFmpegStatus::isTimestampNoise(chunk);
        item->withRunLock([&](batchObject& b) {
            writeProgress(b, progress, before);
            if (keep)
                b.EncodeTerminalOutput += chunk;
        });
    };

    bool stopped = false;
    bool stalled = false;
    // Previews wait for their player; measuring runs are passes of their own.
    std::optional<ProgressWatch> watch;
    if (!preview && !options.measuring)
        watch.emplace(m_process->processGroup(), options.outputFile);
    for (;;) {
        const QString printed = m_process->readOutput();
        take(printed, false);
        if (stopRequested()) {
            QuitFFmpegPID();
            stopped = true;
            break;
        }
        if (watch && m_process->isRunning() && watch->stalled(printed)) {
            QuitFFmpegPID();
            stalled = true;
            break;
        }
        if (!m_process->isRunning())
            break;
        // Returns early when ffmpeg ends.
        m_process->waitForFinished(options.pollMs);
    }
    take(m_process->readOutput(), true);
    const bool crashed = m_process->crashed();
    const int exitCode = m_process->exitCode();
    releaseProcess();

    // A measuring run that ended by itself is judged by its exit here and by
    // what its reader found in the pass; the pass tells the user.
    if (options.measuring) {
        if (stopped || stopRequested())
            result.outcome = Outcome::Stopped;
        else if (crashed)
            result.reason = QStringLiteral("ffmpeg was ended by a signal.");
        else if (exitCode != 0)
            result.reason = QStringLiteral("ffmpeg ended with exit status %1.").arg(exitCode);
        else
            result.outcome = Outcome::Succeeded;
        if (!result.reason.isEmpty())
            result.outcome = Outcome::Failed;
        return result;
    }
    // One verdict: the known error texts in what ffmpeg printed choose the
    // failure shown; then a stop; then ffmpeg's own exit and its output file.
    if (stalled) {
        result.reason = QStringLiteral("ffmpeg made no progress for %1 seconds (it read and wrote nothing) and was "
                                       "stopped.")
                            .arg(stallLimit.load() / 1000);
    } else if (FFmpegErrorChecking(withoutPaths(m_printed, m_pathsInLines))) {
        result.outcome = Outcome::Failed;
    } else if (stopped || stopRequested()) {
        result.outcome = Outcome::Stopped;
    } else if (crashed) {
        result.reason = QStringLiteral("ffmpeg was ended by a signal.");
    } else if (exitCode != 0) {
        result.reason = QStringLiteral("ffmpeg ended with exit status %1.").arg(exitCode);
    } else if (!options.outputFile.isEmpty() && !QFileInfo::exists(options.outputFile)) {
        result.reason = QStringLiteral("ffmpeg wrote no output file %1.").arg(options.outputFile);
    } else if (!options.outputFile.isEmpty() && QFileInfo(options.outputFile).size() <= 0) {
        result.reason = QStringLiteral("The output file %1 is empty.").arg(options.outputFile);
    } else {
        result.outcome = Outcome::Succeeded;
    }
    if (!result.reason.isEmpty()) {
        result.outcome = Outcome::Failed;
        item->appendTerminalOutput(QLatin1Char('\n') + result.reason + QLatin1Char('\n'));
    }
    return result;
}
