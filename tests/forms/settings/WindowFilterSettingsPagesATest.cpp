// The filter pages from padding to draw text: what each control stores into
// the filter being edited, the behaviour beyond storing (enabling, preset
// sizes, default start times, profiles, dividers, colour pickers), and the
// loader's statements for these pages giving back what the controls store.

#include "forms/settings/WindowFilterSettings.h"

#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/PageTable.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/SettingsLoaders.h"
#include "model/FieldList.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "forms/kit/PictureBox.h"
#include "forms/settings/PaddingPreview.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "platform/ShellWords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

class FilterPagesA : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        item->VideoResolution = QStringLiteral("1280x720");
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
    template <class T> static T& c(const char* name) { return *window().control<T>(QLatin1String(name)); }
    FilterObject& edited() const { return *item->EncodeFilterObjects[1]; }
    QVariant field(const char* name) const { return Fields::get(edited(), QString::fromLatin1(name)); }

    BatchItem item;
};

using Set = std::function<void()>;

// The tables of pages 9 to 33 (page 23 is another group's).
std::vector<PageTable> pagesA(const WindowFilterSettings& window)
{
    std::vector<PageTable> tables;
    for (int page = 9; page <= 33; ++page) {
        if (page != 23)
            tables.push_back(*window.pageTable(page));
    }
    return tables;
}

TEST_F(FilterPagesA, EveryPageTableIsWhole)
{
    const std::vector<PageTable> tables = pagesA(window());
    EXPECT_EQ(PageTables::problems(window(), tables), QStringList());
    for (const PageTable& table : tables)
        EXPECT_FALSE(table.rows.empty()) << table.page;
}

