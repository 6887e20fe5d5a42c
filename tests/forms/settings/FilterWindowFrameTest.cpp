// The filter settings window's frame: which page or editor a filter's
// caption opens, the loader's guard and load forms, and the statement
// tables of the pages.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowOverlay.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "support/ScriptedDialogService.h"

#include <QSize>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using FilterTables::FilterType;

class FilterWindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        item = std::make_shared<batchObject>();
        Properties::batchList.append(item);
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }
    std::shared_ptr<FilterObject> addFilter(FilterType type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = FilterTables::nameOf(type);
        filter->filterKind = FilterTables::kindText(FilterTables::info(type).kind);
        item->EncodeFilterObjects.push_back(filter);
        return filter;
    }

    BatchItem item;
};

struct Opens {
    FilterEditor editor;
    int page = -1;
    int height = 0;
};

// What the sidebar caption of each kind opens.
const std::map<FilterType, Opens>& expectedPages()
{
    using E = FilterEditor;
    static const std::map<FilterType, Opens> pages {
        { FilterType::BackgroundBlur, { E::Page, 63, 130 } },
        { FilterType::Boxblur, { E::Page, 26, 260 } },
        { FilterType::SmartBlur, { E::Page, 48, 250 } },
        { FilterType::UnSharpen, { E::Page, 39, 225 } },
        { FilterType::ColorBalance, { E::Page, 18, 380 } },
        { FilterType::ColorCurves, { E::Page, 34, 110 } },
        { FilterType::ColorHistogramEq, { E::Page, 35, 145 } },
        { FilterType::ColorSpace, { E::Page, 67, 540 } },
        { FilterType::ConvertColorMatrix, { E::Page, 19, 115 } },
        { FilterType::Lut3D, { E::Page, 57, 130 } },
        { FilterType::Normalize, { E::Page, 76, 130 } },
        { FilterType::SetParams, { E::Page, 91, 280 } },
        { FilterType::Tonemap, { E::Page, 7, 180 } },
        { FilterType::PixelFormat, { E::Page, 71, 80 } },
        { FilterType::Negate, { E::Page, 90, 70 } },
        { FilterType::BobWeaverDeinterlacing, { E::Page, 2, 135 } },
        { FilterType::DeinterlaceNeuralNetwork, { E::Page, 77, 310 } },
        { FilterType::Dejudder, { E::Page, 20, 90 } },
        { FilterType::Detelecine, { E::Page, 64, 130 } },
        { FilterType::DeinterleaveFields, { E::Page, 14, 240 } },
        { FilterType::ExtractField, { E::Page, 72, 80 } },
        { FilterType::Fieldorder, { E::Page, 43, 70 } },
        { FilterType::KernelDeinterlacing, { E::Page, 12, 210 } },
        { FilterType::MotionCompensationDeinterlacing, { E::Page, 29, 145 } },
        { FilterType::TemporalFieldInterlacing, { E::Page, 13, 110 } },
        { FilterType::Telecine, { E::Page, 10, 275 } },
        { FilterType::Telecine2, { E::Page, 88, 100 } },
        { FilterType::W3fDeinterlacingFilter, { E::Page, 36, 110 } },
        { FilterType::Yadif, { E::Page, 11, 160 } },
        { FilterType::Denoise3D, { E::Page, 40, 160 } },
        { FilterType::AdTempAveragingDenoiser, { E::Page, 58, 260 } },
        { FilterType::BlockMatchingDenoiser, { E::Page, 84, 350 } },
        { FilterType::DenoiseFrames2dDct, { E::Page, 15, 110 } },
        { FilterType::DenoiseNLMeans, { E::Page, 75, 160 } },
        { FilterType::RemoveGrain, { E::Page, 1, 170 } },
        { FilterType::OvercomplWaveletDenoiser, { E::Page, 41, 130 } },
        { FilterType::Vaguedenoiser, { E::Page, 3, 210 } },
        { FilterType::DrawText, { E::Page, 33, 715 } },
        { FilterType::RenderTimecode, { E::Page, 17, 355 } },
        { FilterType::HqMagnification, { E::Page, 51, 60 } },
        { FilterType::Scale, { E::Page, 16, 425 } },
        { FilterType::Zscale, { E::Page, 86, 460 } },
        { FilterType::EdgeDetect, { E::Page, 32, 140 } },
        { FilterType::Gradfun, { E::Page, 59, 100 } },
        { FilterType::VideoFadeInOut, { E::Page, 24, 160 } },
        { FilterType::VideoReverse, { E::Page, 68, 60 } },
        { FilterType::Vignette, { E::Page, 37, 220 } },
        { FilterType::VideoNoise, { E::Page, 0, 250 } },
        { FilterType::ConvertStereo3D, { E::Page, 45, 160 } },
        { FilterType::Convert360Video, { E::Page, 85, 500 } },
        { FilterType::FramePack3D, { E::Page, 44, 105 } },
        { FilterType::Cropping, { E::Cropping } },
        { FilterType::Padding, { E::Page, 9, 655 } },
        { FilterType::PadFrames, { E::Page, 4, 230 } },
        { FilterType::Rotate, { E::Page, 27, 190 } },
        { FilterType::Deblock, { E::Page, 73, 245 } },
        { FilterType::Deflicker, { E::Page, 6, 110 } },
        { FilterType::Delogo, { E::Delogo } },
        { FilterType::Deshake, { E::Page, 54, 300 } },
        { FilterType::VideoStabilization, { E::Page, 50, 580 } },
        { FilterType::Photosensitivity, { E::Page, 8, 160 } },
        { FilterType::BlackframeDetection, { E::Page, 74, 170 } },
        { FilterType::Decimate, { E::Page, 87, 170 } },
        { FilterType::Framestep, { E::Page, 56, 90 } },
        { FilterType::FrameRateInterpolating, { E::Page, 55, 210 } },
        { FilterType::FrameRateMotionInterpolation, { E::Page, 65, 380 } },
        { FilterType::Fps, { E::Page, 89, 80 } },
        { FilterType::MpDecimate, { E::Page, 83, 200 } },
        { FilterType::TimeTrimmer, { E::Page, 52, 110 } },
        { FilterType::SetDar, { E::Page, 61, 80 } },
        { FilterType::SetSar, { E::Page, 60, 80 } },
        { FilterType::SetVideoPts, { E::Page, 42, 70 } },
        { FilterType::EnhancedLbg, { E::Page, 31, 140 } },
        { FilterType::Overlay, { E::Overlay } },
        { FilterType::ColorEqAdjustment, { E::Page, 47, 175 } },
        { FilterType::Vibrance, { E::Page, 5, 210 } },
        { FilterType::AdjustVolume, { E::Page, 28, 100 } },
        { FilterType::AudioDelay, { E::Page, 78, 305 } },
        { FilterType::DcShift, { E::Page, 23, 110 } },
        { FilterType::Declick, { E::Page, 81, 220 } },
        { FilterType::Exciter, { E::Page, 82, 260 } },
        { FilterType::AudioFadeInFadeOut, { E::Page, 25, 100 } },
        { FilterType::AudioMerge, { E::Page, 66, 400 } },
        { FilterType::AudioTempo, { E::Page, 21, 70 } },
        { FilterType::AudioReverse, { E::Page, 69, 60 } },
        { FilterType::BauerStereoToBinaural, { E::Page, 30, 160 } },
        { FilterType::ChannelMapping, { E::Page, 62, 240 } },
        { FilterType::DynamicNormalizer, { E::Page, 53, 290 } },
        { FilterType::Earwax, { E::Page, 22, 70 } },
        { FilterType::EbuR128, { E::Page, 79, 80 } },
        { FilterType::LoudnessNormalization, { E::Page, 80, 230 } },
        { FilterType::Resample, { E::Page, 49, 355 } },
        { FilterType::SetAudioPts, { E::Page, 70, 70 } },
    };
    return pages;
}

} // namespace

