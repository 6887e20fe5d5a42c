#include "encode/commandline/EncodeFunctions.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "model/AdvancedObject.h"
#include "model/DashRenditions.h"
#include "platform/ShellWords.h"

#include <QSet>

// The DASH job: one ffmpeg run that writes one video-only file per rendition
// of the item's DASH list and one audio-only file.

namespace EncodeFunctions {

namespace {

    QString renditionOptions(const QString& frameSize, const QString& videoBitrate)
    {
        return QStringLiteral(" -s ") + frameSize + QStringLiteral(" -b:v ") + videoBitrate
            + QStringLiteral(" -dash 1");
    }

} // namespace

FileRef createDashOutputFile(const FileRef& source, qint64 itemIndex, const QString& kind)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return {};
    QString base;
    QString folder;
    if (!item->outputFile.isAbsent()) {
        base = nameWithoutExtension(item->outputFile.name());
        folder = item->outputFile.parentPath();
    } else {
        base = source.name();
        folder = item->destinationPath.path();
    }
    // A slash typed into the list would make the kind a path.
    QString name = base + QString(kind).replace(QLatin1Char('/'), QLatin1Char('-'));
    name = TextRules::replaceFirst(name, QLatin1Char('.') + nameExtension(source.name()), u"");
    if (Preferences::shared().PrefOutputFolderSameAsSource)
        folder = source.parentPath();
    return FileRef(folder + QLatin1Char('/') + name + item->EncodeFileExtension);
}

bool buildDashLines(qint64 itemIndex, CommandLinePieces& pieces)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item || item->EncodeAdvancedObject.empty() || !item->EncodeAdvancedObject.front())
        return false;
    // The item's own renditions, the four defaults where it has none: each
    // item keeps its list, whatever the window shows.
    const QList<DashRenditions::Rendition> renditions
        = DashRenditions::forRun(item->EncodeAdvancedObject.front()->EncodeOption_DashRenditions);

    const QString extension = item->EncodeFileExtension;
    QSet<QString> setFiles;
    QStringList outputList;
    auto nextFile = [&](const QString& kind) {
        // Names of files already there or earlier in the set get a number,
        // as the output file does.
        const FileRef named = createDashOutputFile(item->sourcePath, itemIndex, kind);
        const QString folder = named.parentPath();
        const QString name = named.name().chopped(extension.size());
        FileRef file = Functions::freeFileName(folder, name, extension);
        for (qint64 n = 0; setFiles.contains(file.path()); ++n)
            file = Functions::freeFileName(folder, name + QLatin1Char('_') + QString::number(n), extension);
        setFiles.insert(file.path());
        outputList << ShellWords::escape(file.path());
        pieces.outputFile = file;
        return outputList.last();
    };
    // Pieces 3 to 6 of the line: every output reads the source anew.
    const QString inputs = TrimSSValue + pieces.inputPart + ExtraInputFiles + pieces.mappingPart;
    const QString videoTail
        = pieces.subtitlePart + pieces.generalPart + pieces.advancedPart + pieces.miscPart + pieces.videoFilterPart;
    const QString outputTail = pieces.metadataPart + pieces.customEncodeOptions + TrimTValue + QStringLiteral(" -y ");

    QString line = pieces.customDecodeOptions + preOptionSection;
    for (const DashRenditions::Rendition& rendition : renditions) {
        const QString options = renditionOptions(rendition.size, rendition.bitrate);
        const QString file = nextFile(rendition.size);
        line += inputs + QStringLiteral(" -map_metadata -1 -an") + videoSection + options + videoTail + outputTail
            + file;
    }
    const QString audioFile = nextFile(QStringLiteral("audio"));
    line += inputs + pieces.audioPart + QStringLiteral(" -map_metadata -1 -vn ") + QStringLiteral(" -dash 1")
        + pieces.audioFilterPart + outputTail + audioFile;

    const QString list = outputList.join(QStringLiteral("***"));
    item->withRunLock([&](batchObject& it) {
        it.encode_FFmpegCommandLine = line;
        it.encode_FFmpegCommandLinePass1.clear();
        it.encode_FFmpegCommandLinePass3.clear();
    });
    item->EncodeAdvancedObject.front()->EncodeOption_DashOutputFiles = list;
    return true;
}

} // namespace EncodeFunctions
