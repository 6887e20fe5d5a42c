#include "forms/kit/ComboBox.h"

void ComboBox::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (SelectedRowIndex() >= 0 && rowText(SelectedRowIndex()) != text)
        setSelectionQuietly(-1);
    changed();
}

bool ComboBox::type(const QString& text)
{
    if (!acceptsTyping(text)) {
        notify(ControlChange::Value);
        return false;
    }
    setText(text);
    raiseKeyUp();
    return true;
}

void ComboBox::setSelectedRowIndex(int row)
{
    if (row < 0 || row >= rowCount())
        row = -1;
    const QString text = row >= 0 ? rowText(row) : m_text;
    if (row == SelectedRowIndex() && text == m_text)
        return;
    setSelectionQuietly(row);
    m_text = text;
    changed();
}
