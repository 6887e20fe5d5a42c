#pragma once

// The watched folders as they are kept between runs: watchfolder.dat in the
// application-data folder, a property-list text that holds the count and,
// per folder, its path, its preset and whether it is watched:
//
//   <?xml ...?><!DOCTYPE plist ...><plist version="1.0"><dict>CR
//   <key>watchfolders N</key><false/>CR
//   <key>path0 /the/folder</key><false/>CR
//   <key>preset0 MOV Container [.mov]</key><false/>CR
//   <key>enabled0 1</key><false/>CR
//   ...
//   </dict>CR</plist>CR LF
//
// It is a key-text store (KeyTextStore): values are escaped as there, and
// reading looks each key up anywhere in the text (letter case ignored).
//
// The watch log is kept beside it in watchLog.dat, the log area's text as it
// is. Also the set of folders being watched, which no output may enter.

#include <QList>
#include <QString>
#include <QStringList>

namespace WatchFolderList {

struct Folder {
    QString path;
    QString preset;
    bool enabled = true;
};

QString listFilePath(); // <application data>/watchfolder.dat
QString logFilePath(); // <application data>/watchLog.dat

// The list file's text for `folders`, in their order.
QString listText(const QList<Folder>& folders);
// The folders a list text holds: as many as its count says, those whose
// path names no existing item left out.
QList<Folder> parseListText(const QString& text);

// Reads and writes the two files. A missing file reads as nothing. Writing
// replaces a file whole, or leaves it as it was and returns false.
QList<Folder> load();
QString loadLog(bool* found = nullptr);
bool save(const QList<Folder>& folders, const QString& log, QString* error = nullptr);

// The folders the watch-folder window lists now. No output of the program
// is written inside one of them, so that a folder never converts its own
// outputs.
void setWatchedFolders(const QStringList& folders);
QStringList watchedFolders();
// Whether `path` is one of them or lies inside one.
bool insideWatchedFolder(const QString& path);

} // namespace WatchFolderList
