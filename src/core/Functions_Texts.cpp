// Time and size texts, aspect ratios and the bits-per-pixel bitrate.

#include "core/Functions.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// The longest decimal number at the start of the text (optional sign, digits,
// optional point and decimals); 0 when the text does not begin with one.
double leadingNumber(QStringView text)
{
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    qsizetype digits = 0;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) {
        ++end;
        ++digits;
    }
    if (end < text.size() && text[end] == u'.') {
        qsizetype afterPoint = end + 1;
        while (afterPoint < text.size() && text[afterPoint].isDigit() && text[afterPoint].unicode() < 128) {
            ++afterPoint;
            ++digits;
        }
        if (digits > 0)
            end = afterPoint;
    }
    if (digits == 0)
        return 0;
    bool ok = false;
    const double value = text.left(end).toString().toDouble(&ok); // C locale
    return ok ? value : 0;
}

// Truncates toward zero; NaN gives 0 and values beyond the 64-bit range stop
// at its ends.
Integer truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9.2e18)
        return std::numeric_limits<Integer>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<Integer>::min();
    return Integer(value);
}

// Number pattern "00" (width 2) or "000" (width 3): at least `width` digits.
QString padded(Integer value, int width)
{
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(width, u'0');
    return value < 0 ? u'-' + digits : digits;
}

// Number pattern "#0.00".
QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

// The denominator of a timebase "1/N" (the whole text when it has no slash).
double timebaseDenominator(const QString& timebase)
{
    const qsizetype slash = timebase.indexOf(u'/');
    return leadingNumber(slash < 0 ? QStringView(timebase) : QStringView(timebase).mid(slash + 1));
}

} // namespace

namespace Functions {

Integer TimeToSeconds(const QString& time)
{
    double hours = 0;
    double minutes = 0;
    const qsizetype colon = time.indexOf(u':');
    if (colon >= 0) {
        hours = leadingNumber(QStringView(time).left(colon));
        minutes = leadingNumber(QStringView(time).mid(colon + 1, 2));
    }
    // The seconds are the SS.ss at the end of HH:MM:SS.ss.
    const double seconds = leadingNumber(QStringView(time).right(5));
    return truncated(hours * 3600 + minutes * 60 + seconds);
}

QString TimeToSecondsChapters(const QString& time, const QString& timebase)
{
    const double denominator = double(truncated(timebaseDenominator(timebase)));
    const QStringView view(time);
    const double hours = leadingNumber(view);
    const double minutes = leadingNumber(view.mid(3, 2));
    const double seconds = leadingNumber(view.mid(6, 2));
    const double milliseconds = leadingNumber(view.mid(9, 3));

    // Each step is truncated before the next, as the chapter files expect.
    const Integer t1 = truncated(hours * 3600 * denominator);
    const Integer t2 = truncated(minutes * 60 * denominator + double(t1));
    const Integer t3 = truncated(seconds * denominator + double(t2));
    const Integer t4 = truncated(milliseconds * denominator / 1000 + double(t3));
    return QString::number(truncated(double(t4) + denominator / 3600));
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
    return padded(hours, 2) + u':' + padded(minutes, 2) + u':' + padded(seconds, 2) + u'.' + padded(milliseconds, 3);
}

QString SecondstoTimeCut(double seconds)
{
    const Integer s = truncated(seconds);
    const Integer rest = s % 3600;
    return padded(s / 3600, 2) + u':' + padded(rest / 60, 2) + u':' + padded(rest % 60, 2);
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
            return twoDecimals(double(bytes) / double(unit.size)) + QLatin1String(unit.name);
    }
    return QString::number(bytes) + QStringLiteral(" Bytes");
}

double closestAR(double ratio)
{
    static constexpr double kFourThirds = 4.0 / 3.0;
    // Everything between 1.26 and 4/3 snaps to 4/3; no need to walk the list.
    if (ratio > 1.26 && ratio < kFourThirds)
        return kFourThirds;

    static constexpr std::array<double, 23> kRatios { kFourThirds, 1.375, 1.5, 1.55, 14.0 / 9.0, 5.0 / 3.0, 16.0 / 9.0,
        1.8, 1.85, 1.875, 17.0 / 9.0, 1.9, 2.0, 2.1, 2.2, 7.0 / 3.0, 2.35, 2.4, 2.5, 2.76, 3.5, 3.6, 4.0 };
    double best = kRatios.front();
    for (const double entry : kRatios) {
        if (std::fabs(ratio - entry) < std::fabs(ratio - best))
            best = entry;
    }
    return best;
}

} // namespace Functions
