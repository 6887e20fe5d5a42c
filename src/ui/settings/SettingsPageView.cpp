#include "ui/settings/SettingsPageView.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PictureBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/SwitchButton.h"

#include <QCheckBox>
#include <QStyle>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>

namespace SettingsPageView {

const char* const kFollowsWindowTitle = "followsWindowTitle";

namespace {

    constexpr int kLabelColumnWidth = 130;
    constexpr int kWidestPopup = 280;
    constexpr int kTextAreaHeight = 48;
    // Pages with more rows than this close their lines up to fit the window.
    constexpr int kCompactRowCount = 16;
    constexpr int kNarrowPage = 540;

    // A popup with fixed rows is as wide as its rows; one that code fills
    // keeps the width of a usual row ("1 Pass encoding", "H264 (x264)").
    QComboBox* popupWidget(QWidget* page, const PageRow& row)
    {
        auto* combo = new QComboBox(page);
        if (row.rows.empty()) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(16);
        } else {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            // Long rows ("Strictly conform to ...") are cut, not the page.
            combo->setMaximumWidth(kWidestPopup);
        }
        combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return combo;
    }

    QString text(const char16_t* value) { return value ? QString::fromUtf16(value) : QString(); }

    // A caption in the label column shows while its control does (a row
    // that the FFmpeg in use cannot serve is hidden whole).
    class VisibilityTie : public QObject {
    public:
        VisibilityTie(Control& control, QWidget* caption)
            : QObject(caption)
            , m_control(&control)
            , m_caption(caption)
        {
            m_observerId = control.addObserver([this](ControlChange change) {
                if (change == ControlChange::Destroyed)
                    m_control = nullptr;
                else if (change == ControlChange::Visible)
                    apply();
            });
            apply();
        }
        ~VisibilityTie() override
        {
            if (m_control)
                m_control->removeObserver(m_observerId);
        }

    private:
        void apply()
        {
            if (m_control && m_caption)
                m_caption->setVisible(m_control->visible());
        }

        Control* m_control;
        QPointer<QWidget> m_caption;
        int m_observerId = 0;
    };

    void showWhileShown(Control& control, QWidget* caption) { new VisibilityTie(control, caption); }

