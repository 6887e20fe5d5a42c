#include "forms/tools/editors/EditorPreview.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

namespace EditorPreview {

namespace {

    bool pipePlayerBusy()
    {
        return FormWindow::hasInstance<WindowFFmpegPlayer>() && FormWindow::instance<WindowFFmpegPlayer>().IsPlaying();
    }

    void stopPipePlayer()
    {
        if (FormWindow::hasInstance<WindowFFmpegPlayer>())
            FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
    }

    void setPreviewing(const BatchItem& item, bool previewing)
    {
        if (item)
            item->withRunLock([previewing](batchObject& b) { b.isPreview = previewing; });
    }

    bool hasEngine(const BatchItem& item)
    {
        const auto& hooks = WindowPreview::encodeHooks();
        return item && hooks.hasEngine && hooks.hasEngine(item);
    }

    void stopEngine(const BatchItem& item)
    {
        if (const auto& hooks = WindowPreview::encodeHooks(); hooks.stop)
            hooks.stop(item, true);
    }

    // The caption reads "Stop" before the line is compiled: the compiler
    // takes the preview's start from a shown editor whose button says so.
    void start(PushButton& button, const BatchItem& item, qint64 index)
    {
        button.setCaption(QStringLiteral("Stop"));
        setPreviewing(item, true);
        if (const auto& hooks = WindowPreview::encodeHooks(); hooks.startEncodingPreview)
            hooks.startEncodingPreview(index);
    }

} // namespace

void followPlayerChoice(FormWindow& window, PushButton& button)
{
    window.addObserver([&window, &button](FormWindowChange change) {
        if ((change == FormWindowChange::Shown && window.shown()) || change == FormWindowChange::Raised) {
            const bool pipePlayer = WindowPreview::pipePlayerChosen();
            button.setVisible(pipePlayer);
            if (pipePlayer)
                button.setEnabled(true);
        }
    });
}

bool press(PushButton& button, const BatchItem& item, const BeforeStart& beforeStart)
{
    const qint64 index = item ? Properties::batchList.indexOf(item) : -1;
    if (index < 0) {
        DialogService::current().showMessage(WindowPreview::noItemText());
        return false;
    }
    if (!item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front()
        && item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding >= 1) {
        DialogService::current().showMessage(WindowPreview::multiPassText());
        return false;
    }
    if (WindowPreview::pipePlayerChosen()) {
        if (pipePlayerBusy()) {
            // Stops the preview whichever window started it; nothing new
            // starts with this press.
            stopPipePlayer();
            button.setCaption(QStringLiteral("Preview"));
            return true;
        }
        if (beforeStart)
            beforeStart();
        start(button, item, index);
        return true;
    }
    // An outside player (the preferences changed while the window was up):
    // a second press ends the item's preview engine and its player.
    if (!hasEngine(item)) {
        if (beforeStart)
            beforeStart();
        start(button, item, index);
        return false;
    }
    button.setCaption(QStringLiteral("Preview"));
    setPreviewing(item, false);
    stopEngine(item);
    return false;
}

void sliderReleased(PushButton& button, const BatchItem& item)
{
    const qint64 index = item ? Properties::batchList.indexOf(item) : -1;
    if (index < 0)
        return;
    if (pipePlayerBusy()) {
        stopPipePlayer();
        start(button, item, index);
        return;
    }
    if (!WindowPreview::pipePlayerChosen() || !TextRules::equals(button.caption(), u"Stop"))
        return;
    if (hasEngine(item))
        stopEngine(item);
    start(button, item, index);
}

void windowClosing(PushButton& button, const BatchItem& item)
{
    stopPipePlayer();
    // Only a preview's engine goes; an encode of the item runs on.
    if (item && item->isPreview && hasEngine(item)) {
        stopEngine(item);
        setPreviewing(item, false);
    }
    button.setCaption(QStringLiteral("Preview"));
}

} // namespace EditorPreview
