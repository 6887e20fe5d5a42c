#pragma once

// The time-range control of the editor windows: a timeline canvas with a
// start handle and an end handle (or the start handle alone), a strip of
// thumbnails of the movie under the handles, a zoom that magnifies 300
// frames around a held handle, and two time fields below the canvas in which
// the start and the end can be typed.
//
// Every position, length and duration is a frame number of the movie, held
// as a double (frame 0 is the first frame); only `mFrameRate` relates frames
// to time. A time code reads HH:MM:SS.FF, FF being the frame within its
// second, not hundredths.
//
// The control is headless: its view (ui/kit/ContainerSliderView) reports
// the canvas size, the mouse and the fields' keys and focus, and paints what
// paintModel() describes. Everything runs on the main thread except the
// thumbnail workers (ThumbnailGeneratorThread), whose pictures reach the
// control by queued calls tagged with their generation: a cancelled
// generation's pictures are dropped on arrival and its ffmpeg processes are
// ended.
//
// A movie without a usable frame rate (0, negative or not a number: an
// audio-only item, an unparsed rate) is timed at 25 frames per second;
// rateAssumed() then says so, and the control shows a note.

#include "forms/kit/Canvas.h"
#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"
#include "model/FieldTypes.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ThumbnailCache;
struct ThumbnailDelivery;
struct ThumbnailGeneration;

// A time field of the slider: a text field that also keeps its caret and
// selection, and can ask its view for the keyboard focus.
class SliderTimeField : public TextField {
public:
    using TextField::TextField;

    // Caret (selection start) and selection length, in characters; the view
    // reports them before each typed change and shows them after.
    qint64 SelStart = 0;
    qint64 SelLength = 0;
    // Selects the whole text and asks the view for the keyboard focus.
    void selectAllAndFocus();
    // Counts the focus requests; the view takes the focus when it grows.
    int focusRequests() const { return m_focusRequests; }
    // Puts the caret at `position` and tells the view.
    void setCaret(qint64 position) { setSelection(position, 0); }
    // Selects `length` characters from `start` and tells the view.
    void setSelection(qint64 start, qint64 length);

    // True while the field's own text-change handler writes the completed
    // text back, so that the change this causes is ignored.
    bool updatingFromCode = false;

private:
    int m_focusRequests = 0;
};

class ContainerSlider : public Control {
public:
    // Design size of the control and its canvas.
    static constexpr int kDesignWidth = 832;
    static constexpr int kDesignHeight = 130;
    static constexpr int kCanvasDesignHeight = 118;
    // The rate a movie without a usable one is timed at.
    static constexpr double kAssumedFrameRate = 25.0;
    // The note shown while that rate is assumed.
    static QString assumedRateNote();

    explicit ContainerSlider(FormWindow* window = nullptr, QString name = {});
    ~ContainerSlider() override;

    // ---- Movie and selection (public fields, as the owners read them) ----
    QString mVideoPath; // shell-escaped; empty: no movie
    QString mFFmpegPath; // shell-escaped
    double mDuration = 0;
    double mFrameRate = 0;
    double mStartTime = 0;
    double mEndTime = 0;
    bool mDraggingStart = false;
    bool mDraggingEnd = false;
    bool mDraggingRange = false;

    // ---- Thumbnail strip ----
    QList<QImage> mThumbnails;
    Integer mThumbnailWidth = 60;
    Integer mThumbnailHeight = 60;
    bool mCancelGeneration = false;

    // ---- Child controls ----
    Canvas TimeSliderCanvas;
    Timer mZoomTimer;
    Timer mProgressTimer;
    Timer mAnimationTimer;
    SliderTimeField StartTimeField;
    SliderTimeField EndTimeField;
    SliderTimeField StartTimeField1;

    // ---- Events to the window that places the control ----
    Handler TimeChanged;
    Handler MouseRelease;
    std::function<void(bool zoomed)> ZoomModeChanged;

    // ---- Set-up ----
    // Sets the control up for one movie: `videoPath` shell-escaped, the
    // length in frames, the rate, the handles (a start of 0 and an end of 0
    // leave them at the ends) and single-handle mode. False, with the movie
    // and handles as they were, when no ffmpeg program is set.
    bool Initiate(const QString& videoPath, Integer durationFrames, double frameRate, Integer startFrame,
        Integer endFrame, bool singleHandle);
    // The rate the control times a movie of `frameRate` at.
    static double usableFrameRate(double frameRate);
    bool rateAssumed() const { return m_rateAssumed; }

