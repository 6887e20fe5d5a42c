#include "forms/ListBox.h"

#include <algorithm>

void ListBox::setColumnCount(int count)
{
    count = std::max(1, count);
    if (count == m_columnCount)
        return;
    m_columnCount = count;
    for (Row& r : m_rows)
        r.cells.resize(count);
    notify(ControlChange::Rows);
}

void ListBox::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    notify(ControlChange::Rows);
}

void ListBox::addRow(const QStringList& cells, const QVariant& tag) { insertRow(rowCount(), cells, tag); }

void ListBox::insertRow(int row, const QStringList& cells, const QVariant& tag)
{
    row = std::clamp(row, 0, rowCount());
    Row r { cells, tag };
    r.cells.resize(m_columnCount);
    m_rows.insert(m_rows.begin() + row, std::move(r));
    if (m_selected >= row)
        ++m_selected;
    m_lastAdded = row;
    notify(ControlChange::Rows);
}

void ListBox::removeRow(int row)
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

void ListBox::removeAllRows()
{
    m_rows.clear();
    m_selected = -1;
    m_lastAdded = -1;
    notify(ControlChange::Rows);
}

QString ListBox::cellText(int row, int column) const
{
    return validRow(row) ? m_rows[size_t(row)].cells.value(column) : QString();
}

void ListBox::setCellText(int row, int column, const QString& text)
{
    if (!validRow(row) || column < 0 || column >= m_columnCount)
        return;
    QString& cell = m_rows[size_t(row)].cells[column];
    if (cell == text)
        return;
    cell = text;
    notify(ControlChange::Rows);
}

QStringList ListBox::rowCells(int row) const { return validRow(row) ? m_rows[size_t(row)].cells : QStringList(); }

QVariant ListBox::rowTag(int row) const { return validRow(row) ? m_rows[size_t(row)].tag : QVariant(); }

void ListBox::setRowTag(int row, const QVariant& tag)
{
    if (validRow(row))
        m_rows[size_t(row)].tag = tag;
}

void ListBox::setSelectedRowIndex(int row)
{
    if (!validRow(row))
        row = -1;
    if (row == m_selected)
        return;
    m_selected = row;
    changed();
}