TEST_F(FilterPagesA, EachControlStoresItsValueInItsFormIntoTheEditedFilterOnly)
{
    struct Case {
        const char* field;
        Set set;
        QVariant stored;
    };
    const Case cases[] = {
        // Rows stored as the row index, the row text, the state or the number.
        { "TelecineMode", [] { c<PopupMenu>("Convert_FilterTelecineMode").setSelectedRowIndex(5); }, 5 },
        { "TelecineDecimate", [] { c<CheckBox>("Convert_FilterTelecineDecimate").setValue(false); }, false },
        { "Yadifparity", [] { c<PopupMenu>("Convert_FilterYadifparity").setSelectedRowIndex(2); }, 2 },
        { "YadifAuto", [] { c<PopupMenu>("Convert_FilterYadifAuto").setSelectedRowIndex(1); }, 1 },
        { "Kerndeintthres", [] { c<SliderHUD>("Convert_FilterKerndeintthres").setValue(300); }, 255 },
        { "Kerndeinttwosharp", [] { c<CheckBox>("Convert_FilterKerndeinttwosharp").setValue(true); }, true },
        { "TInterlacedMode", [] { c<PopupMenu>("Convert_FilterTInterlacedMode").setSelectedRowIndex(6); }, 6 },
        { "ILChroma_mode", [] { c<PopupMenu>("Convert_FilterILChroma_mode").setSelectedRowIndex(2); }, 2 },
        { "ILAlpha_swap", [] { c<CheckBox>("Convert_FilterILAlpha_swap").setValue(true); }, true },
        { "dctdnoizSigma", [] { c<SliderHUD>("Convert_FilterdctdnoizSigma").setValue(100); }, 100 },
        { "dctdnoizOverlap", [] { c<PopupMenu>("Convert_FilterdctdnoizOverlap").setSelectedRowIndex(1); }, 1 },
        { "ScaleInColorMatrix", [] { c<PopupMenu>("Convert_FilterScaleInColorMatrix").setSelectedRowIndex(4); },
            4 },
        { "ScaleOutRange", [] { c<PopupMenu>("Convert_FilterScaleOutRange").setSelectedRowIndex(5); }, 5 },
        { "ScaleDither", [] { c<PopupMenu>("Convert_FilterScaleforceDither").setSelectedRowIndex(5); }, 5 },
        { "ScaleWidth", [] { c<TextField>("Convert_FilterScaleWidth").setText(QStringLiteral("640")); }, 640 },
        { "ScaleHeight", [] { c<TextField>("Convert_FilterScaleHeight").setText(QString()); }, 0 },
        { "RenderTimecodeFontSize",
            [] { c<PopupMenu>("Convert_FilterRenderTimecodeFontSize").setSelectedRowIndex(10); },
            QStringLiteral("22") },
        { "RenderTimeCodeStart",
            [] { c<TextField>("Convert_FilterRenderTimeCodeStart").setText(QStringLiteral("no timecode")); },
            QStringLiteral("no timecode") },
        { "RenderTimecodeOpacity", [] { c<SliderHUD>("Convert_FilterRenderTimecodeOpacity").setValue(100); }, 100 },
        { "RenderTimecodeFrameType", [] { c<CheckBox>("Convert_FilterRenderTimecodeFrameType").setValue(true); },
            true },
        // Centred sliders store their value minus 100.
        { "ColorBalanceRS", [] { c<SliderHUDCenter>("Convert_FilterColorBalanceRS").setValue(0); }, -100 },
        { "ColorBalanceGM", [] { c<SliderHUDCenter>("Convert_FilterColorBalanceGM").setValue(100); }, 0 },
        { "ColorBalanceBH", [] { c<SliderHUDCenter>("Convert_FilterColorBalanceBH").setValue(250); }, 100 },
        { "Volume", [] { c<SliderHUDCenter>("Convert_FilterVolume").setValue(0); }, -100 },
        { "Volumedb", [] { c<PopupMenu>("Convert_FilterVolumeDB").setSelectedRowIndex(1); }, 1 },
        { "ColorMatrixDestination",
            [] { c<PopupMenu>("Convert_FilterColorMatrixDestination").setSelectedRowIndex(7); }, 7 },
        { "Dejudder", [] { c<PopupMenu>("Convert_FilterDejudder").setSelectedRowIndex(2); }, 2 },
        { "Atempo", [] { c<SliderHUD>("Convert_FilterATempo").setValue(50); }, 50 },
        { "Earwax", [] { c<CheckBox>("Convert_FilterEarwax").setValue(true); }, true },
        // Fade lengths and the angle: the number the text starts with.
        { "FadeIn", [] { c<ComboBox>("Convert_FilterFadeIn").setSelectedRowIndex(1); }, 0.25 },
        { "FadeOut", [] { c<ComboBox>("Convert_FilterFadeOut").setText(QStringLiteral("-1")); }, -1.0 },
        { "AudioFadeIn", [] { c<ComboBox>("Convert_FilterAudioFadeIn").setText(QStringLiteral("3 s")); }, 3.0 },
        { "AudioFadeOut", [] { c<ComboBox>("Convert_FilterAudioFadeOut").setText(QStringLiteral("abc")); }, 0.0 },
        { "FadeAlpha", [] { c<SliderHUD>("VideoFilterFadeAlpha").setValue(100); }, 100 },
        { "RotateAngle", [] { c<ComboBox>("Convert_FilterRotateAngle").setText(QStringLiteral("22.5")); }, 22 },
        { "RotateAngle", [] { c<ComboBox>("Convert_FilterRotateAngle").setText(QStringLiteral("-30")); }, -30 },
        { "RotateTurn", [] { c<PopupMenu>("Convert_FilterRotateTurn").setSelectedRowIndex(4); }, 4 },
        { "RotateBilinearInterpolation",
            [] { c<CheckBox>("Convert_FilterRotateBilinearInterpolation").setValue(false); }, false },
        { "BoxBlurAlphaPower", [] { c<SliderHUD>("Convert_FilterBoxBlurAlphaPower").setValue(11); }, 10 },
        { "MCDeintMode", [] { c<PopupMenu>("Convert_FilterMCDeintMode").setSelectedRowIndex(3); }, 3 },
        { "MCDeintQP", [] { c<SliderHUD>("Convert_FilterMCDeintQP").setValue(-5); }, 0 },
        { "elbgSeed", [] { c<SliderHUD>("Convert_FilterelbgSeed").setValue(-1); }, -1 },
        { "elbgSteps", [] { c<SliderHUD>("Convert_Filterelbgsteps").setValue(20); }, 20 },
        { "EdgeDetectMode", [] { c<PopupMenu>("Convert_FilterEdgeDetectMode").setSelectedRowIndex(1); }, 1 },
        { "DrawTextFont", [] { c<PopupMenu>("Convert_FilterDrawTextFont").setSelectedRowIndex(3); },
            QStringLiteral("Courier New") },
        { "DrawTextSize", [] { c<PopupMenu>("Convert_FilterDrawTextSize").setSelectedRowIndex(9); },
            QStringLiteral("22") },
        { "DrawTextPosX", [] { c<TextField>("Convert_FilterDrawTextPosX").setText(QStringLiteral("120")); },
            QStringLiteral("120") },
        { "DrawTextPosYSet", [] { c<PopupMenu>("Convert_FilterDrawTextPosYSet").setSelectedRowIndex(3); }, 3 },
        { "DrawTextText", [] { c<TextArea>("Convert_FilterDrawTextText").setText(QStringLiteral("Don't \"stop\"")); },
            QStringLiteral("Don't \"stop\"") },
        { "DrawTextDelay", [] { c<TextField>("Convert_FilterDrawTextDelay").setText(QStringLiteral("1.5")); },
            QStringLiteral("1.5") },
        { "DrawTextScrollingDirection",
            [] { c<PopupMenu>("Convert_FilterDrawTextScrollDirection").setSelectedRowIndex(1); }, 1 },
        { "DrawTextScrollSpeed", [] { c<SliderHUD>("Convert_FilterDrawTextBoxScrollSpeed").setValue(55); }, 55 },
        { "DrawTextBox", [] { c<CheckBox>("Convert_FilterDrawTextBox").setValue(false); }, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        *item->EncodeFilterObjects[0] = FilterObject();
        k.set();
        EXPECT_EQ(field(k.field).toString(), k.stored.toString());
        EXPECT_EQ(Fields::get(*item->EncodeFilterObjects[0], QString::fromLatin1(k.field)),
            Fields::get(FilterObject(), QString::fromLatin1(k.field)))
            << "the other filter of the item stays as it was";
    }
}

TEST_F(FilterPagesA, NothingIsStoredWhileThePageIsFilledButTheEffectsBeforeTheTestRun)
{
    const FilterObject before = edited();
    {
        DontChangeGuard quiet;
        c<CheckBox>("Convert_FilterAutoPad169").setValue(true);
        c<PopupMenu>("Convert_FilterScalePreset").setSelectedRowIndex(22);
        c<CheckBox>("Convert_FilterScaleKeepAspectRatio").setValue(true);
        c<PopupMenu>("Convert_FilterRenderTimecodeType").setSelectedRowIndex(4);
        c<SliderHUD>("Convert_FilterATempo").setValue(150);
        c<PopupMenu>("Convert_Filterbs2bProfile").setSelectedRowIndex(2);
        c<SliderHUD>("Convert_FilterDrawTextBoxScrollSpeed").setValue(70);
        c<PopupMenu>("Convert_FilterDrawTextSetText").setSelectedRowIndex(3);
        c<SliderHUDCenter>("Convert_FilterColorBalanceRM").setValue(20);
    }
    for (const auto& row : FilterObject::fields())
        EXPECT_EQ(row.get(edited()), row.get(before)) << row.info.name;
    EXPECT_FALSE(c<CheckBox>("Convert_FilterAutoPad43").enabled());
    EXPECT_EQ(c<TextField>("Convert_FilterScaleWidth").text(), "1920");
    EXPECT_EQ(c<TextField>("Convert_FilterScaleHeight").text(), "-1");
    EXPECT_EQ(c<TextField>("Convert_FilterRenderTimeCodeStart").text(), "09:57:00;00");
    EXPECT_EQ(c<SliderHUD>("Convert_FilterATempo").displayText(), "1.5");
    EXPECT_EQ(c<SliderHUD>("Convert_Filterbs2bFcut").value(), 650);
    EXPECT_EQ(c<SliderHUD>("Convert_FilterDrawTextBoxScrollSpeed").displayText(), "7");
    EXPECT_TRUE(c<TextArea>("Convert_FilterDrawTextText").enabled()) << "the text source does nothing while filled";
}

TEST_F(FilterPagesA, PaddingBoxesEnableTheirPartnersUnconditionally)
{
    struct Step {
        const char* box;
        bool on;
        std::vector<const char*> disabled; // every other box is enabled afterwards
    };
    const char* boxes[] { "Convert_FilterAutoPad169", "Convert_FilterAutoPad43", "Convert_FilterCustomPadding",
        "Convert_FilterCropForceKeepAspectRatio1", "Convert_FilterCropRescale1" };
    const Step steps[] {
        { "Convert_FilterAutoPad169", true,
            { "Convert_FilterAutoPad43", "Convert_FilterCustomPadding", "Convert_FilterCropForceKeepAspectRatio1",
                "Convert_FilterCropRescale1" } },
        { "Convert_FilterAutoPad169", false, {} },
        { "Convert_FilterCustomPadding", true, { "Convert_FilterAutoPad169", "Convert_FilterAutoPad43" } },
        // 4:3 checked while disabled (by code): it stays disabled and disables
        // the custom box and the options too.
        { "Convert_FilterAutoPad43", true,
            { "Convert_FilterAutoPad169", "Convert_FilterAutoPad43", "Convert_FilterCustomPadding",
                "Convert_FilterCropForceKeepAspectRatio1", "Convert_FilterCropRescale1" } },
        // Unchecking custom enables both automatic boxes, although 4:3 is checked.
        { "Convert_FilterCustomPadding", false,
            { "Convert_FilterCustomPadding", "Convert_FilterCropForceKeepAspectRatio1",
                "Convert_FilterCropRescale1" } },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.box) + (s.on ? " on" : " off"));
        c<CheckBox>(s.box).setValue(s.on);
        for (const char* box : boxes) {
            const bool disabled = std::find_if(s.disabled.begin(), s.disabled.end(),
                                      [box](const char* d) { return std::string(d) == box; })
                != s.disabled.end();
            EXPECT_EQ(c<CheckBox>(box).enabled(), !disabled) << box;
        }
    }
    EXPECT_TRUE(c<CheckBox>("Convert_FilterAutoPad43").value()) << "a disabled box keeps its state";
    EXPECT_EQ(edited().PadAutoto43, true);
    EXPECT_EQ(edited().PadCustom, false);

    c<TextField>("Convert_FilterPadTop").setText(QStringLiteral("12"));
    c<TextField>("Convert_FilterPadLeft").setText(QString());
    EXPECT_EQ(edited().PadTop, 12);
    EXPECT_EQ(edited().PadLeft, 0);
    EXPECT_EQ(window().paddingPreview().runs(), 0);
    EXPECT_FALSE(window().paddingPreview().busy()) << "no preview while the window is hidden";
}

