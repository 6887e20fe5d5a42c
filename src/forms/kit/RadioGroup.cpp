#include "forms/kit/RadioGroup.h"

void RadioGroup::setCaptions(const QStringList& captions)
{
    m_captions = captions;
    m_selected = -1;
    notify(ControlChange::Rows);
}

void RadioGroup::setSelectedIndex(int index)
{
    if (index < 0 || index >= buttonCount())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    if (index >= 0)
        changed();
    else
        notify(ControlChange::Value);
}

void RadioGroup::setValue(int index, bool on)
{
    if (on)
        setSelectedIndex(index);
    else if (index == m_selected)
        setSelectedIndex(-1);
}
