#include "forms/settings/WindowFilterSettings.h"

#include "forms/settings/PaddingPreview.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/settings/FilterPageSteps.h"
#include "forms/settings/FilterValueRanges.h"
#include "forms/settings/SectionFields.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QDir>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

using W = WindowFilterSettings;

struct PageEntry {
    const char16_t* title;
    int height;
    const FilterPage* page;
};

// The pages of the panel, by number: the title a page without rows shows,
// the window height that suits it, and its rows and load statements.
const std::array<PageEntry, W::kPageCount> kPages { {
    { u"Video Noise", 250, &W::kPageVideoNoise }, // 0
    { u"Remove Grain", 170, &W::kPageRemoveGrain },
    { u"Bob Weaver Deinterlacing", 135, &W::kPageBobWeaverDeinterlacing },
    { u"vaguedenoiser", 210, &W::kPageVaguedenoiser },
    { u"Pad Frames", 230, &W::kPagePadFrames },
    { u"Vibrance", 210, &W::kPageVibrance }, // 5
    { u"Deflicker", 110, &W::kPageDeflicker },
    { u"ToneMap", 180, &W::kPageTonemap },
    { u"Photosensitivity", 160, &W::kPagePhotosensitivity },
    { u"Padding", 655, &W::kPagePadding },
    { u"Telecine", 275, &W::kPageTelecine }, // 10
    { u"Yadif", 160, &W::kPageYadif },
    { u"Kernel Deinterlacing", 210, &W::kPageKernelDeinterlacing },
    { u"Temporal Field Interlacing", 110, &W::kPageTemporalFieldInterlacing },
    { u"(De)interleave Fields", 240, &W::kPageDeinterleaveFields },
    { u"Denoise Frames (2D DCT)", 110, &W::kPageDenoiseFrames2dDct }, // 15
    { u"Scale", 425, &W::kPageScale },
    { u"Render Timecode", 355, &W::kPageRenderTimecode },
    { u"Color Balance", 380, &W::kPageColorBalance },
    { u"Convert Color Matrix", 115, &W::kPageConvertColorMatrix },
    { u"Dejudder", 90, &W::kPageDejudder }, // 20
    { u"Audio Tempo", 70, &W::kPageAudioTempo },
    { u"Earwax", 70, &W::kPageEarwax },
    { u"DC Shift", 110, &W::kPageDcShift },
    { u"Video Fade-In/Out", 160, &W::kPageVideoFadeInOut },
    { u"Audio Fade-In Fade-Out", 100, &W::kPageAudioFadeInFadeOut }, // 25
    { u"Boxblur", 260, &W::kPageBoxblur },
    { u"Rotate", 190, &W::kPageRotate },
    { u"Adjust Volume", 100, &W::kPageAdjustVolume },
    { u"Motion-compensation Deinterlacing", 145, &W::kPageMotionCompensationDeinterlacing },
    { u"Bauer stereo to binaural", 160, &W::kPageBauerStereoToBinaural }, // 30
    { u"Enhanced LBG", 140, &W::kPageEnhancedLbg },
    { u"Edge Detect", 140, &W::kPageEdgeDetect },
    { u"Draw Text", 715, &W::kPageDrawText },
    { u"Color Curves", 110, &W::kPageColorCurves },
    { u"Color Histogram EQ", 145, &W::kPageColorHistogramEq }, // 35
    { u"W3F Deinterlacing Filter", 110, &W::kPageW3fDeinterlacingFilter },
    { u"Vignette", 220, &W::kPageVignette },
    { u"Metadata", 590, &W::kPageMetadata },
    { u"(Un)Sharpen", 225, &W::kPageUnSharpen },
    { u"3D Denoise", 160, &W::kPageDenoise3D }, // 40
    { u"Overcompl.Wavelet Denoiser", 130, &W::kPageOvercomplWaveletDenoiser },
    { u"Set Video PTS", 70, &W::kPageSetVideoPts },
    { u"Fieldorder", 70, &W::kPageFieldorder },
    { u"FramePack (3D)", 105, &W::kPageFramePack3D },
    { u"Convert Stereo 3D", 160, &W::kPageConvertStereo3D }, // 45: two lines more for the HDMI note
    // No caption selects the logo page: the logo-removal editor edits the
    // filter. Its height is that of its five rows.
    { u"Delogo", 160, &W::kPageDelogo },
    { u"Color EQ Adjustment", 175, &W::kPageColorEqAdjustment },
    { u"Smart Blur", 250, &W::kPageSmartBlur },
    { u"Resample", 355, &W::kPageResample },
    { u"Video Stabilization", 580, &W::kPageVideoStabilization }, // 50
    { u"HQ magnification/scaling", 60, &W::kPageHqMagnification },
    { u"Time Trimmer", 110, &W::kPageTimeTrimmer },
    { u"Dynamic Normalizer", 290, &W::kPageDynamicNormalizer },
    { u"Deshake", 300, &W::kPageDeshake },
    { u"Frame Rate (by Interpolating)", 210, &W::kPageFrameRateInterpolating }, // 55
    { u"Framestep", 90, &W::kPageFramestep },
    { u"LUT 3D", 130, &W::kPageLut3D },
    { u"Ad.Temp.Averaging Denoiser", 260, &W::kPageAdTempAveragingDenoiser },
    { u"Gradfun", 100, &W::kPageGradfun },
    { u"Set SAR", 80, &W::kPageSetSar }, // 60
    { u"Set DAR", 80, &W::kPageSetDar },
    { u"Channel Mapping", 240, &W::kPageChannelMapping },
    { u"Background Blur", 130, &W::kPageBackgroundBlur },
    { u"Detelecine", 130, &W::kPageDetelecine },
    { u"Frame Rate Motion Interpolation", 380, &W::kPageFrameRateMotionInterpolation }, // 65
    { u"Audio Merge", 400, &W::kPageAudioMerge },
    { u"Color Space", 540, &W::kPageColorSpace },
    { u"Video Reverse", 60, &W::kPageVideoReverse },
    { u"Audio Reverse", 60, &W::kPageAudioReverse },
    { u"Set Audio PTS", 70, &W::kPageSetAudioPts }, // 70
    { u"Pixel Format", 80, &W::kPagePixelFormat },
    { u"Extract Field", 80, &W::kPageExtractField },
    { u"Deblock", 245, &W::kPageDeblock },
    { u"Blackframe detection", 170, &W::kPageBlackframeDetection },
    { u"Denoise NL Means", 160, &W::kPageDenoiseNLMeans }, // 75
    { u"Normalize", 130, &W::kPageNormalize },
    { u"Deinterlace Neural Network", 310, &W::kPageDeinterlaceNeuralNetwork },
    { u"Audio Delay", 305, &W::kPageAudioDelay },
    { u"EBU R128", 80, &W::kPageEbuR128 },
    { u"Loudness Normalization", 230, &W::kPageLoudnessNormalization }, // 80
    { u"Declick", 220, &W::kPageDeclick },
    { u"Exciter", 260, &W::kPageExciter },
    { u"MPDecimate", 200, &W::kPageMpDecimate },
    { u"Block-Matching Denoiser", 350, &W::kPageBlockMatchingDenoiser },
    { u"Convert 360 Video", 500, &W::kPageConvert360Video }, // 85
    { u"Zscale", 460, &W::kPageZscale },
    { u"Decimate", 170, &W::kPageDecimate },
    { u"Telecine2", 100, &W::kPageTelecine2 },
    { u"FPS", 80, &W::kPageFps },
    { u"Negate", 70, &W::kPageNegate }, // 90
    { u"Set Params", 280, &W::kPageSetParams },
} };

