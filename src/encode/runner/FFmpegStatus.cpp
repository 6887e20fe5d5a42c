#include "encode/runner/FFmpegStatus.h"

#include "core/TextRules.h"
#include "encode/runner/FFmpegEngine.h"

#include <algorithm>

namespace FFmpegStatus {

using TextRules::mid;
using TextRules::position;

namespace {

    // The text behind `marker` (1-based position `at`) up to `end`, a 1-based
    // position found after it, or to the end of the line when `end` is 0.
    QString between(QStringView line, int at, int markerLength, int end)
    {
        const int start = at + markerLength;
        return end > 0 ? mid(line, start, end - start) : mid(line, start);
    }

    // The bitrate as ffmpeg prints it ("838.9kbits/s") with the blanks that
    // pad it, from the 20 characters behind "bitrate=": up to the "s" of the
    // unit, or up to the end of the first word when no unit follows ("N/A").
    QString bitrateText(QStringView line, int at)
    {
        QString text = mid(line, at + 8, 20);
        if (text.size() < 20)
            text += QLatin1Char(' '); // the line ends here
        const int unitEnd = position(text, u"s ");
        if (unitEnd > 0)
            return text.left(unitEnd);
        qsizetype end = 0;
        while (end < text.size() && text[end] == u' ')
            ++end;
        while (end < text.size() && text[end] != u' ')
            ++end;
        return text.left(end);
    }

} // namespace

void readLine(QStringView line, Progress& progress)
{
    const int timeAt = position(line, u"time=");
    if (timeAt == 0)
        return;
    const Integer seconds = TextRules::truncated(
        FFmpegEngine::TimeToMinutes(between(line, timeAt, 5, position(line, u" ", timeAt))));

    if (seconds >= 1) {
        const int sizeAt = position(line, u"size=");
        if (sizeAt > 0) {
            const Integer kilobytes = TextRules::integerValue(between(line, sizeAt, 5, position(line, u"time", sizeAt)));
            const quint64 bytes = quint64(std::max<Integer>(kilobytes, 0)) * 1000;
            QString size = FFmpegEngine::ConvertToMB(bytes);
            if (progress.progressmax > 0) {
                // What the whole job will take at the rate of the part done.
                const double estimate = double(bytes) * double(progress.progressmax) / double(seconds);
                size += QStringLiteral(" (") + FFmpegEngine::ConvertToMB(quint64(TextRules::truncated(estimate)))
                    + QLatin1Char(')');
            }
            progress.EncodedFileSize = size;
        }
        if (seconds >= progress.progressvalue) {
            progress.progressvalue = seconds;
            if (progress.progressmax > 0)
                progress.Encoding_Progress = std::min(
                    100.0, progress.progressBase + double(seconds * 100) / double(progress.progressmax));
        }
        if (progress.rateTexts) {
            if (const int fpsAt = position(line, u"fps="); fpsAt > 0)
                progress.Encoding_FPS = QLatin1Char('(') + mid(line, fpsAt + 4, 4) + QStringLiteral(" FPS)");
            if (const int bitrateAt = position(line, u"bitrate="); bitrateAt > 0)
                progress.Encoding_BITRATE = QLatin1Char('(') + bitrateText(line, bitrateAt) + QLatin1Char(')');
        }
    }

    if (const int qAt = position(line, u"q="); qAt > 0)
        progress.qValue = TextRules::integerValue(between(line, qAt, 2, position(line, u"size", qAt)));
}

qsizetype readText(QStringView text, Progress& progress)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        if (i > lineStart)
            readLine(text.mid(lineStart, i - lineStart), progress);
        lineStart = i + 1;
    }
    return lineStart;
}

bool isTimestampNoise(QStringView text)
{
    return TextRules::contains(text, u"Invalid timestamps stream=")
        && TextRules::contains(text, u"Non-monotonous DTS in output stream");
}

} // namespace FFmpegStatus
