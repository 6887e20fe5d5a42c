// The time and size texts of the runs.

#include "encode/runner/FFmpegEngine.h"

#include "core/Functions.h"
#include "core/TextRules.h"

using TextRules::mid;
using TextRules::numberValue;

Double FFmpegEngine::TimeToMinutes(const QString& time)
{
    const qsizetype colon = time.indexOf(u':');
    if (colon < 0)
        return numberValue(time); // "N/A" gives 0
    const double hours = numberValue(QStringView(time).left(colon));
    const double minutes = numberValue(QStringView(time).mid(colon + 1, 2));
    // ffmpeg writes the seconds with two decimals: SS.ss ends the text.
    const double seconds = numberValue(TextRules::right(time, 5));
    return hours * 3600 + minutes * 60 + seconds;
}

Integer FFmpegEngine::TimeToSeconds(const QString& time)
{
    const QString t = time.trimmed();
    const double hours = numberValue(mid(t, 1, 2));
    const double minutes = numberValue(mid(t, 4, 2));
    const double seconds = numberValue(mid(t, 7, 2));
    return TextRules::truncated(hours * 3600 + minutes * 60 + seconds);
}

QString FFmpegEngine::ConvertToMB(quint64 bytes) { return Functions::ConvertToMBMain(bytes); }

Integer FFmpegEngine::jobLengthSeconds(
    const Text& playTime, bool trimming, const Text& trimmingStart, const Text& trimmingLength)
{
    const Integer duration = TimeToSeconds(playTime);
    if (!trimming)
        return duration;
    if (const Integer length = TimeToSeconds(trimmingLength); length != 0)
        return length;
    if (const Integer start = TimeToSeconds(trimmingStart); start != 0)
        return duration - start;
    return duration;
}
