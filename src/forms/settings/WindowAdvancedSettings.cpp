#include "forms/settings/WindowAdvancedSettings.h"

namespace {

constexpr PageField kAdvanced(const char* name) { return { Section::Advanced, name }; }

constexpr PageRow kGeneralRows[] {
    { .control = u"Convert_AdvancedTrellis",
        .kind = RowKind::Popup,
        .caption = u"Trellis",
        .field = kAdvanced("EncodeOption_Trellis"),
        .handler = "Convert_AdvancedTrellis_Change",
        .help = u"FFmpeg command: -trellis" },
    { .control = u"Convert_AdvancedLoop",
        .kind = RowKind::CheckBox,
        .caption = u"Loop filter",
        .field = kAdvanced("EncodeOption_Loop"),
        .handler = "Convert_AdvancedLoop_ValueChanged" },
    { .control = u"Convert_AdvancedILDCT",
        .kind = RowKind::CheckBox,
        .caption = u"Interlaced DCT",
        .field = kAdvanced("EncodeOption_ILDCT"),
        .handler = "Convert_AdvancedILDCT_ValueChanged" },
    { .control = u"Convert_AdvancedQcompress",
        .kind = RowKind::Slider,
        .caption = u"Qcompress",
        .field = kAdvanced("EncodeOption_Qcompress"),
        .handler = "Convert_AdvancedQcompress_valueChanged",
        .help = u"FFmpeg command: -qcomp" },
};
constexpr PageField kGeneralEdits[] { kAdvanced("EncodeOption_Trellis"), kAdvanced("EncodeOption_Loop"),
    kAdvanced("EncodeOption_ILDCT"), kAdvanced("EncodeOption_Qcompress") };

constexpr PageRow kMpegRows[] {
    { .control = u"VideoBFrames",
        .kind = RowKind::Popup,
        .caption = u"B-Frames",
        .field = kAdvanced("EncodeOption_BFrames"),
        .handler = "VideoBFrames_Change",
        .help = u"FFmpeg command: -bf" },
    { .control = u"VideoMotionEstimation",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation",
        .field = kAdvanced("EncodeOption_MotionEstimation"),
        .handler = "VideoMotionEstimation_Change",
        .help = u"FFmpeg command: -me_method" },
    { .control = u"VideoDirectPrediction",
        .kind = RowKind::Popup,
        .caption = u"Direct prediction",
        .field = kAdvanced("EncodeOption_DirectPrediction"),
        .handler = "VideoDirectPrediction_Change",
        .help = u"FFmpeg command: -directpred" },
};
constexpr PageField kMpegEdits[] { kAdvanced("EncodeOption_BFrames"), kAdvanced("EncodeOption_MotionEstimation"),
    kAdvanced("EncodeOption_DirectPrediction") };

constexpr PageRow kGopRows[] {
    { .control = u"Convert_AdvancedGOPAutoSet",
        .kind = RowKind::CheckBox,
        .caption = u"Auto set GOP size and length",
        .handler = "Convert_AdvancedGOPAutoSetChanged" },
    { .control = u"Convert_AdvancedGOPAutoMultiplier",
        .kind = RowKind::Popup,
        .caption = u"Auto GOP multiplier",
        .shownOnly = true },
    { .control = u"VideoGOPSize",
        .kind = RowKind::Text,
        .caption = u"GOP size",
        .field = kAdvanced("EncodeOption_GOPSize"),
        .handler = "VideoGOPSize_TextChanged",
        .help = u"FFmpeg command: -g" },
    { .control = u"VideoKeyintMin",
        .kind = RowKind::Slider,
        .caption = u"Minimum GOP size",
        .field = kAdvanced("EncodeOption_KeyintMin"),
        .handler = "VideoKeyintMin_valueChanged",
        .help = u"FFmpeg command: -keyint_min" },
    { .control = u"VideoRCLookAhead",
        .kind = RowKind::Text,
        .caption = u"Look-ahead frames",
        .field = kAdvanced("EncodeOption_RCLookAhead"),
        .handler = "VideoRCLookAhead_TextChanged",
        .help = u"FFmpeg command: -rc_lookahead" },
    { .control = u"Convert_AdvancedCopyTimestamp",
        .kind = RowKind::CheckBox,
        .caption = u"Copy timestamps",
        .field = kAdvanced("EncodeOption_CopyTimestamp"),
        .handler = "Convert_AdvancedCopyTimestamp_ValueChanged",
        .divider = true,
        .help = u"FFmpeg command: -copyts" },
};
constexpr PageField kGopEdits[] { kAdvanced("EncodeOption_GOPSize"), kAdvanced("EncodeOption_KeyintMin"),
    kAdvanced("EncodeOption_RCLookAhead"), kAdvanced("EncodeOption_CopyTimestamp") };

constexpr PageRow kX265Rows[] {
    { .control = u"Videox265Preset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOption_265Preset"),
        .handler = "Videox265Preset_Change" },
    { .control = u"VideoX265EMRange",
        .kind = RowKind::Slider,
        .caption = u"Motion search range",
        .field = kAdvanced("EncodeOption_265EMRange"),
        .handler = "VideoX265EMRange_valueChanged",
        .help = u"x265 option: --merange" },
    { .control = u"VideoX265ME",
        .kind = RowKind::Popup,
        .caption = u"Motion search",
        .field = kAdvanced("EncodeOption_265ME"),
        .handler = "VideoX265ME_Change",
        .help = u"x265 option: --me" },
    { .control = u"VideoX265SUBME",
        .kind = RowKind::Popup,
        .caption = u"Subpixel refinement",
        .field = kAdvanced("EncodeOption_265SUBME"),
        .handler = "VideoX265SUBME_Change",
        .help = u"x265 option: --subme" },
};
constexpr PageField kX265Edits[] { kAdvanced("EncodeOption_265Preset"), kAdvanced("EncodeOption_265EMRange"),
    kAdvanced("EncodeOption_265ME"), kAdvanced("EncodeOption_265SUBME") };

