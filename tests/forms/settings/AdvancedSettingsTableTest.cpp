// The advanced window's control table: it is consistent, every row goes from
// the item's field into its control through the loader and back into the
// field through the user's edit, the loader keeps to its rules (order,
// transforms, the dontChange guard, bad items), and what a row's hook does
// to other windows waits for the user's own change.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextField.h"
#include "forms/settings/AdvancedWindowFixture.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AdvancedSettingsTableTest : public AdvancedWindowFixture {
protected:
    QVariant field(const PageRow& row) const { return SectionFields::get(*item, row.field, 0); }
    void setField(const PageRow& row, const QVariant& value) const
    {
        ASSERT_TRUE(SectionFields::set(*item, row.field, 0, value)) << row.name().toStdString();
    }
};

bool isSlider(const PageRow& row) { return row.kind == RowKind::Slider || row.kind == RowKind::SliderCenter; }

// What one row's round trip puts into the field, what the control must show
// then, the user's edit of the control and what the field must hold after it.
struct RoundTrip {
    QVariant stored;
    std::function<void(Control&)> expectShown;
    std::function<void(Control&)> edit;
    QVariant storedAfterEdit;
};

RoundTrip roundTripFor(const PageRow& row, Control& control)
{
    const FieldType type = SectionFields::typeOf(row.field);
    switch (row.kind) {
    case RowKind::CheckBox:
        return { true, [](Control& c) { EXPECT_TRUE(dynamic_cast<CheckBox&>(c).value()); },
            [](Control& c) { dynamic_cast<CheckBox&>(c).setValue(false); }, false };
    case RowKind::Popup: {
        auto& popup = dynamic_cast<PopupMenu&>(control);
        const int last = popup.rowCount() - 1;
        EXPECT_GE(last, 1) << "a popup of the table needs two rows";
        if (type == FieldType::Text) {
            const QString lastText = popup.rows().at(last);
            const QString firstText = popup.rows().at(0);
            return { lastText, [last](Control& c) { EXPECT_EQ(dynamic_cast<PopupMenu&>(c).SelectedRowIndex(), last); },
                [](Control& c) { dynamic_cast<PopupMenu&>(c).setSelectedRowIndex(0); }, firstText };
        }
        return { QVariant::fromValue(Integer(last)),
            [last](Control& c) { EXPECT_EQ(dynamic_cast<PopupMenu&>(c).SelectedRowIndex(), last); },
            [](Control& c) { dynamic_cast<PopupMenu&>(c).setSelectedRowIndex(1); }, QVariant::fromValue(Integer(1)) };
    }
    case RowKind::Combo:
        return { QStringLiteral("7"), [](Control& c) { EXPECT_EQ(dynamic_cast<ComboBox&>(c).text(), "7"); },
            [](Control& c) { dynamic_cast<ComboBox&>(c).setText(QStringLiteral("3")); }, QStringLiteral("3") };
    case RowKind::Text:
        if (type == FieldType::Integer) {
            return { QVariant::fromValue(Integer(12)),
                [](Control& c) { EXPECT_EQ(dynamic_cast<TextField&>(c).text(), "12"); },
                [](Control& c) { dynamic_cast<TextField&>(c).setText(QStringLiteral("34")); },
                QVariant::fromValue(Integer(34)) };
        }
        if (type == FieldType::Double) {
            return { 1.25, [](Control& c) { EXPECT_EQ(dynamic_cast<TextField&>(c).text(), "1.25"); },
                [](Control& c) { dynamic_cast<TextField&>(c).setText(QStringLiteral("0.5")); }, 0.5 };
        }
        return { QStringLiteral("12"), [](Control& c) { EXPECT_EQ(dynamic_cast<TextField&>(c).text(), "12"); },
            [](Control& c) { dynamic_cast<TextField&>(c).setText(QStringLiteral("34")); }, QStringLiteral("34") };
    case RowKind::Slider:
    case RowKind::SliderCenter: {
        auto& slider = dynamic_cast<SliderControl&>(control);
        // Inside the ends where the range allows (an end may read "OFF"); a
        // slider of three values (0 to 2) goes to its ends.
        const bool narrow = slider.Maximum() - slider.Minimum() < 4;
        const Integer high = narrow ? slider.Maximum() : slider.Maximum() - 1;
        const Integer low = narrow ? slider.Minimum() : slider.Minimum() + 1;
        EXPECT_LT(low, high) << "a slider of the table needs a range";
        const auto shows = [](Integer value) {
            return [value](Control& c) { EXPECT_EQ(dynamic_cast<SliderControl&>(c).value(), value); };
        };
        const auto moveTo
            = [](Integer value) { return [value](Control& c) { dynamic_cast<SliderControl&>(c).setValue(value); }; };
        switch (row.load.transform) {
        case LoadTransform::Times100:
            return { Double(high) / 100.0, shows(high), moveTo(low), Double(low) / 100.0 };
        case LoadTransform::Truncated:
            // The fraction goes, toward zero.
            return { Double(high) + 0.7, shows(high), moveTo(low), Double(low) };
        case LoadTransform::Offset:
            return { QVariant::fromValue(Integer(high - row.load.offset)), shows(high), moveTo(low),
                QVariant::fromValue(Integer(low - row.load.offset)) };
        default:
            if (type == FieldType::Double)
                return { Double(high), shows(high), moveTo(low), Double(low) };
            return { QVariant::fromValue(Integer(high)), shows(high), moveTo(low), QVariant::fromValue(Integer(low)) };
        }
    }
    default:
        ADD_FAILURE() << "no round trip for the kind of " << row.name().toStdString();
        return {};
    }
}

