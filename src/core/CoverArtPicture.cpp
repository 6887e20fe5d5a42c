#include "core/CoverArtPicture.h"

#include <QDir>
#include <QFileInfo>

namespace CoverArtPicture {

QString besideSource(const FileRef& source)
{
    if (source.isAbsent())
        return {};
    const QString name = source.name();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QDir folder(source.parentPath());
    for (const char* extension : { ".jpeg", ".jpg", ".png" }) {
        const QString candidate = folder.filePath(base + QLatin1String(extension));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace CoverArtPicture
