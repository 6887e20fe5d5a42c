#pragma once

// The main window's toolbar without a window. A fixed table of 17 item
// identifiers, the first 13 of them shown by default, builds the items: each
// with its label (also the palette label; the 17 labels are distinct), its
// tooltip, its picture and its size, enabled or not as the table says. Button
// items act on a click (tools/MainToolbar); view items host a control: the
// Convert segment, the three view switches and the Tools pull-down.
//
// Items are found again by their labels, letter case ignored, never by their
// identifiers: the first toolbar item of myItems with that label wins. The
// Qt toolbar (ui/MainToolbarView) asks for the default items, shows them and
// follows their controls; the items' enabled states change through
// DisableToolBarItem, the segment pictures through SetImageToolbarItem and the
// view switches' segments through SelectSegmentToolbarItem.

#include "forms/kit/Control.h"
#include "forms/kit/ObserverList.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SegmentedControl.h"
#include "model/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// One row of the identifier table.
struct ToolbarItemRow {
    const char* identifier;
    const char* label; // also the palette label
    const char* tooltip; // empty for the view items
    const char* picture; // empty for the view items
    int sizePoints; // square; 0 for the view items
    bool enabledWhenBuilt;
};

// A two-segment control of the toolbar: a picture on each segment (names of
// the program's toolbar pictures), no captions, no tooltips. Selecting a
// segment from code only changes what it shows; the click's action is run by
// whoever handles the click (tools/MainToolbar), never by the selection.
class ToolbarSegments : public SegmentedControl {
public:
    ToolbarSegments(
        const QString& name, const QString& picture0, const QString& picture1, int imageSizePoints, bool momentary);

    // Momentary tracking: a click acts and no segment stays selected.
    bool momentary() const { return m_momentary; }
    int imageSizePoints() const { return m_imageSizePoints; }
    static constexpr int kSegmentWidthPoints = 36;

    QString segmentPicture(int segment) const { return m_pictures.value(segment); }
    // Tells the observers (Appearance); raises no handler.
    void setSegmentPicture(int segment, const QString& picture);

private:
    QStringList m_pictures;
    int m_imageSizePoints;
    bool m_momentary;
};

// Segment 0 starts every idle item or stops everything; segment 1 pauses or
// resumes the running encodes. Pictures TBplay16 and TBpause16 when built.
class NSToolbarConvertSegment : public ToolbarSegments {
public:
    NSToolbarConvertSegment();
};
// Thick (0) or thin (1) rows of the batch list.
class NSToolbarBatchViewSegment : public ToolbarSegments {
public:
    NSToolbarBatchViewSegment();
};
// The details pane hidden (0) or shown (1).
class NSToolbarBottomViewSegment : public ToolbarSegments {
public:
    NSToolbarBottomViewSegment();
};
// The batch list (0) or the drop-zone view (1).
class NSToolbarDisplaySegment : public ToolbarSegments {
public:
    NSToolbarDisplaySegment();
};

// The Tools pull-down: row 0 is its face (a single space, carrying the
// picture TBtoolsIcon16), rows 1 to 5 the whole-batch tools.
class NSToolbarPopup : public PopupMenu {
public:
    NSToolbarPopup();
    static constexpr const char* kPicture = "TBtoolsIcon16";
};

// One item of the toolbar. Its enabled state is the control's.
class NSToolbarItemMBS : public Control {
public:
    explicit NSToolbarItemMBS(const ToolbarItemRow& row);

    QString identifier() const { return QLatin1String(m_row.identifier); }
    QString label() const { return QLatin1String(m_row.label); }
    QString paletteLabel() const { return label(); }
    QString toolTip() const { return QLatin1String(m_row.tooltip); }
    QString picture() const { return QLatin1String(m_row.picture); }
    // The item's square in points; 0 for a view item (its control decides).
    int sizePoints() const { return m_row.sizePoints; }
    // The hosted control of a view item; null for a button item.
    Control* view() const { return m_view.get(); }
    void setView(std::unique_ptr<Control> view) { m_view = std::move(view); }

private:
    ToolbarItemRow m_row;
    std::unique_ptr<Control> m_view;
};

class MyNSToolbarMBS {
public:
    MyNSToolbarMBS() = default;
    MyNSToolbarMBS(const MyNSToolbarMBS&) = delete;
    MyNSToolbarMBS& operator=(const MyNSToolbarMBS&) = delete;

    static constexpr const char* kIdentifier = "MyToolbar";
    static const std::array<ToolbarItemRow, 17>& identifierTable();

    // The 17 identifiers in table order, the first 13 of them, and none.
    QStringList Event_toolbarAllowedItemIdentifiers() const;
    QStringList Event_toolbarDefaultItemIdentifiers() const;
    QStringList Event_toolbarSelectableItemIdentifiers() const { return {}; }
    // A new item for the identifier, appended to myItems (a view item first,
    // then its control); null for an identifier outside the table. Asking
    // twice builds a second item; lookups keep finding the first.
    NSToolbarItemMBS* Event_itemForItemIdentifier(const QString& identifier, bool willBeInserted = true);
    bool Event_toolbarItemValidate(const NSToolbarItemMBS&) const { return true; }

    // Every item built and, after each view item, its control; only grows.
    const QList<Control*>& myItems() const { return m_myItems; }
    // The first item of myItems with that label, letter case ignored; null
    // for none.
    NSToolbarItemMBS* itemByLabel(const QString& label) const;

    // By label: selects a segment of the "Batch View", "Details View" or
    // "Display View" switch (no action runs); puts a picture on a segment of
    // the Convert control; enables (true) or disables (false) the item. A
    // label that no item has, or an item whose control is of another kind,
    // changes nothing.
    void SelectSegmentToolbarItem(const QString& label, Integer segment);
    void SetImageToolbarItem(const QString& label, Integer segment, const QString& picture);
    void DisableToolBarItem(const QString& label, bool enabled);

    // Views hear of each item built.
    int addItemObserver(std::function<void(NSToolbarItemMBS*)> observer)
    {
        return m_itemObservers.add(std::move(observer));
    }
    void removeItemObserver(int id) { m_itemObservers.remove(id); }

private:
    std::vector<std::unique_ptr<NSToolbarItemMBS>> m_items;
    QList<Control*> m_myItems;
    ObserverList<NSToolbarItemMBS*> m_itemObservers;
};
