#include "forms/settings/SettingsWindow.h"
#include "model/FilterObject.h"

#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PictureBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/Switch.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SectionFields.h"
#include "model/Properties.h"

#include <QLocale>

#include <algorithm>

namespace {

QString text(const char16_t* value) { return value ? QString::fromUtf16(value) : QString(); }

std::unique_ptr<Control> makeControl(FormWindow* window, const PageRow& row)
{
    const QString name = row.name();
    switch (row.kind) {
    case RowKind::Label:
        return std::make_unique<Label>(window, name);
    case RowKind::Popup:
        return std::make_unique<PopupMenu>(window, name);
    case RowKind::Combo:
        return std::make_unique<ComboBox>(window, name);
    case RowKind::CheckBox:
        return std::make_unique<CheckBox>(window, name);
    case RowKind::Switch:
        return std::make_unique<Switch>(window, name);
    case RowKind::Radio:
        return std::make_unique<RadioButton>(window, name);
    case RowKind::Text:
        return std::make_unique<TextField>(window, name);
    case RowKind::TextArea:
        return std::make_unique<TextArea>(window, name);
    case RowKind::Slider:
        return std::make_unique<SliderHUD>(window, name);
    case RowKind::SliderCenter:
        return std::make_unique<SliderHUDCenter>(window, name);
    case RowKind::Button:
        return std::make_unique<PushButton>(window, name);
    case RowKind::Colour:
        return std::make_unique<ColourSwatch>(window, name);
    case RowKind::List:
        return std::make_unique<ListBox>(window, name);
    case RowKind::Picture:
        return std::make_unique<PictureBox>(window, name);
    }
    return {};
}

} // namespace

SettingsWindow::SettingsWindow(QString className)
    : FormWindow(std::move(className))
{
}

SettingsWindow::~SettingsWindow() = default;

const PageTable* SettingsWindow::pageTable(int page) const
{
    for (const PageTable& table : pageTables()) {
        if (table.page == page)
            return &table;
    }
    return nullptr;
}

Control* SettingsWindow::pageSwitch() { return pagePanel(); }

int SettingsWindow::currentPage() const
{
    const PagePanel* panel = const_cast<SettingsWindow*>(this)->pagePanel();
    return panel ? panel->panelIndex() : -1;
}

Integer SettingsWindow::editedElement(Section section) const
{
    switch (section) {
    case Section::Audio:
        return Properties::selectedAudioStream;
    case Section::Subtitle:
        return Properties::selectedSubtitleStream;
    case Section::Filter:
        return Properties::selectedFilterStream;
    default:
        return 0;
    }
}

SettingsWindow::Target SettingsWindow::resolveTarget() const
{
    Target resolved;
    resolved.item = Functions::selectedItem();
    for (std::size_t section = 0; section < resolved.elements.size(); ++section)
        resolved.elements[section] = editedElement(Section(section));
    return resolved;
}

void SettingsWindow::retarget()
{
    const quint64 generation = m_target.generation;
    m_target = resolveTarget();
    m_target.generation = generation + 1;
}

const SettingsWindow::Target& SettingsWindow::target() const
{
    // A selection changed since the last resolving is an element chosen:
    // the settings windows follow the selection.
    const Target now = resolveTarget();
    if (m_target.generation == 0 || now.item != m_target.item || now.elements != m_target.elements)
        const_cast<SettingsWindow*>(this)->retarget();
    return m_target;
}

QVariant SettingsWindow::fieldValue(const PageField& field) const
{
    if (!SectionFields::heldByItem(field.section))
        return SectionFields::get(field);
    const Target& to = target();
    return to.item ? SectionFields::get(*to.item, field, to.element(field.section)) : QVariant();
}

