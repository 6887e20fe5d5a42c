#include "core/TimeTexts.h"

#include "core/TextRules.h"

#include <cmath>

namespace TimeTexts {

double TimeToMinutes(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return TextRules::numberValue(text);
    const double hours = TextRules::numberValue(QStringView(text).left(colon));
    const double minutes = TextRules::numberValue(QStringView(text).mid(colon + 1, 2));
    // Everything after the second colon, whatever its length.
    const qsizetype second = text.indexOf(QLatin1Char(':'), colon + 1);
    const double seconds = second < 0 ? 0.0 : TextRules::numberValue(QStringView(text).mid(second + 1));
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

QString SecondsToTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    const qint64 hours = qint64(seconds / 3600.0);
    const double rest = seconds - double(hours) * 3600.0;
    const qint64 minutes = qint64(rest / 60.0);
    const qint64 whole = qint64(rest - double(minutes) * 60.0);
    return TextRules::format(hours, u"00") + QLatin1Char(':') + TextRules::format(minutes, u"00") + QLatin1Char(':')
        + TextRules::format(whole, u"00");
}

} // namespace TimeTexts
