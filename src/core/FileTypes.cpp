#include "core/FileTypes.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace {

FileType makeType(const char* name, const char* extensions, const char* macType, const char* macCreator)
{
    FileType type { QString::fromLatin1(name), QString::fromLatin1(extensions), QString::fromLatin1(macType),
        QString::fromLatin1(macCreator), {} };
    // The one type the platform knows by its own identifier.
    if (type.Name == QLatin1String("audio/wma"))
        type.UTI = QStringLiteral("public.wma");
    return type;
}

QString joinNames(const std::vector<FileType>& types)
{
    QStringList names;
    for (const FileType& type : types)
        names << type.Name;
    return names.join(QLatin1Char(';'));
}

// Lower-case extensions without the dot, each once, in table order.
QStringList extensionsOf(const std::vector<FileType>& types)
{
    QStringList list;
    QSet<QString> seen;
    for (const FileType& type : types) {
        for (const QString& part : type.Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!part.startsWith(QLatin1Char('.')))
                continue;
            const QString extension = part.mid(1).toLower();
            if (!seen.contains(extension)) {
                seen.insert(extension);
                list << extension;
            }
        }
    }
    return list;
}

QString patterns(const QStringList& extensions)
{
    QStringList list;
    for (const QString& extension : extensions)
        list << QStringLiteral("*.") + extension;
    for (const QString& extension : extensions)
        list << QStringLiteral("*.") + extension.toUpper();
    return list.join(QLatin1Char(' '));
}

const QString kAllFiles = QStringLiteral("All Files (*)");

} // namespace

#define KIVOSET_FILETYPE_ROW_(accessor, name, extensions, macType, macCreator)                                         \
    makeType(name, extensions, macType, macCreator),

namespace FileTypes1 {

const std::vector<FileType>& pAllFileTypes()
{
    static const std::vector<FileType> types { KIVOSET_FILETYPES1(KIVOSET_FILETYPE_ROW_) };
    return types;
}

namespace {
    enum Row {
#define KIVOSET_FILETYPE_INDEX_(accessor, name, extensions, macType, macCreator) Row_##accessor,
        KIVOSET_FILETYPES1(KIVOSET_FILETYPE_INDEX_)
#undef KIVOSET_FILETYPE_INDEX_
    };
} // namespace

#define KIVOSET_FILETYPE_GET_(accessor, name, extensions, macType, macCreator)                                         \
    const FileType& accessor() { return pAllFileTypes()[Row_##accessor]; }
KIVOSET_FILETYPES1(KIVOSET_FILETYPE_GET_)
#undef KIVOSET_FILETYPE_GET_

QString All()
{
    static const QString all = joinNames(pAllFileTypes());
    return all;
}

const QStringList& extensions()
{
    static const QStringList list = extensionsOf(pAllFileTypes());
    return list;
}

QStringList nameFilters()
{
    return { QStringLiteral("Media Files (%1 *ffmpeg*)").arg(patterns(extensions())), kAllFiles };
}

bool admits(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name.contains(QLatin1String("ffmpeg"), Qt::CaseInsensitive);
    const QString extension = name.mid(dot + 1).toLower();
    static const QStringList subtitles { QStringLiteral("srt"), QStringLiteral("sub"), QStringLiteral("idx"),
        QStringLiteral("mks"), QStringLiteral("ass") };
    return extensions().contains(extension) || subtitles.contains(extension);
}

QStringList desktopMimeTypes()
{
    const QMimeDatabase db;
    QSet<QString> types;
    for (const QString& extension : extensions()) {
        for (const QMimeType& type : db.mimeTypesForFileName(QStringLiteral("x.") + extension)) {
            // Plain text and generic binary would claim every file.
            if (type.name() != QLatin1String("application/octet-stream") && type.name() != QLatin1String("text/plain"))
                types.insert(type.name());
        }
    }
    types.insert(QStringLiteral("inode/directory"));
    QStringList list(types.begin(), types.end());
    list.sort();
    return list;
}

} // namespace FileTypes1

namespace FileTypes11 {

const std::vector<FileType>& pAllFileTypes()
{
    static const std::vector<FileType> types { KIVOSET_FILETYPES11(KIVOSET_FILETYPE_ROW_) };
    return types;
}

namespace {
    enum Row {
#define KIVOSET_FILETYPE_INDEX_(accessor, name, extensions, macType, macCreator) Row_##accessor,
        KIVOSET_FILETYPES11(KIVOSET_FILETYPE_INDEX_)
#undef KIVOSET_FILETYPE_INDEX_
    };
} // namespace

#define KIVOSET_FILETYPE_GET_(accessor, name, extensions, macType, macCreator)                                         \
    const FileType& accessor() { return pAllFileTypes()[Row_##accessor]; }
KIVOSET_FILETYPES11(KIVOSET_FILETYPE_GET_)
#undef KIVOSET_FILETYPE_GET_

QString All()
{
    static const QString all = joinNames(pAllFileTypes());
    return all;
}

QStringList nameFilters()
{
    return { QStringLiteral("Look-up Tables (%1)").arg(patterns(extensionsOf(pAllFileTypes()))), kAllFiles };
}

} // namespace FileTypes11