bool SettingsWindow::storeField(const PageField& field, const QVariant& value) const
{
    if (!SectionFields::heldByItem(field.section))
        return SectionFields::set(field, value);
    const Target& to = target();
    const Integer element = to.element(field.section);
    if (!to.item || !SectionFields::set(*to.item, field, element, value))
        return false;
    // A filter row's first change is its editor's first use.
    const auto& filters = to.item->EncodeFilterObjects;
    if (field.section == Section::Filter && element >= 0 && element < Integer(filters.size()) && filters[size_t(element)])
        filters[size_t(element)]->EditorUnused = false;
    return true;
}

void SettingsWindow::buildPages()
{
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            Control* control = FormWindow::control(row.name());
            if (!control) {
                m_madeControls.push_back(makeControl(this, row));
                control = m_madeControls.back().get();
            }
            applyRow(*control, row);
        }
    }
    // Handlers only once every control holds its design-time value, so
    // building writes nothing into any item.
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            if (Control* control = FormWindow::control(row.name()))
                wireRow(*control, row);
        }
    }
    // What the user changes shows on the item's row and in the details pane
    // at once. Told after the control's handler has stored the change;
    // loaders (Properties::dontChange) change nothing of the item.
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            Control* control = FormWindow::control(row.name());
            if (!control || !row.isInput())
                continue;
            control->addObserver([](ControlChange change) {
                if (change == ControlChange::Value && !Properties::dontChange
                    && FormWindow::hasInstance<MainWindowForm>())
                    FormWindow::instance<MainWindowForm>().showItemChanges();
            });
        }
    }
}

void SettingsWindow::applyRow(Control& control, const PageRow& row)
{
    const QString caption = text(row.caption);
    const auto rows = [&row] {
        QStringList list;
        for (const char16_t* entry : row.rows)
            list << QString::fromUtf16(entry);
        if (list.isEmpty() && row.rowList)
            list = row.rowList();
        return list;
    };
    switch (row.kind) {
    case RowKind::Label:
        if (auto* label = dynamic_cast<Label*>(&control); label && label->text().isEmpty())
            label->setText(caption);
        break;
    case RowKind::Popup:
    case RowKind::Combo:
        if (auto* popup = dynamic_cast<PopupMenu*>(&control); popup && (!row.rows.empty() || row.rowList)) {
            popup->setRows(rows());
            popup->setSelectedRowIndex(int(row.range.initial));
        }
        break;
    case RowKind::CheckBox:
        if (auto* check = dynamic_cast<CheckBox*>(&control); check && check->caption().isEmpty())
            check->setCaption(caption);
        break;
    case RowKind::Radio:
        if (auto* radio = dynamic_cast<RadioButton*>(&control); radio && radio->caption().isEmpty())
            radio->setCaption(caption);
        break;
    case RowKind::Button:
        if (auto* button = dynamic_cast<PushButton*>(&control); button && button->caption().isEmpty())
            button->setCaption(caption);
        break;
    case RowKind::Slider:
    case RowKind::SliderCenter:
        if (auto* slider = dynamic_cast<SliderControl*>(&control); slider && row.range.maximum > row.range.minimum) {
            slider->setMinimum(row.range.minimum);
            slider->setMaximum(row.range.maximum);
            slider->setValue(row.range.initial);
            slider->setKeyStep(row.range.step);
            if (auto* hud = dynamic_cast<SliderHUD*>(slider))
                hud->DisplayDeler = row.range.divider;
            if (auto* centre = dynamic_cast<SliderHUDCenter*>(slider))
                centre->displayDeler = row.range.divider;
        }
        break;
    case RowKind::Colour:
        if (auto* swatch = dynamic_cast<ColourSwatch*>(&control))
            swatch->setFillColor(Colour { quint32(row.range.initial) });
        break;
    case RowKind::Text:
    case RowKind::TextArea:
    case RowKind::List:
    case RowKind::Picture:
    case RowKind::Switch:
        break;
    }
}

