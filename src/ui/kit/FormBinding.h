#pragma once

// Two-way bindings of the headless controls to the Qt widgets that show
// them. Each bind() brings the widget up to the control's state, keeps it
// there (only this widget is touched when the control's rows, value,
// enabled or visible state change) and turns the user's edits into
// assignments to the control, which raise its change handler as code would.
// The binding lives as long as the widget; it returns the tie so a caller
// may refresh it.

#include "ui/kit/ControlBinding.h"

#include <QList>

class CheckBox;
class ColourSwatch;
class ComboBox;
class FormWindow;
class Label;
class ListBox;
class PagePanel;
class PictureBox;
class PopupMenu;
class PushButton;
class RadioButton;
class RadioGroup;
class SegmentedControl;
class SliderControl;
class TextArea;
class TextField;
class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSlider;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace FormBinding {

ControlBinding* bind(PopupMenu& popup, QComboBox* combo);
// The combo box is made editable.
ControlBinding* bind(ComboBox& combo, QComboBox* widget);
// Check boxes and switches, on any checkable button.
ControlBinding* bind(CheckBox& check, QAbstractButton* button);
// A lone radio button of a form-made group (RadioButton::makeGroup).
ControlBinding* bind(RadioButton& radio, QAbstractButton* button);
// One radio button per button of the group, in order.
ControlBinding* bind(RadioGroup& group, const QList<QAbstractButton*>& buttons);
ControlBinding* bind(TextField& field, QLineEdit* edit);
ControlBinding* bind(TextArea& area, QPlainTextEdit* edit);
ControlBinding* bind(Label& label, QLabel* widget);
// A label that shows the note of a control (Control::note), hidden while
// the control has none or is hidden. Lives as long as the label.
void bindNote(Control& control, QLabel* label);
// A swatch shows its fill colour; a click on the button clicks the swatch.
ControlBinding* bind(ColourSwatch& swatch, QAbstractButton* button);
// The picture at its own size, centred in the label.
ControlBinding* bind(PictureBox& box, QLabel* widget);
// `valueLabel` (may be null) shows the slider's caption and number.
ControlBinding* bind(SliderControl& slider, QSlider* widget, QLabel* valueLabel);
// A single-column list box on a list widget, any list box on a tree widget.
ControlBinding* bind(ListBox& list, QListWidget* widget);
ControlBinding* bind(ListBox& list, QTreeWidget* widget);
ControlBinding* bind(PushButton& button, QAbstractButton* widget);
// The button shows the rectangle's colour; a click is the rectangle's click.
ControlBinding* bind(SegmentedControl& segments, QTabBar* tabs);
// One checkable button per segment, in order.
ControlBinding* bind(SegmentedControl& segments, const QList<QAbstractButton*>& buttons);
ControlBinding* bind(PagePanel& pages, QStackedWidget* stack);
ControlBinding* bind(PagePanel& pages, QTabWidget* tabs);

// A window's view: shown and hidden with the form, titled after it; closing
// the view hides the form.
void bind(FormWindow& form, QWidget* window);

} // namespace FormBinding