void expectSameValue(const QVariant& actual, const QVariant& expected)
{
    if (expected.typeId() == QMetaType::Double)
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 1e-9);
    else if (expected.typeId() == QMetaType::QString)
        EXPECT_EQ(actual.toString(), expected.toString());
    else if (expected.typeId() == QMetaType::Bool)
        EXPECT_EQ(actual.toBool(), expected.toBool());
    else
        EXPECT_EQ(actual.toLongLong(), expected.toLongLong());
}

} // namespace

TEST_F(AdvancedSettingsTableTest, TheTableIsConsistent)
{
    EXPECT_EQ(WindowAdvancedSettings::tableProblems(), QStringList());
    EXPECT_EQ(PageTables::problems(window(), window().pageTables()), QStringList());
    // The pages in page order, each titled as the window names it.
    const auto tables = window().pageTables();
    ASSERT_EQ(tables.size(), size_t(WindowAdvancedSettings::kPageCount));
    for (int page = 0; page < WindowAdvancedSettings::kPageCount; ++page)
        EXPECT_EQ(tables[size_t(page)].page, page);
    // The load order ascends.
    const auto& order = WindowAdvancedSettings::loadOrder();
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1]->load.order, order[i]->load.order);
}

// Rows whose hook keeps them in step with another row, and the other's field
// that lets the round trip's edit stand: the minimum quantizer moves back
// below the maximum, the maximum up above the minimum.
struct Partner {
    const char16_t* control;
    const char* field;
    QVariant value;
};
const Partner kPartners[] { { u"Convert_AdvancedQmin", "EncodeOption_Qmax", QVariant::fromValue(Integer(69)) },
    { u"Convert_AdvancedQmax", "EncodeOption_Qmin", QVariant::fromValue(Integer(0)) },
    // The minimum luminance stays below the maximum.
    { u"VideoX265MasterLMin", "EncodeOption_265MasterLMax", 1000.0 } };

// Every row of the table: field → load → control → the user's edit → field.
TEST_F(AdvancedSettingsTableTest, EveryRowGoesFromItsFieldToItsControlAndBack)
{
    ScriptedDialogService dialogs;
    WindowAdvancedSettings& advanced = window();
    ASSERT_FALSE(WindowAdvancedSettings::loadOrder().empty());
    for (const PageRow* row : WindowAdvancedSettings::loadOrder()) {
        SCOPED_TRACE(row->name().toStdString());
        Control* control = advanced.FormWindow::control(row->name());
        ASSERT_TRUE(control);
        const RoundTrip trip = roundTripFor(*row, *control);
        for (const Partner& partner : kPartners) {
            if (row->name() == QString::fromUtf16(partner.control))
                setField(PageRow { .field = PageField { Section::Advanced, partner.field } }, partner.value);
        }
        setField(*row, trip.stored);
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        trip.expectShown(*control);
        // Loading wrote nothing back: the field keeps what it held.
        expectSameValue(field(*row), trip.stored);
        // A row that only shows its field (a file's name) is not edited.
        if (row->shownOnly)
            continue;

        trip.edit(*control);
        expectSameValue(field(*row), trip.storedAfterEdit);
    }
}

