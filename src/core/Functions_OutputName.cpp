// Unique output file names.

#include "core/Functions.h"

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "model/Properties.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// A name is taken by anything there, also by a link that points nowhere:
// writing to it would create or overwrite the file it names.
bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The longest file name, in bytes, the file system of `folder` takes.
qsizetype nameLimitBytes(const QString& folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : 255;
}

// `name` followed by `tail`, the name shortened (by whole characters) so the
// whole fits in `limit` bytes; the tail (number and extension) stays.
QString fittedName(QString name, const QString& tail, qsizetype limit)
{
    const qsizetype tailBytes = QFile::encodeName(tail).size();
    while (!name.isEmpty() && QFile::encodeName(name).size() + tailBytes > limit)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    return name + tail;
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
    return freeFileName(folder.path(), baseName, batch.EncodeFileExtension);
}

FileRef freeFileName(const QString& folder, const QString& name, const QString& extension)
{
    return freeFileName(folder, name, extension, {});
}

FileRef freeFileName(const QString& folder, const QString& name, const QString& extension,
    const std::function<bool(const QString& path)>& alsoTaken)
{
    const QDir dir(folder);
    auto taken = [&](const QString& path) { return isTaken(path) || (alsoTaken && alsoTaken(path)); };
    // A name at the file system's limit still gets its number: the name gives
    // way, the number and extension stay.
    const qsizetype limit = nameLimitBytes(folder);
    QString candidate = dir.filePath(fittedName(name, extension, limit));
    // Counting goes on past "_100": a taken name would be overwritten.
    for (Integer n = 0; taken(candidate); ++n)
        candidate = dir.filePath(fittedName(name, u'_' + QString::number(n) + extension, limit));
    return FileRef(candidate);
}

} // namespace Functions
