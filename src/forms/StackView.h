#pragma once

// A vertical stack of titled rows, as the settings sidebar uses it: each row
// pairs a header (SideBarHeader) with an empty content of a named kind, and
// carries a tag and a title for whoever fills the stack. Rows are added at
// the end and only ever removed all at once, so a row's index is its place
// from the top.
//
// A header's own buttons rebuild the stack they stand in (removing a section,
// choosing a codec). So that a header never disappears under its running
// handler, removed rows are kept aside and let go only by a later
// removeAll() that no header handler is running under.
//
// Views hear ControlChange::Rows after every removeAll() and addView(); they
// let go of the old rows at once and rebuild when they next paint.

#include "forms/Control.h"
#include "model/FieldTypes.h"

#include <QString>

#include <memory>
#include <vector>

class SideBarHeader;

struct StackViewContent {
    QString className; // "ContainerGeneral", "ContainerVideo", ...
    QString title; // "General", "Video", ...
    int width = 280;
    int height = 2;
};

class StackViewItem {
public:
    StackViewItem();
    ~StackViewItem();

    QString tag;
    QString title;
    // Every row of the sidebar is collapsed: only its header shows.
    bool expanded = false;

    SideBarHeader& header() const { return *m_header; }
    const StackViewContent& content() const { return m_content; }

private:
    friend class StackView;
    std::unique_ptr<SideBarHeader> m_header;
    StackViewContent m_content;
};

class StackView : public Control {
public:
    using Control::Control;
    ~StackView() override;

    // Closes every row with its header and content. Always false.
    bool removeAll();
    // Adds a row below the last one and returns it; none (adding nothing)
    // when the header is missing.
    StackViewItem* addView(StackViewContent content, std::unique_ptr<SideBarHeader> header);
    Integer count() const { return Integer(m_rows.size()); }
    // The row at `index`; null outside 0 .. count() - 1.
    StackViewItem* item(Integer index) const;

    // Held by a header while one of its handlers runs (see above).
    class HandlerScope {
    public:
        HandlerScope() { ++s_running; }
        ~HandlerScope() { --s_running; }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
    };

private:
    std::vector<std::unique_ptr<StackViewItem>> m_rows;
    std::vector<std::unique_ptr<StackViewItem>> m_closed;
    static inline int s_running = 0;
};
