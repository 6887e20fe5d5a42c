#include "forms/settings/StreamRows.h"

#include "core/Preferences.h"
#include "core/StreamLine.h"

#include <QRegularExpression>

namespace StreamRows {

QStringList descriptions(const QString& list)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype end = list.indexOf(QLatin1Char('\n')); end >= 0; end = list.indexOf(QLatin1Char('\n'), start)) {
        rows << list.mid(start, end - start).trimmed();
        start = end + 1;
    }
    return rows;
}

QStringList audioStreamsOfReport(const QString& report)
{
    // "    Stream #0:1(eng): Audio: aac (LC) ...": the stream's number, an
    // optional language or id, then its kind.
    static const QRegularExpression streamLine(
        QStringLiteral("^\\s*Stream #\\d+:\\d+\\S*:\\s*Audio:"), QRegularExpression::CaseInsensitiveOption);
    QStringList streams;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (streamLine.match(line).hasMatch())
            streams << StreamLine::getFFmpegAudioStreamID(line);
    }
    return streams;
}

QString shown(const QString& description)
{
    return Preferences::shared().PrefShowExtendendInfo ? description : StreamLine::RemoveStreamInfo(description);
}

QStringList shown(const QStringList& descriptions)
{
    QStringList rows;
    for (const QString& description : descriptions)
        rows << shown(description);
    return rows;
}

} // namespace StreamRows