void SettingsWindow::wireWriteThrough(Control& control, const PageRow& row)
{
    if (!row.field.isSet() || row.handler || row.shownOnly || control.hasChangeHandler())
        return;
    const PageRow* bound = &row; // rows are constant tables: the pointer lasts
    const FieldType type = SectionFields::typeOf(row.field);
    control.setChangeHandler([this, &control, bound, type] {
        if (Properties::dontChange)
            return;
        storeField(bound->field, fieldValueFor(*bound, valueOf(control, bound->kind, type)));
    });
}

void SettingsWindow::loadPage(const PageTable& table, bool handledRowsToo)
{
    DontChangeGuard guard;
    retarget();
    for (const PageRow& row : table.rows) {
        if (!row.field.isSet() || row.shownOnly || (row.handler && !handledRowsToo))
            continue;
        loadRow(row, fieldValue(row.field));
    }
}

void SettingsWindow::loadRow(const PageRow& row, const QVariant& stored)
{
    Control* control = FormWindow::control(row.name());
    if (stored.isValid() && control)
        assign(*control, row.kind, shownValue(row, stored));
}

const PageRow* SettingsWindow::pageRow(const QString& control) const
{
    // Compared in place: a filter load asks for the rows of all its sliders.
    for (const PageTable& table : pageTables()) {
        for (const PageRow& row : table.rows) {
            if (row.control && QStringView(row.control) == control)
                return &row;
        }
    }
    return nullptr;
}

bool SettingsWindow::storeRow(const QString& control) const
{
    const PageRow* row = pageRow(control);
    const Control* shown = FormWindow::control(control);
    if (Properties::dontChange || !row || !shown || !row->field.isSet())
        return false;
    return storeField(row->field, storedValue(*row, *shown));
}

QVariant SettingsWindow::storedValue(const PageRow& row, const Control& control)
{
    return fieldValueFor(row, valueOf(control, row.kind, SectionFields::typeOf(row.field)));
}

namespace {

bool isSlider(RowKind kind) { return kind == RowKind::Slider || kind == RowKind::SliderCenter; }

} // namespace

QVariant SettingsWindow::shownValue(const PageRow& row, const QVariant& stored)
{
    switch (row.load.transform) {
    case LoadTransform::AsStored:
    case LoadTransform::DefaultIfEmpty:
        if (isSlider(row.kind))
            return QVariant::fromValue(Integer(stored.toLongLong()));
        return stored;
    case LoadTransform::Times100:
        return QVariant::fromValue(Integer(qRound64(stored.toDouble() * 100.0)));
    case LoadTransform::Truncated:
        return QVariant::fromValue(Integer(stored.toDouble()));
    case LoadTransform::Offset:
        return QVariant::fromValue(Integer(stored.toLongLong() + row.load.offset));
    case LoadTransform::DecimalText:
        if (stored.typeId() == QMetaType::Double)
            return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
        return QString::number(stored.toLongLong());
    case LoadTransform::RowByText:
        return stored.toString();
    }
    return stored;
}

QVariant SettingsWindow::fieldValueFor(const PageRow& row, const QVariant& value)
{
    const FieldType type = SectionFields::typeOf(row.field);
    switch (row.load.transform) {
    case LoadTransform::Times100:
        return Double(value.toLongLong()) / 100.0;
    case LoadTransform::Truncated:
        return Double(value.toLongLong());
    case LoadTransform::Offset:
        return QVariant::fromValue(Integer(value.toLongLong() - row.load.offset));
    case LoadTransform::AsStored:
    case LoadTransform::DecimalText:
    case LoadTransform::DefaultIfEmpty:
    case LoadTransform::RowByText:
        break;
    }
    if (type == FieldType::Double && isSlider(row.kind))
        return Double(value.toLongLong());
    return value;
}

