#pragma once

// The video settings window: the output video stream of the selected batch
// item. Each control's handler writes its value into the stream the window
// edits unless Properties::dontChange is set; the codec set-ups fill the
// lists and pick the defaults through these same handlers. Controls that
// only store their value are rows of the page table
// (WindowVideoSettings_Pages.cpp); the handlers here are the ones that also
// drive other controls.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

class VideoObject;

class WindowVideoSettings : public SettingsWindow {
public:
    WindowVideoSettings();

    std::span<const PageTable> pageTables() const override;
    // The video stream the window edits is `videoStream`.
    Integer editedElement(Section section) const override;

    // The source's video streams, one row per probed stream (the loader
    // fills them); the chosen row is the stream's SelectedstreamID.
    PopupMenu Convert_VideoConvertStream { this, QStringLiteral("Convert_VideoConvertStream") };
    // The video codec choices of the selected item's container, "PassThru"
    // first. Choosing a row (also from code) sets the enabled states that
    // follow the codec; unless Properties::dontChange is set it then runs the
    // container's set-ups and stores the codec.
    PopupMenu Convert_VideoCodec { this, QStringLiteral("Convert_VideoCodec") };
    // Shown under the codec when the stored codec is one this ffmpeg cannot
    // encode.
    Label LabelCodecMissing { this, QStringLiteral("LabelCodecMissing") };
    // "Use hardware accelerated encoding": a mirror of the advanced settings'
    // VideoToolbox switch, shown only where the ffmpeg in use has a
    // VideoToolbox encoder.
    CheckBox Convert_VideoHardwareAccelerated { this, QStringLiteral("Convert_VideoHardwareAccelerated") };
    // "Advanced": the hardware page of the advanced settings.
    PushButton PushButtonHW { this, QStringLiteral("PushButtonHW") };

    // Frame size: "Ignore", "Original", "Custom" or a size row "WxH (name)";
    // the two fields hold the width and height it stands for. Typing takes
    // digits only (8 in the width, 10 in the height).
    PopupMenu VideoResolution { this, QStringLiteral("VideoResolution") };
    TextField VideoResolutionX { this, QStringLiteral("VideoResolutionX") };
    TextField VideoResolutionY { this, QStringLiteral("VideoResolutionY") };
    ComboBox VideoFPS { this, QStringLiteral("VideoFPS") };
    // 14 fixed rows "Auto", "Original", "1:1" ... "5:4"; a typed width gives
    // the height of the chosen ratio.
    PopupMenu Convert_ASpectratio { this, QStringLiteral("Convert_ASpectratio") };
    CheckBox Convert_ASpectratioInvert { this, QStringLiteral("Convert_ASpectratioInvert") };
    PopupMenu Convert_VideoPixFormat { this, QStringLiteral("Convert_VideoPixFormat") };

    // Rate control: "Quality mode", "Constant quality factor mode", "Bitrate
    // mode" (videomode 1, 2, 3).
    RadioButton VideoMode1 { this, QStringLiteral("VideoMode1") };
    RadioButton VideoMode2 { this, QStringLiteral("VideoMode2") };
    RadioButton VideoMode3 { this, QStringLiteral("VideoMode3") };
    // The quality of "Quality mode".
    SliderHUD VideoQuality { this, QStringLiteral("VideoQuality") };
    // The quality sliders of the two codec families lie at the same place:
    // the sidebar rebuild shows the one that fits the stream's codec.
    SliderHUD VideoCRF { this, QStringLiteral("VideoCRF") };
    SliderHUD VideoCRFx265 { this, QStringLiteral("VideoCRFx265") };
    // Shown under the quality sliders when the chosen mode writes nothing
    // the codec's encoder takes; the mode's slider is then disabled.
    Label LabelRateNote { this, QStringLiteral("LabelRateNote") };
    // "Manual", "Same as Source", then six quality classes.
    PopupMenu VideoBitRatePreset { this, QStringLiteral("VideoBitRatePreset") };
    // Bitrate in kbit/s: rows plus a typed number.
    ComboBox VideoBitrateManual { this, QStringLiteral("VideoBitrateManual") };
    // "Auto" or a number in kbit/s; an emptied field reads "Auto".
    TextField VideoBufsize { this, QStringLiteral("VideoBufsize") };
    TextField VideoMaxrate { this, QStringLiteral("VideoMaxrate") };

