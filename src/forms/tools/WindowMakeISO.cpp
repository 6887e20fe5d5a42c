#include "forms/tools/WindowMakeISO.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/tools/JoinOutputs.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QStandardPaths>

WindowMakeISO::WindowMakeISO()
    : FormWindow(QStringLiteral("WindowMakeISO"))
{
    ResizeWindow(748, 428);
    Label1.setText(QStringLiteral("Create DVD ISO File"));
    StartText3911121.setText(QStringLiteral("Files to add"));
    StartText3911132.setText(QStringLiteral("Video Codec"));
    StartText391114.setText(QStringLiteral("Video Size"));
    StartText391115.setText(QStringLiteral("Frames Per Second (FPS)"));
    StartText39111311.setText(QStringLiteral("Audio Codec"));
    StartText39111411.setText(QStringLiteral("Format"));
    StartText3911141.setText(QStringLiteral("Aspect Ratio"));
    StartText39112.setText(QStringLiteral("Borders"));
    StartText391.setText(QStringLiteral("Create Chapters"));
    VideoDVDPALNTSC.setRows(
        { QStringLiteral("25fps PAL"), QStringLiteral("23.97fps NTSC"), QStringLiteral("29.97fps NTSC") });
    VideoDVDSARForce.setRows({ QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("Full Resolution"),
        QStringLiteral("Panavision 2.35:1") });
    VideoDVDBorders.setRows({ QStringLiteral("None"), QStringLiteral("Auto Padding"), QStringLiteral("Auto Cropping") });
    VideoDVDChapters.setRows({ QStringLiteral("None"), QStringLiteral("Every 5 minutes"),
        QStringLiteral("Every 10 minutes"), QStringLiteral("Every File") });
    VideoDVDRemoveVOBfiles.setCaption(QStringLiteral("Remove VOB files after creating .iso file"));
    VideoDVDWriting.setCaption(QStringLiteral("Burn .iso file to DVD"));
    VideoDVDWriting.setVisible(false);
    HUDButtonStopMakeISO1.setCaption(QStringLiteral("Stop"));
    HUDButtonCancelMakeISO1.setCaption(QStringLiteral("Cancel"));
    HUDButtonStartMakeISO1.setCaption(QStringLiteral("Start"));
    firstValues();
    preStartFace();

    HUDButtonStartMakeISO1.setChangeHandler([this] { HUDButtonStartMakeISO1_Pressed(); });
    HUDButtonStopMakeISO1.setChangeHandler([this] { HUDButtonStopMakeISO1_Pressed(); });
    HUDButtonCancelMakeISO1.setChangeHandler([this] { HUDButtonCancelMakeISO1_Pressed(); });
    VideoDVDPALNTSC.setChangeHandler([this] { VideoDVDPALNTSC_Change(); });
    // A closed window opens again as a new one would.
    addObserver([this](FormWindowChange change) {
        if (change != FormWindowChange::Shown || shown())
            return;
        firstValues();
        preStartFace();
    });
}

void WindowMakeISO::firstValues()
{
    for (Label* value :
        { &mergeFilesLabel1, &mergeVideoCodecLabel1, &mergerresolutionLabel1, &mergeFPSLabel1, &mergeAudioCodecLabel1 })
        value->setText(QStringLiteral("N/A"));
    // Set without the format's handling: a new window changes no item.
    auto handler = [this] { VideoDVDPALNTSC_Change(); };
    VideoDVDPALNTSC.setChangeHandler(nullptr);
    VideoDVDPALNTSC.setSelectedRowIndex(0);
    VideoDVDPALNTSC.setChangeHandler(handler);
    VideoDVDSARForce.setSelectedRowIndex(0);
    VideoDVDBorders.setSelectedRowIndex(1);
    VideoDVDChapters.setSelectedRowIndex(0);
    VideoDVDWriting.setValue(false);
    VideoDVDRemoveVOBfiles.setValue(true);
    LabelImageFile.setText(QString());
}

void WindowMakeISO::clearProgress()
{
    for (Label* label : { &LabelTimeElapsed1, &LabelTimeLeft1, &LabelFileSize1 })
        label->setText(QString());
    MakeIsoProgressBar.setValue(0);
}

