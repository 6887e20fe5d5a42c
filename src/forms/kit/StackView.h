#pragma once

// A stack of rows, each a header with a content below it (or beside it, when
// horizontal), in a scroll area: the settings sidebar of the main window.
// Program code adds, inserts, removes and sorts rows; a row is expanded or
// collapsed when its header asks (resizeView), and the rows behind it move.
//
// This is the stack's arithmetic: the places of the rows and their parts in
// the stack's own coordinates (Control::Left/Top/Width/Height), the scroll
// extent and the expanded flags. The Qt view (ui/StackViewWidget) is a
// scroll area that lays the rows' widgets where these places say.
//
// A stack may own its rows' headers and contents (the owning addView). A
// header's own buttons may empty the stack they stand in (removing a section,
// choosing a codec); so that a header never disappears under its running
// handler, removed rows are kept aside and let go only by a later removal
// that no HandlerScope is open around.

#include "forms/kit/Control.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class StackViewItem;

// Base of row headers; the sidebar's headers derive from it.
class StackViewHeader : public Control {
public:
    using Control::Control;
    StackViewItem* svItem() const { return m_item; }
    void setView(StackViewItem* item) { m_item = item; }
    // Whether the point (in this header's coordinates) lies in the control's
    // size, or in this header's when none is given.
    bool mouseInRect(const Control* control, double x, double y) const;

private:
    StackViewItem* m_item = nullptr;
};

// Base of row contents; the sidebar's section containers derive from it.
class StackViewContent : public Control {
public:
    using Control::Control;
    StackViewItem* svItem() const { return m_item; }
    void setView(StackViewItem* item) { m_item = item; }
    bool mouseInRect(const Control* control, double x, double y) const;
    // A press on the content; false when nobody takes it.
    std::function<bool(qint64 x, qint64 y)> mouseDown;
    bool MouseDown(qint64 x, qint64 y) { return mouseDown ? mouseDown(x, y) : false; }

private:
    StackViewItem* m_item = nullptr;
};

class StackView;

// One row: its header, the content view (a strip along the header's
// trailing edge) and the content.
class StackViewItem : public Control {
public:
    StackViewItem(StackView& stack, StackViewContent& content, StackViewHeader& header);

    StackViewContent& contentControl() const { return *m_content; }
    StackViewHeader& viewHeader() const { return *m_header; }
    StackViewHeader& contentHeader() const { return *m_header; }
    Control& contentView() { return m_contentView; }

    // Free texts for the stack's users: the first letter of the tag names the
    // section of the settings sidebar.
    QString tag;
    QString title;

    bool expanded() const { return m_expanded; }
    // To the other value: the row asks its stack to toggle it (resizeView),
    // so it ends in that state with its places laid out.
    void setExpanded(bool expanded);

    // The row's events, heard by its stack.
    std::function<void(StackViewItem&)> resizeView;
    std::function<void(StackViewItem&)> itemBoundsChanged;
    std::function<void(StackViewItem&)> itemContextChanged;

private:
    friend class StackView;
    StackView* m_stack;
    StackViewContent* m_content;
    StackViewHeader* m_header;
    // Set when the stack owns them (the owning addView).
    std::unique_ptr<StackViewContent> m_ownedContent;
    std::unique_ptr<StackViewHeader> m_ownedHeader;
    Control m_contentView;
    bool m_expanded = false;
};

class StackView : public Control {
public:
    enum Layout { vertical = 0, horizontal = 1 };

    explicit StackView(FormWindow* window = nullptr, QString name = {});
    ~StackView() override;

    // The open step: from now on the scroll extent is kept.
    void open();
    bool isOpen() const { return m_init; }

    // A new row for the content and the header at the end of the stack, after
    // the spacing; none when either is missing.
    StackViewItem* addView(StackViewContent* content, StackViewHeader* header);
    // The same, the stack taking the content and the header.
    StackViewItem* addView(std::unique_ptr<StackViewContent> content, std::unique_ptr<StackViewHeader> header);
    // A new row at `index` (0 to count − 1); the rows from there move back by
    // its size. None when either is missing or the index is out of range.
    StackViewItem* insertView(qint64 index, StackViewContent* content, StackViewHeader* header);
    // Removes the row at `index`; the rows behind it move up by its size.
    // An index out of range changes nothing.
    void removeView(qint64 index);
    // Always false.
    bool removeAll();
    qint64 count() const { return qint64(m_views.size()); }
    // The row at `index`; null out of range.
    StackViewItem* item(qint64 index) const;
    qint64 itemIndex(const StackViewItem* item) const;
    QList<StackViewItem*> views() const;
    void collapseAll(bool flag = true);
    void expandAll(bool flag = true);
    // Orders the rows by the keys (key i belongs to row i), descending when
    // asked, and lays them edge to edge; nothing with fewer than two rows or
    // a key count other than the row count. The keys are sorted as well.
    void sort(QStringList& keys, bool descending);
    // Makes the stack as large as its rows; its left and top stay.
    void sizeToFit();
    // A new size from outside: the rows and their headers follow the edges
    // they are locked to (a vertical stack's rows keep their left, top and
    // right edges), then the scroll extent.
    void resize(qint64 width, qint64 height);

    bool autoCollapase() const { return m_autoCollapse; }
    void setAutoCollapase(bool on);
    qint64 itemSpacing() const { return m_itemSpacing; }
    void setItemSpacing(qint64 spacing);
    Layout orientation() const { return m_orientation; }
    void setOrientation(Layout orientation);
    bool showScroller() const { return m_showScroller; }
    void setShowScroller(bool show);
    bool drawBorder = false;
    QColor borderColor;
    QColor BackgroundColor;
    bool HasBackgroundColor = false;
    bool Transparent = true;

    // The scroll area's length along the stack (and its cross size): never
    // less than the stack's own size.
    qint64 documentWidth() const { return m_documentWidth; }
    qint64 documentHeight() const { return m_documentHeight; }

    // Events.
    std::function<void(StackViewItem&)> itemResized;
    std::function<void(StackViewItem&)> onItemContextChanged;

    // Tells the view that rows came or went.
    void tellRows() { notify(ControlChange::Rows); }

    // Held by a header while one of its handlers runs: removed rows are kept
    // until no handler runs.
    class HandlerScope {
    public:
        HandlerScope() { ++s_running; }
        ~HandlerScope() { --s_running; }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
    };

private:
    friend class StackViewItem;
    std::unique_ptr<StackViewItem> newItem(StackViewContent* content, StackViewHeader* header);
    qint64 lastItemBounds() const;
    void orientationForItem(StackViewItem& item, qint64 position);
    void updateScroller();
    void changeLayoutOrientation();
    void handle_resizeView(StackViewItem& item);
    void handle_itemBoundsChanged(StackViewItem& item);
    void handle_itemContext(StackViewItem& item);
    void moveItems(StackViewItem& item, qint64 newSize, qint64 offset);
    // Takes a removed row aside (see HandlerScope).
    void closeItem(std::unique_ptr<StackViewItem> item);

    std::vector<std::unique_ptr<StackViewItem>> m_views;
    std::vector<std::unique_ptr<StackViewItem>> m_closed;
    static inline int s_running = 0;
    qint64 m_headerWidth = 0;
    qint64 m_headerHeight = 0;
    bool m_init = false;
    StackViewItem* m_lastItem = nullptr;
    StackViewItem* m_lastContext = nullptr;
    bool m_autoCollapse = false;
    qint64 m_itemSpacing = 0;
    Layout m_orientation = vertical;
    bool m_showScroller = false;
    qint64 m_documentWidth = 0;
    qint64 m_documentHeight = 0;
};
