#pragma once

// The video settings window: the output video streams of the selected batch
// item. Each control's handler writes its value into the stream the window
// edits unless Properties::dontChange is set; the codec set-ups fill the
// lists and pick the defaults through these same handlers.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/PopupMenu.h"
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

    // The video codec choices of the selected item's container, "PassThru"
    // first. Choosing a row (also from code, unless Properties::dontChange is
    // set) applies the codec to the stream `videoStream` of the selected item.
    PopupMenu Convert_VideoCodec { this, QStringLiteral("Convert_VideoCodec") };

    // Frame size: "Ignore", "Original", "Custom" or a size row "WxH (name)";
    // the two fields hold the width and height it stands for.
    PopupMenu VideoResolution { this, QStringLiteral("VideoResolution") };
    TextField VideoResolutionX { this, QStringLiteral("VideoResolutionX") };
    TextField VideoResolutionY { this, QStringLiteral("VideoResolutionY") };
    // Bitrate in kbit/s and frame rate: rows plus an editable text.
    ComboBox VideoBitrateManual { this, QStringLiteral("VideoBitrateManual") };
    ComboBox VideoFPS { this, QStringLiteral("VideoFPS") };

    // Rate control: "Quality mode", "Constant quality factor mode", "Bitrate
    // mode" (videomode 1, 2, 3).
    RadioButton VideoMode1 { this, QStringLiteral("VideoMode1") };
    RadioButton VideoMode2 { this, QStringLiteral("VideoMode2") };
    RadioButton VideoMode3 { this, QStringLiteral("VideoMode3") };
    // The quality sliders of the two codec families lie at the same place:
    // the sidebar rebuild shows the one that fits the stream's codec.
    SliderHUD VideoCRF { this, QStringLiteral("VideoCRF") };
    SliderHUD VideoCRFx265 { this, QStringLiteral("VideoCRFx265") };
    // The quality of "Quality mode".
    SliderHUD VideoQuality { this, QStringLiteral("VideoQuality") };
    PopupMenu Convert_VideoPixFormat { this, QStringLiteral("Convert_VideoPixFormat") };
    // "Manual", "Same as Source", then six quality classes.
    PopupMenu VideoBitRatePreset { this, QStringLiteral("VideoBitRatePreset") };
    TextField VideoBufsize { this, QStringLiteral("VideoBufsize") };
    TextField VideoMaxrate { this, QStringLiteral("VideoMaxrate") };
    // "Use hardware accelerated encoding": shown state only, no handler.
    CheckBox Convert_VideoHardwareAccelerated { this, QStringLiteral("Convert_VideoHardwareAccelerated") };

    // The output video stream of the selected item that the window edits.
    Integer videoStream = 0;

    // Puts the bitrate that the quality preset derives for the chosen size
    // and frame rate into the bitrate field and the stream (row 1: the
    // source's bitrate; row 0 "Manual": the field as it is). Nothing while the
    // codec popup shows a codec with its own bitrate rows.
    void updateVideoBitrateInWindowSettings();

private:
    // The stream the window edits, or none.
    VideoObject* editedStream() const;
    // The codec of the selected item's first video stream contains `key`.
    static bool storedCodecContains(QStringView key);

    void Convert_VideoCodecChanged();
    void VideoResolutionChanged();
    void VideoFPSChanged();
    void VideoMode1Changed();
    void VideoMode2Changed();
    void VideoMode3Changed();
};
