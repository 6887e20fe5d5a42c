#pragma once

// The thumbnail job of one batch item: starts a getThumbnailThread for the
// item's source and watches it from the main thread every 250 ms; when the
// worker has ended it stores the picture in the item's `screenshot`, kept
// compact as JPEG bytes (the program's placeholder "noimageX1", shared by
// all, when ffmpeg gave none), has the views that show it repainted and
// switches its timer off.
//
// Jobs wait in one queue: at most kWorkers run at once, the selected item
// goes first, and an item whose row has left the view before its job
// started drops out (the views say which items are in sight). The item keeps
// its job in `ThumbnailCreator` from its start and is served once. The job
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

    static constexpr int kWorkers = 2;

    // Asks for the item's picture: when it has none and no job yet, its job
    // is queued (and started when a worker is free). True when it was queued
    // or started now.
    static bool request(const BatchItem& item);
    // What the views call when the rows in sight change: queued jobs of
    // items not among `visible` (other than the selected item's) drop out,
    // and the visible items without a picture are asked for, in order.
    static void requestVisible(const QList<BatchItem>& visible);
    // Jobs waiting for a worker, and jobs running.
    static int queuedCount();
    static int runningCount();

    // The picture the item shows: its screenshot, decoded when it is kept as
    // JPEG bytes (the last pictures decoded are kept for the next paint); a
    // null picture while it has none.
    static QImage pictureOf(const batchObject& item);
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
    static bool enqueue(const BatchItem& item);
    static void startWaitingJobs();
    void finished();

    std::weak_ptr<batchObject> m_item;
    bool m_running = false;
};
