// The filter pages from padding (9) to draw text (33): their rows and the
// loader's statements, in its order. What a row cannot say is in
// WindowFilterSettings_PagesAHandlers.cpp.
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/PageFields.h"

namespace {

consteval PageField kFilter(const char* name) { return PageFields::filter(name); }

// ---- Menu rows ----

constexpr const char16_t* kTelecineOrderRows[] { u"Auto", u"Bottom Field First", u"Top Field First" };
constexpr const char16_t* kTelecineModeRows[] { u"2-way Matching (p/c)",
    u"2-way Matching and trying 3rd match if still combed (p/c + n)",
    u"2-way Matching and trying 3rd match (same order) if still combed (p/c + u)",
    u"2-way Matching, trying 3rd match if still combed, and trying 4th/5th matches if still combed (p/c + n + u/b)",
    u"3-way matching (p/c/n)",
    u"3-way Matching and trying 4th/5th matches if all 3 of the original matches are detected as combed (p/c/n + "
    u"u/b)" };
constexpr const char16_t* kTelecineFieldRows[] { u"Auto", u"Match from the bottom field",
    u"Match from the top field" };
constexpr const char16_t* kTelecineCombMatchRows[] { u"None",
    u"Combed scores are only used when a scene change is detected", u"Use combed scores all the time" };
constexpr const char16_t* kTelecineCombdbgRows[] { u"No forced calculation", u"Force p/c/n calculations",
    u"Force p/c/n/u/b calculations" };
constexpr const char16_t* kYadifModeRows[] { u"1 frame for each frame", u"1 frame for each field",
    u"1 frame for each frame skips spatial interlacing check", u"1 frame for each field skips spatial interlacing check" };
constexpr const char16_t* kYadifParityRows[] { u"Automatic detection", u"Assume top field first",
    u"Assume bottom field first" };
constexpr const char16_t* kYadifAutoRows[] { u"Deinterlace all frames", u"Only marked as interlaced frames" };
constexpr const char16_t* kTInterlaceModeRows[] { u"Merge", u"Drop Odd", u"Drop Even", u"Pad", u"Interleave Top",
    u"Interleave Bottom", u"Interlacex2" };
constexpr const char16_t* kInterleaveModeRows[] { u"None", u"Deinterleave Fiels", u"Interleave Fields" };
constexpr const char16_t* kOverlapRows[] { u"0 Pixels", u"1 Pixel", u"2 Pixels", u"3 Pixels", u"4 Pixels",
    u"5 Pixels", u"6 Pixels", u"7 Pixels", u"8 Pixels", u"9 Pixels", u"10 Pixels", u"11 Pixels", u"12 Pixels",
    u"13 Pixels", u"14 Pixels", u"15 Pixels" };
constexpr const char16_t* kScalePresetRows[] { u"Original", u"Manual", u"128x96 (SQCIF)", u"160x120 (QQVGA)",
    u"176x144 (QCIF)", u"320x200 (CGA)", u"320x240 (QVGA)", u"352x240 (QNTSC)", u"352x288 (QPAL)",
    u"640x350 (EGA)", u"640x480 (VGA)", u"720x480 (NTSC)", u"720x576 (PAL)", u"768x576 (SPAL)", u"800x600 (SVGA)",
    u"852x480 (HD480)", u"1024x768 (XGA)", u"1280x720 (HD720)", u"1280x1024 (SXGA)", u"1366x768 (WXGA)",
    u"1600x1024 (WSXGA)", u"1600x1200 (UXGA)", u"1920x1080 (HD1080)", u"1920x1200 (WUXGA)",
    u"2048x858 (2kSCOPE)", u"1998x1080 (2kFLAT)", u"2048x1080 (2k)", u"2048x1536 (QXGA)", u"2560x2048 (QSXGA)",
    u"5120x4096 (HSXGA)" };
constexpr const char16_t* kDitherRows[] { u"Auto", u"No Dithering", u"Bayer Dither", u"Error Diffusion Dither",
    u"Arithmetic Dither", u"Arithmetic Dither, based using XOR" };
constexpr const char16_t* kScaleInterlacingRows[] { u"Do not apply interlaced scaling",
    u"Force interlaced aware scaling", u"Select interlaced aware scaling" };
constexpr const char16_t* kScaleMatrixRows[] { u"Auto", u"BT709", u"FCC", u"BT601", u"SMPTE240m" };
constexpr const char16_t* kScaleRangeRows[] { u"Auto", u"Full (0-255 in case of 8-bit luma)",
    u"MPEG (16-235 in case of 8-bit luma)", u"JPEG", u"TV", u"PC" };
constexpr const char16_t* kScaleAspectRows[] { u"Disable", u"Decrease", u"Increase" };
constexpr const char16_t* kTimecodeTypeRows[] { u"25fps non drop frame", u"30fps drop frame",
    u"23.976fps non drop frame", u"24fps non drop frame", u"29.97fps drop frame", u"29.97fps non drop frame" };
constexpr const char16_t* kTimecodePositionRows[] { u"Top Left", u"Top Center", u"Top Right", u"Middle Center",
    u"Bottom Left", u"Bottom Center", u"Bottom Right" };
constexpr const char16_t* kTimecodeFontSizes[] {
    u"6", u"7", u"8", u"9", u"10", u"12", u"14", u"16", u"18", u"20",
    u"22", u"24", u"26", u"28", u"30", u"32", u"34", u"36", u"38", u"40",
    u"42", u"44", u"46", u"48", u"50", u"52", u"54", u"56", u"58", u"60",
    u"62", u"64", u"66", u"68", u"70", u"72", u"74", u"76", u"78", u"80",
    u"84", u"88", u"90", u"94", u"98", u"100", u"104", u"108", u"110", u"114",
    u"118", u"120",
};
constexpr const char16_t* kDrawTextSizes[] {
    u"4", u"6", u"8", u"10", u"12", u"14", u"16", u"18", u"20", u"22",
    u"24", u"26", u"28", u"30", u"32", u"34", u"36", u"38", u"40", u"42",
    u"44", u"46", u"48", u"50", u"52", u"54", u"56", u"58", u"60", u"62",
    u"64", u"66", u"68", u"70", u"72", u"74", u"76", u"78", u"80", u"82",
    u"84", u"86", u"88", u"90", u"92", u"94", u"96", u"98", u"100",
};
constexpr const char16_t* kColourMatrixNames[] { u"BT.709", u"BT.601", u"BT.470", u"BT.470BG", u"SMPTE-170M",
    u"SMPTE-240M", u"BT.2020", u"FCC" };
constexpr const char16_t* kDejudderRows[] { u"If the original was telecined from 24 to 30 fps (Film to NTSC).",
    u"If the original was telecined from 25 to 30 fps (PAL to NTSC).", u"If a mixture of the two." };
constexpr const char16_t* kFadeLengthRows[] { u"0", u"0.25", u"0.5", u"1", u"1.5", u"2", u"3", u"4", u"5", u"6",
    u"7", u"8", u"9", u"10" };
constexpr const char16_t* kTurnRows[] { u"Do not apply", u"Rotate by 90 degrees clockwise",
    u"Rotate by 90 degrees counterclockwise", u"Rotate by 90 degrees counterclockwise and vertically flip",
    u"Rotate by 90 degrees clockwise and vertically flip" };
constexpr const char16_t* kAngleRows[] { u"0", u"45", u"90", u"180", u"270" };
constexpr const char16_t* kVolumeUnitRows[] { u"dB", u"%" };
constexpr const char16_t* kMcDeintModeRows[] { u"Fast", u"Medium", u"Slow", u"Extra slow" };
// The stored row is mcdeint's parity number (0 tff, 1 bff), as the filter
// chain writes it, so top field first comes first.
constexpr const char16_t* kMcDeintParityRows[] { u"Assume Top Field First", u"Assume Bottom Field First" };
constexpr const char16_t* kBs2bProfileRows[] { u"Default (fcut=700, feed=50)",
    u"Chu Moy's circuit (fcut=700, feed=60)", u"Jan Meier's circuit (fcut=650, feed=95)", u"User Defined" };
constexpr const char16_t* kEdgeModeRows[] { u"Wires", u"Colormix" };
constexpr const char16_t* kTextSourceRows[] { u"Custom", u"Filename", u"Current Date", u"Frame number",
    u"Timestamps as a decimal number with microsecond accuracy", u"Timestamps formatted HH:MM:SS.mmm" };
constexpr const char16_t* kDrawTextFontRows[] { u"Arial Unicode", u"Avenir", u"Chalkboard", u"Courier New",
    u"MarkerFelt", u"Monaco", u"NewYork", u"Times", u"Impact", u"Papyrus", u"Tahoma", u"Verdana" };
constexpr const char16_t* kPositionXRows[] { u"Custom", u"Left", u"Center", u"Right" };
constexpr const char16_t* kPositionYRows[] { u"Custom", u"Top", u"Center", u"Bottom" };
constexpr const char16_t* kScrollDirectionRows[] { u"Right to Left", u"Bottom to Top" };

// ---- Row makers: one line per control ----

using Rows = std::span<const char16_t* const>;

consteval PageRow popup(const char16_t* control, const char16_t* caption, const char* field, Rows rows,
    std::int64_t initialRow = 0, const char* handler = nullptr)
{
    return { .control = control, .kind = RowKind::Popup, .caption = caption,
        .field = field ? kFilter(field) : PageField {}, .handler = handler, .rows = rows,
        .range = { .initial = initialRow } };
}
consteval PageRow combo(const char16_t* control, const char16_t* caption, const char* field, Rows rows)
{
    return { .control = control, .kind = RowKind::Combo, .caption = caption, .field = kFilter(field), .rows = rows };
}
consteval PageRow check(const char16_t* control, const char16_t* caption, const char* field,
    const char* handler = nullptr)
{
    return { .control = control, .kind = RowKind::CheckBox, .caption = caption, .field = kFilter(field),
        .handler = handler };
}
consteval PageRow slider(const char16_t* control, const char16_t* caption, const char* field, std::int64_t minimum,
    std::int64_t maximum, std::int64_t initial, const char* handler = nullptr)
{
    return { .control = control, .kind = RowKind::Slider, .caption = caption, .field = kFilter(field),
        .handler = handler, .range = { minimum, maximum, initial, 1 } };
}
// A centred slider from 0 to 200 that shows and stores its value minus 100.
consteval PageRow centred(const char16_t* control, const char16_t* caption, const char* field)
{
    return { .control = control, .kind = RowKind::SliderCenter, .caption = caption, .field = kFilter(field),
        .range = { 0, 200, 100, 1 }, .load = { .transform = LoadTransform::Offset, .offset = 100 } };
}
consteval PageRow text(const char16_t* control, const char16_t* caption, const char* field,
    const char* handler = nullptr)
{
    return { .control = control, .kind = RowKind::Text, .caption = caption, .field = kFilter(field),
        .handler = handler };
}
consteval PageRow swatch(
    const char16_t* control, const char16_t* caption, const char* field, quint32 colour, const char* handler)
{
    return { .control = control, .kind = RowKind::Colour, .caption = caption, .field = kFilter(field),
        .handler = handler, .range = { .initial = colour } };
}
// The row stands right of the row before it.
constexpr PageRow beside(PageRow row)
{
    row.place = RowPlace::Beside;
    return row;
}
// A separator line above the row.
constexpr PageRow below(PageRow row)
{
    row.divider = true;
    return row;
}

// ---- Pages ----

constexpr PageRow kPaddingRows[] {
    check(u"Convert_FilterAutoPad169", u"Auto Padding to 16:9 format", "PadAutoto196",
        "Convert_FilterAutoPad169_ValueChanged"),
    check(u"Convert_FilterAutoPad43", u"Auto Padding to 4:3 format", "PadAutoto43",
        "Convert_FilterAutoPad43_ValueChanged"),
    check(u"Convert_FilterCropForceKeepAspectRatio1", u"Force to keep Aspect Ratio", "PadKeepAspectRatio",
        "Convert_FilterCropForceKeepAspectRatio1_ValueChanged"),
    check(u"Convert_FilterCropRescale1", u"Re-scale resolution after cropping", "PadRescaleResolution",
        "Convert_FilterCropRescale1_ValueChanged"),
    swatch(u"Convert_FiltertpaddingColor", u"Border Color", "PadBorderColor", 0x000000,
        "Convert_FiltertpaddingColor_MouseUp"),
    below(check(u"Convert_FilterCustomPadding", u"Use Custom Padding", "PadCustom",
        "Convert_FilterCustomPadding_ValueChanged")),
    // The four border widths in the control column: top, left and right,
    // bottom.
    text(u"Convert_FilterPadTop", u"", "PadTop", "Convert_FilterPadTop_TextChanged"),
    text(u"Convert_FilterPadLeft", u"", "PadLeft", "Convert_FilterPadLeft_TextChanged"),
    beside(text(u"Convert_FilterPadRight", nullptr, "PadRight", "Convert_FilterPadRight_TextChanged")),
    text(u"Convert_FilterPadBottom", u"", "PadBottom", "Convert_FilterPadBottom_TextChanged"),
    { .control = u"CanvasPaddingPreview", .kind = RowKind::Picture, .shownOnly = true, .range = { 485, 320 },
        .place = RowPlace::Wide },
};
constexpr LoadStatement kPaddingLoad[] {
    { u"Convert_FilterAutoPad169", "PadAutoto196", LoadForm::Check },
    { u"Convert_FilterAutoPad43", "PadAutoto43", LoadForm::Check },
    { u"Convert_FiltertpaddingColor", "PadBorderColor", LoadForm::Colour },
    { u"Convert_FilterCropForceKeepAspectRatio1", "PadKeepAspectRatio", LoadForm::Check },
    { u"Convert_FilterCropRescale1", "PadRescaleResolution", LoadForm::Check },
    { u"Convert_FilterCustomPadding", "PadCustom", LoadForm::Check },
    { u"Convert_FilterPadTop", "PadTop", LoadForm::NumberText },
    { u"Convert_FilterPadBottom", "PadBottom", LoadForm::NumberText },
    { u"Convert_FilterPadLeft", "PadLeft", LoadForm::NumberText },
    { u"Convert_FilterPadRight", "PadRight", LoadForm::NumberText },
};

constexpr PageRow kTelecineRows[] {
    popup(u"Convert_FilterTelecineOrder", u"Specify Assumed Field Order", "TelecineOrder", kTelecineOrderRows),
    popup(u"Convert_FilterTelecineMode", u"Set Matching Mode or Strategy", "TelecineMode", kTelecineModeRows),
    popup(u"Convert_FilterTelecineField", u"Set Field to Match From", "TelecineField", kTelecineFieldRows),
    popup(u"Convert_FilterTelecineCombMatch", u"Match Combed Scores", "TelecineCombMatch", kTelecineCombMatchRows),
    popup(u"Convert_FilterTelecineCombdbg", u"Force Fieldmatch", "TelecineCombdbg", kTelecineCombdbgRows),
    check(u"Convert_FilterTelecineDecimate", u"Drop duplicated frames at regular intervals", "TelecineDecimate"),
};
constexpr LoadStatement kTelecineLoad[] {
    { u"Convert_FilterTelecineOrder", "TelecineOrder", LoadForm::Index },
    { u"Convert_FilterTelecineMode", "TelecineMode", LoadForm::Index },
    { u"Convert_FilterTelecineField", "TelecineField", LoadForm::Index },
    { u"Convert_FilterTelecineCombMatch", "TelecineCombMatch", LoadForm::Index },
    { u"Convert_FilterTelecineCombdbg", "TelecineCombdbg", LoadForm::Index },
    { u"Convert_FilterTelecineDecimate", "TelecineDecimate", LoadForm::Check },
};

constexpr PageRow kYadifRows[] {
    popup(u"Convert_FilterYadifMode", u"Yadif mode", "YadifMode", kYadifModeRows),
    popup(u"Convert_FilterYadifparity", u"Yadif parity", "Yadifparity", kYadifParityRows),
    popup(u"Convert_FilterYadifAuto", u"Yadif auto", "YadifAuto", kYadifAutoRows),
};
constexpr LoadStatement kYadifLoad[] {
    { u"Convert_FilterYadifMode", "YadifMode", LoadForm::Index },
    { u"Convert_FilterYadifparity", "Yadifparity", LoadForm::Index },
    { u"Convert_FilterYadifAuto", "YadifAuto", LoadForm::Index },
};

constexpr PageRow kKerndeintRows[] {
    slider(u"Convert_FilterKerndeintthres", u"Set the threshold", "Kerndeintthres", 0, 255, 10),
    check(u"Convert_FilterKerndeintmap", u"Paint pixels exceeding the threshold value to white", "Kerndeintmap"),
    check(u"Convert_FilterKerndeintorder", u"Set the fields order to swap fields", "Kerndeintorder"),
    check(u"Convert_FilterKerndeintsharp", u"Enable additional sharpening", "Kerndeintsharp"),
    check(u"Convert_FilterKerndeinttwosharp", u"Enable twoway sharpening", "Kerndeinttwosharp"),
};
constexpr LoadStatement kKerndeintLoad[] {
    { u"Convert_FilterKerndeintthres", "Kerndeintthres", LoadForm::Slider },
    { u"Convert_FilterKerndeintmap", "Kerndeintmap", LoadForm::Check },
    { u"Convert_FilterKerndeintorder", "Kerndeintorder", LoadForm::Check },
    { u"Convert_FilterKerndeintsharp", "Kerndeintsharp", LoadForm::Check },
    { u"Convert_FilterKerndeinttwosharp", "Kerndeinttwosharp", LoadForm::Check },
};

constexpr PageRow kTInterlaceRows[] {
    popup(u"Convert_FilterTInterlacedMode", u"Mode", "TInterlacedMode", kTInterlaceModeRows),
    check(u"Convert_FilterTInterlacedLowPass", u"Enable vertical low-pass filtering in the filter",
        "TInterlacedLowPass"),
};
constexpr LoadStatement kTInterlaceLoad[] {
    { u"Convert_FilterTInterlacedMode", "TInterlacedMode", LoadForm::Index },
    { u"Convert_FilterTInterlacedLowPass", "TInterlacedLowPass", LoadForm::Check },
};

constexpr PageRow kInterleaveRows[] {
    popup(u"Convert_FilterILluma_mode", u"Luma Mode", "ILluma_mode", kInterleaveModeRows),
    popup(u"Convert_FilterILChroma_mode", u"Chroma Mode", "ILChroma_mode", kInterleaveModeRows),
    popup(u"Convert_FilterILAlpha_mode", u"Alpha Mode", "ILAlpha_mode", kInterleaveModeRows),
    check(u"Convert_FilterILluma_swap", u"Swap Luma Fields", "ILluma_swap"),
    check(u"Convert_FilterILChroma_swap", u"Swap Chroma Fields", "ILChroma_swap"),
    check(u"Convert_FilterILAlpha_swap", u"Swap Alpha Fields", "ILAlpha_swap"),
};
constexpr LoadStatement kInterleaveLoad[] {
    { u"Convert_FilterILluma_mode", "ILluma_mode", LoadForm::Index },
    { u"Convert_FilterILChroma_mode", "ILChroma_mode", LoadForm::Index },
    { u"Convert_FilterILAlpha_mode", "ILAlpha_mode", LoadForm::Index },
    { u"Convert_FilterILluma_swap", "ILluma_swap", LoadForm::Check },
    { u"Convert_FilterILChroma_swap", "ILChroma_swap", LoadForm::Check },
    { u"Convert_FilterILAlpha_swap", "ILAlpha_swap", LoadForm::Check },
};

constexpr PageRow kDctDenoiseRows[] {
    slider(u"Convert_FilterdctdnoizSigma", u"Noise Sigma Constant", "dctdnoizSigma", 0, 100, 0),
    popup(u"Convert_FilterdctdnoizOverlap", u"Overlapping Pixels(16x16block)", "dctdnoizOverlap", kOverlapRows, 15),
};
constexpr LoadStatement kDctDenoiseLoad[] {
    { u"Convert_FilterdctdnoizSigma", "dctdnoizSigma", LoadForm::Slider },
    { u"Convert_FilterdctdnoizOverlap", "dctdnoizOverlap", LoadForm::Index },
};

constexpr PageRow kScaleRows[] {
    popup(u"Convert_FilterScalePreset", u"Presets", nullptr, kScalePresetRows, 0, "Convert_FilterScalePreset_Change"),
    text(u"Convert_FilterScaleWidth", nullptr, "ScaleWidth"),
    beside(text(u"Convert_FilterScaleHeight", u"X", "ScaleHeight")),
    check(u"Convert_FilterScaleKeepAspectRatio", u"Keep Aspect Ratio", "ScaleKeepAspectRatio",
        "Convert_FilterScaleKeepAspectRatio_ValueChanged"),
    popup(u"Convert_FilterScaleforceDither", u"Dithering Algorithm", "ScaleDither", kDitherRows),
    popup(u"Convert_FilterScaleInterlacingMode", u"Interlacing Mode", "ScaleInterlacingMode", kScaleInterlacingRows),
    popup(u"Convert_FilterScaleInColorMatrix", u"In YCbCr color space type", "ScaleInColorMatrix", kScaleMatrixRows),
    popup(u"Convert_FilterScaleOutColorMatrix", u"Out YCbCr color space type", "ScaleOutColorMatrix",
        kScaleMatrixRows),
    popup(u"Convert_FilterScaleInRange", u"Input YCbCr sample range", "ScaleInRange", kScaleRangeRows),
    popup(u"Convert_FilterScaleOutRange", u"Output YCbCr sample range", "ScaleOutRange", kScaleRangeRows),
    popup(u"Convert_FilterScaleforceOriginalAspectRatio", u"De/Increasing output video",
        "ScaleforceOriginalAspectRatio", kScaleAspectRows),
};
constexpr LoadStatement kScaleLoad[] {
    { u"Convert_FilterScaleWidth", "ScaleWidth", LoadForm::NumberText },
    { u"Convert_FilterScaleHeight", "ScaleHeight", LoadForm::NumberText },
    { u"Convert_FilterScaleKeepAspectRatio", "ScaleKeepAspectRatio", LoadForm::Check },
    { u"Convert_FilterScaleInterlacingMode", "ScaleInterlacingMode", LoadForm::Index },
    { u"Convert_FilterScaleInColorMatrix", "ScaleInColorMatrix", LoadForm::Index },
    { u"Convert_FilterScaleOutColorMatrix", "ScaleOutColorMatrix", LoadForm::Index },
    { u"Convert_FilterScaleInRange", "ScaleInRange", LoadForm::Index },
    { u"Convert_FilterScaleOutRange", "ScaleOutRange", LoadForm::Index },
    { u"Convert_FilterScaleforceOriginalAspectRatio", "ScaleforceOriginalAspectRatio", LoadForm::Index },
    { u"Convert_FilterScaleforceDither", "ScaleDither", LoadForm::Index },
};

constexpr PageRow kTimecodeRows[] {
    check(u"Convert_FilterRenderTimecodeReal", u"Render Real Timecode", "RenderTimecodeReal"),
    check(u"Convert_FilterRenderTimecodeCustom", u"Render Custom Timecode", "RenderTimecodeCustom"),
    popup(u"Convert_FilterRenderTimecodeType", u"Timecode Type", "RenderTimecodeType", kTimecodeTypeRows, 0,
        "Convert_FilterRenderTimecodeType_Change"),
    text(u"Convert_FilterRenderTimeCodeStart", u"Start Time", "RenderTimeCodeStart"),
    check(u"Convert_FilterRenderTimecodeFrameNumber", u"Render Frame Number", "RenderTimecodeFrameNumber"),
    check(u"Convert_FilterRenderTimecodeFrameType", u"Render Frame Type", "RenderTimecodeFrameType"),
    popup(u"Convert_FilterRenderTimecodePos", u"Position", "RenderTimecodePos", kTimecodePositionRows),
    popup(u"Convert_FilterRenderTimecodeFontSize", u"Font Size", "RenderTimecodeFontSize", kTimecodeFontSizes, 9),
    slider(u"Convert_FilterRenderTimecodeOpacity", u"Opacity", "RenderTimecodeOpacity", 0, 100, 0),
    swatch(u"Convert_FilterRenderTimecodeColor", u"Color", "RenderTimecodeFontColor", 0xFFFFFF,
        "Convert_FilterRenderTimecodeColor_MouseUp"),
};
constexpr LoadStatement kTimecodeLoad[] {
    { u"Convert_FilterRenderTimecodeType", "RenderTimecodeType", LoadForm::Index },
    { u"Convert_FilterRenderTimeCodeStart", "RenderTimeCodeStart", LoadForm::Text },
    { u"Convert_FilterRenderTimecodePos", "RenderTimecodePos", LoadForm::Index },
    { u"Convert_FilterRenderTimecodeFontSize", "RenderTimecodeFontSize", LoadForm::RowText },
    { u"Convert_FilterRenderTimecodeOpacity", "RenderTimecodeOpacity", LoadForm::Slider },
    { u"Convert_FilterRenderTimecodeReal", "RenderTimecodeReal", LoadForm::Check },
    { u"Convert_FilterRenderTimecodeCustom", "RenderTimecodeCustom", LoadForm::Check },
    { u"Convert_FilterRenderTimecodeFrameNumber", "RenderTimecodeFrameNumber", LoadForm::Check },
    { u"Convert_FilterRenderTimecodeFrameType", "RenderTimecodeFrameType", LoadForm::Check },
    { u"Convert_FilterRenderTimecodeColor", "RenderTimecodeFontColor", LoadForm::Colour },
};

constexpr PageRow kColourBalanceRows[] {
    centred(u"Convert_FilterColorBalanceRS", u"Adjust Red (darkest pixels)", "ColorBalanceRS"),
    centred(u"Convert_FilterColorBalanceGS", u"Adjust Green (darkest pixels)", "ColorBalanceGS"),
    centred(u"Convert_FilterColorBalanceBS", u"Adjust Blue (darkest pixels)", "ColorBalanceBS"),
    below(centred(u"Convert_FilterColorBalanceRM", u"Adjust Red (medium pixels)", "ColorBalanceRM")),
    centred(u"Convert_FilterColorBalanceGM", u"Adjust Green (medium pixels)", "ColorBalanceGM"),
    centred(u"Convert_FilterColorBalanceBM", u"Adjust Blue (medium pixels)", "ColorBalanceBM"),
    below(centred(u"Convert_FilterColorBalanceRH", u"Adjust Red (brightest pixels)", "ColorBalanceRH")),
    centred(u"Convert_FilterColorBalanceGH", u"Adjust Green (brightest pixels)", "ColorBalanceGH"),
    centred(u"Convert_FilterColorBalanceBH", u"Adjust Blue (brightest pixels)", "ColorBalanceBH"),
};
constexpr LoadStatement kColourBalanceLoad[] {
    { u"Convert_FilterColorBalanceRS", "ColorBalanceRS", LoadForm::Slider },
    { u"Convert_FilterColorBalanceGS", "ColorBalanceGS", LoadForm::Slider },
    { u"Convert_FilterColorBalanceBS", "ColorBalanceBS", LoadForm::Slider },
    { u"Convert_FilterColorBalanceRM", "ColorBalanceRM", LoadForm::Slider },
    { u"Convert_FilterColorBalanceGM", "ColorBalanceGM", LoadForm::Slider },
    { u"Convert_FilterColorBalanceBM", "ColorBalanceBM", LoadForm::Slider },
    { u"Convert_FilterColorBalanceRH", "ColorBalanceRH", LoadForm::Slider },
    { u"Convert_FilterColorBalanceGH", "ColorBalanceGH", LoadForm::Slider },
    { u"Convert_FilterColorBalanceBH", "ColorBalanceBH", LoadForm::Slider },
};

constexpr PageRow kColourMatrixRows[] {
    popup(u"Convert_FilterColorMatrixSource", u"Source Color Matrix", "ColorMatrixSource", kColourMatrixNames),
    popup(u"Convert_FilterColorMatrixDestination", u"Destination Color Matrix", "ColorMatrixDestination",
        kColourMatrixNames),
};
constexpr LoadStatement kColourMatrixLoad[] {
    { u"Convert_FilterColorMatrixSource", "ColorMatrixSource", LoadForm::Index },
    { u"Convert_FilterColorMatrixDestination", "ColorMatrixDestination", LoadForm::Index },
};

constexpr PageRow kDejudderPageRows[] {
    popup(u"Convert_FilterDejudder", u"Specify Length", "Dejudder", kDejudderRows),
};
constexpr LoadStatement kDejudderLoad[] {
    { u"Convert_FilterDejudder", "Dejudder", LoadForm::Index },
};

constexpr PageRow kTempoRows[] {
    slider(u"Convert_FilterATempo", u"Adjust Audio Tempo", "Atempo", 50, 500, 100,
        "Convert_FilterATempo_valueChanged"),
};
constexpr LoadStatement kTempoLoad[] {
    { u"Convert_FilterATempo", "Atempo", LoadForm::Slider },
};

constexpr PageRow kEarwaxRows[] {
    check(u"Convert_FilterEarwax", u"Make audio easier to listen to on headphones", "Earwax"),
};
constexpr LoadStatement kEarwaxLoad[] {
    { u"Convert_FilterEarwax", "Earwax", LoadForm::Check },
};

constexpr PageRow kVideoFadeRows[] {
    combo(u"Convert_FilterFadeIn", u"Video Fade In", "FadeIn", kFadeLengthRows),
    combo(u"Convert_FilterFadeOut", u"Video Fade Out", "FadeOut", kFadeLengthRows),
    slider(u"VideoFilterFadeAlpha", u"Video Fade Alpha", "FadeAlpha", 0, 100, 0),
};
constexpr LoadStatement kVideoFadeLoad[] {
    { u"Convert_FilterFadeIn", "FadeIn", LoadForm::RealText },
    { u"Convert_FilterFadeOut", "FadeOut", LoadForm::RealText },
    { u"VideoFilterFadeAlpha", "FadeAlpha", LoadForm::Slider },
};

constexpr PageRow kAudioFadeRows[] {
    combo(u"Convert_FilterAudioFadeIn", u"Audio Fade In", "AudioFadeIn", kFadeLengthRows),
    combo(u"Convert_FilterAudioFadeOut", u"Audio Fade Out", "AudioFadeOut", kFadeLengthRows),
};
constexpr LoadStatement kAudioFadeLoad[] {
    { u"Convert_FilterAudioFadeIn", "AudioFadeIn", LoadForm::RealText },
    { u"Convert_FilterAudioFadeOut", "AudioFadeOut", LoadForm::RealText },
};

constexpr PageRow kBoxBlurRows[] {
    slider(u"Convert_FilterBoxBlurLumaRadius", u"Luma Radius", "BoxBlurLumaRadius", 0, 20, 2),
    slider(u"Convert_FilterBoxBlurLumaPower", u"Luma Power", "BoxBlurLumaPower", 0, 10, 0),
    slider(u"Convert_FilterBoxBlurChromaRadius", u"Chroma Radius", "BoxBlurChromaRadius", 0, 20, 2),
    slider(u"Convert_FilterBoxBlurChromaPower", u"Chroma Power", "BoxBlurChromaPower", 0, 10, 0),
    slider(u"Convert_FilterBoxBlurAlphaRadius", u"Alpha Radius", "BoxBlurAlphaRadius", 0, 20, 2),
    slider(u"Convert_FilterBoxBlurAlphaPower", u"Alpha Power", "BoxBlurAlphaPower", 0, 10, 0),
};
constexpr LoadStatement kBoxBlurLoad[] {
    { u"Convert_FilterBoxBlurLumaRadius", "BoxBlurLumaRadius", LoadForm::Slider },
    { u"Convert_FilterBoxBlurLumaPower", "BoxBlurLumaPower", LoadForm::Slider },
    { u"Convert_FilterBoxBlurChromaRadius", "BoxBlurChromaRadius", LoadForm::Slider },
    { u"Convert_FilterBoxBlurChromaPower", "BoxBlurChromaPower", LoadForm::Slider },
    { u"Convert_FilterBoxBlurAlphaRadius", "BoxBlurAlphaRadius", LoadForm::Slider },
    { u"Convert_FilterBoxBlurAlphaPower", "BoxBlurAlphaPower", LoadForm::Slider },
};

constexpr PageRow kRotateRows[] {
    check(u"Convert_FilterRotateFlipHorizontal", u"Flip Horizontal", "RotateFlipHorizontal"),
    check(u"Convert_FilterRotateFlipVertical", u"Flip Vertical", "RotateFlipVertical"),
    popup(u"Convert_FilterRotateTurn", u"Turn", "RotateTurn", kTurnRows),
    combo(u"Convert_FilterRotateAngle", u"Rotate Angle", "RotateAngle", kAngleRows),
    check(u"Convert_FilterRotateBilinearInterpolation", u"Enable bilinear interpolation",
        "RotateBilinearInterpolation"),
};
constexpr LoadStatement kRotateLoad[] {
    { u"Convert_FilterRotateAngle", "RotateAngle", LoadForm::NumberText },
    { u"Convert_FilterRotateFlipHorizontal", "RotateFlipHorizontal", LoadForm::Check },
    { u"Convert_FilterRotateFlipVertical", "RotateFlipVertical", LoadForm::Check },
    { u"Convert_FilterRotateBilinearInterpolation", "RotateBilinearInterpolation", LoadForm::Check },
    { u"Convert_FilterRotateTurn", "RotateTurn", LoadForm::Index },
};

constexpr PageRow kVolumeRows[] {
    centred(u"Convert_FilterVolume", u"Adjust Volume (dB)", "Volume"),
    beside(popup(u"Convert_FilterVolumeDB", nullptr, "Volumedb", kVolumeUnitRows)),
    check(u"Convert_FilterVolumeClipping", u"Prevent clipping by limiting the gain applied", "VolumeClipping"),
};
constexpr LoadStatement kVolumeLoad[] {
    { u"Convert_FilterVolume", "Volume", LoadForm::Slider },
    { u"Convert_FilterVolumeDB", "Volumedb", LoadForm::Index },
    { u"Convert_FilterVolumeClipping", "VolumeClipping", LoadForm::Check },
};

constexpr PageRow kMcDeintRows[] {
    popup(u"Convert_FilterMCDeintMode", u"Deinterlacing Mode", "MCDeintMode", kMcDeintModeRows),
    popup(u"Convert_FilterMCDeintParity", u"Field Parity For Input Video", "MCDeintParity", kMcDeintParityRows),
    slider(u"Convert_FilterMCDeintQP", u"Per-block Quantization", "MCDeintQP", 0, 20, 1),
    // Shown only when the ffmpeg in use lacks the filter.
    { .control = u"LabelMCDeintMissing", .kind = RowKind::Label, .place = RowPlace::Wide },
};
constexpr LoadStatement kMcDeintLoad[] {
    { u"Convert_FilterMCDeintMode", "MCDeintMode", LoadForm::Index },
    { u"Convert_FilterMCDeintParity", "MCDeintParity", LoadForm::Index },
    { u"Convert_FilterMCDeintQP", "MCDeintQP", LoadForm::Slider },
    { .special = [](const FilterLoadContext& context) { context.window.showMcDeintNote(); } },
};

constexpr PageRow kBs2bRows[] {
    popup(u"Convert_Filterbs2bProfile", u"Profile", "bs2bProfile", kBs2bProfileRows, 0,
        "Convert_Filterbs2bProfile_Change"),
    slider(u"Convert_Filterbs2bFcut", u"Cut frequency (in Hz)", "bs2bFcut", 0, 1000, 100),
    slider(u"Convert_Filterbs2bFeed", u"Feed level (in Hz)", "bs2bFeed", 0, 100, 20),
};
constexpr LoadStatement kBs2bLoad[] {
    { u"Convert_Filterbs2bProfile", "bs2bProfile", LoadForm::Index },
    { u"Convert_Filterbs2bFcut", "bs2bFcut", LoadForm::Slider },
    { u"Convert_Filterbs2bFeed", "bs2bFeed", LoadForm::Slider },
};

constexpr PageRow kElbgRows[] {
    slider(u"Convert_FilterelbgLength", u"Codebook Length", "elbgLength", 0, 1000, 256),
    slider(u"Convert_Filterelbgsteps", u"Max iterations for mapping", "elbgSteps", 0, 20, 1),
    slider(u"Convert_FilterelbgSeed", u"Random Seed", "elbgSeed", -1, 20, -1),
};
constexpr LoadStatement kElbgLoad[] {
    { u"Convert_FilterelbgLength", "elbgLength", LoadForm::Slider },
    { u"Convert_Filterelbgsteps", "elbgSteps", LoadForm::Slider },
    { u"Convert_FilterelbgSeed", "elbgSeed", LoadForm::Slider },
};

constexpr PageRow kEdgeDetectRows[] {
    slider(u"Convert_FilterEdgeDetectLow", u"Low Threshold", "EdgeDetectLow", 0, 100, 0),
    slider(u"Convert_FilterEdgeDetectHigh", u"High Threshold", "EdgeDetectHigh", 0, 100, 0),
    popup(u"Convert_FilterEdgeDetectMode", u"Mode", "EdgeDetectMode", kEdgeModeRows),
};
constexpr LoadStatement kEdgeDetectLoad[] {
    { u"Convert_FilterEdgeDetectLow", "EdgeDetectLow", LoadForm::Slider },
    { u"Convert_FilterEdgeDetectHigh", "EdgeDetectHigh", LoadForm::Slider },
    { u"Convert_FilterEdgeDetectMode", "EdgeDetectMode", LoadForm::Index },
};

constexpr PageRow kDrawTextRows[] {
    popup(u"Convert_FilterDrawTextSetText", nullptr, "DrawTextsetText", kTextSourceRows, 0,
        "Convert_FilterDrawTextSetText_Change"),
    { .control = u"Convert_FilterDrawTextText", .kind = RowKind::TextArea, .caption = u"Text",
        .field = kFilter("DrawTextText") },
    below(slider(u"Convert_FilterDrawTextAlpha", u"Opacity", "DrawTextAlpha", 0, 100, 0)),
    popup(u"Convert_FilterDrawTextFont", u"Font", "DrawTextFont", kDrawTextFontRows),
    popup(u"Convert_FilterDrawTextSize", u"Size", "DrawTextSize", kDrawTextSizes),
    swatch(u"Convert_FilterDrawTextColor", u"Color", "DrawTextColor", 0xFFFFFF, "Convert_FilterDrawTextColor_MouseUp"),
    slider(u"Convert_FilterDrawTextBoxBorderW", u"Border Width", "DrawTextBoxBorderW", 0, 10, 0),
    slider(u"Convert_FilterDrawTextShadowX", u"Shadow Position X", "DrawTextShadowX", 0, 10, 0),
    slider(u"Convert_FilterDrawTextShadowY", u"Shadow Position Y", "DrawTextShadowY", 0, 10, 0),
    below(swatch(u"Convert_FilterDrawTextShadowColor", u"Shadow Color", "DrawTextShadowColor", 0xFFFFFF,
        "Convert_FilterDrawTextShadowColor_MouseUp")),
    check(u"Convert_FilterDrawTextBox", u"Draw a box around text", "DrawTextBox"),
    swatch(u"Convert_FilterDrawTextBoxColor", u"Box Color", "DrawTextBoxColor", 0xFFFFFF,
        "Convert_FilterDrawTextBoxColor_MouseUp"),
    below(text(u"Convert_FilterDrawTextPosX", u"Position X", "DrawTextPosX")),
    beside(popup(u"Convert_FilterDrawTextPosXSet", nullptr, "DrawTextPosXSet", kPositionXRows)),
    text(u"Convert_FilterDrawTextPosY", u"Position Y", "DrawTextPosY"),
    beside(popup(u"Convert_FilterDrawTextPosYSet", nullptr, "DrawTextPosYSet", kPositionYRows)),
    check(u"Convert_FilterDrawTextScroll", u"Scrolling Text", "DrawTextScrolling"),
    beside(popup(u"Convert_FilterDrawTextScrollDirection", nullptr, "DrawTextScrollingDirection",
        kScrollDirectionRows)),
    slider(u"Convert_FilterDrawTextBoxScrollSpeed", u"Scrolling Speed", "DrawTextScrollSpeed", 0, 200, 50,
        "Convert_FilterDrawTextBoxScrollSpeed_valueChanged"),
    check(u"Convert_FilterDrawTextTimed", u"Timed Text", "DrawTextTimed"),
    text(u"Convert_FilterDrawTextDelay", u"Delay time (seconds)", "DrawTextDelay"),
    beside(text(u"Convert_FilterDrawTextShowTime", u"Show time (seconds)", "DrawTextShowTime")),
};
constexpr LoadStatement kDrawTextLoad[] {
    { u"Convert_FilterDrawTextText", "DrawTextText", LoadForm::Text },
    { u"Convert_FilterDrawTextFont", "DrawTextFont", LoadForm::RowText },
    { u"Convert_FilterDrawTextSize", "DrawTextSize", LoadForm::RowText },
    { u"Convert_FilterDrawTextColor", "DrawTextColor", LoadForm::Colour },
    { u"Convert_FilterDrawTextPosX", "DrawTextPosX", LoadForm::Text },
    { u"Convert_FilterDrawTextPosY", "DrawTextPosY", LoadForm::Text },
    { u"Convert_FilterDrawTextAlpha", "DrawTextAlpha", LoadForm::Slider },
    { u"Convert_FilterDrawTextShadowX", "DrawTextShadowX", LoadForm::Slider },
    { u"Convert_FilterDrawTextShadowY", "DrawTextShadowY", LoadForm::Slider },
    { u"Convert_FilterDrawTextShadowColor", "DrawTextShadowColor", LoadForm::Colour },
    { u"Convert_FilterDrawTextBox", "DrawTextBox", LoadForm::Check },
    { u"Convert_FilterDrawTextSetText", "DrawTextsetText", LoadForm::Index },
    { u"Convert_FilterDrawTextBoxColor", "DrawTextBoxColor", LoadForm::Colour },
    { u"Convert_FilterDrawTextBoxBorderW", "DrawTextBoxBorderW", LoadForm::Slider },
    { u"Convert_FilterDrawTextPosXSet", "DrawTextPosXSet", LoadForm::Index },
    { u"Convert_FilterDrawTextPosYSet", "DrawTextPosYSet", LoadForm::Index },
    { u"Convert_FilterDrawTextScroll", "DrawTextScrolling", LoadForm::Check },
    { u"Convert_FilterDrawTextBoxScrollSpeed", "DrawTextScrollSpeed", LoadForm::Slider },
    { u"Convert_FilterDrawTextScrollDirection", "DrawTextScrollingDirection", LoadForm::Index },
    { u"Convert_FilterDrawTextTimed", "DrawTextTimed", LoadForm::Check },
    { u"Convert_FilterDrawTextDelay", "DrawTextDelay", LoadForm::Text },
    { u"Convert_FilterDrawTextShowTime", "DrawTextShowTime", LoadForm::Text },
};

} // namespace

