#pragma once

// The page container of the advanced settings window. Its option controls
// edit element 0 of the selected item's EncodeAdvancedObject (a few that of
// its EncodeGeneralObject): the window's control table (advanced/) builds,
// wires and loads them; the members here are those that other code reaches
// by name, the table's other controls are reached through
// WindowAdvancedSettings::control<T>(name).
//
// It also holds the DASH rendition list: one row per rendition, column 0 the
// row number shown, column 1 the frame size, column 2 the video bitrate. It
// shows the selected item's renditions (EncodeOption_DashRenditions), which
// the DASH page loads and stores.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"

class FormWindow;

class ContainerControladvanced {
public:
    explicit ContainerControladvanced(FormWindow* window);

    // The 23 pages of options; the window's page selection chooses the one
    // shown.
    PagePanel AdvancedPanel;
    // The container's height in points: the page's own height plus what the
    // scroll view adds for it.
    qint64 height = 0;

    ListBox Convert_DashListbox;

    // General, generic and MPEG options.
    PopupMenu Convert_AdvancedTrellis; // -trellis
    CheckBox Convert_AdvancedLoop; // "Loop filter"
    CheckBox Convert_AdvancedILDCT; // "Interlaced DCT"
    SliderHUD Convert_AdvancedQcompress; // -qcomp, shown divided by 100
    PopupMenu VideoBFrames; // -bf
    PopupMenu VideoMotionEstimation; // -me_method
    PopupMenu VideoDirectPrediction; // -directpred
    PopupMenu VideoMBD; // -mbd: "Simple", "Fewest Bits", "Rate Distortion"
    SliderHUD Convert_AdvancedQDiff; // -qdiff

    // GOP, timestamp and look-ahead options.
    CheckBox Convert_AdvancedGOPAutoSet; // "Auto set GOP size and length"
    PopupMenu Convert_AdvancedGOPAutoMultiplier; // "Auto GOP multiplier"
    TextField VideoGOPSize; // -g: digits or "Auto"
    SliderHUD VideoKeyintMin; // -keyint_min
    TextField VideoRCLookAhead; // -rc_lookahead: digits or "Auto"
    CheckBox Convert_AdvancedCopyTimestamp; // -copyts

    // x264 option: "Force constant frame rate".
    CheckBox Videox264ForceConstantFPS;

    // x265 options.
    PopupMenu Videox265Preset;
    SliderHUD VideoX265EMRange; // --merange
    PopupMenu VideoX265ME; // --me
    PopupMenu VideoX265SUBME; // --subme

    // AV1 options.
    PopupMenu Convert_AV1Encoder; // "AOM-AV1", "SVT-AV1"
    PopupMenu Convert_AVHieLevel; // SVT-AV1 hierarchical levels: "3 Level", "4 Level"
    PopupMenu Convert_AV1Preset; // "0" to "13"

    // Muxer options. "Write Moov Atom at start of file (Optimize video for
    // streaming)": EncodeOption_WriteMoovAtom of the general settings.
    CheckBox Convert_WriteMoovAtom;
    // "Convert H264 or HEVC bitstream from length to start code prefixed
    // mode": EncodeOption_H264Bitstream of the general settings.
    CheckBox Convert_H264Bitstream;

    // Animated GIF: how often it plays, "Indefinitely", "No loop", then 2 to
    // 20 (editable).
    ComboBox Convert_GIFLoops;

    // Hardware encoding: "VideoToolbox (h264, h265 and Prores)".
    CheckBox VideoHWVideoToolbox;
    // "CoreAudio (AAC and ALAC)": EncodeOption_HWCoreAudio. The audio
    // window's hardware-encoding box always shows the same state.
    CheckBox VideoHWCoreAudio;

    // Three further choices of the ProRes encoder, on no page (the
    // production-codec page sets them up).
    PopupMenu VideoProresEncoder3;
    PopupMenu VideoProresEncoder4;
    PopupMenu VideoProresEncoder5;

    // The VideoToolbox and CoreAudio switches show only where the ffmpeg in
    // use has those encoders (never on Linux). Hidden, they still hold the
    // item's values, which presets read and write unchanged.
    void showHardwareSwitches();
};
