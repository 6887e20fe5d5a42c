#include "forms/kit/StackView.h"

#include <algorithm>
#include <numeric>

namespace {

bool inRect(qint64 width, qint64 height, double x, double y)
{
    return x >= 0 && y >= 0 && x < double(width) && y < double(height);
}

} // namespace

bool StackViewHeader::mouseInRect(const Control* control, double x, double y) const
{
    const Control& c = control ? *control : *this;
    return inRect(c.Width(), c.Height(), x, y);
}

bool StackViewContent::mouseInRect(const Control* control, double x, double y) const
{
    const Control& c = control ? *control : *this;
    return inRect(c.Width(), c.Height(), x, y);
}

StackViewItem::StackViewItem(StackView& stack, StackViewContent& content, StackViewHeader& header)
    : m_stack(&stack)
    , m_content(&content)
    , m_header(&header)
{
    if (stack.orientation() == StackView::vertical)
        setBounds(0, 0, stack.Width(), header.Height());
    else
        setBounds(0, 0, header.Width(), stack.Height());
    // The open step: the content view hidden inside the row, the header on
    // top, both bound to the row.
    m_contentView.setBounds(0, 0, Width(), Height());
    m_contentView.setVisible(false);
    content.setBounds(1, 1, content.Width(), content.Height());
    header.setBounds(0, 0, header.Width(), header.Height());
    header.setView(this);
    content.setView(this);
}

void StackViewItem::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    if (resizeView)
        resizeView(*this);
    else
        m_expanded = expanded;
}

StackView::StackView(FormWindow* window, QString name)
    : Control(window, std::move(name))
{
    setBounds(0, 0, 178, 178);
}

StackView::~StackView()
{
    for (auto& item : m_views) {
        item->viewHeader().setView(nullptr);
        item->contentControl().setView(nullptr);
    }
}

void StackView::open()
{
    m_init = true;
    updateScroller();
}

std::unique_ptr<StackViewItem> StackView::newItem(StackViewContent* content, StackViewHeader* header)
{
    auto item = std::make_unique<StackViewItem>(*this, *content, *header);
    item->resizeView = [this](StackViewItem& i) { handle_resizeView(i); };
    item->itemContextChanged = [this](StackViewItem& i) { handle_itemContext(i); };
    item->itemBoundsChanged = [this](StackViewItem& i) { handle_itemBoundsChanged(i); };
    m_headerWidth = header->Width();
    m_headerHeight = header->Height();
    return item;
}

StackViewItem* StackView::addView(StackViewContent* content, StackViewHeader* header)
{
    if (!content || !header)
        return nullptr;
    std::unique_ptr<StackViewItem> item = newItem(content, header);
    const qint64 position = lastItemBounds() + m_itemSpacing;
    if (m_orientation == vertical)
        item->setBounds(0, position, item->Width(), item->Height());
    else
        item->setBounds(position, 0, item->Width(), item->Height());
    orientationForItem(*item, position);
    StackViewItem* added = item.get();
    m_views.push_back(std::move(item));
    updateScroller();
    tellRows();
    return added;
}

StackViewItem* StackView::insertView(qint64 index, StackViewContent* content, StackViewHeader* header)
{
    if (!content || !header)
        return nullptr;
    std::unique_ptr<StackViewItem> item = newItem(content, header);
    if (index < 0 || index >= count())
        return nullptr;
    const StackViewItem& old = *m_views[size_t(index)];
    const qint64 position = m_orientation == vertical ? old.Top() : old.Left();
    StackViewItem* inserted = item.get();
    m_views.insert(m_views.begin() + index, std::move(item));
    orientationForItem(*inserted, position);
    const qint64 size = m_orientation == vertical ? inserted->Height() : inserted->Width();
    moveItems(*inserted, size, size);
    updateScroller();
    tellRows();
    return inserted;
}

StackViewItem* StackView::addView(std::unique_ptr<StackViewContent> content, std::unique_ptr<StackViewHeader> header)
{
    StackViewItem* item = addView(content.get(), header.get());
    if (item) {
        item->m_ownedContent = std::move(content);
        item->m_ownedHeader = std::move(header);
    }
    return item;
}

void StackView::closeItem(std::unique_ptr<StackViewItem> item)
{
    item->viewHeader().setView(nullptr);
    item->contentControl().setView(nullptr);
    if (m_lastItem == item.get())
        m_lastItem = nullptr;
    if (m_lastContext == item.get())
        m_lastContext = nullptr;
    m_closed.push_back(std::move(item));
}

