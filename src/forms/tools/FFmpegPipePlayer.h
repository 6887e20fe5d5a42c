#pragma once

// The built-in preview player's engine: runs the preview pipeline (the
// item's preview line, then the decoder that turns it into AVI with Motion
// JPEG frames and 48 kHz stereo PCM on its standard output) as one process
// group, reads that output through a non-blocking pipe, cuts it into AVI
// chunks, plays the audio and shows each frame when the clock reaches it.
//
// The frames' JPEG pictures are decoded by two threads of the player's own
// as they are read, so that showing a frame only takes its finished
// picture. Everything else runs on the main thread: the player window calls Start() once
// and Poll() on every tick of its 10 ms timer, and reads IsPlaying,
// LastError and CurrentFrame after each. Reading pauses while 12 frames wait
// or the audio runs 0.6 s ahead of the clock; the pipeline then waits on the
// full pipe. Playback starts at 0.2 s of media (or at the end of the
// stream); the clock is the played audio when there is audio, else the time
// since playback started.
//
// The error output of both programs goes to one log in the temporary
// folder; a failed run's message carries its head, and the log goes when
// the run stops. A failure of either program fails the pipeline. Stop()
// kills the whole group and waits for it: nothing of a run outlives it.

#include "platform/Command.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class AudioOutput;
class QThreadPool;
class Process;

class FFmpegPipePlayer {
public:
    // The monotonic clock in microseconds.
    using Clock = std::function<qint64()>;
    using AudioMaker = std::function<std::unique_ptr<AudioOutput>()>;

    // Texts of the failures.
    static QString launchFailedText();
    static QString couldNotPlayText();
    static QString timedOutText();
    static QString readFailedText();

    // `clock` none: the steady clock; `audio` none: AudioOutput::create.
    explicit FFmpegPipePlayer(Clock clock = {}, AudioMaker audio = {});
    ~FFmpegPipePlayer();
    FFmpegPipePlayer(const FFmpegPipePlayer&) = delete;
    FFmpegPipePlayer& operator=(const FFmpegPipePlayer&) = delete;

    bool IsPlaying = false;
    QString LastError;
    QImage CurrentFrame;

    // Starts the pipeline: the programs of `stages`, each one's output into
    // the next one's input. False, with LastError, when it cannot start.
    bool Start(const QList<Command>& stages);
    void Poll();
    void Stop();

    // ---- The stream (also fed by tests) ----
    // Consumes whole chunks from the front of the buffer; throws
    // StreamError for a chunk it refuses.
    void ParseChunks();
    double Position() const;
    void appendBytes(const QByteArray& bytes) { mBytes.append(bytes); }
    qsizetype bufferedBytes() const { return mBytes.size(); }
    qsizetype framesWaiting() const { return mFrames.size(); }
    double frameRate() const { return mFrameRate; }
    qint64 frameNumber() const { return mFrameNumber; }
    qint64 nextFrame() const { return mNextFrame; }
    quint64 audioBytes() const { return mAudioBytes; }
    bool started() const { return mStarted; }
    // The process group of the running pipeline; 0 when none runs.
    qint64 processGroup() const;
    QString logPath() const { return mLog; }

    struct StreamError {
        QString message;
    };

    static constexpr qsizetype kReadBytes = 65536;
    static constexpr int kReadsPerPoll = 8;
    static constexpr int kFramesWaitingLimit = 12;
    static constexpr double kAudioLeadSeconds = 0.6;
    static constexpr double kStartAfterSeconds = 0.2;
    static constexpr qint64 kStartUpLimitMicroseconds = 60000000;
    static constexpr quint32 kLargestChunk = 16777216;
    static constexpr qsizetype kLogHeadBytes = 8192;

private:
    void QueueAudio(const QByteArray& payload);
    void pollSteps();
    double audioLead() const;

    Clock m_clock;
    AudioMaker m_audioMaker;
    std::unique_ptr<Process> m_process;
    std::unique_ptr<AudioOutput> mQueue;
    QByteArray mBytes;
    QList<QFuture<QImage>> mFrames; // an empty frame's future is not valid
    std::unique_ptr<QThreadPool> m_decoders;
    double mFrameRate = 25;
    qint64 mFrameNumber = 0;
    qint64 mNextFrame = 0;
    quint64 mAudioBytes = 0;
    qint64 mEpoch = 0;
    qint64 mLaunched = 0;
    bool mStarted = false;
    bool mEOF = false;
    double m_audioOffset = 0; // the clock when late audio began
    QString mLog;
};
