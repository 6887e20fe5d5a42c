#pragma once

// A scroll bar: an integer value between its minimum and maximum, moved by
// a line step and a page step. Every change of the value, by the user or by
// code, raises the change handler; a maximum below the value brings the
// value down to it (and raises the handler). A maximum below the minimum
// leaves the bar without travel, its value at the minimum.

#include "forms/kit/Control.h"

class ScrollBar : public Control {
public:
    using Control::Control;

    int value() const { return m_value; }
    void setValue(int value);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    // The maximum as asked; the bar's travel ends at the larger of it and
    // the minimum.
    void setMaximum(int maximum);
    int LineStep() const { return m_lineStep; }
    int PageStep() const { return m_pageStep; }
    void setSteps(int lineStep, int pageStep);

private:
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_lineStep = 1;
    int m_pageStep = 100;
};
