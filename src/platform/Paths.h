#pragma once

// The folders the program keeps its files in.
//
// Every getter that names a folder of the program's own creates it when it is
// missing and returns its absolute path without a trailing slash. The user's
// folders (Movies, Desktop, Music) are only looked up, never created.

#include <QString>

namespace Paths {

// ~/.local/share/Kivoset, or $XDG_DATA_HOME/Kivoset: the preferences file, the
// log, user presets and the two folders below.
QString applicationDataFolder();
QString ffmpegToolsFolder(); // <application data>/FFmpegTools
QString dropContainerFolder(); // <application data>/DropContainer

// The private per-user folder (mode 0700, owned by this user) under the
// system's temporary folder. It is what the program calls "the temporary
// folder"; temporaryParentFolder() is the folder that contains it, which is
// private too (so a file written "beside the temporary folder" is safe from
// other users).
QString temporaryFolder();
QString temporaryParentFolder();

// The chapter-metadata file of an item in the temporary folder: the source's
// name less its last dot and what follows, "_", eight hexadecimal digits made
// from the source's full path, and "_chaptermetadata.txt". The chapter editor
// writes it, the command line hands it to ffmpeg and the import removes it;
// sources of the same name in different folders get different files.
QString chapterMetadataFile(const QString& sourcePath);

// The user's Movies folder: the XDG videos folder, made when it is missing.
QString moviesFolder();
QString desktopFolder();
QString musicFolder();

// Built-in resources (presets, pictures, LUTs) installed beside the program:
// <folder of the executable>/../share/kivoset; when that is missing (a test
// binary outside the build's bin folder) the copy in the source tree.
QString resourcesFolder();
// <resources>/luts: the built-in lookup tables (.cube) of the colour
// adjustment window, made at build time by scripts/make_luts.py.
QString lutsFolder();

// Makes sure that `path` is a folder owned by this user that nobody else may
// read or enter: creates it with mode 0700, or tightens the mode of an own
// folder. Refuses (returns false) a symbolic link, a non-folder or a folder of
// another user.
bool makePrivateFolder(const QString& path);

// Tests point the program's folders elsewhere; an empty path restores the
// normal lookup. The temporary root is the folder in which the private
// temporary folder is made (normally QDir::tempPath()).
void setApplicationDataFolderOverride(const QString& path);
void setTemporaryRootOverride(const QString& path);
void setResourcesFolderOverride(const QString& path);

} // namespace Paths
