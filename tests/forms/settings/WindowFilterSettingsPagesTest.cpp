// The filter pages of colour space to exciter and of MPDecimate to DC shift:
// what each control stores in the filter being edited, what the sliders
// show, that loading a filter shows it and writes nothing back, and the
// pages' own behaviour (colour space groups, the weights file, the padding
// colour, the offsets of the centred sliders, the notes).

#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/FilterPagesDE.h"
#include "forms/main/FormFunctions.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/SettingsLoaders.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/FieldFill.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FilterPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        item->VideoFPS = QStringLiteral("25");
        for (int i = 0; i < 2; ++i)
            item->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 1;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }
    FilterObject& edited() const { return *item->EncodeFilterObjects[1]; }
    QVariant stored(const char* name) const { return SectionFields::get(*item, { Section::Filter, name }, 1); }

    static const PageRow* rowOf(const QString& control)
    {
        for (const FilterPage* page : pagesDE())
                for (const PageRow& row : page->rows)
                    if (row.name() == control)
                        return &row;
        return nullptr;
    }

    // What a user does to a control: a popup's or combo box's row, else the
    // value that the control of that kind takes.
    struct Edit {
        const char* control;
        int row = -1;
        QVariant value {};
    };
    static void apply(const Edit& edit)
    {
        Control* control = window().FormWindow::control(QString::fromLatin1(edit.control));
        ASSERT_TRUE(control) << edit.control;
        if (edit.row >= 0) {
            auto* popup = dynamic_cast<PopupMenu*>(control);
            ASSERT_TRUE(popup) << edit.control;
            popup->setSelectedRowIndex(edit.row);
            return;
        }
        const PageRow* row = rowOf(QString::fromLatin1(edit.control));
        ASSERT_TRUE(row) << edit.control;
        SettingsWindow::assign(*control, row->kind, edit.value);
    }

    // Every row of the pages that edits a field.
    static std::vector<const PageRow*> boundRows()
    {
        std::vector<const PageRow*> rows;
        for (const FilterPage* page : pagesDE())
                for (const PageRow& row : page->rows)
                    if (row.field.isSet())
                        rows.push_back(&row);
        return rows;
    }

    // The amount that a centred slider's field lies below its value.
    static Integer offsetOf(const PageRow& row)
    {
        return row.load.transform == LoadTransform::Offset ? row.load.offset : 0;
    }

    BatchItem item;
};

} // namespace

TEST_F(FilterPagesTest, TheTablesHoldTogether)
{
    EXPECT_EQ(PageTables::problems(window(), window().pageTables()), QStringList());
}

