#include "encode/commandline/EncodeFunctions.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"

#include <algorithm>
#include <cmath>

// The last check of a filter description: a value the filter would refuse
// is left out (the filter keeps its own) when it is empty or 0, the value of
// a setting nobody set, and brought to the nearest end of the filter's range
// otherwise; the log says so. What the program in use offers is learnt once
// (FFmpegCapabilities); without it the description stays as written.

namespace EncodeFunctions {

namespace {

    // Splits `text` at each `separator` that is neither escaped by a
    // backslash nor inside single quotes.
    QStringList splitUnescaped(const QString& text, QChar separator)
    {
        QStringList parts;
        QString part;
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\\' && i + 1 < text.size()) {
                part += c;
                part += text[++i];
                continue;
            }
            if (c == u'\'')
                quoted = !quoted;
            if (c == separator && !quoted) {
                parts << part;
                part.clear();
                continue;
            }
            part += c;
        }
        parts << part;
        return parts;
    }

    // Splits a filter's arguments, as the filter graph holds them, into its
    // options. ffmpeg reads them twice: the graph takes away one level of
    // backslashes and quotes, and only then does a ':' that is neither
    // escaped nor quoted in what is left separate two options ("Don\\\'t
    // stop\\: 100" is one value).
    QStringList splitArguments(const QString& text)
    {
        QStringList parts;
        qsizetype start = 0;
        bool graphQuoted = false;
        bool optionQuoted = false;
        bool optionEscaped = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            if (c == u'\'' && !graphQuoted) {
                graphQuoted = true;
                continue;
            }
            if (c == u'\'' && graphQuoted) {
                graphQuoted = false;
                continue;
            }
            if (c == u'\\' && !graphQuoted && i + 1 < text.size())
                c = text[++i];
            // What the options see.
            if (optionEscaped) {
                optionEscaped = false;
            } else if (c == u'\\') {
                optionEscaped = true;
            } else if (c == u'\'') {
                optionQuoted = !optionQuoted;
            } else if (c == u':' && !optionQuoted) {
                parts << text.mid(start, i - start);
                start = i + 1;
            }
        }
        parts << text.mid(start);
        return parts;
    }

    // Types whose value 0 names no rate or size at all.
    bool zeroIsNoValue(const QString& type)
    {
        return type == u"video_rate" || type == u"image_size" || type == u"rational";
    }

    QString numberText(double value, const QString& type)
    {
        if (type == u"int" || type == u"int64" || type == u"uint64")
            return QString::number(qint64(std::llround(value)));
        return TextRules::numberText(value);
    }

    void logChange(const QString& filter, const QString& what)
    {
        ApplicationLog::addEntry(QStringLiteral("Filter %1 of the command line: %2").arg(filter, what));
    }

    // One filter, "name" or "name=arguments".
    QString filterInRange(const QString& filter)
    {
        if (filter.startsWith(u'[') || filter.contains(u'['))
            return filter;
        const qsizetype equals = filter.indexOf(u'=');
        const QString name = equals < 0 ? filter : filter.left(equals);
        const std::shared_ptr<const FFmpegCapabilities::OptionTable> table = FFmpegCapabilities::filterOptions(name);
        if (!table || equals < 0)
            return filter;
        bool changed = false;
        QStringList kept;
        const QStringList arguments = splitArguments(filter.mid(equals + 1));
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments[i];
            const qsizetype is = argument.indexOf(u'=');
            // A value without a name stands for the filter's option in its
            // place.
            const QString key = is >= 0 ? argument.left(is) : table->positional.value(i);
            const QString value = is >= 0 ? argument.mid(is + 1) : argument;
            if (key.isEmpty() || !table->takes(key)) {
                kept << (is >= 0 || key.isEmpty() ? argument : key + u'=' + value);
                continue;
            }
            const QString type = table->types.value(key);
            if (value.isEmpty()) {
                logChange(name, QStringLiteral("%1 left out, as it has no value").arg(key));
                changed = true;
                continue;
            }
            bool number = false;
            const double v = value.toDouble(&number);
            if (number && v == 0 && zeroIsNoValue(type)) {
                logChange(name, QStringLiteral("%1 left out, as 0 gives no %2").arg(key, type));
                changed = true;
                continue;
            }
            const auto range = table->ranges.constFind(key);
            if (number && range != table->ranges.constEnd() && (v < range->lowest || v > range->highest)) {
                changed = true;
                if (v == 0) {
                    logChange(name, QStringLiteral("%1 left out, as 0 is outside its range").arg(key));
                    continue;
                }
                const QString clamped = numberText(std::clamp(v, range->lowest, range->highest), type);
                logChange(name, QStringLiteral("%1 %2 kept within its range: %3").arg(key, value, clamped));
                kept << key + u'=' + clamped;
                continue;
            }
            kept << key + u'=' + value;
        }
        if (!changed)
            return filter;
        // Named values only: a value left out would shift the unnamed ones.
        return kept.isEmpty() ? name : name + u'=' + kept.join(u':');
    }

} // namespace

QString keepFilterValuesInRange(const QString& description)
{
    if (description.isEmpty())
        return description;
    QStringList filters = splitUnescaped(description, u',');
    for (QString& filter : filters)
        filter = filterInRange(filter);
    return filters.join(u',');
}

} // namespace EncodeFunctions
