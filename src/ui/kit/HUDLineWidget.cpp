#include "ui/kit/HUDLineWidget.h"

#include "forms/kit/HUDLine.h"
#include "ui/kit/ControlBinding.h"

#include <QPainter>
#include <QPointer>

HUDLineWidget::HUDLineWidget(HUDLine* line, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (line) {
        QPointer<HUDLineWidget> self(this);
        (new ControlBinding(*line, { this }, [self](ControlChange) {
            if (self)
                self->update();
        }))->refresh();
    }
}

QSize HUDLineWidget::sizeHint() const { return { 100, 7 }; }

void HUDLineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    painter.fillRect(QRect(0, HUDLine::upperRow(h), width(), 1), QColor::fromRgb(HUDLine::kUpperColor));
    painter.fillRect(QRect(0, HUDLine::lowerRow(h), width(), 1), QColor::fromRgb(HUDLine::kLowerColor));
}
