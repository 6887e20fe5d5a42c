#pragma once

// One still frame of a source, grabbed by ffmpeg for an editor. Each request
// gets an id; its answer comes with that id through a queued call on the
// main thread, never inside request(). A newer request, cancel() or the
// FrameRequest going away ends the ffmpeg of the older one, and its answer
// is never delivered: an editor that keeps the id of what it asked for (and
// the item it asked for it) can tell a late answer from the one it waits for.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class FrameRequest {
public:
    struct Frame {
        quint64 id = 0;
        QImage image; // null when no frame could be had
        QString error; // why not; empty with a frame
    };
    using Delivery = std::function<void(const Frame&)>;

    // What to grab: the frame at `seconds` of `source`, through `filters`
    // (an ffmpeg filter chain, may be empty), as ffmpeg `program` decodes it.
    struct What {
        QString program;
        QString source;
        double seconds = 0;
        QString filters;
    };

    FrameRequest();
    ~FrameRequest();
    FrameRequest(const FrameRequest&) = delete;
    FrameRequest& operator=(const FrameRequest&) = delete;

    // Starts grabbing and answers the new request's id; `deliver` gets the
    // frame later, unless another request, cancel() or the destructor comes
    // first. Main thread.
    quint64 request(const What& what, Delivery deliver);
    // Ends the running request, whose answer then never comes.
    void cancel();
    // Whether a request is running (its answer not delivered yet).
    bool running() const { return m_running != nullptr; }
    // The id of the latest request; 0 before the first.
    quint64 latestId() const { return m_lastId; }

    // The ffmpeg arguments that grab `what` as one PNG on standard output.
    static QStringList arguments(const What& what);
    // The filters that show a frame in square pixels, deinterlaced first
    // when the item's `scanType` is "Interlaced".
    static QString squarePixelFilters(const QString& scanType);

private:
    std::unique_ptr<QObject> m_running; // owns the running ffmpeg
    quint64 m_lastId = 0;
};
