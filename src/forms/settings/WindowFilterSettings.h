#pragma once

// The filter settings window: one page per filter kind of the selected batch
// item's filter chain, and the item's metadata page (38). Every change on a
// page is written at once into the filter being edited: element
// Properties::selectedFilterStream of the selected item's
// EncodeFilterObjects, unless Properties::dontChange is set.
//
// Each page is a FilterPage, defined in the file of its group
// (WindowFilterSettings_PagesA.cpp to _PagesE.cpp):
//
//     // WindowFilterSettings_PagesA.cpp
//     namespace {
//     constexpr PageRow kRotateRows[] { ... };            // as PageTable.h tells
//     constexpr LoadStatement kRotateLoad[] {           // the loader's statements, in their order
//         { u"Convert_FilterRotateFlipHorizontal", "RotateFlipHorizontal", LoadForm::Check },
//         { u"Convert_FilterRotateTurn", "RotateTurn", LoadForm::Index },
//         { u"Convert_FilterBalanceShadowsRed", "BalanceShadowsRed", LoadForm::Slider }, // as its row shifts it
//         { .special = loadSomethingOdd },              // a statement no form says
//     };
//     }
//     const FilterPage WindowFilterSettings::kPageRotate { kRotateRows, kRotateLoad };
//
// A page whose rows say everything loads with FilterPageRows::kLoadRows.
//
// The page's number, title and height come from the window's page list
// (WindowFilterSettings.cpp); the loader runs the pages' statements in the
// order of its sequence (Functions::Load_WindowFilterOptions).

#include "forms/kit/PagePanel.h"
#include "forms/settings/SettingsWindow.h"

#include <memory>
#include <span>
#include <vector>

class FilterObject;
class TextField;
class batchObject;
class PaddingPreview;
class WindowFilterSettings;

// How a stored field reaches its control when a filter is loaded.
enum class LoadForm {
    Index = 0, // popup: the row index as stored
    Slider = 1, // SliderHUD / SliderHUDCenter: the value plus the statement's offset
    Check = 2, // check box: the Boolean
    NumberText = 3, // text field or combo box: the integer's plain decimal text
    RealText = 4, // combo box: the double's shortest text ("NaN" for not a number)
    Text = 5, // text field, text area, label or combo box: the text as stored
    Colour = 6, // colour swatch: the colour as stored
    RowText = 7, // popup: the first row whose text equals the stored text, else row 0
    FileName = 8, // text field: the file's name; left alone when the field holds no file
    FilePath = 9, // text field: the file's native path; left alone when there is no file
};

// What a special statement is given: the window, the loaded item and filter.
struct FilterLoadContext {
    WindowFilterSettings& window;
    batchObject& item;
    const FilterObject& filter;
    Integer filterIndex; // the filter's place in the item's EncodeFilterObjects
};

// One statement of the filter loader: a control set from a field by a form,
// or a special statement for what no form says (run in its place).
struct LoadStatement {
    const char16_t* control = nullptr;
    const char* field = nullptr;
    LoadForm form = LoadForm::Index;
    void (*special)(const FilterLoadContext& context) = nullptr;
};

// A page of the window: its rows (PageTable.h; the page edits the rows'
// fields) and the loader's statements that fill it.
struct FilterPage {
    std::span<const PageRow> rows {};
    std::span<const LoadStatement> load {};
};

// What a caption's match in the page selection opens.
enum class FilterEditor {
    Page = 0, // a page of the filter settings window
    Cropping = 1, // the crop editor
    Overlay = 2, // the overlay editor
    Delogo = 3, // the logo-removal editor
};

// One row of the page selection, tried in order (Functions::showWindowFilter).
struct FilterSelection {
    const char16_t* name; // matched anywhere in the caption, letter case ignored
    FilterEditor opens;
    int page = -1;
    // The row is passed over when the caption also holds this text.
    const char16_t* unlessCaptionHas = nullptr;
    // A match ends the selection.
    bool last = false;
};

class WindowFilterSettings : public SettingsWindow {
public:
    WindowFilterSettings();