TEST_F(FilterPagesA, ScalePresetsFillTheSizeFieldsWhoseHandlersStore)
{
    struct Case {
        int preset;
        bool keepAspect; // the box's state after the preset
        const char* width;
        const char* height;
        Integer storedWidth;
        Integer storedHeight;
    };
    const Case cases[] {
        { 22, false, "1920", "1080", 1920, 1080 },
        { 0, false, "1280", "720", 1280, 720 }, // the source's size
        { 2, true, "128", "-1", 128, -1 },
        { 1, false, "128", "-1", 128, -1 }, // "Manual" keeps the fields
        { 12, true, "720", "-1", 720, -1 },
        { 12, false, "720", "576", 720, 576 }, // turning the box off fills from the preset
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.preset);
        c<PopupMenu>("Convert_FilterScalePreset").setSelectedRowIndex(k.preset);
        c<CheckBox>("Convert_FilterScaleKeepAspectRatio").setValue(k.keepAspect);
        EXPECT_EQ(c<TextField>("Convert_FilterScaleWidth").text(), k.width);
        EXPECT_EQ(c<TextField>("Convert_FilterScaleHeight").text(), k.height);
        EXPECT_EQ(edited().ScaleWidth, k.storedWidth);
        EXPECT_EQ(edited().ScaleHeight, k.storedHeight);
        EXPECT_EQ(edited().ScaleKeepAspectRatio, k.keepAspect);
    }
    // An item without a size: "Original" empties both fields.
    item->VideoResolution.clear();
    c<PopupMenu>("Convert_FilterScalePreset").setSelectedRowIndex(0);
    EXPECT_EQ(edited().ScaleWidth, 0);
    EXPECT_EQ(edited().ScaleHeight, 0);
}

