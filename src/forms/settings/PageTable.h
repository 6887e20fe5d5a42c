#pragma once

// Settings pages as tables.
//
// A page of a settings window is a constant array of rows, one per control,
// top to bottom. The window's form builds its headless controls from the
// rows (SettingsWindow::buildPages), the generic page view in
// ui/settings/SettingsPageView makes one widget per row from the same array,
// and a test walks every table (PageTables::problems). Only what a row cannot
// say is code in the window's form.
//
// Adding a page:
//
//     // WindowFilterSettings_Rotate.cpp
//     namespace {
//     constexpr const char16_t* kTurnRows[] { u"Do not apply", u"Rotate by 90 degrees clockwise" };
//     constexpr PageRow kRotateRows[] {
//         { .control = u"Convert_FilterRotateFlipHorizontal", .kind = RowKind::CheckBox,
//           .caption = u"Flip Horizontal", .field = { Section::Filter, "RotateFlipHorizontal" } },
//         { .control = u"Convert_FilterRotateTurn", .kind = RowKind::Popup, .caption = u"Turn",
//           .field = { Section::Filter, "RotateTurn" }, .rows = kTurnRows },
//         { .control = u"Convert_FilterRotateAngle", .kind = RowKind::Combo, .caption = u"Rotate Angle",
//           .field = { Section::Filter, "RotateAngle" }, .handler = "Convert_FilterRotateAngle_Change" },
//     };
//     }
//     const PageTable WindowFilterSettings::kRotatePage { u"Rotate", 27, 540, 190, kRotateRows };
//
// then list the page in the window's pageTables(). A row with a field and no
// handler needs no code: its control stores its value into that field of the
// element the window edits, unless Properties::dontChange is set, and
// SettingsWindow::loadPage fills it back. A row that names a handler is
// wired by the window's constructor after buildPages() (the handler stores
// the field itself, transformed as its page says); the control may be a
// member of the window (`PopupMenu Convert_FileExtension { this, ... }`,
// for code elsewhere that reaches it by name) or be made by buildPages from
// the row, reached with control<T>(name).
//
// Row vocabulary:
//   control  the control's name (unique in its window).
//   kind     which control and widget: see RowKind. A Colour row's swatch
//            shows its field's colour; choosing another is the page's own.
//   caption  the label left of the control (a switch's too); a check box's,
//            radio button's or push button's own caption; a Label row's text.
//   label    the label left of a control whose caption is its own (the
//            first radio button of a line).
//   field    the model field the control edits (Section and field name as
//            the section's field list spells it), or none. Page files spell
//            it with PageFields (PageFields.h), so that a misspelt name does
//            not compile; a page edits exactly its rows' fields. Section::Preferences
//            names a field of the program's preferences, which no item holds.
//   handler  the name of the window's method that handles the change, when
//            the row needs more than storing (nullptr: none).
//   shownOnly the control shows a state that code sets; it edits nothing.
//   rows     the fixed menu rows of a popup or combo box (empty: code fills
//            them, e.g. the codec set-ups); rowList: a function giving rows
//            that other code shares (the language list).
//   range    a slider's minimum, maximum, initial value, display divider and
//            the step of one arrow key (a page key moves ten steps);
//            for a popup with rows the initial row is range.initial; a
//            swatch's first colour is range.initial (0xRRGGBB); a picture's
//            size, and a list's where maximum is set, is range.minimum ×
//            range.maximum.
//   divider  a separator line above the row.
//   suffix   a short unit text right of the control ("MB", "kbit/s").
//   help     the tooltip.
//   place    NewLine (a line of its own, caption in the label column),
//            Beside (right of the previous row's control, same line),
//            Wide (a line of its own over the whole width, no label column).
//   load     how the field becomes the control's value and back (RowLoad:
//            e.g. a centred slider whose field holds its value less 100),
//            in every window (SettingsWindow::shownValue / fieldValueFor);
//            and, for a window whose loader walks the rows of all its pages
//            in an order of its own (the advanced settings window), the
//            row's place in that order.
//   backdrop the name of a plain popup drawn as the box behind a text
//            field (the field draws no frame of its own); it holds no rows
//            and stores nothing.
//   range.offAt a slider value at which the slider's caption reads "OFF".

#include <QString>
#include <QStringList>

#include <climits>
#include <cstdint>
#include <span>

