#include "ui/kit/ContainerSliderView.h"

#include "forms/kit/ContainerSlider.h"
#include "ui/kit/ControlBinding.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

const QColor kTopBar(204, 204, 204);
const QColor kRangeBar(255, 250, 0);
const QColor kTicks(153, 153, 153);
const QColor kStartHandle(52, 199, 89);
const QColor kEndHandle(255, 59, 48);
const QColor kSlotFrame(0x33, 0x33, 0x33);
const QColor kShade(0, 0, 0, 119);

QColor darkened(const QColor& colour)
{
    return QColor(int(colour.red() * 0.8), int(colour.green() * 0.8), int(colour.blue() * 0.8));
}

// The fixed-width face the time texts are drawn in.
QFont timeFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    return font;
}

class TimelineCanvas : public QWidget {
public:
    TimelineCanvas(ContainerSlider& slider, QWidget* parent)
        : QWidget(parent)
        , m_slider(&slider)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        QPointer<TimelineCanvas> self(this);
        auto* binding = new ControlBinding(slider.TimeSliderCanvas, { this }, [self](ControlChange change) {
            if (!self)
                return;
            if (change == ControlChange::Destroyed)
                self->m_slider = nullptr;
            else
                self->update();
        });
        Q_UNUSED(binding);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (m_slider)
            m_slider->setCanvasSize(width(), height());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (m_slider && event->button() == Qt::LeftButton)
            m_slider->TimeSliderCanvas_MouseDown(qint64(event->position().x()), qint64(event->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_slider && (event->buttons() & Qt::LeftButton))
            m_slider->TimeSliderCanvas_MouseDrag(qint64(event->position().x()), qint64(event->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_slider && event->button() == Qt::LeftButton)
            m_slider->TimeSliderCanvas_MouseUp(qint64(event->position().x()), qint64(event->position().y()));
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!m_slider)
            return;
        const ContainerSlider::PaintModel model = m_slider->paintModel();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor text = palette().color(QPalette::WindowText);

        // The strip, with the parts outside the selection shaded.
        const int tw = int(m_slider->mThumbnailWidth);
        const int th = int(m_slider->mThumbnailHeight);
        for (const ContainerSlider::Slot& slot : model.strip) {
            painter.setPen(kSlotFrame);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(slot.x - 1, slot.y - 1, tw + 2, th + 2));
            if (slot.scaled)
                painter.drawImage(QRect(slot.x, slot.y, tw, th), slot.picture);
            else
                painter.drawImage(QPoint(slot.x, slot.y), slot.picture);
            if (slot.shadeLeftTo > slot.shadeLeftFrom)
                painter.fillRect(QRect(slot.shadeLeftFrom, slot.y, slot.shadeLeftTo - slot.shadeLeftFrom, th), kShade);
            if (slot.shadeRightTo > slot.shadeRightFrom)
                painter.fillRect(
                    QRect(slot.shadeRightFrom, slot.y, slot.shadeRightTo - slot.shadeRightFrom, th), kShade);
        }

        painter.setPen(Qt::NoPen);
        painter.setBrush(kTopBar);
        painter.drawRoundedRect(QRectF(0, 0, model.width, 6), 1.5, 1.5);
        if (model.startX < model.endX) {
            painter.setBrush(kRangeBar);
            painter.drawRoundedRect(QRectF(model.startX, model.trackY, model.endX - model.startX, 6), 1.5, 1.5);
        }

        // The time scale.
        QFont tickFont = font();
        tickFont.setPixelSize(10);
        painter.setFont(tickFont);
        const QFontMetrics tickMetrics(tickFont);
        painter.setPen(kTicks);
        for (const ContainerSlider::Tick& tick : model.ticks) {
            painter.drawLine(QPointF(tick.x + 0.5, model.trackY - 5), QPointF(tick.x + 0.5, model.trackY + 11));
            if (tick.label.isEmpty())
                continue;
            const int w = tickMetrics.horizontalAdvance(tick.label);
            const int left = std::clamp(tick.x - w / 2, 0, std::max(0, model.width - w));
            painter.drawText(QPoint(left, model.trackY - 8), tick.label);
        }

        drawHandle(painter, model.startX, model.trackY + 3, kStartHandle, model.startDragged);
        if (model.showEnd)
            drawHandle(painter, model.endX, model.trackY + 3, kEndHandle, model.endDragged);