QVariant SettingsWindow::valueOf(const Control& control, RowKind kind, FieldType type)
{
    const bool number = type == FieldType::Integer || type == FieldType::Double;
    const auto numberOf = [type](const QString& text) -> QVariant {
        if (type == FieldType::Double)
            return TextRules::numberValue(text);
        return TextRules::integerValue(text);
    };
    switch (kind) {
    case RowKind::Popup:
        if (const auto* popup = dynamic_cast<const PopupMenu*>(&control))
            return number ? QVariant(Integer(popup->SelectedRowIndex())) : QVariant(popup->text());
        break;
    case RowKind::Combo:
    case RowKind::Text:
    case RowKind::TextArea: {
        QString shown;
        if (const auto* combo = dynamic_cast<const ComboBox*>(&control))
            shown = combo->text();
        else if (const auto* field = dynamic_cast<const TextField*>(&control))
            shown = field->text();
        return number ? numberOf(shown) : QVariant(shown);
    }
    case RowKind::CheckBox:
    case RowKind::Switch:
        if (const auto* check = dynamic_cast<const CheckBox*>(&control))
            return check->value();
        break;
    case RowKind::Radio:
        if (const auto* radio = dynamic_cast<const RadioButton*>(&control))
            return radio->value();
        break;
    case RowKind::Slider:
    case RowKind::SliderCenter:
        if (const auto* slider = dynamic_cast<const SliderControl*>(&control))
            return slider->value();
        break;
    case RowKind::Colour:
        if (const auto* swatch = dynamic_cast<const ColourSwatch*>(&control))
            return QVariant::fromValue(swatch->FillColor());
        break;
    case RowKind::Label:
    case RowKind::Button:
    case RowKind::List:
    case RowKind::Picture:
        break;
    }
    return {};
}

void SettingsWindow::assign(Control& control, RowKind kind, const QVariant& value)
{
    switch (kind) {
    case RowKind::Popup:
        if (auto* popup = dynamic_cast<PopupMenu*>(&control)) {
            if (value.typeId() == QMetaType::QString)
                popup->setString(value.toString());
            else
                popup->setSelectedRowIndex(value.toInt());
        }
        break;
    case RowKind::Combo:
        if (auto* combo = dynamic_cast<ComboBox*>(&control))
            combo->setText(value.toString());
        break;
    case RowKind::Text:
    case RowKind::TextArea:
        if (auto* field = dynamic_cast<TextField*>(&control))
            field->setText(value.toString());
        break;
    case RowKind::CheckBox:
    case RowKind::Switch:
        if (auto* check = dynamic_cast<CheckBox*>(&control))
            check->setValue(value.toBool());
        break;
    case RowKind::Radio:
        if (auto* radio = dynamic_cast<RadioButton*>(&control))
            radio->setValue(value.toBool());
        break;
    case RowKind::Slider:
    case RowKind::SliderCenter:
        if (auto* slider = dynamic_cast<SliderControl*>(&control))
            slider->setValue(value.toLongLong());
        break;
    case RowKind::Colour:
        if (auto* swatch = dynamic_cast<ColourSwatch*>(&control))
            swatch->setFillColor(value.value<Colour>());
        break;
    case RowKind::Label:
    case RowKind::Button:
    case RowKind::List:
    case RowKind::Picture:
        break;
    }
}

bool SettingsWindow::Event_KeyDown(QChar key)
{
    Q_UNUSED(key);
    return true;
}

void SettingsWindow::Event_KeyUp(QChar key)
{
    if (key != QChar(27))
        return;
    close();
    if (!shown())
        closedByUser();
}

QPoint SettingsWindow::openingPlace(QSize size, QRect available) const
{
    if (const std::optional<QPoint>& place = rememberedPlace()) {
        // A screen that has become smaller since keeps the window on it.
        const int x = std::max(available.x(), std::min(place->x(), available.right() + 1 - size.width()));
        const int y = std::max(available.y(), std::min(place->y(), available.bottom() + 1 - size.height()));
        return { x, y };
    }
    return FormWindow::instance<MainWindowForm>().placeBesideRightColumn(size, available);
}

void SettingsWindow::closedByUser()
{
    if (FormWindow::hasInstance<MainWindowForm>())
        FormWindow::instance<MainWindowForm>().shownBatchTable().SetFocus();
}

bool SettingsWindow::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    hide();
    return true;
}
