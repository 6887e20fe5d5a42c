// Free names for files the program writes.

#include "core/Functions.h"

#include <QDir>
#include <QFileInfo>

namespace Functions {

FileRef freeFileName(const QString& folder, const QString& name, const QString& extension)
{
    // A link that points nowhere takes its name too: writing to it would
    // create the file it names.
    const auto isTaken = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    const QDir dir(folder);
    QString candidate = dir.filePath(name + extension);
    for (Integer n = 0; isTaken(candidate); ++n)
        candidate = dir.filePath(name + u'_' + QString::number(n) + extension);
    return FileRef(candidate);
}

} // namespace Functions
