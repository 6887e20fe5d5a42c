// The "Quantizer Options" page of the advanced settings window (container page 1):
// quantizer range, curve and blur.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/kit/SliderHUD.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedQmin",
        .kind = RowKind::Slider,
        .caption = u"Min. quantizer scale",
        .field = kAdvanced("EncodeOption_Qmin"),
        .handler = "Convert_AdvancedQmin_valueChanged",
        .range = { .maximum = 69, .initial = 3 },
        .help = u"FFmpeg command: -qmin     1 : Very high quality - 51 : Very low quality",
        .load = { .order = 10 } },
    { .control = u"Convert_AdvancedQmax",
        .kind = RowKind::Slider,
        .caption = u"Max. quantizer scale",
        .field = kAdvanced("EncodeOption_Qmax"),
        .handler = "Convert_AdvancedQmax_valueChanged",
        .range = { .maximum = 69, .initial = 52 },
        .help = u"FFmpeg command: -qmax     1 : Very high quality - 51 : Very low quality",
        .load = { .order = 11 } },
    { .control = u"Convert_AdvancedKeepQuantizerBetween",
        .kind = RowKind::Slider,
        .caption = u"Keep Qt between qmin/qmax",
        .field = kAdvanced("EncodeOption_KeepQuantizerBetween"),
        .range = { .maximum = 100, .initial = 50, .divider = 100 },
        .help = u"FFmpeg command: -qsquish          QP curve compression: 0.0 => CBR, 1.0 => CQP.",
        .load = { .order = 12, .transform = LoadTransform::Times100 } },
    { .control = u"Convert_AdvancedQConstant",
        .kind = RowKind::Slider,
        .caption = u"Fixed quantizer scale",
        .field = kAdvanced("EncodeOption_QConstant"),
        .range = { .maximum = 125, .offAt = 0 },
        .help = u"FFmpeg command: -qscale       To have a constant quality (but a variable bitrate).  The meaning of "
                u"qscale is codec-dependent",
        .load = { .order = 13 } },
    { .control = u"Convert_AdvancedQcompress",
        .kind = RowKind::Slider,
        .caption = u"Quantizer scale compression",
        .field = kAdvanced("EncodeOption_Qcompress"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: -qcomp",
        .load = { .order = 14, .transform = LoadTransform::Times100 } },
    { .control = u"Convert_AdvancedQBlur",
        .kind = RowKind::Slider,
        .caption = u"Quantizer scale blur",
        .field = kAdvanced("EncodeOption_QBlur"),
        .range = { .maximum = 100, .divider = 100 },
        .help = u"FFmpeg command: -qblur",
        .load = { .order = 15, .transform = LoadTransform::Times100 } },
    { .control = u"Convert_AdvancedQDiff",
        .kind = RowKind::Slider,
        .caption = u"Max diff.between quantizer scale",
        .field = kAdvanced("EncodeOption_QDiff"),
        .range = { .maximum = 100, .offAt = 0 },
        .help = u"FFmpeg command: -qdiff",
        .load = { .order = 16, .transform = LoadTransform::Truncated } },
    { .control = u"Convert_AdvancedIntraDCprecision",
        .kind = RowKind::Slider,
        .caption = u"Intra DC precision",
        .field = kAdvanced("EncodeOption_IntraDCprecision"),
        .range = { .maximum = 16, .offAt = 0 },
        .help = u"FFmpeg command: -dc         In MPEG-2 video, Intra DC Precision indicates the number of bits for "
                u"quantized DC coefficients of intra-coded blocks; it takes one of the values of 8, 9, 10, or 11 "
                u"bits. The more bits are used, the more precise quantization is achieved.",
        .load = { .order = 259 } },
    { .control = u"Convert_AdvancedNonLinearQuantizer",
        .kind = RowKind::CheckBox,
        .caption = u"Non linear quantizer",
        .field = kAdvanced("EncodeOption_NonLinearQuantizer"),
        .help = u"FFmpeg command: -non_linear_q",
        .load = { .order = 18 } },
    { .control = u"Convert_AdvancedNAQ",
        .kind = RowKind::CheckBox,
        .caption = u"Normalize adaptive quantization",
        .field = kAdvanced("EncodeOption_NAQ"),
        .help = u"FFmpeg command: -naq",
        .load = { .order = 19 } },
    { .control = u"Convert_AdvancedUseMPEGQuantizer",
        .kind = RowKind::CheckBox,
        .caption = u"Use MPEG quantizers instead of H.263",
        .field = kAdvanced("EncodeOption_UseMPEGQuantizer"),
        .load = { .order = 28 } },
};

// The quantizer range stays in order: each of the two sliders moves back
// only itself. The minimum may meet the maximum; the maximum stays one above
// the minimum (both 69 at the top). Only on the user's own change: a load
// shows what the item holds.
void Convert_AdvancedQmin_valueChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    auto* minimum = window.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmin"));
    auto* maximum = window.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmax"));
    if (minimum->value() > maximum->value())
        minimum->setValue(std::max<Integer>(maximum->value() - 1, minimum->Minimum()));
}

void Convert_AdvancedQmax_valueChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    auto* minimum = window.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmin"));
    auto* maximum = window.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmax"));
    const Integer wanted = std::min<Integer>(minimum->value() + 1, maximum->Maximum());
    if (maximum->value() < wanted)
        maximum->setValue(wanted);
}

constexpr AdvancedHook kHooks[] {
    { "Convert_AdvancedQmin_valueChanged", Convert_AdvancedQmin_valueChanged },
    { "Convert_AdvancedQmax_valueChanged", Convert_AdvancedQmax_valueChanged },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kQuantizer {
    .table = { .title = u"Quantizer Options", .page = 1, .width = 494, .height = 580, .rows = kRows }, .hooks = kHooks
};