TEST_F(FilterPagesA, TimecodeTypesWriteTheirStartTimeFirst)
{
    c<TextField>("Convert_FilterRenderTimeCodeStart").setText(QStringLiteral("01:00:00:00"));
    const struct {
        int row;
        const char* start;
    } cases[] { { 1, "09:57:00;00" }, { 3, "09:57:00:00" }, { 4, "09:57:00;00" }, { 5, "09:57:00:00" } };
    for (const auto& k : cases) {
        c<PopupMenu>("Convert_FilterRenderTimecodeType").setSelectedRowIndex(k.row);
        EXPECT_EQ(edited().RenderTimeCodeStart, k.start);
        EXPECT_EQ(edited().RenderTimecodeType, k.row);
    }
}

TEST_F(FilterPagesA, CrossfeedProfilesMoveTheSlidersAndUserDefinedLeavesThem)
{
    const struct {
        int row;
        Integer cut;
        Integer feed;
    } cases[] { { 2, 650, 95 }, { 1, 700, 60 }, { 3, 700, 60 }, { 0, 700, 50 } };
    for (const auto& k : cases) {
        c<PopupMenu>("Convert_Filterbs2bProfile").setSelectedRowIndex(k.row);
        EXPECT_EQ(edited().bs2bProfile, k.row);
        EXPECT_EQ(edited().bs2bFcut, k.cut);
        EXPECT_EQ(edited().bs2bFeed, k.feed);
    }
    c<SliderHUD>("Convert_Filterbs2bFeed").setValue(40);
    EXPECT_EQ(edited().bs2bFeed, 40);
    EXPECT_EQ(c<PopupMenu>("Convert_Filterbs2bProfile").SelectedRowIndex(), 0);
}

