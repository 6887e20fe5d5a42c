// The time-range slider: set-up, the handles, the time fields and the zoom.

#include "forms/kit/ContainerSlider.h"

#include "forms/kit/ThumbnailGeneratorThread.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <QObject>

#include <algorithm>
#include <chrono>
#include <cmath>

// ---- SliderTimeField ----

void SliderTimeField::selectAllAndFocus()
{
    SelStart = 0;
    SelLength = text().size();
    ++m_focusRequests;
    notify(ControlChange::Appearance);
}

void SliderTimeField::setSelection(qint64 start, qint64 length)
{
    SelStart = start;
    SelLength = length;
    notify(ControlChange::Appearance);
}

// ---- Construction ----

QString ContainerSlider::assumedRateNote()
{
    return QStringLiteral("Frame rate unknown: times count 25 frames per second");
}

ContainerSlider::ContainerSlider(FormWindow* window, QString name)
    : Control(window, std::move(name))
    , mZoomTimer(nullptr, QStringLiteral("mZoomTimer"), 2000, TimerMode::Off)
    , mProgressTimer(nullptr, QStringLiteral("mProgressTimer"), 50, TimerMode::Off)
    , mAnimationTimer(nullptr, QStringLiteral("mAnimationTimer"), 16, TimerMode::Off)
    , m_cache(std::make_shared<ThumbnailCache>())
    , m_delivery(std::make_shared<ThumbnailDelivery>())
    , m_generateLater(nullptr, {}, 100, TimerMode::Off)
    , m_resizeLater(nullptr, {}, 250, TimerMode::Off)
    , m_resizeRebuildLater(nullptr, {}, 250, TimerMode::Off)
    , m_rebuildLater(nullptr, {}, 1000, TimerMode::Off)
    , m_exitZoomLater(nullptr, {}, 500, TimerMode::Off)
    , m_zoomThumbnailsLater(nullptr, {}, 100, TimerMode::Off)
    , m_fullThumbnailsLater(nullptr, {}, 100, TimerMode::Off)
    , m_dragRepeat(nullptr, {}, 50, TimerMode::Off)
{
    TimeSliderCanvas.setBounds(0, 0, kDesignWidth, kCanvasDesignHeight);
    StartTimeField.setBounds(0, 105, 102, 22);
    EndTimeField.setBounds(729, 105, 103, 22);
    StartTimeField1.setBounds(0, -48, 102, 22);
    StartTimeField.setText(QStringLiteral("00:00:00.00"));
    EndTimeField.setText(QStringLiteral("00:00:00.00"));
    StartTimeField1.setText(QStringLiteral("00:00:00:00"));
    StartTimeField1.setVisible(false);
    wireTimeField(StartTimeField, false);
    wireTimeField(EndTimeField, true);
    wireTimeField(StartTimeField1, false);

    mZoomTimer.setChangeHandler([this] { ZoomTimerAction(); });
    mProgressTimer.setChangeHandler([this] { CheckThumbnailProgress(); });
    mAnimationTimer.setChangeHandler([this] { AnimationTimerAction(); });
    m_generateLater.setChangeHandler([this] { GenerateThumbnails(); });
    m_resizeLater.setChangeHandler([this] { HandleTimelineResize(); });
    m_resizeRebuildLater.setChangeHandler([this] {
        if (m_isZoomed)
            GenerateZoomThumbnails();
        else
            RegenerateFullThumbnails();
    });
    m_rebuildLater.setChangeHandler([this] { RegenerateFullThumbnails(); });
    m_exitZoomLater.setChangeHandler([this] { ExitZoomMode(); });
    m_zoomThumbnailsLater.setChangeHandler([this] { GenerateZoomThumbnails(); });
    m_fullThumbnailsLater.setChangeHandler([this] { ForceRegenerateFullThumbnails(); });
    m_dragRepeat.setChangeHandler([this] {
        if (m_buttonDown)
            TimeSliderCanvas_MouseDrag(m_pointerX, m_pointerY);
    });

    m_delivery->receiver = new QObject;
    m_delivery->slider = this;
}

ContainerSlider::~ContainerSlider()
{
    if (m_generation)
        m_generation->cancelled = true;
    QObject* receiver = nullptr;
    {
        QMutexLocker lock(&m_delivery->lock);
        receiver = m_delivery->receiver;
        m_delivery->receiver = nullptr;
        m_delivery->slider = nullptr;
    }
    // Queued deliveries to the receiver go with it.
    delete receiver;
}

