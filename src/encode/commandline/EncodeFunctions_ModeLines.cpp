#include "encode/commandline/EncodeFunctions.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"

#include <QRegularExpression>

// The lines of the whole-batch and image jobs: the merges (concat filter and
// concat demuxer), images to movie and the disc-image template.

namespace EncodeFunctions {

namespace {

    // Line `n` (from 1) of a text of lines; empty when there is none.
    QString lineOf(const QString& text, qint64 n)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (n < 1 || n > lines.size())
            return {};
        QString line = lines.at(n - 1);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    }

    QString itemName(const batchObject& item) { return item.sourcePath.name(); }

    // The stream numbers one item contributes to the concat filter's labels.
    struct MergeLabels {
        QString video;
        QString audio;
    };

    // Why the items cannot be merged through the concat filter, or empty.
    QString mergeRefusal(const batchObject& first, bool withAudio)
    {
        if (first.EncodeVideoStreamsObjects.empty() || !first.EncodeVideoStreamsObjects.front())
            return QStringLiteral("\"%1\", the first item of the batch, has no video stream, so the items cannot be "
                                  "merged.\n\nPlease put an item with a video stream first.")
                .arg(itemName(first));
        for (const BatchItem& item : Properties::batchList) {
            if (item->EncodeVideoStreamsObjects.empty() || !item->EncodeVideoStreamsObjects.front())
                return QStringLiteral("\"%1\" has no video stream, so the items cannot be merged.\n\n"
                                      "Please remove it from the batch.")
                    .arg(itemName(*item));
            if (withAudio && (item->EncodeAudioStreamsObjects.empty() || !item->EncodeAudioStreamsObjects.front()))
                return QStringLiteral("\"%1\" has no audio stream while the first item has one, so the items cannot "
                                      "be merged.\n\nPlease remove it from the batch, or merge items that all have "
                                      "audio.")
                    .arg(itemName(*item));
        }
        return {};
    }

    QString unquoted(const QString& text)
    {
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            return text.mid(1, text.size() - 2);
        return text;
    }

    // A frame rate or an image time as the images-to-movie line needs it: a
    // number above 0.
    bool isUsableRate(double value) { return value > 0; }

    // A typed frame rate that the line may carry as it is: a number above 0
    // ("25", "29.97") or a ratio of two whole numbers above 0 ("30000/1001").
    // Anything else (a second word, an option) never reaches ffmpeg.
    bool isRateText(const QString& text)
    {
        static const QRegularExpression rate(QStringLiteral("^(\\d+(?:\\.\\d+)?)(?:/(\\d+))?$"));
        const QRegularExpressionMatch m = rate.match(text);
        if (!m.hasMatch() || m.captured(1).toDouble() <= 0)
            return false;
        if (m.hasCaptured(2) && (m.captured(1).contains(QLatin1Char('.')) || m.captured(2).toLongLong() <= 0))
            return false;
        return true;
    }

    // An image number of a sequence: digits only, as in the file names.
    bool isImageNumber(const QString& text)
    {
        static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
        return digits.match(text).hasMatch();
    }

} // namespace

QString mergeStreamNumber(const QString& streamLine)
{
    const int colon = TextRules::position(streamLine, u": ");
    if (colon == 0)
        return {};
    QString head = TextRules::left(streamLine, colon);
    int start = TextRules::position(head, u"#") + 1;
    int end = TextRules::position(head, u"[");
    if (end == 0)
        end = TextRules::position(head, u"(");
    if (end == 0) {
        head += QLatin1Char(' ');
        start = TextRules::position(head, u"#") + 1;
        end = TextRules::position(head, u": ");
    }
    if (end <= start)
        return {};
    return TextRules::nthField(TextRules::mid(head, start, end - start), u":", 2);
}

