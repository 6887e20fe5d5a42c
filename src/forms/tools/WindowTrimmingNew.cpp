#include "forms/tools/WindowTrimmingNew.h"

#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <cmath>

QString WindowTrimmingNew::noFrameRateText()
{
    return QStringLiteral("Trimming needs the frame rate of the video, and this item has none.");
}

WindowTrimmingNew::WindowTrimmingNew()
    : FormWindow(QStringLiteral("WindowTrimmingNew"))
{
    setTitle(QStringLiteral("Trimming"));
    ResizeWindow(1000, 756);
    Label1.setText(QStringLiteral("Trimming"));
    CanvasPreview.setBounds(20, 52, 960, 558);
    ContainerSlider1.setBounds(16, 637, 967, 110);
    ContainerSlider1.TimeChanged = [this] { ContainerSlider1_TimeChanged(); };
    ContainerSlider1.MouseRelease = [this] { ContainerSlider1_MouseRelease(); };
    UpDownArrows1.upHandler = [this] { UpDownArrows1_Up(); };
    UpDownArrows1.downHandler = [this] { UpDownArrows1_Down(); };
    UpDownArrows2.upHandler = [this] { UpDownArrows2_Up(); };
    UpDownArrows2.downHandler = [this] { UpDownArrows2_Down(); };
    PreviewUpdateTimer.setChangeHandler([this] { CanvasPreview.Invalidate(); });
    m_previewLater.setChangeHandler([this] { UpdatePreview(); });
    initPreviewDelivery();
}

WindowTrimmingNew::~WindowTrimmingNew()
{
    CancelPreview();
    endPreviewDelivery();
}

void WindowTrimmingNew::Event_Open()
{
    mCurrentPreviewFrame = 0;
    mPreviewGenerating = false;
    CanvasPreviewWidth = CanvasPreview.Width();
    CanvasPreviewHeight = CanvasPreview.Height();
}

bool WindowTrimmingNew::closeRequested(bool appQuitting)
{
    PreviewUpdateTimer.setRunMode(TimerMode::Off);
    keepPreviewProgramReady(false);
    if (appQuitting)
        return false;
    hide();
    return true;
}

void WindowTrimmingNew::setCanvasPreviewSize(Integer width, Integer height)
{
    CanvasPreview.setBounds(CanvasPreview.Left(), CanvasPreview.Top(), width, height);
    CanvasPreviewWidth = width;
    CanvasPreviewHeight = height;
}

double WindowTrimmingNew::itemFrameRate() const
{
    if (!m_item)
        return 0;
    const double rate = TextRules::numberValue(m_item->VideoFPS);
    return std::isfinite(rate) && rate > 0 ? rate : 0;
}

void WindowTrimmingNew::initiate()
{
    PreviewUpdateTimer.setRunMode(TimerMode::Multiple);
    m_item = Functions::selectedItem();
    if (!m_item)
        return;
    const batchObject& it = *m_item;
    const QString videoPath = it.sourcePath.isAbsent() ? QString() : ShellWords::escape(it.sourcePath.path());
    mFrameRate = itemFrameRate();
    // Without a frame rate the slider times the item at its assumed rate,
    // and nothing here may be set by frames.
    m_framesUsable = mFrameRate > 0;
    const double rate = ContainerSlider::usableFrameRate(mFrameRate);
    mFrameRate = rate;
    SetVideoPathTrimming(videoPath,
        Properties::FFmpegPath.isAbsent() ? QString() : ShellWords::escape(Properties::FFmpegPath.path()));
    const double total = ContainerSlider::TimeToFrames(it.PlayTime, rate);
    const Integer start = Integer(std::trunc(ContainerSlider::TimeToFrames(
        it.EncodeTrimmingStart + QLatin1Char('.') + it.EncodeTrimmingStartFrame, rate)));
    const Integer end = Integer(
        std::trunc(ContainerSlider::TimeToFrames(it.EncodeTrimmingStop + QLatin1Char('.') + it.EncodeTrimmingStopFrame, rate)));
    ContainerSlider1.setEnabled(m_framesUsable);
    UpDownArrows1.setEnabled(m_framesUsable);
    UpDownArrows2.setEnabled(m_framesUsable);
    LabelNote.setText(m_framesUsable ? QString() : noFrameRateText());
    if (!m_framesUsable) {
        // The slider shows the item at its assumed rate; the item's texts
        // stay as they are.
        ContainerSlider1.Initiate(videoPath, Integer(std::trunc(total)), 0, 0, 0, false);
        return;
    }
    keepPreviewProgramReady(true);
    ContainerSlider1.Initiate(videoPath, Integer(std::trunc(total)), rate, start, end, false);
    m_previewLater.setRunMode(TimerMode::Single);
}

void WindowTrimmingNew::SetVideoPathTrimming(const QString& videoPath, const QString& ffmpegPath)
{
    mVideoPath = videoPath;
    mFFmpegPath = ffmpegPath;
    CancelPreview();
    mCurrentPreviewImage = QImage();
    mCurrentPreviewFrame = 0;
    CanvasPreview.Invalidate();
}

void WindowTrimmingNew::ContainerSlider1_TimeChanged()
{
    if (!m_item || !m_framesUsable)
        return;
    batchObject& it = *m_item;
    const QString start = ContainerSlider1.StartTimeField.text();
    const QString end = ContainerSlider1.EndTimeField.text();
    it.EncodeTrimmingStart = start.left(8);
    it.EncodeTrimmingStartFrame = start.right(2);
    it.EncodeTrimmingStop = end.left(8);
    it.EncodeTrimmingStopFrame = end.right(2);
    it.EncodeTrimmingLength = ContainerSlider::FramesToTime(
        Integer(std::trunc(ContainerSlider1.GetDuration())), ContainerSlider1.mFrameRate)
                                  .left(8);
    UpdatePreview();
}