constexpr PageRow kHardwareRows[] {
    { .control = u"VideoHWVideoToolbox",
        .kind = RowKind::CheckBox,
        .caption = u"VideoToolbox (h264, h265 and Prores)",
        .field = kAdvanced("EncodeOption_HWVideoToolbox"),
        .handler = "VideoHWVideoToolboxChanged" },
    { .control = u"VideoHWCoreAudio",
        .kind = RowKind::CheckBox,
        .caption = u"CoreAudio (AAC and ALAC)",
        .field = kAdvanced("EncodeOption_HWCoreAudio"),
        .handler = "VideoHWCoreAudio_ValueChanged" },
};
constexpr PageField kHardwareEdits[] { kAdvanced("EncodeOption_HWVideoToolbox"),
    kAdvanced("EncodeOption_HWCoreAudio") };

// The pages by the selector's row; those without rows show their title
// until their controls come.
constexpr PageTable kPages[] {
    { .title = u"General Options", .page = 0, .height = 640, .rows = kGeneralRows, .edits = kGeneralEdits },
    { .title = u"Generic Options", .page = 1, .height = 640 },
    { .title = u"MPEG Options", .page = 2, .height = 640, .rows = kMpegRows, .edits = kMpegEdits },
    { .title = u"MOV/MP4 Options", .page = 3, .height = 640 },
    { .title = u"GOP, Timestamp and TimeScale Options",
        .page = 4,
        .height = 640,
        .rows = kGopRows,
        .edits = kGopEdits },
    { .title = u"Motion Estimation Options", .page = 5, .height = 640 },
    { .title = u"Quantizer Options", .page = 6, .height = 640 },
    { .title = u"X264 Options", .page = 7, .height = 640 },
    { .title = u"X265 Options", .page = 8, .height = 640, .rows = kX265Rows, .edits = kX265Edits },
    { .title = u"WebM Options", .page = 9, .height = 640 },
    { .title = u"MPEGTS Options", .page = 10, .height = 640 },
    { .title = u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", .page = 11, .height = 640 },
    { .title = u"Animated GIF Options", .page = 12, .height = 640 },
    { .title = u"Decoding Options", .page = 13, .height = 640 },
    { .title = u"Audio Options", .page = 14, .height = 640 },
    { .title = u"Color Options", .page = 15, .height = 640 },
    { .title = u"Segment Options", .page = 16, .height = 640 },
    { .title = u"DASH Options", .page = 17, .height = 640 },
    { .title = u"Hardware Accelerated De/Encoding",
        .page = 18,
        .height = 640,
        .rows = kHardwareRows,
        .edits = kHardwareEdits },
    { .title = u"Bitstream Filters", .page = 19, .height = 640 },
    { .title = u"AV1 Options", .page = 20, .height = 640 },
    { .title = u"WEBP Options", .page = 21, .height = 640 },
    { .title = u"VVEnc Options", .page = 22, .height = 640 },
};

} // namespace

WindowAdvancedSettings::WindowAdvancedSettings()
    : SettingsWindow(QStringLiteral("WindowAdvancedSettings"))
{
    ResizeWindow(540, 640);
    QStringList pages;
    for (const PageTable& table : kPages)
        pages << QString::fromUtf16(table.title);
    AdvancedPageSelector.setRows(pages);
    AdvancedPageSelector.setSelectedRowIndex(0);
    buildPages();
}

std::span<const PageTable> WindowAdvancedSettings::pageTables() const { return kPages; }
