#pragma once

// The tie between one headless control and the widget(s) that show it. It
// lives as a child of the first widget and ends with it (or earlier, when
// the control goes away first).
//
// Form to widget: every change the control reports reaches `toWidget` with
// the signals of all bound widgets blocked, so nothing echoes back; enabled
// and visible changes are applied here to the bound widgets only.
// Widget to form: the kind-specific code connects the widget's user signals
// and assigns the control through `control()`, which is null once the
// control is gone.

#include "forms/kit/Control.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class ControlBinding : public QObject {
    Q_OBJECT
public:
    using ToWidget = std::function<void(ControlChange)>;

    ControlBinding(Control& control, const QList<QWidget*>& widgets, ToWidget toWidget);
    ~ControlBinding() override;

    Control* control() const { return m_control; }
    QWidget* widget() const { return m_widgets.value(0); }

    // Brings the widgets up to the control's whole state: rows, appearance,
    // value, enabled and visible.
    void refresh();

private:
    void apply(ControlChange change);
    void applyEnabled();
    void applyVisible();

    Control* m_control;
    int m_observerId = 0;
    QList<QPointer<QWidget>> m_widgets;
    ToWidget m_toWidget;
};