const FilterPage WindowFilterSettings::kPagePadding { kPaddingRows, kPaddingLoad };
const FilterPage WindowFilterSettings::kPageTelecine { kTelecineRows, kTelecineLoad };
const FilterPage WindowFilterSettings::kPageYadif { kYadifRows, kYadifLoad };
const FilterPage WindowFilterSettings::kPageKernelDeinterlacing { kKerndeintRows, kKerndeintLoad };
const FilterPage WindowFilterSettings::kPageTemporalFieldInterlacing { kTInterlaceRows, kTInterlaceLoad };
const FilterPage WindowFilterSettings::kPageDeinterleaveFields { kInterleaveRows, kInterleaveLoad };
const FilterPage WindowFilterSettings::kPageDenoiseFrames2dDct { kDctDenoiseRows, kDctDenoiseLoad };
const FilterPage WindowFilterSettings::kPageScale { kScaleRows, kScaleLoad };
const FilterPage WindowFilterSettings::kPageRenderTimecode { kTimecodeRows, kTimecodeLoad };
const FilterPage WindowFilterSettings::kPageColorBalance { kColourBalanceRows, kColourBalanceLoad };
const FilterPage WindowFilterSettings::kPageConvertColorMatrix { kColourMatrixRows, kColourMatrixLoad };
const FilterPage WindowFilterSettings::kPageDejudder { kDejudderPageRows, kDejudderLoad };
const FilterPage WindowFilterSettings::kPageAudioTempo { kTempoRows, kTempoLoad };
const FilterPage WindowFilterSettings::kPageEarwax { kEarwaxRows, kEarwaxLoad };
const FilterPage WindowFilterSettings::kPageVideoFadeInOut { kVideoFadeRows, kVideoFadeLoad };
const FilterPage WindowFilterSettings::kPageAudioFadeInFadeOut { kAudioFadeRows, kAudioFadeLoad };
const FilterPage WindowFilterSettings::kPageBoxblur { kBoxBlurRows, kBoxBlurLoad };
const FilterPage WindowFilterSettings::kPageRotate { kRotateRows, kRotateLoad };
const FilterPage WindowFilterSettings::kPageAdjustVolume { kVolumeRows, kVolumeLoad };
const FilterPage WindowFilterSettings::kPageMotionCompensationDeinterlacing { kMcDeintRows, kMcDeintLoad };
const FilterPage WindowFilterSettings::kPageBauerStereoToBinaural { kBs2bRows, kBs2bLoad };
const FilterPage WindowFilterSettings::kPageEnhancedLbg { kElbgRows, kElbgLoad };
const FilterPage WindowFilterSettings::kPageEdgeDetect { kEdgeDetectRows, kEdgeDetectLoad };
const FilterPage WindowFilterSettings::kPageDrawText { kDrawTextRows, kDrawTextLoad };
