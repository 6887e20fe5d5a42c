#pragma once

// The thumbnail job of one batch item: starts a getThumbnailThread for the
// item's source and watches it from the main thread every 250 ms; when the
// worker has ended it stores the picture in the item's `screenshot` (the
// program's placeholder "noimageX1" when ffmpeg gave none), has the views
// that show it repainted and switches its timer off.
//
// The item keeps its job in `ThumbnailCreator` and is served once. The job
// holds the item, never its row: an item that moves gets its own picture,
// and one that is removed gets none (its job goes with it and stops ffmpeg).

#include "forms/kit/Timer.h"
#include "model/batchObject.h"

#include <QObject>

#include <memory>

class getThumbnailThread;

class MainEngineThumbnail : public QObject {
    Q_OBJECT
public:
    MainEngineThumbnail();
    ~MainEngineThumbnail() override;

    // What a view does when it paints an item without a picture: when the
    // item has no job yet, makes one, stores it in the item and starts it.
    // True when a job was started.
    static bool request(const BatchItem& item);
    // The same for a view that paints from the list's items: the item is
    // found in Properties::batchList; one that is no longer there gets no job.
    static bool request(const batchObject& item);
    // The text a view draws while the picture is not there yet.
    static QString creatingText() { return QStringLiteral("Creating Thumbnail.."); }

    // Starts the worker for the item's source and the poll timer.
    void Initialize(const BatchItem& item);
    // The poll timer's action.
    void TimerAction();

    // Never assigned: the job holds its item instead.
    Integer batchNummer = 0;
    std::unique_ptr<getThumbnailThread> ffmpeg;
    Timer mTimer;

private:
    std::weak_ptr<batchObject> m_item;
};
