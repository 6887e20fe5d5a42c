#pragma once

// The sound of the built-in preview player: 48 kHz, two-channel, signed
// 16-bit little-endian PCM, queued in blocks and played once started. Its
// played time is the player's clock.
//
// create() gives Qt Multimedia's output on the default device; where there
// is no device (no sound server, as on CI) a silent output that consumes the
// queued audio at the real rate and so keeps the same time.

#include <QByteArray>

#include <functional>
#include <memory>

class AudioOutput {
public:
    // Bytes of one second of the format.
    static constexpr int kBytesPerSecond = 192000;

    virtual ~AudioOutput();

    // Appends `pcm` to what plays; false when the output failed.
    virtual bool queue(const QByteArray& pcm) = 0;
    // Starts playing what is queued, and what comes later; false when it
    // could not start.
    virtual bool start() = 0;
    // Seconds of audio played since start(); 0 before.
    virtual double playedSeconds() const = 0;

    // The device's output, or the silent one where no device exists.
    static std::unique_ptr<AudioOutput> create();
    // An output that plays nothing and keeps time by `microsecondsNow` (a
    // monotonic clock; none: the steady clock).
    static std::unique_ptr<AudioOutput> createSilent(std::function<qint64()> microsecondsNow = {});
};
