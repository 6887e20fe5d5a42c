#include "encode/commandline/EncodeFunctions.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "platform/ShellWords.h"

#include <QCryptographicHash>

namespace EncodeFunctions {

namespace {

    const QString kX265Params = QStringLiteral("-x265-params ");
    // The earlier passes write nothing but their statistics.
    const QString kRawNullOutput = QStringLiteral(" -f rawvideo -y /dev/null");
    const QString kMp4NullOutput = QStringLiteral(" -f mp4 -y /dev/null");

    // The statistics file of a two-pass x265 encode, as the value of "stats=" in
    // the x265 parameter list. ffmpeg reads that list as key=value pairs split at
    // ":", taking a backslash or single quote in a value as its own quoting, so
    // those are escaped for ffmpeg first and the whole is then escaped for the
    // command line: the encoder gets exactly the real path.
    QString x265StatsValue(const FileRef& outputFile)
    {
        const QString path = outputFile.parentPath() + QStringLiteral("/kivoset") + outputNameCode(outputFile.name());
        QString forFfmpeg;
        forFfmpeg.reserve(path.size() + 8);
        for (const QChar c : path) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
                forFfmpeg += QLatin1Char('\\');
            forFfmpeg += c;
        }
        return ShellWords::escape(forFfmpeg);
    }

    // The longest name code whose pass logs still fit a file name of 255
    // bytes: "kivoset_", the code and the longest ending an encoder gives its
    // files ("-0.log.mbtree.temp", with room to spare).
    constexpr qsizetype kLongestHexCode = 255 - 8 - 24;

} // namespace

QString outputNameCode(const QString& fileName)
{
    const QByteArray bytes = fileName.toUtf8();
    if (bytes.size() * 2 <= kLongestHexCode)
        return QString::fromLatin1(bytes.toHex());
    // A longer name is known by its digest; the leading "s" (no hexadecimal
    // digit) keeps it apart from the code of any shorter name.
    return QLatin1Char('s') + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString passLogFileNamePrefix(const FileRef& outputFile)
{
    return QStringLiteral("kivoset_") + outputNameCode(outputFile.name());
}

QString passLogPrefix(const FileRef& outputFile)
{
    return ShellWords::escape(outputFile.parentPath()) + QLatin1Char('/') + passLogFileNamePrefix(outputFile);
}

bool buildMultiPassLines(qint64 itemIndex, const CommandLinePieces& pieces, int passCount)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return false;

    QString firstLine;
    QString middleLine;
    QString finalLine;
    if (passCount == 2 && TextRules::contains(pieces.advancedPart, kX265Params)) {
        // The x265 encoder keeps its statistics through its own parameters,
        // put at the head of its parameter list.
        const QString folder = pieces.outputFile.parentPath();
        if (folder.contains(QLatin1Char(':'))) {
            DialogService::message(
                QStringLiteral("The output folder \"%1\" cannot be used for a two-pass x265 encode: its path "
                               "contains a colon (\":\"), which the x265 parameters cannot carry.\n\n"
                               "Please choose an output folder whose path has no colon.")
                    .arg(folder));
            return false;
        }
        const QString stats = x265StatsValue(pieces.outputFile);
        const QString firstParams = QStringLiteral("-x265-params pass=1:stats=") + stats + QLatin1Char(':');
        const QString finalParams = QStringLiteral("-x265-params pass=2:stats=") + stats + QLatin1Char(':');
        const QString firstAdvanced = TextRules::replaceFirst(pieces.advancedPart, kX265Params, firstParams);
        const QString finalAdvanced = TextRules::replaceFirst(firstAdvanced, firstParams, finalParams);
        firstLine = joinLine(pieces, QString(), false, firstAdvanced, kMp4NullOutput);
        finalLine = joinLine(pieces, QString(), true, finalAdvanced, outputEnd(pieces));
    } else {
        const QString prefix = passLogPrefix(pieces.outputFile);
        firstLine = joinLine(pieces,
            QStringLiteral(" -pass 1 -passlogfile ") + prefix + QStringLiteral(" -fastfirstpass 1 -an"), false,
            pieces.advancedPart, kRawNullOutput);
        if (passCount == 3) {
            middleLine = joinLine(pieces, QStringLiteral(" -pass 3 -passlogfile ") + prefix + QStringLiteral(" -an"),
                false, pieces.advancedPart, kRawNullOutput);
        }
        finalLine = joinLine(
            pieces, QStringLiteral(" -pass 2 -passlogfile ") + prefix, true, pieces.advancedPart, outputEnd(pieces));
    }

    item->withRunLock([&](batchObject& it) {
        it.encode_FFmpegCommandLinePass1 = firstLine;
        it.encode_FFmpegCommandLinePass3 = middleLine;
        it.encode_FFmpegCommandLine = finalLine;
    });
    return true;
}

} // namespace EncodeFunctions
