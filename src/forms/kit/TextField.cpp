#include "forms/kit/TextField.h"

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

bool TextField::type(const QString& text)
{
    if (!acceptsTyping(text)) {
        // The view shows the kept text again.
        notify(ControlChange::Value);
        return false;
    }
    setText(text);
    raiseKeyUp();
    return true;
}

void TextField::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    notify(ControlChange::Appearance);
}