double ContainerSlider::usableFrameRate(double frameRate)
{
    return std::isfinite(frameRate) && frameRate > 0 ? frameRate : kAssumedFrameRate;
}

double ContainerSlider::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// ---- Set-up ----

bool ContainerSlider::Initiate(const QString& videoPath, Integer durationFrames, double frameRate, Integer startFrame,
    Integer endFrame, bool singleHandle)
{
    SetSingleHandleMode(singleHandle);
    SetAnimationsEnabled(true);
    SetZoomEnabled(true);
    SetThumbnailHeight(50);
    SetThumbnailWidth(70);
    EndTimeField.setVisible(!singleHandle);
    if (Properties::FFmpegPath.isAbsent())
        return false;
    SetVideoPath(videoPath, ShellWords::escape(Properties::FFmpegPath.path()));
    m_rateAssumed = !(std::isfinite(frameRate) && frameRate > 0);
    SetDuration(double(std::max<Integer>(0, durationFrames)), usableFrameRate(frameRate));
    if (startFrame >= 1)
        SetStartTime(double(startFrame));
    if (endFrame > 0 && startFrame < endFrame)
        SetEndTime(double(endFrame));
    return true;
}

void ContainerSlider::SetSingleHandleMode(bool singleHandle)
{
    m_singleHandleMode = singleHandle;
    if (singleHandle)
        mEndTime = mDuration;
    repaint();
}

void ContainerSlider::SetDuration(double durationFrames, double frameRate)
{
    mDuration = durationFrames;
    mFrameRate = frameRate;
    mStartTime = 0;
    mEndTime = durationFrames;
    UpdateTimeFields();
    repaint();
}

void ContainerSlider::SetVideoPath(const QString& videoPath, const QString& ffmpegPath)
{
    if (m_generatingThumbnails)
        CancelThumbnailGeneration();
    if (videoPath.compare(mVideoPath, Qt::CaseInsensitive) != 0)
        ClearCache();
    mVideoPath = videoPath;
    mFFmpegPath = ffmpegPath;
    m_thumbnailsGenerated = false;
    mThumbnails.clear();
    m_thumbnailTimes.clear();
    if (!videoPath.isEmpty())
        m_generateLater.setRunMode(TimerMode::Single);
    repaint();
}

// ---- Handles ----

void ContainerSlider::raiseTimeChanged()
{
    if (TimeChanged)
        TimeChanged();
}

void ContainerSlider::setStart(double frame, bool updateFields)
{
    const double old = mStartTime;
    const double s = std::max(0.0, std::min(frame, mDuration));
    mStartTime = s;
    if (s >= mEndTime)
        mStartTime = std::max(0.0, mEndTime - 1);
    if (updateFields)
        UpdateTimeFields();
    if (m_isZoomed && std::fabs(old - mStartTime) > 10)
        m_zoomCenter = (mStartTime + mEndTime) * 0.5;
    repaint();
    raiseTimeChanged();
}

void ContainerSlider::setEnd(double frame, bool updateFields)
{
    const double old = mEndTime;
    mEndTime = std::max(mStartTime + 1, std::min(frame, mDuration));
    if (updateFields)
        UpdateTimeFields();
    if (m_isZoomed && std::fabs(old - mEndTime) > 10)
        m_zoomCenter = (mStartTime + mEndTime) * 0.5;
    repaint();
    raiseTimeChanged();
}

void ContainerSlider::SetStartTime(double frame)
{
    setStart(frame, true);
}

void ContainerSlider::SetStartTimeNoFieldsUpdate(double frame)
{
    setStart(frame, false);
}

void ContainerSlider::SetEndTime(double frame)
{
    setEnd(frame, true);
}

void ContainerSlider::SetEndTimeNoFieldsUpdate(double frame)
{
    setEnd(frame, false);
}

void ContainerSlider::SetRange(double startFrame, double endFrame)
{
    const double oldLength = mEndTime - mStartTime;
    mStartTime = std::max(0.0, std::min(startFrame, mDuration));
    mEndTime = std::max(mStartTime + 1, std::min(endFrame, mDuration));
    UpdateTimeFields();
    if (std::fabs((mEndTime - mStartTime) - oldLength) > 0.1 * mDuration && !m_isZoomed && !m_generatingThumbnails)
        m_rebuildLater.setRunMode(TimerMode::Single);
    repaint();
    raiseTimeChanged();
}

// ---- Time fields ----

