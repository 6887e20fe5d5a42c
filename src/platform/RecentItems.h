#pragma once

// The files of the Open Recent menu, newest first. The import adds every
// source file it turns into a batch item; the menu reads the list. A file
// added again moves to the front.
//
// Start-up gives the list its file in the application-data folder
// (keepIn): the list is read from it then and written back after every
// change, one path per line (UTF-8). Without a file the list lives only as
// long as the program.

#include <QStringList>

namespace RecentItems {

// The most entries kept.
constexpr int kMaximumEntries = 20;

void addToRecentMenu(const QString& path);
QStringList entries();
void clear();

// The list's file: its entries replace the list (the first kMaximumEntries
// non-empty lines); later changes are written to it. An empty path stops
// the writing.
void keepIn(const QString& filePath);
// The file in the application-data folder: "RecentItems.txt".
QString defaultFilePath();

} // namespace RecentItems
