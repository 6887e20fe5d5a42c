#include "forms/kit/PopupMenu.h"

QString PopupMenu::rowText(int row) const { return m_rows.valid(row) ? m_rows.at(row).text : QString(); }

void PopupMenu::setRowText(int row, const QString& text)
{
    if (!m_rows.valid(row) || m_rows.at(row).text == text)
        return;
    m_rows.at(row).text = text;
    notify(ControlChange::Rows);
}

QVariant PopupMenu::rowTag(int row) const { return m_rows.valid(row) ? m_rows.at(row).tag : QVariant(); }

void PopupMenu::setRowTag(int row, const QVariant& tag)
{
    if (m_rows.valid(row))
        m_rows.at(row).tag = tag;
}

bool PopupMenu::rowEnabled(int row) const { return m_rows.valid(row) && m_rows.at(row).enabled; }

void PopupMenu::setRowEnabled(int row, bool enabled)
{
    if (!m_rows.valid(row) || m_rows.at(row).enabled == enabled)
        return;
    m_rows.at(row).enabled = enabled;
    notify(ControlChange::Rows);
}

bool PopupMenu::rowVisible(int row) const { return m_rows.valid(row) && m_rows.at(row).visible; }

void PopupMenu::setRowVisible(int row, bool visible)
{
    if (!m_rows.valid(row) || m_rows.at(row).visible == visible)
        return;
    m_rows.at(row).visible = visible;
    notify(ControlChange::Rows);
}

QStringList PopupMenu::rows() const
{
    QStringList texts;
    texts.reserve(rowCount());
    for (const Row& r : m_rows.all())
        texts << r.text;
    return texts;
}

void PopupMenu::addRow(const QString& text, const QVariant& tag)
{
    m_rows.append({ text, tag, true, true });
    notify(ControlChange::Rows);
}

void PopupMenu::addRows(const QStringList& texts)
{
    for (const QString& t : texts)
        m_rows.append({ t, {}, true, true });
    notify(ControlChange::Rows);
}

void PopupMenu::insertRow(int row, const QString& text, const QVariant& tag)
{
    m_rows.insert(row, { text, tag, true, true });
    notify(ControlChange::Rows);
}

void PopupMenu::removeRow(int row)
{
    if (m_rows.remove(row))
        notify(ControlChange::Rows);
}

void PopupMenu::removeAllRows()
{
    m_rows.clear();
    notify(ControlChange::Rows);
}

void PopupMenu::setRows(const QStringList& texts)
{
    m_rows.clear();
    addRows(texts);
}

void PopupMenu::setSelectedRowIndex(int row)
{
    if (m_rows.select(row))
        changed();
}

QString PopupMenu::text() const { return rowText(SelectedRowIndex()); }

int PopupMenu::findRow(const QString& text) const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (m_rows.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void PopupMenu::setString(const QString& text)
{
    if (rowCount() == 0)
        return;
    const int row = findRow(text);
    setSelectedRowIndex(row >= 0 ? row : 0);
}