        painter.setFont(timeFont());
        painter.setPen(text);
        if (!model.lengthText.isEmpty())
            painter.drawText(QPoint(int(model.width * 0.5 - 30), model.height - 2), model.lengthText);
        if (!model.zoomCaption.isEmpty())
            painter.drawText(QPoint(0, 32), model.zoomCaption);
        if (!model.note.isEmpty()) {
            QFont noteFont = font();
            noteFont.setPixelSize(11);
            painter.setFont(noteFont);
            const int w = QFontMetrics(noteFont).horizontalAdvance(model.note);
            painter.drawText(QPoint(std::max(0, model.width - w), 20), model.note);
        }
    }

private:
    static void drawHandle(QPainter& painter, int x, int y, const QColor& colour, bool dragged)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 204));
        painter.drawEllipse(QRectF(x - 5, y - 5, 12, 12));
        painter.setBrush(dragged ? darkened(colour) : colour);
        painter.drawEllipse(QRectF(x - 6, y - 6, 12, 12));
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(x - 6, y - 6, 12, 12));
    }

    ContainerSlider* m_slider;
};

// A time field: its text, caret and selection both ways, its keys and focus
// to the form, and the form's requests for the focus.
void bindTimeField(SliderTimeField& field, QLineEdit* edit)
{
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    edit->setPlaceholderText(QStringLiteral("HH:MM:SS:FF"));
    QFont font = edit->font();
    font.setPixelSize(14);
    edit->setFont(font);
    // Transparent over the control, in the palette's text colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);

    auto lastFocusRequests = std::make_shared<int>(field.focusRequests());
    auto* binding = new ControlBinding(field, { edit }, [&field, edit, lastFocusRequests](ControlChange change) {
        if (change == ControlChange::Destroyed)
            return;
        if (edit->text() != field.text())
            edit->setText(field.text());
        if (change == ControlChange::Appearance) {
            if (field.SelLength > 0)
                edit->setSelection(int(field.SelStart), int(field.SelLength));
            else
                edit->setCursorPosition(int(field.SelStart));
            if (field.focusRequests() != *lastFocusRequests) {
                *lastFocusRequests = field.focusRequests();
                edit->setFocus(Qt::OtherFocusReason);
                edit->setSelection(int(field.SelStart), int(field.SelLength));
            }
        }
    });
    binding->refresh();
    QObject::connect(edit, &QLineEdit::textEdited, binding, [binding, edit](const QString& text) {
        auto* f = static_cast<SliderTimeField*>(binding->control());
        if (!f)
            return;
        // The caret after the typed character.
        f->SelStart = edit->cursorPosition();
        f->SelLength = 0;
        const qint64 caretAfter = edit->cursorPosition();
        f->type(text);
        if (f->text() == text)
            edit->setCursorPosition(int(caretAfter));
    });
    class Relay : public QObject {
    public:
        explicit Relay(ControlBinding* binding)
            : QObject(binding)
            , m_binding(binding)
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* f = static_cast<SliderTimeField*>(m_binding->control());
            if (f) {
                if (event->type() == QEvent::FocusOut)
                    f->focusLost();
                else if (event->type() == QEvent::KeyPress) {
                    auto* key = static_cast<QKeyEvent*>(event);
                    QString text = key->text();
                    if (key->key() == Qt::Key_Enter)
                        text = QStringLiteral("\x03");
                    else if (key->key() == Qt::Key_Return)
                        text = QStringLiteral("\r");
                    if (f->keyDown(text))
                        return true;
                }
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        ControlBinding* m_binding;
    };
    edit->installEventFilter(new Relay(binding));
}

} // namespace

ContainerSliderView::ContainerSliderView(ContainerSlider& slider, QWidget* parent)
    : QWidget(parent)
    , m_canvas(new TimelineCanvas(slider, this))
    , m_startField(new QLineEdit(this))
    , m_endField(new QLineEdit(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_startField->setObjectName(QStringLiteral("StartTimeField"));
    m_endField->setObjectName(QStringLiteral("EndTimeField"));
    m_canvas->setObjectName(QStringLiteral("TimeSliderCanvas"));
    bindTimeField(slider.StartTimeField, m_startField);
    bindTimeField(slider.EndTimeField, m_endField);
    setTabOrder(m_startField, m_endField);
    resize(ContainerSlider::kDesignWidth, ContainerSlider::kDesignHeight);
}

QSize ContainerSliderView::sizeHint() const
{
    return { ContainerSlider::kDesignWidth, ContainerSlider::kDesignHeight };
}

QSize ContainerSliderView::minimumSizeHint() const
{
    return { 300, ContainerSlider::kDesignHeight };
}

void ContainerSliderView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    m_canvas->setGeometry(0, 0, w, h - (ContainerSlider::kDesignHeight - ContainerSlider::kCanvasDesignHeight));
    m_startField->setGeometry(0, h - 25, 102, 22);
    m_endField->setGeometry(w - 103, h - 25, 103, 22);
}
