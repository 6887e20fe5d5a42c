#include "forms/tools/BitrateAnalyserThread.h"

#include "core/TextRules.h"
#include "core/TimeTexts.h"
#include "forms/tools/WindowVMAF.h"
#include "platform/Process.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"
#include "platform/WorkerThreads.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <thread>

namespace {

constexpr int kPollMs = 10;
constexpr int kDurationTimeoutMs = 60000;

} // namespace

BitrateAnalyserThread::BitrateAnalyserThread()
{
    WorkerThreads::track(this, [this] { requestStop(); });
}

BitrateAnalyserThread::~BitrateAnalyserThread()
{
    requestStop();
    wait();
}

QString BitrateAnalyserThread::findProbe(const QString& ffmpeg)
{
    if (!ffmpeg.isEmpty()) {
        const QString beside = QFileInfo(ffmpeg).absoluteDir().filePath(QStringLiteral("ffprobe"));
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

QString BitrateAnalyserThread::commandLine() const
{
    QString line = ShellWords::escape(probeProgram) + QLatin1Char(' ') + ShellWords::escape(file);
    if (threadsToUse >= 2)
        line += QStringLiteral(" -threads ") + QString::number(threadsToUse + 1);
    line += QStringLiteral(" -hide_banner -select_streams v -print_format xml -show_entries "
                           "frame=pkt_size,pict_type,pts_time,best_effort_timestamp_time");
    return line;
}

void BitrateAnalyserThread::withFrames(const std::function<void(const BitrateFrameList::Frames&)>& use) const
{
    std::lock_guard lock(m_mutex);
    use(m_reader.frames());
}

void BitrateAnalyserThread::run()
{
    QFile log(logPath);
    log.remove();
    Command command;
    command.arguments = commandLine();
    Process process;
    // The duration comes from ffmpeg's report beside the probe, not before
    // it: the scan starts at once and takes no longer than the probe. A stop
    // ends both.
    std::thread durationRun;
    if (!ffmpegProgram.isEmpty()) {
        durationRun = std::thread([this] {
            Command report;
            report.arguments = ShellWords::escape(ffmpegProgram) + QStringLiteral(" -i ") + ShellWords::escape(file);
            const QString time
                = WindowVMAF::VMAFGetFFmpegFileTime(ProcessRunner::run(report, kDurationTimeoutMs, &m_stop).output);
            durationSeconds = TextRules::truncated(TimeTexts::TimeToMinutes(time));
        });
    }
    if (!m_stop && log.open(QIODevice::WriteOnly)
        && process.start(command, Process::Output::StdoutApart, Process::Input::None)) {
        QString errors;
        const auto drain = [&] {
            const QByteArray piece = process.readStdout();
            errors += process.readOutput();
            if (piece.isEmpty())
                return;
            log.write(piece);
            std::lock_guard lock(m_mutex);
            m_reader.addData(piece);
            if (!m_reader.frames().VBSframePTS.isEmpty())
                progressvalue = TextRules::truncated(m_reader.frames().VBSframePTS.last());
        };
        // Short waits: the list is read in small pieces while the probe
        // writes on, so its pipe never fills and the probe never waits.
        while (!process.waitForFinished(kPollMs)) {
            drain();
            if (m_stop) {
                process.stop();
                break;
            }
        }
        drain();
        exitCode = process.exitCode();
        const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        errorLine = lines.isEmpty() ? QString() : lines.last().trimmed();
    }
    log.close();
    if (durationRun.joinable())
        durationRun.join();
    isReady = true;
}
