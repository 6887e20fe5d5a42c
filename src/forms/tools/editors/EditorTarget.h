#pragma once

// What an editor or another window with asynchronous work edits: the item,
// held from the moment the window is loaded for it, and a generation that
// each new target raises. Work started for a target carries a ticket; when
// its answer comes, the ticket says which item it belongs to and whether
// the window still edits that item. An answer never goes to whatever item
// is selected by then.

#include "model/batchObject.h"

#include <QtGlobal>

class EditorTarget {
public:
    struct Ticket {
        BatchItem item;
        quint64 generation = 0;
    };

    // The window edits `item` from now on (none: nothing); answers to work
    // started before are no longer current.
    void retarget(BatchItem item)
    {
        m_item = std::move(item);
        ++m_generation;
    }

    const BatchItem& item() const { return m_item; }
    quint64 generation() const { return m_generation; }

    // The ticket for work started now.
    Ticket ticket() const { return { m_item, m_generation }; }
    // Whether work of `ticket` is for what the window edits now.
    bool isCurrent(const Ticket& ticket) const { return ticket.generation == m_generation && ticket.item == m_item; }

private:
    BatchItem m_item;
    quint64 m_generation = 0;
};
