#pragma once

// The page container of the advanced settings window; its controls edit
// element 0 of the selected item's EncodeAdvancedObject and write only while
// Properties::dontChange is clear. So far it holds:
// - the DASH rendition list: one row per rendition, column 0 the row number
//   shown, column 1 the frame size, column 2 the video bitrate. The list is
//   window state only: neither the item nor presets keep it, and every DASH
//   build reads it as it stands;
// - the options the codec set-ups reset: the loop filter, the motion
//   estimation method and the CoreAudio encoder switch.

#include "forms/CheckBox.h"
#include "forms/ListBox.h"
#include "forms/PopupMenu.h"

class AdvancedObject;
class FormWindow;

class ContainerControladvanced {
public:
    explicit ContainerControladvanced(FormWindow* window);

    ListBox Convert_DashListbox;

    // "Loop filter" (MPEG Options): EncodeOption_Loop.
    CheckBox Convert_AdvancedLoop;
    // Eleven methods, "EPZS motion estimation" first: the row number is
    // EncodeOption_MotionEstimation.
    PopupMenu VideoMotionEstimation;
    // "CoreAudio (AAC and ALAC)": EncodeOption_HWCoreAudio. The audio
    // window's hardware-encoding box always shows the same state.
    CheckBox VideoHWCoreAudio;

private:
    void Convert_AdvancedLoopValueChanged();
    void VideoMotionEstimationChanged();
    void VideoHWCoreAudioValueChanged();

    // Element 0 of the selected item's advanced settings; none without it.
    static AdvancedObject* editedOptions();
};
