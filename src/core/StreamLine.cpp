#include "core/StreamLine.h"

#include <QRegularExpression>

#include "core/TextRules.h"

#include <QStringList>

namespace StreamLine {

namespace {

    const QString kSeparator = QStringLiteral(", ");

    int find(const QString& text, const QString& marker, int from = 0)
    {
        return text.indexOf(marker, from, Qt::CaseInsensitive);
    }

    // A cut that never fails: zero or negative lengths and starts beyond the end
    // give an empty text, a cut running past the end stops there.
    QString cut(const QString& text, qsizetype start, qsizetype length)
    {
        if (length <= 0 || start < 0 || start >= text.size())
            return QString();
        return text.mid(start, length);
    }

    QString cutBetween(const QString& text, qsizetype start, qsizetype end) { return cut(text, start, end - start); }

    // Where the field of a marker found at `at` begins: right after the nearest
    // separator that begins at or before it, else at the start of the text.
    qsizetype fieldStart(const QString& text, qsizetype at)
    {
        for (qsizetype i = std::min<qsizetype>(at, text.size() - 1); i >= 0; --i) {
            if (text.mid(i, 2) == kSeparator)
                return i + 2;
        }
        return 0;
    }

    // The field of a marker found at `at`: from fieldStart up to the next
    // separator; empty when no separator follows.
    QString markerField(const QString& text, qsizetype at)
    {
        const qsizetype start = fieldStart(text, at);
        const qsizetype end = text.indexOf(kSeparator, start);
        if (end < 0)
            return QString();
        return cutBetween(text, start, end);
    }

    // The text after "Stream #" up to the first ": " of the text.
    QString streamIdentifier(const QString& line)
    {
        const int at = find(line, QStringLiteral("Stream #"));
        if (at < 0)
            return QString();
        return cutBetween(line, at + 8, line.indexOf(QStringLiteral(": ")));
    }

    // The text 7 characters after `marker` ("Video:", "Audio:") up to the
    // first separator of the line.
    QString codecAfter(const QString& line, const QString& marker)
    {
        const int at = find(line, marker);
        if (at < 0)
            return kNoCodec;
        return cutBetween(line, at + 7, line.indexOf(kSeparator));
    }

    // The field of `marker` with the marker deleted, trimmed, " fps" appended.
    QString rateField(const QString& text, const QString& marker)
    {
        return TextRules::replaceFirst(markerField(text, find(text, marker)), marker, {}).trimmed()
            + QStringLiteral(" fps");
    }

} // namespace

QString getFFmpegVideoStreamID(const QString& line)
{
    if (find(line, QStringLiteral("Stream #")) < 0)
        return kNoCodec;
    return streamIdentifier(line);
}

QString getFFmpegVideoCodec(const QString& line) { return codecAfter(line, QStringLiteral("Video:")); }

QString getFFmpegVideoPixelFormat(const QString& line)
{
    const int comma = line.indexOf(kSeparator);
    if (comma < 0)
        return QString();
    QString candidate;
    const int closing = line.indexOf(QStringLiteral("), "), comma + 1);
    if (closing >= 0) {
        candidate = cut(line, comma + 1, closing - comma);
    } else {
        const int next = line.indexOf(kSeparator, comma + 1);
        if (next >= 0)
            candidate = cut(line, comma + 1, next - comma - 1);
    }
    // A candidate holding an "x" has run into the frame size, unless it is
    // one of the xyz pixel formats.
    if (TextRules::contains(candidate, QStringLiteral("x")) && !TextRules::contains(candidate, QStringLiteral("xy")))
        return kNoPixelFormat;
    return candidate;
}

QString getFFmpegVideoResolution(const QString& line)
{
    QString field = markerField(line, std::max(0, find(line, QStringLiteral("x"))));
    const int bracket = field.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        field.truncate(bracket);
    return field.trimmed();
}

QString getFFmpegVideoSAR(const QString& line)
{
    const int bracketed = find(line, QStringLiteral("[sar"));
    if (bracketed >= 0)
        return cutBetween(line, bracketed + 1, line.indexOf(QLatin1Char(']')));
    const int field = find(line, QStringLiteral(", sar"));
    if (field >= 0)
        return cutBetween(line, field + 2, line.indexOf(QLatin1Char(','), field + 2));
    return QString();
}

QString getFFmpegVideoBitrate(const QString& line)
{
    const int at = find(line, QStringLiteral("kb/s"));
    if (at < 0)
        return QString();
    return TextRules::replaceFirst(markerField(line, at), u"max.", {}).trimmed();
}

QString getFFmpegVideoFPS(const QString& line)
{
    if (TextRules::contains(line, QStringLiteral("fps")))
        return rateField(line, QStringLiteral("fps"));
    if (TextRules::contains(line, QStringLiteral("tbr")))
        return rateField(line, QStringLiteral("tbr"));
    return QString();
}

QString getFFmpegAudioStreamID(const QString& line)
{
    const int at = find(line, QStringLiteral("Stream #"));
    if (at < 0)
        return kNoCodec;
    return line.mid(at).trimmed();
}

QString getFFmpegAudioCodec(const QString& line) { return codecAfter(line, QStringLiteral("Audio:")); }

QString audioCodecName(const QString& line)
{
    static const QRegularExpression name(
        QStringLiteral(R"(Audio:\s*([A-Za-z0-9_]+))"), QRegularExpression::CaseInsensitiveOption);
    return name.match(line).captured(1).toLower();
}

QString getFFmpegAudioSampelRate(const QString& text)
{
    const int at = find(text, QStringLiteral("hz"));
    if (at < 0)
        return QString();
    return (cutBetween(text, fieldStart(text, at), at) + QStringLiteral("HZ")).trimmed();
}

QString getFFmpegAudioChannels(const QString& text)
{
    const int end = text.indexOf(kSeparator);
    if (end < 0)
        return QString();
    return text.left(end).trimmed();
}

QString getFFmpegAudioBitrate(const QString& text)
{
    const int at = find(text, QStringLiteral("kb/s"));
    if (at < 0)
        return QString();
    return text.mid(fieldStart(text, at)).trimmed();
}

QString getFFmpegSubtitleStream(const QString& line)
{
    return TextRules::contains(line, QStringLiteral("Stream #")) ? line : kNoCodec;
}

QString getFFmpegSubtitleLanguages(const QString& line)
{
    const int open = line.indexOf(QLatin1Char('('));
    const int close = line.indexOf(QLatin1Char(')'));
    const QString language = open >= 0 ? cutBetween(line, open, close + 1) : QString();
    return language.isEmpty() ? kUndeterminedLanguage : language;
}

QString getFFmpegdataStream(const QString& text)
{
    return streamIdentifier(text).replace(QStringLiteral("  "), QString());
}

QString getFFmpegChaptersStreamID(const QString& line)
{
    return TextRules::contains(line, QStringLiteral("Chapter #")) ? line.trimmed() : kNoChapters;
}

QString GetFFmpegFileTime(const QString& line)
{
    const int at = find(line, QStringLiteral("Duration:"));
    if (at < 0)
        return QString();
    QString time = cut(line, at + 10, 11);
    const int comma = time.indexOf(QLatin1Char(','));
    if (comma >= 0)
        time.truncate(comma);
    return time;
}

QString GetFFmpegTotalBitrate(const QString& line)
{
    if (find(line, QStringLiteral("Duration:")) < 0)
        return QString();
    const int bitrate = find(line, QStringLiteral("bitrate"));
    const int unit = find(line, QStringLiteral("kb/s"));
    if (bitrate < 0 || unit < 0)
        return QString();
    return cut(line, bitrate + 8, unit - bitrate - 4);
}

namespace {

