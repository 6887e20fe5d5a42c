#pragma once

// The built-in pipe player: a black window that plays a live preview of one
// batch item with the item's current settings.
//
// StartPreview() first has the item's line prepared (the analysis passes its
// settings ask for fill its placeholders), then starts the pipeline of the
// prepared line and the decoder command in an FFmpegPipePlayer and polls it
// every 10 ms; the view paints CurrentFrame fitted into the window. The
// preview ends at the end of the stream (silently), on a failure (with the
// player's message), or when the user stops it: Escape, a click in the
// picture, closing the window, a Preview button or a time slider. Every end
// goes through StopPreview(), which leaves no program running, puts the
// item back to idle and every Preview button back to "Preview", and hides
// the window.
//
// The preparation is made by the encode room (setPreparationMaker); without
// one the item's line is used as it is. It has 60 seconds to finish.

#include "forms/kit/Canvas.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/Timer.h"
#include "forms/tools/FFmpegPipePlayer.h"
#include "model/FieldTypes.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

// The preparation of a preview's line.
class PreviewPreparation {
public:
    enum class State { Running, Prepared, Failed };
    virtual ~PreviewPreparation() = default;
    // Starts the work; runs once, after StartPreview has marked the item.
    virtual void start() = 0;
    virtual State state() const = 0;
    // Once prepared: the line to run after the ffmpeg program, with any start
    // and length that black-frame detection found in front.
    virtual QString preparedCommand() const = 0;
    // Once failed: what went wrong, for the message.
    virtual QString failureText() const = 0;
    // Destroying a preparation ends its work and its programs.
};

class WindowFFmpegPlayer : public FormWindow {
public:
    using PreparationMaker = std::function<std::unique_ptr<PreviewPreparation>(Integer itemIndex)>;

    WindowFFmpegPlayer();
    ~WindowFFmpegPlayer() override;

    static QString windowTitle();
    // The text shown between the launch and the first frame.
    static QString waitingText();
    static constexpr qint64 kPreparationLimitMicroseconds = 60000000;

    Canvas VideoCanvas { this, QStringLiteral("VideoCanvas") };
    Timer PlaybackTimer { this, QStringLiteral("PlaybackTimer"), 10, TimerMode::Off };

    void StartPreview(Integer itemIndex, const QString& decoder);
    void StopPreview();
    bool isPlaying() const { return IsPlaying(); }
    bool IsPlaying() const;

    void PlaybackTimer_Action();
    // Escape (27) stops; other keys are left. True when consumed.
    bool VideoCanvas_KeyDown(int key);
    // Any click in the picture stops.
    bool VideoCanvas_MouseDown();

    // What the view paints: black, then nothing during the preparation, the
    // waiting text until the first frame, then the frame fitted.
    enum class Picture { Black, Waiting, Frame };
    Picture picture() const;
    const QImage& currentFrame() const;
    // Where a frame of `frame` size is drawn in an area of `area`: scaled to
    // fit (enlarged too), centred.
    static QRectF fittedRect(const QSize& frame, const QSize& area);

    // The two programs of the pipeline for the prepared line.
    static QList<Command> pipelineStages(const QString& preparedCommand, const QString& decoder);
    // The pipeline as the item's terminal shows it.
    static QString pipelineText(const QString& preparedCommand, const QString& decoder);

    // The preview buttons of the windows that start previews: the colour
    // window of item `itemIndex` first, when it has one, then the preview,
    // crop, overlay and logo-removal windows.
    static std::vector<PushButton*> previewButtons(Integer itemIndex);

    static void setPreparationMaker(PreparationMaker maker);
    // For tests: the clock (microseconds) and the sound of the players made
    // from now on.
    void setPlayerParts(FFmpegPipePlayer::Clock clock, FFmpegPipePlayer::AudioMaker audio);
    const FFmpegPipePlayer* player() const { return mPlayer.get(); }
    bool preparing() const { return mPreparation != nullptr; }

    Integer mBatchNumber = -1;
    QString mDecoder;
    // Without title bar and border: the preferences' "Hide Preview Window
    // border", read at every start.
    bool borderless = false;

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void fail(QString message);

    std::unique_ptr<PreviewPreparation> mPreparation;
    bool m_preparationStarted = false;
    qint64 m_preparationSince = 0;
    std::unique_ptr<FFmpegPipePlayer> mPlayer;
    FFmpegPipePlayer::Clock m_clock;
    FFmpegPipePlayer::AudioMaker m_audio;
};