TEST_F(FilterWindowFrameTest, EveryKindsCaptionOpensItsOwnPageOrEditor)
{
    ScriptedDialogService dialogs;
    auto& window = FormWindow::instance<WindowFilterSettings>();
    for (const auto& info : FilterTables::kFilterTypes) {
        const QString caption = QStringLiteral("Filter 2 ") + QLatin1String(info.name);
        SCOPED_TRACE(caption.toStdString());
        window.PagePanel1.setPanelIndex(WindowFilterSettings::kMetadataPage);
        window.setTitle(QStringLiteral("before"));
        window.ResizeWindow(300, 300);
        if (FormWindow::hasInstance<WindowCropping>())
            FormWindow::instance<WindowCropping>().hide();
        if (FormWindow::hasInstance<WindowOverlay>())
            FormWindow::instance<WindowOverlay>().hide();

        EXPECT_TRUE(Functions::showWindowFilter(caption));

        const auto found = expectedPages().find(info.type);
        if (found == expectedPages().end()) { // the image effects: nothing
            EXPECT_EQ(info.type, FilterType::ImageFx);
            EXPECT_EQ(window.title(), "before");
            continue;
        }
        const Opens& opens = found->second;
        if (opens.editor != FilterEditor::Page) {
            EXPECT_EQ(window.title(), "before") << "editors leave the filter window alone";
            EXPECT_EQ(window.PagePanel1.panelIndex(), WindowFilterSettings::kMetadataPage);
            if (opens.editor == FilterEditor::Cropping)
                EXPECT_TRUE(FormWindow::instance<WindowCropping>().shown());
            if (opens.editor == FilterEditor::Overlay) {
                EXPECT_TRUE(FormWindow::instance<WindowOverlay>().shown());
                EXPECT_EQ(FormWindow::instance<WindowOverlay>().LabelTitle.text(), caption);
            }
            continue;
        }
        EXPECT_EQ(window.PagePanel1.panelIndex(), opens.page);
        EXPECT_EQ(QSize(window.width(), window.height()), QSize(540, opens.height));
        EXPECT_EQ(window.title(), caption);
        EXPECT_FALSE(window.shown()) << "choosing the page does not show the window";
    }
}

