#include "forms/settings/WindowAdvancedSettings.h"

#include "core/FFmpegCapabilities.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/SliderControl.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SectionFields.h"
#include "model/Properties.h"

#include <QLocale>

#include <algorithm>

namespace {

// The container's pages in page order.
const AdvancedPage* const kAllPages[] {
    &AdvancedPages::kGeneral,
    &AdvancedPages::kQuantizer,
    &AdvancedPages::kMpeg,
    &AdvancedPages::kGop,
    &AdvancedPages::kMotionEstimation,
    &AdvancedPages::kGeneric,
    &AdvancedPages::kX264,
    &AdvancedPages::kX265,
    &AdvancedPages::kWebM,
    &AdvancedPages::kMpegTs,
    &AdvancedPages::kProductionCodecs,
    &AdvancedPages::kAudio,
    &AdvancedPages::kColour,
    &AdvancedPages::kAnimated,
    &AdvancedPages::kSegment,
    &AdvancedPages::kHardware,
    &AdvancedPages::kDash,
    &AdvancedPages::kDecoding,
    &AdvancedPages::kBitstream,
    &AdvancedPages::kAv1,
    &AdvancedPages::kWebP,
    &AdvancedPages::kMov,
    &AdvancedPages::kVVenC,
};
static_assert(std::size(kAllPages) == WindowAdvancedSettings::kPageCount);

// The page selector's rows, and for each the container page it shows, the
// category button that leads there, the container's height and what the
// scroll view adds to it.
constexpr AdvancedPageSelection kSelections[] {
    { u"General Options", 0, 1, 580, 0 },
    { u"Generic Options", 5, 1, 580, 0 },
    { u"MPEG Options", 2, 1, 580, 0 },
    { u"MOV/MP4 Options", 21, 1, 580, 0 },
    { u"GOP, Timestamp and TimeScale Options", 3, 1, 580, 40 },
    { u"Motion Estimation Options", 4, 1, 580, 0 },
    { u"Quantizer Options", 1, 1, 580, 0 },
    { u"X264 Options", 6, 1, 580, 490 },
    { u"X265 Options", 7, 1, 580, 1340 },
    { u"WebM Options", 8, 1, 580, 320 },
    { u"MPEGTS Options", 9, 1, 580, 0 },
    { u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", 10, 1, 580, 320 },
    { u"Animated GIF Options", 13, 1, 580, 0 },
    { u"Decoding Options", 17, 8, 580, 50 },
    { u"Audio Options", 11, 2, 580, 275 },
    { u"Color Options", 12, 3, 580, 0 },
    { u"Segment Options", 14, 6, 580, 0 },
    { u"DASH Options", 16, 5, 580, 0 },
    { u"Hardware Accelerated De/Encoding", 15, 4, 580, 0 },
    { u"Bitstream Filters", 18, 7, 580, 0 },
    { u"AV1 Options", 19, 1, 620, 510 },
    { u"WEBP Options", 20, 1, 580, 0 },
    { u"VVEnc Options", 22, 1, 580, 300 },
};
static_assert(std::size(kSelections) == WindowAdvancedSettings::kPageCount);

constexpr AdvancedCategoryButton kButtons[] {
    { u"Video Options", "video26", { 13, 10 }, { u"Video", nullptr }, { 44, 0 }, -1 },
    { u"Audio Options", "volume26", { 13, 10 }, { u"Audio", nullptr }, { 44, 0 }, 14 },
    { u"Color Settings", "color261", { 13, 10 }, { u"Color", nullptr }, { 45, 0 }, 15 },
    { u"Hardware Accelerated Encoding Options", "hardware261", { 13, 4 }, { u"Accelerated", u"Encoding" }, { 41, 51 },
        18 },
    { u"DASH Options", "dasg261", { 12, 9 }, { u"Options", nullptr }, { 42, 0 }, 17 },
    { u"Segment Options", "segments261", { 13, 9 }, { u"Segments", nullptr }, { 45, 0 }, 16 },
    { u"Bitstream Filters", "filter261", { 13, 9 }, { u"Bitstream", nullptr }, { 45, 0 }, 19 },
    { u"Decoding Options", "decode261", { 13, 8 }, { u"Decoding", nullptr }, { 46, 0 }, 13 },
};
static_assert(std::size(kButtons) == WindowAdvancedSettings::kButtonCount);

// The video page menu: the selector rows in the menu's order.
constexpr int kVideoMenuRows[] { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 12, 21 };
constexpr int kTestModeMenuRow = 22;

const AdvancedHook* hookNamed(const AdvancedPage& page, const char* name)
{
    if (!name)
        return nullptr;
    for (const AdvancedHook& hook : page.hooks) {
        if (qstrcmp(hook.name, name) == 0)
            return &hook;
    }
    return nullptr;
}

const AdvancedPage* pageOfRow(const PageRow& row)
{
    for (const AdvancedPage* page : kAllPages) {
        for (const PageRow& own : page->table.rows) {
            if (&own == &row)
                return page;
        }
    }
    return nullptr;
}

bool isSlider(RowKind kind) { return kind == RowKind::Slider || kind == RowKind::SliderCenter; }

} // namespace

std::span<const AdvancedPageSelection> WindowAdvancedSettings::pageSelections() { return kSelections; }

std::span<const AdvancedCategoryButton> WindowAdvancedSettings::categoryButtons() { return kButtons; }

QList<std::pair<QString, int>> WindowAdvancedSettings::videoPageMenu()
{
    QList<std::pair<QString, int>> menu;
    for (int row : kVideoMenuRows)
        menu.append({ QString::fromUtf16(kSelections[row].row), row });
    if (Properties::TestMode)
        menu.append({ QString::fromUtf16(kSelections[kTestModeMenuRow].row), kTestModeMenuRow });
    return menu;
}

WindowAdvancedSettings::WindowAdvancedSettings()
    : SettingsWindow(QStringLiteral("WindowAdvancedSettings"))
{
    ResizeWindow(544, 600);
    LabelTitle.setText(QStringLiteral("Advanced Options"));
    QStringList rows;
    for (const AdvancedPageSelection& selection : kSelections)
        rows << QString::fromUtf16(selection.row);
    AdvancedPageSelector.setRows(rows);
    AdvancedPageSelector.setSelectedRowIndex(0);
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            if (row.backdrop)
                m_backdrops.push_back(std::make_unique<PopupMenu>(this, QString::fromUtf16(row.backdrop)));
        }
    }
    buildPages();
    for (const AdvancedPage* page : kAllPages) {
        if (page->setUp)
            page->setUp(*this);
    }
    refreshPages();
    // Bound after the first row is chosen: making the window selects no page.
    AdvancedPageSelector.setChangeHandler([this] { AdvancedPageSelector_Change(); });
    // Once options are learnt in the background, the rows are judged again.
    QObject::connect(&m_learning, &QFutureWatcherBase::finished, [this] { showSettingsThatCannotApply(); });
}

