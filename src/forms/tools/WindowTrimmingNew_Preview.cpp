// The trimming window's still: one JPEG frame grabbed by ffmpeg in the
// window's worker thread, scaled to the canvas width, fitted into the canvas.

#include "forms/tools/WindowTrimmingNew.h"

#include "platform/Command.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"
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

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <condition_variable>
#include <mutex>

// Where the worker delivers: the window's receiver while the window lives.
struct TrimmingPreviewDelivery {
    QMutex lock;
    QObject* receiver = nullptr;
    WindowTrimmingNew* window = nullptr;
    std::atomic_int readyProgramRuns { 0 };
};

// The window's worker: grabs the stills one at a time. Each grab has a cancel
// token of its own, so a cancelled grab stays cancelled when a later one
// starts.
//
// Most of a grab's time went to starting ffmpeg (loading its libraries) and
// to decoding from the key frame before the seek to the frame shown. The
// decoding cannot be skipped if the frame is to be exact; the start can: the
// worker keeps one ffmpeg started, waiting for a concat list on standard
// input that names the source and the seek, and starts the next one while a
// grab runs. That list's seek counts in the source's own time stamps, so the
// worker first learns where they start ("ffmpeg -i"), during the source's
// first grab, which runs the plain command. A source whose start cannot be
// learnt, whose path cannot stand in a list, or which the started ffmpeg
// cannot grab where the plain command can, is always grabbed by the plain
// command.
class VideoPreviewThread : public QThread {
public:
    struct Grab {
        quint64 request = 0;
        std::shared_ptr<std::atomic_bool> cancelled;
        QString program; // plain paths
        QString source;
        QString commandLine; // the plain command
        QString seekText;
        Integer width = 0;
        double frame = 0;
    };

    explicit VideoPreviewThread(std::shared_ptr<TrimmingPreviewDelivery> delivery)
        : m_delivery(std::move(delivery))
    {
        WorkerThreads::track(this, [this] { finish(); });
    }
    ~VideoPreviewThread() override
    {
        finish();
        wait();
    }

    void grab(Grab grab)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(grab);
            m_hasPending = true;
            m_readyKey = { m_pending.program, m_pending.width };
        }
        m_wake.notify_one();
    }
    // Keeps an ffmpeg of `program` ready for stills `width` wide; an empty
    // program ends the ready one.
    void keepReady(const QString& program, Integer width)
    {
        {
            std::lock_guard lock(m_mutex);
            m_readyKey = { program, width };
        }
        m_wake.notify_one();
    }
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finishing = true;
        }
        m_wake.notify_one();
    }

protected:
    void run() override
    {
        for (;;) {
            Grab next;
            ReadyKey key;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_finishing || m_hasPending || m_readyKey != m_ready.key; });
                if (m_finishing)
                    break;
                key = m_readyKey;
                if (m_hasPending) {
                    next = std::move(m_pending);
                    m_hasPending = false;
                }
            }
            if (next.cancelled && !*next.cancelled)
                run(next);
            else
                prepare(key);
        }
        m_ready = {};
    }

