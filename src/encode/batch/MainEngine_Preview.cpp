// The poll action of a preview in an outside player, and the player checks.

#include "encode/batch/MainEngine.h"

#include "core/TextRules.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "platform/DockTile.h"
#include "platform/RunningProcesses.h"

#include <QTimer>

namespace {

// The process name of QuickTime Player. No such player exists on this
// system, so a preview that names it never finds it running.
const QString kQuickTimePlayerName = QStringLiteral("QuickTime Player");

void hidePreviewProgress()
{
    ProgressBar& progress = FormWindow::instance<WindowPreview>().ProgressBar1;
    progress.setEnabled(false);
    progress.setVisible(false);
}

} // namespace

bool MainEngine::CheckIfQTPLRunning() { return RunningProcesses::anyNamed(kQuickTimePlayerName); }

bool MainEngine::CheckIfffPlayRunning() { return FormWindow::instance<WindowFFmpegPlayer>().isPlaying(); }

void MainEngine::TimerActionPreview()
{
    // The flags are those of the runner of the engine the item holds: this
    // one while its preview runs. Without item, engine or runner there is
    // nothing left to watch.
    const MainEngine* held = m_item ? m_item->Engine.as<MainEngine>() : nullptr;
    FFmpegEngine* heldRunner = held ? held->runner() : nullptr;
    if (!heldRunner || !m_runner) {
        if (mTimer)
            mTimer->stop();
        return;
    }
    const bool quickTime = TextRules::equals(previewPlayer, u"QT");

    if (heldRunner->PreviewIsEncoded()) {
        hidePreviewProgress();
        // QuickTime Player stays open after the preview; the preview ends
        // when the user quits it.
        if (quickTime && !CheckIfQTPLRunning())
            heldRunner->setPreviewIsStopped(true);
    }

    // A runner that failed or was killed before it could show the preview
    // never reports the player's end: the preview is over all the same.
    const FFmpegEngine::Outcome outcome = m_runner->outcome();
    if (!m_runner->PreviewIsStopped() && outcome != FFmpegEngine::Outcome::Failed
        && outcome != FFmpegEngine::Outcome::Stopped)
        return;

    mTimer->stop();
    for (PushButton* button : WindowFFmpegPlayer::previewButtons(itemIndex()))
        button->setCaption(QStringLiteral("Preview"));
    m_item->withRunLock([](batchObject& it) {
        it.status = batchObject::kStatusIdle;
        it.IsConverting = false;
        it.isPreview = false;
    });
    DockTile::resetProgress();
    hidePreviewProgress();
    // The item lets go of the engine; it goes after this tick.
    m_ended = true;
    closingStep(17, JobEnd::Success);
}