// A field that only a hook or a row writes must be loaded, or another item's
// value stays on show: every stored field is loaded (the table's check),
// and the loader sets every loaded control.
TEST_F(AdvancedSettingsTableTest, TheLoaderSetsEveryRowAndOnlyFromTheItemPassed)
{
    auto other = std::make_shared<batchObject>();
    other->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    other->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    Properties::batchList.append(other);
    // The other item ticks every box, this one none (a few boxes start ticked).
    for (const PageRow* row : WindowAdvancedSettings::loadOrder()) {
        if (row->kind == RowKind::CheckBox) {
            ASSERT_TRUE(SectionFields::set(*other, row->field, 0, true));
            ASSERT_TRUE(SectionFields::set(*item, row->field, 0, false));
        }
    }
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(1));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const PageRow* row : WindowAdvancedSettings::loadOrder()) {
        if (row->kind != RowKind::CheckBox)
            continue;
        SCOPED_TRACE(row->name().toStdString());
        EXPECT_EQ(window().control<CheckBox>(row->name())->value(), field(*row).toBool())
            << "the item before shows through";
    }
}

TEST_F(AdvancedSettingsTableTest, TheLoaderKeepsDontChangeAsItWasAndRefusesBadItems)
{
    for (const bool before : { false, true }) {
        SCOPED_TRACE(before);
        Properties::dontChange = before;
        EXPECT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        EXPECT_EQ(bool(Properties::dontChange), before);
    }
    Properties::dontChange = false;

    // A bad index or an item without its sections changes no control.
    WindowAdvancedSettings& advanced = window();
    advanced.ContainerControladvanced1.Convert_AdvancedLoop.setValue(true);
    item->EncodeAdvancedObject.front()->EncodeOption_Loop = false;
    EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(5));
    EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(-1));
    auto bare = std::make_shared<batchObject>();
    bare->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    Properties::batchList.append(bare);
    EXPECT_FALSE(Functions::Load_WindowAdvancedOptions(1));
    EXPECT_TRUE(advanced.ContainerControladvanced1.Convert_AdvancedLoop.value());
    EXPECT_FALSE(advanced.shown()) << "loading never shows the window";
}

TEST_F(AdvancedSettingsTableTest, LoadingKeepsWhatTheItemHoldsWhereTheControlCannotShowIt)
{
    AdvancedObject& options = *item->EncodeAdvancedObject.front();
    WindowAdvancedSettings& advanced = window();
    ContainerControladvanced& c = advanced.ContainerControladvanced1;
    // A slider shows the nearer end of its range; the field keeps its value.
    options.EncodeOption_KeyintMin = 900;
    options.EncodeOption_QDiff = -3.7;
    // An empty loop count takes its default into the item; blanks stay.
    options.EncodeOption_GIFLoops = QString();
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(c.VideoKeyintMin.value(), c.VideoKeyintMin.Maximum());
    EXPECT_EQ(options.EncodeOption_KeyintMin, 900);
    EXPECT_EQ(c.Convert_AdvancedQDiff.value(), 0);
    EXPECT_DOUBLE_EQ(options.EncodeOption_QDiff, -3.7);
    // The caption follows the slider's value also while the loader fills it.
    EXPECT_EQ(c.Convert_AdvancedQDiff.SliderName(), "OFF");
    EXPECT_EQ(options.EncodeOption_GIFLoops, "Indefinitely");
    EXPECT_EQ(c.Convert_GIFLoops.text(), "Indefinitely");
    options.EncodeOption_GIFLoops = QStringLiteral("  ");
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(options.EncodeOption_GIFLoops, "  ");
    EXPECT_EQ(c.Convert_GIFLoops.text(), "  ");
    // Qcompress 0.29 shows as 29, and 0.295 rounds.
    options.EncodeOption_Qcompress = 0.29;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(c.Convert_AdvancedQcompress.value(), 29);
    EXPECT_EQ(c.Convert_AdvancedQcompress.displayText(), "0.29");
}

