#pragma once

// The files of the Open Recent menu, newest first. The import adds every
// source file it turns into a batch item; the menu reads the list. A file
// added again moves to the front. Held for the running program.

#include <QStringList>

namespace RecentItems {

// The most entries kept.
constexpr int kMaximumEntries = 20;

void addToRecentMenu(const QString& path);
QStringList entries();
void clear();

} // namespace RecentItems
