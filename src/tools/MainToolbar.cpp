#include "tools/MainToolbar.h"

#include "codecsetup/setCodecWindows.h"
#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/MainWindowState.h"
#include "core/PreferencesFile.h"
#include "core/TextRules.h"
#include "encode/batch/MainEngine.h"
#include "encode/batch/Starters.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "forms/tools/WindowDropletCreator.h"
#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowMTI.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "forms/tools/WindowSheetCreator.h"
#include "forms/tools/WindowVMAF.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "tools/AppCommands.h"
#include "tools/Functions_Disc.h"
#include "tools/Functions_ShowCodecMenu.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace MainToolbar {

namespace {

    MainWindowForm& mainWindow() { return FormWindow::instance<MainWindowForm>(); }

    std::vector<std::unique_ptr<WindowBitrateAnalyser>>& analysers()
    {
        static std::vector<std::unique_ptr<WindowBitrateAnalyser>> windows;
        return windows;
    }

    // Without an ffmpeg program: the first-run window on its "Install FFmpeg"
    // page instead, and false.
    bool needFFmpeg()
    {
        if (!Properties::FFmpegPath.isAbsent())
            return true;
        WindowIntroduction::showInstallFFmpegPage();
        return false;
    }

    // The whole-batch tools need items and no encode; otherwise they do
    // nothing, silently.
    bool batchIsFree() { return !Properties::batchList.isEmpty() && !Functions::checkIfEncoding(); }

    // A tool's refusal: the message, then the toolbar released.
    void refuse(const QString& text)
    {
        DialogService::message(text);
        mainWindow().ToolbarFadeIn(0, true);
    }

    // After a whole-batch tool window was shown: only the views and the other
    // windows stay at hand until the tool window lets go. A window that
    // cannot show would never let go: nothing is held for it.
    void lockToolbarFor(FormWindow& window)
    {
        if (window.canShow()) {
            mainWindow().ToolbarFadeIn(1, true);
            return;
        }
        window.hide();
        Properties::isMakeISOorMerging = false;
        ApplicationLog::addEntry(QStringLiteral("The window \"%1\" cannot be shown.").arg(window.className()));
        mainWindow().ToolbarFadeIn(0, true);
        mainWindow().updateStatusDisplay();
    }