    double GetStartTime() const { return mStartTime; }
    double GetEndTime() const { return mEndTime; }
    // Length of the selection (not of the movie, which is mDuration).
    double GetDuration() const { return mEndTime - mStartTime; }
    void SetStartTime(double frame);
    void SetStartTimeNoFieldsUpdate(double frame);
    void SetEndTime(double frame);
    void SetEndTimeNoFieldsUpdate(double frame);
    bool singleHandleMode() const { return m_singleHandleMode; }

    // ---- Time texts ----
    static QString FramesToTime(Integer frame, double frameRate);
    static double TimeCodeToSeconds(const QString& timeCode, double frameRate);
    // The time of `frame` (whole frames) as its time code reads at the
    // usable rate for `frameRate`, in seconds: what a frame grab seeks to.
    static double secondsAtFrame(double frame, double frameRate);
    static double TimeToFrames(const QString& timeCode, double frameRate);
    // The canvas's own rule, at mFrameRate.
    QString FormatTime(double frame) const;
    // The typing aid of the time fields.
    static QString FormatTimeInput(const QString& text);
    // Whether a typed time code may be applied to this movie.
    bool ValidateTimeString(const QString& text) const;

    // ---- Canvas ----
    // The view's canvas size; a change schedules a new strip.
    void setCanvasSize(int width, int height);
    // The mouse on the canvas, in canvas pixels.
    bool TimeSliderCanvas_MouseDown(Integer x, Integer y);
    void TimeSliderCanvas_MouseDrag(Integer x, Integer y);
    void TimeSliderCanvas_MouseUp(Integer x, Integer y);

    // What the canvas shows, for the view to paint.
    struct Tick {
        int x = 0;
        QString label; // empty: a tick without label
    };
    struct Slot {
        int x = 0;
        int y = 0;
        QImage picture;
        bool scaled = false; // drawn scaled to the slot size
        int shadeLeftFrom = 0, shadeLeftTo = 0; // shaded part left of the start
        int shadeRightFrom = 0, shadeRightTo = 0; // shaded part right of the end
    };
    struct PaintModel {
        int width = 0;
        int height = 0;
        double displayStart = 0;
        double displayEnd = 0;
        int trackY = 0;
        int startX = 0;
        int endX = 0;
        bool startDragged = false;
        bool endDragged = false;
        bool showEnd = true;
        std::vector<Slot> strip;
        std::vector<Tick> ticks;
        QString lengthText; // empty in single-handle mode
        QString zoomCaption; // empty unless zoomed
        QString note; // the assumed-rate note, or empty
    };
    PaintModel paintModel() const;

    // ---- Zoom ----
    void SetZoomEnabled(bool value);
    bool GetZoomEnabled() const { return m_zoomEnabled; }
    void SetAnimationsEnabled(bool value);
    bool GetAnimationsEnabled() const { return m_animationsEnabled; }
    bool isZoomed() const { return m_isZoomed; }
    bool isAnimating() const { return m_isAnimating; }
    double zoomCenter() const { return m_zoomCenter; }
    static constexpr double kZoomRange = 300;
    static double EaseInOutCubic(double t);
    // Ends zoom and any animation at once, leaving the strip alone.
    void ForceExitZoom();
    // The clock of the animation and of the hold detection, in seconds
    // (tests install their own).
    void setClock(std::function<double()> secondsNow) { m_clock = std::move(secondsNow); }

    // ---- Thumbnail strip and cache ----
    bool generatingThumbnails() const { return m_generatingThumbnails; }
    bool thumbnailsGenerated() const { return m_thumbnailsGenerated; }
    int activeThreads() const { return m_activeThreads; }
    int completedThumbnails() const { return m_completedThumbnails; }
    int totalThumbnails() const { return m_totalThumbnails; }
    const QList<double>& thumbnailTimes() const { return m_thumbnailTimes; }
    // The slots each worker of a generation takes: {first, last} per worker.
    static std::vector<std::pair<int, int>> workerRuns(int slotCount);
    // Slot count for a canvas width and slot width: at least 1.
    static int slotCount(int canvasWidth, int slotWidth);
    // The process groups of the current workers' running ffmpeg programs.
    QList<qint64> runningProcessGroups() const;

    void GenerateThumbnailsForRange(double startFrame, double endFrame, bool force);
    void GenerateThumbnails();
    void RegenerateFullThumbnails();
    void ForceRegenerateFullThumbnails();
    void GenerateThumbnailsForCurrentView();
    void CancelThumbnailGeneration();
    void SetThumbnailWidth(Integer pixels);
    void SetThumbnailHeight(Integer pixels);