std::span<const PageTable> WindowAdvancedSettings::pageTables() const
{
    static const std::array<PageTable, kPageCount> tables = [] {
        std::array<PageTable, kPageCount> all;
        for (int page = 0; page < kPageCount; ++page)
            all[size_t(page)] = kAllPages[page]->table;
        return all;
    }();
    return tables;
}

Control* WindowAdvancedSettings::backdropOf(const PageRow& row) const
{
    return row.backdrop ? FormWindow::control(QString::fromUtf16(row.backdrop)) : nullptr;
}

// ---- Opening, page selection, scrolling ---------------------------------------

void WindowAdvancedSettings::Event_Open()
{
    ContainerControladvanced1.height = kContainerHeight;
    active1 = true;
    activeButton = 1;
    setScrollView(0);
}

void WindowAdvancedSettings::AdvancedPageSelector_Change()
{
    const int row = AdvancedPageSelector.SelectedRowIndex();
    if (row >= 0 && row < int(std::size(kSelections))) {
        const AdvancedPageSelection& selection = kSelections[row];
        activeButton = selection.button;
        if (const PageTable* table = pageTable(selection.page))
            LabelTitle.setText(QString::fromUtf16(table->title));
        ContainerControladvanced1.height = selection.height;
        ContainerControladvanced1.AdvancedPanel.setPanelIndex(selection.page);
        setScrollView(selection.extraHeight);
    }
    if (buttonsChanged)
        buttonsChanged();
}

void WindowAdvancedSettings::setScrollView(qint64 extraHeight)
{
    ContainerControladvanced1.height += extraHeight;
    if (scrollViewChanged)
        scrollViewChanged();
}

// ---- Category buttons ------------------------------------------------------------

bool& WindowAdvancedSettings::hoverFlag(int button)
{
    bool* const flags[] { &active1, &active2, &active3, &active4, &active5, &active6, &active7, &active8 };
    static bool none = false;
    none = false;
    return button >= 1 && button <= kButtonCount ? *flags[button - 1] : none;
}

bool WindowAdvancedSettings::buttonHighlighted(int button) { return hoverFlag(button) || activeButton == button; }

void WindowAdvancedSettings::LeftCanvasButton_MouseEnter(int button)
{
    for (int other = 1; other <= kButtonCount; ++other)
        hoverFlag(other) = other == button;
    if (buttonsChanged)
        buttonsChanged();
}

void WindowAdvancedSettings::LeftCanvasButton_MouseExit(int button)
{
    hoverFlag(button) = false;
    if (buttonsChanged)
        buttonsChanged();
}