TEST_F(FilterPagesTest, EachControlStoresIntoItsOwnField)
{
    struct Case {
        Edit edit;
        const char* field;
        QVariant expected;
    };
    const std::vector<Case> cases {
        { { "Convert_FilterColorSpaceInAll", 0 }, "ColorSpaceInAll", Integer(0) },
        { { "Convert_FilterColorSpaceOutAll", 8 }, "ColorSpaceOutAll", Integer(8) },
        { { "Convert_FilterColorspaceInputColorSpace", 6 }, "ColorspaceInputColorSpace", Integer(6) },
        { { "Convert_FilterColorspaceOuputColorSpace", 5 }, "ColorspaceOutputColorSpace", Integer(5) },
        { { "Convert_FilterColorSpaceOutputtransfer", 12 }, "ColorSpaceoutputtransfer", Integer(12) },
        { { "Convert_FilterColorSpaceOutputFormat", 9 }, "ColorSpaceOutFormat", Integer(9) },
        { { "Convert_FilterColorSpaceWPadapt", 2 }, "ColorSpaceWPadapt", Integer(2) },
        { { "Convert_FilterColorSpaceFast", -1, true }, "ColorSpaceFast", true },
        { { "Convert_FilterVideoReverse", -1, true }, "VideoReverse", true },
        { { "Convert_FilterAudioReverse", -1, true }, "AudioReverse", true },
        { { "Convert_FilterASetPTSValue", 3 }, "aSetPTSValue", QStringLiteral("PTS-STARTPTS ") },
        { { "Convert_FilterASetPTSValue", 1 }, "aSetPTSValue", QStringLiteral("2.0*PTS  [Slow down x2]") },
        { { "Convert_FilterASetPTSValue", -1, QStringLiteral("PTS*3") }, "aSetPTSValue", QStringLiteral("PTS*3") },
        { { "Convert_FilterFormat", 5 }, "FormatPixelFormat", QStringLiteral("YUV440p ") },
        { { "Convert_FilterFormat", 12 }, "FormatPixelFormat", QStringLiteral("Gray") },
        { { "Convert_FilterFormat", 19 }, "FormatPixelFormat", QStringLiteral("YUYV422") },
        { { "Convert_FilterField", 0 }, "Field", Integer(0) },
        { { "Convert_FilterdeBlockFilterType", 1 }, "deblockfiltertype", Integer(1) },
        { { "Convert_FilterdeBlockBlockSize", -1, 600 }, "deblockBlockSize", Integer(512) },
        { { "Convert_FilterdeBlockAlphaThreshold", -1, 98 }, "deblockAlphaThreshold", Integer(98) },
        { { "Convert_FilterBlackDetectMode", 2 }, "blackdetectMode", Integer(2) },
        { { "Convert_FilterBlackDetectPixThreshold", -1, 255 }, "BlackDetectPixThreshold", Integer(100) },
        { { "Convert_FilterBlackDetectFrameCount", -1, 200 }, "BlackDetectFramesCount", Integer(200) },
        { { "Convert_FilterNLmeansDenoising", -1, 0 }, "NLMeansDenoising", Integer(1) },
        { { "Convert_FilterNLmeansPatchsize", -1, 8 }, "NLMeansPatchsize", Integer(8) },
        { { "Convert_FilterNormalizeIndependence", -1, 100 }, "NormalizeRatio", Integer(100) },
        { { "Convert_FilterToneMapType", 6 }, "TonemapType", Integer(6) },
        { { "Convert_FilterToneMapDesaturation", -1, 0 }, "TonemapDesaturation", Integer(0) },
        { { "Convert_FilterDeflickerSize", -1, 129 }, "DeflickerSize", Integer(129) },
        { { "Convert_FilterDeflickerMode", 6 }, "DeflickerMode", Integer(6) },
        { { "Convert_FilterVibranceIntensity", -1, 0 }, "vibranceIntencity", Integer(0) },
        { { "Convert_FilterVibrancebbal", -1, 2000 }, "vibrancebbal", Integer(2000) },
        { { "Convert_FilterVibranceAlternate", -1, true }, "VibranceAlternate", true },
        { { "Convert_FiltertPadStartFrames", -1, 25 }, "tPadStartFrames", Integer(25) },
        { { "Convert_FiltertPadKindFramesEnd", 1 }, "tPadKindFramesEnd", Integer(1) },
        { { "Convert_FiltertPadAutoAudio", -1, true }, "tPadAutoPadAudio", true },
        { { "Convert_FiltertVaguedenoiserNsteps", -1, 0 }, "VaguedenoiserNsteps", Integer(1) },
        { { "Convert_FiltertVaguedenoiserPlanes", 2 }, "VaguedenoiserPlanes", Integer(2) },
        { { "Convert_FilterbwdifParity", 2 }, "bwdifParity", Integer(2) },
        { { "Convert_FilterRemovegrainMode4", 7 }, "removegrainMode4", Integer(7) },
        { { "Convert_FilterNnediField", 3 }, "NnediField", Integer(3) },
        { { "Convert_FilterNnediPscrn", 2 }, "NnediPscrn", Integer(2) },
        { { "Convert_FilterAdelayCh4", -1, QStringLiteral("250") }, "ADelayCh4", QStringLiteral("250") },
        { { "Convert_FilterAdelayCh5", -1, QStringLiteral("") }, "ADelayCh5", QString() },
        { { "Convert_FilterAdelayAll", -1, true }, "ADelayAll", true },
        { { "Convert_FilterEBUR128", 3 }, "EBUR128", Integer(3) },
        { { "Convert_FilterLoudNormMode", 1 }, "LoudNormMode", Integer(1) },
        { { "Convert_FilterLoudNormI", -1, 700 }, "LoudNormI", Integer(700) },
        { { "Convert_FilterLoudnormLinear", -1, false }, "LoudNormLinear", false },
        { { "Convert_FilteradeclickOverlap", -1, 40 }, "ADeclickOverlap", Integer(50) },
        { { "Convert_FilteraexciterBlend", -1, 0 }, "aExciterBlend", Integer(-10) },
        { { "Convert_FilteraexciterBlend", -1, 20 }, "aExciterBlend", Integer(10) },
        { { "Convert_FilteraexciterBlend", -1, 10 }, "aExciterBlend", Integer(0) },
        { { "Convert_FilteraexciterFreq", -1, 1200 }, "aExciterFreq", Integer(1200) },
        { { "Convert_FiltermpdecimateFrac", -1, 33 }, "mpdecimateFrac", Integer(33) },
        { { "Convert_FilterMPDecimatePTS", -1, false }, "mpdecimatePTS", false },
        { { "Convert_Filterbm3dSigma", -1, 0 }, "bm3dSigma", Integer(1) },
        { { "Convert_Filterbm3dEstim", 1 }, "bm3dEstim", Integer(1) },
        { { "Convert_Filterbm3dRef", -1, true }, "bm3dRef", true },
        { { "Convert_Filterv360Input", 25 }, "v360Input", Integer(25) },
        { { "Convert_Filterv360Output", 16 }, "v360Output", Integer(16) },
        { { "Convert_Filterv360Interp", 8 }, "v360Interp", Integer(8) },
        { { "Convert_Filterv360Yaw", -1, 0 }, "v360Yaw", Integer(-180) },
        { { "Convert_Filterv360Pitch", -1, 360 }, "v360Pitch", Integer(180) },
        { { "Convert_Filterv360Roll", -1, 211 }, "v360Roll", Integer(31) },
        { { "Convert_Filterv360RoOrder", 5 }, "v360RoOrder", Integer(5) },
        { { "Convert_Filterv360FlipD", -1, true }, "v360FlipD", true },
        { { "Convert_FilterToneMapWidth", -1, QStringLiteral("1920") }, "ZscaleWidth", Integer(1920) },
        { { "Convert_FilterToneMapHeight", -1, QStringLiteral("719.9") }, "ZscaleHeight", Integer(719) },
        { { "Convert_FilterToneMapTransfer", 8 }, "ZscaleTransfer", Integer(8) },
        { { "Convert_FilterToneMapChromalin", 6 }, "ZscaleChromalin", Integer(6) },
        { { "Convert_FilterDecimateDupthresh", -1, 100 }, "decimatedupthresh", Integer(100) },
        { { "Convert_FilterDecimateCycle", -1, 0 }, "decimatecycle", Integer(2) },
        { { "Convert_FilterTelecine2Field", 1 }, "Telecine2Field", Integer(1) },
        { { "Convert_FilterTelecine2Pattern", 7 }, "Telecine2Pattern",
            QStringLiteral("222222222223 (\"Euro pulldown\")") },
        { { "Convert_FilterFPS", 4 }, "FPS", QStringLiteral("25fps PAL") },
        { { "Convert_FilterFPS", -1, QStringLiteral("30fp") }, "FPS", QStringLiteral("30fp") },
        { { "Convert_FilterNegate", 2 }, "Negate", Integer(2) },
        { { "Convert_FilterSetParamsColorPrimaries", 12 }, "SetParamsColorprimaries", Integer(12) },
        { { "Convert_FilterSetParamsChromeLocation", 7 }, "SetParamsChromeLocation", Integer(7) },
        { { "Convert_FiltertNoiseAllSeed", -1, 300000 }, "NoiseAllSeed", Integer(300000) },
        { { "Convert_FiltertNoiseUniform", -1, true }, "NoiseUniform", true },
        { { "Convert_FilterPhotosensitivitySkip", -1, 0 }, "photosensitivitySkip", Integer(1) },
        { { "Convert_FilterADCShift", -1, 100 }, "ADCShift", Integer(100) },
        { { "Convert_FilterADCLimiter", -1, 5 }, "ADCLimiter", Integer(5) },
    };
    // The window shows a filter only once it has loaded it.
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit.control) + " -> " + c.field);
        const FilterObject before = edited();
        apply(c.edit);
        EXPECT_EQ(stored(c.field), c.expected);
        // Only that field changed, and only in the edited filter.
        QStringList changed = FieldFill::differingFields(before, edited());
        changed.removeAll(QString::fromLatin1(c.field));
        EXPECT_EQ(changed, QStringList());
        EXPECT_TRUE(FieldFill::differingFields(FilterObject(), *item->EncodeFilterObjects[0]).isEmpty());
    }
}

