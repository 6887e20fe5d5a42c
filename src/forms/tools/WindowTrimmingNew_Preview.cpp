// The trimming window's still: one JPEG frame grabbed by ffmpeg in a worker
// thread, scaled to the canvas width, fitted into the canvas.

#include "forms/tools/WindowTrimmingNew.h"

#include "platform/Command.h"
#include "platform/Process.h"
#include "platform/WorkerThreads.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMutex>
#include <QPainter>
#include <QThread>

#include <cmath>

// Where the workers deliver: the window's receiver while the window lives.
struct TrimmingPreviewDelivery {
    QMutex lock;
    QObject* receiver = nullptr;
    WindowTrimmingNew* window = nullptr;
};

namespace {

// Grabs one still. Its cancel token belongs to its request alone: a later
// request has a token of its own, so a cancelled worker stays cancelled.
class VideoPreviewThread : public QThread {
public:
    VideoPreviewThread(std::shared_ptr<TrimmingPreviewDelivery> delivery, std::shared_ptr<std::atomic_bool> cancelled,
        quint64 request, QString commandLine, double frame)
        : m_delivery(std::move(delivery))
        , m_cancelled(std::move(cancelled))
        , m_request(request)
        , m_commandLine(std::move(commandLine))
        , m_frame(frame)
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
        const std::weak_ptr<std::atomic_bool> token = m_cancelled;
        WorkerThreads::track(this, [token] {
            if (auto t = token.lock())
                *t = true;
        });
    }

protected:
    void run() override
    {
        Command command;
        command.arguments = m_commandLine;
        Process ffmpeg;
        QByteArray bytes;
        if (ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::None)) {
            while (!ffmpeg.waitForFinished(5)) {
                bytes += ffmpeg.readStdout();
                if (*m_cancelled) {
                    ffmpeg.stop();
                    return;
                }
            }
            bytes += ffmpeg.readStdout();
            ffmpeg.stop();
        }
        if (*m_cancelled)
            return;
        const QImage picture = QImage::fromData(bytes, "JPEG");
        QMutexLocker lock(&m_delivery->lock);
        if (!m_delivery->receiver)
            return;
        WindowTrimmingNew* window = m_delivery->window;
        const quint64 request = m_request;
        const double frame = m_frame;
        QMetaObject::invokeMethod(
            m_delivery->receiver, [window, request, picture, frame] { window->OnPreviewReady(request, picture, frame); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<TrimmingPreviewDelivery> m_delivery;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    const quint64 m_request;
    const QString m_commandLine;
    const double m_frame;
};

} // namespace

void WindowTrimmingNew::initPreviewDelivery()
{
    m_delivery = std::make_shared<TrimmingPreviewDelivery>();
    m_delivery->receiver = new QObject;
    m_delivery->window = this;
}

void WindowTrimmingNew::endPreviewDelivery()
{
    QObject* receiver = nullptr;
    {
        QMutexLocker lock(&m_delivery->lock);
        receiver = m_delivery->receiver;
        m_delivery->receiver = nullptr;
        m_delivery->window = nullptr;
    }
    delete receiver;
}

QString WindowTrimmingNew::previewSeekText(double frame, double frameRate)
{
    // QString::number writes a point whatever the locale.
    return QString::number(frame / frameRate, 'f', 2);
}

QString WindowTrimmingNew::previewCommandLine(
    const QString& ffmpegPath, const QString& videoPath, double frame, double frameRate, Integer width)
{
    return ffmpegPath + QStringLiteral(" -v quiet -hide_banner -ss ") + previewSeekText(frame, frameRate)
        + QStringLiteral(" -i ") + videoPath + QStringLiteral(" -an -sn -dn -vf scale=iw*sar:ih,scale=")
        + QString::number(width) + QStringLiteral(":-1 -c:v mjpeg -q:v 2 -frames:v 1 -f image2pipe pipe:1");
}

void WindowTrimmingNew::UpdatePreview()
{
    m_previewOfEnd = ContainerSlider1.mDraggingEnd;
    const double frame = m_previewOfEnd ? ContainerSlider1.GetEndTime() : ContainerSlider1.GetStartTime();
    if (!mPreviewGenerating)
        GeneratePreviewForFrame(frame);
}

void WindowTrimmingNew::UpdatePreviewEnd()
{
    m_previewOfEnd = true;
    if (!mPreviewGenerating)
        GeneratePreviewForFrame(ContainerSlider1.GetEndTime());
}

void WindowTrimmingNew::GeneratePreviewForFrame(double frame)
{
    if (mPreviewGenerating || mVideoPath.isEmpty() || mFFmpegPath.isEmpty())
        return;
    CancelPreview();
    mPreviewGenerating = true;
    m_previewCancel = std::make_shared<std::atomic_bool>(false);
    ++m_previewRequest;
    ++m_previewRuns;
    const Integer width = CanvasPreview.Width() > 0 ? CanvasPreview.Width() : 960;
    auto* worker = new VideoPreviewThread(m_delivery, m_previewCancel, m_previewRequest,
        previewCommandLine(mFFmpegPath, mVideoPath, frame, mFrameRate, width), frame);
    worker->start();
}

void WindowTrimmingNew::CancelPreview()
{
    if (m_previewCancel)
        *m_previewCancel = true;
    mPreviewGenerating = false;
}

void WindowTrimmingNew::OnPreviewReady(quint64 request, const QImage& picture, double frame)
{
    // Only the latest request, and only while it is not cancelled.
    if (request != m_previewRequest || !m_previewCancel || *m_previewCancel)
        return;
    mPreviewGenerating = false;
    mCurrentPreviewFrame = frame;
    mCurrentPreviewImage = picture.isNull() ? CreatePreviewPlaceholder() : picture;
    // The handle moved on while this grab ran (its moves were dropped): the
    // still follows to the frame where it rests now.
    const double resting = m_previewOfEnd ? ContainerSlider1.GetEndTime() : ContainerSlider1.GetStartTime();
    if (m_framesUsable && resting != frame)
        GeneratePreviewForFrame(resting);
}

QImage WindowTrimmingNew::CreatePreviewPlaceholder() const
{
    const int width = int(std::max<Integer>(1, CanvasPreviewWidth));
    const int height = int(std::max<Integer>(1, CanvasPreviewHeight));
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(0x22, 0x22, 0x22));
    QPainter painter(&picture);
    painter.fillRect(0, 0, width, int(height * 0.5), QColor(0x44, 0x44, 0x44));
    // Text needs the fonts of a GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font = painter.font();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(QColor(0x88, 0x88, 0x88));
        const QString text = QStringLiteral("No Video Loaded");
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        painter.drawText(QPointF((width - textWidth) * 0.5, (height + 48) * 0.5 + 40), text);
    }
    return picture;
}

QRect WindowTrimmingNew::fittedRect(const QSize& picture, const QSize& canvas)
{
    if (picture.isEmpty() || canvas.isEmpty())
        return {};
    const double scale
        = std::min(double(canvas.width()) / picture.width(), double(canvas.height()) / picture.height());
    const int w = int(picture.width() * scale);
    const int h = int(picture.height() * scale);
    return { int((canvas.width() - w) * 0.5), int((canvas.height() - h) * 0.5), w, h };
}
