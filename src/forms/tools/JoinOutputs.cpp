#include "forms/tools/JoinOutputs.h"

namespace JoinOutputs {

QString suggestedName(const QString& sourceName, const QString& tag)
{
    QString name = sourceName;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name = name.left(dot) + tag;
    name.remove(QStringLiteral("/ "));
    return name;
}

QString withExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

} // namespace JoinOutputs