bool mergeComplexFilterStep(qint64 itemIndex, CommandLinePieces& pieces)
{
    const BatchItem first = batchItemAt(itemIndex);
    if (!first)
        return false;
    const bool withAudio = !first->EncodeAudioStreamsObjects.empty();
    if (const QString refusal = mergeRefusal(*first, withAudio); !refusal.isEmpty()) {
        DialogService::message(refusal);
        return false;
    }

    // The graph maps its own outputs.
    isOverlayHardburningSubtitles = true;
    const qsizetype count = Properties::batchList.size();
    QString labels = QStringLiteral("'");
    MergeLabels numbers;
    for (qsizetype k = 0; k < count; ++k) {
        const batchObject& item = *Properties::batchList.at(k);
        if (k >= 1)
            ExtraInputFiles += QStringLiteral(" -i ") + ShellWords::escape(item.sourcePath.path());
        // Every item has a video stream object (mergeRefusal).
        const Integer chosenVideo = item.EncodeVideoStreamsObjects.front()->SelectedstreamID;
        numbers.video = mergeStreamNumber(lineOf(item.VideoStreams, chosenVideo + 1));
        if (numbers.video.isEmpty()) {
            DialogService::message(QStringLiteral("The video stream of \"%1\" is not known, so the items cannot be "
                                                  "merged.\n\nPlease add the file to the batch again.")
                                       .arg(itemName(item)));
            return false;
        }
        if (withAudio) {
            const Integer chosen = item.EncodeAudioStreamsObjects.front()->streamID;
            numbers.audio = mergeStreamNumber(lineOf(item.AudioStreams, chosen + 1));
        }
        const QString input = QString::number(k);
        if (!numbers.audio.isEmpty()) {
            labels += QStringLiteral("[%1:%2] [%1:%3] ").arg(input, numbers.video, numbers.audio);
            pieces.videoFilterPart = QStringLiteral(" -filter_complex ") + labels + QStringLiteral(" concat=n=")
                + QString::number(count) + QStringLiteral(":v=1:a=1:unsafe=1 [v] [a]' -map '[v]' -map '[a]'");
        } else {
            labels += QStringLiteral("[%1:%2] ").arg(input, numbers.video);
            pieces.videoFilterPart = QStringLiteral(" -filter_complex ") + labels + QStringLiteral(" concat=n=")
                + QString::number(count) + QStringLiteral(":v=1:a=0:unsafe=1 [v]' -map '[v]'");
        }
    }

    if (TextRules::equals(first->EncodeContainer, u"MP4")
        && TextRules::equals(nameExtension(first->sourcePath.name()), u"VOB"))
        pieces.customDecodeOptions = QStringLiteral(" -fflags +genpts");
    return true;
}

QString concatListPath() { return Paths::temporaryFolder() + QStringLiteral("/concatfile.txt"); }

QString concatListText()
{
    // The concat demuxer's own quoting: the path in single quotes, a single
    // quote inside it written as '\''. It reads the path back exactly.
    QString text;
    for (const BatchItem& item : Properties::batchList) {
        QString path = item->sourcePath.path();
        path.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        text += QStringLiteral("file '") + path + QStringLiteral("'\r\n");
    }
    return text;
}

bool mergeConcatStep(qint64 itemIndex, const BuildRequest& request, CommandLinePieces& pieces)
{
    const BatchItem first = batchItemAt(itemIndex);
    if (!first)
        return false;
    // The streams are copied: only the first item's input-side options, its
    // misc and metadata parts stay.
    pieces.mappingPart.clear();
    pieces.audioPart.clear();
    pieces.subtitlePart.clear();
    pieces.generalPart.clear();
    pieces.advancedPart.clear();
    pieces.audioFilterPart.clear();
    pieces.videoFilterPart.clear();
    pieces.customEncodeOptions.clear();
    pieces.inputPart.clear();
    TrimTValue.clear();

    const QString escapedFirst = ShellWords::escape(first->sourcePath.path());
    if (TextRules::contains(escapedFirst, u".mts") || TextRules::contains(escapedFirst, u".ts")) {
        // The concat protocol: one argument "concat:" and the paths joined
        // by "|", the "|" quoted.
        ExtraInputFiles = QStringLiteral(" -i \"concat:");
        for (const BatchItem& item : Properties::batchList)
            ExtraInputFiles += QLatin1Char('"') + ShellWords::escape(item->sourcePath.path()) + QStringLiteral("\"|");
        ExtraInputFiles.chop(1);
        ExtraInputFiles += QLatin1Char('"');
    } else {
        ExtraInputFiles
            = QStringLiteral(" -auto_convert 1 -safe 0 -f concat -i ") + ShellWords::escape(concatListPath());
    }

    QString strictness = QStringLiteral(" -strict -2");
    if (TextRules::contains(first->EncodeContainer, u"MP4") && TextRules::contains(first->AudioCodec, u"AAC"))
        strictness = QStringLiteral(" -strict -2 -bsf:a aac_adtstoasc");

    const bool subtitles = request.mergeCopySubtitles;
    const bool allStreams = request.mergeCopyAllStreams;
    if (subtitles && !allStreams)
        videoSection = QStringLiteral(" -c copy -c:s copy ");
    else if (subtitles)
        videoSection = QStringLiteral(" -c copy -c:s copy -ignore_unknown -map 0 ");
    else if (!allStreams)
        videoSection = QStringLiteral(" -c copy");
    else
        videoSection = QStringLiteral(" -c copy -ignore_unknown -map 0 ");
    videoSection += strictness;
    return true;
}

