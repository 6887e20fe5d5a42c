// The filter section of a preset: every filter kind through save and load,
// the exact entries of each group, and hand-broken sections.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "presets/FilterPresetKeys.h"
#include "presets/Functions_UserPresetsLoadFilters.h"
#include "presets/Functions_UserPresetsSave.h"
#include "support/FieldFill.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Entries as the section writes them: "<key>", name, index and value,
// "</key><false/>" and a carriage return each.
QString lines(std::initializer_list<const char*> entries)
{
    QString text;
    for (const char* entry : entries)
        text += QStringLiteral("<key>") + QString::fromUtf8(entry) + QStringLiteral("</key><false/>\r");
    return text;
}

class FilterPresetSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // A new item with these filters, selected.
    static BatchItem addItem(const std::vector<std::shared_ptr<FilterObject>>& filters = {})
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeFilterObjects = filters;
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        return item;
    }

    // The section of one filter set up by `change`, at place 0.
    static QString sectionOf(const std::function<void(FilterObject&)>& change)
    {
        auto filter = std::make_shared<FilterObject>();
        change(*filter);
        addItem({ filter });
        return Functions::UserPresets_Save_FilterOptions(Properties::batchList.size() - 1);
    }

    // The filters that a section gives a new item.
    static std::vector<std::shared_ptr<FilterObject>> load(const QString& text)
    {
        BatchItem item = addItem();
        EXPECT_TRUE(Functions::UserPresets_Load_FiltersOptions(text));
        return item->EncodeFilterObjects;
    }
};

bool goesWithAbsentFile(const FieldAccess<FilterObject>& field, const FilterObject& filter)
{
    for (const FilterPresetKeys::Row& row : FilterPresetKeys::rows())
        if (row.field == &field && row.withFile && row.withFile != row.field
            && row.withFile->get(filter).value<FileRef>().isAbsent())
            return true;
    return false;
}

// One filter of every kind the program offers, each with values of its own
// in every field, through save and load: every field the section carries
// comes back, every other field is that of a new filter. Every third filter
// holds none of the four files, so its rows that go with the files stay
// behind too; places from 10 on have two digits.
TEST_F(FilterPresetSection, EveryFilterKindComesBackThroughSaveAndLoad)
{
    std::vector<std::shared_ptr<FilterObject>> filters;
    for (const FilterTables::FilterTypeInfo& type : FilterTables::kFilterTypes) {
        auto filter = std::make_shared<FilterObject>();
        FieldFill::setEveryField(*filter, int(filters.size()) + 1);
        filter->filterKind = FilterTables::kindText(type.kind);
        filter->filterType = QLatin1String(type.name);
        filter->DrawTextText = QStringLiteral("a <b> & \"c\" ü");
        if (filters.size() % 3 == 2) {
            filter->WatermarkFile = filter->CurvesASVFile = filter->LUT3DFile = filter->NnediWeightsFile = FileRef();
        } else {
            filter->WatermarkFile = FileRef(QStringLiteral("/media/my logo (1) ü.png"));
            filter->NnediWeightsFile = FileRef(QStringLiteral("/media/weights $HOME 'x'.bin"));
        }
        filters.push_back(filter);
    }
    filters[4]->ImageFXContrast = -0.1;
    filters[5]->FadeIn = 1e-7;
    filters[6]->Volume = std::numeric_limits<Integer>::min();
    filters[7]->RotateAngle = std::numeric_limits<Integer>::max();
    addItem(filters);
    const QString text = Functions::UserPresets_Save_FilterOptions(0);

    const auto loaded = load(text);
    ASSERT_EQ(loaded.size(), filters.size());
    const FilterObject fresh;
    for (size_t n = 0; n < filters.size(); ++n) {
        SCOPED_TRACE(filters[n]->filterType.toStdString());
        QStringList wrong;
        for (const auto& row : FilterObject::fields()) {
            const bool carried = *row.info.presetKey != '\0' && !goesWithAbsentFile(row, *filters[n]);
            if (row.get(*loaded[n]) != row.get(carried ? *filters[n] : fresh))
                wrong << QLatin1String(row.info.name);
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
    }
    // Nothing was refused on the way.
    EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("Preset filter values not used")));
}

