// Time and size texts.

#include "core/Functions.h"

#include "core/TextRules.h"

#include <array>
#include <cmath>

namespace {

using TextRules::numberValue;
using TextRules::truncated;

// The denominator of a timebase "1/N" (the whole text when it has no slash).
double timebaseDenominator(const QString& timebase)
{
    const qsizetype slash = timebase.indexOf(u'/');
    return numberValue(slash < 0 ? QStringView(timebase) : QStringView(timebase).mid(slash + 1));
}

} // namespace

namespace Functions {

Integer TimeToSeconds(const QString& time)
{
    double hours = 0;
    double minutes = 0;
    const qsizetype colon = time.indexOf(u':');
    if (colon >= 0) {
        hours = numberValue(QStringView(time).left(colon));
        minutes = numberValue(QStringView(time).mid(colon + 1, 2));
    }
    // The seconds follow the second colon, with decimals (ffmpeg's
    // HH:MM:SS.ss) or without (a trimming time HH:MM:SS).
    const qsizetype secondColon = colon < 0 ? -1 : time.indexOf(u':', colon + 1);
    const double seconds = secondColon >= 0 ? numberValue(QStringView(time).mid(secondColon + 1))
                                            : numberValue(QStringView(time).right(5));
    return truncated(hours * 3600 + minutes * 60 + seconds);
}

QString TimeToSecondsChapters(const QString& time, const QString& timebase)
{
    const double denominator = double(truncated(timebaseDenominator(timebase)));
    const QStringView view(time);
    const double hours = numberValue(view);
    const double minutes = numberValue(view.mid(3, 2));
    const double seconds = numberValue(view.mid(6, 2));
    const double milliseconds = numberValue(view.mid(9, 3));

    // Each step is truncated before the next, as the chapter files expect.
    const Integer t1 = truncated(hours * 3600 * denominator);
    const Integer t2 = truncated(minutes * 60 * denominator + double(t1));
    const Integer t3 = truncated(seconds * denominator + double(t2));
    const Integer t4 = truncated(milliseconds * denominator / 1000 + double(t3));
    return QString::number(t4);
}

QString SecondsToTimeChapters(Integer ticks, const QString& timebase)
{
    const double denominator = timebaseDenominator(timebase);
    const Integer ms = denominator == 0 ? 0 : truncated(double(ticks) / (denominator / 1000));
    const Integer hours = ms / 3600000;
    const Integer minutes = (ms - hours * 3600000) / 60000;
    const Integer rest = ms - hours * 3600000 - minutes * 60000;
    const Integer seconds = rest / 1000;
    const Integer milliseconds = rest - seconds * 1000;
    return TextRules::format(hours, u"00") + u':' + TextRules::format(minutes, u"00") + u':'
        + TextRules::format(seconds, u"00") + u'.' + TextRules::format(milliseconds, u"000");
}

QString SecondstoTimeCut(double seconds)
{
    const Integer s = truncated(seconds);
    const Integer rest = s % 3600;
    return TextRules::format(s / 3600, u"00") + u':' + TextRules::format(rest / 60, u"00") + u':'
        + TextRules::format(rest % 60, u"00");
}

double RoundTo(double value, Integer steps)
{
    if (steps == 0)
        return value;
    return std::round(value * double(steps)) / double(steps);
}

QString ConvertToMBMain(quint64 bytes)
{
    struct Unit {
        quint64 size;
        const char* name;
    };
    static constexpr std::array<Unit, 4> kUnits { {
        { 1000000000000ULL, " TB" },
        { 1000000000ULL, " GB" },
        { 1000000ULL, " MB" },
        { 1000ULL, " KB" },
    } };
    for (const Unit& unit : kUnits) {
        if (bytes >= unit.size)
            return TextRules::format(double(bytes) / double(unit.size), u"#0.00") + QLatin1String(unit.name);
    }
    return QString::number(bytes) + QStringLiteral(" Bytes");
}

} // namespace Functions