void WindowMakeISO::preStartFace()
{
    HUDButtonStartMakeISO1.setVisible(true);
    HUDButtonStopMakeISO1.setVisible(false);
    HUDButtonCancelMakeISO1.setVisible(true);
    for (Control* c : std::initializer_list<Control*> {
             &MakeIsoProgressBar, &LabelTimeElapsed1, &LabelTimeLeft1, &LabelFileSize1, &LabelImageFile })
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*> { &VideoDVDPALNTSC, &VideoDVDBorders, &VideoDVDSARForce,
             &VideoDVDChapters, &VideoDVDWriting, &VideoDVDRemoveVOBfiles })
        c->setEnabled(true);
}

void WindowMakeISO::runningFace()
{
    HUDButtonCancelMakeISO1.setVisible(false);
    HUDButtonStartMakeISO1.setVisible(false);
    HUDButtonStopMakeISO1.setVisible(true);
    for (Control* c : std::initializer_list<Control*> {
             &MakeIsoProgressBar, &LabelTimeElapsed1, &LabelTimeLeft1, &LabelFileSize1, &LabelImageFile })
        c->setVisible(true);
    for (Control* c : std::initializer_list<Control*> {
             &VideoDVDPALNTSC, &VideoDVDBorders, &VideoDVDSARForce, &VideoDVDChapters, &VideoDVDRemoveVOBfiles })
        c->setEnabled(false);
}

void WindowMakeISO::VideoDVDPALNTSC_Change()
{
    if (Properties::batchList.isEmpty())
        return;
    const int row = VideoDVDPALNTSC.SelectedRowIndex();
    const QString text = VideoDVDPALNTSC.text();
    if (TextRules::contains(Properties::batchList.first()->EncodeContainer, u"VOB")) {
        WindowSettings& settings = FormWindow::instance<WindowSettings>();
        WindowVideoSettings& video = FormWindow::instance<WindowVideoSettings>();
        if (text.contains(QStringLiteral("PAL"))) {
            settings.VideoTargetsType.setSelectedRowIndex(1);
            video.VideoResolution.setSelectedRowIndex(6);
        }
        if (text.contains(QStringLiteral("NTSC"))) {
            settings.VideoTargetsType.setSelectedRowIndex(2);
            video.VideoResolution.setSelectedRowIndex(5);
        }
    }
    const int rate[] = { 2, 1, 3 };
    if (row >= 0 && row <= 2)
        FormWindow::instance<WindowVideoSettings>().VideoFPS.setSelectedRowIndex(rate[row]);
}

void WindowMakeISO::HUDButtonStartMakeISO1_Pressed()
{
    if (Properties::batchList.isEmpty())
        return;
    const BatchItem item = Properties::batchList.first();
    FileChooserRequest request;
    request.kind = FileChooserKind::SaveFile;
    request.message = QStringLiteral("Choose an .iso filename.");
    request.proposedName = JoinOutputs::suggestedName(item->sourcePath.name(), QStringLiteral("-DVD"));
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    request.title = QStringLiteral("Create DVD ISO File");
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    const FileRef image(JoinOutputs::withExtension(chosen, QStringLiteral(".iso")));
    LabelImageFile.setText(QStringLiteral("The disc image goes to ") + image.path());
    runningFace();
    if (startDiscImage)
        startDiscImage(image);
    // A start taken back in the command-line editor: the window is ready
    // for another start, or Cancel.
    if (!Properties::isMakeISOorMerging) {
        Properties::isMakeISOorMerging = true;
        preStartFace();
    }
}

void WindowMakeISO::HUDButtonStopMakeISO1_Pressed()
{
    if (!Properties::batchList.isEmpty())
        Properties::batchList.first()->setStatus(batchObject::kStatusStopRequested);
}

void WindowMakeISO::HUDButtonCancelMakeISO1_Pressed()
{
    releaseToolbar();
    hide();
    close();
}

bool WindowMakeISO::closeRequested(bool appQuitting)
{
    // Only a shown window is closed by the user; the end of a run hides the
    // window first and releases the toolbar itself.
    if (appQuitting || !shown())
        return false;
    if (HUDButtonStopMakeISO1.visible())
        return true;
    if (Properties::isMakeISOorMerging)
        releaseToolbar();
    return false;
}

void WindowMakeISO::releaseToolbar()
{
    Properties::isMakeISOorMerging = false;
    MakeIsoProgressBar.setValue(0);
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
}