bool WindowAdvancedSettings::LeftCanvasButton_MouseDown(int button, std::optional<QPoint> menuAt)
{
    if (button != 1)
        return button >= 2 && button <= kButtonCount;
    PopupMenuRequest request;
    const auto menu = videoPageMenu();
    for (const auto& [text, row] : menu) {
        PopupMenuEntry entry;
        entry.text = text;
        request.entries.append(entry);
    }
    request.screenPosition = menuAt;
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.isEmpty())
        return false;
    for (const auto& [text, row] : menu) {
        if (text == chosen.last()) {
            AdvancedPageSelector.setSelectedRowIndex(row);
            break;
        }
    }
    return false;
}

void WindowAdvancedSettings::LeftCanvasButton_MouseUp(int button)
{
    if (button >= 2 && button <= kButtonCount)
        AdvancedPageSelector.setSelectedRowIndex(kButtons[button - 1].selectorRow);
}

// ---- Rows: changes and loading ---------------------------------------------------

void WindowAdvancedSettings::wireRow(Control& control, const PageRow& row)
{
    if (!row.isInput() || row.shownOnly)
        return;
    const AdvancedPage* page = pageOfRow(row);
    const AdvancedHook* hook = page ? hookNamed(*page, row.handler) : nullptr;
    control.setChangeHandler([this, &control, &row, hook] { rowChanged(control, row, hook); });
}

void WindowAdvancedSettings::rowChanged(Control& control, const PageRow& row, const AdvancedHook* hook)
{
    if (row.range.offAt != RowRange::kNoOff) {
        if (auto* slider = dynamic_cast<SliderControl*>(&control))
            slider->setSliderName(slider->value() == row.range.offAt ? QStringLiteral("OFF") : QString());
    }
    if (hook)
        hook->run(*this);
    if (hook && hook->refusal) {
        const QString refused = hook->refusal(*this);
        control.setNote(refused);
        if (!refused.isEmpty())
            return;
    }
    if (Properties::dontChange || !row.field.isSet())
        return;
    if (storeField(row.field, storedValue(row, control)))
        showSettingsThatCannotApply();
}

const std::vector<const PageRow*>& WindowAdvancedSettings::loadOrder()
{
    static const std::vector<const PageRow*> order = [] {
        std::vector<const PageRow*> rows;
        for (const AdvancedPage* page : kAllPages) {
            for (const PageRow& row : page->table.rows) {
                if (row.load.isSet())
                    rows.push_back(&row);
            }
        }
        std::stable_sort(
            rows.begin(), rows.end(), [](const PageRow* a, const PageRow* b) { return a->load.order < b->load.order; });
        return rows;
    }();
    return order;
}

bool WindowAdvancedSettings::loadItem(batchObject& item)
{
    DontChangeGuard guard;
    if (item.EncodeAdvancedObject.empty() || item.EncodeGeneralObject.empty())
        return false;
    for (const PageRow* row : loadOrder()) {
        if (Control* control = FormWindow::control(row->name()))
            loadRow(*control, *row, item);
    }
    for (const AdvancedPage* page : kAllPages) {
        if (page->loaded)
            page->loaded(*this, item);
    }
    refreshPages();
    showSettingsThatCannotApply();
    return true;
}

void WindowAdvancedSettings::loadRow(Control& control, const PageRow& row, batchObject& item)
{
    if (row.load.transform == LoadTransform::DefaultIfEmpty && row.load.emptyDefault
        && SectionFields::get(item, row.field, 0).toString().isEmpty())
        SectionFields::set(item, row.field, 0, QString::fromUtf16(row.load.emptyDefault));
    const QVariant stored = SectionFields::get(item, row.field, 0);
    if (!stored.isValid())
        return;
    // A popup given a text selects the first row of that text, or its first
    // row when none has it (PopupMenu::setString).
    assign(control, row.kind, shownValue(row, stored));
}

void WindowAdvancedSettings::refreshPages()
{
    for (const AdvancedPage* page : kAllPages) {
        if (page->refresh)
            page->refresh(*this);
    }
}