void ContainerSlider::UpdateTimeFields()
{
    m_lastValidStartTime = FramesToTime(Integer(std::trunc(mStartTime)), mFrameRate);
    StartTimeField.setText(m_lastValidStartTime);
    m_lastValidEndTime = FramesToTime(Integer(std::trunc(mEndTime)), mFrameRate);
    EndTimeField.setText(m_lastValidEndTime);
}

void ContainerSlider::wireTimeField(SliderTimeField& field, bool endField)
{
    field.setChangeHandler([this, &field] { timeFieldTextChanged(field); });
    field.keyDownHandler = [this](const QString& key) {
        if (key == QLatin1String("\r") || key == QLatin1String("\n") || key == QLatin1String("\x03")) {
            ApplyTimesFromFields();
            return true;
        }
        return false;
    };
    field.focusLostHandler = [this, &field, endField] { timeFieldFocusLost(field, endField); };
}

void ContainerSlider::timeFieldTextChanged(SliderTimeField& field)
{
    if (field.updatingFromCode)
        return;
    field.updatingFromCode = true;
    const QString completed = FormatTimeInput(field.text());
    if (completed.compare(field.text(), Qt::CaseInsensitive) != 0) {
        const qint64 caret = field.SelStart;
        field.setText(completed);
        field.setCaret(std::min<qint64>(caret + 1, completed.size()));
    }
    field.updatingFromCode = false;
}

void ContainerSlider::timeFieldFocusLost(SliderTimeField& field, bool endField)
{
    const QString typed = field.text().trimmed();
    QString& lastValid = endField ? m_lastValidEndTime : m_lastValidStartTime;
    if (typed.compare(lastValid, Qt::CaseInsensitive) == 0)
        return;
    if (ApplyTimesFromFields())
        lastValid = typed;
}

bool ContainerSlider::ApplyTimesFromFields()
{
    const QString s0 = FramesToTime(Integer(std::trunc(mStartTime)), mFrameRate);
    const QString e0 = FramesToTime(Integer(std::trunc(mEndTime)), mFrameRate);
    const QString s = StartTimeField.text().trimmed();
    const QString e = EndTimeField.text().trimmed();
    if (!ValidateTimeString(s)) {
        StartTimeField.setText(s0);
        StartTimeField.selectAllAndFocus();
        return false;
    }
    if (!ValidateTimeString(e)) {
        EndTimeField.setText(e0);
        EndTimeField.selectAllAndFocus();
        return false;
    }
    const double a = TimeToFrames(s, mFrameRate);
    const double b = TimeToFrames(e, mFrameRate);
    if (!(a < b)) {
        StartTimeField.setText(s0);
        EndTimeField.setText(e0);
        StartTimeField.selectAllAndFocus();
        return false;
    }
    SetRange(a, b);
    return true;
}

// ---- Canvas ----

int ContainerSlider::canvasWidth() const
{
    return int(TimeSliderCanvas.Width());
}

int ContainerSlider::canvasHeight() const
{
    return int(TimeSliderCanvas.Height());
}

void ContainerSlider::setCanvasSize(int width, int height)
{
    if (width == canvasWidth() && height == canvasHeight())
        return;
    TimeSliderCanvas.setBounds(TimeSliderCanvas.Left(), TimeSliderCanvas.Top(), width, height);
    // The control's resize event.
    m_resizeLater.setRunMode(TimerMode::Single);
}

void ContainerSlider::HandleTimelineResize()
{
    if (m_generatingThumbnails)
        return;
    m_resizeRebuildLater.setRunMode(TimerMode::Single);
}

ContainerSlider::DisplayRange ContainerSlider::zoomWindow() const
{
    return { std::max(0.0, m_zoomCenter - kZoomRange / 2), std::min(mDuration, m_zoomCenter + kZoomRange / 2) };
}

ContainerSlider::DisplayRange ContainerSlider::displayRange() const
{
    if (m_isAnimating)
        return { m_currentDisplayStart, m_currentDisplayEnd };
    if (m_isZoomed)
        return zoomWindow();
    return { 0, mDuration };
}

