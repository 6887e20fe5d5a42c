#include "ui/DetailsPane.h"

#include "forms/ContainerDetails.h"
#include "forms/ImagesArray.h"
#include "forms/Kleuren.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "ui/ControlBinding.h"
#include "ui/FormBinding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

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
        const QImage picture = item->screenshot.value<QImage>();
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
        font.setPointSizeF(12);
        p.setFont(font);
        p.setPen(palette().color(QPalette::ButtonText));
        const QString text = p.fontMetrics().elidedText(item->EncodePresetName, Qt::ElideRight, 205);
        p.drawText(QPoint(10, 12 + p.fontMetrics().ascent() / 2 - 2), text);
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

} // namespace

DetailsPane::DetailsPane(ContainerDetails& form, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("ContainerDetails1"));
    QFont small = font();
    small.setPointSizeF(11);

    // Group boxes first, so everything else lies on top of them.
    for (Label* group : { &form.GroupBox1, &form.GroupBox2 }) {
        auto* box = new QGroupBox(group->text(), this);
        box->setObjectName(group->name());
        box->setFont(small);
        new ControlBinding(*group, { box }, [box, group](ControlChange change) {
            if (change == ControlChange::Value)
                box->setTitle(group->text());
        });
        m_placed << qMakePair(static_cast<QWidget*>(box), static_cast<const Control*>(group));
        m_groups << box;
    }

    auto* popup = new QComboBox(m_groups[1]);
    popup->setObjectName(form.PopupMenuDetails.name());
    FormBinding::bind(form.PopupMenuDetails, popup);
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
            auto* view = new QLabel(parentFor(*label));
            view->setObjectName(label->name());
            view->setFont(small);
            FormBinding::bind(*label, view);
            widget = view;
        } else if (auto* button = dynamic_cast<PushButton*>(control)) {
            auto* view = new QPushButton(parentFor(*button));
            view->setObjectName(button->name());
            view->setFocusPolicy(Qt::NoFocus);
            if (button == &form.PushButtonDetailStart) {
                // The Option key of the original is Alt here; read before the press.
                connect(view, &QPushButton::pressed, this,
                    [this] { m_form.OptionKeyHeld = QGuiApplication::keyboardModifiers() & Qt::AltModifier; });
            }
            FormBinding::bind(*button, view);
            widget = view;
        }
        if (widget)
            m_placed << qMakePair(widget, static_cast<const Control*>(control));
    }
    // Alignment: captions of the side columns to the right, the middle ones
    // centred, values to the left, the two labels under the picture centred.
    for (const ContainerDetails::CaptionRow& row : ContainerDetails::captionRows()) {
        if (auto* caption = findChild<QLabel*>(QLatin1String(row.caption)))
            caption->setAlignment((row.column == 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    }
    for (const char* name : { "LabelPlayTime", "LabelFilesize" })
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setAlignment(Qt::AlignCenter);
    if (auto* preset = findChild<QLabel*>(QStringLiteral("LabelDetailsPreset"))) {
        preset->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        preset->setFont(font());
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
    // Places are kept in the pane's coordinates; a group's members stand in
    // the group's.
    for (const auto& [widget, control] : std::as_const(m_placed)) {
        QPoint origin;
        if (const int group = groupOf(control->name()); group != 0 && widget != m_groups.at(group - 1))
            origin = m_groups.at(group - 1)->pos();
        widget->setGeometry(int(control->Left()) - origin.x(), int(control->Top()) - origin.y(), int(control->Width()),
            int(control->Height()));
    }
}

void DetailsPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (Properties::AppearanceMode == 0)
        p.fillRect(rect(), Kleuren::colorDetaildBackground);
    p.setPen(QColor(0x39, 0x39, 0x39));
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
    p.setPen(Kleuren::colorGeneralText);
    const QString text = ContainerDetails::noSelectionText();
    const int textWidth = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QPointF(width() * 0.5 - textWidth * 0.5, height() * 0.5 + 40), text);
}
