#include "forms/tools/WindowMerging.h"

#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/JoinOutputs.h"
#include "model/Properties.h"
#include "model/batchObject.h"

WindowMerging::WindowMerging()
    : FormWindow(QStringLiteral("WindowMerging"))
{
    ResizeWindow(748, 428);
    Label1.setText(QStringLiteral("Merge Media  Files"));
    StartText391112.setText(QStringLiteral("Files to merge"));
    StartText391113.setText(QStringLiteral("Video Codec"));
    StartText3911.setText(QStringLiteral("Resolution"));
    StartText39111.setText(QStringLiteral("Frame Per Second (FPS)"));
    StartText3911131.setText(QStringLiteral("Audio Codec"));
    StartText391111.setText(QStringLiteral("Merge Mode"));
    for (Label* value : { &mergeFilesLabel, &mergeVideoCodecLabel, &mergerresolutionLabel, &mergeFPSLabel,
             &mergeAudioCodecLabel, &mergePresetLabel })
        value->setText(QStringLiteral("N/A"));
    MergeModeOptions.setRows(
        { QStringLiteral("No re-encode (Concat passthru)"), QStringLiteral("Re-encode (Complex Filter)") });
    MergeModeOptions.setSelectedRowIndex(0);
    MergingCopySubtitles.setCaption(QStringLiteral("Merge Subtitles"));
    MergingCopySubtitles.setValue(true);
    MergingCopyAllStreams.setCaption(QStringLiteral("Include All Streams"));
    HUDButtonStartMakeISO.setCaption(QStringLiteral("Start"));
    HUDButtonStopMakeISO.setCaption(QStringLiteral("Stop"));
    HUDButtonCancelMakeISO.setCaption(QStringLiteral("Cancel"));
    MergingSameFormatAsSource.setCaption(QStringLiteral("Same Format as Source file"));
    MergingSameFormatAsSource.setValue(true);
    HUDButtonStartMakeISO1111.setCaption(QStringLiteral("Choose Format"));
    HUDButtonStartMakeISO1111.setEnabled(false);
    settingsFace();

    HUDButtonCancelMakeISO.setChangeHandler([this] {
        releaseToolbar();
        hide();
        close();
    });
    HUDButtonStartMakeISO.setChangeHandler([this] { HUDButtonStartMakeISO_Pressed(); });
    HUDButtonStopMakeISO.setChangeHandler([this] { HUDButtonStopMakeISO_Pressed(); });
    // A closed window opens again as a new one would: in its settings face,
    // with the stream switches as they were made.
    addObserver([this](FormWindowChange change) {
        if (change != FormWindowChange::Shown || shown())
            return;
        settingsFace();
        MergingCopySubtitles.setValue(true);
        MergingCopyAllStreams.setValue(false);
    });
}

bool WindowMerging::closeRequested(bool appQuitting)
{
    // Only a shown window is closed by the user; the end of a run hides the
    // window first and releases the toolbar itself.
    if (appQuitting || !shown())
        return false;
    if (HUDButtonStopMakeISO.visible())
        return true;
    if (Properties::isMakeISOorMerging)
        releaseToolbar();
    return false;
}

void WindowMerging::releaseToolbar()
{
    Properties::isMakeISOorMerging = false;
    MergeProgressBar.setValue(0);
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
}

void WindowMerging::settingsFace() { showFace(false); }

void WindowMerging::progressFace() { showFace(true); }

void WindowMerging::showFace(bool running)
{
    HUDButtonStartMakeISO.setVisible(!running);
    HUDButtonCancelMakeISO.setVisible(!running);
    for (Control* c : std::initializer_list<Control*> {
             &HUDButtonStopMakeISO, &MergeProgressBar, &LabelTimeElapsed, &LabelTimeLeft, &LabelFileSize })
        c->setVisible(running);
    MergeModeOptions.setEnabled(!running);
    MergingSameFormatAsSource.setEnabled(!running);
    HUDButtonStartMakeISO1111.setEnabled(!running && !MergingSameFormatAsSource.value());
    for (Control* c : std::initializer_list<Control*> { &StartText391112, &mergeFilesLabel, &StartText391113,
             &mergeVideoCodecLabel, &StartText3911, &mergerresolutionLabel, &StartText39111, &mergeFPSLabel,
             &StartText3911131, &mergeAudioCodecLabel, &StartText391111, &MergeModeOptions, &MergingSameFormatAsSource,
             &HUDButtonStartMakeISO1111, &MergingCopySubtitles, &MergingCopyAllStreams, &mergePresetLabel })
        c->setVisible(!running);
}

void WindowMerging::HUDButtonStartMakeISO_Pressed()
{
    if (Properties::batchList.isEmpty())
        return;
    const BatchItem item = Properties::batchList.first();
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.title = QStringLiteral("Merging");
    request.message = QStringLiteral("Choose a file name.");
    request.proposedName = JoinOutputs::suggestedName(item->sourcePath.name(), QStringLiteral("-merged"));
    request.initialFolder = Properties::OutputPath.path();
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    item->outputFile = FileRef(JoinOutputs::withExtension(chosen, item->EncodeFileExtension));
    const auto& start = MergeModeOptions.SelectedRowIndex() == 1 ? startComplexFilter : startConcat;
    FormWindow::instance<MainWindowForm>().PagePanelRight.setPanelIndex(2);
    if (start)
        start(0);
    // A start taken back in the command-line editor leaves the settings face
    // for another try or Cancel.
    if (item->currentStatus() == batchObject::kStatusIdle) {
        Properties::isMakeISOorMerging = true;
        return;
    }
    progressFace();
}

void WindowMerging::HUDButtonStopMakeISO_Pressed()
{
    if (!Properties::batchList.isEmpty())
        Properties::batchList.first()->setStatus(batchObject::kStatusStopRequested);
}
