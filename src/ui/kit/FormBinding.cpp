#include "ui/kit/FormBinding.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/PictureBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/RadioGroup.h"
#include "forms/kit/SegmentedControl.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QUrl>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>

#include <limits>

namespace {

// Makes the tie and brings the widgets up to the control at once.
ControlBinding* tie(Control& control, const QList<QWidget*>& widgets, ControlBinding::ToWidget toWidget)
{
    auto* binding = new ControlBinding(control, widgets, std::move(toWidget));
    binding->refresh();
    return binding;
}

// The control behind a binding, of the kind the binding was made for; null
// once the control has gone.
template <class T> T* controlOf(ControlBinding* binding) { return static_cast<T*>(binding->control()); }

int toInt(Integer v)
{
    return int(std::clamp<Integer>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QList<QWidget*> widgetsOf(const QList<QAbstractButton*>& buttons)
{
    QList<QWidget*> widgets;
    for (QAbstractButton* b : buttons)
        widgets << b;
    return widgets;
}

void showCaptions(const QList<QPointer<QAbstractButton>>& buttons, const QStringList& captions)
{
    for (int i = 0; i < buttons.size() && i < captions.size(); ++i) {
        if (buttons[i] && !captions[i].isEmpty())
            buttons[i]->setText(captions[i]);
    }
}

// Checks only the button at `selected` (none for -1), also among buttons
// that Qt keeps exclusive.
void showExclusive(const QList<QPointer<QAbstractButton>>& buttons, int selected)
{
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons[i];
        if (!b)
            continue;
        QButtonGroup* group = b->group();
        const bool groupExclusive = group && group->exclusive();
        const bool autoExclusive = b->autoExclusive();
        if (groupExclusive)
            group->setExclusive(false);
        b->setAutoExclusive(false);
        b->setChecked(i == selected);
        b->setAutoExclusive(autoExclusive);
        if (groupExclusive)
            group->setExclusive(true);
    }
}

// Buttons of which the user turns one on: `select` assigns its index.
ControlBinding* bindExclusive(Control& control, const QList<QAbstractButton*>& buttons,
    std::function<QStringList()> captions, std::function<int()> selected, std::function<void(int)> select)
{
    QList<QPointer<QAbstractButton>> guarded;
    for (QAbstractButton* b : buttons) {
        b->setCheckable(true);
        guarded << QPointer<QAbstractButton>(b);
    }
    ControlBinding* binding = tie(control, widgetsOf(buttons), [=](ControlChange change) {
        if (change == ControlChange::Rows)
            showCaptions(guarded, captions());
        showExclusive(guarded, selected());
    });
    for (int i = 0; i < buttons.size(); ++i) {
        QObject::connect(buttons[i], &QAbstractButton::toggled, binding, [binding, select, i](bool on) {
            if (on && binding->control())
                select(i);
        });
    }
    return binding;
}

// Tells a text field or area of the focus it gets and loses and of the keys
// typed into it, before the widget takes them.
class FocusAndKeyRelay : public QObject {
public:
    explicit FocusAndKeyRelay(ControlBinding* binding)
        : QObject(binding)
        , m_binding(binding)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = controlOf<TextField>(m_binding);
        if (!field)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::FocusIn:
            field->focusReceived();
            break;
        case QEvent::FocusOut:
            field->focusLost();
            break;
        case QEvent::KeyPress:
            if (field->keyDown(static_cast<QKeyEvent*>(event)->text()))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ControlBinding* m_binding;
};

void fillCombo(QComboBox* combo, const PopupMenu& popup)
{
    const QStringList rows = popup.rows();
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    if (shown != rows) {
        combo->clear();
        combo->addItems(rows);
    }
    // Disabled rows cannot be chosen; hidden rows are left out of the list.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    auto* list = qobject_cast<QListView*>(combo->view());
    for (int i = 0; i < rows.size(); ++i) {
        if (model) {
            if (QStandardItem* item = model->item(i))
                item->setEnabled(popup.rowEnabled(i));
        }
        if (list)
            list->setRowHidden(i, !popup.rowVisible(i));
    }
}

// Keeps a window's view in step with its form; closing the view by the user
// asks the form, and the view stays open when the form refuses.
class WindowTie : public QObject {
public:
    WindowTie(FormWindow& form, QWidget* window)
        : QObject(window)
        , m_form(&form)
        , m_window(window)
    {
        m_observerId = form.addObserver([this](FormWindowChange change) {
            if (change == FormWindowChange::Destroyed)
                m_form = nullptr;
            else
                apply(change == FormWindowChange::Shown || change == FormWindowChange::Raised);
        });
        window->installEventFilter(this);
        apply();
    }
    ~WindowTie() override
    {
        if (m_form)
            m_form->removeObserver(m_observerId);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Close && m_form) {
            m_form->close();
            // The form refused (a question answered Cancel): it is still
            // shown, and so is its view.
            if (m_form && m_form->shown()) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    void apply(bool toFront = false)
    {
        if (!m_form)
            return;
        // An untitled form leaves the title to its view: a window system
        // would name the window after the program.
        if (!m_form->title().isEmpty())
            m_window->setWindowTitle(m_form->title());
        if (m_window->isVisible() != m_form->shown())
            m_window->setVisible(m_form->shown());
        // A window asked to show comes to the front with the keyboard, also
        // when it was open already behind another window.
        if (toFront && m_form->shown()) {
            m_window->raise();
            m_window->activateWindow();
        }
    }

    FormWindow* m_form;
    QWidget* m_window;
    int m_observerId = 0;
};

// Hands the local files of a drop on a line edit to its text field.
class FileDropFilter : public QObject {
public:
    FileDropFilter(ControlBinding* binding, QLineEdit* edit)
        : QObject(edit)
        , m_binding(binding)
    {
        edit->setAcceptDrops(true);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(watched);
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!localFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = localFiles(drop->mimeData());
            auto* field = m_binding ? dynamic_cast<TextField*>(m_binding->control()) : nullptr;
            if (!files.isEmpty() && field) {
                drop->acceptProposedAction();
                field->dropFiles(files);
                return true;
            }
        }
        return false;
    }

private:
    static QStringList localFiles(const QMimeData* data)
    {
        QStringList files;
        if (!data)
            return files;
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile())
                files << url.toLocalFile();
        }
        return files;
    }