private:
    struct ReadyKey {
        QString program;
        Integer width = 0;
        bool operator!=(const ReadyKey& other) const { return program != other.program || width != other.width; }
    };
    struct Ready {
        ReadyKey key;
        std::unique_ptr<Process> process;
    };

    bool finishing()
    {
        std::lock_guard lock(m_mutex);
        return m_finishing;
    }

    // Starts the ready ffmpeg for `key` unless it runs already.
    void prepare(const ReadyKey& key)
    {
        if (!(key != m_ready.key) && m_ready.process && m_ready.process->isRunning())
            return;
        m_ready = {};
        m_ready.key = key;
        if (key.program.isEmpty() || key.width <= 0)
            return;
        Command command;
        command.program = key.program;
        command.arguments = ShellWords::join(WindowTrimmingNew::readyProgramArguments(key.width));
        auto process = std::make_unique<Process>();
        if (process->start(command, Process::Output::StdoutApart, Process::Input::Pipe))
            m_ready.process = std::move(process);
    }

    // Waits for `process` to end, collecting its output; false when the grab
    // is cancelled or the worker ends first.
    bool collect(Process& process, const Grab& grab, QByteArray* bytes)
    {
        while (!process.waitForFinished(1)) {
            *bytes += process.readStdout();
            if (*grab.cancelled || finishing()) {
                process.stop();
                return false;
            }
        }
        *bytes += process.readStdout();
        process.stop();
        return !*grab.cancelled;
    }

    void run(const Grab& grab)
    {
        QByteArray bytes;
        bool ready = false;
        std::unique_ptr<Process> probe;
        const auto known = m_sourceStarts.constFind(grab.source);
        const bool listable = !grab.source.contains(QLatin1Char('\n')) && !grab.source.contains(QLatin1Char('\r'));
        if (known != m_sourceStarts.constEnd() && known.value() >= 0 && listable) {
            const ReadyKey key { grab.program, grab.width };
            prepare(key);
            std::unique_ptr<Process> process = std::move(m_ready.process);
            m_ready = {};
            if (process) {
                process->write(
                    WindowTrimmingNew::stillListForReadyProgram(grab.source, grab.seekText, known.value()));
                process->closeInput();
                // The next grab's ffmpeg loads while this one decodes.
                prepare(key);
                ready = true;
                if (!collect(*process, grab, &bytes))
                    return;
            }
        }
        if (!ready) {
            if (listable && known == m_sourceStarts.constEnd()) {
                Command report;
                report.program = grab.program;
                report.arguments = ShellWords::join(
                    { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), grab.source });
                probe = std::make_unique<Process>();
                if (!probe->start(report, Process::Output::Merged, Process::Input::None))
                    probe.reset();
            }
            Command command;
            command.arguments = grab.commandLine;
            Process ffmpeg;
            if (ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::None) && !collect(ffmpeg, grab, &bytes))
                return;
        }
        if (*grab.cancelled)
            return;
        QImage picture = QImage::fromData(bytes, "JPEG");
        if (ready && picture.isNull()) {
            // An ffmpeg without the concat input, or one that refuses an
            // option of it, gives nothing where the plain command gives the
            // still: that source keeps to the plain command.
            Command command;
            command.arguments = grab.commandLine;
            Process ffmpeg;
            bytes.clear();
            if (ffmpeg.start(command, Process::Output::StdoutApart, Process::Input::None) && !collect(ffmpeg, grab, &bytes))
                return;
            picture = QImage::fromData(bytes, "JPEG");
            if (!picture.isNull()) {
                m_sourceStarts.insert(grab.source, -1);
                ready = false;
            }
        }
        {
            QMutexLocker lock(&m_delivery->lock);
            if (!m_delivery->receiver)
                return;
            if (ready)
                ++m_delivery->readyProgramRuns;
            WindowTrimmingNew* window = m_delivery->window;
            const quint64 request = grab.request;
            const double frame = grab.frame;
            QMetaObject::invokeMethod(
                m_delivery->receiver,
                [window, request, picture, frame] { window->OnPreviewReady(request, picture, frame); },
                Qt::QueuedConnection);
        }
        if (probe) {
            // After the delivery: the report is in by now, or soon.
            while (!probe->waitForFinished(5)) {
                if (finishing())
                    return;
            }
            m_sourceStarts.insert(grab.source, WindowTrimmingNew::sourceStartFromReport(probe->readOutput()));
            prepare({ grab.program, grab.width });
        }
    }

    const std::shared_ptr<TrimmingPreviewDelivery> m_delivery;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Grab m_pending;
    bool m_hasPending = false;
    bool m_finishing = false;
    ReadyKey m_readyKey;
    // The worker's own.
    Ready m_ready;
    QHash<QString, qint64> m_sourceStarts; // microseconds; -1: unknown
};

void WindowTrimmingNew::initPreviewDelivery()
{
    m_delivery = std::make_shared<TrimmingPreviewDelivery>();
    m_delivery->receiver = new QObject;
    m_delivery->window = this;
    m_previewThread = new VideoPreviewThread(m_delivery);
    m_previewThread->start();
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
    delete m_previewThread; // ends its ffmpeg and waits for it
    m_previewThread = nullptr;
}

void WindowTrimmingNew::keepPreviewProgramReady(bool ready)
{
    const Integer width = CanvasPreview.Width() > 0 ? CanvasPreview.Width() : 960;
    m_previewThread->keepReady(ready ? ShellWords::split(mFFmpegPath).words.value(0) : QString(), width);
}

int WindowTrimmingNew::previewRunsOfAReadyProgram() const { return m_delivery->readyProgramRuns; }

QString WindowTrimmingNew::previewSeekText(double frame, double frameRate)
{
    // Cut to hundredths, not rounded: ffmpeg shows the first frame at or
    // after the seek, and a seek rounded up past the frame's time (frame 2 at
    // 30 fps, 0.0667 s, as 0.07) would show the next frame. The small
    // addition keeps times that are whole hundredths (7/25) from falling to
    // the hundredth below. QString::number writes a point whatever the
    // locale.
    return QString::number(std::floor(frame / frameRate * 100 + 1e-7) / 100, 'f', 2);
}

