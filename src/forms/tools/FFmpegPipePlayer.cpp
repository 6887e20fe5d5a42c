#include "forms/tools/FFmpegPipePlayer.h"

#include "platform/AudioOutput.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstring>

namespace {

quint32 littleEndian32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

qint64 steadyMicroseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed() / 1000;
}

// "kivoset-preview-", 24 hexadecimal digits of 12 random bytes, ".log".
QString newLogPath()
{
    QByteArray random(12, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), 3);
    return QDir(Paths::temporaryFolder())
        .filePath(QStringLiteral("kivoset-preview-") + QString::fromLatin1(random.toHex()) + QStringLiteral(".log"));
}

} // namespace

QString FFmpegPipePlayer::launchFailedText() { return QStringLiteral("Could not launch the FFmpeg preview pipeline."); }
QString FFmpegPipePlayer::couldNotPlayText() { return QStringLiteral("FFmpeg could not play this preview."); }
QString FFmpegPipePlayer::timedOutText()
{
    return QStringLiteral("FFmpeg did not produce preview media within 60 seconds.");
}
QString FFmpegPipePlayer::readFailedText() { return QStringLiteral("Could not read the FFmpeg preview stream: "); }

FFmpegPipePlayer::FFmpegPipePlayer(Clock clock, AudioMaker audio)
    : m_clock(clock ? std::move(clock) : Clock(&steadyMicroseconds))
    , m_audioMaker(audio ? std::move(audio) : AudioMaker([] { return AudioOutput::create(); }))
    , m_decoders(std::make_unique<QThreadPool>())
{
    m_decoders->setMaxThreadCount(2);
}

FFmpegPipePlayer::~FFmpegPipePlayer() { Stop(); }

qint64 FFmpegPipePlayer::processGroup() const { return m_process ? m_process->processGroup() : 0; }

bool FFmpegPipePlayer::Start(const QList<Command>& stages)
{
    Stop();
    LastError.clear();
    CurrentFrame = QImage();
    mBytes.clear();
    mFrames.clear();
    mFrameNumber = 0;
    mNextFrame = 0;
    mAudioBytes = 0;
    mFrameRate = 25;
    mStarted = false;
    mEOF = false;
    m_audioOffset = 0;
    mLaunched = m_clock();
    mLog = newLogPath();

    m_process = std::make_unique<Process>();
    m_process->setErrorLog(mLog);
    const bool started = (stages.size() == 1 || stages.size() == 2)
        && (stages.size() == 1
                ? m_process->start(stages.first(), Process::Output::StdoutPaced, Process::Input::None)
                : m_process->start(stages.at(0), stages.at(1), Process::Output::StdoutPaced, Process::Input::None));
    if (!started) {
        const QString why = m_process->errorText();
        LastError = launchFailedText();
        // Why the programs could not start belongs to the log head.
        if (!why.isEmpty()) {
            QFile log(mLog);
            if (log.open(QIODevice::Append))
                log.write(why.toUtf8() + '\n');
        }
        Stop();
        return false;
    }
    IsPlaying = true;
    return true;
}

double FFmpegPipePlayer::audioLead() const { return double(mAudioBytes) / AudioOutput::kBytesPerSecond - Position(); }

void FFmpegPipePlayer::Poll()
{
    if (!IsPlaying)
        return;
    try {
        pollSteps();
    } catch (const StreamError& error) {
        LastError = readFailedText() + error.message;
        Stop();
    }
}