    // The groups that open with `open` and close with `close`, walking the line
    // once: a group is taken when both marks have been seen past position 0.
    QStringList markedGroups(const QString& line, QChar open, QChar close)
    {
        QStringList groups;
        qsizetype opening = 0;
        qsizetype closing = 0;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const QChar c = i < line.size() ? line.at(i) : QChar();
            if (c == open)
                opening = i;
            if (c == close)
                closing = i;
            if (opening >= 1 && closing >= 1) {
                const QString group = cutBetween(line, opening, closing + 1);
                if (!group.isEmpty())
                    groups << group;
                opening = 0;
                closing = 0;
            }
        }
        return groups;
    }

    bool holdsAny(const QString& text, std::initializer_list<const char*> marks)
    {
        for (const char* mark : marks) {
            if (TextRules::contains(text, QString::fromLatin1(mark)))
                return true;
        }
        return false;
    }

} // namespace

QString RemoveStreamInfo(const QString& line)
{
    QString result = line;
    for (const QString& group : markedGroups(result, QLatin1Char('('), QLatin1Char(')'))) {
        if (holdsAny(group, { "/", ",", "default", "x", "und" }))
            result = TextRules::replaceFirst(result, group, {});
    }
    for (const QString& group : markedGroups(result, QLatin1Char('['), QLatin1Char(']'))) {
        if (holdsAny(group, { "/", "x" }))
            result = TextRules::replaceFirst(result, group, {});
    }
    const QStringList pieces = result.split(QLatin1Char(','));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        if (TextRules::contains(piece, QStringLiteral("tbr")) || TextRules::contains(piece, QStringLiteral("tbn"))) {
            // The first piece has no comma in front of it and stays.
            if (i > 0)
                result = TextRules::replaceFirst(result, QLatin1Char(',') + piece, {});
        } else if (TextRules::contains(piece, QStringLiteral("SAR"))) {
            const int open = piece.indexOf(QLatin1Char('['));
            const int close = piece.indexOf(QLatin1Char(']'));
            if (open >= 0 && close > open)
                result = TextRules::replaceFirst(result, piece.mid(open, close - open + 1), {});
        }
    }
    return result;
}

QString storedBitrate(const QString& bitrate)
{
    return bitrate.toUpper().replace(QLatin1String("KB/S"), QLatin1String("kb/s"));
}

QString plainStreamId(const QString& id)
{
    QString plain = id;
    for (const QChar mark : { QLatin1Char('['), QLatin1Char('(') }) {
        const int at = plain.indexOf(mark);
        if (at >= 0)
            plain.truncate(at);
    }
    return plain.trimmed();
}

} // namespace StreamLine
