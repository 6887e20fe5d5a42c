#include "forms/tools/WindowPreview.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <cmath>

namespace {

WindowPreview::EncodeHooks& hooks()
{
    static WindowPreview::EncodeHooks installed;
    return installed;
}

BatchItem itemAt(Integer index)
{
    return index >= 0 && index < Properties::batchList.size() ? Properties::batchList.at(index) : BatchItem();
}

bool pipePlayerRunning()
{
    return FormWindow::hasInstance<WindowFFmpegPlayer>() && FormWindow::instance<WindowFFmpegPlayer>().IsPlaying();
}

void setPreviewing(const BatchItem& item, bool previewing)
{
    if (item)
        item->withRunLock([previewing](batchObject& b) { b.isPreview = previewing; });
}

} // namespace

QString WindowPreview::noItemText()
{
    return QStringLiteral("No batch file selected to preview\n\nPlease select a batchfile.");
}

QString WindowPreview::multiPassText()
{
    return QStringLiteral("Preview is not available when 2-pass or 3-pass encoding is enabled.");
}

void WindowPreview::setEncodeHooks(EncodeHooks installed) { hooks() = std::move(installed); }

const WindowPreview::EncodeHooks& WindowPreview::encodeHooks() { return hooks(); }

bool WindowPreview::pipePlayerChosen()
{
    // Row 0 of the preview-player popup is the built-in player.
    return Preferences::shared().PrefPreviewPlayer == 0;
}

WindowPreview::WindowPreview()
    : FormWindow(QStringLiteral("WindowPreview"))
{
    setTitle(QStringLiteral("Preview"));
    ResizeWindow(800, 160);
    ContainerSlider5.setBounds(7, 13, 785, 110);
    CheckBoxMuteAudio.setBounds(7, 129, 106, 20);
    PushButtonPreview.setBounds(701, 127, 86, 29);
    ProgressBar1.setBounds(539, 107, 130, 20);
    CheckBoxMuteAudio.setCaption(QStringLiteral("Mute Audio"));
    CheckBoxMuteAudio.setValue(true);
    PushButtonPreview.setCaption(QStringLiteral("Preview"));
    ProgressBar1.setVisible(false);
    ProgressBar1.setEnabled(false);
    PushButtonPreview.setChangeHandler([this] { PushButtonPreview_Pressed(); });
    ContainerSlider5.TimeChanged = [this] { ContainerSlider5_TimeChanged(); };
    ContainerSlider5.MouseRelease = [this] { ContainerSlider5_MouseRelease(); };
}

QString WindowPreview::timeCodeText(double startFrame, double frameRate)
{
    QString text = QString::number(ContainerSlider::secondsAtFrame(startFrame, frameRate), 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

void WindowPreview::Initiate()
{
    m_item = Functions::selectedItem();
    if (!m_item)
        return;
    const batchObject& item = *m_item;
    const QString source = item.sourcePath.isAbsent() ? QString() : ShellWords::escape(item.sourcePath.path());
    const double fps = TextRules::numberValue(item.VideoFPS);
    const double rate = ContainerSlider::usableFrameRate(std::isfinite(fps) ? fps : 0);
    // A play time without frames ("00:00:10") counts from its whole second.
    QString playTime = item.PlayTime;
    if (!playTime.contains(QLatin1Char('.')))
        playTime += QStringLiteral(".00");
    const double frames = ContainerSlider::TimeToFrames(playTime, rate);
    ContainerSlider5.Initiate(source, Integer(std::trunc(frames)), rate, 5, 0, true);
    // The handle's first place, also when the slider could not be set up.
    ContainerSlider5_TimeChanged();
}

void WindowPreview::ContainerSlider5_TimeChanged()
{
    timeCode = timeCodeText(ContainerSlider5.GetStartTime(), ContainerSlider5.mFrameRate);
}

void WindowPreview::startPreview(Integer index)
{
    if (hooks().startEncodingPreview)
        hooks().startEncodingPreview(index);
}

void WindowPreview::PushButtonPreview_Pressed()
{
    const Integer selected = Properties::selectedBatch;
    const BatchItem item = itemAt(selected);
    if (!item) {
        DialogService::message(noItemText());
        return;
    }
    if (!item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front()
        && item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding >= 1) {
        DialogService::message(multiPassText());
        return;
    }
    previewBatchnumber = selected;
    if (ProgressBar1.visible())
        return;

    if (pipePlayerChosen()) {
        if (pipePlayerRunning()) {
            FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
            return;
        }
        PushButtonPreview.setCaption(QStringLiteral("Stop"));
        setPreviewing(item, true);
        startPreview(selected);
        return;
    }

    PushButtonPreview.setCaption(QStringLiteral("Stop"));
    setPreviewing(item, true);
    if (!hooks().hasEngine || !hooks().hasEngine(item)) {
        ProgressBar1.setEnabled(true);
        ProgressBar1.setVisible(true);
        startPreview(selected);
        return;
    }
    PushButtonPreview.setCaption(QStringLiteral("Preview"));
    setPreviewing(item, false);
    if (hooks().stop)
        hooks().stop(item, true);
}

void WindowPreview::ContainerSlider5_MouseRelease()
{
    ContainerSlider5_TimeChanged();
    const Integer selected = Properties::selectedBatch;
    if (pipePlayerRunning()) {
        FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
        PushButtonPreview.setCaption(QStringLiteral("Stop"));
        setPreviewing(itemAt(selected), true);
        startPreview(selected);
        return;
    }
    if (!pipePlayerChosen())
        return;
    if (!TextRules::equals(PushButtonPreview.caption(), u"Stop"))
        return;
    if (const BatchItem item = itemAt(selected); item && hooks().hasEngine && hooks().hasEngine(item) && hooks().stop)
        hooks().stop(item, true);
    startPreview(selected);
}

bool WindowPreview::closeRequested(bool appQuitting)
{
    if (FormWindow::hasInstance<WindowFFmpegPlayer>())
        FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
    if (appQuitting)
        return false;
    hide();
    const BatchItem item = itemAt(previewBatchnumber);
    if (item && hooks().hasEngine && hooks().hasEngine(item)) {
        setPreviewing(item, false);
        if (hooks().stop)
            hooks().stop(item, false);
    }
    ProgressBar1.setEnabled(false);
    ProgressBar1.setVisible(false);
    return true;
}
