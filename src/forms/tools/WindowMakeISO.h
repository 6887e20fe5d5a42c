#pragma once

// The disc-image tool: turns the whole batch list into one DVD-video ISO
// image, each file encoded with the first item's settings. Before the start
// it shows the batch's facts and the disc's format, aspect, borders and
// chapters; while the job runs its progress with Stop. Burning is not
// offered on this system: the image's place is shown once it is chosen and
// revealed when it is made.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "model/FieldTypes.h"

#include <functional>

class WindowMakeISO : public FormWindow {
public:
    WindowMakeISO();

    // The disc-image starter (filled by the tools at start): the image file,
    // then the job of item 0 with the window's options.
    static inline std::function<void(const FileRef& image)> startDiscImage;

    void HUDButtonStartMakeISO1_Pressed();
    void HUDButtonStopMakeISO1_Pressed();
    void HUDButtonCancelMakeISO1_Pressed();
    // The format row chosen: the first item, in the VOB container, gets the
    // matching target, size and rate through the settings windows.
    void VideoDVDPALNTSC_Change();
    // The faces before the start and while the job runs.
    void preStartFace();
    // Closing the window by its close button or Escape before the disc is
    // started cancels, as "Cancel" does; while it is made the window stays
    // (its "Stop" ends the run).
    bool closeRequested(bool appQuitting) override;
    void releaseToolbar();
    void runningFace();
    // Empties the progress a finished job left (the opener's first step).
    void clearProgress();

    Label Label1 { this, QStringLiteral("Label1") }; // "Create DVD ISO File"
    Label StartText3911121 { this, QStringLiteral("StartText3911121") }; // "Files to add"
    Label mergeFilesLabel1 { this, QStringLiteral("mergeFilesLabel1") };
    Label StartText3911132 { this, QStringLiteral("StartText3911132") }; // "Video Codec"
    Label mergeVideoCodecLabel1 { this, QStringLiteral("mergeVideoCodecLabel1") };
    Label StartText391114 { this, QStringLiteral("StartText391114") }; // "Video Size"
    Label mergerresolutionLabel1 { this, QStringLiteral("mergerresolutionLabel1") };
    Label StartText391115 { this, QStringLiteral("StartText391115") }; // "Frames Per Second (FPS)"
    Label mergeFPSLabel1 { this, QStringLiteral("mergeFPSLabel1") };
    Label StartText39111311 { this, QStringLiteral("StartText39111311") }; // "Audio Codec"
    Label mergeAudioCodecLabel1 { this, QStringLiteral("mergeAudioCodecLabel1") };
    Label StartText39111411 { this, QStringLiteral("StartText39111411") }; // "Format"
    // "25fps PAL", "23.97fps NTSC", "29.97fps NTSC".
    PopupMenu VideoDVDPALNTSC { this, QStringLiteral("VideoDVDPALNTSC") };
    Label StartText3911141 { this, QStringLiteral("StartText3911141") }; // "Aspect Ratio"
    // "16:9", "4:3", "Full Resolution", "Panavision 2.35:1".
    PopupMenu VideoDVDSARForce { this, QStringLiteral("VideoDVDSARForce") };
    Label StartText39112 { this, QStringLiteral("StartText39112") }; // "Borders"
    // "None", "Auto Padding", "Auto Cropping".
    PopupMenu VideoDVDBorders { this, QStringLiteral("VideoDVDBorders") };
    Label StartText391 { this, QStringLiteral("StartText391") }; // "Create Chapters"
    // "None", "Every 5 minutes", "Every 10 minutes", "Every File".
    PopupMenu VideoDVDChapters { this, QStringLiteral("VideoDVDChapters") };
    // "Burn .iso file to DVD": no burning here, so never shown.
    CheckBox VideoDVDWriting { this, QStringLiteral("VideoDVDWriting") };
    CheckBox VideoDVDRemoveVOBfiles { this, QStringLiteral("VideoDVDRemoveVOBfiles") };
    // Where the image goes, once chosen.
    Label LabelImageFile { this, QStringLiteral("LabelImageFile") };
    // Empty until a job writes them.
    Label LabelTimeElapsed1 { this, QStringLiteral("LabelTimeElapsed1") };
    ProgressBar MakeIsoProgressBar { this, QStringLiteral("MakeIsoProgressBar"), 100 };
    Label LabelTimeLeft1 { this, QStringLiteral("LabelTimeLeft1") };
    PushButton HUDButtonStopMakeISO1 { this, QStringLiteral("HUDButtonStopMakeISO1") }; // "Stop"
    Label LabelFileSize1 { this, QStringLiteral("LabelFileSize1") };
    PushButton HUDButtonCancelMakeISO1 { this, QStringLiteral("HUDButtonCancelMakeISO1") }; // "Cancel"
    PushButton HUDButtonStartMakeISO1 { this, QStringLiteral("HUDButtonStartMakeISO1") }; // "Start"

private:
    void firstValues();
};
