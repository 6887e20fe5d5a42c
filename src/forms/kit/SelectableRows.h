#pragma once

// The rows of a popup menu or list box with the index of the selected row
// (-1 for none). Inserting or removing rows keeps the same row selected; a
// removed selected row leaves none selected.

#include <algorithm>
#include <vector>

template <class Row> class SelectableRows {
public:
    int count() const { return int(m_rows.size()); }
    bool valid(int row) const { return row >= 0 && row < count(); }
    const Row& at(int row) const { return m_rows[size_t(row)]; }
    Row& at(int row) { return m_rows[size_t(row)]; }
    const std::vector<Row>& all() const { return m_rows; }

    void append(Row r) { m_rows.push_back(std::move(r)); }
    // Returns where the row went: `row`, kept within the rows.
    int insert(int row, Row r)
    {
        row = std::clamp(row, 0, count());
        m_rows.insert(m_rows.begin() + row, std::move(r));
        if (m_selected >= row)
            ++m_selected;
        return row;
    }
    bool remove(int row)
    {
        if (!valid(row))
            return false;
        m_rows.erase(m_rows.begin() + row);
        if (m_selected == row)
            m_selected = -1;
        else if (m_selected > row)
            --m_selected;
        return true;
    }
    void clear()
    {
        m_rows.clear();
        m_selected = -1;
    }

    int selected() const { return m_selected; }
    // Selects `row` (-1 when it is no row); true when the selection changed.
    bool select(int row)
    {
        if (!valid(row))
            row = -1;
        if (row == m_selected)
            return false;
        m_selected = row;
        return true;
    }

private:
    std::vector<Row> m_rows;
    int m_selected = -1;
};