TEST_F(FilterPagesA, TextSourceEnablesTheTextAreaOnlyForCustom)
{
    c<TextArea>("Convert_FilterDrawTextText").setText(QStringLiteral("kept"));
    for (int row : { 1, 5, 0, 3 }) {
        c<PopupMenu>("Convert_FilterDrawTextSetText").setSelectedRowIndex(row);
        EXPECT_EQ(c<TextArea>("Convert_FilterDrawTextText").enabled(), row == 0);
        EXPECT_EQ(edited().DrawTextsetText, row);
    }
    EXPECT_EQ(edited().DrawTextText, "kept");
}

TEST_F(FilterPagesA, SwatchesOpenThePickerAndStoreWhatItLeaves)
{
    ScriptedDialogService dialogs;
    const struct {
        const char* swatch;
        const char* field;
        const char* prompt;
    } swatches[] {
        { "Convert_FiltertpaddingColor", "PadBorderColor", "Choose a color" },
        { "Convert_FilterRenderTimecodeColor", "RenderTimecodeFontColor", "Choose a Font color" },
        { "Convert_FilterDrawTextColor", "DrawTextColor", "Choose a Font color" },
        { "Convert_FilterDrawTextShadowColor", "DrawTextShadowColor", "Choose a Font color" },
        { "Convert_FilterDrawTextBoxColor", "DrawTextBoxColor", "Choose a Font color" },
    };
    for (const auto& s : swatches) {
        SCOPED_TRACE(s.swatch);
        dialogs.clear();
        const Colour design = c<ColourSwatch>(s.swatch).FillColor();
        dialogs.answerColour(QColor(0x12, 0x34, 0x56));
        c<ColourSwatch>(s.swatch).click();
        EXPECT_EQ(field(s.field).value<Colour>(), Colour { 0x123456 });
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].message, s.prompt);
        EXPECT_EQ(dialogs.records()[0].colour.rgb() & 0xFFFFFF, design.rgb);
        // Cancelling keeps the swatch's colour, which is stored again.
        Fields::set(edited(), QString::fromLatin1(s.field), QVariant::fromValue(Colour { 0x000001 }));
        dialogs.answerColour(std::nullopt);
        c<ColourSwatch>(s.swatch).click();
        EXPECT_EQ(field(s.field).value<Colour>(), Colour { 0x123456 });
    }
    // Filling a swatch from code raises nothing.
    c<ColourSwatch>("Convert_FilterDrawTextColor").setFillColor(Colour { 0xFF0000 });
    EXPECT_EQ(edited().DrawTextColor, Colour { 0x123456 });
}