// The transforms that no row of today's pages uses yet, on rows of their own.
TEST_F(AdvancedSettingsTableTest, EachTransformLoadsAndStoresItsWay)
{
    constexpr const char16_t* kPresetRows[] { u"Disable", u"fast", u"medium", u"fast" };
    const PageRow offsetRow { .control = u"Offset",
        .kind = RowKind::SliderCenter,
        .field = kAdvanced("EncodeOption_CoderType"),
        .load = { .order = 1, .transform = LoadTransform::Offset, .offset = 12 } };
    const PageRow textRow { .control = u"Decimal",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_PsyTrellis"),
        .load = { .order = 2, .transform = LoadTransform::DecimalText } };
    const PageRow wholeTextRow { .control = u"Whole",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_Qmax"),
        .load = { .order = 3, .transform = LoadTransform::DecimalText } };
    const PageRow byTextRow { .control = u"ByText",
        .kind = RowKind::Popup,
        .field = kAdvanced("EncodeOption_ThreadSlides"),
        .rows = kPresetRows,
        .load = { .order = 4, .transform = LoadTransform::RowByText } };
    AdvancedObject& options = *item->EncodeAdvancedObject.front();

    SliderHUD slider;
    slider.setMinimum(0);
    slider.setMaximum(24);
    options.EncodeOption_CoderType = -5;
    WindowAdvancedSettings::loadRow(slider, offsetRow, *item);
    EXPECT_EQ(slider.value(), 7);
    slider.setValue(20);
    EXPECT_EQ(WindowAdvancedSettings::storedValue(offsetRow, slider).toLongLong(), 8);

    TextField text;
    options.EncodeOption_PsyTrellis = 0.29;
    WindowAdvancedSettings::loadRow(text, textRow, *item);
    EXPECT_EQ(text.text(), "0.29");
    text.setText(QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(WindowAdvancedSettings::storedValue(textRow, text).toDouble(), 1.5);
    options.EncodeOption_Qmax = -3;
    WindowAdvancedSettings::loadRow(text, wholeTextRow, *item);
    EXPECT_EQ(text.text(), "-3");
    text.setText(QStringLiteral("51"));
    EXPECT_EQ(WindowAdvancedSettings::storedValue(wholeTextRow, text).toLongLong(), 51);

    PopupMenu popup;
    QStringList rows;
    for (const char16_t* row : kPresetRows)
        rows << QString::fromUtf16(row);
    popup.setRows(rows);
    const struct {
        const char* stored;
        int row;
    } cases[] = { { "medium", 2 }, { "fast", 1 } /* the first of two */, { "slow", 0 }, { "", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        options.EncodeOption_ThreadSlides = QString::fromUtf8(c.stored);
        popup.setSelectedRowIndex(3);
        WindowAdvancedSettings::loadRow(popup, byTextRow, *item);
        EXPECT_EQ(popup.SelectedRowIndex(), c.row);
        EXPECT_EQ(options.EncodeOption_ThreadSlides, QString::fromUtf8(c.stored)) << "the field keeps its text";
    }
    EXPECT_EQ(WindowAdvancedSettings::storedValue(byTextRow, popup).toString(), "Disable");
}

// Hardware encoding reaches the video window, the passes and the item's rate
// mode: on the user's tick, never while a load fills the page.
TEST_F(AdvancedSettingsTableTest, AHookActsOnOtherWindowsOnlyOnTheUsersChange)
{
    ScriptedDialogService dialogs;
    auto& passes = FormWindow::instance<WindowSettings>().Convert_XPassEncodig;
    auto& video = FormWindow::instance<WindowVideoSettings>();
    passes.setSelectedRowIndex(1);
    VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
    stream.videomode = 2;
    item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox = true;

    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    ContainerControladvanced& c = window().ContainerControladvanced1;
    EXPECT_TRUE(c.VideoHWVideoToolbox.value());
    EXPECT_EQ(passes.SelectedRowIndex(), 1);
    EXPECT_EQ(stream.videomode, 2);
    EXPECT_FALSE(video.Convert_VideoHardwareAccelerated.value());
    EXPECT_TRUE(dialogs.records().empty());

    c.VideoHWVideoToolbox.setValue(false);
    c.VideoHWVideoToolbox.setValue(true);
    EXPECT_EQ(passes.SelectedRowIndex(), 0);
    EXPECT_EQ(stream.videomode, 3);
    EXPECT_TRUE(video.Convert_VideoHardwareAccelerated.value());
    EXPECT_TRUE(item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox);
    // This FFmpeg has no VideoToolbox: the user is told.
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(
        dialogs.records().at(0).message, "The installed FFmpeg file does not support H264 and HEVC Hardware Encoding.");
}

// The general and quantizer pages' own rules: the loader's transforms on
// their rows, the captions, and the quantizer range kept in order.
TEST_F(AdvancedSettingsTableTest, GeneralAndQuantizerPagesShowAndStoreTheirWay)
{
    AdvancedObject& options = *item->EncodeAdvancedObject.front();
    WindowAdvancedSettings& advanced = window();
    options.EncodeOption_PsyTrellis = 0.29;
    options.EncodeOption_KeepQuantizerBetween = 1.5;
    options.EncodeOption_ThreadSlides = QStringLiteral("8 slices");
    options.EncodeOption_PsyStrength = 35;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto* psyTrellis = advanced.control<SliderHUD>(QStringLiteral("Convert_AdvancedPsyTrellis"));
    auto* psyStrength = advanced.control<SliderHUD>(QStringLiteral("VideoPsyStrength"));
    auto* keep = advanced.control<SliderHUD>(QStringLiteral("Convert_AdvancedKeepQuantizerBetween"));
    auto* slices = advanced.control<PopupMenu>(QStringLiteral("Convert_AdvancedThreadSlides"));
    EXPECT_EQ(psyTrellis->value(), 29);
    EXPECT_EQ(psyTrellis->displayText(), "0.29");
    EXPECT_EQ(psyStrength->displayText(), "0.35");
    EXPECT_EQ(keep->value(), 100);
    EXPECT_DOUBLE_EQ(options.EncodeOption_KeepQuantizerBetween, 1.5);
    EXPECT_EQ(slices->SelectedRowIndex(), 4);

    // "OFF" at 0 on the sliders that have it, never on the strength slider.
    psyTrellis->setValue(0);
    psyStrength->setValue(0);
    EXPECT_EQ(psyTrellis->SliderName(), "OFF");
    EXPECT_EQ(psyStrength->SliderName(), "");
    EXPECT_DOUBLE_EQ(options.EncodeOption_PsyTrellis, 0.0);
    slices->setSelectedRowIndex(8);
    EXPECT_EQ(options.EncodeOption_ThreadSlides, "16 slices");

    // The quantizer range: each slider moves back only itself.
    auto* qmin = advanced.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmin"));
    auto* qmax = advanced.control<SliderHUD>(QStringLiteral("Convert_AdvancedQmax"));
    struct Step {
        const char* what;
        SliderHUD* slider;
        Integer to;
        Integer min;
        Integer max;
    };
    const Step steps[] {
        { "max to 30", qmax, 30, 0, 30 },
        { "min past the max", qmin, 40, 29, 30 },
        { "min equal to the max", qmin, 30, 30, 30 },
        { "max down to the min", qmax, 30, 30, 31 },
        { "max below the min", qmax, 10, 30, 31 },
        { "both at the top", qmin, 69, 30, 31 },
    };
    qmin->setValue(0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.slider->setValue(step.to);
        EXPECT_EQ(qmin->value(), step.min);
        EXPECT_EQ(qmax->value(), step.max);
        EXPECT_EQ(options.EncodeOption_Qmin, step.min);
        EXPECT_EQ(options.EncodeOption_Qmax, step.max);
    }
    qmax->setValue(69);
    qmin->setValue(69);
    qmax->setValue(69);
    EXPECT_EQ(qmin->value(), 69);
    EXPECT_EQ(qmax->value(), 69);
    // A load shows what the item holds, out of order or not.
    options.EncodeOption_Qmin = 50;
    options.EncodeOption_Qmax = 20;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(qmin->value(), 50);
    EXPECT_EQ(qmax->value(), 20);
}

// The MPEG, GOP, motion estimation and generic pages' own rules: captions
// and dividers, what a row stores for what it shows, the GOP enabling and
// the timecode text also while a load fills the page, and the number fields'
// typing and focus rules.
TEST_F(AdvancedSettingsTableTest, MpegGopMotionAndGenericPagesShowAndStoreTheirWay)
{
    AdvancedObject& options = *item->EncodeAdvancedObject.front();
    WindowAdvancedSettings& advanced = window();
    ContainerControladvanced& c = advanced.ContainerControladvanced1;
    auto* meRange = advanced.control<SliderHUD>(QStringLiteral("VideoMERange"));
    auto* threshold = advanced.control<SliderHUD>(QStringLiteral("VideoSCThresholdSlider"));
    auto* factor = advanced.control<SliderHUD>(QStringLiteral("VideoPIQFactor"));
    auto* timecodeType = advanced.control<PopupMenu>(QStringLiteral("VideoTimecodeType"));
    auto* timecodeStart = advanced.control<TextField>(QStringLiteral("VideoTimeCodeStart"));
    // A fresh item: the multiplier on "x2", every other popup on its first
    // row, OFF at the range's and the threshold's ends.
    options.EncodeOption_SCThreshold = -1;
    options.EncodeOption_PIQFactor = 71;
    options.EncodeOption_GOPAutoSet = true;
    options.EncodeOption_TimecodeType = 2;
    options.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00");
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(c.Convert_AdvancedGOPAutoMultiplier.SelectedRowIndex(), 1);
    EXPECT_EQ(meRange->SliderName(), "OFF");
    EXPECT_EQ(threshold->SliderName(), "OFF");
    EXPECT_EQ(threshold->value(), -1);
    EXPECT_EQ(factor->displayText(), "0.71");
    EXPECT_EQ(options.EncodeOption_PIQFactor, 71);
    // The timecode type's text comes before the item's own start text.
    EXPECT_EQ(timecodeType->SelectedRowIndex(), 2);
    EXPECT_EQ(timecodeStart->text(), "01:00:00:00");
    EXPECT_EQ(options.EncodeOption_TimeCodeStart, "01:00:00:00");
    // Automatic GOP: the multiplier enabled, the size not, by the load too.
    EXPECT_TRUE(c.Convert_AdvancedGOPAutoMultiplier.enabled());
    EXPECT_FALSE(c.VideoGOPSize.enabled());
    options.EncodeOption_GOPAutoSet = false;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_FALSE(c.Convert_AdvancedGOPAutoMultiplier.enabled());
    EXPECT_TRUE(c.VideoGOPSize.enabled());

    // What a row shows and what it stores.
    struct Choice {
        const char* control;
        int row;
        const char* shows;
        const char* field;
        Integer stored;
    };
    const Choice choices[] {
        { "VideoBFrames", 18, "16 Frames", "EncodeOption_BFrames", 18 },
        { "VideoBFrames", 2, "No B-Frames", "EncodeOption_BFrames", 2 },
        { "VideoRefs", 16, "15", "EncodeOption_Refs", 16 },
        { "VideoRefs", 1, "#Option_None", "EncodeOption_Refs", 1 },
        { "VideoMBcmp", 3, "DCT transformed diff.", "EncodeOption_MBcmp", 3 },
        { "VideoPreCMP", 1, "Squared Errors", "EncodeOption_PreCMP", 1 },
        { "VideoCMP", 8, "Squared Vertical Diff.", "EncodeOption_CMP", 8 },
        { "VideoSubCMP", 11, "Zero", "EncodeOption_SubCMP", 11 },
        { "VideoMotionEstimation", 10, "ZERO motion estimation", "EncodeOption_MotionEstimation", 10 },
        { "VideoMotionQuality", 11, "11", "EncodeOption_MotionQuality", 11 },
        { "Convert_AdvancedSeqDispExt", 2, "Always", "EncodeOption_MPEG2SeqDispExt", 2 },
        { "Convert_AdvancedGOPAutoMultiplier", 3, "x0.5", "EncodeOption_AutoGOPMultiplier", 3 },
        { "Convert_AdvancedAvoidNegativts", 3, "Shift timestamps so they start at 0",
            "EncodeOption_Avoidnegativetimestamps", 3 },
        { "VideoCopyTimeBase", 2, "Use the demuxer timebase", "EncodeOption_CopyTimeBase", 2 },
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.control);
        auto* popup = advanced.control<PopupMenu>(QString::fromLatin1(choice.control));
        ASSERT_TRUE(popup);
        popup->setSelectedRowIndex(choice.row);
        EXPECT_EQ(popup->rows().at(choice.row), QString::fromLatin1(choice.shows));
        EXPECT_EQ(SectionFields::get(*item, PageField { Section::Advanced, choice.field }, 0).toLongLong(), choice.stored);
    }
    // The sliders' captions and stored values at their ends.
    meRange->setValue(1);
    EXPECT_EQ(meRange->SliderName(), "");
    EXPECT_EQ(options.EncodeOption_MERange, 1);
    threshold->setValue(500);
    EXPECT_EQ(threshold->SliderName(), "");
    EXPECT_EQ(options.EncodeOption_SCThreshold, 500);
    factor->setValue(5);
    EXPECT_EQ(factor->displayText(), "0.05");
    EXPECT_EQ(options.EncodeOption_PIQFactor, 5);

    // The timecode type writes its form of the start timecode, which the
    // field stores; both global-header boxes stay independent.
    timecodeType->setSelectedRowIndex(0);
    EXPECT_EQ(options.EncodeOption_TimeCodeStart, "09:57:00:00");
    timecodeType->setSelectedRowIndex(1);
    EXPECT_EQ(options.EncodeOption_TimeCodeStart, "09:57:00;00");
    EXPECT_EQ(options.EncodeOption_TimecodeType, 1);
    advanced.control<CheckBox>(QStringLiteral("Convert_AdvancedPlaceGlobalHeaders"))->setValue(true);
    advanced.control<CheckBox>(QStringLiteral("Convert_Advancedglobalheader"))->setValue(true);
    EXPECT_TRUE(options.EncodeOption_PlaceGlobalHeaders);
    EXPECT_TRUE(options.EncodeOption_Globalheader);

    // Number fields: digits only, the look-ahead up to 250; a refused text
    // keeps the old one. Left empty, GOP size and look-ahead read "Auto".
    struct Typing {
        TextField* field;
        const char* typed;
        bool taken;
    };
    auto* timeScale = advanced.control<TextField>(QStringLiteral("VideoTimeScale"));
    const Typing typings[] {
        { &c.VideoGOPSize, "120", true },
        { &c.VideoGOPSize, "12a", false },
        { &c.VideoGOPSize, "12000", false },
        { &c.VideoRCLookAhead, "250", true },
        { &c.VideoRCLookAhead, "251", false },
        { timeScale, "90000", true },
        { timeScale, "-1", false },
        { timecodeStart, "10:00:00;00", true },
        { timecodeStart, "10:00:00;00\"", false },
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.typed);
        const QString before = typing.field->text();
        EXPECT_EQ(typing.field->type(QString::fromLatin1(typing.typed)), typing.taken);
        EXPECT_EQ(typing.field->text(), typing.taken ? QString::fromLatin1(typing.typed) : before);
    }
    EXPECT_EQ(options.EncodeOption_GOPSize, "120");
    EXPECT_EQ(options.EncodeOption_RCLookAhead, "250");
    for (TextField* field : { &c.VideoGOPSize, &c.VideoRCLookAhead, timeScale }) {
        field->type(QString());
        field->focusLost();
    }
    EXPECT_EQ(options.EncodeOption_GOPSize, "Auto");
    EXPECT_EQ(options.EncodeOption_RCLookAhead, "Auto");
    EXPECT_EQ(options.EncodeOption_VideoTrackTimescale, "");
    // While a load fills the page, leaving the field shows "Auto" and stores nothing.
    c.VideoGOPSize.type(QString());
    {
        DontChangeGuard guard;
        c.VideoGOPSize.focusLost();
    }
    EXPECT_EQ(c.VideoGOPSize.text(), "Auto");
    EXPECT_EQ(options.EncodeOption_GOPSize, "");
}