// The entries of each group of the section, as exact text.
TEST_F(FilterPresetSection, TheEntriesOfEachGroupAsExactText)
{
    struct Case {
        const char* name;
        std::function<void(FilterObject&)> change;
        QString expected; // consecutive entries of the section
        const char* absent = nullptr; // a text the section must not hold
    };
    const std::vector<Case> cases {
        { "the count and the identity open the block",
            [](FilterObject& f) {
                f.filterEnabled = false;
                f.filterKind = "Video";
                f.filterType = "Cropping";
            },
            lines({ "FilterStreamsCount 1", "Filter_filterEnabled0 0", "Filter_filterKind0 Video",
                "Filter_filterType0 Cropping" }) },
        { "both crop type keys carry the square-pixel type",
            [](FilterObject& f) {
                f.CropSquareType = 1;
                f.CropMode = 3;
                f.CropModeThreshold = -24;
            },
            lines({ "Filter_CropSquareType0 1", "Filter_CropMode0 3", "Filter_CropModeThreshold0 -24",
                "Filter_CropTypeDetect0 1", "Filter_CropModulus0 16", "Filter_CropRescaleResolution0 0" }),
            "Filter_CropAutoto" },
        { "a colour gives its three components, the top byte left out",
            [](FilterObject& f) { f.RenderTimecodeFontColor = Colour { 0xABFF8000 }; },
            lines({ "RenderTimecodeFrameType0 0", "RenderTimecodeFontColorRed0 255",
                "RenderTimecodeFontColorGreen0 128", "RenderTimecodeFontColorBlue0 0", "FilterColorBalanceRS0 0" }) },
        { "without a watermark file its key stands alone", [](FilterObject& f) { f.WatermarkPosition = 2; },
            lines({ "FilterwatermarkPosition0 2" }) + QStringLiteral("<key>FilterWatermarkFile0</key><false/>\r")
                + lines({ "FilterwatermarkXOffset0 10" }) },
        { "a watermark file is written as its plain path",
            [](FilterObject& f) { f.WatermarkFile = FileRef(QStringLiteral("/media/my logo & more.png")); },
            lines({ "FilterWatermarkFile0 /media/my logo & more.png", "FilterwatermarkXOffset0 10" }) },
        { "numbers keep their fractions, integers their signs",
            [](FilterObject& f) {
                f.FadeIn = 2.5;
                f.FadeOut = std::nan("");
                f.FadeAlpha = -3;
                f.AudioFadeIn = 0.1;
            },
            lines({ "FilterfadeIn0 2.5", "FilterfadeOut0 NaN", "FilterFadeAlpha0 -3", "FilterAudiofadeIn0 0.1",
                "FilterAudiofadeOut0 0" }) },
        { "texts stand unchanged, ampersands and blanks included; a \"<\" is escaped",
            [](FilterObject& f) {
                f.DrawTextText = QStringLiteral("a <b> & c ");
                f.DrawTextFont = QString();
            },
            lines({ "filteredgeDetectmode0 0", "filterDrawTextText0 a \uFDD0lb> & c ", "filterdrawTextFont0 ",
                "filterdrawTextSize0 ", "filterdrawTextColorRed0 255" }) },
        { "a curves file stands between the curves preset and the histogram",
            [](FilterObject& f) { f.CurvesASVFile = FileRef(QStringLiteral("/media/curves one.acv")); },
            lines(
                { "FilterCurvesPreset0 0", "FilterCurvesASVFile0 /media/curves one.acv", "FilterHisteqStrength0 0" }) },
        { "without a curves file the histogram follows the curves preset", [](FilterObject&) {},
            lines({ "FilterCurvesPreset0 0", "FilterHisteqStrength0 0" }), "FilterCurvesASVFile" },
        { "the same ratio under both aspect keys",
            [](FilterObject& f) {
                f.SetSAR = "16:15";
                f.SetDAR = "4/3";
                f.Field = 1;
            },
            lines({ "GradfunRadius0 0", "SetSar0 16:15", "DeTelecineFirstField0 0" }) + QStringLiteral("\x01")
                + lines({ "AudioReverse0 0", "Field0 1", "SetDAR0 4/3", "SetSAR0 16:15", "ADelayCh10 " }) },
        { "the LUT and weights groups go with their files",
            [](FilterObject& f) {
                f.LUT3DFile = FileRef(QStringLiteral("/media/look.cube"));
                f.LUT3DMode = 2;
                f.NnediWeightsFile = FileRef(QStringLiteral("/media/nnedi3_weights.bin"));
                f.NnediQual = 1;
            },
            lines({ "ZscaleChromalin0 0", "LUT3DFile0 /media/look.cube", "LUT3DMode0 2",
                "NnediWeightsFile0 /media/nnedi3_weights.bin", "NnediDeint0 0", "NnediEtype0 0", "NnediField0 0",
                "NnediNsize0 0", "NnediNNS0 0", "NnediPscrn0 0", "NnediQual0 1", "blackdetectmode0 0" }) },
        { "without their files the LUT and weights groups are left out",
            [](FilterObject& f) {
                f.LUT3DMode = 2;
                f.NnediQual = 1;
            },
            lines({ "ZscaleChromalin0 0", "blackdetectmode0 0" }), "Nnedi" },
        { "the block ends with the image effects, loudness and stream parameters",
            [](FilterObject& f) {
                f.ImageFXContrast = 100;
                f.ImageFXColorLUT = QString();
                f.LoudNormI = -240;
            },
            lines({ "decimatechroma0 0", "ImageFXBrightness0 100", "ImageFXContrast0 100" }) + QStringLiteral("\x01")
                + lines({ "ImageFXColorSpaceOut0 0", "ImageFXColorLUT0 ", "ImageFXCurves0 ", "ImageFXCurvesCmds0 ",
                    "FilterEbur1280 0", "FilterLoudNormMode0 0", "FilterLoudNormI0 -240" })
                + QStringLiteral("\x01") + lines({ "SetParamsFieldMode0 0", "SetParamsRange0 0" })
                + QStringLiteral("\x02") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const QString text = sectionOf(c.change);
        // "\x01" parts the runs that must follow one another with other
        // entries between them; "\x02" stands for the end of the section.
        qsizetype from = 0;
        for (const QString& run : c.expected.split(u'\x01')) {
            const bool last = run.endsWith(u'\x02');
            const QString body = last ? run.chopped(1) : run;
            const qsizetype at = text.indexOf(body, from);
            ASSERT_GE(at, 0) << body.toStdString();
            from = at + body.size();
            if (last)
                EXPECT_EQ(from, text.size());
        }
        if (c.absent)
            EXPECT_FALSE(text.contains(QLatin1String(c.absent)));
    }
}

// Two filters: every entry of the second carries its place, and the first's
// block ends right where the second's begins. A block holds 340 entries with
// a curves, a LUT and a weights file, 329 without.
TEST_F(FilterPresetSection, EveryBlockHoldsItsFiltersEntries)
{
    auto withFiles = std::make_shared<FilterObject>();
    withFiles->CurvesASVFile = FileRef(QStringLiteral("/c"));
    withFiles->LUT3DFile = FileRef(QStringLiteral("/l"));
    withFiles->NnediWeightsFile = FileRef(QStringLiteral("/n"));
    addItem({ withFiles, std::make_shared<FilterObject>() });
    const QString text = Functions::UserPresets_Save_FilterOptions(0);
    EXPECT_TRUE(text.contains(lines({ "SetParamsRange0 0", "Filter_filterEnabled1 1" })));
    EXPECT_TRUE(text.endsWith(lines({ "SetParamsRange1 0" })));

    const QRegularExpression entry(QStringLiteral("^<key>[A-Za-z0-9_]*?([01])(?: [^<]*)?</key><false/>$"));
    int perFilter[2] = { 0, 0 };
    const QStringList entries = text.split(u'\r', Qt::SkipEmptyParts);
    for (const QString& line : entries.mid(1)) {
        const QRegularExpressionMatch match = entry.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        ++perFilter[match.captured(1).toInt()];
    }
    EXPECT_EQ(perFilter[0], 340);
    EXPECT_EQ(perFilter[1], 329);

    // A place without a filter leaves nothing to write.
    Properties::batchList.front()->EncodeFilterObjects.push_back(nullptr);
    EXPECT_TRUE(Functions::UserPresets_Save_FilterOptions(0).isEmpty());
}

// Sections that no writer made: entries missing, closing tags missing,
// values a field cannot take. Reading goes on; a missing entry gives the
// empty value of its field (a default-on switch: on; a colour component: 0),
// a value a field cannot take gives a new filter's value, and the log lists
// those values.
TEST_F(FilterPresetSection, AHandBrokenSectionLoadsWithDefaults)
{
    const QString text = QStringLiteral("garbage <key>FilterStreamsCount 3.9</key><false/>\r")
        + lines({ "Filter_filterEnabled0 1", "Filter_filterKind0 Video", "Filter_filterType0 Scale",
            "FilterscaleWidth0 abc", "FilterscaleHeight0 719.9", "FilterRotateAngle0 -2.9",
            "FilterVolume0 99999999999999999999", "ImageFXBrightness0 lots", "ImageFXContrast0 NaN",
            "ImageFXTemperatur0 5000", "FilterEarwax0 yes", "FilterKerndeintsharp0 0", "filterdrawTextColorRed0 300",
            "filterdrawTextColorGreen0 20", "filterdrawTextColorBlue0 30", "FilterfadeIn0 2.5",
            "Filter_filterType1 Bogus", "Filter_filterKind1 Both", "LUT3DMode1 2", "NnediQual1 3" })
        // A closing tag lost: the value ends with its line.
        + QStringLiteral("<key>FilterDelogoTop0 12\r<key>FilterDelogoLeft0 7</key><false/>\r")
        // An entry cut short at the end of the text.
        + QStringLiteral("<key>SetParamsRange0 4");
    const auto filters = load(text);
    ASSERT_EQ(filters.size(), 3u);
    const FilterObject& first = *filters[0];
    EXPECT_TRUE(first.filterEnabled);
    EXPECT_EQ(first.filterType, "Scale");
    EXPECT_EQ(first.ScaleWidth, 0);
    EXPECT_EQ(first.ScaleHeight, 719);
    EXPECT_EQ(first.RotateAngle, -2);
    EXPECT_EQ(first.Volume, 0);
    EXPECT_EQ(first.ImageFXBrightness, 100);
    EXPECT_EQ(first.ImageFXContrast, 100.0);
    EXPECT_EQ(first.ImageFXTemperatur, 5000);
    EXPECT_FALSE(first.Earwax);
    EXPECT_FALSE(first.Kerndeintsharp);
    EXPECT_TRUE(first.Kerndeintmap);
    EXPECT_EQ(first.DrawTextColor, (Colour { 0xFF141E }));
    EXPECT_EQ(first.FadeIn, 2.5);
    EXPECT_EQ(first.DelogoTop, "12");
    EXPECT_EQ(first.DelogoLeft, "7");
    EXPECT_EQ(first.SetParamsRange, 4);

    // Filters without entries, and with a kind and type of no filter.
    const FilterObject fresh;
    for (size_t n = 1; n < 3; ++n) {
        SCOPED_TRACE(n);
        const FilterObject& f = *filters[n];
        EXPECT_FALSE(f.filterEnabled);
        EXPECT_EQ(f.filterKind, "");
        EXPECT_EQ(f.filterType, "");
        EXPECT_EQ(f.CropMode, 0);
        EXPECT_EQ(f.ImageFXBrightness, 0);
        EXPECT_EQ(f.ImageFXContrast, 0.0);
        EXPECT_EQ(f.ImageFXColorLUT, "");
        EXPECT_FALSE(f.LoudNormLinear);
        EXPECT_FALSE(f.PadCustom);
        EXPECT_TRUE(f.TelecineDecimate && f.Kerndeintmap && f.Earwax && f.VolumeClipping && f.DelogoShow);
        EXPECT_EQ(f.DrawTextColor, Colour {});
        EXPECT_EQ(f.RenderTimecodeFontColor, Colour {});
        EXPECT_TRUE(f.WatermarkFile.isAbsent() && f.CurvesASVFile.isAbsent() && f.LUT3DFile.isAbsent());
        // Without their files, the LUT and weights settings stay a new filter's.
        EXPECT_EQ(f.LUT3DMode, fresh.LUT3DMode);
        EXPECT_EQ(f.NnediQual, fresh.NnediQual);
        // What the section does not carry stays a new filter's.
        EXPECT_EQ(f.mpdecimateHi, fresh.mpdecimateHi);
        EXPECT_EQ(f.PadBorderColor, fresh.PadBorderColor);
    }

    const QString& log = Properties::KivosetLog;
    EXPECT_TRUE(log.contains(QStringLiteral("Preset filter values not used, the filters take their defaults : 8")));
    for (const char* refused : { "FilterscaleWidth0: abc", "FilterVolume0: 99999999999999999999",
             "ImageFXBrightness0: lots", "ImageFXContrast0: NaN", "FilterEarwax0: yes", "filterdrawTextColorRed0: 300",
             "Filter_filterKind1: Both", "Filter_filterType1: Bogus" })
        EXPECT_TRUE(log.contains(QLatin1String(refused))) << refused;
}

// A preset may hold values this ffmpeg does not take (an older program
// wrote them, or a hand): they load as written, and the filter window
// brings each into range as it shows the filter, showing the value the
// line will carry.
TEST_F(FilterPresetSection, ValuesFFmpegRefusesLoadAndTheWindowShowsThemInRange)
{
    const auto filters = load(lines({ "FilterStreamsCount 4", "Filter_filterEnabled0 1", "Filter_filterKind0 Video",
        "Filter_filterType0 Detelecine", "DeTelecineStartFrame0 100", "Filter_filterEnabled1 1",
        "Filter_filterKind1 Video", "Filter_filterType1 Decimate", "decimatecycle1 50", "Filter_filterEnabled2 1",
        "Filter_filterKind2 Video", "Filter_filterType2 (Un)Sharpen", "FilterUnsharpenlumamsizex2 4",
        "Filter_filterEnabled3 1", "Filter_filterKind3 Audio", "Filter_filterType3 Audio Delay",
        "ADelayCh13 99999999" }));
    ASSERT_EQ(filters.size(), 4u);
    EXPECT_EQ(filters[0]->DeTelecineStartFrame, 100);
    EXPECT_EQ(filters[1]->decimatecycle, 50);
    EXPECT_EQ(filters[2]->Unsharpenlumamsizex, 4);
    EXPECT_EQ(filters[3]->ADelayCh1, "99999999");
    EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("Preset filter values not used")));

    // The start frame within the five fields of ffmpeg's own pattern: the
    // preset holds none.
    const struct {
        const char* control;
        QVariant shown;
    } kept[] { { "Convert_FilterDetelecineStartField", Integer(4) }, { "Convert_FilterDecimateCycle", Integer(25) },
        { "Convert_FilterUnsharpenlumamsizex", Integer(5) },
        { "Convert_FilterAdelayCh1", QStringLiteral("11184810") } };
    auto& window = FormWindow::instance<WindowFilterSettings>();
    const Integer item = Integer(Properties::batchList.size()) - 1;
    Properties::selectedBatch = item;
    for (size_t n = 0; n < std::size(kept); ++n) {
        SCOPED_TRACE(kept[n].control);
        ASSERT_TRUE(Functions::Load_WindowFilterOptions(item, Integer(n)));
        const Control& control = *window.FormWindow::control(QLatin1String(kept[n].control));
        const bool text = kept[n].shown.typeId() == QMetaType::QString;
        EXPECT_EQ(SettingsWindow::valueOf(
                      control, text ? RowKind::Text : RowKind::Slider, text ? FieldType::Text : FieldType::Integer)
                      .toString(),
            kept[n].shown.toString());
    }
    EXPECT_EQ(filters[0]->DeTelecineStartFrame, 4);
    EXPECT_EQ(filters[1]->decimatecycle, 25);
    EXPECT_EQ(filters[2]->Unsharpenlumamsizex, 5);
    EXPECT_EQ(filters[3]->ADelayCh1, "11184810");
}

