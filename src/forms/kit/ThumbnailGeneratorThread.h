#pragma once

// The worker that fills a run of slots of a time-range slider's thumbnail
// strip. For each slot of its run, in order, it takes the picture from the
// slider's cache or runs ffmpeg once to grab one small JPEG frame at the
// middle of the slot, and hands it to the slider by a queued call on the
// main thread, tagged with its generation.
//
// A worker reads nothing of the slider while it runs: setup() copies what
// the command needs (the slider cancels a generation before it changes the
// movie). Cancelling is the generation's flag: the worker looks at it before
// each slot and every few milliseconds while ffmpeg runs, and ends the
// program's whole process group when it is set; nothing of a cancelled
// generation is delivered. At its end the worker reports its completion
// exactly once.

#include "model/FieldTypes.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>

class ContainerSlider;

// The picture cache of one slider, shared with its workers: up to 100
// pictures keyed by whole frame numbers, the oldest 21 dropped when a new
// picture finds it full.
class ThumbnailCache {
public:
    static QString key(double frame);
    QImage get(double frame) const;
    void put(double frame, const QImage& picture, int maxSize);
    void clear();
    int size() const;

private:
    mutable QMutex m_lock;
    std::map<QString, QImage> m_pictures;
    std::list<QString> m_order; // keys in the order they were first stored
};

// One generation of a strip: its id and its cancel flag, shared by its
// workers, and the process groups of their running programs.
struct ThumbnailGeneration {
    explicit ThumbnailGeneration(quint64 generationId)
        : id(generationId)
    {
    }
    const quint64 id;
    std::atomic_bool cancelled { false };

    void addGroup(qint64 group);
    void removeGroup(qint64 group);
    QList<qint64> groups() const;

private:
    mutable QMutex m_lock;
    QList<qint64> m_groups;
};

// Where the workers of a slider deliver: the slider's receiver while the
// slider lives, nothing after. Posting holds the lock, so the slider cannot
// go away in the middle of a post.
struct ThumbnailDelivery {
    QMutex lock;
    QObject* receiver = nullptr;
    ContainerSlider* slider = nullptr;

    void post(std::function<void(ContainerSlider&)> call);
};

class ThumbnailGeneratorThread : public QThread {
public:
    ThumbnailGeneratorThread();

    // What a run needs; copied from the slider when the run is set up.
    struct Source {
        QString ffmpegPath; // shell-escaped
        QString videoPath; // shell-escaped
        double frameRate = 0;
        double duration = 0;
        Integer thumbnailHeight = 0;
    };

    void setup(std::shared_ptr<ThumbnailGeneration> generation, std::shared_ptr<ThumbnailCache> cache,
        std::shared_ptr<ThumbnailDelivery> delivery, const Source& source, Integer startIndex, Integer endIndex,
        double displayStart, double timeInterval, Integer thumbnailWidth);

    // The frame slot `index` shows, kept inside the range.
    static double slotFrame(double displayStart, double timeInterval, Integer index, double duration);
    // The seek text of a frame: seconds with two decimals and a point in
    // every locale.
    static QString seekText(double frame, double frameRate);
    // The ffmpeg command line of one slot, the program first.
    static QString commandLine(const Source& source, double frame, Integer thumbnailWidth);

protected:
    void run() override;

private:
    std::shared_ptr<ThumbnailGeneration> m_generation;
    std::shared_ptr<ThumbnailCache> m_cache;
    std::shared_ptr<ThumbnailDelivery> m_delivery;
    Source m_source;
    Integer mStartIndex = 0;
    Integer mEndIndex = -1;
    double mDisplayStart = 0;
    double mTimeInterval = 0;
    Integer mThumbnailWidth = 0;
};