    QPointer<ControlBinding> m_binding;
};

} // namespace

namespace FormBinding {

ControlBinding* bind(PopupMenu& popup, QComboBox* combo)
{
    ControlBinding* binding = tie(popup, { combo }, [&popup, combo](ControlChange change) {
        if (change == ControlChange::Rows)
            fillCombo(combo, popup);
        combo->setCurrentIndex(popup.SelectedRowIndex());
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, binding, [binding](int index) {
        if (PopupMenu* p = controlOf<PopupMenu>(binding))
            p->setSelectedRowIndex(index);
    });
    return binding;
}

ControlBinding* bind(ComboBox& combo, QComboBox* widget)
{
    widget->setEditable(true);
    widget->setInsertPolicy(QComboBox::NoInsert);
    ControlBinding* binding = tie(combo, { widget }, [&combo, widget](ControlChange change) {
        if (change == ControlChange::Rows)
            fillCombo(widget, combo);
        // Only what differs is written, so the cursor stays where the user types.
        if (combo.SelectedRowIndex() >= 0 && combo.SelectedRowIndex() != widget->currentIndex())
            widget->setCurrentIndex(combo.SelectedRowIndex());
        if (widget->currentText() != combo.text())
            widget->setEditText(combo.text());
    });
    QObject::connect(widget, &QComboBox::currentIndexChanged, binding, [binding](int index) {
        if (ComboBox* c = controlOf<ComboBox>(binding); c && index >= 0)
            c->setSelectedRowIndex(index);
    });
    QObject::connect(widget->lineEdit(), &QLineEdit::textEdited, binding, [binding](const QString& text) {
        if (ComboBox* c = controlOf<ComboBox>(binding))
            c->type(text);
    });
    return binding;
}

ControlBinding* bind(RadioButton& radio, QAbstractButton* button)
{
    // The form keeps its group exclusive; Qt's own exclusivity would turn
    // the other buttons off behind the form's back.
    button->setCheckable(true);
    button->setAutoExclusive(false);
    ControlBinding* binding = tie(radio, { button }, [&radio, button](ControlChange change) {
        if (change == ControlChange::Appearance && !radio.caption().isEmpty())
            button->setText(radio.caption());
        button->setChecked(radio.value());
    });
    QObject::connect(button, &QAbstractButton::clicked, binding, [binding, button](bool) {
        if (RadioButton* r = controlOf<RadioButton>(binding)) {
            // A click on the chosen button leaves it chosen.
            r->setValue(true);
            QSignalBlocker quiet(button);
            button->setChecked(r->value());
        }
    });
    return binding;
}

ControlBinding* bind(CheckBox& check, QAbstractButton* button)
{
    button->setCheckable(true);
    ControlBinding* binding = tie(check, { button }, [&check, button](ControlChange change) {
        if (change == ControlChange::Appearance && !check.caption().isEmpty())
            button->setText(check.caption());
        button->setChecked(check.value());
    });
    QObject::connect(button, &QAbstractButton::toggled, binding, [binding](bool on) {
        if (CheckBox* c = controlOf<CheckBox>(binding))
            c->setValue(on);
    });
    return binding;
}

ControlBinding* bind(RadioGroup& group, const QList<QAbstractButton*>& buttons)
{
    return bindExclusive(
        group, buttons, [&group] { return group.captions(); }, [&group] { return group.selectedIndex(); },
        [&group](int i) { group.setSelectedIndex(i); });
}

ControlBinding* bind(TextField& field, QLineEdit* edit)
{
    ControlBinding* binding = tie(field, { edit }, [&field, edit](ControlChange change) {
        if (change == ControlChange::Appearance) {
            edit->setReadOnly(field.readOnly());
            edit->setPlaceholderText(field.placeholder());
            const bool digits = !field.mask().isEmpty() && field.mask().count(u'#') == field.mask().size();
            if (digits && !edit->validator()) {
                const QRegularExpression pattern(QStringLiteral("\\d{0,%1}").arg(field.mask().size()));
                edit->setValidator(new QRegularExpressionValidator(pattern, edit));
            }
        }
        if (edit->text() != field.text())
            edit->setText(field.text());
    });
    QObject::connect(edit, &QLineEdit::textEdited, binding, [binding](const QString& text) {
        if (TextField* f = controlOf<TextField>(binding))
            f->type(text);
    });
    if (field.acceptsFileDrops())
        new FileDropFilter(binding, edit);
    edit->installEventFilter(new FocusAndKeyRelay(binding));
    return binding;
}

ControlBinding* bind(TextArea& area, QPlainTextEdit* edit)
{
    edit->setTabChangesFocus(!area.AcceptTabs);
    ControlBinding* binding = tie(area, { edit }, [&area, edit](ControlChange change) {
        if (change == ControlChange::Appearance)
            edit->setReadOnly(area.readOnly());
        const QString shown = edit->toPlainText();
        if (shown == area.text())
            return;
        if (!shown.isEmpty() && area.text().startsWith(shown)) {
            // Text added at the end (terminal output): append it, keeping
            // the cursor and the scroll position of what is there.
            QTextCursor end(edit->document());
            end.movePosition(QTextCursor::End);
            end.insertText(area.text().mid(shown.size()));
        } else {
            edit->setPlainText(area.text());
        }
    });
    QObject::connect(edit, &QPlainTextEdit::textChanged, binding, [binding, edit] {
        if (TextArea* a = controlOf<TextArea>(binding))
            a->setText(edit->toPlainText());
    });
    edit->installEventFilter(new FocusAndKeyRelay(binding));
    return binding;
}

ControlBinding* bind(Label& label, QLabel* widget)
{
    return tie(label, { widget }, [&label, widget](ControlChange) { widget->setText(label.text()); });
}

namespace {

    // The tie of a note label: it follows the control's note and visibility
    // only, so it needs none of ControlBinding's enabled and visible rules.
    class NoteBinding : public QObject {
    public:
        NoteBinding(Control& control, QLabel* label)
            : QObject(label)
            , m_control(&control)
            , m_label(label)
        {
            m_observerId = control.addObserver([this](ControlChange change) {
                if (change == ControlChange::Destroyed)
                    m_control = nullptr;
                else
                    show();
            });
            show();
        }
        ~NoteBinding() override
        {
            if (m_control)
                m_control->removeObserver(m_observerId);
        }

    private:
        void show()
        {
            if (!m_control)
                return;
            m_label->setText(m_control->note());
            m_label->setVisible(m_control->visible() && !m_control->note().isEmpty());
        }

        Control* m_control;
        QLabel* m_label;
        int m_observerId = 0;
    };

} // namespace

void bindNote(Control& control, QLabel* label) { new NoteBinding(control, label); }

ControlBinding* bind(ColourSwatch& swatch, QAbstractButton* button)
{
    ControlBinding* binding = tie(swatch, { button }, [&swatch, button](ControlChange) {
        const Colour fill = swatch.FillColor();
        button->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid rgb(150, 150, 150);")
                                  .arg(fill.red())
                                  .arg(fill.green())
                                  .arg(fill.blue()));
    });
    QObject::connect(button, &QAbstractButton::clicked, binding, [binding] {
        if (ColourSwatch* s = controlOf<ColourSwatch>(binding))
            s->click();
    });
    return binding;
}

ControlBinding* bind(PictureBox& box, QLabel* widget)
{
    widget->setAlignment(Qt::AlignCenter);
    return tie(box, { widget }, [&box, widget](ControlChange) {
        widget->setPixmap(box.picture().isNull() ? QPixmap() : QPixmap::fromImage(box.picture()));
    });
}

ControlBinding* bind(SliderControl& slider, QSlider* widget, QLabel* valueLabel)
{
    QList<QWidget*> widgets { widget };
    if (valueLabel)
        widgets << valueLabel;
    QPointer<QLabel> label(valueLabel);
    ControlBinding* binding = tie(slider, widgets, [&slider, widget, label](ControlChange) {
        widget->setRange(toInt(slider.Minimum()), std::max(toInt(slider.Minimum()), toInt(slider.Maximum())));
        widget->setValue(toInt(slider.value()));
        widget->setSingleStep(toInt(slider.keyStep()));
        widget->setPageStep(toInt(slider.keyStep() * 10));
        widget->setAccessibleName(slider.SliderName());
        if (label) {
            const QString number = slider.displayText();
            label->setText(slider.SliderName().isEmpty() ? number : slider.SliderName() + QLatin1Char(' ') + number);
        }
    });
    QObject::connect(widget, &QSlider::valueChanged, binding, [binding](int value) {
        if (SliderControl* s = controlOf<SliderControl>(binding))
            s->setValue(value);
    });
    return binding;
}

ControlBinding* bind(ListBox& list, QListWidget* widget)
{
    ControlBinding* binding = tie(list, { widget }, [&list, widget](ControlChange change) {
        if (change == ControlChange::Rows) {
            if (widget->count() != list.rowCount()) {
                widget->clear();
                for (int r = 0; r < list.rowCount(); ++r)
                    widget->addItem(list.cellText(r, 0));
            } else {
                for (int r = 0; r < list.rowCount(); ++r) {
                    if (widget->item(r)->text() != list.cellText(r, 0))
                        widget->item(r)->setText(list.cellText(r, 0));
                }
            }
        }
        if (widget->currentRow() != list.SelectedRowIndex())
            widget->setCurrentRow(list.SelectedRowIndex());
    });
    QObject::connect(widget, &QListWidget::currentRowChanged, binding, [binding](int row) {
        if (ListBox* l = controlOf<ListBox>(binding))
            l->setSelectedRowIndex(row);
    });
    return binding;
}

ControlBinding* bind(ListBox& list, QTreeWidget* widget)
{
    widget->setRootIsDecorated(false);
    ControlBinding* binding = tie(list, { widget }, [&list, widget](ControlChange change) {
        if (change == ControlChange::Rows) {
            widget->setColumnCount(list.columnCount());
            widget->setHeaderHidden(list.headings().isEmpty());
            if (!list.headings().isEmpty())
                widget->setHeaderLabels(list.headings());
            if (widget->topLevelItemCount() != list.rowCount()) {
                widget->clear();
                QList<QTreeWidgetItem*> items;
                for (int r = 0; r < list.rowCount(); ++r) {
                    auto* item = new QTreeWidgetItem(list.rowCells(r));
                    if (!list.editableColumns().isEmpty())
                        item->setFlags(item->flags() | Qt::ItemIsEditable);
                    items << item;
                }
                widget->addTopLevelItems(items);
            } else {
                // Same number of rows: change only the cells that differ, so
                // the selection and the scroll position stay.
                for (int r = 0; r < list.rowCount(); ++r) {
                    QTreeWidgetItem* item = widget->topLevelItem(r);
                    for (int c = 0; c < list.columnCount(); ++c) {
                        if (item->text(c) != list.cellText(r, c))
                            item->setText(c, list.cellText(r, c));
                    }
                }
            }
        }
        QTreeWidgetItem* selected = widget->topLevelItem(list.SelectedRowIndex());
        if (widget->currentItem() != selected) {
            widget->setCurrentItem(selected);
            if (!selected)
                widget->clearSelection();
        }
    });
    QObject::connect(widget, &QTreeWidget::currentItemChanged, binding,
        [binding, widget](QTreeWidgetItem* current, QTreeWidgetItem*) {
            if (ListBox* l = controlOf<ListBox>(binding))
                l->setSelectedRowIndex(current ? widget->indexOfTopLevelItem(current) : -1);
        });
    // Only the list's editable columns open an editor, on a double click;
    // the edit goes into the list's cell.
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(
        widget, &QTreeWidget::itemDoubleClicked, binding, [binding, widget](QTreeWidgetItem* item, int column) {
            if (ListBox* l = controlOf<ListBox>(binding); l && l->editableColumns().contains(column))
                widget->editItem(item, column);
        });
    QObject::connect(widget, &QTreeWidget::itemChanged, binding, [binding, widget](QTreeWidgetItem* item, int column) {
        ListBox* l = controlOf<ListBox>(binding);
        const int row = widget->indexOfTopLevelItem(item);
        if (l && l->editableColumns().contains(column) && !l->editCell(row, column, item->text(column))) {
            // Refused: the cell shows its kept text again.
            const QSignalBlocker blocker(widget);
            item->setText(column, l->cellText(row, column));
        }
    });
    return binding;
}

ControlBinding* bind(PushButton& button, QAbstractButton* widget)
{
    ControlBinding* binding = tie(button, { widget }, [&button, widget](ControlChange change) {
        if (change == ControlChange::Appearance && !button.caption().isEmpty())
            widget->setText(button.caption());
    });
    QObject::connect(widget, &QAbstractButton::clicked, binding, [binding] {
        if (PushButton* b = controlOf<PushButton>(binding))
            b->press();
    });
    return binding;
}

ControlBinding* bind(SegmentedControl& segments, QTabBar* tabs)
{
    ControlBinding* binding = tie(segments, { tabs }, [&segments, tabs](ControlChange change) {
        if (change == ControlChange::Rows) {
            while (tabs->count() > segments.segmentCount())
                tabs->removeTab(tabs->count() - 1);
            for (int i = 0; i < segments.segmentCount(); ++i) {
                if (i < tabs->count())
                    tabs->setTabText(i, segments.segments().at(i));
                else
                    tabs->addTab(segments.segments().at(i));
            }
        }
        tabs->setCurrentIndex(segments.selectedSegmentIndex());
    });
    QObject::connect(tabs, &QTabBar::currentChanged, binding, [binding](int index) {
        if (SegmentedControl* s = controlOf<SegmentedControl>(binding))
            s->setSelectedSegmentIndex(index);
    });
    return binding;
}

ControlBinding* bind(SegmentedControl& segments, const QList<QAbstractButton*>& buttons)
{
    return bindExclusive(
        segments, buttons, [&segments] { return segments.segments(); },
        [&segments] { return segments.selectedSegmentIndex(); },
        [&segments](int i) { segments.setSelectedSegmentIndex(i); });
}

ControlBinding* bind(PagePanel& pages, QStackedWidget* stack)
{
    return tie(pages, { stack }, [&pages, stack](ControlChange) { stack->setCurrentIndex(pages.panelIndex()); });
}

ControlBinding* bind(PagePanel& pages, QTabWidget* tabs)
{
    ControlBinding* binding
        = tie(pages, { tabs }, [&pages, tabs](ControlChange) { tabs->setCurrentIndex(pages.panelIndex()); });
    QObject::connect(tabs, &QTabWidget::currentChanged, binding, [binding](int index) {
        if (PagePanel* p = controlOf<PagePanel>(binding))
            p->setPanelIndex(index);
    });
    return binding;
}

void bind(FormWindow& form, QWidget* window) { new WindowTie(form, window); }

} // namespace FormBinding