bool ContainerSlider::TimeSliderCanvas_MouseDown(Integer x, Integer y)
{
    const double w = canvasWidth();
    const auto toX = [&](double t) -> Integer {
        if (m_isZoomed)
            return Integer(std::trunc((t - uncutZoomStart()) / kZoomRange * w));
        return mDuration > 0 ? Integer(std::trunc(t / mDuration * w)) : 0;
    };
    const Integer startX = toX(mStartTime);
    const Integer endX = toX(mEndTime);
    m_buttonDown = true;
    m_pointerX = x;
    m_pointerY = y;
    m_dragRepeat.setRunMode(TimerMode::Multiple);
    if (x >= startX - 6 && x <= startX + 6) {
        mDraggingStart = true;
        m_dragOffset = x - startX;
        StartZoomTimer();
        return true;
    }
    if (m_singleHandleMode)
        return true;
    if (x >= endX - 6 && x <= endX + 6) {
        mDraggingEnd = true;
        m_dragOffset = x - endX;
        StartZoomTimer();
        return true;
    }
    const Integer low = std::min(startX, endX);
    const Integer high = std::max(startX, endX);
    if (x >= low && x <= high && y >= 0 && y <= canvasHeight()) {
        mDraggingRange = true;
        m_dragOffset = x - low;
        m_rangeDragStartTime = mStartTime;
        m_rangeDragEndTime = mEndTime;
        StartZoomTimer();
    }
    return true;
}

void ContainerSlider::TimeSliderCanvas_MouseDrag(Integer x, Integer y)
{
    m_pointerX = x;
    m_pointerY = y;
    const bool moved = x != m_lastDragX || y != m_lastDragY;
    if (moved) {
        mZoomTimer.setRunMode(TimerMode::Off);
        m_stillSince = 0;
    } else if (m_stillSince == 0) {
        m_stillSince = now();
    } else if (m_stillSince < 0 || now() - m_stillSince > 0.2) {
        if (mZoomTimer.RunMode() == TimerMode::Off)
            mZoomTimer.setRunMode(TimerMode::Single);
        m_stillSince = -1;
    }

    const double w = canvasWidth();
    const auto timeAt = [&](double p) {
        if (w <= 0)
            return 0.0;
        return m_isZoomed ? uncutZoomStart() + p / w * kZoomRange : p / w * mDuration;
    };
    // In the full view the zoom centre follows the drag, so that a zoom
    // starts where the handle rests. Not while the scale moves: the fitted
    // centre of a zoom-in would be lost to the still pointer's repeats.
    const bool followCentre = !m_isZoomed && !m_isAnimating;
    bool changed = true;
    if (mDraggingStart) {
        const double p = std::trunc(std::clamp(double(x - m_dragOffset), 0.0, std::max(0.0, w)));
        mStartTime = std::max(0.0, std::min(timeAt(p), mEndTime - 1));
        if (followCentre)
            m_zoomCenter = mStartTime;
    } else if (mDraggingEnd) {
        const double p = std::trunc(std::clamp(double(x - m_dragOffset), 0.0, std::max(0.0, w)));
        mEndTime = std::max(mStartTime + 1, std::min(timeAt(p), mDuration));
        if (followCentre)
            m_zoomCenter = mEndTime;
    } else if (mDraggingRange) {
        const double length = m_rangeDragEndTime - m_rangeDragStartTime;
        double start = timeAt(double(x - m_dragOffset));
        double end = start + length;
        if (start < 0) {
            start = 0;
            end = length;
        } else if (end > mDuration) {
            end = mDuration;
            start = mDuration - length;
        }
        mStartTime = start;
        mEndTime = end;
        if (followCentre)
            m_zoomCenter = (start + end) / 2;
    } else {
        changed = false;
    }
    if (changed) {
        UpdateTimeFields();
        repaint();
    }
    if (moved)
        raiseTimeChanged();
    m_lastDragX = x;
    m_lastDragY = y;
}

void ContainerSlider::TimeSliderCanvas_MouseUp(Integer x, Integer y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    m_buttonDown = false;
    m_dragRepeat.setRunMode(TimerMode::Off);
    mZoomTimer.setRunMode(TimerMode::Off);
    mDraggingStart = false;
    mDraggingEnd = false;
    mDraggingRange = false;
    if (m_isZoomed)
        m_exitZoomLater.setRunMode(TimerMode::Single);
    if (MouseRelease)
        MouseRelease();
}

