#pragma once

// A progress bar: a value from 0 to its maximum. Setting the value changes
// only what is shown; no handler runs.

#include "forms/kit/Control.h"

#include <algorithm>

class ProgressBar : public Control {
public:
    explicit ProgressBar(FormWindow* window = nullptr, QString name = {}, int maximum = 100)
        : Control(window, std::move(name))
        , m_maximum(std::max(0, maximum))
    {
    }

    int Maximum() const { return m_maximum; }
    // A new maximum clamps the value to it.
    void setMaximum(int maximum)
    {
        maximum = std::max(0, maximum);
        if (maximum == m_maximum)
            return;
        m_maximum = maximum;
        m_value = std::min(m_value, m_maximum);
        notify(ControlChange::Value);
    }
    int Value() const { return m_value; }
    // A value outside 0 to the maximum is clamped.
    void setValue(int value)
    {
        value = std::clamp(value, 0, m_maximum);
        if (value == m_value)
            return;
        m_value = value;
        notify(ControlChange::Value);
    }

private:
    int m_maximum;
    int m_value = 0;
};
