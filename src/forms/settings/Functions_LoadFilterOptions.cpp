// The filter window loader and the filter page selection.

#include "core/TextRules.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/FilterValueRanges.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterObject.h"
#include "model/Properties.h"

namespace Functions {

namespace {

    using W = WindowFilterSettings;

    // The crop window's ten controls, when the loaded filter is a crop: the
    // crop window keeps editing its own filter while another one is loaded.
    void loadCropWindow(const FilterLoadContext& context)
    {
        if (!TextRules::equals(context.filter.filterType, u"Cropping"))
            return;
        for (const BatchItem& item : Properties::batchList) {
            if (item.get() == &context.item)
                WindowOpeners::loadCropEditor(item, context.filterIndex);
        }
    }

    // One step of the load: a page's statements, or another window's.
    struct FilterLoadStep {
        const FilterPage* page = nullptr;
        void (*editor)(const FilterLoadContext& context) = nullptr;
    };

    // The load, in order. Where a page's handler adjusts other controls of
    // its page, the order decides what the page shows at the end.
    constexpr FilterLoadStep kLoadSequence[] {
        // The crop window's controls, then the deinterlace, padding, scale
        // and timecode pages.
        { nullptr, &loadCropWindow },
        { &W::kPageTelecine },
        { &W::kPagePadding },
        { &W::kPageYadif },
        { &W::kPageKernelDeinterlacing },
        { &W::kPageTemporalFieldInterlacing },
        { &W::kPageDeinterleaveFields },
        { &W::kPageDenoiseFrames2dDct },
        { &W::kPageScale },
        { &W::kPageRenderTimecode },
        // Colour balance to draw text, the overlay window after earwax.
        { &W::kPageColorBalance },
        { &W::kPageConvertColorMatrix },
        { &W::kPageDejudder },
        { &W::kPageAudioTempo },
        { &W::kPageEarwax },
        { &W::kPageVideoFadeInOut },
        { &W::kPageAudioFadeInFadeOut },
        { &W::kPageBoxblur },
        { &W::kPageRotate },
        { &W::kPageAdjustVolume },
        { &W::kPageMotionCompensationDeinterlacing },
        { &W::kPageBauerStereoToBinaural },
        { &W::kPageEnhancedLbg },
        { &W::kPageEdgeDetect },
        { &W::kPageDrawText },
        // Curves to the time trimmer, the logo window after the stereo 3D page.
        { &W::kPageColorCurves },
        { &W::kPageColorHistogramEq },
        { &W::kPageW3fDeinterlacingFilter },
        { &W::kPageVignette },
        { &W::kPageUnSharpen },
        { &W::kPageDenoise3D },
        { &W::kPageOvercomplWaveletDenoiser },
        { &W::kPageSetVideoPts },
        { &W::kPageFieldorder },
        { &W::kPageFramePack3D },
        { &W::kPageConvertStereo3D },
        { &W::kPageColorEqAdjustment },
        { &W::kPageSmartBlur },
        { &W::kPageResample },
        { &W::kPageVideoStabilization },
        { &W::kPageHqMagnification },
        { &W::kPageTimeTrimmer },
        // The dynamic normaliser to the extract-field page.
        { &W::kPageDynamicNormalizer },
        { &W::kPageDeshake },
        { &W::kPageFrameRateInterpolating },
        { &W::kPageFramestep },
        { &W::kPageLut3D },
        { &W::kPageAdTempAveragingDenoiser },
        { &W::kPageGradfun },
        { &W::kPageSetSar },
        { &W::kPageSetDar },
        { &W::kPageChannelMapping },
        { &W::kPageBackgroundBlur },
        { &W::kPageDetelecine },
        { &W::kPageFrameRateMotionInterpolation },
        { &W::kPageColorSpace },
        { &W::kPageVideoReverse },
        { &W::kPageAudioReverse },
        { &W::kPageSetAudioPts },
        { &W::kPagePixelFormat },
        { &W::kPageExtractField },
        // Deblock to NNEDI.
        { &W::kPageDeblock },
        { &W::kPageBlackframeDetection },
        { &W::kPageDenoiseNLMeans },
        { &W::kPageNormalize },
        { &W::kPageTonemap },
        { &W::kPageZscale },
        { &W::kPageDeflicker },
        { &W::kPageVibrance },
        { &W::kPagePadFrames },
        { &W::kPageVaguedenoiser },
        { &W::kPageBobWeaverDeinterlacing },
        { &W::kPageRemoveGrain },
        { &W::kPageDeinterlaceNeuralNetwork },
        // Audio delay to the 360-degree page.
        { &W::kPageAudioDelay },
        { &W::kPageEbuR128 },
        { &W::kPageLoudnessNormalization },
        { &W::kPageDeclick },
        { &W::kPageExciter },
        { &W::kPageDcShift },
        { &W::kPageMpDecimate },
        { &W::kPageBlockMatchingDenoiser },
        { &W::kPageConvert360Video },
        // Decimate to set params, then the item's colour adjustment window.
        { &W::kPageDecimate },
        { &W::kPageVideoNoise },
        { &W::kPagePhotosensitivity },
        { &W::kPageTelecine2 },
        { &W::kPageFps },
        { &W::kPageNegate },
        { &W::kPageSetParams },
        // Last, the audio merge page.
        { &W::kPageAudioMerge },
    };

} // namespace

bool Load_WindowFilterOptions(Integer itemIndex, Integer filterIndex)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    const auto& filters = item->EncodeFilterObjects;
    if (filters.empty())
        return false;
    Properties::selectedFilterStream = filterIndex;
    if (filterIndex < 0 || filterIndex >= Integer(filters.size()))
        return false;
    const std::shared_ptr<FilterObject> filter = filters[size_t(filterIndex)];
    // A value from a preset or an older filter that ffmpeg would not take is
    // brought into range first, so the page shows what the line carries.
    if (filter)
        FilterValueRanges::keepInRange(*filter);
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowFilterSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    const FilterLoadContext context { window, *item, *filter, filterIndex };
    for (const FilterLoadStep& step : kLoadSequence) {
        if (step.page)
            window.loadStatements(step.page->load, context);
        if (step.editor)
            step.editor(context);
    }
    return true;
}

std::vector<const FilterPage*> filterLoadPages()
{
    std::vector<const FilterPage*> pages;
    for (const FilterLoadStep& step : kLoadSequence) {
        if (step.page)
            pages.push_back(step.page);
    }
    return pages;
}

bool showWindowFilter(const QString& caption)
{
    for (const FilterSelection& row : WindowFilterSettings::selections()) {
        if (!TextRules::contains(caption, QStringView(row.name)))
            continue;
        if (row.unlessCaptionHas && TextRules::contains(caption, QStringView(row.unlessCaptionHas)))
            continue;
        switch (row.opens) {
        case FilterEditor::Page:
            FormWindow::instance<WindowFilterSettings>().showPage(row.page, caption);
            break;
        case FilterEditor::Cropping:
            WindowOpeners::showCropEditor();
            break;
        case FilterEditor::Overlay:
            WindowOpeners::openOverlayEditor(caption);
            break;
        case FilterEditor::Delogo:
            FormWindow::instance<MainWindowForm>().OpenDelogoWindow();
            break;
        }
        if (row.last)
            break;
    }
    return true;
}

} // namespace Functions
