#pragma once

// The colour window's preview renderer: ffmpeg applies a filter chain to the
// window's base frame file and hands back one JPEG picture through a pipe.
// One render runs at a time; a request made meanwhile waits, and a newer one
// replaces it, so the newest values always get their picture. Answers come
// through a queued call on the main thread; dropping the renderer ends its
// ffmpeg and drops the answer.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ColourPreviewRenderer {
public:
    using Delivered = std::function<void(const QImage& picture)>;

    ColourPreviewRenderer();
    ~ColourPreviewRenderer();
    ColourPreviewRenderer(const ColourPreviewRenderer&) = delete;
    ColourPreviewRenderer& operator=(const ColourPreviewRenderer&) = delete;

    void onDelivered(Delivered delivered) { m_delivered = std::move(delivered); }

    // Renders `chain` on `baseFrame` with ffmpeg `program`.
    void render(const QString& program, const QString& baseFrame, const QString& chain);
    bool running() const { return m_running != nullptr; }
    bool waiting() const { return m_waiting.has_value(); }
    // Renders started so far.
    int started() const { return m_started; }
    // Ends the running render and forgets the waiting one.
    void cancel();

    // ffmpeg's arguments for one render.
    static QStringList arguments(const QString& baseFrame, const QString& chain);

private:
    struct Job {
        QString program;
        QString baseFrame;
        QString chain;
    };
    void start(const Job& job);

    std::unique_ptr<QObject> m_running;
    std::optional<Job> m_waiting;
    Delivered m_delivered;
    int m_started = 0;
};