TEST_F(FilterPagesA, McDeintParityRowsAreTheFiltersParityNumbersAndTheNoteFollowsTheFfmpeg)
{
    c<PopupMenu>("Convert_FilterMCDeintParity").setSelectedRowIndex(1);
    EXPECT_EQ(c<PopupMenu>("Convert_FilterMCDeintParity").text(), "Assume Bottom Field First");
    EXPECT_EQ(edited().MCDeintParity, 1) << "mcdeint's parity 1 is bottom field first";

    Properties::mcdeintsupport = false;
    Functions::Load_WindowFilterOptions(0, 1);
    EXPECT_TRUE(c<Label>("LabelMCDeintMissing").visible());
    EXPECT_TRUE(c<Label>("LabelMCDeintMissing").text().contains(QStringLiteral("mcdeint")));
    Properties::mcdeintsupport = true;
    Functions::Load_WindowFilterOptions(0, 1);
    EXPECT_FALSE(c<Label>("LabelMCDeintMissing").visible());
}

// Every field of these pages, loaded into its control, reads back from the
// control as the control's own handler stores it.
TEST_F(FilterPagesA, LoadingEveryPageGivesBackTheStoredValues)
{
    FilterObject source;
    for (const PageTable& table : pagesA(window())) {
        for (const PageRow& row : table.rows) {
            if (!row.field.isSet())
                continue;
            const QString name = QLatin1String(row.field.name);
            const FieldType type = SectionFields::typeOf(row.field);
            QVariant value;
            switch (row.kind) {
            case RowKind::Popup: {
                const int last = int(row.rows.size()) - 1;
                value = type == FieldType::Text ? QVariant(QString::fromUtf16(row.rows[last])) : QVariant(last);
                break;
            }
            case RowKind::Slider:
                value = qlonglong(row.range.maximum - 1);
                break;
            case RowKind::SliderCenter:
                value = qlonglong(row.range.minimum + 7 - 100);
                break;
            case RowKind::CheckBox:
                value = true;
                break;
            case RowKind::Combo:
                value = type == FieldType::Double ? QVariant(2.5) : QVariant(33);
                break;
            case RowKind::Text:
            case RowKind::TextArea:
                value = type == FieldType::Integer ? QVariant(7) : QVariant(QStringLiteral("a 'text': 100%"));
                break;
            case RowKind::Colour:
                value = QVariant::fromValue(Colour { 0x123456 });
                break;
            default:
                break;
            }
            ASSERT_TRUE(Fields::set(source, name, value)) << name.toStdString();
        }
    }
    // The keep-aspect box shows -1 as the height, as its handler does.
    source.ScaleHeight = -1;
    source.RenderTimeCodeStart = QStringLiteral("10:00:00:00");
    *item->EncodeFilterObjects[1] = source;

    ASSERT_TRUE(Functions::Load_WindowFilterOptions(0, 1));
    for (const auto& row : FilterObject::fields())
        EXPECT_EQ(row.get(edited()), row.get(source)) << "the load stores nothing: " << row.info.name;

    for (const PageTable& table : pagesA(window())) {
        for (const PageRow& row : table.rows) {
            if (!row.field.isSet())
                continue;
            SCOPED_TRACE(row.name().toStdString());
            const Control& control = *window().FormWindow::control(row.name());
            QVariant shown = SettingsWindow::valueOf(control, row.kind, SectionFields::typeOf(row.field));
            if (row.kind == RowKind::SliderCenter)
                shown = shown.toLongLong() - 100;
            EXPECT_EQ(shown.toString(), Fields::get(source, QString::fromLatin1(row.field.name)).toString());
        }
    }
    // A stored font or size that no row has shows the first row and stays stored.
    edited().DrawTextFont = QStringLiteral("Comic");
    Functions::Load_WindowFilterOptions(0, 1);
    EXPECT_EQ(c<PopupMenu>("Convert_FilterDrawTextFont").text(), "Arial Unicode");
}

