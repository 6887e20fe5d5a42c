#include "forms/settings/WindowVideoSettings.h"
#include "forms/settings/PageFields.h"

// The video settings window's one page. The codec set-ups fill the codec,
// size, frame-rate and bitrate rows and the loader the source-stream rows;
// the other lists are fixed here.

namespace {

consteval PageField kVideo(const char* name) { return PageFields::video(name); }
consteval PageField kGeneral(const char* name) { return PageFields::general(name); }

constexpr const char16_t* kAspectRows[] { u"Auto", u"Original", u"1:1", u"3:2", u"2.20:1", u"1.37:1", u"2.35:1",
    u"2.40:1", u"1.78:1", u"1.85:1", u"16:9", u"4:3", u"16:10", u"5:4" };
constexpr const char16_t* kPixelFormatRows[] { u"Default", u"YUV410p", u"YUV411p", u"YUV420p", u"YUV420p10le",
    u"YUV422p", u"YUV422p10le", u"YUV440p", u"YUV444p", u"YUV444p10le", u"RGB24", u"BGR24", u"RGB48le", u"BGR48le",
    u"Gray", u"Monow", u"Monob", u"YUVJ420p", u"YUVJ422p", u"YUVJ444p", u"UYVY422", u"ARGB", u"RGBA",
    u"ABGR", u"BGRA", u"YUV420p9be", u"YUV420p9le", u"YUV422p9be", u"YUV422p9le", u"YUV444p9be", u"YUV444p9le",
    u"YUV420p12be", u"YUV420p12le", u"YUV422p12be", u"YUV422p12le", u"YUV444p12be", u"YUV444p12le", u"YUV440p12le",
    u"YUV440p12be", u"YUV420p14be", u"YUV420p14le", u"YUV422p14be", u"YUV422p14le", u"YUV444p14be", u"YUV444p14le",
    u"YUV420p16le", u"YUV420p16be", u"YUV422p16le", u"YUV422p16be", u"YUV444p16le", u"YUV444p16be", u"YUVA420p",
    u"YUVA420p9be", u"YUVA420p9le", u"YUVA422p9be", u"YUVA422p9le", u"YUVA444p9be", u"YUVA444p9le", u"YUVA420p10be",
    u"YUVA420p10le", u"YUVA422p10be", u"YUVA422p10le", u"YUVA444p10be", u"YUVA444p10le", u"YUVA420p16be",
    u"YUVA420p16le", u"YUVA422p16be", u"YUVA422p16le", u"YUVA444p16be", u"YUVA444p16le", u"RGB565be", u"RGB565le",
    u"RGB555be", u"RGB555le", u"BGR565be", u"BGR565le", u"BGR555be", u"BGR555le", u"RGB444le", u"RGB444be",
    u"BGR444le", u"BGR444be", u"RGBA64be", u"RGBA64le", u"BGRA64be", u"BGRA64le", u"GBRP", u"GBRP9be", u"GBRP9le",
    u"GBRP10be", u"GBRP10le", u"GBRP12be", u"GBRP12le", u"GBRP14be", u"GBRP14le", u"GBRP16be", u"GBRP16le", u"GBRAP",
    u"GBRAP12be", u"GBRAP12le", u"GBRAP10be", u"GBRAP10le", u"GBRAP16be", u"GBRAP16le", u"XYZ12le", u"XYZ12be",
    u"NV12", u"NV16", u"NV20le", u"NV20be", u"NV21" };
constexpr const char16_t* kBitratePresetRows[] { u"Manual", u"Same as Source", u"Very Low Quality", u"Low Quality",
    u"Medium Quality", u"High Quality", u"Very High Quality", u"Extreme High Quality" };
constexpr const char16_t* kFrameRateModeRows[] { u"Constant Frame Rate", u"Variable Frame Rate" };
constexpr const char16_t* kRotationRows[] { u"Disable", u"Rotate 0\u00B0", u"Rotate 90\u00B0", u"Rotate 180\u00B0",
    u"Rotate 270\u00B0" };

constexpr const char16_t* kCRFHelp = u"FFmpeg command: -crf    Constant quality mode (also known as constant "
                                     u"ratefactor). Bitrate corresponds approximately to that of constant quantizer, "
                                     u"but gives better quality overall at little speed cost. Lower values gives "
                                     u"better quality.";

constexpr PageRow kVideoRows[] {
    { .control = u"Convert_VideoConvertStream",
        .kind = RowKind::Popup,
        .caption = u"Video stream",
        .field = kVideo("SelectedstreamID") },
    { .control = u"Convert_VideoCodec",
        .kind = RowKind::Popup,
        .caption = u"Codec",
        .field = kVideo("codec"),
        .handler = "Convert_VideoCodec_Change" },
    { .control = u"LabelCodecMissing", .kind = RowKind::Label },
    { .control = u"Convert_VideoHardwareAccelerated",
        .kind = RowKind::CheckBox,
        .caption = u"Use hardware accelerated encoding",
        .handler = "Convert_VideoHardwareAccelerated_ValueChanged" },
    { .control = u"PushButtonHW",
        .kind = RowKind::Button,
        .caption = u"Advanced",
        .handler = "PushButtonHW_Pressed",
        .place = RowPlace::Beside },
    { .control = u"VideoResolution",
        .kind = RowKind::Popup,
        .caption = u"Video size",
        .field = kVideo("resolution"),
        .handler = "VideoResolution_Change" },
    { .control = u"VideoResolutionX",
        .kind = RowKind::Text,
        .field = kVideo("resolutionX"),
        .handler = "VideoResolutionX_TextChanged",
        .place = RowPlace::Beside },
    { .control = u"VideoResolutionY", .kind = RowKind::Text, .field = kVideo("resolutionY"), .place = RowPlace::Beside },
    { .control = u"VideoFPS",
        .kind = RowKind::Combo,
        .caption = u"Frame rate (FPS)",
        .field = kVideo("fps"),
        .handler = "VideoFPS_Change" },
    { .control = u"Convert_ASpectratio",
        .kind = RowKind::Popup,
        .caption = u"Aspect ratio",
        .field = kVideo("aspectratio"),
        .rows = kAspectRows,
        .range = { .initial = 1 } },
    { .control = u"Convert_ASpectratioInvert",
        .kind = RowKind::CheckBox,
        .caption = u"Invert aspect ratio",
        .field = kVideo("arinvert"),
        .help = u"This invert the aspect ratio. For example: 16:9 > 9:16\nNote: This will stretch or compress the "
                u"image.\nA usage situation can be when the source has stretched video content. By enabling 'Invert "
                u"aspect ratio', you can correct this.",
        .place = RowPlace::Beside },
    { .control = u"Convert_VideoPixFormat",
        .kind = RowKind::Popup,
        .caption = u"Pixel format",
        .field = kVideo("PixelFormat"),
        .handler = "Convert_VideoPixFormat_Change",
        .rows = kPixelFormatRows,
        .range = { .initial = 1 } },
    { .control = u"VideoMode1",
        .kind = RowKind::Radio,
        .caption = u"Quality mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode1_ValueChanged",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoQuality",
        .kind = RowKind::Slider,
        .caption = u"Quality",
        .field = kVideo("videoquality"),
        .range = { .minimum = 0, .maximum = 100, .initial = 0, .divider = 1 },
        .help = u"FFmpeg option : -q:v\nApple Silicon devices (M1, M2, ..) can use a quality mode for hardware "
                u"accelerated encoding to H264, H265 and ProRes.\n0 is very low quality but small filesizes.\n90 is "
                u"very high quality but large filesizes.\n\nFor software encoding this uses the -qp option. The lower "
                u"the value, the better quality. Higher values results in bad quality." },
    { .control = u"VideoMode2",
        .kind = RowKind::Radio,
        .caption = u"Constant quality factor mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode2_ValueChanged",
        .place = RowPlace::Wide },
    { .control = u"VideoCRF",
        .kind = RowKind::Slider,
        .caption = u"CRF",
        .field = kVideo("CRF"),
        .handler = "VideoCRF_valueChanged",
        .range = { .minimum = 0, .maximum = 69, .initial = 20, .divider = 1 },
        .help = kCRFHelp },
    // In the same place: the sidebar rebuild shows the one for the codec.
    { .control = u"VideoCRFx265",
        .kind = RowKind::Slider,
        .field = kVideo("CRFx265"),
        .handler = "VideoCRFx265_valueChanged",
        // Shown in hundredths: an arrow key moves one whole CRF unit.
        .range = { .minimum = 0, .maximum = 6900, .initial = 2000, .divider = 1, .step = 100 },
        .help = kCRFHelp,
        .place = RowPlace::Beside },
    { .control = u"Label200",
        .kind = RowKind::Label,
        .caption = u"Only for x264, x265, AV1, VP8 and VP9 codecs\nLow values: High quality - High values: Low "
                   u"quality" },
    { .control = u"LabelRateNote", .kind = RowKind::Label },
    { .control = u"VideoMode3",
        .kind = RowKind::Radio,
        .caption = u"Bitrate mode",
        .field = kVideo("videomode"),
        .handler = "VideoMode3_ValueChanged",
        .place = RowPlace::Wide },
    { .control = u"VideoBitRatePreset",
        .kind = RowKind::Popup,
        .caption = u"Bitrate preset",
        .field = kVideo("bitratePreset"),
        .handler = "VideoBitRatePreset_Change",
        .rows = kBitratePresetRows },
    { .control = u"VideoBitrateManual",
        .kind = RowKind::Combo,
        .caption = u"Bitrate (Kb/s)",
        .field = kVideo("bitrateManual") },
    { .control = u"VideoBufsize",
        .kind = RowKind::Text,
        .caption = u"Buffer size",
        .field = kVideo("bufsize"),
        .handler = "VideoBufsize_TextChanged" },
    { .control = u"VideoMaxrate",
        .kind = RowKind::Text,
        .caption = u"Maximum rate",
        .field = kVideo("Maxrate"),
        .handler = "VideoMaxrate_TextChanged" },
    { .control = u"VideoFPSMode",
        .kind = RowKind::Popup,
        .caption = u"Frame rate mode",
        .field = kVideo("FPSMode"),
        .rows = kFrameRateModeRows,
        .divider = true,
        .help = u"Creating a variable frame rate is only possible when the source also has a variable frame "
                u"rate.\nIt is therefore not possible to convert a constant frame rate into a variable frame rate." },
    { .control = u"VideoRotation",
        .kind = RowKind::Popup,
        .caption = u"Set metadata rotation",
        .field = kVideo("VideoRotation"),
        .rows = kRotationRows },
    { .control = u"Convert_DisableSetRotationMetadata",
        .kind = RowKind::CheckBox,
        .caption = u"Remove video rotation metadata",
        .field = kGeneral("EncodeOption_SetRotationMetadata"),
        .help = u"FFmpeg option: -display_rotation" },
    { .control = u"Convert_DisableMetadataRotating",
        .kind = RowKind::CheckBox,
        .caption = u"Enable no auto rotation when decoding",
        .field = kGeneral("EncodeOption_MetadataRotate"),
        .help = u"FFmpeg option: -noautorotate\nSkips reading/decoding rotate metadata info." },
    { .control = u"Convert_VideoForceCBR",
        .kind = RowKind::CheckBox,
        .caption = u"Force constant bitrate mode (when possible)",
        .field = kVideo("CBRMode"),
        .help = u"Tries to achieve a constant bitrate by setting the -minrate and -maxrate to the same value as the "
                u"bitrate.\nNote:  some video codecs cannot have a 100% constant bitrate." },
    { .control = u"Convert_VideoForceFrameRate",
        .kind = RowKind::CheckBox,
        .caption = u"Force the selected framerate",
        .field = kVideo("ForceFrameRate"),
        .help = u"FFmpeg command: -force_fps\n\nForce the selected framerate, disable the best supported framerate "
                u"selection." },
    { .control = u"Convert_VideoDoNotScale",
        .kind = RowKind::CheckBox,
        .caption = u"Do not scale up video size",
        .field = kVideo("DoNotScaleUpResolution") },
    { .control = u"Convert_VideoLoopVideo",
        .kind = RowKind::CheckBox,
        .caption = u"Loop Video",
        .field = kVideo("LoopVideo"),
        .handler = "Convert_VideoLoopVideo_ValueChanged",
        .help = u"If the audio stream is longer, it will loop the video until the audio stream is finished.\nMake sure "
                u"you also enable 'Finish encoding when the shortest input streams end' (General Options)" },
};

constexpr PageTable kPages[] {
    { .title = u"Video options", .height = 780, .rows = kVideoRows },
};

} // namespace

std::span<const PageTable> WindowVideoSettings::pageTables() const { return kPages; }

Integer WindowVideoSettings::editedElement(Section section) const
{
    return section == Section::Video ? videoStream : SettingsWindow::editedElement(section);
}