TEST_F(FilterPagesTest, SlidersShowTheNumberTheFilterReceives)
{
    struct Case {
        const char* control;
        Integer value;
        const char* shown;
    };
    const Case cases[] {
        { "Convert_FilterLoudNormI", 160, "-16" },
        { "Convert_FilterLoudNormI", 50, "-5" },
        { "Convert_FilterLoudNormTP", 15, "-1.5" },
        { "Convert_FilterLoudNormTP", 0, "0" },
        { "Convert_FilterLoudNormLRA", 200, "20" },
        { "Convert_FilterdeBlockAlphaThreshold", 98, "0.098" },
        { "Convert_FilterdeBlockDeltaThreshold", 1000, "1" },
        { "Convert_FilterBlackDetectPicThreshold", 98, "0.98" },
        { "Convert_FiltermpdecimateFrac", 5, "0.05" },
        { "Convert_FilterDecimateDupthresh", 11, "0.11" },
        { "Convert_FilterToneMapTune", 100, "1" },
        { "Convert_FilterVibranceIntensity", 400, "2" },
        { "Convert_FilterVibrancerbal", 0, "-10" },
        { "Convert_FilteraexciterDrive", 85, "8.5" },
        { "Convert_FilteraexciterBlend", 6, "-4" },
        { "Convert_FilteraexciterFreq", 750, "750" },
        { "Convert_Filterv360Yaw", 90, "-90" },
        { "Convert_FilterADCShift", 0, "-1" },
        { "Convert_FilterADCLimiter", 5, "0.05" },
        { "Convert_FilterPhotosensitivityThreshold", 50, "0.5" },
        { "Convert_FilterDeflickerSize", 2, "2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(c.value));
        auto* slider = window().control<SliderControl>(QString::fromLatin1(c.control));
        ASSERT_TRUE(slider);
        slider->setValue(c.value);
        EXPECT_EQ(slider->displayText(), QString::fromLatin1(c.shown));
    }
}

TEST_F(FilterPagesTest, NothingIsStoredWhileDontChangeIsSet)
{
    const FilterObject before = edited();
    {
        const DontChangeGuard guard;
        for (const PageRow* row : boundRows()) {
            SCOPED_TRACE(row->name().toStdString());
            Control* control = window().FormWindow::control(row->name());
            if (auto* popup = dynamic_cast<PopupMenu*>(control); popup && row->kind == RowKind::Popup)
                popup->setSelectedRowIndex(popup->SelectedRowIndex() == 0 ? popup->rowCount() - 1 : 0);
            else if (auto* slider = dynamic_cast<SliderControl*>(control))
                slider->setValue(slider->value() == slider->Maximum() ? slider->Minimum() : slider->Maximum());
            else if (auto* check = dynamic_cast<CheckBox*>(control))
                check->setValue(!check->value());
            else if (auto* combo = dynamic_cast<ComboBox*>(control))
                combo->setText(QStringLiteral("7 typed"));
            else if (auto* field = dynamic_cast<TextField*>(control))
                field->setText(QStringLiteral("77"));
        }
    }
    EXPECT_EQ(FieldFill::differingFields(before, edited()), QStringList());
}

TEST_F(FilterPagesTest, LoadingShowsEveryFieldAndWritesNothingBack)
{
    // Values inside every control's range, away from the design state.
    for (const PageRow* row : boundRows()) {
        QVariant value;
        if (row->kind == RowKind::Popup || row->kind == RowKind::Combo) {
            const Integer last = Integer(row->rows.size()) - 1;
            const bool text = SectionFields::typeOf(row->field) == FieldType::Text;
            value = text ? QVariant(QString::fromUtf16(row->rows[last])) : QVariant(last);
        } else if (row->kind == RowKind::Slider || row->kind == RowKind::SliderCenter) {
            value = (row->range.minimum + row->range.maximum) / 2 + 1 - offsetOf(*row);
        } else if (row->kind == RowKind::CheckBox) {
            value = !SectionFields::get(*item, row->field, 1).toBool();
        } else if (row->kind == RowKind::Text) {
            value = SectionFields::typeOf(row->field) == FieldType::Text ? QVariant(QStringLiteral("123"))
                                                                          : QVariant(Integer(123));
        } else if (row->kind == RowKind::Colour) {
            value = QVariant::fromValue(Colour { 0x0A00FF });
        }
        ASSERT_TRUE(SectionFields::set(*item, row->field, 1, value)) << row->name().toStdString();
    }
    edited().NnediWeightsFile = FileRef(QStringLiteral("/media/weights/nested/nnedi3_weights.bin"));
    const FilterObject before = edited();
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(FieldFill::differingFields(before, edited()), QStringList());
    for (const PageRow* row : boundRows()) {
        SCOPED_TRACE(row->name().toStdString());
        const Control& control = *window().FormWindow::control(row->name());
        const FieldType type = SectionFields::typeOf(row->field);
        QVariant shown = SettingsWindow::valueOf(control, row->kind, type);
        if (offsetOf(*row))
            shown = shown.toLongLong() - offsetOf(*row);
        EXPECT_EQ(shown, SectionFields::get(*item, row->field, 1));
    }
    EXPECT_EQ(window().control<TextField>(QStringLiteral("Convert_FilterNnediWeightsFileText"))->text(),
        "nnedi3_weights.bin");

    // Another filter, one fresh from the class: its own values, an empty
    // weights name, and still nothing written.
    Properties::selectedFilterStream = 0;
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    EXPECT_TRUE(FieldFill::differingFields(FilterObject(), *item->EncodeFilterObjects[0]).isEmpty());
    EXPECT_EQ(window().control<TextField>(QStringLiteral("Convert_FilterNnediWeightsFileText"))->text(), "");
    EXPECT_EQ(window().control<SliderControl>(QStringLiteral("Convert_FilterLoudNormTP"))->displayText(), "-1.5");
    EXPECT_EQ(window().control<SliderControl>(QStringLiteral("Convert_Filterv360Yaw"))->value(), 180);
    EXPECT_EQ(window().control<PopupMenu>(QStringLiteral("Convert_Filterv360Interp"))->text(), "Line");
}

TEST_F(FilterPagesTest, OutOfRangeFieldsShowClampedAndKeepTheirValue)
{
    edited().bm3dSigma = 0;
    edited().v360Yaw = 200;
    edited().mpdecimateFrac = 150;
    edited().FormatPixelFormat = QStringLiteral("yuv420p");
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    EXPECT_EQ(window().control<SliderControl>(QStringLiteral("Convert_Filterbm3dSigma"))->value(), 1);
    EXPECT_EQ(window().control<SliderControl>(QStringLiteral("Convert_Filterv360Yaw"))->displayText(), "180");
    EXPECT_EQ(window().control<SliderControl>(QStringLiteral("Convert_FiltermpdecimateFrac"))->displayText(), "1");
    EXPECT_EQ(window().control<PopupMenu>(QStringLiteral("Convert_FilterFormat"))->text(), "YUV420p");
    EXPECT_EQ(edited().bm3dSigma, 0);
    EXPECT_EQ(edited().v360Yaw, 200);
    EXPECT_EQ(edited().mpdecimateFrac, 150);
    EXPECT_EQ(edited().FormatPixelFormat, "yuv420p");

    // A user's move after the load stores the slider's own number.
    window().control<SliderControl>(QStringLiteral("Convert_Filterv360Yaw"))->setValue(211);
    EXPECT_EQ(edited().v360Yaw, 31);
}

// Values that ffmpeg refuses, typed on a page or loaded from a filter of
// that kind (a preset, an older filter), are stored as the nearest value it
// takes, and the control shows that value: the number the line carries.
// A stored 0 stands for ffmpeg's own value; a slider moved to its end takes
// the end.
TEST_F(FilterPagesTest, ValuesFFmpegRefusesAreStoredAndShownInRange)
{
    struct Case {
        const char* type;
        const char* control;
        const char* field;
        QVariant value;
        QVariant typedKept;
        QVariant loadedKept;
    };
    const Case cases[] {
        { "Block-Matching Denoiser", "Convert_Filterbm3dBlock", "bm3dBlock", Integer(50), Integer(6), Integer(6) },
        { "Block-Matching Denoiser", "Convert_Filterbm3dBlock", "bm3dBlock", Integer(0), Integer(4), Integer(4) },
        { "Decimate", "Convert_FilterDecimateCycle", "decimatecycle", Integer(50), Integer(25), Integer(25) },
        { "Decimate", "Convert_FilterDecimateCycle", "decimatecycle", Integer(0), Integer(2), Integer(5) },
        { "Photosensitivity", "Convert_FilterPhotosensitivityFrames", "photosensitivityFrames", Integer(0), Integer(2),
            Integer(30) },
        { "Photosensitivity", "Convert_FilterPhotosensitivityThreshold", "photosensitivityTreshold", Integer(0),
            Integer(10), Integer(100) },
        { "Exciter", "Convert_FilteraexciterDrive", "aExciterDrive", Integer(0), Integer(1), Integer(85) },
        { "Exciter", "Convert_FilteraexciterCeil", "aExciterCeil", Integer(999), Integer(1000), Integer(1000) },
        { "Tonemap", "Convert_FilterToneMapTune", "TonemapTune", Integer(0), Integer(1), Integer(100) },
        // Within the five fields of ffmpeg's own pattern, which an empty one
        // stands for.
        { "Detelecine", "Convert_FilterDetelecineStartField", "DeTelecineStartFrame", Integer(100), Integer(4),
            Integer(4) },
        { "(Un)Sharpen", "Convert_FilterUnsharpenlumamsizex", "Unsharpenlumamsizex", Integer(4), Integer(5),
            Integer(5) },
        // With the other size of the plane at 5: the halves add up to 12 at
        // most.
        { "(Un)Sharpen", "Convert_FilterUnsharpenChromamsizey", "UnsharpenChromamsizey", Integer(22), Integer(21),
            Integer(21) },
        { "(Un)Sharpen", "Convert_FilterUnsharpenlumamsizey", "Unsharpenlumamsizey", Integer(63), Integer(21),
            Integer(21) },
        // unsharp takes amounts from -2; a stored chroma amount of 15 left
        // the chroma as it is, as the amount 0 does, and the page cannot
        // reach it.
        { "(Un)Sharpen", "Convert_FilterUnsharpenLumaAmount", "UnsharpenLumaAmount", Integer(10), Integer(30),
            Integer(30) },
        { "(Un)Sharpen", "Convert_FilterUnsharpenChromaAmount", "UnsharpenChromaAmount", Integer(15), Integer(30),
            Integer(50) },
        { "(Un)Sharpen", "Convert_FilterUnsharpenChromamsizex", "UnsharpenChromamsizex", Integer(0), Integer(3),
            Integer(5) },
        { "Gradfun", "Convert_FilterGradfunStrength", "GradfunStrength", Integer(1), Integer(51), Integer(51) },
        { "Gradfun", "Convert_FilterGradfunRadius", "GradfunRadius", Integer(0), Integer(400), Integer(1600) },
        { "Audio Delay", "Convert_FilterAdelayCh1", "ADelayCh1", QStringLiteral("99999999"), QStringLiteral("11184810"),
            QStringLiteral("11184810") },
        { "Audio Delay", "Convert_FilterAdelayCh3", "ADelayCh3", QStringLiteral("11184810"), QStringLiteral("11184810"),
            QStringLiteral("11184810") },
    };
    const auto rowOfWindow = [](const char* control) -> const PageRow* {
        for (const PageTable& table : window().pageTables())
            for (const PageRow& row : table.rows)
                if (row.name() == QLatin1String(control))
                    return &row;
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at " + c.value.toString().toStdString());
        const PageRow* row = rowOfWindow(c.control);
        ASSERT_TRUE(row);
        Control& control = *window().FormWindow::control(QString::fromLatin1(c.control));
        const FieldType type = SectionFields::typeOf(row->field);
        edited().filterType = QString::fromLatin1(c.type);

        // Typed: from another value, so the change is a real one.
        Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
        SettingsWindow::assign(control, row->kind, c.typedKept == c.value ? QVariant(Integer(7)) : c.typedKept);
        SettingsWindow::assign(control, row->kind, c.value);
        EXPECT_EQ(stored(c.field).toString(), c.typedKept.toString()) << "typed";
        EXPECT_EQ(SettingsWindow::valueOf(control, row->kind, type).toString(), c.typedKept.toString()) << "typed";

        // Loaded.
        ASSERT_TRUE(SectionFields::set(*item, row->field, 1, c.value));
        Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
        EXPECT_EQ(stored(c.field).toString(), c.loadedKept.toString()) << "loaded";
        EXPECT_EQ(SettingsWindow::valueOf(control, row->kind, type).toString(), c.loadedKept.toString()) << "loaded";
    }
    // The fields of other kinds stay as stored: the clamp follows the kind.
    EXPECT_TRUE(FieldFill::differingFields(FilterObject(), *item->EncodeFilterObjects[0]).isEmpty());
}

// Values that ffmpeg judges together: a change to one field brings the
// other along, on the page as in the item, so the page shows what the line
// carries.
TEST_F(FilterPagesTest, FieldsFFmpegJudgesTogetherFollowEachOther)
{
    const auto slider = [](const char* name) { return window().control<SliderControl>(QLatin1String(name)); };

    edited().filterType = QStringLiteral("Detelecine");
    edited().DeTelecinePatern = QStringLiteral("2332");
    edited().DeTelecineStartFrame = 9;
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    EXPECT_EQ(slider("Convert_FilterDetelecineStartField")->value(), 9);
    // A shorter pattern takes the start frame within it.
    window().control<ComboBox>(QStringLiteral("Convert_FilterDetelecinePattern"))->setText(QStringLiteral("23"));
    EXPECT_EQ(edited().DeTelecinePatern, "23");
    EXPECT_EQ(edited().DeTelecineStartFrame, 4);
    EXPECT_EQ(slider("Convert_FilterDetelecineStartField")->value(), 4);

    edited().filterType = QStringLiteral("(Un)Sharpen");
    edited().Unsharpenlumamsizex = 13;
    edited().Unsharpenlumamsizey = 13;
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    // Moved past what the other size leaves, a size stays where it may be.
    slider("Convert_FilterUnsharpenlumamsizex")->setValue(23);
    EXPECT_EQ(edited().Unsharpenlumamsizex, 13);
    EXPECT_EQ(slider("Convert_FilterUnsharpenlumamsizex")->value(), 13);
    // With the other size smaller, it goes further.
    slider("Convert_FilterUnsharpenlumamsizey")->setValue(3);
    slider("Convert_FilterUnsharpenlumamsizex")->setValue(23);
    EXPECT_EQ(edited().Unsharpenlumamsizex, 23);
    EXPECT_EQ(slider("Convert_FilterUnsharpenlumamsizex")->value(), 23);
}

TEST_F(FilterPagesTest, TheAllPropertiesPopupsSwitchTheirGroups)
{
    auto enabled = [](const char* name) { return window().FormWindow::control(QString::fromLatin1(name))->enabled(); };
    const char* inputs[] { "Convert_FilterColorspaceInputColorSpace", "Convert_FilterColorSpaceInputtransfer",
        "Convert_FilterColorSpaceInPrimaries", "Convert_FilterColorSpaceInRange" };
    const char* outputs[] { "Convert_FilterColorspaceOuputColorSpace", "Convert_FilterColorSpaceOutputtransfer",
        "Convert_FilterColorSpaceOutputPrimaries", "Convert_FilterColorSpaceOutputRange",
        "Convert_FilterColorSpaceOutputFormat" };
    // A new colour space filter: both groups follow a standard, although the
    // popups showed that row before.
    edited().ColorSpaceInAll = 1;
    edited().ColorSpaceOutAll = 1;
    edited().ColorSpaceOutFormat = 4;
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    for (const char* name : inputs)
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : outputs)
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Convert_FilterColorSpaceDither"));
    EXPECT_TRUE(enabled("Convert_FilterColorSpaceWPadapt"));
    EXPECT_TRUE(enabled("Convert_FilterColorSpaceFast"));

    // Manual input: the input popups speak, keeping their rows and fields.
    apply({ "Convert_FilterColorspaceInputColorSpace", 2 });
    apply({ "Convert_FilterColorSpaceInAll", 0 });
    for (const char* name : inputs)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(edited().ColorSpaceInAll, 0);
    EXPECT_EQ(edited().ColorspaceInputColorSpace, 2);
    apply({ "Convert_FilterColorSpaceInAll", 5 });
    EXPECT_FALSE(enabled("Convert_FilterColorSpaceInRange"));
    EXPECT_EQ(window().control<PopupMenu>(QStringLiteral("Convert_FilterColorspaceInputColorSpace"))->SelectedRowIndex(),
        2);
    EXPECT_EQ(edited().ColorspaceInputColorSpace, 2);
    EXPECT_EQ(edited().ColorSpaceOutFormat, 4) << "the format stays while its popup is off";

    // While loading, the groups follow and nothing is stored.
    {
        const DontChangeGuard guard;
        apply({ "Convert_FilterColorSpaceOutAll", 0 });
    }
    for (const char* name : outputs)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(edited().ColorSpaceOutAll, 1);
}