using E = FilterEditor;

// Tried in this order; every matching row is applied, so where one name is
// part of another the shorter stands first and the filter's own row, the
// last to match, decides ("Scale" before "Zscale").
constexpr FilterSelection kSelections[] {
    { u"Cropping", E::Cropping },
    { u"Padding", E::Page, 9 },
    { u"Video Noise", E::Page, 0 },
    { u"Photosensitivity", E::Page, 8 },
    { u"Boxblur", E::Page, 26 },
    { u"Pad Frames", E::Page, 4 },
    { u"Scale", E::Page, 16 },
    { u"Rotate", E::Page, 27 },
    { u"Remove Grain", E::Page, 1 },
    { u"Set Video PTS", E::Page, 42 },
    { u"Telecine2", E::Page, 88, nullptr, true },
    { u"Telecine", E::Page, 10 },
    { u"Yadif", E::Page, 11 },
    { u"Zscale", E::Page, 86 },
    { u"Kernel Deinterlacing", E::Page, 12 },
    { u"Temporal Field Interlacing", E::Page, 13 },
    { u"Motion-compensation Deinterlacing", E::Page, 29 },
    { u"(De)interleave Fields", E::Page, 14 },
    { u"W3F Deinterlacing Filter", E::Page, 36 },
    { u"Bob Weaver Deinterlacing", E::Page, 2 },
    { u"Denoise Frames (2D DCT)", E::Page, 15 },
    { u"Color EQ Adjustment", E::Page, 47 },
    { u"Convert Stereo 3D", E::Page, 45 },
    { u"Convert 360 Video", E::Page, 85 },
    { u"Render Timecode", E::Page, 17 },
    { u"Block-Matching Denoiser", E::Page, 84 },
    { u"Color Balance", E::Page, 18 },
    { u"Color Curves", E::Page, 34 },
    { u"Convert Color Matrix", E::Page, 19 },
    { u"Color Histogram EQ", E::Page, 35 },
    { u"Normalize", E::Page, 76 },
    { u"(Un)Sharpen", E::Page, 39 },
    { u"3D Denoise", E::Page, 40 },
    { u"Denoise NL Means", E::Page, 75 },
    { u"Overcompl.Wavelet Denoiser", E::Page, 41 },
    { u"Overlay", E::Overlay },
    { u"Video Fade-In/Out", E::Page, 24 },
    { u"Video Stabilization", E::Page, 50 },
    { u"Enhanced LBG", E::Page, 31 },
    { u"Edge Detect", E::Page, 32 },
    { u"Vignette", E::Page, 37 },
    { u"Draw Text", E::Page, 33 },
    { u"Smart Blur", E::Page, 48 },
    { u"Fieldorder", E::Page, 43 },
    { u"FramePack (3D)", E::Page, 44 },
    { u"Frame Rate (by Interpolating)", E::Page, 55 },
    { u"Framestep", E::Page, 56 },
    { u"FPS", E::Page, 89 },
    { u"Gradfun", E::Page, 59 },
    { u"Dejudder", E::Page, 20 },
    { u"LUT 3D", E::Page, 57 },
    { u"Decimate", E::Page, 87 },
    { u"MPDecimate", E::Page, 83 },
    { u"Negate", E::Page, 90 },
    { u"HQ magnification/scaling", E::Page, 51 },
    { u"Deinterlace Neural Network", E::Page, 77 },
    { u"Delogo", E::Delogo },
    { u"Set SAR", E::Page, 60 },
    { u"Set DAR", E::Page, 61 },
    { u"Time Trimmer", E::Page, 52 },
    { u"Adjust Volume", E::Page, 28 },
    { u"Audio Merge", E::Page, 66 },
    { u"DC Shift", E::Page, 23 },
    { u"EBU R128", E::Page, 79 },
    { u"Loudness Normalization", E::Page, 80 },
    { u"Declick", E::Page, 81 },
    { u"Exciter", E::Page, 82 },
    { u"Audio Fade-In Fade-Out", E::Page, 25, u"Tempo" },
    { u"Audio Tempo", E::Page, 21 },
    { u"Earwax", E::Page, 22 },
    { u"Video Reverse", E::Page, 68 },
    { u"Audio Reverse", E::Page, 69 },
    { u"Dynamic Normalizer", E::Page, 53 },
    { u"Bauer stereo to binaural", E::Page, 30 },
    { u"Resample", E::Page, 49 },
    { u"Audio Delay", E::Page, 78 },
    { u"Set Audio PTS", E::Page, 70 },
    { u"Channel Mapping", E::Page, 62 },
    { u"Deshake", E::Page, 54 },
    { u"Ad.Temp.Averaging Denoiser", E::Page, 58 },
    { u"Background Blur", E::Page, 63 },
    { u"Detelecine", E::Page, 64 },
    { u"Frame Rate Motion Interpolation", E::Page, 65 },
    { u"Color Space", E::Page, 67 },
    { u"Pixel Format", E::Page, 71 },
    { u"Extract Field", E::Page, 72 },
    { u"Deblock", E::Page, 73 },
    { u"Blackframe detection", E::Page, 74 },
    { u"ToneMap", E::Page, 7 },
    { u"Deflicker", E::Page, 6 },
    { u"Vibrance", E::Page, 5 },
    { u"Set Params", E::Page, 91 },
    { u"vaguedenoiser", E::Page, 3 },
};

