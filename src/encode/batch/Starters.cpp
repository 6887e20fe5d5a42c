#include "encode/batch/Starters.h"

#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowwatchFolder.h"
#include "forms/tools/WindowCatalogue.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>
#include <QTime>

namespace EncodeFunctions {

namespace {

    // The prologue of the starters: the settings and editor windows close
    // when the preferences ask for it. A window never made has nothing to
    // close.
    void closeSettingsWindows()
    {
        if (Preferences::shared().PrefSCloseSettingsWindowWhenConverting)
            WindowCatalogue::close(WindowCatalogue::CloseList::BeforeStart);
    }

    // The item a starter may start, after the prologue (the settings windows
    // close when the preferences ask for it); none for an item that is
    // queued or running, which is left alone.
    BatchItem startableItem(qint64 index)
    {
        const BatchItem item = batchItemAt(index);
        if (!item || itemIsBusy(*item))
            return {};
        // A codec the program in use has no encoder for would only fail
        // inside ffmpeg; the item keeps its settings, so another codec can be
        // chosen.
        if (const QString codec = FFmpegCapabilities::firstUnencodableCodec(*item); !codec.isEmpty()) {
            DialogService::message(QStringLiteral("The FFmpeg program in use cannot encode %1.\n\n"
                                                  "Choose another codec for this item.")
                                       .arg(codec));
            return {};
        }
        closeSettingsWindows();
        return item;
    }

    // The command-line editor: the user sees the compiled line and runs it,
    // edited or not, or cancels. True when the job may start.
    bool confirmCommandLine(qint64 index, const BatchItem& item)
    {
        WindowFFMPGLineEdit& editor = FormWindow::instance<WindowFFMPGLineEdit>();
        editor.FFmpegCommandLineText.setText(
            item->withRunLock([](const batchObject& it) { return it.encode_FFmpegCommandLine; }));
        editor.batchnumber = index;
        Properties::abortFFmpegEdit = false;
        editor.ShowModal();
        return !Properties::abortFFmpegEdit;
    }

    enum class LineCheck {
        Confirmed = 0, // built, and run from the editor when it was shown
        NotBuilt = 1, // the builder said why
        Cancelled = 2, // the user cancelled the editor
    };

    LineCheck buildAndConfirm(qint64 index, const BatchItem& item, const QString& mode, bool showEditor)
    {
        if (!createCommandLine(index, mode))
            return LineCheck::NotBuilt;
        if (showEditor && !confirmCommandLine(index, item))
            return LineCheck::Cancelled;
        return LineCheck::Confirmed;
    }

    void queueItem(const BatchItem& item)
    {
        item->withRunLock([](batchObject& it) {
            it.status = batchObject::kStatusQueued;
            it.EncodeTerminalOutput.clear();
            // The last run's outcome goes with the new start.
            it.StatusText.clear();
        });
        notePlannedOutput(item);
    }

    // The scheduler's next tick comes at once.
    void wakeBatchScheduler()
    {
        Timer& scheduler = FormWindow::instance<MainWindowForm>().BatchHandlerTimer;
        scheduler.setPeriod(10);
        scheduler.setRunMode(TimerMode::Multiple);
    }

    void refreshStatusDisplay() { FormWindow::instance<MainWindowForm>().updateStatusDisplay(); }

    // Writes the concat demuxer's list of sources. A failure is reported to
    // the log output only: ffmpeg then names the missing list itself.
    void writeConcatList()
    {
        QSaveFile file(concatListPath());
        if (!file.open(QIODevice::WriteOnly)) {
            qWarning("The merge list %s cannot be written", qPrintable(file.fileName()));
            return;
        }
        file.write((concatListText() + QStringLiteral("\r\n")).toUtf8());
        if (!file.commit())
            qWarning("The merge list %s cannot be written", qPrintable(file.fileName()));
    }

    // The disc-image tool goes back to its choices and the batch list.
    void resetDiscImageTool()
    {
        Properties::isMakeISOorMerging = false;
        FormWindow::instance<WindowMakeISO>().MakeIsoProgressBar.setValue(0);
        FormWindow::instance<MainWindowForm>().PagePanelListboxMergingISO.setPanelIndex(0);
    }

