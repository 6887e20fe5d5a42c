#include "forms/kit/ListBox.h"

#include <algorithm>

void ListBox::setColumnCount(int count)
{
    count = std::max(1, count);
    if (count == m_columnCount)
        return;
    m_columnCount = count;
    for (int r = 0; r < m_rows.count(); ++r)
        m_rows.at(r).cells.resize(count);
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
    Row r { cells, tag };
    r.cells.resize(m_columnCount);
    m_lastAdded = m_rows.insert(row, std::move(r));
    notify(ControlChange::Rows);
}

void ListBox::removeRow(int row)
{
    if (!m_rows.remove(row))
        return;
    settleFirstSelected();
    notify(ControlChange::Rows);
}

void ListBox::removeAllRows()
{
    m_rows.clear();
    m_lastAdded = -1;
    notify(ControlChange::Rows);
}

void ListBox::appendRows(std::vector<NewRow> rows)
{
    if (rows.empty())
        return;
    for (NewRow& row : rows) {
        Row r { std::move(row.cells), std::move(row.tag) };
        r.cells.resize(m_columnCount);
        m_lastAdded = m_rows.insert(m_rows.count(), std::move(r));
    }
    notify(ControlChange::Rows);
}

void ListBox::replaceRows(std::vector<NewRow> rows)
{
    m_rows.clear();
    m_lastAdded = -1;
    for (NewRow& row : rows) {
        Row r { std::move(row.cells), std::move(row.tag) };
        r.cells.resize(m_columnCount);
        m_lastAdded = m_rows.insert(m_rows.count(), std::move(r));
    }
    notify(ControlChange::Rows);
}

QString ListBox::cellText(int row, int column) const
{
    return m_rows.valid(row) ? m_rows.at(row).cells.value(column) : QString();
}

void ListBox::setCellText(int row, int column, const QString& text)
{
    if (!m_rows.valid(row) || column < 0 || column >= m_columnCount)
        return;
    QString& cell = m_rows.at(row).cells[column];
    if (cell == text)
        return;
    cell = text;
    notify(ControlChange::Rows);
}

bool ListBox::editCell(int row, int column, const QString& text)
{
    if (!m_rows.valid(row) || column < 0 || column >= m_columnCount)
        return false;
    if (m_cellRule && !m_cellRule(row, column, text))
        return false;
    setCellText(row, column, text);
    if (cellEditedHandler)
        cellEditedHandler(row, column);
    return true;
}

QStringList ListBox::rowCells(int row) const { return m_rows.valid(row) ? m_rows.at(row).cells : QStringList(); }

QVariant ListBox::rowTag(int row) const { return m_rows.valid(row) ? m_rows.at(row).tag : QVariant(); }

void ListBox::setRowTag(int row, const QVariant& tag)
{
    if (m_rows.valid(row))
        m_rows.at(row).tag = tag;
}

void ListBox::setSelectedRowIndex(int row)
{
    bool othersChanged = false;
    for (int r = 0; r < m_rows.count(); ++r) {
        const bool wanted = r == row;
        if (m_rows.at(r).selected != wanted) {
            m_rows.at(r).selected = wanted;
            othersChanged = true;
        }
    }
    if (m_rows.select(row) || othersChanged)
        changed();
}

int ListBox::SelCount() const
{
    return int(std::count_if(m_rows.all().begin(), m_rows.all().end(), [](const Row& r) { return r.selected; }));
}

void ListBox::setSelected(int row, bool selected)
{
    if (!m_rows.valid(row) || m_rows.at(row).selected == selected)
        return;
    m_rows.at(row).selected = selected;
    settleFirstSelected();
    changed();
}

QList<int> ListBox::selectedRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_rows.count(); ++r) {
        if (m_rows.at(r).selected)
            rows << r;
    }
    return rows;
}

bool ListBox::settleFirstSelected()
{
    int first = -1;
    for (int r = 0; r < m_rows.count() && first < 0; ++r) {
        if (m_rows.at(r).selected)
            first = r;
    }
    return m_rows.select(first);
}