ContainerSlider::PaintModel ContainerSlider::paintModel() const
{
    PaintModel model;
    const int w = canvasWidth();
    const int h = canvasHeight();
    model.width = w;
    model.height = h;
    const DisplayRange range = displayRange();
    model.displayStart = range.start;
    model.displayEnd = range.end;
    const double span = range.end - range.start;
    model.trackY = int(h + 21 - mThumbnailHeight);
    model.note = m_rateAssumed ? assumedRateNote() : QString();

    // The strip.
    if (!mThumbnails.isEmpty()) {
        const int tw = int(mThumbnailWidth);
        const int th = int(mThumbnailHeight);
        const int y = h - th - 30;
        const auto shadeX = [&](double t) -> int {
            if (m_isZoomed)
                return span > 0 ? int(std::trunc((t - range.start) / span * w)) : 0;
            return mDuration > 0 ? int(std::trunc(t / mDuration * w)) : 0;
        };
        const int startX = shadeX(mStartTime);
        const int endX = shadeX(mEndTime);
        for (int i = 0; i < mThumbnails.size(); ++i) {
            const QImage& picture = mThumbnails[i];
            const int x = tw * i;
            if (picture.isNull() || x >= w)
                continue;
            Slot slot;
            slot.x = x;
            slot.y = y;
            slot.picture = picture;
            slot.scaled = picture.width() != tw;
            if (x < startX) {
                slot.shadeLeftFrom = x;
                slot.shadeLeftTo = std::min(x + tw, startX);
            }
            if (endX < x + tw) {
                slot.shadeRightFrom = std::max(x, endX);
                slot.shadeRightTo = x + tw;
            }
            model.strip.push_back(std::move(slot));
        }
    }

    // The handles.
    const bool scaled = m_isZoomed || m_isAnimating;
    const auto handleX = [&](double t) -> int {
        double x = 0;
        if (scaled)
            x = span > 0 ? (t - range.start) / span * w : 0;
        else
            x = mDuration > 0 ? t / mDuration * w : 0;
        return int(std::clamp(std::trunc(x), 0.0, double(std::max(0, w))));
    };
    model.startX = handleX(mStartTime);
    model.endX = handleX(mEndTime);
    model.startDragged = mDraggingStart;
    model.endDragged = mDraggingEnd;
    model.showEnd = !m_singleHandleMode;

    // The time scale.
    const double rate = mFrameRate;
    if (span > 0 && w > 0 && std::isfinite(rate) && rate > 0) {
        static const double zoomedRungs[] = { 1, 5, 10, 30, 60 };
        static const double fullRungs[] = { 10, 30, 60, 300 };
        const double* rungs = scaled ? zoomedRungs : fullRungs;
        const int rungCount = scaled ? 5 : 4;
        double seconds = scaled ? 1 : 10;
        int rung = 0;
        while (seconds * rate / span * w < 80 && span * 0.5 > seconds * rate) {
            if (rung + 1 < rungCount && seconds == rungs[rung]) {
                ++rung;
                seconds = rungs[rung];
            } else {
                seconds *= 2;
            }
        }
        const double u = seconds * rate;
        const double first = std::floor(range.start / u);
        const qint64 count = qint64(std::ceil((range.end - u * first) / u));
        int lastLabelled = 0;
        bool anyLabelled = false;
        for (qint64 i = 0; i <= count; ++i) {
            const double t = double(i) * u + u * first;
            if (t < range.start || t > range.end)
                continue;
            const int x = int(std::trunc((t - range.start) / span * w));
            if (x < 0 || x > w)
                continue;
            Tick tick;
            tick.x = x;
            if (!anyLabelled || x - lastLabelled >= 80) {
                tick.label = FormatTime(t);
                lastLabelled = x;
                anyLabelled = true;
            }
            model.ticks.push_back(tick);
        }
    }

    if (!m_singleHandleMode)
        model.lengthText = FormatTime(mEndTime - mStartTime);
    if (m_isZoomed)
        model.zoomCaption = QStringLiteral("ZOOM MODE Range: ") + FormatTime(range.start) + QStringLiteral(" - ")
            + FormatTime(range.end);
    return model;
}

// ---- Zoom ----

double ContainerSlider::EaseInOutCubic(double t)
{
    if (t < 0.5)
        return 4 * t * t * t;
    const double f = 2 - 2 * t;
    return 1 - f * f * f / 2;
}

void ContainerSlider::StartZoomTimer()
{
    if (!m_zoomEnabled)
        return;
    if (mDraggingStart)
        m_zoomCenter = mStartTime;
    else if (mDraggingEnd)
        m_zoomCenter = mEndTime;
    mZoomTimer.setRunMode(TimerMode::Single);
}

void ContainerSlider::ZoomTimerAction()
{
    if (m_zoomEnabled)
        EnterZoomMode();
}

