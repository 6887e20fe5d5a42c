// The "When finished" action of the preferences, run when an item succeeds.

#include "encode/batch/MainEngine.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/main/MainWindowForm.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Rows of the "When finished" popup.
enum class AfterFinished {
    DoNothing = 0,
    ShowConvertedFile = 1,
    ShowAllConvertedFiles = 2,
    Quit = 3,
    ShutDown = 4,
    Sleep = 5,
    ShutDownOnce = 6,
};

// The saved preference reaches the disk before the machine goes down.
constexpr int kShutDownOnceDelayMs = 2000;

} // namespace

bool MainEngine::whenFinishedHandling()
{
    // The finishing item is idle already, so these look only at the others.
    const bool batchDone = !Functions::checkIfEncoding() && !Functions::checkIfCeued();
    const BatchItem item = ownItem();
    const FileRef output = item ? item->outputFile : FileRef();

    switch (AfterFinished(Preferences::shared().PrefAfterFinished)) {
    case AfterFinished::ShowConvertedFile:
        Functions::RevealInFinder(output);
        break;
    case AfterFinished::ShowAllConvertedFiles:
        if (!Functions::checkIfEncodingANDCue())
            Functions::RevealInFinder(output);
        break;
    case AfterFinished::Quit:
        if (batchDone)
            FormWindow::instance<MainWindowForm>().QuitFFmpeg.setRunMode(TimerMode::Single);
        break;
    case AfterFinished::ShutDown:
        if (batchDone)
            Functions::Go_Shut_Down();
        break;
    case AfterFinished::Sleep:
        if (batchDone)
            Functions::Go_To_Sleep();
        break;
    case AfterFinished::ShutDownOnce:
        if (batchDone) {
            // Saved as "Do Nothing" first, so the next start does not shut
            // down again. The request outlives this engine, which its item
            // drops right after.
            Preferences::shared().PrefAfterFinished = Integer(AfterFinished::DoNothing);
            PreferencesFile::Preferences_Save();
            QTimer::singleShot(kShutDownOnceDelayMs, QCoreApplication::instance(), [] { Functions::Go_Shut_Down(); });
        }
        break;
    case AfterFinished::DoNothing:
    default:
        break;
    }
    return true;
}
