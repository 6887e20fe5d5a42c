#include "core/ChapterMetadata.h"

#include "core/AtomicFile.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "platform/ShellWords.h"

#include <QFile>

namespace ChapterMetadata {

namespace {

    // The value of a key line: everything after its first "=", with ffmpeg's
    // escapes undone.
    QString valueOf(const QString& line)
    {
        const qsizetype equals = line.indexOf(u'=');
        const QString raw = equals < 0 ? QString() : line.mid(equals + 1);
        QString value;
        value.reserve(raw.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw.at(i) == u'\\' && i + 1 < raw.size())
                ++i;
            value += raw.at(i);
        }
        return value;
    }

    QString escaped(const QString& value)
    {
        QString out;
        out.reserve(value.size());
        for (const QChar c : value) {
            if (c == u'\r')
                continue; // a title's line break is kept as one line feed
            // A line feed after a backslash continues the value on the next line.
            if (c == u'=' || c == u';' || c == u'#' || c == u'\\' || c == u'\n')
                out += u'\\';
            out += c;
        }
        return out;
    }

    // The lines of a text, each without its CR LF or LF; a line that ends in
    // an escaping backslash goes on in the next one (a value with a line
    // feed in it).
    QStringList logicalLines(const QString& text)
    {
        QStringList lines;
        QString pending;
        for (QString line : text.split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            qsizetype backslashes = 0;
            while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == u'\\')
                ++backslashes;
            if (backslashes % 2 == 1) {
                pending += line + u'\n';
                continue;
            }
            lines << pending + line;
            pending.clear();
        }
        if (!pending.isEmpty())
            lines << pending;
        return lines;
    }

    QString chapterTime(const QString& value, const QString& timeBase)
    {
        return Functions::SecondsToTimeChapters(TextRules::truncated(TextRules::numberValue(value)), timeBase);
    }

} // namespace

QList<ChapterRow> parseRows(const QString& text)
{
    QList<ChapterRow> rows;
    QString timeBase = QStringLiteral("1/1");
    bool inChapter = false;
    for (QString line : logicalLines(text)) {
        if (TextRules::contains(line, u"[CHAPTER]")) {
            ChapterRow row;
            row.number = QString::number(rows.size() + 1);
            rows.append(row);
            inChapter = true;
        }
        if (!inChapter)
            continue;
        ChapterRow& row = rows.last();
        if (TextRules::contains(line, u"TIMEBASE=")) {
            timeBase = valueOf(line);
            row.timeBase = timeBase;
        }
        if (TextRules::contains(line, u"START="))
            row.start = chapterTime(valueOf(line), timeBase);
        if (TextRules::contains(line, u"END="))
            row.end = chapterTime(valueOf(line), timeBase);
        if (TextRules::contains(line, u"TITLE=")) {
            row.title = valueOf(line);
            inChapter = false;
        }
    }
    return rows;
}

QList<ChapterRow> readRows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseRows(QString::fromUtf8(file.readAll()));
}

QByteArray fileText(const QList<ChapterRow>& rows)
{
    // Lines end in a line feed alone: ffmpeg keeps the carriage return of a
    // CR LF after a title that ends in an escaped backslash.
    QString text = QStringLiteral(";FFMETADATA1\n");
    for (const ChapterRow& row : rows) {
        text += QStringLiteral("[CHAPTER]\n");
        text += QStringLiteral("TIMEBASE=") + row.timeBase + QStringLiteral("\n");
        text += QStringLiteral("START=") + Functions::TimeToSecondsChapters(row.start, row.timeBase)
            + QStringLiteral("\n");
        text += QStringLiteral("END=") + Functions::TimeToSecondsChapters(row.end, row.timeBase)
            + QStringLiteral("\n");
        text += QStringLiteral("title=") + escaped(row.title) + QStringLiteral("\n");
    }
    return text.toUtf8();
}

bool writeRows(const QString& path, const QList<ChapterRow>& rows) { return AtomicFile::write(path, fileText(rows)); }

QString exportArguments(const QString& sourcePath, const QString& chapterFile)
{
    return QStringLiteral("-i ") + ShellWords::escape(sourcePath) + QStringLiteral(" -f ffmetadata ")
        + ShellWords::escape(chapterFile);
}

} // namespace ChapterMetadata
