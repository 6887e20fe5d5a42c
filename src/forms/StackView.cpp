#include "forms/StackView.h"

#include "forms/SideBarHeader.h"

StackViewItem::StackViewItem() = default;
StackViewItem::~StackViewItem() = default;

StackView::~StackView() = default;

bool StackView::removeAll()
{
    if (s_running == 0)
        m_closed.clear();
    for (auto& row : m_rows)
        m_closed.push_back(std::move(row));
    m_rows.clear();
    notify(ControlChange::Rows);
    return false;
}

StackViewItem* StackView::addView(StackViewContent content, std::unique_ptr<SideBarHeader> header)
{
    if (!header)
        return nullptr;
    auto row = std::make_unique<StackViewItem>();
    row->m_header = std::move(header);
    row->m_content = std::move(content);
    m_rows.push_back(std::move(row));
    notify(ControlChange::Rows);
    return m_rows.back().get();
}

StackViewItem* StackView::item(Integer index) const
{
    if (index < 0 || index >= Integer(m_rows.size()))
        return nullptr;
    return m_rows[size_t(index)].get();
}
