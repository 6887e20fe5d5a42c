// The thumbnail strip of the time-range slider: slots, workers, the progress
// timer, the cache and the placeholder picture.

#include "forms/kit/ContainerSlider.h"

#include "forms/kit/ThumbnailGeneratorThread.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

int ContainerSlider::slotCount(int canvasWidth, int slotWidth)
{
    if (slotWidth <= 0)
        return 1;
    return std::max(1, int(std::ceil(double(canvasWidth) / double(slotWidth))));
}

std::vector<std::pair<int, int>> ContainerSlider::workerRuns(int slotTotal)
{
    std::vector<std::pair<int, int>> runs;
    if (slotTotal < 1)
        return runs;
    const int workers = std::min(8, slotTotal);
    const int runLength = (slotTotal + workers - 1) / workers;
    for (int k = 0; k < workers; ++k) {
        const int first = runLength * k;
        if (first > slotTotal - 1)
            break; // no worker for a run beyond the last slot
        runs.emplace_back(first, std::min(runLength * (k + 1) - 1, slotTotal - 1));
    }
    return runs;
}

QList<qint64> ContainerSlider::runningProcessGroups() const
{
    return m_generation ? m_generation->groups() : QList<qint64>();
}

void ContainerSlider::GenerateThumbnailsForRange(double startFrame, double endFrame, bool force)
{
    if (mVideoPath.isEmpty() || !(mDuration > 0))
        return;
    if (m_generatingThumbnails)
        CancelThumbnailGeneration();
    const int n = slotCount(canvasWidth(), int(mThumbnailWidth));
    const double interval = (endFrame - startFrame) / n;
    if (!force && m_thumbnailsGenerated && std::fabs(m_currentDisplayStart - startFrame) < 1
        && std::fabs(m_currentDisplayEnd - endFrame) < 1)
        return;
    m_generatingThumbnails = true;
    m_completedThumbnails = 0;
    m_totalThumbnails = n;
    m_currentDisplayStart = startFrame;
    m_currentDisplayEnd = endFrame;
    // Each slot keeps its picture until its new one arrives.
    mThumbnails.resize(n);
    m_thumbnailTimes.resize(n);

    const auto runs = workerRuns(n);
    m_activeThreads = int(runs.size());
    mCancelGeneration = false;
    m_generation = std::make_shared<ThumbnailGeneration>(++m_generationId);
    ThumbnailGeneratorThread::Source source;
    source.ffmpegPath = mFFmpegPath;
    source.videoPath = mVideoPath;
    source.frameRate = mFrameRate;
    source.duration = mDuration;
    source.thumbnailHeight = mThumbnailHeight;
    for (const auto& [first, last] : runs) {
        auto* worker = new ThumbnailGeneratorThread;
        worker->setup(m_generation, m_cache, m_delivery, source, first, last, startFrame, interval, mThumbnailWidth);
        worker->start();
    }
    mProgressTimer.setRunMode(TimerMode::Multiple);
}

void ContainerSlider::GenerateThumbnails()
{
    GenerateThumbnailsForRange(0, mDuration, true);
}

void ContainerSlider::ForceRegenerateFullThumbnails()
{
    GenerateThumbnailsForRange(0, mDuration, true);
}

void ContainerSlider::RegenerateFullThumbnails()
{
    if (!m_isZoomed && !m_generatingThumbnails)
        GenerateThumbnailsForRange(0, mDuration, true);
}

void ContainerSlider::GenerateThumbnailsForCurrentView()
{
    if (m_generatingThumbnails)
        return;
    if (m_isZoomed) {
        const DisplayRange zoom = zoomWindow();
        if (std::fabs(m_currentDisplayStart - zoom.start) > 10 || std::fabs(m_currentDisplayEnd - zoom.end) > 10)
            GenerateThumbnailsForRange(zoom.start, zoom.end, false);
        return;
    }
    if (m_currentDisplayStart != 0 || m_currentDisplayEnd != mDuration)
        GenerateThumbnailsForRange(0, mDuration, false);
}

void ContainerSlider::CancelThumbnailGeneration()
{
    mCancelGeneration = true;
    // The workers end their ffmpeg programs at their next look at the flag;
    // nothing of theirs is delivered any more.
    if (m_generation)
        m_generation->cancelled = true;
    mProgressTimer.setRunMode(TimerMode::Off);
    m_generatingThumbnails = false;
    m_activeThreads = 0;
}

void ContainerSlider::OnThumbnailReady(quint64 generation, Integer index, const QImage& picture, double frame)
{
    if (mCancelGeneration || !m_generation || generation != m_generation->id || m_generation->cancelled)
        return;
    if (index < 0 || index >= mThumbnails.size())
        return;
    mThumbnails[index] = picture;
    m_thumbnailTimes[index] = frame;
    ++m_completedThumbnails;
}

void ContainerSlider::OnThreadCompleted(quint64 generation)
{
    if (!m_generation || generation != m_generation->id || m_generation->cancelled)
        return;
    --m_activeThreads;
}

void ContainerSlider::CheckThumbnailProgress()
{
    repaint();
    if (m_activeThreads < 1) {
        m_generatingThumbnails = false;
        m_thumbnailsGenerated = true;
        mProgressTimer.setRunMode(TimerMode::Off);
        repaint();
    }
}

void ContainerSlider::SetThumbnailWidth(Integer pixels)
{
    mThumbnailWidth = pixels;
    if (!mVideoPath.isEmpty())
        m_generateLater.setRunMode(TimerMode::Single);
    repaint();
}

void ContainerSlider::SetThumbnailHeight(Integer pixels)
{
    mThumbnailHeight = pixels;
    if (!mVideoPath.isEmpty())
        m_generateLater.setRunMode(TimerMode::Single);
    repaint();
}

QImage ContainerSlider::GetCachedThumbnail(double frame) const
{
    return m_cache->get(frame);
}

void ContainerSlider::CacheThumbnail(double frame, const QImage& picture)
{
    m_cache->put(frame, picture, kCacheMaxSize);
}

int ContainerSlider::cacheSize() const
{
    return m_cache->size();
}

void ContainerSlider::ClearCache()
{
    m_cache->clear();
}

QImage ContainerSlider::CreatePlaceholderThumbnail(Integer width, Integer height)
{
    QImage picture(int(std::max<Integer>(1, width)), int(std::max<Integer>(1, height)), QImage::Format_ARGB32);
    picture.fill(QColor(0x66, 0x66, 0x66));
    QPainter painter(&picture);
    painter.fillRect(0, 0, picture.width(), int(height * 0.5), QColor(0x88, 0x88, 0x88));
    // Text needs the fonts of a GUI application; a program without one (the
    // headless tests) gets the two grey halves alone.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(QColor(0xCC, 0xCC, 0xCC));
        painter.drawText(QPointF(width * 0.5 - 8, height * 0.5 + 4), QStringLiteral("\U0001F3AC"));
    }
    return picture;
}
