#pragma once

// A list box: rows of cells in columns, a tag per row, optional column
// headings and the selected rows. SelectedRowIndex is the first selected row
// (-1 for none); further rows can be added to the selection one by one.
// Changing the selection raises the change handler; filling and emptying the
// list does not.

#include <functional>
#include "forms/kit/Control.h"
#include "forms/kit/SelectableRows.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

class ListBox : public Control {
public:
    explicit ListBox(FormWindow* window = nullptr, QString name = {}, int columnCount = 1)
        : Control(window, std::move(name))
        , m_columnCount(std::max(1, columnCount))
    {
    }

    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    QString heading(int column) const { return m_headings.value(column); }
    const QStringList& headings() const { return m_headings; }
    void setHeadings(const QStringList& headings);

    int rowCount() const { return m_rows.count(); }
    // `cells` fills the columns from the left; missing cells are empty.
    void addRow(const QStringList& cells, const QVariant& tag = {});
    void insertRow(int row, const QStringList& cells, const QVariant& tag = {});
    // Removing the selected row leaves no row selected; no handler runs.
    void removeRow(int row);
    void removeAllRows();
    // Many rows at once, told to the observers as one change: appended after
    // the last row, or in place of all rows (the selection goes).
    struct NewRow {
        QStringList cells;
        QVariant tag;
    };
    void appendRows(std::vector<NewRow> rows);
    void replaceRows(std::vector<NewRow> rows);
    int lastAddedRowIndex() const { return m_lastAdded; }

    // Columns whose cells the user may edit in place (none by default); an
    // edit sets the cell's text as setCellText does.
    const QList<int>& editableColumns() const { return m_editableColumns; }
    void setEditableColumns(const QList<int>& columns)
    {
        m_editableColumns = columns;
        notify(ControlChange::Appearance);
    }

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // The user's edit of a cell in place: a text the cell rule refuses
    // leaves the cell as it was (false); otherwise the cell takes it and
    // the cell handler runs.
    using CellRule = std::function<bool(int row, int column, const QString& text)>;
    void setCellRule(CellRule rule) { m_cellRule = std::move(rule); }
    std::function<void(int row, int column)> cellEditedHandler;
    bool editCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);

    int SelectedRowIndex() const { return m_rows.selected(); }
    // Selects that row alone; an index outside the rows selects nothing (-1).
    void setSelectedRowIndex(int row);
    // The number of selected rows, and whether a row is one of them.
    int SelCount() const;
    bool Selected(int row) const { return m_rows.valid(row) && m_rows.at(row).selected; }
    // Adds the row to the selection or takes it out; others stay as they are.
    void setSelected(int row, bool selected);
    // The selected rows, in row order.
    QList<int> selectedRows() const;
    int ListIndex() const { return SelectedRowIndex(); }
    void setListIndex(int row) { setSelectedRowIndex(row); }

private:
    struct Row {
        QStringList cells;
        QVariant tag;
        bool selected = false;
    };
    // The first selected row becomes SelectedRowIndex; true when it changed.
    bool settleFirstSelected();
    int m_columnCount;
    QList<int> m_editableColumns;
    QStringList m_headings;
    SelectableRows<Row> m_rows;
    int m_lastAdded = -1;
    CellRule m_cellRule;
};
