#include "core/FilterEscape.h"

namespace FilterEscape {

namespace {

QString backslashBefore(const QString& text, QStringView special)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (special.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace

QString optionValue(const QString& text)
{
    return backslashBefore(text, u"\\':");
}

QString graphText(const QString& filterDescription)
{
    return backslashBefore(filterDescription, u"\\'[],;");
}

QString filterValue(const QString& text)
{
    return graphText(optionValue(text));
}

QString argument(const QString& graph)
{
    QString quoted = graph;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace FilterEscape