void FFmpegPipePlayer::pollSteps()
{
    ParseChunks();
    if (!mEOF && mFrames.size() < kFramesWaitingLimit && audioLead() < kAudioLeadSeconds) {
        QByteArray buffer(kReadBytes, Qt::Uninitialized);
        for (int i = 0; i < kReadsPerPoll; ++i) {
            const qsizetype n = m_process->readStdoutUpTo(buffer.data(), kReadBytes);
            if (n > 0) {
                mBytes.append(buffer.constData(), n);
                ParseChunks();
                if (mFrames.size() >= kFramesWaitingLimit || audioLead() >= kAudioLeadSeconds)
                    break;
                continue;
            }
            if (n == 0) {
                mEOF = true;
                break;
            }
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            throw StreamError { QString::fromLocal8Bit(std::strerror(errno)) };
        }
    }

    if (!mStarted && (mFrameNumber / mFrameRate >= kStartAfterSeconds || mAudioBytes > 38399 || mEOF)) {
        mStarted = true;
        mEpoch = m_clock();
        if (mQueue && !mQueue->start())
            throw StreamError { QStringLiteral("the sound output did not start") };
    }

    // Of the frames that are due, only the last one is shown: it alone is
    // decoded, the ones it hides are passed over undecoded.
    const double position = Position();
    QFuture<QImage> shown;
    while (!mFrames.isEmpty() && position >= mNextFrame / mFrameRate) {
        QFuture<QImage> frame = mFrames.takeFirst();
        ++mNextFrame;
        if (frame.isValid())
            shown = frame;
    }
    // Waits only where the decoding threads have not finished the picture
    // yet (the first frame, or a machine too busy to keep ahead).
    if (shown.isValid())
        CurrentFrame = shown.result();

    if (mEOF && mFrames.isEmpty()) {
        const double duration = std::max(mFrameNumber / mFrameRate, double(mAudioBytes) / AudioOutput::kBytesPerSecond);
        if (position >= duration) {
            // The programs have closed their output; wait for them to end.
            if (m_process->isRunning())
                return;
            const bool failed = m_process->crashed() || m_process->exitCode() != 0;
            if (failed || (mFrameNumber == 0 && mAudioBytes == 0))
                LastError = couldNotPlayText();
            Stop();
            return;
        }
    }

    if (!mStarted && m_clock() - mLaunched > kStartUpLimitMicroseconds) {
        LastError = timedOutText();
        Stop();
    }
}

void FFmpegPipePlayer::Stop()
{
    IsPlaying = false;
    mQueue.reset();
    if (m_process) {
        m_process->stop();
        m_process.reset();
    }
    if (!mLog.isEmpty()) {
        QFile log(mLog);
        if (log.exists() && !LastError.isEmpty() && log.open(QIODevice::ReadOnly)) {
            LastError += QLatin1Char('\n') + QString::fromUtf8(log.read(kLogHeadBytes));
            log.close();
        }
        QFile::remove(mLog);
        mLog.clear();
    }
    mBytes.clear();
    mFrames.clear();
}

void FFmpegPipePlayer::ParseChunks()
{
    for (;;) {
        if (mBytes.size() < 8 || mFrames.size() >= kFramesWaitingLimit)
            return;
        const QByteArray id = mBytes.left(4);
        const quint32 size = littleEndian32(mBytes.constData() + 4);
        if (id == "RIFF" || id == "LIST") {
            if (mBytes.size() < 12)
                return;
            mBytes.remove(0, 12);
            continue;
        }
        if (size > kLargestChunk)
            throw StreamError { QStringLiteral("a chunk of %1 bytes is too large").arg(size) };
        const qsizetype padded = 8 + qsizetype(size) + (size % 2);
        if (mBytes.size() < padded)
            return;
        const QByteArray payload = mBytes.mid(8, size);
        mBytes.remove(0, padded);

        if (id == "strh" && payload.size() >= 28 && payload.startsWith("vids")) {
            const quint32 scale = littleEndian32(payload.constData() + 20);
            const quint32 rate = littleEndian32(payload.constData() + 24);
            if (scale != 0 && rate != 0)
                mFrameRate = double(rate) / double(scale);
        }
        const QByteArray kind = id.right(2);
        if (kind == "dc" || kind == "db") {
            if (payload.isEmpty())
                mFrames.append(QFuture<QImage>());
            else
                mFrames.append(
                    QtConcurrent::run(m_decoders.get(), [payload] { return QImage::fromData(payload, "JPEG"); }));
            ++mFrameNumber;
        } else if (kind == "wb" && !payload.isEmpty()) {
            QueueAudio(payload);
            mAudioBytes += quint64(payload.size());
        }
    }
}

void FFmpegPipePlayer::QueueAudio(const QByteArray& payload)
{
    if (!mQueue) {
        const double framesClock = Position();
        mQueue = m_audioMaker();
        if (!mQueue)
            throw StreamError { QStringLiteral("no sound output") };
        // Audio that comes after playback started plays at once, and the
        // clock goes on from where the frames had brought it.
        if (mStarted) {
            m_audioOffset = framesClock;
            if (!mQueue->start())
                throw StreamError { QStringLiteral("the sound output did not start") };
        }
    }
    if (!mQueue->queue(payload))
        throw StreamError { QStringLiteral("the sound output failed") };
}

double FFmpegPipePlayer::Position() const
{
    if (!mStarted)
        return 0;
    if (!mQueue)
        return double(m_clock() - mEpoch) / 1e6;
    return m_audioOffset + std::max(0.0, mQueue->playedSeconds());
}