    // The runners of the items that are converting now.
    std::vector<FFmpegEngine*> runningRunners()
    {
        std::vector<FFmpegEngine*> runners;
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (!item->isConverting())
                continue;
            if (auto* engine = item->Engine.as<MainEngine>(); engine && engine->runner())
                runners.push_back(engine->runner());
        }
        return runners;
    }

    // One step of the details slide is drawn before the next.
    void letTheEventLoopRun()
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    // ---- Tools ----

    void merge()
    {
        if (!needFFmpeg() || !batchIsFree())
            return;
        if (Properties::batchList.size() == 1) {
            refuse(QStringLiteral("Merging needs at least 2 batch files."));
            return;
        }
        MainWindowForm& main = mainWindow();
        Properties::isMakeISOorMerging = true;
        Properties::selectedBatch = 0;
        main.ClickedRow = 0;
        main.PagePanelRight.setPanelIndex(1);
        main.NSTableViewThick.setListIndex(0);
        {
            DontChangeGuard guard;
            setCodecWindows::setWindow(Properties::batchList.at(0)->EncodeContainer, 0);
            main.populateBatchListbox();
        }
        main.NSTableViewThick.setListIndex(int(Properties::selectedBatch));
        main.ClickedRow = Properties::selectedBatch;
        Functions::checkContainerSettings();
        Functions::ScannenBatchfiles();

        WindowMerging& window = FormWindow::instance<WindowMerging>();
        window.HUDButtonStartMakeISO.setVisible(true);
        window.HUDButtonStopMakeISO.setVisible(false);
        window.HUDButtonCancelMakeISO.setVisible(true);
        window.MergeProgressBar.setVisible(false);
        window.LabelTimeElapsed.setVisible(false);
        window.LabelTimeLeft.setVisible(false);
        window.LabelFileSize.setVisible(false);
        window.MergingSameFormatAsSource.setValue(true);
        window.MergeModeOptions.setEnabled(true);
        window.MergingSameFormatAsSource.setEnabled(true);
        window.HUDButtonStartMakeISO1111.setEnabled(false);
        for (Label* label : { &window.mergeFilesLabel, &window.mergeVideoCodecLabel, &window.mergerresolutionLabel,
                 &window.mergeFPSLabel, &window.mergeAudioCodecLabel, &window.mergePresetLabel })
            label->setVisible(true);
        window.MergeModeOptions.setVisible(true);
        window.MergingSameFormatAsSource.setVisible(true);
        window.HUDButtonStartMakeISO1111.setVisible(true);
        window.MergingCopySubtitles.setVisible(true);
        window.MergingCopyAllStreams.setVisible(true);
        window.show();
        lockToolbarFor(window);
    }

    void createDVDISO()
    {
        if (!needFFmpeg() || !batchIsFree())
            return;
        Functions::createDVDISO();
        if (Properties::isMakeISOorMerging)
            lockToolbarFor(FormWindow::instance<WindowMakeISO>());
    }

    void movieToImages()
    {
        if (!needFFmpeg())
            return;
        if (Properties::selectedBatch < 0) {
            refuse(QStringLiteral(
                "No batch file selected.\n\nPlease select a batch file you want to convert to image files."));
            return;
        }
        if (!batchIsFree())
            return;
        WindowMTI& window = FormWindow::instance<WindowMTI>();
        window.showControls(true);
        window.show();
    }

    void imagesToMovie()
    {
        // Nothing is read without a selection.
        const BatchItem item = Functions::selectedItem();
        if (!item) {
            refuse(QStringLiteral(
                "No batch file selected.\n\nPlease select the image file you want to create a movie from."));
            return;
        }
        if (!Functions::IsImageFile(item->sourcePath)) {
            refuse(QStringLiteral("The selected batch file is not an (supported) image file."));
            return;
        }
        if (!needFFmpeg())
            return;
        if (item->EncodeVideoStreamsObjects.empty()) {
            refuse(QStringLiteral(
                "You have selected a non-video container.\n\nMake sure you select a container like MP4, MOV, .."));
            return;
        }
        FormWindow::instance<WindowIMT>().initialise();
    }

    void extractSubtitles()
    {
        if (!needFFmpeg())
            return;
        if (Properties::selectedBatch < 0) {
            refuse(QStringLiteral(
                "No batch file selected.\n\nPlease select a batch file you want to extract subtitles from."));
            return;
        }
        if (!batchIsFree())
            return;
        const BatchItem item = Functions::selectedItem();
        if (!item)
            return;
        WindowExtractSubtitles& window = FormWindow::instance<WindowExtractSubtitles>();
        window.ListSubtitlesStreams.removeAllRows();
        QString streams = item->SubtitlesStreams;
        streams.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& line : streams.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.trimmed().isEmpty())
                window.ListSubtitlesStreams.addRow(line.trimmed());
        }
        if (TextRules::contains(item->VideoStreams, u"Closed Captions"))
            window.ListSubtitlesStreams.addRow(QLatin1String(WindowExtractSubtitles::kClosedCaptionsRow));
        if (window.ListSubtitlesStreams.rowCount() == 0) {
            refuse(QStringLiteral("No subtitles found."));
            return;
        }
        window.ListSubtitlesStreams.setSelectedRowIndex(0);
        // Image subtitles first: only a DVD subtitle can take them.
        const QString first = window.ListSubtitlesStreams.rowText(0);
        if (TextRules::contains(first, u"dvd_subtitle") || TextRules::contains(first, u"pgs"))
            window.ExtractToFormat.setSelectedRowIndex(3);
        else
            window.ExtractToFormat.setSelectedRowIndex(int(Properties::subsExtractToFormat));
        window.show();
    }

    // ---- Buttons ----

    void metrics()
    {
        if (!needFFmpeg())
            return;
        if (Properties::winVMAF.isAbsent())
            Properties::winVMAF = ObjectRef::adopt(new WindowVMAF);
        auto* window = Properties::winVMAF.as<WindowVMAF>();
        if (!window)
            return;
        const BatchItem item = Functions::selectedItem();
        if (Properties::selectedBatch < 0 || !item) {
            window->referenceFile = FileRef();
            window->TextFieldReferenceFile.setText(QString());
        } else {
            window->referenceFile = item->sourcePath;
            window->TextFieldReferenceFile.setText(item->sourcePath.path());
        }
        window->show();
    }

    void ffmpegManager() { WindowFFmpegManager::showForProgramInUse(); }

    void sheetCreator()
    {
        if (!needFFmpeg())
            return;
        WindowSheetCreator& window = FormWindow::instance<WindowSheetCreator>();
        window.PushButtonCreate.setVisible(true);
        window.PushButtonSet.setVisible(true);
        window.TextFieldFile.setVisible(true);
        window.LabelCreateFile.setVisible(true);
        window.show();
    }

    void analyser()
    {
        analysers().push_back(std::make_unique<WindowBitrateAnalyser>());
        WindowBitrateAnalyser* window = analysers().back().get();
        // A closed analyser ends, once its close has run its course.
        window->addObserver([window](FormWindowChange change) {
            if (change != FormWindowChange::Shown || window->shown())
                return;
            QTimer::singleShot(0, QCoreApplication::instance(), [window] {
                std::erase_if(analysers(), [window](const auto& w) { return w.get() == window && !w->shown(); });
            });
        });
        window->show();
    }

} // namespace

