#include "ui/main/DetailsPane.h"

#include "tools/MainEngineThumbnail.h"

#include "forms/main/ContainerDetails.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "ui/kit/BoundWidgets.h"
#include "ui/kit/ControlBinding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

// The screenshot of the selected item at its own size from the top left,
// cut off at the canvas's edges; nothing without an item or a picture.
class ScreenshotCanvas : public QWidget {
public:
    explicit ScreenshotCanvas(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("CanvasScrnsht"));
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const batchObject* item = ContainerDetails::shownItem();
        if (!item)
            return;
        const QImage picture = MainEngineThumbnail::pictureOf(*item);
        if (picture.isNull())
            return;
        QPainter p(this);
        p.setClipRect(rect());
        p.drawImage(QPoint(0, 0), picture);
    }
};

// The selected item's preset name over the (empty) preset popup; a click
// opens the container and preset menu.
class PresetCanvas : public QWidget {
public:
    PresetCanvas(ContainerDetails& form, QWidget* parent)
        : QWidget(parent)
        , m_form(form)
    {
        setObjectName(QStringLiteral("CanvasDetailedPreset"));
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (Properties::FFmpegPath.isAbsent())
            return;
        const batchObject* item = ContainerDetails::shownItem();
        if (!item)
            return;
        QPainter p(this);
        QFont font = QGuiApplication::font();
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(palette().color(QPalette::ButtonText));
        const QFontMetrics metrics = p.fontMetrics();
        const QString text = metrics.elidedText(item->EncodePresetName, Qt::ElideRight, 205);
        p.drawText(QPoint(10, (height() + metrics.ascent() - metrics.descent()) / 2), text);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        m_form.CanvasDetailedPreset_MouseUp();
    }

private:
    ContainerDetails& m_form;
};

// A value: one line from its left, cut with an ellipsis at its right end
// when it is longer than its place.
class ValueLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect area = contentsRect();
        const QFontMetrics metrics(font());
        if (metrics.horizontalAdvance(text()) <= area.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(),
            metrics.elidedText(text(), Qt::ElideRight, area.width()), foregroundRole());
    }
};

// A group box that tells where its title begins.
class GroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    int titleLeft() const
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).left();
    }
};

// The group a control stands in (1 "Source", 2 "Destination"), 0 for none:
// what stands in a group is shown and hidden with it.
int groupOf(const QString& name)
{
    for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows())
        if (name == QLatin1String(row.caption) || name == QLatin1String(row.value))
            return row.group;
    static const char* const source[] = { "PushButtonFinder", "PushButtonDetailsMoreInfo" };
    static const char* const destination[] = { "ButtonFindConvertedFile", "LabelDetailsPreset", "PopupMenuDetails",
        "CanvasDetailedPreset", "PushButtonDetailsPreview", "PushButton2", "PushButtonDetailStart" };
    for (const char* n : source)
        if (name == QLatin1String(n))
            return 1;
    for (const char* n : destination)
        if (name == QLatin1String(n))
            return 2;
    return 0;
}

bool isCaption(const QString& name)
{
    for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows())
        if (name == QLatin1String(row.caption))
            return true;
    return false;
}

} // namespace