QString WindowTrimmingNew::previewCommandLine(
    const QString& ffmpegPath, const QString& videoPath, double frame, double frameRate, Integer width)
{
    return ffmpegPath + QStringLiteral(" -v quiet -hide_banner -ss ") + previewSeekText(frame, frameRate)
        + QStringLiteral(" -i ") + videoPath + QStringLiteral(" -an -sn -dn -vf scale=iw*sar:ih,scale=")
        + QString::number(width) + QStringLiteral(":-1 -c:v mjpeg -q:v 2 -frames:v 1 -f image2pipe pipe:1");
}

QStringList WindowTrimmingNew::readyProgramArguments(Integer width)
{
    // The list's entry point seeks to the key frame before the seek, as "-ss"
    // before "-i" does, and counts the time stamps from the seek; with them
    // kept (-copyts) the trim drops the frames decoded before it. Three
    // decoding threads: one thread per core (ffmpeg's choice) costs more to
    // set up than it saves on a busy machine, and one alone decodes the
    // frames up to the seek the slowest.
    return { QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
        QStringLiteral("-threads"), QStringLiteral("3"), QStringLiteral("-copyts"), QStringLiteral("-f"), QStringLiteral("concat"), QStringLiteral("-safe"),
        QStringLiteral("0"), QStringLiteral("-protocol_whitelist"), QStringLiteral("file,pipe"), QStringLiteral("-i"),
        QStringLiteral("pipe:0"), QStringLiteral("-an"), QStringLiteral("-sn"), QStringLiteral("-dn"),
        QStringLiteral("-vf"), QStringLiteral("trim=start=0,scale=iw*sar:ih,scale=%1:-1").arg(width),
        QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-q:v"), QStringLiteral("2"),
        QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2pipe"),
        QStringLiteral("pipe:1") };
}

QByteArray WindowTrimmingNew::stillListForReadyProgram(
    const QString& source, const QString& seekText, qint64 startMicroseconds)
{
    // The seek as ffmpeg reads "-ss": whole microseconds.
    const qint64 at = std::max<qint64>(0, std::llround(seekText.toDouble() * 1e6) + startMicroseconds);
    QString quoted = source;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("ffconcat version 1.0\nfile 'file:%1'\ninpoint %2.%3\n")
        .arg(quoted)
        .arg(at / 1000000)
        .arg(at % 1000000, 6, 10, QLatin1Char('0'))
        .toUtf8();
}

qint64 WindowTrimmingNew::sourceStartFromReport(const QString& report)
{
    static const QRegularExpression duration(QStringLiteral("^\\s*Duration: [^\\n]*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression start(QStringLiteral(", start: (-?)(\\d+)\\.(\\d{1,6})"));
    const QRegularExpressionMatch line = duration.match(report);
    if (!line.hasMatch())
        return -1;
    const QRegularExpressionMatch at = start.match(line.captured(0));
    if (!at.hasMatch())
        return 0;
    const qint64 micro = at.captured(2).toLongLong() * 1000000 + at.captured(3).leftJustified(6, QLatin1Char('0')).toLongLong();
    // A source that starts before zero is left to the plain command.
    return at.captured(1).isEmpty() ? micro : -1;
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
    m_previewFrame = frame;
    const Integer width = CanvasPreview.Width() > 0 ? CanvasPreview.Width() : 960;
    VideoPreviewThread::Grab grab;
    grab.request = m_previewRequest;
    grab.cancelled = m_previewCancel;
    grab.program = ShellWords::split(mFFmpegPath).words.value(0);
    grab.source = ShellWords::split(mVideoPath).words.value(0);
    grab.commandLine = previewCommandLine(mFFmpegPath, mVideoPath, frame, mFrameRate, width);
    grab.seekText = previewSeekText(frame, mFrameRate);
    grab.width = width;
    grab.frame = frame;
    m_previewThread->grab(std::move(grab));
}

void WindowTrimmingNew::ContainerSlider1_MouseRelease()
{
    // The handle stops: a grab of a position it has left gives way to the
    // frame where it rests.
    const double resting = m_previewOfEnd ? ContainerSlider1.GetEndTime() : ContainerSlider1.GetStartTime();
    if (!m_framesUsable || !mPreviewGenerating || m_previewFrame == resting)
        return;
    CancelPreview();
    GeneratePreviewForFrame(resting);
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
    // Delivered on the main thread: the canvas may show it at once.
    CanvasPreview.Invalidate();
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