// The segment page: an empty duration loads as "2" into the item too, and
// chapters as split points set three other segment controls, which store
// their own fields outside a load only.
TEST_F(AdvancedSettingsTableTest, SegmentChaptersSetTheOtherSegmentControls)
{
    AdvancedObject& options = *item->EncodeAdvancedObject.front();
    WindowAdvancedSettings& advanced = window();
    auto* chapters = advanced.control<CheckBox>(QStringLiteral("Convert_SegmentSplitToChapters"));
    auto* use = advanced.control<CheckBox>(QStringLiteral("Convert_UseSegment"));
    auto* reset = advanced.control<CheckBox>(QStringLiteral("Convert_SegmentResetTS"));
    auto* times = advanced.control<ComboBox>(QStringLiteral("Convert_SegmentTimes"));
    options.EncodeOption_SegmentTime = QString();
    options.EncodeOption_SegmentTimes = QStringLiteral("4,8");
    options.EncodeOption_SegmentFromChapters = true;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(options.EncodeOption_SegmentTime, "2");
    EXPECT_EQ(advanced.control<ComboBox>(QStringLiteral("Convert_SegmentTime"))->text(), "2");
    // The load shows the chapters' effect; the item keeps its own fields.
    EXPECT_TRUE(use->value());
    EXPECT_TRUE(reset->value());
    EXPECT_EQ(times->text(), "");
    EXPECT_FALSE(options.EncodeOption_SegmentsUse);
    EXPECT_FALSE(options.EncodeOption_SegmentResetTS);
    EXPECT_EQ(options.EncodeOption_SegmentTimes, "4,8");

    // The user's untick and tick.
    chapters->setValue(false);
    EXPECT_FALSE(reset->value());
    EXPECT_TRUE(use->value());
    EXPECT_FALSE(options.EncodeOption_SegmentFromChapters);
    use->setValue(false);
    times->setText(QStringLiteral("1,2"));
    chapters->setValue(true);
    EXPECT_TRUE(options.EncodeOption_SegmentsUse);
    EXPECT_TRUE(options.EncodeOption_SegmentResetTS);
    EXPECT_EQ(options.EncodeOption_SegmentTimes, "");
    EXPECT_TRUE(options.EncodeOption_SegmentFromChapters);

    // The decoding popups' last rows store their own index.
    const std::pair<const char*, Integer> lastRows[] { { "VideoDecodeErrorConcealment", 2 },
        { "VideoDecodeErrorDetectionAgressivity", 4 }, { "VideoDecodeFrameFilter", 5 },
        { "VideoDecodeRequestAudioChannels", 8 } };
    for (const auto& [name, last] : lastRows) {
        SCOPED_TRACE(name);
        auto* popup = advanced.control<PopupMenu>(QString::fromLatin1(name));
        popup->setSelectedRowIndex(popup->rowCount() - 1);
        EXPECT_EQ(popup->rowCount() - 1, last);
    }
    EXPECT_EQ(options.EncodeOption_DecodeFrameFilter, 5);
    EXPECT_EQ(options.EncodeOption_DecodeSkipLoopFilter, 0) << "the skip popups are independent";
    EXPECT_EQ(options.EncodeOption_DecodeRequestAudioChannels, 8);
}