TEST_F(FilterWindowFrameTest, CaptionsThatHoldOtherNamesEndOnTheirOwnRow)
{
    auto& window = FormWindow::instance<WindowFilterSettings>();
    struct Case {
        const char* caption;
        int page;
        int height;
    };
    const Case cases[] {
        { "Filter 1 Telecine2", 88, 100 }, // "Telecine" after it is never tried
        { "Filter 1 tonemap", 7, 180 },
        { "Filter 4 Blackframe Detection", 74, 170 },
        { "Filter 1 Audio Fade-In Fade-Out", 25, 100 },
        // "Tempo" in the caption passes over the fade row.
        { "Filter 1 Audio Fade-In Fade-Out Audio Tempo", 21, 70 },
        { "Filter 1 Audio Fade-In Fade-Out Tempo", 16, 425 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        window.showPage(16, QStringLiteral("Scale"));
        Functions::showWindowFilter(QLatin1String(c.caption));
        EXPECT_EQ(window.PagePanel1.panelIndex(), c.page);
        EXPECT_EQ(window.height(), c.height);
    }
    // No row matches: nothing changes.
    for (const char* caption : { "", "Filter 3 ImageFX", "Nothing of the kind" }) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(Functions::showWindowFilter(QLatin1String(caption)));
        EXPECT_EQ(window.PagePanel1.panelIndex(), 16);
        EXPECT_EQ(window.title(), "Scale");
    }
}

TEST_F(FilterWindowFrameTest, TheLoaderChangesNothingWithoutAFilterToLoad)
{
    Properties::selectedFilterStream = 7;
    for (const bool dontChange : { false, true }) {
        Properties::dontChange = dontChange;
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(0, 0)) << "an item without filters";
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(-1, 0)) << "no item";
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(5, 0)) << "past the batch list";
        EXPECT_EQ(Properties::selectedFilterStream, 7);
        EXPECT_EQ(Properties::dontChange, dontChange);
    }
    Properties::dontChange = false;
    addFilter(FilterType::Rotate);
    for (const Integer filter : { -1, 1 }) {
        SCOPED_TRACE(filter);
        EXPECT_FALSE(Functions::Load_WindowFilterOptions(0, filter));
        EXPECT_EQ(Properties::selectedFilterStream, filter);
        EXPECT_FALSE(Properties::dontChange);
    }
    EXPECT_TRUE(Functions::Load_WindowFilterOptions(0, 0));
    EXPECT_EQ(Properties::selectedFilterStream, 0);
    EXPECT_FALSE(Properties::dontChange);
}