    static constexpr int kMetadataPage = 38;
    static constexpr int kDelogoPage = 46;
    static constexpr int kPageCount = 92;
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), kPageCount };

    std::span<const PageTable> pageTables() const override;
    PagePanel* pagePanel() override { return &PagePanel1; }

    // The rows of the page selection, in the order they are tried.
    static std::span<const FilterSelection> selections();
    // The height of a page of the panel (0 for a page number out of range).
    static int pageHeight(int page);
    // The rows and statements of a page of the panel (0 to kPageCount - 1).
    static const FilterPage& filterPage(int page);

    // Sets the title to `caption`, shows page `page` and gives the window the
    // width 540 and the page's height. It does not show the window.
    void showPage(int page, const QString& caption);

    // Runs a page's load statements for the loaded filter, in order.
    void loadStatements(std::span<const LoadStatement> statements, const FilterLoadContext& context);

    // The pages, one per page of the panel, by filter kind.
    static const FilterPage kPageVideoNoise, kPageRemoveGrain, kPageBobWeaverDeinterlacing, kPageVaguedenoiser,
        kPagePadFrames, kPageVibrance, kPageDeflicker, kPageTonemap, kPagePhotosensitivity, kPagePadding,
        kPageTelecine, kPageYadif, kPageKernelDeinterlacing, kPageTemporalFieldInterlacing,
        kPageDeinterleaveFields, kPageDenoiseFrames2dDct, kPageScale, kPageRenderTimecode, kPageColorBalance,
        kPageConvertColorMatrix, kPageDejudder, kPageAudioTempo, kPageEarwax, kPageDcShift, kPageVideoFadeInOut,
        kPageAudioFadeInFadeOut, kPageBoxblur, kPageRotate, kPageAdjustVolume,
        kPageMotionCompensationDeinterlacing, kPageBauerStereoToBinaural, kPageEnhancedLbg, kPageEdgeDetect,
        kPageDrawText, kPageColorCurves, kPageColorHistogramEq, kPageW3fDeinterlacingFilter, kPageVignette,
        kPageMetadata, kPageUnSharpen, kPageDenoise3D, kPageOvercomplWaveletDenoiser, kPageSetVideoPts,
        kPageFieldorder, kPageFramePack3D, kPageConvertStereo3D, kPageDelogo, kPageColorEqAdjustment,
        kPageSmartBlur, kPageResample, kPageVideoStabilization, kPageHqMagnification, kPageTimeTrimmer,
        kPageDynamicNormalizer, kPageDeshake, kPageFrameRateInterpolating, kPageFramestep, kPageLut3D,
        kPageAdTempAveragingDenoiser, kPageGradfun, kPageSetSar, kPageSetDar, kPageChannelMapping,
        kPageBackgroundBlur, kPageDetelecine, kPageFrameRateMotionInterpolation, kPageAudioMerge,
        kPageColorSpace, kPageVideoReverse, kPageAudioReverse, kPageSetAudioPts, kPagePixelFormat,
        kPageExtractField, kPageDeblock, kPageBlackframeDetection, kPageDenoiseNLMeans, kPageNormalize,
        kPageDeinterlaceNeuralNetwork, kPageAudioDelay, kPageEbuR128, kPageLoudnessNormalization, kPageDeclick,
        kPageExciter, kPageMpDecimate, kPageBlockMatchingDenoiser, kPageConvert360Video, kPageZscale,
        kPageDecimate, kPageTelecine2, kPageFps, kPageNegate, kPageSetParams;

    // Shows the motion-compensated deinterlacing page's note when the
    // ffmpeg in use lacks mcdeint, and hides it otherwise.
    void showMcDeintNote();
    // The padding page's preview (made off the main thread).
    PaddingPreview& paddingPreview() { return *m_paddingPreview; }

    ~WindowFilterSettings() override;

    // ---- The pages from the colour curves to the smart blur, and the
    // metadata page (WindowFilterSettings_PagesB.cpp) ----
    // Fills the metadata page from the selected item; false when the item
    // has no metadata.
    bool loadMetadataPage();
    void PushButton6_Pressed();
    void PushButton8_Pressed();
    void PushButton9_Pressed();
    // Either stereo 3D popup changed: stores it and shows whether the output
    // fits the source.
    void Convert_Filterstereo3dFormat_Change(const char* field, const QString& popup);
    // Shows the stereo 3D page's note when its output cannot be made from
    // the selected item's source.
    void showStereo3dNote();

    // ---- The pages from the audio resample to the audio merge
    // (WindowFilterSettings_PagesC.cpp) ----
    static constexpr int kAudioMergePage = 66;
    // Fills the eight channel popups of the channel-mapping page with the
    // channels of the source audio stream that the audio settings window has
    // chosen, and selects a first row in each.
    bool setChannelMappingDropDownMenus();
    void Convert_FilterChannelMapLayout_Change();
    void Convert_FilterMInterpolateMiMode_Change();
    void Convert_FilterAMergeMode_Change();
    void Convert_FilterAMergeLayout_Change();
    void Convert_FilterAMergeLayout2_Change();
    void PushButton11_Pressed();
    void amergeExternalAudioPressed(int input);
    // The audio merge page's stream rows and inputs (the last load statement).
    void loadAudioMergePage(const FilterObject& filter);
    // The nested panel of the audio merge page: 0 embedded streams, 1
    // external files.
    PagePanel PagePanelAMerge { this, QStringLiteral("PagePanelAMerge"), 2 };

    // What the tone map, zscale and pad frames pages say when this ffmpeg or
    // this source cannot do what they set.
    static constexpr const char16_t* kNoZimgNote = u"This FFmpeg lacks zimg (zscale): the filter is left out.";
    static constexpr const char16_t* kNoFrameRateNote = u"The source has no frame rate: its audio is not delayed.";
    static constexpr const char16_t* kHdmiViewsNote
        = u"HDMI frame packing takes views of 720 or 1080 lines, which this source does not give: FFmpeg's default "
          u"output is used.";
    // The mask of the delay and size fields: up to eight digits.
    static constexpr const char16_t* kEightDigits = u"########";

    void Convert_FilterColorSpaceInAll_Change();
    void Convert_FilterColorSpaceOutAll_Change();
    void Convert_FiltertpadColor_MouseUp();
    void Convert_FiltertPadAutoAudio_ValueChanged();
    void PushButton1_Pressed();

    // Rules of the colour space, pad frames, tone map and zscale pages that
    // follow other values; the loader applies them once after a load.
    void showColourSpaceGroups();
    void showPadAudioNote(const batchObject& item);
    void showZimgNotes();

private:
    // Wires the handlers that the rows of pages 9 to 33 name and sets the
    // design values that rows do not hold (WindowFilterSettings_PagesAHandlers.cpp).
    void wirePagesA();
    void wirePagesB();
    void wirePagesC();
    void metadataKeyNameChanged(TextField& field, const char* keyField);
    void wirePagesD();
    void wirePagesE();
    // The rows of fields that ffmpeg takes only part of (FilterValueRanges)
    // store a value brought into range, and show it.
    void wireRangedFields();
    // After a change to a field that a rule judges with others
    // (FilterValueRanges::kTogether): the edited filter is brought into step
    // and the page's rows of the fields that changed follow.
    void keepFieldsInStep(const PageTable& page);

    std::vector<PageTable> m_pageTables;
    std::unique_ptr<PaddingPreview> m_paddingPreview;
};