void StackView::removeView(qint64 index)
{
    if (index < 0 || index >= count())
        return;
    StackViewItem& item = *m_views[size_t(index)];
    const qint64 size = m_orientation == vertical ? item.Height() : item.Width();
    moveItems(item, size, -size);
    if (s_running == 0)
        m_closed.clear();
    std::unique_ptr<StackViewItem> removed = std::move(m_views[size_t(index)]);
    m_views.erase(m_views.begin() + index);
    closeItem(std::move(removed));
    updateScroller();
    tellRows();
}

bool StackView::removeAll()
{
    if (s_running == 0)
        m_closed.clear();
    std::vector<std::unique_ptr<StackViewItem>> removed;
    removed.swap(m_views);
    for (auto& item : removed)
        closeItem(std::move(item));
    m_lastItem = nullptr;
    updateScroller();
    tellRows();
    return false;
}

StackViewItem* StackView::item(qint64 index) const
{
    return index >= 0 && index < count() ? m_views[size_t(index)].get() : nullptr;
}

qint64 StackView::itemIndex(const StackViewItem* wanted) const
{
    for (size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i].get() == wanted)
            return qint64(i);
    }
    return -1;
}

QList<StackViewItem*> StackView::views() const
{
    QList<StackViewItem*> list;
    for (const auto& item : m_views)
        list << item.get();
    return list;
}

void StackView::collapseAll(bool)
{
    for (const auto& item : m_views)
        item->setExpanded(false);
}

void StackView::expandAll(bool)
{
    if (m_autoCollapse)
        return;
    for (const auto& item : m_views)
        item->setExpanded(true);
}

void StackView::setAutoCollapase(bool on)
{
    m_autoCollapse = on;
    if (on)
        collapseAll(true);
}

qint64 StackView::lastItemBounds() const
{
    if (m_views.empty())
        return 0;
    const StackViewItem& last = *m_views.back();
    return m_orientation == vertical ? last.Top() + last.Height() : last.Left() + last.Width();
}

void StackView::orientationForItem(StackViewItem& item, qint64 position)
{
    StackViewContent& content = item.contentControl();
    StackViewHeader& header = item.viewHeader();
    if (m_orientation == vertical) {
        qint64 height = m_headerHeight;
        const qint64 width = Width();
        header.setBounds(header.Left(), header.Top(), width, height);
        item.contentView().setBounds(0, height, width, 1);
        if (item.expanded())
            height += content.Height();
        item.setBounds(0, position, width, height);
        content.setBounds(0, -content.Height(), width, content.Height());
    } else {
        qint64 width = m_headerWidth;
        const qint64 height = Height();
        header.setBounds(header.Left(), header.Top(), width, height);
        item.contentView().setBounds(width, 0, 1, height);
        if (item.expanded())
            width += content.Width();
        item.setBounds(position, 0, width, height);
        content.setBounds(-content.Width(), 0, content.Width(), height);
    }
}

void StackView::updateScroller()
{
    if (!m_init)
        return;
    const qint64 edge = lastItemBounds();
    if (m_orientation == vertical) {
        m_documentWidth = Width();
        m_documentHeight = std::max(Height(), edge);
    } else {
        m_documentWidth = std::max(Width(), edge);
        m_documentHeight = Height();
    }
    notify(ControlChange::Appearance);
}

void StackView::setItemSpacing(qint64 spacing)
{
    spacing = std::max<qint64>(0, spacing);
    const qint64 change = spacing - m_itemSpacing;
    if (change == 0) {
        m_itemSpacing = spacing;
        return;
    }
    for (size_t i = m_views.size(); i-- > 1;) {
        StackViewItem& item = *m_views[i];
        if (m_orientation == vertical)
            item.setTop(item.Top() + change * qint64(i));
        else
            item.setLeft(item.Left() + change * qint64(i));
    }
    m_itemSpacing = spacing;
    updateScroller();
}

void StackView::setOrientation(Layout orientation)
{
    if (orientation != vertical)
        orientation = horizontal;
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    changeLayoutOrientation();
}

void StackView::changeLayoutOrientation()
{
    qint64 position = 0;
    for (const auto& item : m_views) {
        orientationForItem(*item, position);
        position = m_orientation == vertical ? item->Top() + item->Height() : item->Left() + item->Width();
    }
    updateScroller();
}

void StackView::setShowScroller(bool show)
{
    m_showScroller = show;
    notify(ControlChange::Appearance);
}