DetailsPane::DetailsPane(ContainerDetails& form, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("ContainerDetails1"));
    // Labels and group titles in the design's 11 (points of the design are
    // pixels here, as everywhere in the main window); buttons, the popup and
    // "Preset" in the default size.
    const QFont standard = font();
    QFont small = font();
    small.setPixelSize(11);

    // Group boxes first, so everything else lies on top of them.
    for (Label* group : { &form.GroupBox1, &form.GroupBox2 }) {
        auto* box = new GroupBox(group->text(), this);
        box->setObjectName(group->name());
        box->setFont(small);
        new ControlBinding(*group, { box }, [box, group](ControlChange change) {
            if (change == ControlChange::Value)
                box->setTitle(group->text());
        });
        m_placed << qMakePair(static_cast<QWidget*>(box), static_cast<const Control*>(group));
        m_groups << box;
    }

    auto* popup = BoundWidgets::popup(form.PopupMenuDetails, m_groups[1]);
    popup->setFont(standard);
    m_placed << qMakePair(static_cast<QWidget*>(popup), static_cast<const Control*>(&form.PopupMenuDetails));

    for (Control* control : form.controls()) {
        QWidget* widget = nullptr;
        if (control == &form.GroupBox1 || control == &form.GroupBox2 || control == &form.PopupMenuDetails)
            continue;
        if (control == &form.CanvasScrnsht) {
            auto* canvas = new ScreenshotCanvas(this);
            new ControlBinding(*control, { canvas }, [canvas](ControlChange) { canvas->update(); });
            widget = canvas;
        } else if (control == &form.CanvasDetailedPreset) {
            auto* canvas = new PresetCanvas(form, m_groups[1]);
            new ControlBinding(*control, { canvas }, [canvas](ControlChange) { canvas->update(); });
            widget = canvas;
        } else if (auto* label = dynamic_cast<Label*>(control)) {
            QLabel* view = isCaption(label->name()) ? BoundWidgets::make<QLabel>(*label, parentFor(*label))
                                                    : BoundWidgets::make<ValueLabel>(*label, parentFor(*label));
            view->setFont(small);
            widget = view;
        } else if (auto* button = dynamic_cast<PushButton*>(control)) {
            auto* view = BoundWidgets::button(*button, parentFor(*button));
            view->setFont(standard);
            view->setFocusPolicy(Qt::NoFocus);
            if (button == &form.PushButtonDetailStart) {
                // The Option key of the original is Alt here; read before the press.
                connect(view, &QPushButton::pressed, this,
                    [this] { m_form.OptionKeyHeld = QGuiApplication::keyboardModifiers() & Qt::AltModifier; });
            }
            widget = view;
        }
        if (widget)
            m_placed << qMakePair(widget, static_cast<const Control*>(control));
    }
    // Alignment: captions to the right (the middle column's leading blanks
    // did that in the design's type), values to the left, the two labels
    // under the picture centred.
    for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows()) {
        if (auto* caption = findChild<QLabel*>(QLatin1String(row.caption)))
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const char* name : { "LabelPlayTime", "LabelFilesize" })
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setAlignment(Qt::AlignCenter);
    if (auto* preset = findChild<QLabel*>(QStringLiteral("LabelDetailsPreset"))) {
        preset->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        preset->setFont(standard);
    }
    // The preset canvas covers the popup.
    if (auto* canvas = findChild<QWidget*>(QStringLiteral("CanvasDetailedPreset")))
        canvas->raise();

    // The surface repaints with the details' state.
    for (Control* control : { static_cast<Control*>(&form.CanvasScrnsht), static_cast<Control*>(&form.GroupBox1) })
        new ControlBinding(*control, { this }, [this](ControlChange) { update(); });
    resize(int(ContainerDetails::kDesignWidth), int(ContainerDetails::kDesignHeight));
    placeAll();
}

void DetailsPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_form.Event_Resized(width(), height());
    placeAll();
}

QWidget* DetailsPane::parentFor(const Control& control) const
{
    const int group = groupOf(control.name());
    return group == 0 ? const_cast<DetailsPane*>(this) : m_groups.at(group - 1);
}

void DetailsPane::placeAll()
{
    // The labels of the groups where their texts fit in our type; the groups
    // are placed first, and their titles measured in their own font.
    QHash<QString, QRect> fitted;
    const auto fit = [&] {
        const QFontMetrics metrics(m_groups.at(0)->font());
        const int titleIndent = static_cast<GroupBox*>(m_groups.at(0))->titleLeft();
        fitted = m_form.fittedLabelPlaces(
            [&metrics](const QString& text) { return qint64(metrics.horizontalAdvance(text)); }, titleIndent);
    };
    // Places are kept in the pane's coordinates; a group's members stand in
    // the group's.
    for (const auto& [widget, control] : std::as_const(m_placed)) {
        QPoint origin;
        const int group = groupOf(control->name());
        if (group != 0 && widget != m_groups.at(group - 1))
            origin = m_groups.at(group - 1)->pos();
        QRect place(int(control->Left()), int(control->Top()), int(control->Width()), int(control->Height()));
        if (qobject_cast<QLabel*>(widget)) {
            if (fitted.isEmpty())
                fit();
            place = fitted.value(control->name(), place);
        } else if (qobject_cast<QPushButton*>(widget)) {
            // A button is at least as wide as its caption needs; it grows
            // to the left, as all of them follow the right edge.
            const int needed = widget->sizeHint().width();
            if (needed > place.width())
                place.setLeft(place.right() + 1 - needed);
        }
        widget->setGeometry(place.translated(-origin));
    }
}

void DetailsPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 3, width(), 3);
    if (!ContainerDetails::paintsNoSelection())
        return;
    const QImage& picture = ImagesArray::forAppearance(ImagesArray::EditMovie);
    if (!picture.isNull()) {
        p.setOpacity(0.2);
        const QSizeF natural = QSizeF(picture.size()) / picture.devicePixelRatio();
        p.drawImage(QRectF(QPointF(width() * 0.5 - 68, height() * 0.5 - 120), natural), picture);
        p.setOpacity(1.0);
    }
    QFont font = p.font();
    font.setPointSizeF(14);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    const QString text = ContainerDetails::noSelectionText();
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QPointF(width() * 0.5 - textWidth * 0.5, height() * 0.5 + 40), text);
}
