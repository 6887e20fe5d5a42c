// Unique output file names.

#include "core/Functions.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "model/Properties.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name is taken by anything there, also by a link that points nowhere:
// writing to it would create or overwrite the file it names.
bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

namespace Functions {

FileRef createOutputFileGlobal(const FileRef& source, Integer item)
{
    if (item < 0 || item >= Properties::batchList.size() || !Properties::batchList.at(item))
        return {};
    const batchObject& batch = *Properties::batchList.at(item);

    // The source's name without its extension. Only the extension at the end
    // goes: "my.movie.mov" keeps its inner ".movie".
    QString baseName = source.name();
    const QString extension = QFileInfo(baseName).suffix();
    if (!extension.isEmpty()
        && TextRules::equals(TextRules::right(baseName, int(extension.size()) + 1), u'.' + extension))
        baseName.chop(extension.size() + 1);

    FileRef folder = batch.destinationPath;
    if (Preferences::shared().PrefOutputFolderSameAsSource)
        folder = batch.sourcePath.isAbsent() ? FileRef() : FileRef(batch.sourcePath.parentPath());
    if (folder.isAbsent())
        return {};
    const QDir dir(folder.path());
    const QString& targetExtension = batch.EncodeFileExtension;

    QString candidate = dir.filePath(baseName + targetExtension);
    // Counting goes on past "_100": a taken name would be overwritten.
    for (Integer n = 0; isTaken(candidate); ++n)
        candidate = dir.filePath(baseName + u'_' + QString::number(n) + targetExtension);
    return FileRef(candidate);
}

} // namespace Functions
