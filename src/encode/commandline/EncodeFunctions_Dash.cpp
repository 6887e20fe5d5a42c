#include "encode/commandline/EncodeFunctions.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "platform/ShellWords.h"

#include <QSet>

// The DASH job: one ffmpeg run that writes one video-only file per rendition
// of the advanced settings' DASH list and one audio-only file.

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
    const ListBox& renditions
        = FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.Convert_DashListbox;
    if (renditions.rowCount() == 0) {
        DialogService::message(QStringLiteral("The DASH list of \"%1\" holds no rendition, so no DASH files can be "
                                              "made.\n\nPlease add a frame size and a video bitrate to the list on "
                                              "the DASH page of the advanced settings.")
                                   .arg(item->sourcePath.name()));
        return false;
    }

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
    for (int row = 0; row < renditions.rowCount(); ++row) {
        const QString frameSize = renditions.cellText(row, 1);
        const QString options = renditionOptions(frameSize, renditions.cellText(row, 2));
        const QString file = nextFile(frameSize);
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