    // The box a backdrop draws behind its text field: a square bezel at 70 %
    // opacity in the palette's field colours.
    class BackdropFrame : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setOpacity(0.7);
            painter.fillRect(rect(), palette().color(QPalette::Base));
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    };

    // The row's widget, bound to its control; null when the window lacks
    // the control or it is of another class than the row says.
    QWidget* widgetFor(SettingsWindow& window, const PageRow& row, QWidget* page)
    {
        Control* control = window.FormWindow::control(row.name());
        if (!control)
            return nullptr;
        QWidget* widget = nullptr;
        QWidget* named = nullptr; // the widget that shows the control itself
        switch (row.kind) {
        case RowKind::Label:
            if (auto* label = dynamic_cast<Label*>(control)) {
                auto* w = new QLabel(page);
                w->setWordWrap(true);
                FormBinding::bind(*label, w);
                widget = w;
            }
            break;
        case RowKind::Popup:
            if (auto* popup = dynamic_cast<PopupMenu*>(control)) {
                auto* w = popupWidget(page, row);
                FormBinding::bind(*popup, w);
                widget = w;
            }
            break;
        case RowKind::Combo:
            if (auto* combo = dynamic_cast<ComboBox*>(control)) {
                auto* w = popupWidget(page, row);
                FormBinding::bind(*combo, w);
                widget = w;
            }
            break;
        case RowKind::CheckBox:
            if (auto* check = dynamic_cast<CheckBox*>(control)) {
                auto* w = new QCheckBox(page);
                FormBinding::bind(*check, w);
                widget = w;
            }
            break;
        case RowKind::Switch:
            if (auto* check = dynamic_cast<CheckBox*>(control)) {
                auto* w = new SwitchButton(page);
                FormBinding::bind(*check, w);
                widget = w;
            }
            break;
        case RowKind::Radio:
            if (auto* radio = dynamic_cast<RadioButton*>(control)) {
                auto* w = new QRadioButton(page);
                FormBinding::bind(*radio, w);
                widget = w;
            }
            break;
        case RowKind::Text:
            if (auto* field = dynamic_cast<TextField*>(control)) {
                auto* w = new QLineEdit(page);
                w->setAlignment(Qt::AlignHCenter);
                w->setMinimumWidth(72);
                FormBinding::bind(*field, w);
                widget = w;
                if (row.backdrop && window.FormWindow::control(text(row.backdrop))) {
                    // The field draws no box of its own: the backdrop is its box.
                    auto* box = new BackdropFrame(page);
                    box->setObjectName(text(row.backdrop));
                    auto* inside = new QHBoxLayout(box);
                    inside->setContentsMargins(3, 2, 3, 2);
                    w->setParent(box);
                    w->setFrame(false);
                    w->setAutoFillBackground(false);
                    w->setAttribute(Qt::WA_TranslucentBackground);
                    w->setStyleSheet(QStringLiteral("background: transparent;"));
                    inside->addWidget(w);
                    widget = box;
                    named = w;
                }
            }
            break;
        case RowKind::TextArea:
            if (auto* area = dynamic_cast<TextArea*>(control)) {
                auto* w = new QPlainTextEdit(page);
                w->setFixedHeight(kTextAreaHeight);
                FormBinding::bind(*area, w);
                widget = w;
            }
            break;
        case RowKind::Slider:
        case RowKind::SliderCenter:
            if (auto* slider = dynamic_cast<SliderControl*>(control)) {
                auto* box = new QWidget(page);
                auto* line = new QHBoxLayout(box);
                line->setContentsMargins(0, 0, 0, 0);
                auto* w = new QSlider(Qt::Horizontal, box);
                w->setMinimumWidth(160);
                auto* number = new QLabel(box);
                number->setMinimumWidth(48);
                line->addWidget(w, 1);
                line->addWidget(number);
                // The binding shows and hides the slider and its number.
                FormBinding::bind(*slider, w, number);
                widget = box;
                named = w;
            }
            break;
        case RowKind::List:
            if (auto* list = dynamic_cast<ListBox*>(control)) {
                auto* w = new QTreeWidget(page);
                // A row may give the list's size as a picture's (a narrow page's list).
                if (row.range.maximum > 0)
                    w->setMinimumSize(int(row.range.minimum), int(row.range.maximum));
                else
                    w->setMinimumSize(500, 200);
                w->setAlternatingRowColors(true);
                FormBinding::bind(*list, w);
                // A narrow first column (numbers), a wide second (names).
                for (int column = 0; column < w->columnCount(); ++column)
                    w->setColumnWidth(column, column == 0 ? 30 : column == 1 ? 170 : 96);
                widget = w;
            }
            break;
        case RowKind::Button:
            if (auto* button = dynamic_cast<PushButton*>(control)) {
                auto* w = new QPushButton(page);
                FormBinding::bind(*button, w);
                widget = w;
            }
            break;
        case RowKind::Colour:
            if (auto* swatch = dynamic_cast<ColourSwatch*>(control)) {
                auto* w = new QPushButton(page);
                w->setFixedSize(59, 20);
                FormBinding::bind(*swatch, w);
                widget = w;
            }
            break;
        case RowKind::Picture:
            if (auto* box = dynamic_cast<PictureBox*>(control)) {
                auto* w = new QLabel(page);
                w->setFixedSize(int(row.range.minimum), int(row.range.maximum));
                FormBinding::bind(*box, w);
                widget = w;
            }
            break;
        }
        if (widget) {
            if (!named)
                named = widget;
            named->setObjectName(row.name());
            if (row.help)
                named->setToolTip(text(row.help));
        }
        return widget;
    }

    // The line under a row that says why its setting cannot apply; hidden
    // while it applies.
    QLabel* noteLabel(Control& control, QWidget* page)
    {
        auto* note = new QLabel(page);
        note->setObjectName(control.name() + QStringLiteral("Note"));
        note->setWordWrap(true);
        QFont font = note->font();
        font.setItalic(true);
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 0.9);
        note->setFont(font);
        FormBinding::bindNote(control, note);
        return note;
    }

    QFrame* separator(QWidget* page)
    {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }

} // namespace