QStringList WindowAdvancedSettings::tableProblems()
{
    QStringList found;
    QList<double> orders;
    for (const AdvancedPage* page : kAllPages) {
        const PageTable& table = page->table;
        const QString where = QStringLiteral("page %1 (%2): ").arg(table.page).arg(QString::fromUtf16(table.title));
        for (const PageRow& row : table.rows) {
            const QString name = where + row.name();
            const bool stores = row.field.isSet() && row.isInput() && !row.shownOnly;
            if (stores && !row.load.isSet())
                found << name + QStringLiteral(": stores a field that the loader does not set");
            if (row.load.isSet() && !row.field.isSet())
                found << name + QStringLiteral(": loaded from no field");
            if (row.load.isSet()) {
                if (orders.contains(row.load.order))
                    found << name + QStringLiteral(": a second row loads at %1").arg(row.load.order);
                orders << row.load.order;
            }
            const FieldType type = row.field.isSet() ? SectionFields::typeOf(row.field) : FieldType::Text;
            const bool number = type == FieldType::Integer || type == FieldType::Double;
            bool fits = true;
            switch (row.load.transform) {
            case LoadTransform::AsStored:
                break;
            case LoadTransform::Times100:
            case LoadTransform::Truncated:
                fits = isSlider(row.kind) && type == FieldType::Double;
                break;
            case LoadTransform::Offset:
                fits = isSlider(row.kind) && type == FieldType::Integer && row.load.offset != 0;
                break;
            case LoadTransform::DecimalText:
                fits = row.kind == RowKind::Text && number;
                break;
            case LoadTransform::DefaultIfEmpty:
                fits = (row.kind == RowKind::Combo || row.kind == RowKind::Text) && type == FieldType::Text
                    && row.load.emptyDefault;
                break;
            case LoadTransform::RowByText:
                fits = row.kind == RowKind::Popup && type == FieldType::Text;
                break;
            }
            if (!fits)
                found << name + QStringLiteral(": its load transform does not fit its kind and field");
            if (row.handler && !hookNamed(*page, row.handler))
                found << name + QStringLiteral(": names the hook %1, which its page lacks").arg(row.handler);
            if (row.backdrop && row.kind != RowKind::Text)
                found << name + QStringLiteral(": a backdrop stands behind a text field only");
        }
        for (const AdvancedHook& hook : page->hooks) {
            bool named = false;
            for (const PageRow& row : table.rows)
                named = named || (row.handler && qstrcmp(row.handler, hook.name) == 0);
            if (!named)
                found << where + QStringLiteral("no row names the hook %1").arg(hook.name);
        }
    }
    return found;
}

// ---- Rows that cannot apply ------------------------------------------------------

QList<QVariant> WindowAdvancedSettings::valuesToJudge(const PageRow& row, Control& control) const
{
    QList<QVariant> values;
    if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        for (const QString& text : combo->rows())
            values << text;
    } else if (auto* popup = dynamic_cast<PopupMenu*>(&control)) {
        for (int index = 0; index < popup->rowCount(); ++index)
            values << QVariant::fromValue(Integer(index));
    } else if (dynamic_cast<CheckBox*>(&control)) {
        values << false << true;
    } else if (auto* slider = dynamic_cast<SliderControl*>(&control)) {
        // The slider's ends, as the field would hold them.
        values << fieldValueFor(row, QVariant::fromValue(slider->Minimum()))
               << fieldValueFor(row, QVariant::fromValue(slider->Maximum()));
    } else if (row.kind == RowKind::Text) {
        values << QString() << QStringLiteral("1");
    }
    const QVariant stored = fieldValue(row.field);
    if (stored.isValid())
        values << stored;
    return values;
}

void WindowAdvancedSettings::showSettingsThatCannotApply()
{
    const BatchItem item = Functions::selectedItem();
    QStringList unlearnt;
    // Walked page by page, so that each row's hooks are at hand.
    for (const AdvancedPage* page : kAllPages) {
        for (const PageRow& row : page->table.rows) {
            Control* control = FormWindow::control(row.name());
            if (!control)
                continue;
            QString note;
            if (item && settingNote && row.field.section == Section::Advanced && row.isInput())
                note = settingNote(*item, QString::fromLatin1(row.field.name), valuesToJudge(row, *control), unlearnt);
            // A value the row refuses keeps its note.
            const AdvancedHook* hook = hookNamed(*page, row.handler);
            if (hook && hook->refusal) {
                if (const QString refused = hook->refusal(*this); !refused.isEmpty())
                    note = refused;
            }
            control->setNote(note);
        }
    }
    // Each encoder's options are asked for once per program: one that
    // answers nothing leaves the rows unmarked rather than asked again.
    const QString program = Properties::FFmpegPath.isAbsent() ? QString() : Properties::FFmpegPath.path();
    if (program != m_askedProgram) {
        m_askedProgram = program;
        m_askedEncoders.clear();
    }
    QStringList toLearn;
    for (const QString& encoder : std::as_const(unlearnt)) {
        if (!m_askedEncoders.contains(encoder) && !toLearn.contains(encoder))
            toLearn << encoder;
    }
    if (toLearn.isEmpty() || m_learning.isRunning())
        return;
    m_askedEncoders += toLearn;
    m_learning.setFuture(FFmpegCapabilities::learnOptionsInBackground(toLearn));
}