const std::vector<std::unique_ptr<WindowBitrateAnalyser>>& analyserWindows() { return analysers(); }

void ConvertSegmentAction(int segment, bool optionKey)
{
    if (!needFFmpeg())
        return;
    Properties::showCommandlineEditing = optionKey;
    if (segment == 0) {
        // One answer decides the mode of the whole walk.
        const bool stopMode = Functions::checkIfEncoding();
        EncodeFunctions::PlannedOutputsScope planned;
        for (qsizetype i = 0; i < Properties::batchList.size(); ++i) {
            const BatchItem item = Properties::batchList.at(i);
            if (Functions::IsImageFile(item->sourcePath) && item->EncodeAudioStreamsObjects.empty())
                continue;
            if (!MainEngine::stopJob(*item) && !stopMode)
                EncodeFunctions::startEncoding(i);
        }
        return;
    }
    if (segment != 1 || !Functions::checkIfEncoding())
        return;
    MainWindowForm& main = mainWindow();
    if (!Properties::isPaused) {
        main.SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBplay16"));
        for (FFmpegEngine* runner : runningRunners())
            runner->Pause();
        Properties::isPaused = true;
    } else {
        main.SetImageToolbarItem(QStringLiteral("Convert"), 1, QStringLiteral("TBpause16"));
        for (FFmpegEngine* runner : runningRunners())
            runner->Resume();
        Properties::isPaused = false;
    }
}

void BatchViewSegmentAction(int segment)
{
    // The same steps as the window's compact-or-full toggle.
    mainWindow().PushButtonTBThickThin_Action(segment);
    if (!Properties::FFmpegPath.isAbsent() && (segment == 0 || segment == 1))
        MainWindowState::shared().BatchViewSegment = segment;
}

