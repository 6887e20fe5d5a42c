#include "ui/kit/BoundWidgets.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/SliderControl.h"
#include "forms/kit/TextField.h"
#include "ui/kit/ControlBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace BoundWidgets {

QLabel* label(Label& control, QWidget* parent, Qt::Alignment alignment)
{
    auto* widget = make<QLabel>(control, parent);
    widget->setAlignment(alignment);
    return widget;
}

QComboBox* popup(PopupMenu& control, QWidget* parent) { return make<QComboBox>(control, parent); }
QLineEdit* field(TextField& control, QWidget* parent) { return make<QLineEdit>(control, parent); }
QCheckBox* check(CheckBox& control, QWidget* parent) { return make<QCheckBox>(control, parent); }
QPushButton* button(PushButton& control, QWidget* parent) { return make<QPushButton>(control, parent); }

QSlider* slider(SliderControl& control, QWidget* parent, QLabel* valueLabel)
{
    auto* widget = new QSlider(Qt::Horizontal, parent);
    widget->setObjectName(control.name());
    FormBinding::bind(control, widget, valueLabel);
    return widget;
}

QProgressBar* progress(ProgressBar& bar, QWidget* parent)
{
    auto* widget = new QProgressBar(parent);
    widget->setObjectName(bar.name());
    widget->setTextVisible(false);
    (new ControlBinding(bar, { widget }, [&bar, widget](ControlChange) {
        widget->setRange(0, std::max(bar.Maximum(), 0));
        widget->setValue(bar.Value());
    }))->refresh();
    return widget;
}

} // namespace BoundWidgets
