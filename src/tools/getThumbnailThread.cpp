#include "tools/getThumbnailThread.h"

#include "platform/WorkerThreads.h"

#include "encode/commandline/FilterEscape.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QBuffer>


getThumbnailThread::getThumbnailThread(QString ffmpegPath, QString sourcePath, QObject* parent)
    : QThread(parent)
    , m_ffmpegPath(std::move(ffmpegPath))
    , m_sourcePath(std::move(sourcePath))
{
    WorkerThreads::track(this);
}

QString getThumbnailThread::commandLine(const QString& sourcePath)
{
    // Landscape: 300 wide; portrait or square: 216 high.
    const QString width = QStringLiteral("if(gt(iw,ih),300,trunc(216*iw/ih/2)*2)");
    const QString height = QStringLiteral("if(gt(iw,ih),trunc(300*ih/iw/2)*2,216)");
    const QString graph = QStringLiteral("thumbnail,scale=iw*sar:ih,setsar=1,scale=w=") + FilterEscape::filterValue(width)
        + QStringLiteral(":h=") + FilterEscape::filterValue(height);
    return QStringLiteral("-nostdin -v error -i ") + ShellWords::escape(sourcePath)
        + QStringLiteral(" -an -sn -dn -vf ") + FilterEscape::argument(graph)
        + QStringLiteral(" -frames:v 1 -f image2pipe -c:v bmp pipe:1");
}

QImage getThumbnailThread::picture() const
{
    QMutexLocker lock(&m_lock);
    return m_picture;
}

QByteArray getThumbnailThread::encodedPicture() const
{
    QMutexLocker lock(&m_lock);
    return m_encoded;
}

void getThumbnailThread::run()
{
    Command command;
    command.program = m_ffmpegPath;
    command.arguments = commandLine(m_sourcePath);
    // Pictures wait for encodes, not the other way round.
    command.niceness = 10;
    // Look every few milliseconds whether the item let go.
    const ProcessRunner::RunResult ffmpeg = ProcessRunner::run(
        command, ProcessRunner::kNoTimeout, [this] { return isInterruptionRequested(); }, true);
    if (!ffmpeg.started || ffmpeg.cancelled)
        return;
    QImage decoded;
    QByteArray encoded;
    if (ffmpeg.exitCode == 0)
        decoded = QImage::fromData(ffmpeg.standardOutput, "BMP");
    if (!decoded.isNull()) {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        if (!decoded.save(&buffer, "JPEG", 90))
            encoded.clear();
    }
    QMutexLocker lock(&m_lock);
    m_picture = decoded;
    m_encoded = encoded;
}