// The double's shortest text that reads back as the same number.
QString realText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void runStatement(WindowFilterSettings& window, const LoadStatement& statement, const FilterLoadContext& context)
{
    if (statement.special) {
        statement.special(context);
        return;
    }
    Control* control = window.FormWindow::control(QString::fromUtf16(statement.control));
    const QVariant value
        = SectionFields::get(context.item, PageField { Section::Filter, statement.field }, context.filterIndex);
    if (!control || !value.isValid())
        return;
    switch (statement.form) {
    case LoadForm::Index:
        if (auto* popup = dynamic_cast<PopupMenu*>(control))
            popup->setSelectedRowIndex(int(value.toLongLong()));
        break;
    case LoadForm::Slider:
        if (const PageRow* row = window.pageRow(QString::fromUtf16(statement.control)))
            window.loadRow(*row, value);
        else if (auto* slider = dynamic_cast<SliderControl*>(control))
            slider->setValue(value.toLongLong());
        break;
    case LoadForm::Check:
        if (auto* check = dynamic_cast<CheckBox*>(control))
            check->setValue(value.toBool());
        break;
    case LoadForm::NumberText:
    case LoadForm::RealText:
    case LoadForm::Text: {
        const QString text = statement.form == LoadForm::NumberText ? QString::number(value.toLongLong())
            : statement.form == LoadForm::RealText                  ? realText(value.toDouble())
                                                                    : value.toString();
        if (auto* combo = dynamic_cast<ComboBox*>(control))
            combo->setText(text);
        else if (auto* field = dynamic_cast<TextField*>(control))
            field->setText(text);
        else if (auto* label = dynamic_cast<Label*>(control))
            label->setText(text);
        break;
    }
    case LoadForm::Colour:
        if (auto* swatch = dynamic_cast<ColourSwatch*>(control))
            swatch->setFillColor(value.value<Colour>());
        break;
    case LoadForm::RowText:
        if (auto* popup = dynamic_cast<PopupMenu*>(control))
            popup->setString(value.toString());
        break;
    case LoadForm::FileName:
    case LoadForm::FilePath: {
        const FileRef file = value.value<FileRef>();
        auto* field = dynamic_cast<TextField*>(control);
        if (file.isAbsent() || !field)
            break;
        field->setText(statement.form == LoadForm::FileName ? file.name() : QDir::toNativeSeparators(file.path()));
        break;
    }
    }
}

} // namespace

