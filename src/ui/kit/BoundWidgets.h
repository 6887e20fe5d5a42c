#pragma once

// The widgets a view makes for one control of its form: each bound both ways
// to the control (FormBinding) and named after it, so that a test driver
// finds every control of a window by its name. Views add only what is their
// own (sizes, fonts, validators, layouts).

#include "forms/kit/Control.h"
#include "ui/kit/FormBinding.h"

#include <Qt>

class ProgressBar;
class QCheckBox;
class QProgressBar;
class QPushButton;

namespace BoundWidgets {

// A new `Widget` under `parent` for `control`, named and bound.
template <class Widget, class ControlT> Widget* make(ControlT& control, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(control.name());
    FormBinding::bind(control, widget);
    return widget;
}

QLabel* label(Label& control, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QComboBox* popup(PopupMenu& control, QWidget* parent);
QLineEdit* field(TextField& control, QWidget* parent);
QCheckBox* check(CheckBox& control, QWidget* parent);
QPushButton* button(PushButton& control, QWidget* parent);
// A horizontal slider; `valueLabel` (may be null) shows its caption and
// number.
QSlider* slider(SliderControl& control, QWidget* parent, QLabel* valueLabel);
// A bar without text; a maximum of 0 (or less) shows that work goes on
// without an amount.
QProgressBar* progress(ProgressBar& bar, QWidget* parent);

} // namespace BoundWidgets
