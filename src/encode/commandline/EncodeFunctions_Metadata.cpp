#include "encode/commandline/EncodeFunctions.h"
#include "model/ModelTables.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

QString doubleQuoted(const QString& value) { return ShellWords::doubleQuoted(value); }

// The creation-time option that the date setting of the general settings asks
// for: the time of the encode, or the source's own creation time when it has one.
QString creationTimeOption(const batchObject& item)
{
    if (item.EncodeGeneralObject.empty())
        return QString();
    const Integer setting = item.EncodeGeneralObject.front()->EncodeOption_AlwaysSetEncodeandTagDate;
    if (setting == ModelTables::kEncodeDateCurrent)
        return QStringLiteral(" -metadata creation_time=now");
    if (setting == ModelTables::kEncodeDateOriginal && !item.OriginalCreationDate.isEmpty())
        return QStringLiteral(" -metadata creation_time=") + doubleQuoted(item.OriginalCreationDate);
    return QString();
}

QString compileMetadataOptions(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    const batchObject& item = *found;
    if (item.EncodeMetadataObjects.empty())
        return QString();
    const MetadataObject& metadata = *item.EncodeMetadataObjects.front();

    QString section;
    if (metadata.Remove)
        section += QStringLiteral(" -map_metadata -1");
    if (metadata.Copy)
        section += QStringLiteral(" -map_metadata 0");
    for (const ModelTables::MetadataTag& tag : ModelTables::kMetadataOrder) {
        const QString& value = metadata.*tag.value;
        const QString key = (metadata.*tag.key).toLower();
        // A tag whose key the user emptied has nowhere to go.
        if (value.isEmpty() || key.isEmpty())
            continue;
        section += QStringLiteral(" -metadata ") + ShellWords::escape(key) + u'=' + doubleQuoted(value);
    }
    if (!metadata.ServiceName.isEmpty())
        section += QStringLiteral(" -metadata service_name=") + doubleQuoted(metadata.ServiceName);
    if (!metadata.ServiceProvider.isEmpty())
        section += QStringLiteral(" -metadata service_provider=") + doubleQuoted(metadata.ServiceProvider);
    return section + creationTimeOption(item);
}

QString compileChapter(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    const batchObject& item = *found;
    QString inputs;
    for (const auto& chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return QString();
        if (chapters->ChaptersCreateChapterMarkers)
            inputs += QStringLiteral(" -i ") + ShellWords::escape(Paths::chapterMetadataFile(item.sourcePath.path()));
    }
    return inputs;
}

} // namespace EncodeFunctions