TEST_F(FilterPagesTest, TheWeightsFileIsChosenFromTheDesktop)
{
    ScriptedDialogService dialogs;
    auto& button = *window().control<PushButton>(QStringLiteral("PushButton1"));
    auto& shown = *window().control<TextField>(QStringLiteral("Convert_FilterNnediWeightsFileText"));
    EXPECT_TRUE(shown.readOnly());

    dialogs.answerFile(QStringLiteral("/home/me/Desktop/models/it's nnedi3_weights.bin"));
    button.press();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].chooser.title, "Select a Weights Binary File");
    EXPECT_EQ(dialogs.records()[0].chooser.extensions, QStringList { "bin" });
    EXPECT_FALSE(dialogs.records()[0].chooser.initialFolder.isEmpty());
    EXPECT_EQ(edited().NnediWeightsFile.path(), "/home/me/Desktop/models/it's nnedi3_weights.bin");
    EXPECT_EQ(shown.text(), "it's nnedi3_weights.bin");

    // A cancel keeps the earlier file; a choice while loading is still kept.
    dialogs.answerFile(QString());
    button.press();
    EXPECT_EQ(edited().NnediWeightsFile.path(), "/home/me/Desktop/models/it's nnedi3_weights.bin");
    EXPECT_EQ(shown.text(), "it's nnedi3_weights.bin");
    {
        const DontChangeGuard guard;
        dialogs.answerFile(QStringLiteral("/other/second.bin"));
        button.press();
    }
    EXPECT_EQ(edited().NnediWeightsFile.path(), "/other/second.bin");
    EXPECT_EQ(shown.text(), "second.bin");
}