bool imagesToMovieStep(qint64 itemIndex, const BuildRequest& request, CommandLinePieces& pieces)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return false;
    // The stored input is the pattern or image path in double quotes; the
    // line carries it in the escaped form every path has, so that any
    // character of a folder name reaches ffmpeg as it is.
    pieces.inputPart = QStringLiteral(" -i ") + ShellWords::escape(unquoted(item->ITMInputFileForITM));

    const QString movieRate = request.movieRate.trimmed();
    if (!isRateText(movieRate)) {
        DialogService::message(QStringLiteral("The movie cannot be made at %1 frames per second.\n\n"
                                              "Please choose a frame rate above 0, such as 25 or 30000/1001.")
                                   .arg(movieRate.isEmpty() ? QStringLiteral("0") : movieRate));
        return false;
    }

    if (TextRules::equals(item->ITMImageSourceFrameDuration, u"Default")) {
        pieces.customDecodeOptions = QStringLiteral(" -framerate ") + movieRate;
    } else {
        const bool original = item->EncodeVideoStreamsObjects.empty() || !item->EncodeVideoStreamsObjects.front()
            || TextRules::equals(item->EncodeVideoStreamsObjects.front()->fps, u"Original");
        const qint64 rate = TextRules::truncated(
            TextRules::numberValue(original ? item->VideoFPS : item->EncodeVideoStreamsObjects.front()->fps));
        const double imageSeconds = TextRules::numberValue(item->ITMImageSourceFrameDuration);
        if (!isUsableRate(double(rate))) {
            DialogService::message(QStringLiteral("The frame rate of \"%1\" is not known, so the time of each image "
                                                  "cannot be set.\n\nPlease choose a frame rate in the item's "
                                                  "video settings.")
                                       .arg(item->sourcePath.name()));
            return false;
        }
        if (!isUsableRate(imageSeconds)) {
            DialogService::message(QStringLiteral("The image time \"%1\" holds no number of seconds.\n\n"
                                                  "Please choose an image time such as \"2 seconds\".")
                                       .arg(item->ITMImageSourceFrameDuration));
            return false;
        }
        pieces.customDecodeOptions = QStringLiteral(" -framerate ") + TextRules::numberText(double(rate) / imageSeconds)
            + QLatin1Char('/') + QString::number(rate);
    }

    pieces.customEncodeOptions += QStringLiteral(" -vf fps=") + movieRate;
    pieces.customEncodeOptions += item->ITMImageSourceTransparancy
        ? QStringLiteral(" -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1'")
        : QStringLiteral(" -pix_fmt yuv420p -flags +loop");

    // Images without a number (or not known to have one) are not numbered.
    const QString& firstNumber = item->ITMImageSourceStart;
    const bool numbered = !firstNumber.isEmpty() && !TextRules::equals(firstNumber, u"NA");
    if (numbered && (!isImageNumber(firstNumber) || !isImageNumber(item->ITMImageSourceEnd))) {
        // Only numbers may stand after the options; ffmpeg then finds the
        // first image itself.
        ApplicationLog::addEntry(QStringLiteral("Images to movie: the image numbers are left to ffmpeg"),
            QStringLiteral("The first and last image numbers \"%1\" and \"%2\" of \"%3\" are not both numbers.\n")
                .arg(firstNumber, item->ITMImageSourceEnd, item->sourcePath.name()));
    } else if (numbered) {
        const double range = TextRules::numberValue(item->ITMImageSourceEnd) - TextRules::numberValue(firstNumber);
        pieces.customDecodeOptions += QStringLiteral(" -start_number ") + firstNumber
            + QStringLiteral(" -start_number_range ") + TextRules::numberText(range);
    }

    if (item->ITMImageSourceLoop) {
        pieces.customDecodeOptions += QStringLiteral(" -loop 1 ");
        const QString& length = request.movieLength;
        if (TextRules::equals(length, u"default"))
            pieces.customEncodeOptions += QStringLiteral(" -shortest");
        else
            pieces.customEncodeOptions
                += QStringLiteral(" -t ") + TextRules::numberText(TextRules::numberValue(length));
    }
    return true;
}

bool buildImagesToMovieLine(qint64 itemIndex, CommandLinePieces& pieces)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return false;
    // No pass lines and no separate outputs.
    const QString line = joinLine(pieces, QString(), true, pieces.advancedPart,
        QStringLiteral(" -y ") + ShellWords::escape(pieces.outputFile.path()));
    item->withRunLock([&](batchObject& it) {
        it.encode_FFmpegCommandLine = line;
        it.encode_FFmpegCommandLinePass1.clear();
        it.encode_FFmpegCommandLinePass3.clear();
    });
    return true;
}

bool buildDiscImageLine(qint64 itemIndex, CommandLinePieces& pieces)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return false;
    // The runner puts each source's input in place of the placeholder and
    // the VOB file after the final " -y ".
    CommandLinePieces templatePieces = pieces;
    templatePieces.inputPart = kDiscImageInputPlaceholder;
    const QString line = joinLine(templatePieces, QString(), true, templatePieces.advancedPart, QStringLiteral(" -y "));
    item->withRunLock([&](batchObject& it) {
        it.encode_FFmpegCommandLine = line;
        it.encode_FFmpegCommandLinePass1.clear();
        it.encode_FFmpegCommandLinePass3.clear();
    });
    return true;
}

} // namespace EncodeFunctions
