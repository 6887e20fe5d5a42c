#include "platform/RecentItems.h"

namespace RecentItems {

namespace {

    QStringList& list()
    {
        static QStringList paths;
        return paths;
    }

} // namespace

void addToRecentMenu(const QString& path)
{
    if (path.isEmpty())
        return;
    list().removeAll(path);
    list().prepend(path);
    while (list().size() > kMaximumEntries)
        list().removeLast();
}

QStringList entries() { return list(); }

void clear() { list().clear(); }

} // namespace RecentItems