enum class RowKind {
    Label = 0,
    Popup = 1,
    Combo = 2,
    CheckBox = 3,
    Radio = 4,
    Text = 5,
    TextArea = 6,
    Slider = 7, // SliderHUD
    SliderCenter = 8, // SliderHUDCenter
    Button = 9,
    Colour = 10, // ColourSwatch: a rectangle filled with a colour field; a click raises its handler
    List = 11, // a list box with columns; cells of its editable columns are edited in place
    Picture = 12, // a canvas showing a picture (PictureBox); range: its width and height
    Switch = 13, // an on/off switch (Switch); its caption stands in the label column
};

// Which object of the item a field belongs to; the window says which
// element of a list section it edits (SettingsWindow::editedElement).
enum class Section {
    None = 0,
    Item = 1, // the batchObject itself
    General = 2,
    Video = 3,
    Audio = 4,
    Subtitle = 5,
    Chapters = 6,
    Filter = 7,
    Metadata = 8,
    Advanced = 9,
    // Not of an item: the program's preferences (Preferences::shared()).
    Preferences = 10,
};

enum class RowPlace {
    NewLine = 0,
    Beside = 1,
    Wide = 2,
};

struct PageField {
    Section section = Section::None;
    const char* name = nullptr;

    constexpr bool isSet() const { return section != Section::None && name; }
};

struct RowRange {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t initial = 0;
    std::int64_t divider = 1;
    // The slider value whose caption reads "OFF" (kNoOff: none).
    static constexpr std::int64_t kNoOff = INT64_MIN;
    std::int64_t offAt = kNoOff;
    // How far one press of an arrow key moves a slider (a page key ten
    // times as far).
    std::int64_t step = 1;
};

// How a loader that walks rows by their order sets a control from its field,
// and how the control's value goes back into the field on a change.
enum class LoadTransform {
    AsStored = 0, // the value unchanged (row index, on/off, number, text)
    Times100 = 1, // a decimal field times 100, rounded, into a slider; stored back divided by 100
    Truncated = 2, // a decimal field without its fraction (toward zero) into a slider; stored back as is
    Offset = 3, // a whole number plus RowLoad::offset into a slider; stored back minus it
    DecimalText = 4, // a number as decimal text into a text field; its leading number stored back
    DefaultIfEmpty = 5, // an empty text field of the item first takes RowLoad::emptyDefault
    RowByText = 6, // a text field into the popup row of that text (the first row when none); its text stored back
};

struct RowLoad {
    // The row's place in the loader's order; rows load in ascending order,
    // halves (7.5) between their neighbours. 0: the loader does not set it.
    double order = 0;
    LoadTransform transform = LoadTransform::AsStored;
    std::int64_t offset = 0;
    const char16_t* emptyDefault = nullptr;

    constexpr bool isSet() const { return order > 0; }
};

struct PageRow {
    const char16_t* control = nullptr;
    RowKind kind = RowKind::Label;
    const char16_t* caption = nullptr;
    // The text in the label column of a row whose control shows its own
    // caption (a radio button's line); nullptr: none.
    const char16_t* label = nullptr;
    PageField field {};
    const char* handler = nullptr;
    bool shownOnly = false;
    std::span<const char16_t* const> rows {};
    // Menu rows shared with other code (the language list): used when
    // `rows` is empty.
    const QStringList& (*rowList)() = nullptr;
    RowRange range {};
    bool divider = false;
    const char16_t* suffix = nullptr;
    const char16_t* help = nullptr;
    RowPlace place = RowPlace::NewLine;
    RowLoad load {};
    const char16_t* backdrop = nullptr;

    QString name() const { return QString::fromUtf16(control); }
    // Whether the row lets the user change anything.
    constexpr bool isInput() const { return kind != RowKind::Label; }
};

struct PageTable {
    // The page's title: shown by a page without rows, and the window title
    // its openers set where the Part gives one.
    const char16_t* title = nullptr;
    // The value of the window's page panel that shows the page; -1 for a
    // window without a page panel.
    int page = -1;
    int width = 540;
    int height = 0;
    std::span<const PageRow> rows {};
    // Each line on its own: the label at the left over as much of the width
    // as it needs, the controls at the right edge (the preferences' pages).
    // Otherwise the labels share a column, right-aligned.
    bool controlsRight = false;
};

class FormWindow;

namespace PageTables {

// What is wrong with a window's tables: duplicate control names (in one
// window), rows that name an unknown field, input rows bound to no field,
// handler or shown state, rows naming a handler whose control has none,
// and rows whose control is missing from the window. Empty when all is well.
QStringList problems(const FormWindow& window, std::span<const PageTable> tables);

} // namespace PageTables