WindowFilterSettings::WindowFilterSettings()
    : SettingsWindow(QStringLiteral("WindowFilterSettings"))
    , m_paddingPreview(std::make_unique<PaddingPreview>())
{
    for (int page = 0; page < kPageCount; ++page) {
        const PageEntry& entry = kPages[size_t(page)];
        m_pageTables.push_back(PageTable { .title = entry.title,
            .page = page,
            .width = 540,
            .height = entry.height,
            .rows = entry.page->rows });
    }
    ResizeWindow(540, 740);
    buildPages();
    wirePagesA();
    wirePagesB();
    wirePagesC();
    wirePagesD();
    wirePagesE();
    wireRangedFields();
}

void WindowFilterSettings::wireRangedFields()
{
    for (const PageTable& table : m_pageTables) {
        for (const PageRow& row : table.rows) {
            if (!row.field.isSet() || row.handler)
                continue;
            const FilterValueRanges::FieldRange* range = FilterValueRanges::rangeOf(row.field.name);
            const bool together = FilterValueRanges::judgedTogether(row.field.name);
            Control* target = control(row.name());
            if ((!range && !together) || !target)
                continue;
            const FieldType type = SectionFields::typeOf(row.field);
            const PageTable* page = &table;
            target->setChangeHandler([this, target, range, together, row, type, page] {
                if (Properties::dontChange)
                    return;
                const QVariant value = valueOf(*target, row.kind, type);
                const QVariant kept = range ? FilterValueRanges::inRange(*range, value) : value;
                storeField(row.field, kept);
                // The control follows; its change stores the same value again.
                if (kept.toString() != value.toString())
                    assign(*target, row.kind, kept);
                if (together)
                    keepFieldsInStep(*page);
            });
        }
    }
}

void WindowFilterSettings::keepFieldsInStep(const PageTable& page)
{
    FilterObject* filter = FilterPageSteps::editedFilter();
    if (!filter)
        return;
    // The rows of the fields that a rule changed follow; their changes store
    // the same values again.
    for (const FilterValueRanges::Change& change : FilterValueRanges::bringIntoRange(*filter)) {
        for (const PageRow& row : page.rows) {
            Control* shown = row.field.isSet() ? control(row.name()) : nullptr;
            if (shown && change.field == QLatin1String(row.field.name))
                assign(*shown, row.kind, fieldValue(row.field));
        }
    }
}

WindowFilterSettings::~WindowFilterSettings() = default;

std::span<const PageTable> WindowFilterSettings::pageTables() const { return m_pageTables; }

std::span<const FilterSelection> WindowFilterSettings::selections() { return kSelections; }

int WindowFilterSettings::pageHeight(int page)
{
    return page >= 0 && page < kPageCount ? kPages[size_t(page)].height : 0;
}

const FilterPage& WindowFilterSettings::filterPage(int page) { return *kPages.at(size_t(page)).page; }

void WindowFilterSettings::showPage(int page, const QString& caption)
{
    setTitle(caption);
    PagePanel1.setPanelIndex(page);
    ResizeWindow(540, pageHeight(page));
}

void WindowFilterSettings::loadStatements(std::span<const LoadStatement> statements, const FilterLoadContext& context)
{
    for (const LoadStatement& statement : statements)
        runStatement(*this, statement, context);
}
