#pragma once

// A popup menu: rows of text, each with an optional tag, and the selected
// row (-1 for none). Selecting another row raises the change handler;
// selecting the row that is already selected does not.

#include "forms/kit/Control.h"
#include "forms/kit/SelectableRows.h"

#include <QStringList>
#include <QVariant>

class PopupMenu : public Control {
public:
    using Control::Control;

    int rowCount() const { return m_rows.count(); }
    QString rowText(int row) const;
    void setRowText(int row, const QString& text);
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    QStringList rows() const;
    // A row may be shown but not chosen by the user (disabled), or left out
    // of the list the user sees (hidden). Code may still select either.
    // Every row starts enabled and shown; the flags stay with the row.
    bool rowEnabled(int row) const;
    void setRowEnabled(int row, bool enabled);
    bool rowVisible(int row) const;
    void setRowVisible(int row, bool visible);

    // Adding and inserting rows keeps the selected row selected.
    void addRow(const QString& text, const QVariant& tag = {});
    void addRows(const QStringList& texts);
    void insertRow(int row, const QString& text, const QVariant& tag = {});
    // Removing the selected row leaves no row selected; neither this nor
    // removing all rows raises the change handler.
    void removeRow(int row);
    void removeAllRows();
    // Replaces every row at once: no row is selected afterwards, no handler runs.
    void setRows(const QStringList& texts);

    int SelectedRowIndex() const { return m_rows.selected(); }
    // An index outside the rows selects nothing (-1).
    virtual void setSelectedRowIndex(int row);
    // The same selection under the name most windows use for it.
    int ListIndex() const { return SelectedRowIndex(); }
    void setListIndex(int row) { setSelectedRowIndex(row); }

    // Text of the selected row; empty when none is selected.
    virtual QString text() const;
    QVariant selectedRowTag() const { return rowTag(SelectedRowIndex()); }

    // Selects the first row whose text equals `text` ignoring letter case, or
    // the first row when none does. Without rows nothing is selected.
    void setString(const QString& text);
    // The first row whose text equals `text` ignoring letter case, or -1.
    int findRow(const QString& text) const;

protected:
    void setSelectionQuietly(int row) { m_rows.select(row); }

private:
    struct Row {
        QString text;
        QVariant tag;
        bool enabled = true;
        bool visible = true;
    };
    SelectableRows<Row> m_rows;
};