// How entries are found: by their own line, whatever stands before them,
// letter case ignored, the first of two deciding; the older crop entries;
// counts the file cannot mean.
TEST_F(FilterPresetSection, EntriesAreFoundByTheirOwnLines)
{
    struct Case {
        const char* name;
        QString text;
        std::function<void(const std::vector<std::shared_ptr<FilterObject>>&)> check;
    };
    const std::vector<Case> cases {
        { "a key inside another key or a value is not its entry",
            lines({ "FilterStreamsCount 2", "FiltertelecineField0 2", "filterDrawTextText1 x Field1 7", "Field0 1",
                "NnediField1 5", "Field1 3", "SetSar0 1:1", "SetSAR0 4:3" }),
            [](const auto& f) {
                EXPECT_EQ(f[0]->TelecineField, 2);
                EXPECT_EQ(f[0]->Field, 1);
                EXPECT_EQ(f[1]->Field, 3);
                EXPECT_EQ(f[1]->DrawTextText, "x Field1 7");
                // The two aspect keys differ only in letter case: the first
                // entry serves both.
                EXPECT_EQ(f[0]->SetSAR, "1:1");
            } },
        { "letter case is ignored and the first of two entries decides",
            lines({ "filterstreamscount 1", "FILTER_CROPMODE0 2", "Filter_CropMode0 1", "filterearwax0 0",
                "FilterEarwax0 1", "filter_filterenabled0 0" }),
            [](const auto& f) {
                EXPECT_EQ(f[0]->CropMode, 2);
                EXPECT_FALSE(f[0]->Earwax);
                EXPECT_FALSE(f[0]->filterEnabled);
            } },
        { "the place of an entry is read whole",
            lines({ "FilterStreamsCount 12", "FilterScaleKeepAspectRatio10 0", "FilterscaleWidth11 640",
                "FilterscaleWidth1 320" }),
            [](const auto& f) {
                EXPECT_TRUE(f[1]->ScaleKeepAspectRatio);
                EXPECT_FALSE(f[10]->ScaleKeepAspectRatio);
                EXPECT_EQ(f[1]->ScaleWidth, 320);
                EXPECT_EQ(f[11]->ScaleWidth, 640);
                // No switch entry at all: every filter is on.
                EXPECT_TRUE(f[11]->filterEnabled);
            } },
        { "the older crop entries set the crop mode",
            lines({ "FilterStreamsCount 4", "Filter_CropMode0 0", "Filter_CropAutoto1960 1", "Filter_CropAutoto1961 1",
                "Filter_CropAutoto431 1", "Filter_CropModulus2 8", "Filter_CropCustom2 1", "Filter_CropTypeDetect3 0",
                "Filter_CropSquareType3 1", "Filter_CropAutoto1963 0" }),
            [](const auto& f) {
                EXPECT_EQ(f[0]->CropMode, 3);
                EXPECT_EQ(f[0]->CropSquareType, 1);
                EXPECT_EQ(f[1]->CropMode, 2);
                EXPECT_EQ(f[2]->CropMode, 4);
                EXPECT_EQ(f[2]->CropModulus, 1);
                // The later crop type key decides; an older entry that is off changes nothing.
                EXPECT_EQ(f[3]->CropSquareType, 0);
                EXPECT_EQ(f[3]->CropMode, 0);
            } },
        { "a file path is kept as written, whether or not a file lies there",
            lines({ "FilterStreamsCount 2", "FilterWatermarkFile0 /nowhere/logo one.png",
                "LUT3DFile0 /nowhere/a\\ b.cube", "LUT3DMode0 2", "FilterCurvesASVFile1 ", "LUT3DFile1 ",
                "LUT3DMode1 3" }),
            [](const auto& f) {
                EXPECT_EQ(f[0]->WatermarkFile.path(), "/nowhere/logo one.png");
                EXPECT_EQ(f[0]->LUT3DFile.path(), "/nowhere/a\\ b.cube");
                EXPECT_EQ(f[0]->LUT3DMode, 2);
                EXPECT_TRUE(f[1]->CurvesASVFile.isAbsent());
                EXPECT_TRUE(f[1]->LUT3DFile.isAbsent());
                EXPECT_EQ(f[1]->LUT3DMode, 0);
            } },
        { "no count", lines({ "Filter_filterType0 Scale" }), [](const auto& f) { EXPECT_TRUE(f.empty()); } },
        { "a negative count", lines({ "FilterStreamsCount -0.5" }), [](const auto& f) { EXPECT_TRUE(f.empty()); } },
        { "a count beyond the limit", lines({ "FilterStreamsCount 1e12" }),
            [](const auto& f) { EXPECT_EQ(f.size(), size_t(Functions::kMaxPresetFilters)); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(load(c.text));
    }
}

// A preset's curves and weights files are shown in the filter settings
// window's text fields for them, the last filter's deciding; the window
// stays hidden.
TEST_F(FilterPresetSection, CurvesAndWeightsFilesAreShownInTheFilterWindow)
{
    auto& window = FormWindow::instance<WindowFilterSettings>();
    // The reader finds the fields by name; where the window has no such
    // field yet, one is made for the test.
    std::vector<std::unique_ptr<TextField>> made;
    const auto field = [&](const char* name) {
        auto* found = window.control<TextField>(QLatin1String(name));
        if (!found)
            found = made.emplace_back(std::make_unique<TextField>(&window, QLatin1String(name))).get();
        return found;
    };
    TextField* curves = field("Convert_FilterCurvesASVFile");
    TextField* weights = field("Convert_FilterNnediWeightsFileText");
    weights->setText(QStringLiteral("before"));
    load(lines({ "FilterStreamsCount 3", "FilterCurvesASVFile0 /media/a.acv", "FilterCurvesASVFile1 /media/b c.acv",
        "NnediWeightsFile0 /media/w.bin", "NnediWeightsFile2 " }));
    EXPECT_EQ(curves->text(), "/media/b c.acv");
    EXPECT_EQ(weights->text(), "/media/w.bin");
    EXPECT_FALSE(window.shown());
}

} // namespace
