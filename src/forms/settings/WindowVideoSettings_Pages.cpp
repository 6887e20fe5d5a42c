#include "forms/settings/WindowVideoSettings.h"

// The video settings window's one page. The codec set-ups fill the codec,
// size, frame-rate and bitrate rows; the constructor sets the fixed rows and
// slider ranges that other code relies on.

namespace {

constexpr PageField kVideo(const char* name) { return { Section::Video, name }; }

constexpr PageRow kVideoRows[] {
    { .control = u"Convert_VideoCodec",
        .kind = RowKind::Popup,
        .caption = u"Codec",
        .field = kVideo("codec"),
        .handler = "Convert_VideoCodecChanged" },
    { .control = u"Convert_VideoHardwareAccelerated",
        .kind = RowKind::CheckBox,
        .caption = u"Use hardware accelerated encoding",
        .shownOnly = true },
    { .control = u"VideoResolution",
        .kind = RowKind::Popup,
        .caption = u"Video size",
        .field = kVideo("resolution"),
        .handler = "VideoResolutionChanged" },
    { .control = u"VideoResolutionX",
        .kind = RowKind::Text,
        .field = kVideo("resolutionX"),
        .handler = "VideoResolutionX_TextChanged",
        .place = RowPlace::Beside },
    { .control = u"VideoResolutionY",
        .kind = RowKind::Text,
        .field = kVideo("resolutionY"),
        .handler = "VideoResolutionY_TextChanged",
        .place = RowPlace::Beside },
    { .control = u"VideoFPS",
        .kind = RowKind::Combo,
        .caption = u"Frame rate (FPS)",
        .field = kVideo("fps"),
        .handler = "VideoFPSChanged" },
    { .control = u"Convert_VideoPixFormat",
        .kind = RowKind::Popup,
        .caption = u"Pixel format",
        .field = kVideo("PixelFormat"),
        .handler = "Convert_VideoPixFormat_Change" },
    { .control = u"VideoMode1",
        .kind = RowKind::Radio,
        .caption = u"Quality mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode1Changed",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoQuality",
        .kind = RowKind::Slider,
        .caption = u"Quality",
        .field = kVideo("videoquality"),
        .handler = "VideoQuality_valueChanged" },
    { .control = u"VideoMode2",
        .kind = RowKind::Radio,
        .caption = u"Constant quality factor mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode2Changed",
        .place = RowPlace::Wide },
    { .control = u"VideoCRF",
        .kind = RowKind::Slider,
        .caption = u"CRF",
        .field = kVideo("CRF"),
        .handler = "VideoCRF_valueChanged",
        .help = u"Only for x264, x265, AV1, VP8 and VP9 codecs\nLow values: High quality - High values: Low quality" },
    // In the same place: the sidebar rebuild shows the one for the codec.
    { .control = u"VideoCRFx265",
        .kind = RowKind::Slider,
        .field = kVideo("CRFx265"),
        .handler = "VideoCRFx265_valueChanged",
        .place = RowPlace::Beside },
    { .control = u"VideoMode3",
        .kind = RowKind::Radio,
        .caption = u"Bitrate mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode3Changed",
        .place = RowPlace::Wide },
    { .control = u"VideoBitRatePreset",
        .kind = RowKind::Popup,
        .caption = u"Bitrate preset",
        .field = kVideo("bitratePreset"),
        .handler = "VideoBitRatePreset_Change" },
    { .control = u"VideoBitrateManual",
        .kind = RowKind::Combo,
        .caption = u"Bitrate (Kb/s)",
        .field = kVideo("bitrateManual"),
        .handler = "VideoBitrateManual_Change" },
    { .control = u"VideoBufsize", .kind = RowKind::Text, .caption = u"Buffer size", .field = kVideo("bufsize") },
    { .control = u"VideoMaxrate", .kind = RowKind::Text, .caption = u"Maximum rate", .field = kVideo("Maxrate") },
};
constexpr PageField kVideoEdits[] { kVideo("codec"), kVideo("resolution"), kVideo("resolutionX"), kVideo("resolutionY"),
    kVideo("fps"), kVideo("PixelFormat"), kVideo("videomode"), kVideo("videoquality"), kVideo("CRF"), kVideo("CRFx265"),
    kVideo("bitratePreset"), kVideo("bitrateManual"), kVideo("bufsize"), kVideo("Maxrate") };

constexpr PageTable kPages[] {
    { .title = u"Video options", .height = 780, .rows = kVideoRows, .edits = kVideoEdits },
};

} // namespace

std::span<const PageTable> WindowVideoSettings::pageTables() const { return kPages; }

Integer WindowVideoSettings::editedElement(Section section) const
{
    return section == Section::Video ? videoStream : SettingsWindow::editedElement(section);
}