    // Both merges: the carrying item's engine runs the job at once.
    void startMerge(qint64 index, const QString& mode)
    {
        const BatchItem item = startableItem(index);
        if (!item)
            return;
        const bool concat = mode == kModeConcatMerge;
        const LineCheck check = buildAndConfirm(index, item, mode, Preferences::shared().PrefEditCommandLine);
        if (check == LineCheck::Cancelled) {
            Properties::isMakeISOorMerging = false;
            if (concat)
                FormWindow::instance<MainWindowForm>().PagePanelListboxMergingISO.setPanelIndex(0);
        }
        if (check != LineCheck::Confirmed)
            return;
        if (concat)
            writeConcatList();
        queueItem(item);
        auto* engine = new MainEngine;
        engine->batchNumber = index;
        engine->Merging = true;
        // The running engine keeps the scheduler from starting the item again.
        item->Engine = ObjectRef::adopt(engine);
        engine->Initialize();
        wakeBatchScheduler();
    }

} // namespace

void addWatchFolderLogEntry(const FileRef& source, const QString& message)
{
    if (!Preferences::shared().PrefEnableWatchFolder)
        return;
    TextArea& log = FormWindow::instance<WindowwatchFolder>().WatchFolderLogArea;
    const QLocale locale = QLocale::system();
    log.appendText(locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(QTime::currentTime(), QLocale::ShortFormat) + QStringLiteral("  -  ") + source.path()
        + QLatin1Char('\n'));
    log.appendText(message + QStringLiteral("\n\n"));
}

void askForFileName(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item)
        return;
    const FileRef suggested
        = item->outputFile.isAbsent() ? Functions::createOutputFileGlobal(item->sourcePath, index) : item->outputFile;
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.title = QStringLiteral("Save As");
    request.initialFolder = item->outputFile.isAbsent() ? Paths::moviesFolder() : item->outputFile.parentPath();
    request.proposedName = nameWithoutExtension(suggested.name());
    const QString chosen = DialogService::chooseFile(request);
    if (!chosen.isEmpty())
        item->outputFile = FileRef(chosen);
}

void startEncoding(qint64 index)
{
    const BatchItem item = startableItem(index);
    if (!item)
        return;
    const Preferences& prefs = Preferences::shared();
    if (prefs.PrefAskForFileName)
        askForFileName(index);

    const bool dash = !item->EncodeAdvancedObject.empty() && item->EncodeAdvancedObject.front()
        && item->EncodeAdvancedObject.front()->EncodeOption_CreateDash;
    // A line that cannot be built (its message is shown) is not queued.
    if (buildAndConfirm(
            index, item, dash ? kModeDash : QString(), prefs.PrefEditCommandLine || Properties::showCommandlineEditing)
        != LineCheck::Confirmed)
        return;

    queueItem(item);
    refreshStatusDisplay();
    wakeBatchScheduler();
    PagePanel& right = FormWindow::instance<MainWindowForm>().PagePanelRight;
    if (index == Properties::selectedBatch && right.panelIndex() != 2)
        right.setPanelIndex(2);
    addWatchFolderLogEntry(item->sourcePath, QStringLiteral("Encoding in progress "));
}

void startEncodingMergeComplexFilter(qint64 index) { startMerge(index, kModeComplexFilterMerge); }

void startEncodingMergeConcat(qint64 index) { startMerge(index, kModeConcatMerge); }

void startEncodingITM(qint64 index)
{
    const BatchItem item = startableItem(index);
    if (!item
        || buildAndConfirm(index, item, kModeITM, Preferences::shared().PrefEditCommandLine) != LineCheck::Confirmed)
        return;
    queueItem(item);
    refreshStatusDisplay();
    wakeBatchScheduler();
}

void startEncodingMakeISO(qint64 index)
{
    const BatchItem item = startableItem(index);
    if (!item)
        return;
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    if (mainWindow.TimerBlockAnimation.RunMode() == TimerMode::Off)
        mainWindow.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    mainWindow.PagePanelRight.setPanelIndex(2);
    const WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
    Properties::removeVOBFiles = tool.VideoDVDRemoveVOBfiles.value();

    // A line that was not built or not confirmed leaves the tool as it was
    // before its start.
    if (buildAndConfirm(index, item, kModeMakeISO, Preferences::shared().PrefEditCommandLine) != LineCheck::Confirmed) {
        resetDiscImageTool();
        return;
    }

    auto* engine = new MainEngine;
    engine->batchNumber = index;
    engine->makeISO = true;
    engine->dvdisoFileName = dvdisoFileName;
    engine->DVDPALNTSC = tool.VideoDVDPALNTSC.SelectedRowIndex() == 0 ? QStringLiteral("pal") : QStringLiteral("ntsc");
    switch (tool.VideoDVDSARForce.SelectedRowIndex()) {
    case 1:
        engine->DVDSARForce = QStringLiteral("4:3");
        break;
    case 2:
        engine->DVDSARForce = QStringLiteral("Full Resolution");
        break;
    case 3:
        engine->DVDSARForce = QStringLiteral("2.35:1");
        break;
    default:
        engine->DVDSARForce = QStringLiteral("16:9");
        break;
    }
    const int chapters = tool.VideoDVDChapters.SelectedRowIndex();
    if (chapters >= 1 && chapters <= 3)
        engine->DVDChapters = QString::number(chapters);
    for (const BatchItem& source : Properties::batchList)
        engine->AllSourceFiles.append(source->sourcePath);
    item->Engine = ObjectRef::adopt(engine);
    engine->Initialize();
}

} // namespace EncodeFunctions
