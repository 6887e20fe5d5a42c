#include "forms/kit/CheckBox.h"

void CheckBox::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    changed();
}

void CheckBox::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    notify(ControlChange::Appearance);
}