// The preview waits for the edits to rest, is made while the main thread
// goes on, once for a burst of edits, and shows the page as it then stands.
TEST_F(FilterPagesA, PaddingPreviewIsMadeOnceAfterABurstOfEditsWithoutBlocking)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is needed";
    const QString clip = TestSupport::makeMedia(QStringLiteral("padding-preview.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=1", "-c:v", "mpeg4" });
    ASSERT_FALSE(clip.isEmpty());
    Properties::FFmpegPath = ffmpeg;
    item->sourcePath = clip;
    item->VideoResolution = QStringLiteral("320x180");
    window().show();

    c<CheckBox>("Convert_FilterCustomPadding").setValue(true);
    for (const char* typed : { "1", "10", "100" })
        c<TextField>("Convert_FilterPadLeft").setText(QLatin1String(typed));
    c<TextField>("Convert_FilterPadTop").setText(QStringLiteral("40"));
    EXPECT_EQ(window().paddingPreview().runs(), 0) << "nothing runs inside the handlers";
    EXPECT_TRUE(window().paddingPreview().busy());

    QElapsedTimer waited;
    waited.start();
    while (window().paddingPreview().busy() && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(window().paddingPreview().busy());
    EXPECT_EQ(window().paddingPreview().runs(), 1);
    const QImage shown = c<PictureBox>("CanvasPaddingPreview").picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.width(), PaddingPreview::kWidth);
    // 420x220 scaled to 380 wide.
    EXPECT_EQ(shown.height(), 199);
    EXPECT_EQ(edited().PadLeft, 100);

    // A source ffmpeg cannot read keeps the last picture.
    item->sourcePath = QStringLiteral("/nowhere/missing.mp4");
    c<TextField>("Convert_FilterPadTop").setText(QStringLiteral("4"));
    waited.restart();
    while (window().paddingPreview().busy() && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(c<PictureBox>("CanvasPaddingPreview").picture(), shown);
}

TEST_F(FilterPagesA, PaddingPreviewArgumentsFollowThePage)
{
    item->sourcePath = QStringLiteral("/clips/Joe's clip.mov");
    PaddingPreview::Settings s;
    s.autoTo16By9 = true;
    const auto split = ShellWords::split(PaddingPreview::arguments(*item, s));
    ASSERT_TRUE(split.ok());
    EXPECT_EQ(split.words,
        QStringList({ "-hide_banner", "-loglevel", "error", "-i", "/clips/Joe's clip.mov", "-vf",
            "scale=iw*sar:ih,pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2,scale=380:-1", "-an",
            "-frames:v", "1", "-f", "image2pipe", "-vcodec", "png", "-" }));
    s = {};
    s.custom = s.rescale = true;
    s.left = 10;
    s.right = 20;
    s.top = 4;
    EXPECT_TRUE(PaddingPreview::arguments(*item, s).contains(
        QStringLiteral("pad=in_w+30:in_h+4:10:4,scale=1280:720,scale=380:-1")));
    s.keepAspectRatio = true;
    EXPECT_TRUE(PaddingPreview::arguments(*item, s).contains(QStringLiteral(",scale=1280:-2,")));
    item->sourcePath = FileRef();
    EXPECT_EQ(PaddingPreview::arguments(*item, s), QString());
}

} // namespace
