#include "ui/kit/SwitchButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 36;
constexpr int kHeight = 20;
constexpr int kKnobMargin = 2;

} // namespace

SwitchButton::SwitchButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchButton::sizeHint() const { return { kWidth, kHeight }; }

void SwitchButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const bool dark = colours.color(QPalette::Window).lightness() < 128;

    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor fill = isChecked() ? colours.color(group, QPalette::Highlight)
                              : (dark ? colours.color(group, QPalette::Light) : colours.color(group, QPalette::Mid));
    if (!isEnabled())
        fill.setAlphaF(0.5);
    painter.setPen(QPen(colours.color(group, QPalette::Shadow).lighter(dark ? 150 : 250), 0.8));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 2 * kKnobMargin;
    const qreal left = isChecked() ? track.right() - kKnobMargin - knob : track.left() + kKnobMargin;
    painter.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(230, 230, 230));
    painter.drawEllipse(QRectF(left, track.top() + kKnobMargin, knob, knob));

    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    }
}
