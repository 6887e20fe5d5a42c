#include "tools/MainEngineThumbnail.h"

#include "forms/main/ContainerDetails.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "model/Properties.h"
#include "tools/WindowWizzard.h"
#include "tools/getThumbnailThread.h"

#include <QImage>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace {

struct Queue {
    std::deque<std::weak_ptr<batchObject>> waiting;
    int running = 0;
};

Queue& queue()
{
    static Queue q;
    return q;
}

bool hasPicture(const batchObject& item)
{
    if (item.screenshot.typeId() == QMetaType::QByteArray)
        return !item.screenshot.toByteArray().isEmpty();
    return !item.screenshot.value<QImage>().isNull();
}

bool isWaiting(const batchObject& item)
{
    const auto& waiting = queue().waiting;
    return std::any_of(waiting.begin(), waiting.end(), [&](const std::weak_ptr<batchObject>& w) {
        const BatchItem held = w.lock();
        return held.get() == &item;
    });
}

const batchObject* selectedItem()
{
    const qint64 selected = Properties::selectedBatch;
    return selected >= 0 && selected < Properties::batchList.size() ? Properties::batchList.at(selected).get() : nullptr;
}

} // namespace

MainEngineThumbnail::MainEngineThumbnail() = default;

MainEngineThumbnail::~MainEngineThumbnail()
{
    if (ffmpeg) {
        ffmpeg->requestInterruption();
        ffmpeg->wait();
    }
    if (m_running) {
        // The item went while its job ran: the worker is free for the next.
        m_running = false;
        --queue().running;
        QTimer::singleShot(0, [] { startWaitingJobs(); });
    }
}

bool MainEngineThumbnail::request(const BatchItem& item)
{
    if (!enqueue(item))
        return false;
    startWaitingJobs();
    return true;
}

bool MainEngineThumbnail::enqueue(const BatchItem& item)
{
    if (!item || !item->ThumbnailCreator.isAbsent() || hasPicture(*item) || isWaiting(*item))
        return false;
    queue().waiting.push_back(item);
    return true;
}

void MainEngineThumbnail::requestVisible(const QList<BatchItem>& visible)
{
    const batchObject* selected = selectedItem();
    auto& waiting = queue().waiting;
    std::erase_if(waiting, [&](const std::weak_ptr<batchObject>& w) {
        const BatchItem held = w.lock();
        if (!held)
            return true;
        if (held.get() == selected)
            return false;
        return std::none_of(visible.begin(), visible.end(), [&](const BatchItem& v) { return v == held; });
    });
    for (const BatchItem& item : visible)
        enqueue(item);
    startWaitingJobs();
}

int MainEngineThumbnail::queuedCount()
{
    const auto& waiting = queue().waiting;
    return int(std::count_if(waiting.begin(), waiting.end(), [](const auto& w) { return !w.expired(); }));
}

int MainEngineThumbnail::runningCount() { return queue().running; }

void MainEngineThumbnail::startWaitingJobs()
{
    Queue& q = queue();
    while (q.running < kWorkers && !q.waiting.empty()) {
        // The selected item goes first.
        auto next = q.waiting.begin();
        if (const batchObject* selected = selectedItem()) {
            const auto it = std::find_if(q.waiting.begin(), q.waiting.end(),
                [&](const std::weak_ptr<batchObject>& w) { return w.lock().get() == selected; });
            if (it != q.waiting.end())
                next = it;
        }
        const BatchItem item = next->lock();
        q.waiting.erase(next);
        if (!item || !item->ThumbnailCreator.isAbsent() || hasPicture(*item))
            continue;
        auto* job = new MainEngineThumbnail();
        // The item holds its job before the job starts.
        item->ThumbnailCreator = ObjectRef::adopt(job);
        job->m_running = true;
        ++q.running;
        job->Initialize(item);
    }
}

void MainEngineThumbnail::finished()
{
    if (!m_running)
        return;
    m_running = false;
    --queue().running;
    startWaitingJobs();
}

QImage MainEngineThumbnail::pictureOf(const batchObject& item)
{
    if (item.screenshot.typeId() != QMetaType::QByteArray)
        return item.screenshot.value<QImage>();
    // The rows in sight and the details pane decode the same few pictures
    // over and over: the last ones decoded are kept, by their bytes.
    struct Decoded {
        QByteArray bytes; // held, so its storage is not another's while kept
        QImage picture;
    };
    static std::deque<Decoded> recent;
    static constexpr size_t kKept = 48;
    const QByteArray encoded = item.screenshot.toByteArray();
    for (const Decoded& d : recent) {
        if (d.bytes.constData() == encoded.constData())
            return d.picture;
    }
    Decoded d { encoded, QImage::fromData(encoded, "JPEG") };
    recent.push_front(d);
    if (recent.size() > kKept)
        recent.pop_back();
    return d.picture;
}

void MainEngineThumbnail::Initialize(const BatchItem& item)
{
    m_item = item;
    mTimer.setPeriod(250);
    mTimer.setChangeHandler([this] { TimerAction(); });
    mTimer.setRunMode(TimerMode::Multiple);
    const QString program = Properties::FFmpegPath.isAbsent() ? QStringLiteral("ffmpeg") : Properties::FFmpegPath.path();
    ffmpeg = std::make_unique<getThumbnailThread>(program, item->sourcePath.path());
    ffmpeg->start(QThread::LowPriority);
}

void MainEngineThumbnail::TimerAction()
{
    if (!ffmpeg || !ffmpeg->isFinished())
        return;
    if (const BatchItem item = m_item.lock()) {
        const QByteArray encoded = ffmpeg->encodedPicture();
        item->screenshot = encoded.isEmpty() ? QVariant::fromValue(MediaInfoImport::noimageX1()) : QVariant(encoded);
    }
    // The worker goes with the decoded frame it holds: the item keeps the
    // JPEG bytes only.
    ffmpeg.reset();
    finished();
    if (FormWindow::hasInstance<WindowWizzard>() && FormWindow::instance<WindowWizzard>().shown()) {
        FormWindow::instance<WindowWizzard>().Canvas2.Invalidate();
    } else {
        FormWindow::instance<MainWindowForm>().updateCells();
        FormWindow::instance<ContainerDetails>().CanvasScrnsht.Invalidate();
    }
    mTimer.setRunMode(TimerMode::Off);
    mTimer.setChangeHandler(nullptr);
}
