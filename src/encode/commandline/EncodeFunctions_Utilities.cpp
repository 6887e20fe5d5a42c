#include "encode/commandline/EncodeFunctions.h"

#include "core/Functions.h"
#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "model/GeneralObject.h"

#include <cmath>

namespace EncodeFunctions {

QString SecondsToTime(double seconds)
{
    const qint64 hours = TextRules::truncated(seconds / 3600);
    const double rest = seconds - double(hours) * 3600;
    const qint64 minutes = TextRules::truncated(rest / 60);
    const qint64 wholeSeconds = TextRules::truncated(rest - double(minutes) * 60);
    return TextRules::format(hours, u"00") + QLatin1Char(':') + TextRules::format(minutes, u"00") + QLatin1Char(':')
        + TextRules::format(wholeSeconds, u"00");
}

double TimeToMinutes(const QString& time) { return Functions::durationSeconds(time); }

qint64 SetBitrateAccordingFileSize(qint64 itemIndex, double durationMinutes, qint64 audioKbps)
{
    const BatchItem item = batchItemAt(itemIndex);
    QString targetSize;
    if (item && !item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front())
        targetSize = item->EncodeGeneralObject.front()->EncodeOption_TargetFileSize;
    if (audioKbps > 1000)
        audioKbps = 200;
    // A source without a play time leaves nothing to divide by.
    return Functions::targetSizeVideoBitrateKbps(targetSize, durationMinutes * 60, audioKbps).value_or(0);
}

QString GetVideoAspectRatio(const QString& aspectText)
{
    const int dar = TextRules::position(aspectText, u"DAR");
    if (dar == 0)
        return {};
    return TextRules::mid(aspectText, dar + 4, 13).trimmed();
}

QString getAudiobitrateFromSelectedStream(qint64 itemIndex, qint64 streamIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return {};
    const QString& streams = item->AudioStreams;
    qint64 lineIndex = 0;
    qsizetype start = 0;
    // A last line without its line end counts as a line too.
    while (start < streams.size()) {
        qsizetype end = streams.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = streams.size();
        const QString line = streams.mid(start, end - start + 1);
        if (lineIndex == streamIndex && TextRules::contains(line, u"audio:")) {
            const QString bitrate = StreamLine::getFFmpegAudioBitrate(StreamLine::getFFmpegAudioStreamID(line));
            return TextRules::numberText(TextRules::numberValue(bitrate));
        }
        start = end + 1;
        ++lineIndex;
    }
    return {};
}

QString getChannelConfiguration(qint64 itemIndex, const QString& streamLine)
{
    // A name that contains another of the list comes before it.
    static const char16_t* const kLayouts[]
        = { u"mono", u"stereo", u"2 channels", u"2.1", u"3 channels", u"4 channels", u"4.1", u"5 channels",
              u"5.1(side)", u"5.1", u"6 channels", u"7.1(wide)", u"7.1(wide-side)", u"7.1", u"8 channels" };
    for (const char16_t* layout : kLayouts) {
        if (TextRules::contains(streamLine, layout))
            return QString::fromUtf16(layout);
    }
    const BatchItem item = batchItemAt(itemIndex);
    return item ? item->AudioChannels : QString();
}

bool extractSubtitleStream(const QString& sourcePath, qint64 itemIndex, qint64 subtitleIndex)
{
    Q_UNUSED(sourcePath);
    Q_UNUSED(itemIndex);
    Q_UNUSED(subtitleIndex);
    return true;
}

} // namespace EncodeFunctions