    PopupMenu VideoFPSMode { this, QStringLiteral("VideoFPSMode") };
    PopupMenu VideoRotation { this, QStringLiteral("VideoRotation") };
    CheckBox Convert_DisableSetRotationMetadata { this, QStringLiteral("Convert_DisableSetRotationMetadata") };
    CheckBox Convert_DisableMetadataRotating { this, QStringLiteral("Convert_DisableMetadataRotating") };
    CheckBox Convert_VideoForceCBR { this, QStringLiteral("Convert_VideoForceCBR") };
    CheckBox Convert_VideoForceFrameRate { this, QStringLiteral("Convert_VideoForceFrameRate") };
    CheckBox Convert_VideoDoNotScale { this, QStringLiteral("Convert_VideoDoNotScale") };
    // Also sets the item's "finish with the shortest stream".
    CheckBox Convert_VideoLoopVideo { this, QStringLiteral("Convert_VideoLoopVideo") };

    // The output video stream of the selected item that the window edits.
    Integer videoStream = 0;

    // Puts the bitrate that the quality preset derives for the chosen size
    // and frame rate into the bitrate field and the stream (row 1: the
    // source's bitrate; row 0 "Manual": the field as it is). Nothing while the
    // codec popup shows a codec with its own bitrate rows.
    void updateVideoBitrateInWindowSettings();

    // Shows whether the stored codec of the edited stream is one that the
    // ffmpeg in use can encode: a codec the rows lack is added to them so the
    // popup shows it, with LabelCodecMissing beside it.
    void showCodecAvailability(const QString& storedCodec);
    // Shows the pixel-format rows the chosen codec's encoder takes; a chosen
    // row it does not take gives way to "Default", with a log line.
    void offerPixelFormats();

    // The height text that a typed width gives for an aspect row (rows 0
    // and 1 leave the height: empty result and false).
    static bool heightForWidth(const QString& width, int aspectRow, QString& height);

private:
    // The width and height of the selected item's source ("100" each when
    // its size is not known): where a custom size starts.
    static std::pair<QString, QString> sourceSizeTexts();
    // The stream the window edits, or none.
    VideoObject* editedStream() const;
    // The codec of the selected item's first video stream contains `key`.
    static bool storedCodecContains(QStringView key);
    // Stores through `store` unless Properties::dontChange is set or the
    // window edits no stream.
    template <class Store> void storeVideo(Store store) const;

    void Convert_VideoCodec_Change();
    void Convert_VideoConvertStream_SelectionChanged();
    void Convert_VideoHardwareAccelerated_ValueChanged();
    void PushButtonHW_Pressed();
    void Convert_VideoLoopVideo_ValueChanged();
    void VideoResolution_Change();
    void VideoResolutionX_TextChanged();
    void VideoFPS_Change();
    void VideoFPS_KeyUp();
    void Convert_VideoPixFormat_Change();
    void VideoMode1_ValueChanged();
    void VideoMode2_ValueChanged();
    void VideoMode3_ValueChanged();
    // The enabled states of the rate controls for a mode.
    void enableRateControls(int mode);
    // The quality sliders follow the codec and the mode: a mode that does
    // not apply to the codec's encoder disables its slider and shows why.
    void showRateApplicability();
    // The quality sliders span what the codec's encoder takes.
    void showQualityRanges(const QString& codec, bool hardware);
    void VideoBitrateManual_KeyUp();
    void VideoBitRatePreset_Change();
    // An emptied limit field reads "Auto"; then its text is stored.
    void limitTextChanged(TextField& field, QString VideoObject::*stored);
};