QWidget* make(SettingsWindow& window, const PageTable* table, const QString& fallbackTitle, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    // The advanced window's pages are narrower than the others: they keep
    // less room at their sides.
    const int side = table && table->width < kNarrowPage ? 8 : 20;
    grid->setContentsMargins(side, 12, side, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(table && table->rows.size() > kCompactRowCount ? 4 : 8);
    if (!table || !table->controlsRight)
        grid->setColumnMinimumWidth(0, kLabelColumnWidth);
    grid->setColumnStretch(1, 1);

    if (!table || table->rows.empty()) {
        auto* title = new QLabel(table && table->title ? text(table->title) : fallbackTitle, page);
        title->setObjectName(QStringLiteral("PageTitle"));
        // A page that no table names shows the window's title, whatever it is now.
        title->setProperty(kFollowsWindowTitle, !table || !table->title);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, 0, 0, 1, 2);
        grid->setRowStretch(1, 1);
        return page;
    }

    // A page of many rows (the video window's) packs them closer.
    if (table->rows.size() > 24)
        grid->setVerticalSpacing(3);
    // The field column's width once the widest label stands beside it: a
    // check box or radio button whose own text runs past it takes the label
    // column too, so its text is never cut at the window's edge.
    const auto ownsCaption = [](const PageRow& row) {
        return row.kind == RowKind::CheckBox || row.kind == RowKind::Radio || row.kind == RowKind::Button
            || row.kind == RowKind::Label;
    };
    int labelWidth = kLabelColumnWidth;
    for (const PageRow& row : table->rows) {
        const char16_t* labelText = ownsCaption(row) ? row.label : row.caption;
        if (labelText && row.place != RowPlace::Wide && row.place != RowPlace::Beside)
            labelWidth = std::max(labelWidth, page->fontMetrics().horizontalAdvance(text(labelText)));
    }
    // A narrow page may stand in a scroll area whose scroll bar takes room.
    const int scrollBar = table->width < kNarrowPage ? page->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int fieldWidth = table->width - 2 * side - grid->horizontalSpacing() - labelWidth - scrollBar;

    int line = -1;
    QHBoxLayout* current = nullptr;
    const bool right = table->controlsRight;
    // Controls at the right edge: each line is label, space, controls, and a
    // control beside another goes after it.
    const auto addToLine = [&current, right](QWidget* widget, int stretch = 0) {
        if (right)
            current->addWidget(widget, stretch);
        else
            current->insertWidget(current->count() - 1, widget, stretch);
    };
    for (const PageRow& row : table->rows) {
        QWidget* widget = widgetFor(window, row, page);
        if (!widget)
            continue;
        const bool ownCaption = ownsCaption(row);
        if (right && !(row.place == RowPlace::Beside && current)) {
            if (row.divider)
                grid->addWidget(separator(page), ++line, 0, 1, 2);
            ++line;
            current = new QHBoxLayout;
            current->setSpacing(8);
            const char16_t* labelText = ownCaption ? row.label : row.caption;
            if (row.place == RowPlace::Wide || !labelText) {
                current->addWidget(widget, row.kind == RowKind::List ? 1 : 0);
                if (row.kind != RowKind::List)
                    current->addStretch(1);
            } else {
                current->addWidget(new QLabel(text(labelText), page));
                current->addStretch(1);
                current->addWidget(widget);
            }
            grid->addLayout(current, line, 0, 1, 2);
        } else if (row.place == RowPlace::Beside && current) {
            if (row.caption && !ownCaption)
                addToLine(new QLabel(text(row.caption), page));
            // A field that only shows a text (a file's name) takes the rest
            // of the line, so that its text is not cut.
            addToLine(widget, row.shownOnly && row.kind == RowKind::Text ? 1000 : 0);
        } else {
            if (row.divider)
                grid->addWidget(separator(page), ++line, 0, 1, 2);
            ++line;
            current = new QHBoxLayout;
            current->setSpacing(8);
            // A text that wraps takes the line's width rather than wrapping
            // at its narrowest.
            current->addWidget(widget, row.kind == RowKind::Label ? 1 : 0);
            current->addStretch(row.kind == RowKind::Label ? 0 : 1);
            const bool tooWide = (row.kind == RowKind::CheckBox || row.kind == RowKind::Radio)
                && widget->sizeHint().width() > fieldWidth;
            if (row.place == RowPlace::Wide || (!row.caption && !ownCaption)) {
                grid->addLayout(current, line, 0, 1, 2);
            } else if (tooWide) {
                // Ends where the field column ends, as far right as it can.
                current->insertStretch(0, 1000);
                grid->addLayout(current, line, 0, 1, 2);
            } else {
                const char16_t* labelText = ownCaption ? row.label : row.caption;
                if (labelText) {
                    auto* label = new QLabel(text(labelText), page);
                    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    grid->addWidget(label, line, 0);
                    if (Control* control = window.FormWindow::control(row.name()))
                        showWhileShown(*control, label);
                }
                grid->addLayout(current, line, 1);
            }
        }
        if (row.suffix)
            addToLine(new QLabel(text(row.suffix), page));
        if (window.showsRowNotes() && row.isInput() && row.place != RowPlace::Beside) {
            if (Control* control = window.FormWindow::control(row.name()))
                grid->addWidget(noteLabel(*control, page), ++line, 1);
        }
    }
    grid->setRowStretch(line + 1, 1);
    return page;
}

} // namespace SettingsPageView