TEST_F(FilterWindowFrameTest, EachLoadFormShowsTheStoredField)
{
    auto& window = FormWindow::instance<WindowFilterSettings>();
    auto filter = addFilter(FilterType::Rotate);
    filter->RotateTurn = 2;
    filter->EQContrast = -40;
    filter->RotateFlipHorizontal = true;
    filter->ScaleWidth = -720;
    filter->FadeIn = 2.5;
    filter->FadeOut = std::nan("");
    filter->PadBorderColor = Colour { 0x336699 };
    filter->LUT3DFile = FileRef(QStringLiteral("/tmp/looks/film.cube"));
    filter->NnediWeightsFile = FileRef();
    filter->SetDAR = QStringLiteral("16:9");
    filter->Stereo3dInputFormat = 1;

    PopupMenu popup { &window, QStringLiteral("TestPopup") };
    popup.setRows({ "a", "b", "c" });
    PopupMenu rowText { &window, QStringLiteral("TestRowText") };
    rowText.setRows({ "4:3", "16:9" });
    PopupMenu unmatched { &window, QStringLiteral("TestUnmatched") };
    unmatched.setRows({ "x", "y" });
    unmatched.setSelectedRowIndex(1);
    SliderHUD slider { &window, QStringLiteral("TestSlider") };
    slider.setMinimum(0);
    slider.setMaximum(200);
    CheckBox check { &window, QStringLiteral("TestCheck") };
    TextField number { &window, QStringLiteral("TestNumber") };
    ComboBox real { &window, QStringLiteral("TestReal") };
    ComboBox notANumber { &window, QStringLiteral("TestNaN") };
    ColourSwatch swatch { &window, QStringLiteral("TestSwatch") };
    TextField path { &window, QStringLiteral("TestPath") };
    TextField keep { &window, QStringLiteral("TestKeep") };
    keep.setText(QStringLiteral("shown before"));
    TextField text { &window, QStringLiteral("TestText") };

    int sliderChanges = 0;
    slider.setChangeHandler([&sliderChanges] {
        EXPECT_TRUE(Properties::dontChange) << "handlers run while the load holds dontChange";
        ++sliderChanges;
    });
    const LoadStatement statements[] {
        { u"TestPopup", "RotateTurn", LoadForm::Index },
        { u"TestSlider", "RotateTurn", LoadForm::Slider },
        // A control of a page row shows the field as its row shifts it.
        { u"Convert_FilterEQContrast", "EQContrast", LoadForm::Slider },
        { u"TestCheck", "RotateFlipHorizontal", LoadForm::Check },
        { u"TestNumber", "ScaleWidth", LoadForm::NumberText },
        { u"TestReal", "FadeIn", LoadForm::RealText },
        { u"TestNaN", "FadeOut", LoadForm::RealText },
        { u"TestSwatch", "PadBorderColor", LoadForm::Colour },
        { u"TestPath", "LUT3DFile", LoadForm::FilePath },
        { u"TestKeep", "NnediWeightsFile", LoadForm::FileName },
        { u"TestText", "SetDAR", LoadForm::Text },
        { u"TestRowText", "SetDAR", LoadForm::RowText },
        { u"TestUnmatched", "SetSAR", LoadForm::RowText },
    };
    Properties::selectedFilterStream = 0;
    {
        DontChangeGuard loading;
        window.loadStatements(statements, { window, *item, *filter, 0 });
    }
    EXPECT_EQ(popup.SelectedRowIndex(), 2);
    EXPECT_EQ(slider.value(), 2) << "a slider of no row shows the field as stored";
    EXPECT_EQ(sliderChanges, 1);
    EXPECT_EQ(window.control<SliderControl>(QStringLiteral("Convert_FilterEQContrast"))->value(), 60);
    EXPECT_TRUE(check.value());
    EXPECT_EQ(number.text(), "-720");
    EXPECT_EQ(real.text(), "2.5");
    EXPECT_EQ(notANumber.text(), "NaN");
    EXPECT_EQ(swatch.FillColor(), Colour { 0x336699 });
    EXPECT_EQ(path.text(), "/tmp/looks/film.cube");
    EXPECT_EQ(keep.text(), "shown before") << "a file field without a file leaves its text alone";
    EXPECT_EQ(text.text(), "16:9");
    EXPECT_EQ(rowText.text(), "16:9");
    EXPECT_EQ(unmatched.SelectedRowIndex(), 0) << "no row holds the stored text: the first row";
    EXPECT_EQ(filter->EQContrast, -40) << "loading writes nothing back";
}

TEST_F(FilterWindowFrameTest, PageStatementsNameControlsAndFieldsThatExist)
{
    auto& window = FormWindow::instance<WindowFilterSettings>();
    const auto fits = [](LoadForm form, FieldType type) {
        switch (form) {
        case LoadForm::Index:
        case LoadForm::Slider:
        case LoadForm::NumberText:
            return type == FieldType::Integer;
        case LoadForm::Check:
            return type == FieldType::Boolean;
        case LoadForm::RealText:
            return type == FieldType::Double;
        case LoadForm::Text:
        case LoadForm::RowText:
            return type == FieldType::Text;
        case LoadForm::Colour:
            return type == FieldType::Colour;
        case LoadForm::FileName:
        case LoadForm::FilePath:
            return type == FieldType::FileRef;
        }
        return false;
    };
    std::set<const FilterPage*> sequenced;
    for (const FilterPage* page : Functions::filterLoadPages())
        EXPECT_TRUE(sequenced.insert(page).second) << "a page loaded twice";
    for (const PageTable& table : window.pageTables()) {
        SCOPED_TRACE(QString::fromUtf16(table.title).toStdString());
        const FilterPage& page = WindowFilterSettings::filterPage(table.page);
        const bool ownLoader = table.page == WindowFilterSettings::kMetadataPage
            || table.page == WindowFilterSettings::kDelogoPage;
        EXPECT_EQ(sequenced.count(&page), ownLoader ? 0u : 1u);
        for (const LoadStatement& statement : page.load) {
            if (statement.special)
                continue;
            const QString control = QString::fromUtf16(statement.control);
            SCOPED_TRACE(control.toStdString());
            EXPECT_TRUE(window.FormWindow::control(control));
            const PageField field { Section::Filter, statement.field };
            ASSERT_TRUE(SectionFields::exists(field)) << statement.field;
            EXPECT_TRUE(fits(statement.form, SectionFields::typeOf(field))) << statement.field;
        }
    }
}