void BottomViewSegmentAction(int segment)
{
    if (!needFFmpeg() || (segment != 0 && segment != 1))
        return;
    MainWindowForm& main = mainWindow();
    MainWindowState::shared().DetailsViewSegment = segment;
    if (segment == 1) {
        main.ContainerDetails1.setVisible(true);
        main.CanvasHorizontalSplitter.setVisible(true);
        // The splitter rises 4 points at a time; steps past its limit are
        // not made.
        for (int step = 0; step <= 105; ++step) {
            main.CanvasHorizontalSplitter.MoveSplitter(0, -4);
            letTheEventLoopRun();
        }
        Properties::showContainerDetails = true;
        PreferencesFile::Preferences_Save();
        return;
    }
    const qint64 height = main.ContainerDetails1.Height();
    for (qint64 step = 0; step <= height; ++step) {
        main.CanvasHorizontalSplitter.MoveSplitter(0, 4);
        letTheEventLoopRun();
    }
    Properties::showContainerDetails = false;
    PreferencesFile::Preferences_Save();
    main.ContainerDetails1.setVisible(false);
    main.CanvasHorizontalSplitter.setVisible(false);
}

void DisplaySegmentAction(int segment)
{
    if (!needFFmpeg())
        return;
    MainWindowForm& main = mainWindow();
    const Integer page = main.PagePanelMainWindow.panelIndex();
    if (segment == 0 && page != 0 && page != 3) {
        if (Properties::batchList.isEmpty()) {
            main.FadeAndChangePanel(1);
            main.ToolbarFadeIn(1, false);
            main.ClickedRow = -1;
            Properties::selectedBatch = -1;
            main.PagePanelRight.setPanelIndex(0);
        } else {
            main.FadeAndChangePanel(0);
            main.ToolbarFadeIn(0, false);
        }
    } else if (segment == 1 && page != 4) {
        main.FadeAndChangePanel(4);
        main.ToolbarFadeIn(1, false);
        main.SwitchViewToZoneLater.setRunMode(TimerMode::Single);
    }
    if (segment == 0 || segment == 1)
        MainWindowState::shared().DisplayViewSegment = segment;
    main.timedsavepreferences.setRunMode(TimerMode::Single);
}

bool ButtonAction(const QString& label)
{
    const auto is = [&label](const char* name) { return TextRules::equals(label, QString::fromLatin1(name)); };
    if (is("Add")) {
        MainWindowForm& main = mainWindow();
        if (!Properties::isImportingFiles && main.AddFiles)
            main.AddFiles();
    } else if (is("Remove")) {
        AppCommands::EditRemoveAll_Action();
    } else if (is("Metrics")) {
        metrics();
    } else if (is("Droplets")) {
        if (needFFmpeg())
            FormWindow::instance<WindowDropletCreator>().Open();
    } else if (is("Watch Folder")) {
        if (needFFmpeg())
            FormWindow::instance<WindowwatchFolder>().show();
    } else if (is("FFmpeg Manager")) {
        ffmpegManager();
    } else if (is("Sheet Creator")) {
        sheetCreator();
    } else if (is("Analyser")) {
        analyser();
    } else if (!is("Merge") && !is("Movie To Images") && !is("Images To Movie") && !is("Extract Subtitles")) {
        return false; // a view item's label, or none of the toolbar's
    } else if (Properties::isImportingFiles) {
        // The tool buttons wait for an import to end; the pull-down does not.
    } else if (is("Merge")) {
        merge();
    } else if (is("Movie To Images")) {
        if (batchIsFree())
            movieToImages();
    } else if (is("Images To Movie")) {
        if (batchIsFree())
            imagesToMovie();
    } else if (is("Extract Subtitles")) {
        extractSubtitles();
    }
    return true;
}

void PopupAction(int row)
{
    if (!batchIsFree())
        return;
    switch (row) {
    case 1:
        merge();
        break;
    case 2:
        createDVDISO();
        break;
    case 3:
        movieToImages();
        break;
    case 4:
        imagesToMovie();
        break;
    case 5:
        extractSubtitles();
        break;
    default:
        break;
    }
}

} // namespace MainToolbar
