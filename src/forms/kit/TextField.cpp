#include "forms/kit/TextField.h"

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

void TextField::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    notify(ControlChange::Appearance);
}