void StackView::sizeToFit()
{
    if (m_views.empty())
        return;
    if (m_orientation == vertical)
        setBounds(Left(), Top(), m_headerWidth, lastItemBounds());
    else
        setBounds(Left(), Top(), lastItemBounds(), m_headerHeight);
}

void StackView::resize(qint64 width, qint64 height)
{
    const qint64 dw = width - Width();
    const qint64 dh = height - Height();
    setBounds(Left(), Top(), width, height);
    for (const auto& item : m_views) {
        for (Control* c : { static_cast<Control*>(item.get()), static_cast<Control*>(&item->viewHeader()),
                 &item->contentView(), static_cast<Control*>(&item->contentControl()) }) {
            if (m_orientation == vertical)
                c->setWidth(c->Width() + dw);
            else
                c->setHeight(c->Height() + dh);
        }
    }
    updateScroller();
}

void StackView::handle_resizeView(StackViewItem& item)
{
    if (!item.m_expanded)
        item.contentView().setVisible(true);
    if (m_autoCollapse && m_lastItem && m_lastItem != &item && m_lastItem->expanded())
        m_lastItem->setExpanded(false);
    item.m_expanded = !item.m_expanded;
    // The row takes its new size and the rows behind it follow.
    const qint64 contentSize = m_orientation == vertical ? item.contentControl().Height() : item.contentControl().Width();
    const qint64 oldSize = m_orientation == vertical ? item.Height() : item.Width();
    const qint64 newSize = (m_orientation == vertical ? m_headerHeight : m_headerWidth)
        + (item.m_expanded ? contentSize : 0);
    if (newSize != oldSize)
        moveItems(item, newSize, newSize - oldSize);
    if (m_orientation == vertical)
        item.contentControl().setTop(item.m_expanded ? 0 : -item.contentControl().Height());
    else
        item.contentControl().setLeft(item.m_expanded ? 0 : -item.contentControl().Width());
    item.contentView().setBounds(item.contentView().Left(), item.contentView().Top(),
        m_orientation == vertical ? item.Width() : (item.m_expanded ? contentSize : 1),
        m_orientation == vertical ? (item.m_expanded ? contentSize : 1) : item.Height());
    updateScroller();
    if (itemResized)
        itemResized(item);
    m_lastItem = &item;
    tellRows();
}

void StackView::handle_itemBoundsChanged(StackViewItem& item)
{
    if (m_orientation != vertical)
        return;
    StackViewContent& content = item.contentControl();
    if (!item.expanded()) {
        content.setTop(-content.Height());
        return;
    }
    const qint64 difference = content.Height() - item.contentView().Height();
    if (difference == 0)
        return;
    content.setTop(content.Top() - difference);
    moveItems(item, item.Height() + difference, difference);
    updateScroller();
}

void StackView::handle_itemContext(StackViewItem& item)
{
    if (&item != m_lastContext && onItemContextChanged)
        onItemContextChanged(item);
    m_lastContext = &item;
}

void StackView::moveItems(StackViewItem& item, qint64 newSize, qint64 offset)
{
    const qint64 first = itemIndex(&item) + 1;
    if (m_orientation == vertical)
        item.setHeight(newSize);
    else
        item.setWidth(newSize);
    for (qint64 i = first; i < count(); ++i) {
        StackViewItem& later = *m_views[size_t(i)];
        if (m_orientation == vertical)
            later.setTop(later.Top() + offset);
        else
            later.setLeft(later.Left() + offset);
    }
}

void StackView::sort(QStringList& keys, bool descending)
{
    if (count() < 2 || keys.size() != count())
        return;
    std::vector<size_t> order(m_views.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) {
        return keys[qsizetype(a)].compare(keys[qsizetype(b)], Qt::CaseInsensitive) < 0;
    });
    std::vector<std::unique_ptr<StackViewItem>> sorted;
    QStringList sortedKeys;
    for (size_t i : order) {
        sorted.push_back(std::move(m_views[i]));
        sortedKeys << keys[qsizetype(i)];
    }
    keys = sortedKeys;
    if (descending)
        std::reverse(sorted.begin(), sorted.end());
    m_views = std::move(sorted);
    qint64 position = 0;
    for (const auto& item : m_views) {
        if (m_orientation == vertical) {
            item->setTop(position);
            position = item->Top() + item->Height();
        } else {
            item->setLeft(position);
            position = item->Left() + item->Width();
        }
    }
    tellRows();
}
