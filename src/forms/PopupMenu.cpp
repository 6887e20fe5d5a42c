#include "forms/PopupMenu.h"

#include <algorithm>

QString PopupMenu::rowText(int row) const { return validRow(row) ? m_rows[size_t(row)].text : QString(); }

void PopupMenu::setRowText(int row, const QString& text)
{
    if (!validRow(row) || m_rows[size_t(row)].text == text)
        return;
    m_rows[size_t(row)].text = text;
    notify(ControlChange::Rows);
}

QVariant PopupMenu::rowTag(int row) const { return validRow(row) ? m_rows[size_t(row)].tag : QVariant(); }

void PopupMenu::setRowTag(int row, const QVariant& tag)
{
    if (validRow(row))
        m_rows[size_t(row)].tag = tag;
}

QStringList PopupMenu::rows() const
{
    QStringList texts;
    texts.reserve(rowCount());
    for (const Row& r : m_rows)
        texts << r.text;
    return texts;
}

void PopupMenu::addRow(const QString& text, const QVariant& tag)
{
    m_rows.push_back({ text, tag });
    notify(ControlChange::Rows);
}

void PopupMenu::addRows(const QStringList& texts)
{
    for (const QString& t : texts)
        m_rows.push_back({ t, {} });
    notify(ControlChange::Rows);
}

void PopupMenu::insertRow(int row, const QString& text, const QVariant& tag)
{
    row = std::clamp(row, 0, rowCount());
    m_rows.insert(m_rows.begin() + row, Row { text, tag });
    if (m_selected >= row)
        ++m_selected;
    notify(ControlChange::Rows);
}

void PopupMenu::removeRow(int row)
{
    if (!validRow(row))
        return;
    m_rows.erase(m_rows.begin() + row);
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    notify(ControlChange::Rows);
}

void PopupMenu::removeAllRows()
{
    m_rows.clear();
    m_selected = -1;
    notify(ControlChange::Rows);
}

void PopupMenu::setRows(const QStringList& texts)
{
    m_rows.clear();
    m_selected = -1;
    addRows(texts);
}

void PopupMenu::setSelectedRowIndex(int row)
{
    if (!validRow(row))
        row = -1;
    if (row == m_selected)
        return;
    m_selected = row;
    changed();
}

QString PopupMenu::text() const { return rowText(m_selected); }

int PopupMenu::findRow(const QString& text) const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (m_rows[size_t(i)].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void PopupMenu::setString(const QString& text)
{
    if (m_rows.empty())
        return;
    const int row = findRow(text);
    setSelectedRowIndex(row >= 0 ? row : 0);
}