TEST_F(FilterPagesTest, ThePaddingColourComesFromThePicker)
{
    ScriptedDialogService dialogs;
    auto& swatch = *window().control<ColourSwatch>(QStringLiteral("Convert_FiltertpadColor"));
    edited().tPadColor = Colour { 0x102030 };
    Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
    EXPECT_EQ(swatch.FillColor(), Colour { 0x102030 });

    dialogs.answerColour(QColor::fromRgb(0x0A00FF));
    swatch.click();
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].message, "Choose a color");
    EXPECT_EQ(dialogs.records()[0].colour, QColor::fromRgb(0x102030));
    EXPECT_EQ(swatch.FillColor(), Colour { 0x0A00FF });
    EXPECT_EQ(edited().tPadColor, Colour { 0x0A00FF });

    // A cancel stores the swatch's own colour again.
    edited().tPadColor = Colour { 0x000001 };
    dialogs.answerColour(std::nullopt);
    swatch.click();
    EXPECT_EQ(swatch.FillColor(), Colour { 0x0A00FF });
    EXPECT_EQ(edited().tPadColor, Colour { 0x0A00FF });
}

TEST_F(FilterPagesTest, NotesTellWhatCannotBeDone)
{
    auto& padNote = *window().control<Label>(QStringLiteral("Convert_FiltertPadAutoAudioNote"));
    auto& toneNote = *window().control<Label>(QStringLiteral("Convert_FilterToneMapZimgNote"));
    auto& zscaleNote = *window().control<Label>(QStringLiteral("Convert_FilterZscaleZimgNote"));
    struct Case {
        const char* name;
        const char* frameRate;
        bool autoPad;
        bool zimg;
        bool padNoteShown;
    };
    const Case cases[] {
        { "a frame rate", "25", true, true, false },
        { "no frame rate", "", true, false, true },
        { "a frame rate of 0", "0", true, true, true },
        { "no frame rate, audio not padded", "", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->VideoFPS = QString::fromLatin1(c.frameRate);
        edited().tPadAutoPadAudio = c.autoPad;
        Properties::zscalesupport = c.zimg;
        Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
        EXPECT_EQ(padNote.visible(), c.padNoteShown);
        EXPECT_EQ(toneNote.visible(), !c.zimg);
        EXPECT_EQ(zscaleNote.visible(), !c.zimg);
    }
    // Ticking the box on a source without a frame rate shows the note at once.
    item->VideoFPS.clear();
    window().control<CheckBox>(QStringLiteral("Convert_FiltertPadAutoAudio"))->setValue(false);
    EXPECT_FALSE(padNote.visible());
    window().control<CheckBox>(QStringLiteral("Convert_FiltertPadAutoAudio"))->setValue(true);
    EXPECT_TRUE(padNote.visible());
    EXPECT_TRUE(edited().tPadAutoPadAudio);
}
