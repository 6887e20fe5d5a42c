#include "forms/kit/ScrollBar.h"

#include <algorithm>

void ScrollBar::setValue(int value)
{
    value = std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
    if (value == m_value)
        return;
    m_value = value;
    changed();
}

void ScrollBar::setMaximum(int maximum)
{
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    notify(ControlChange::Appearance);
    if (m_value > std::max(m_minimum, m_maximum))
        setValue(m_maximum);
}

void ScrollBar::setSteps(int lineStep, int pageStep)
{
    m_lineStep = lineStep;
    m_pageStep = pageStep;
    notify(ControlChange::Appearance);
}
