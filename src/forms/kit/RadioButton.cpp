#include "forms/kit/RadioButton.h"

void RadioButton::setValue(bool on)
{
    if (on == m_value)
        return;
    m_value = on;
    if (!on) {
        notify(ControlChange::Value);
        return;
    }
    for (RadioButton* other : m_group) {
        if (other != this && other->m_value) {
            other->m_value = false;
            other->notify(ControlChange::Value);
        }
    }
    changed();
}

void RadioButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notify(ControlChange::Appearance);
}

void RadioButton::makeGroup(std::initializer_list<RadioButton*> buttons)
{
    for (RadioButton* button : buttons)
        button->m_group.assign(buttons.begin(), buttons.end());
}
