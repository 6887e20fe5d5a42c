#include "forms/kit/SliderControl.h"

#include <cmath>

namespace {
Integer clampToRange(Integer v, Integer minimum, Integer maximum)
{
    if (v < minimum)
        v = minimum;
    if (v > maximum)
        v = maximum;
    return v;
}
} // namespace

void SliderControl::setValue(Integer value)
{
    m_value = clampToRange(value, m_minimum, m_maximum);
    report();
}

void SliderControl::dragTo(Integer value)
{
    m_value = clampToRange(value, m_minimum, m_maximum);
    if (m_value != m_lastValue)
        report();
}

void SliderControl::report()
{
    // The handler runs before the value counts as reported, so it may still
    // change the caption or the divider that the view shows next.
    raiseChange();
    m_lastValue = m_value;
    notify(ControlChange::Value);
}

void SliderControl::setMinimum(Integer minimum)
{
    if (minimum == m_minimum)
        return;
    m_minimum = minimum;
    notify(ControlChange::Appearance);
}

void SliderControl::setMaximum(Integer maximum)
{
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    notify(ControlChange::Appearance);
}

void SliderControl::setSliderName(const QString& name)
{
    if (name == m_sliderName)
        return;
    m_sliderName = name;
    notify(ControlChange::Appearance);
}

void SliderControl::open()
{
    m_lastValue = -1;
    opening();
    if (m_openHandler) {
        const Handler handler = m_openHandler;
        handler();
    }
    notify(ControlChange::Appearance);
}

QString SliderControl::numberText(double dividend, Integer divider)
{
    if (divider == 0)
        return {};
    const double quotient = dividend / double(divider);
    if (quotient == std::trunc(quotient) && std::abs(quotient) < 1e15)
        return QString::number(qint64(quotient));
    return QString::number(quotient, 'g', 7);
}
