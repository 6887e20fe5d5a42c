#include "platform/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>

AudioOutput::~AudioOutput() = default;

namespace {

QAudioFormat previewFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Consumes the queued audio at the real rate: the clock runs while there is
// audio to play and stands while there is none, as a device's does.
class SilentOutput : public AudioOutput {
public:
    explicit SilentOutput(std::function<qint64()> now)
        : m_now(std::move(now))
    {
        if (!m_now) {
            m_steady.start();
            m_now = [this] { return m_steady.nsecsElapsed() / 1000; };
        }
    }

    bool queue(const QByteArray& pcm) override
    {
        settle();
        m_queuedBytes += pcm.size();
        return true;
    }
    bool start() override
    {
        m_started = true;
        m_last = m_now();
        return true;
    }
    double playedSeconds() const override
    {
        const_cast<SilentOutput*>(this)->settle();
        return double(m_playedBytes) / kBytesPerSecond;
    }

private:
    void settle()
    {
        if (!m_started)
            return;
        const qint64 now = m_now();
        const qint64 elapsed = std::max<qint64>(0, now - m_last);
        m_last = now;
        const qint64 could = elapsed * kBytesPerSecond / 1000000;
        m_playedBytes += std::min(could, m_queuedBytes - m_playedBytes);
    }

    std::function<qint64()> m_now;
    QElapsedTimer m_steady;
    bool m_started = false;
    qint64 m_last = 0;
    qint64 m_queuedBytes = 0;
    qint64 m_playedBytes = 0;
};

// What the sink pulls from: the queued blocks, oldest first.
class QueueDevice : public QIODevice {
public:
    QueueDevice() { open(QIODevice::ReadOnly); }
    void append(const QByteArray& pcm)
    {
        m_data.append(pcm);
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_data.size() - m_offset);
        std::copy_n(m_data.constData() + m_offset, n, data);
        m_offset += n;
        // Played blocks go once they are many.
        if (m_offset > (1 << 20)) {
            m_data.remove(0, m_offset);
            m_offset = 0;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_offset = 0;
};

class DeviceOutput : public AudioOutput {
public:
    explicit DeviceOutput(const QAudioDevice& device)
        : m_sink(device, previewFormat())
    {
    }
    ~DeviceOutput() override { m_sink.stop(); }

    bool queue(const QByteArray& pcm) override
    {
        m_source.append(pcm);
        return m_sink.error() == QAudio::NoError || m_sink.error() == QAudio::UnderrunError;
    }
    bool start() override
    {
        m_sink.start(&m_source);
        return m_sink.error() == QAudio::NoError;
    }
    double playedSeconds() const override { return std::max<qint64>(0, m_sink.processedUSecs()) / 1e6; }

private:
    QueueDevice m_source;
    QAudioSink m_sink;
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::create()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(previewFormat()))
        return createSilent();
    return std::make_unique<DeviceOutput>(device);
}

std::unique_ptr<AudioOutput> AudioOutput::createSilent(std::function<qint64()> microsecondsNow)
{
    return std::make_unique<SilentOutput>(std::move(microsecondsNow));
}