    // The cache, keyed by the whole frame (halves away from zero).
    static constexpr int kCacheMaxSize = 100;
    QImage GetCachedThumbnail(double frame) const;
    void CacheThumbnail(double frame, const QImage& picture);
    int cacheSize() const;
    void ClearCache();
    static QImage CreatePlaceholderThumbnail(Integer width, Integer height);

    // Deliveries of the workers, on the main thread; those of another
    // generation than the current one are dropped.
    void OnThumbnailReady(quint64 generation, Integer index, const QImage& picture, double frame);
    void OnThreadCompleted(quint64 generation);

private:
    void SetSingleHandleMode(bool singleHandle);
    void SetDuration(double durationFrames, double frameRate);
    void SetVideoPath(const QString& videoPath, const QString& ffmpegPath);
    void SetRange(double startFrame, double endFrame);
    void setStart(double frame, bool updateFields);
    void setEnd(double frame, bool updateFields);
    void raiseTimeChanged();
    void repaint() { TimeSliderCanvas.Invalidate(); }

    // Time fields.
    void UpdateTimeFields();
    bool ApplyTimesFromFields();
    void wireTimeField(SliderTimeField& field, bool endField);
    void timeFieldTextChanged(SliderTimeField& field);
    void timeFieldFocusLost(SliderTimeField& field, bool endField);

    // Canvas.
    struct DisplayRange {
        double start = 0;
        double end = 0;
    };
    DisplayRange displayRange() const;
    DisplayRange zoomWindow() const;
    double uncutZoomStart() const { return m_zoomCenter - kZoomRange / 2; }
    int canvasWidth() const;
    int canvasHeight() const;
    void HandleTimelineResize();

    // Zoom.
    void StartZoomTimer();
    void ZoomTimerAction();
    void EnterZoomMode();
    void EnterZoomModeImmediate();
    void ExitZoomMode();
    void ExitZoomModeImmediate();
    void StartZoomAnimation(bool toZoom);
    void AnimationTimerAction();
    void CompleteZoomAnimation();
    void ForceCompleteAnimation();
    void GenerateZoomThumbnails();
    void finishScale(bool zoomed);
    double now() const;

    // Strip.
    void CheckThumbnailProgress();

    bool m_singleHandleMode = false;
    bool m_rateAssumed = false;
    QString m_lastValidStartTime;
    QString m_lastValidEndTime;
    Integer m_dragOffset = 0;
    double m_rangeDragStartTime = 0;
    double m_rangeDragEndTime = 0;
    // The drag handler's own values, kept between drags.
    Integer m_lastDragX = 0;
    Integer m_lastDragY = 0;
    double m_stillSince = 0;
    // Where the pointer is while the button is down; the drag repeater
    // sends it again while the pointer rests.
    Integer m_pointerX = 0;
    Integer m_pointerY = 0;
    bool m_buttonDown = false;

    bool m_zoomEnabled = false;
    bool m_isZoomed = false;
    double m_zoomCenter = 0;
    bool m_animationsEnabled = false;
    bool m_isAnimating = false;
    bool m_animatingToZoom = false;
    double m_animationDuration = 0.3;
    double m_animationStartTime = 0;
    double m_animationFromStart = 0, m_animationFromEnd = 0;
    double m_animationToStart = 0, m_animationToEnd = 0;
    double m_currentDisplayStart = -1;
    double m_currentDisplayEnd = -1;
    std::function<double()> m_clock;

    QList<double> m_thumbnailTimes;
    int m_activeThreads = 0;
    int m_completedThumbnails = 0;
    int m_totalThumbnails = 0;
    bool m_generatingThumbnails = false;
    bool m_thumbnailsGenerated = false;
    quint64 m_generationId = 0;
    std::shared_ptr<ThumbnailGeneration> m_generation;
    std::shared_ptr<ThumbnailCache> m_cache;
    std::shared_ptr<ThumbnailDelivery> m_delivery;

    // The deferred calls, one-shot on the main thread.
    Timer m_generateLater; // 100 ms: a new movie or slot size
    Timer m_resizeLater; // 250 ms after a resize
    Timer m_resizeRebuildLater; // 250 ms after that
    Timer m_rebuildLater; // 1000 ms after a large change of the selection
    Timer m_exitZoomLater; // 500 ms after a release while zoomed
    Timer m_zoomThumbnailsLater; // 100 ms after zooming in
    Timer m_fullThumbnailsLater; // 100 ms after zooming out
    // Repeats the last drag position while the button is held and the
    // pointer rests: Qt sends no moves then.
    Timer m_dragRepeat;
};