void ContainerSlider::EnterZoomMode()
{
    if (m_isZoomed || m_isAnimating)
        return;
    const double half = kZoomRange / 2;
    if (m_zoomCenter - half < 0)
        m_zoomCenter = half;
    else if (m_zoomCenter + half > mDuration)
        m_zoomCenter = mDuration - half;
    if (m_animationsEnabled) {
        StartZoomAnimation(true);
        return;
    }
    EnterZoomModeImmediate();
}

void ContainerSlider::finishScale(bool zoomed)
{
    m_isZoomed = zoomed;
    const DisplayRange range = zoomed ? zoomWindow() : DisplayRange { 0, mDuration };
    m_currentDisplayStart = range.start;
    m_currentDisplayEnd = range.end;
    if (zoomed)
        m_zoomThumbnailsLater.setRunMode(TimerMode::Single);
    else
        m_fullThumbnailsLater.setRunMode(TimerMode::Single);
    repaint();
    if (ZoomModeChanged)
        ZoomModeChanged(zoomed);
}

void ContainerSlider::EnterZoomModeImmediate()
{
    finishScale(true);
}

void ContainerSlider::ExitZoomModeImmediate()
{
    finishScale(false);
}

void ContainerSlider::ExitZoomMode()
{
    if (!m_isZoomed || m_isAnimating)
        return;
    if (m_generatingThumbnails)
        CancelThumbnailGeneration();
    if (m_animationsEnabled) {
        StartZoomAnimation(false);
        return;
    }
    ExitZoomModeImmediate();
}

void ContainerSlider::StartZoomAnimation(bool toZoom)
{
    if (!m_animationsEnabled) {
        if (toZoom)
            EnterZoomModeImmediate();
        else
            ExitZoomModeImmediate();
        return;
    }
    if (m_isAnimating)
        return;
    m_isAnimating = true;
    m_animatingToZoom = toZoom;
    m_animationStartTime = now();
    const DisplayRange zoom = zoomWindow();
    if (toZoom) {
        m_animationFromStart = 0;
        m_animationFromEnd = mDuration;
        m_animationToStart = zoom.start;
        m_animationToEnd = zoom.end;
    } else {
        m_animationFromStart = zoom.start;
        m_animationFromEnd = zoom.end;
        m_animationToStart = 0;
        m_animationToEnd = mDuration;
    }
    m_currentDisplayStart = m_animationFromStart;
    m_currentDisplayEnd = m_animationFromEnd;
    mAnimationTimer.setRunMode(TimerMode::Multiple);
}

void ContainerSlider::AnimationTimerAction()
{
    if (!m_isAnimating) {
        mAnimationTimer.setRunMode(TimerMode::Off);
        return;
    }
    const double p = std::min(1.0, (now() - m_animationStartTime) / m_animationDuration);
    const double e = EaseInOutCubic(p);
    m_currentDisplayStart = m_animationFromStart + e * (m_animationToStart - m_animationFromStart);
    m_currentDisplayEnd = m_animationFromEnd + e * (m_animationToEnd - m_animationFromEnd);
    repaint();
    if (p >= 1)
        CompleteZoomAnimation();
}

void ContainerSlider::CompleteZoomAnimation()
{
    m_isAnimating = false;
    mAnimationTimer.setRunMode(TimerMode::Off);
    finishScale(m_animatingToZoom);
}

void ContainerSlider::ForceCompleteAnimation()
{
    if (!m_isAnimating)
        return;
    CompleteZoomAnimation();
}

void ContainerSlider::ForceExitZoom()
{
    mZoomTimer.setRunMode(TimerMode::Off);
    if (m_isAnimating) {
        mAnimationTimer.setRunMode(TimerMode::Off);
        m_isAnimating = false;
    }
    m_isZoomed = false;
    m_currentDisplayStart = 0;
    m_currentDisplayEnd = mDuration;
    repaint();
    if (ZoomModeChanged)
        ZoomModeChanged(false);
}

void ContainerSlider::SetZoomEnabled(bool value)
{
    m_zoomEnabled = value;
    if (!value && m_isZoomed)
        ExitZoomModeImmediate();
    if (!value && m_isAnimating)
        ForceCompleteAnimation();
}

void ContainerSlider::SetAnimationsEnabled(bool value)
{
    m_animationsEnabled = value;
    if (!value && m_isAnimating)
        ForceCompleteAnimation();
}

void ContainerSlider::GenerateZoomThumbnails()
{
    if (!m_isZoomed || m_generatingThumbnails)
        return;
    const DisplayRange zoom = zoomWindow();
    GenerateThumbnailsForRange(zoom.start, zoom.end, true);
}
