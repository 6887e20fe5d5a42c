#pragma once

// Observers of a control or window: callbacks that hear what changed. An
// observer may remove itself or others while it is being told; those
// removed are not told any more, except of the final `lastChange` (the
// subject going away), which reaches everyone registered when it began.

#include <algorithm>
#include <functional>
#include <vector>

template <class Change> class ObserverList {
public:
    using Observer = std::function<void(Change)>;

    int add(Observer observer)
    {
        const int id = m_nextId++;
        m_entries.push_back({ id, std::move(observer) });
        return id;
    }

    void remove(int id)
    {
        std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
    }

    void tell(Change change, bool lastChange = false)
    {
        const std::vector<Entry> entries = m_entries;
        for (const Entry& e : entries) {
            if (lastChange || contains(e.id))
                e.observer(change);
        }
    }

private:
    struct Entry {
        int id;
        Observer observer;
    };
    bool contains(int id) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};
