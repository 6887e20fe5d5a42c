#include "encode/EncodeFunctions.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "encode/MainEngine.h"
#include "forms/DialogService.h"
#include "forms/FormWindow.h"
#include "forms/MainWindowForm.h"
#include "forms/WindowAdvancedSettings.h"
#include "forms/WindowAudioSettings.h"
#include "forms/WindowColorAdjustments.h"
#include "forms/WindowCropping.h"
#include "forms/WindowDelogo.h"
#include "forms/WindowFFMPGLineEdit.h"
#include "forms/WindowFilterSettings.h"
#include "forms/WindowMakeISO.h"
#include "forms/WindowOverlay.h"
#include "forms/WindowSettings.h"
#include "forms/WindowTrimmingNew.h"
#include "forms/WindowVideoSettings.h"
#include "forms/WindowwatchFolder.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>
#include <QTime>

// The starters: what happens between the user's start and the job. They tidy
// the windows, compile the item, let the user check the line, and then queue
// the item for the batch scheduler or start its engine themselves.

namespace EncodeFunctions {

namespace {

    const QString kModeDash = QStringLiteral("DASH");
    const QString kModeComplexFilterMerge = QStringLiteral("ComplexFilterMerge");
    const QString kModeConcatMerge = QStringLiteral("ConcatMerge");
    const QString kModeITM = QStringLiteral("ITM");
    const QString kModeMakeISO = QStringLiteral("MakeISO");

    template <class Window> void closeIfMade()
    {
        if (FormWindow::hasInstance<Window>())
            FormWindow::instance<Window>().close();
    }

    // The prologue of the starters: the settings and editor windows close
    // when the preferences ask for it. A window never made has nothing to
    // close.
    void closeSettingsWindows()
    {
        if (!Preferences::shared().PrefSCloseSettingsWindowWhenConverting)
            return;
        closeIfMade<WindowSettings>();
        closeIfMade<WindowTrimmingNew>();
        closeIfMade<WindowFilterSettings>();
        closeIfMade<WindowAdvancedSettings>();
        closeIfMade<WindowVideoSettings>();
        closeIfMade<WindowAudioSettings>();
        closeIfMade<WindowCropping>();
        closeIfMade<WindowColorAdjustments>();
        closeIfMade<WindowOverlay>();
        closeIfMade<WindowDelogo>();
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

    void queueItem(batchObject& item)
    {
        item.withRunLock([](batchObject& it) {
            it.status = batchObject::kStatusQueued;
            it.EncodeTerminalOutput.clear();
        });
    }

    // The scheduler's next tick comes at once.
    void wakeBatchScheduler()
    {
        Timer& scheduler = FormWindow::instance<MainWindowForm>().BatchHandlerTimer;
        scheduler.setPeriod(10);
        scheduler.setRunMode(TimerMode::Multiple);
    }

    void refreshStatusDisplay() { FormWindow::instance<MainWindowForm>().updateStatusDisplay(); }

    // The merges queue their carrying item and start its engine themselves;
    // the running engine keeps the scheduler from starting the item again.
    void startMergeEngine(qint64 index, const BatchItem& item)
    {
        queueItem(*item);
        auto* engine = new MainEngine;
        engine->batchNumber = index;
        engine->Merging = true;
        item->Engine = ObjectRef::adopt(engine);
        engine->Initialize();
    }

    void writeWatchFolderLog(const batchObject& item)
    {
        if (!Preferences::shared().PrefEnableWatchFolder)
            return;
        TextArea& log = FormWindow::instance<WindowwatchFolder>().WatchFolderLogArea;
        const QLocale locale = QLocale::system();
        log.appendText(locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ')
            + locale.toString(QTime::currentTime(), QLocale::ShortFormat) + QStringLiteral("  -  ")
            + item.sourcePath.path() + QLatin1Char('\n'));
        log.appendText(QStringLiteral("Encoding in progress \n\n"));
    }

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

} // namespace

bool itemIsBusy(const batchObject& item)
{
    const batchObject::RunSnapshot run = item.runSnapshot();
    return run.status != batchObject::kStatusIdle || run.IsConverting || MainEngine::hasRunningEngine(item);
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
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    closeSettingsWindows();
    const Preferences& prefs = Preferences::shared();
    if (prefs.PrefAskForFileName)
        askForFileName(index);

    const bool dash = !item->EncodeAdvancedObject.empty() && item->EncodeAdvancedObject.front()
        && item->EncodeAdvancedObject.front()->EncodeOption_CreateDash;
    // A line that cannot be built (its message is shown) is not queued.
    if (!createCommandLine(index, dash ? kModeDash : QString()))
        return;
    if ((prefs.PrefEditCommandLine || Properties::showCommandlineEditing) && !confirmCommandLine(index, item))
        return;

    queueItem(*item);
    refreshStatusDisplay();
    wakeBatchScheduler();
    PagePanel& right = FormWindow::instance<MainWindowForm>().PagePanelRight;
    if (index == Properties::selectedBatch && right.panelIndex() != 2)
        right.setPanelIndex(2);
    writeWatchFolderLog(*item);
}

void startEncodingMergeComplexFilter(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    closeSettingsWindows();
    if (!createCommandLine(index, kModeComplexFilterMerge))
        return;
    if (Preferences::shared().PrefEditCommandLine && !confirmCommandLine(index, item)) {
        Properties::isMakeISOorMerging = false;
        return;
    }
    startMergeEngine(index, item);
    wakeBatchScheduler();
}

void startEncodingMergeConcat(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    closeSettingsWindows();
    if (!createCommandLine(index, kModeConcatMerge))
        return;
    if (Preferences::shared().PrefEditCommandLine && !confirmCommandLine(index, item)) {
        Properties::isMakeISOorMerging = false;
        FormWindow::instance<MainWindowForm>().PagePanelListboxMergingISO.setPanelIndex(0);
        return;
    }
    writeConcatList();
    startMergeEngine(index, item);
    wakeBatchScheduler();
}

void startEncodingITM(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    closeSettingsWindows();
    if (!createCommandLine(index, kModeITM))
        return;
    if (Preferences::shared().PrefEditCommandLine && !confirmCommandLine(index, item))
        return;
    queueItem(*item);
    refreshStatusDisplay();
    wakeBatchScheduler();
}

void startEncodingMakeISO(qint64 index)
{
    const BatchItem item = batchItemAt(index);
    if (!item || itemIsBusy(*item))
        return;
    closeSettingsWindows();
    MainWindowForm& mainWindow = FormWindow::instance<MainWindowForm>();
    if (mainWindow.TimerBlockAnimation.RunMode() == TimerMode::Off)
        mainWindow.TimerBlockAnimation.setRunMode(TimerMode::Multiple);
    mainWindow.PagePanelRight.setPanelIndex(2);
    const WindowMakeISO& tool = FormWindow::instance<WindowMakeISO>();
    Properties::removeVOBFiles = tool.VideoDVDRemoveVOBfiles.value();

    if (!createCommandLine(index, kModeMakeISO)) {
        resetDiscImageTool();
        return;
    }
    if (Preferences::shared().PrefEditCommandLine && !confirmCommandLine(index, item)) {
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
