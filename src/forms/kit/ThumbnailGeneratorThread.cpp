#include "forms/kit/ThumbnailGeneratorThread.h"

#include "forms/kit/ContainerSlider.h"
#include "platform/Process.h"
#include "platform/WorkerThreads.h"

#include <QMetaObject>

#include <cmath>

// ---- ThumbnailCache ----

QString ThumbnailCache::key(double frame)
{
    // std::round rounds halves away from zero.
    return QString::number(qint64(std::round(frame)));
}

QImage ThumbnailCache::get(double frame) const
{
    QMutexLocker lock(&m_lock);
    const auto found = m_pictures.find(key(frame));
    return found == m_pictures.end() ? QImage() : found->second;
}

void ThumbnailCache::put(double frame, const QImage& picture, int maxSize)
{
    if (picture.isNull())
        return;
    QMutexLocker lock(&m_lock);
    if (int(m_pictures.size()) >= maxSize) {
        // The oldest 21 go at once, so a full cache evicts again only after
        // 21 further new keys.
        for (int removed = 0; removed < 21 && !m_order.empty(); ++removed) {
            m_pictures.erase(m_order.front());
            m_order.pop_front();
        }
    }
    const QString k = key(frame);
    if (m_pictures.find(k) == m_pictures.end())
        m_order.push_back(k);
    m_pictures[k] = picture;
}

void ThumbnailCache::clear()
{
    QMutexLocker lock(&m_lock);
    m_pictures.clear();
    m_order.clear();
}

int ThumbnailCache::size() const
{
    QMutexLocker lock(&m_lock);
    return int(m_pictures.size());
}

// ---- ThumbnailGeneration ----

void ThumbnailGeneration::addGroup(qint64 group)
{
    QMutexLocker lock(&m_lock);
    m_groups.append(group);
}

void ThumbnailGeneration::removeGroup(qint64 group)
{
    QMutexLocker lock(&m_lock);
    m_groups.removeOne(group);
}

QList<qint64> ThumbnailGeneration::groups() const
{
    QMutexLocker lock(&m_lock);
    return m_groups;
}

// ---- ThumbnailDelivery ----

void ThumbnailDelivery::post(std::function<void(ContainerSlider&)> call)
{
    QMutexLocker locked(&lock);
    if (!receiver)
        return;
    ContainerSlider* target = slider;
    QMetaObject::invokeMethod(
        receiver, [target, call = std::move(call)] { call(*target); }, Qt::QueuedConnection);
}

// ---- ThumbnailGeneratorThread ----

ThumbnailGeneratorThread::ThumbnailGeneratorThread()
{
    // The thread object goes once its run has ended, on the thread that
    // made it.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void ThumbnailGeneratorThread::setup(std::shared_ptr<ThumbnailGeneration> generation,
    std::shared_ptr<ThumbnailCache> cache, std::shared_ptr<ThumbnailDelivery> delivery, const Source& source,
    Integer startIndex, Integer endIndex, double displayStart, double timeInterval, Integer thumbnailWidth)
{
    m_generation = std::move(generation);
    m_cache = std::move(cache);
    m_delivery = std::move(delivery);
    m_source = source;
    mStartIndex = startIndex;
    mEndIndex = endIndex;
    mDisplayStart = displayStart;
    mTimeInterval = timeInterval;
    mThumbnailWidth = thumbnailWidth;
    const std::weak_ptr<ThumbnailGeneration> weak = m_generation;
    WorkerThreads::track(this, [weak] {
        if (auto g = weak.lock())
            g->cancelled = true;
    });
}

double ThumbnailGeneratorThread::slotFrame(double displayStart, double timeInterval, Integer index, double duration)
{
    double t = displayStart + timeInterval * double(index) + timeInterval * 0.5;
    if (t > duration + displayStart)
        t = duration + displayStart - 1;
    return t;
}

QString ThumbnailGeneratorThread::seekText(double frame, double frameRate)
{
    // QString::number writes a point whatever the locale.
    return QString::number(frame / frameRate, 'f', 2);
}

QString ThumbnailGeneratorThread::commandLine(const Source& source, double frame, Integer thumbnailWidth)
{
    // A thumbnail shows the key frame at or before its slot: only that one
    // picture is decoded (no run of frames up to the exact slot), in one
    // thread, and no other stream is opened.
    return source.ffmpegPath + QStringLiteral(" -v quiet -hide_banner -skip_frame nokey -noaccurate_seek -ss ")
        + seekText(frame, source.frameRate) + QStringLiteral(" -threads 1 -i ") + source.videoPath
        + QStringLiteral(" -an -sn -dn -fps_mode passthrough -s ") + QString::number(thumbnailWidth) + QLatin1Char('x')
        + QString::number(source.thumbnailHeight)
        + QStringLiteral(" -c:v mjpeg -q:v 8 -frames:v 1 -f image2pipe pipe:1");
}

void ThumbnailGeneratorThread::run()
{
    const auto generation = m_generation;
    const auto deliver = [this, generation](Integer index, const QImage& picture, double frame) {
        if (generation->cancelled)
            return;
        const quint64 id = generation->id;
        m_delivery->post([id, index, picture, frame](ContainerSlider& slider) {
            slider.OnThumbnailReady(id, index, picture, frame);
        });
    };

    for (Integer i = mStartIndex; i <= mEndIndex; ++i) {
        if (generation->cancelled)
            break;
        const double t = slotFrame(mDisplayStart, mTimeInterval, i, m_source.duration);
        if (const QImage cached = m_cache->get(t); !cached.isNull()) {
            deliver(i, cached, t);
            continue;
        }

        Command command;
        command.arguments = commandLine(m_source, t, mThumbnailWidth);
        Process ffmpeg;
        if (!ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::None))
            break; // a program that cannot start ends the run
        const qint64 group = ffmpeg.processGroup();
        generation->addGroup(group);
        QByteArray bytes;
        bool cancelled = false;
        while (!ffmpeg.waitForFinished(5)) {
            bytes += ffmpeg.readStdout();
            if (generation->cancelled) {
                cancelled = true;
                break;
            }
        }
        if (cancelled || generation->cancelled) {
            ffmpeg.stop();
            generation->removeGroup(group);
            continue; // the next slot's look at the flag ends the run
        }
        bytes += ffmpeg.readStdout();
        ffmpeg.stop();
        generation->removeGroup(group);

        if (bytes.isEmpty()) {
            // ffmpeg gave nothing (a seek past the end, an unreadable
            // movie): the slot is emptied.
            deliver(i, QImage(), t);
            continue;
        }
        const QImage picture = QImage::fromData(bytes);
        if (picture.isNull()) {
            // Output that is no picture: the placeholder, not cached.
            deliver(i, ContainerSlider::CreatePlaceholderThumbnail(mThumbnailWidth, m_source.thumbnailHeight), t);
            continue;
        }
        m_cache->put(t, picture, ContainerSlider::kCacheMaxSize);
        deliver(i, picture, t);
    }

    const quint64 id = generation->id;
    m_delivery->post([id](ContainerSlider& slider) { slider.OnThreadCompleted(id); });
}