// The DASH list belongs to the item: loaded with it, the defaults shown (not
// stored) for an item with DASH on and no list, edits checked at the cell
// and stored, and the user's DASH tick sets bitrate mode and a GOP of 150.
TEST_F(AdvancedSettingsTableTest, TheDashListIsTheItemsAndItsCellsAreChecked)
{
    AdvancedObject& options = *item->EncodeAdvancedObject.front();
    VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
    WindowAdvancedSettings& advanced = window();
    ListBox& list = advanced.ContainerControladvanced1.Convert_DashListbox;
    const auto shown = [&list] {
        QStringList rows;
        for (int row = 0; row < list.rowCount(); ++row)
            rows << list.rowCells(row).join(u' ');
        return rows.join(u',');
    };
    options.EncodeOption_CreateDash = true;
    stream.videomode = 1;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(shown(), "1 1280x720 1500k,2 640x360 750k,3 320x180 500k,4 160x90 250k");
    EXPECT_TRUE(list.enabled());
    // Loading changes nothing in the item.
    EXPECT_EQ(options.EncodeOption_DashRenditions, "");
    EXPECT_EQ(stream.videomode, 1);
    EXPECT_EQ(options.EncodeOption_GOPSize, "");

    // A second item's own list replaces what the window showed.
    auto other = std::make_shared<batchObject>();
    other->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    other->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    other->EncodeAdvancedObject.front()->EncodeOption_DashRenditions = QStringLiteral("640x360@700k;320x180@300k");
    Properties::batchList.append(other);
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(1));
    EXPECT_EQ(shown(), "1 640x360 700k,2 320x180 300k");
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));

    // Cells: sizes WxH with positive even numbers, bitrates a number with k or M.
    struct Cell {
        int column;
        const char* typed;
        bool taken;
    };
    const Cell cells[] { { 1, "1920x1080", true }, { 1, "1919x1080", false }, { 1, "0x720", false },
        { 1, "1280*720", false }, { 1, "1280x720 -y", false }, { 2, "2M", true }, { 2, "2500k", true },
        { 2, "fast", false }, { 2, "-1k", false }, { 2, "", false } };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.typed);
        const QString before = list.cellText(0, cell.column);
        EXPECT_EQ(list.editCell(0, cell.column, QString::fromLatin1(cell.typed)), cell.taken);
        EXPECT_EQ(list.cellText(0, cell.column), cell.taken ? QString::fromLatin1(cell.typed) : before);
    }
    EXPECT_EQ(options.EncodeOption_DashRenditions, "1920x1080@2500k;640x360@750k;320x180@500k;160x90@250k");
    // Remove the second, add one after the last: half its size and rate.
    list.setSelectedRowIndex(1);
    advanced.control<PushButton>(QStringLiteral("Canvas2"))->press();
    advanced.control<PushButton>(QStringLiteral("Canvas1"))->press();
    EXPECT_EQ(options.EncodeOption_DashRenditions, "1920x1080@2500k;320x180@500k;160x90@250k;80x44@125k");

    // The user's DASH tick: bitrate mode and a fixed GOP, through the GOP controls.
    advanced.control<CheckBox>(QStringLiteral("VideoDashEnable"))->setValue(false);
    EXPECT_FALSE(list.enabled());
    options.EncodeOption_GOPAutoSet = true;
    advanced.control<CheckBox>(QStringLiteral("VideoDashEnable"))->setValue(true);
    EXPECT_TRUE(options.EncodeOption_CreateDash);
    EXPECT_EQ(stream.videomode, 3);
    EXPECT_EQ(options.EncodeOption_GOPSize, "150");
    EXPECT_EQ(options.EncodeOption_KeyintMin, 150);
    EXPECT_EQ(options.EncodeOption_DashRenditions, "1920x1080@2500k;320x180@500k;160x90@250k;80x44@125k")
        << "a list the item has stays";
}
