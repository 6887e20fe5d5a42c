#pragma once

// The trimming window: the start and the end of a batch item, chosen on a
// time-range slider with its two time fields and their stepping arrows, and
// shown as a still of the start frame (or of the end frame while the end is
// being moved) above it.
//
// Every change of the range is written at once into the item's five trimming
// texts (start and stop as hh:mm:ss, their frames as two digits, the length
// as hh:mm:ss), always into the item the window was set up for, even when the
// selection changes while it is open. The start never reaches the end.
//
// The still is grabbed by ffmpeg in the window's worker thread, one request
// at a time; a request while one runs is dropped, and letting go of the
// slider replaces a grab of a position the handle has left. A cancelled or
// replaced request ends its ffmpeg and its answer is dropped; answers reach
// the window by queued calls. The worker keeps an ffmpeg started and waiting
// for its input, so a grab does not wait for the program to load; that
// ffmpeg seeks exactly as one given the seek before its input. An item without a frame rate cannot be trimmed by frames: the
// slider and the arrows stay disabled and the window says why.

#include "forms/kit/Canvas.h"
#include "forms/kit/ContainerSlider.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/Timer.h"
#include "forms/kit/UpDownArrows.h"
#include "model/batchObject.h"

#include <QImage>

#include <atomic>
#include <memory>

struct TrimmingPreviewDelivery;
class VideoPreviewThread;

class WindowTrimmingNew : public FormWindow {
public:
    WindowTrimmingNew();
    ~WindowTrimmingNew() override;

    Label Label1 { this, QStringLiteral("Label1") };
    // Why the range cannot be set, when it cannot; empty otherwise.
    Label LabelNote { this, QStringLiteral("LabelNote") };
    Canvas CanvasPreview { this, QStringLiteral("CanvasPreview") };
    ContainerSlider ContainerSlider1 { this, QStringLiteral("ContainerSlider1") };
    UpDownArrows UpDownArrows1 { this, QStringLiteral("UpDownArrows1") };
    UpDownArrows UpDownArrows2 { this, QStringLiteral("UpDownArrows2") };
    Timer PreviewUpdateTimer { this, QStringLiteral("PreviewUpdateTimer"), 66, TimerMode::Off };

    Integer CanvasPreviewHeight = 0;
    Integer CanvasPreviewWidth = 0;
    double mCurrentPreviewFrame = 0;
    QImage mCurrentPreviewImage;
    QString mFFmpegPath; // shell-escaped
    QString mVideoPath; // shell-escaped
    double mFrameRate = 30;
    bool mPreviewGenerating = false;

    // The text shown while the item has no frame rate.
    static QString noFrameRateText();

    // Sets the window up for the selected item: paths, frame rate, range,
    // and a still 100 ms later.
    void initiate();
    // The item the window was set up for.
    BatchItem item() const { return m_item; }

    void SetVideoPathTrimming(const QString& videoPath, const QString& ffmpegPath);
    void ContainerSlider1_TimeChanged();
    void ContainerSlider1_MouseRelease();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void UpDownArrows2_Up();
    void UpDownArrows2_Down();

    // The preview canvas's size, as the view lays it out.
    void setCanvasPreviewSize(Integer width, Integer height);

    // ---- The still ----
    void UpdatePreview();
    void UpdatePreviewEnd();
    void GeneratePreviewForFrame(double frame);
    void CancelPreview();
    void OnPreviewReady(quint64 request, const QImage& picture, double frame);
    QImage CreatePreviewPlaceholder() const;
    // Grabs started so far.
    int previewRuns() const { return m_previewRuns; }
    // Of the grabs delivered, those done by an ffmpeg started beforehand.
    int previewRunsOfAReadyProgram() const;
    // The seek text of a frame: two decimals, a point in every locale.
    static QString previewSeekText(double frame, double frameRate);
    // The grab's command line, the program first.
    static QString previewCommandLine(
        const QString& ffmpegPath, const QString& videoPath, double frame, double frameRate, Integer width);
    // The arguments of an ffmpeg started before its grab: it waits for a
    // concat list on standard input that names the source and the seek
    // (stillListForReadyProgram), and writes the same JPEG as the command
    // above.
    static QStringList readyProgramArguments(Integer width);
    // The list for that ffmpeg: `source` (a plain path) entered at `seekText`
    // seconds after the source's start, which lies `startMicroseconds` into
    // its time stamps.
    static QByteArray stillListForReadyProgram(const QString& source, const QString& seekText, qint64 startMicroseconds);
    // The start of a source's time stamps from the report of "ffmpeg -i";
    // 0 when it gives none, -1 when the report has no duration line.
    static qint64 sourceStartFromReport(const QString& report);
    // Where a still of `picture` is drawn on a canvas of `canvas`: fitted and
    // centred.
    static QRect fittedRect(const QSize& picture, const QSize& canvas);

    // ---- Stepping ----
    struct TimeCode {
        bool valid = false; // three segments or more
        int segments = 0;
        qint64 h = 0, m = 0, s = 0, f = 0;
    };
    enum class Segment { Hours, Minutes, Seconds, Frame };
    // Reads hh:mm:ss, hh:mm:ss.ff and hh:mm:ss:ff.
    static TimeCode parseTimeCode(const QString& text);
    static qint64 frameCount(qint64 h, qint64 m, qint64 s, qint64 f, double fps);
    // The segment the caret stands in, and its selection in the text.
    static Segment locateSegment(const QString& text, qint64 caret, qint64* selStart, qint64* selLength);
    // A frame count split into whole units at `fps`.
    static TimeCode splitFrames(double frames, double fps);
    static QString stepMessage();

protected:
    void Event_Open() override;
    bool closeRequested(bool appQuitting) override;

private:
    enum class Arrow { StartUp, StartDown, EndUp, EndDown };
    void step(Arrow arrow);
    void initPreviewDelivery();
    void endPreviewDelivery();
    // Keeps an ffmpeg started for the next grab while the window is open.
    void keepPreviewProgramReady(bool ready);
    double itemFrameRate() const;

    BatchItem m_item;
    bool m_framesUsable = true;
    bool m_previewOfEnd = false; // the still shows the end handle's frame
    Timer m_previewLater { nullptr, QString(), 100, TimerMode::Off };
    std::shared_ptr<std::atomic_bool> m_previewCancel;
    std::shared_ptr<TrimmingPreviewDelivery> m_delivery;
    VideoPreviewThread* m_previewThread = nullptr;
    double m_previewFrame = 0; // the frame of the grab that runs
    quint64 m_previewRequest = 0;
    int m_previewRuns = 0;
};
