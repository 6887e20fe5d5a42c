#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "platform/ShellWords.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace EncodeFunctions {

namespace {

    // The part of a second that a frame number stands for, as the text from
    // the decimal point on (".48" for frame 12 at 25 frames a second).
    QString frameFraction(const QString& frameText, double framesPerSecond)
    {
        const double frame = TextRules::numberValue(frameText);
        if (frame <= 0 || frame > 1000)
            return QStringLiteral(".00");
        const double part = Functions::RoundTo(double(TextRules::truncated(frame)) / framesPerSecond, 1000);
        if (part >= 1)
            return QStringLiteral(".999"); // a frame past the second's last: stay inside the second
        const QString text = TextRules::numberText(part);
        const qsizetype point = text.indexOf(u'.');
        return point < 0 ? QStringLiteral(".00") : text.mid(point);
    }

    // Frames from the start of the source to a time of whole seconds and a
    // frame within the next second.
    double framesAt(const QString& seconds, const QString& frame, double framesPerSecond)
    {
        const QStringList parts = seconds.split(u':');
        double total = 0;
        for (const QString& part : parts)
            total = total * 60 + double(TextRules::integerValue(part));
        const double frameNumber = TextRules::numberValue(frame);
        const double withinSecond = frameNumber > 0 && frameNumber <= 1000 ? double(TextRules::truncated(frameNumber)) : 0;
        return total * framesPerSecond + withinSecond;
    }

    // The length of the range from its start and end frames, as hh:mm:ss and
    // the part of a second, rounded up to the millisecond: the output is
    // never shorter than the range.
    QString rangeDuration(const QString& start, const QString& startFrame, const QString& stop,
        const QString& stopFrame, double framesPerSecond)
    {
        const double frames = framesAt(stop, stopFrame, framesPerSecond) - framesAt(start, startFrame, framesPerSecond);
        const double seconds = std::max(0.0, frames / framesPerSecond);
        // Whole milliseconds, upward, after dropping the noise of the division.
        const qint64 ms = qint64(std::ceil(std::round(seconds * 1.0e6) / 1000.0));
        const QString whole = SecondsToTime(double(ms / 1000));
        const qint64 rest = ms % 1000;
        if (rest == 0)
            return whole + QStringLiteral(".00");
        QString fraction = QString::number(rest).rightJustified(3, u'0');
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        return whole + QLatin1Char('.') + fraction;
    }

    // The number that follows `word` in a part of a chapter line ("start 60.000000").
    double numberAfterWord(const QString& part, QStringView word)
    {
        const int at = TextRules::position(part, word);
        return at == 0 ? 0 : TextRules::numberValue(TextRules::mid(part, at + int(word.size())));
    }

} // namespace

bool compileTrimming(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return true;
    batchObject& item = *found;

    // A chapter chosen alone wins over the trimming range.
    if (!item.EncodeChaptersObjects.empty() && item.EncodeChaptersObjects.front()->ChaptersEncodeSelectedChapter) {
        const QString line = lineOfText(item.ChaptersStreams, item.EncodeChaptersObjects.front()->ChaptersSelected + 1);
        const double start = numberAfterWord(TextRules::nthField(line, u",", 1), u"start");
        const double end = numberAfterWord(TextRules::nthField(line, u",", 2), u"end");
        item.EncodeTrimmingStart = SecondsToTime(start);
        item.EncodeTrimmingLength = SecondsToTime(end - start);
        TrimSSValue = QStringLiteral(" -ss ") + ShellWords::escape(item.EncodeTrimmingStart);
        TrimTValue = QStringLiteral(" -t ") + ShellWords::escape(item.EncodeTrimmingLength);
        return true;
    }
    if (!item.EncodeTrimming)
        return true;

    double framesPerSecond = TextRules::numberValue(item.VideoFPS);
    if (!(framesPerSecond >= 1))
        framesPerSecond = 1000;

    const QString start = item.EncodeTrimmingStart + frameFraction(item.EncodeTrimmingStartFrame, framesPerSecond);
    if (start != QLatin1String("00:00:00.00"))
        TrimSSValue = QStringLiteral(" -ss ") + ShellWords::escape(start);

    // A range that ends in the source's last second runs to the end.
    if (!TextRules::contains(item.PlayTime, item.EncodeTrimmingStop) && !item.EncodeTrimmingLength.isEmpty())
        TrimTValue = QStringLiteral(" -t ")
            + ShellWords::escape(rangeDuration(item.EncodeTrimmingStart, item.EncodeTrimmingStartFrame,
                item.EncodeTrimmingStop, item.EncodeTrimmingStopFrame, framesPerSecond));
    return true;
}

} // namespace EncodeFunctions
