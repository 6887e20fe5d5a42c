#pragma once

// A page panel: a stack of pages of which one is shown. Showing another page
// raises the change handler.

#include "forms/kit/Control.h"

class PagePanel : public Control {
public:
    explicit PagePanel(FormWindow* window = nullptr, QString name = {}, int pageCount = 1)
        : Control(window, std::move(name))
        , m_pageCount(pageCount)
    {
    }

    int pageCount() const { return m_pageCount; }

    int panelIndex() const { return m_index; }
    // An index outside the pages is ignored.
    void setPanelIndex(int index)
    {
        if (index < 0 || index >= m_pageCount || index == m_index)
            return;
        m_index = index;
        changed();
    }

private:
    int m_pageCount;
    int m_index = 0;
};
