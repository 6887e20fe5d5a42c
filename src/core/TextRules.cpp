#include "core/TextRules.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace TextRules {

namespace {

    constexpr int kGeneralSignificantDigits = 15;

    // A decimal number as a run of digits with the point after `pointPos` of them
    // (pointPos may lie before the first digit or after the last).
    struct Decimal {
        bool negative = false;
        std::string digits; // no leading zeros, except the single "0" of zero
        int pointPos = 1;
    };

    Decimal decimalOf(double value)
    {
        Decimal d;
        d.negative = std::signbit(value);
        char buffer[64];
        const auto result
            = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
        const std::string text(buffer, result.ptr);
        const auto e = text.find('e');
        for (std::size_t i = 0; i < e; ++i) {
            if (text[i] != '.')
                d.digits += text[i];
        }
        int exponent = 0;
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
        d.pointPos = exponent + 1;
        return d;
    }

    Decimal decimalOf(qint64 value)
    {
        Decimal d;
        d.negative = value < 0;
        const quint64 magnitude = d.negative ? quint64(0) - quint64(value) : quint64(value);
        d.digits = std::to_string(magnitude);
        d.pointPos = int(d.digits.size());
        return d;
    }

    bool isZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

    // Keeps the first `keep` digits, rounding half away from zero.
    void roundDigits(Decimal& d, int keep)
    {
        if (keep >= int(d.digits.size()))
            return;
        if (keep < 0) {
            d.digits = "0";
            d.pointPos = 1;
            return;
        }
        const bool up = d.digits[keep] >= '5';
        d.digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d.digits[i] == '9')
                d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.pointPos;
            }
        }
        if (d.digits.empty()) {
            d.digits = "0";
            d.pointPos = 1;
        }
    }

    QString render(Decimal d, int minWholeDigits, int minDecimals, int maxDecimals)
    {
        roundDigits(d, d.pointPos + maxDecimals);
        const int count = int(d.digits.size());
        auto digitAt = [&](int i) { return i >= 0 && i < count ? d.digits[i] : '0'; };

        std::string whole;
        for (int i = 0; i < d.pointPos; ++i)
            whole += digitAt(i);
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        const int wholeWidth = std::max(minWholeDigits, 1);
        if (int(whole.size()) < wholeWidth)
            whole.insert(0, wholeWidth - whole.size(), '0');

        std::string decimals;
        for (int i = d.pointPos; i < d.pointPos + maxDecimals && i < std::max(count, d.pointPos + minDecimals); ++i)
            decimals += digitAt(i);
        while (int(decimals.size()) > minDecimals && decimals.back() == '0')
            decimals.pop_back();

        std::string text = (d.negative && !isZero(d)) ? "-" : "";
        text += whole;
        if (!decimals.empty())
            text += '.' + decimals;
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    }

    QString formatDecimal(const Decimal& d, QStringView pattern)
    {
        int zerosBeforePoint = 0;
        int zerosAfterPoint = 0;
        int placesAfterPoint = 0;
        bool afterPoint = false;
        for (const QChar c : pattern) {
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u'0' || c == u'#') {
                if (!afterPoint)
                    zerosBeforePoint += c == u'0';
                else {
                    ++placesAfterPoint;
                    zerosAfterPoint += c == u'0';
                }
            }
        }
        return render(d, zerosBeforePoint, zerosAfterPoint, placesAfterPoint);
    }

    bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // The leading number of a text in the plain form from_chars reads, or empty.
    struct LeadingNumber {
        std::string text;
        bool plainInteger = true;
        bool negative = false;
    };

    LeadingNumber leadingNumber(QStringView text)
    {
        LeadingNumber number;
        qsizetype i = 0;
        const qsizetype size = text.size();
        while (i < size && text[i].isSpace())
            ++i;
        if (i < size && (text[i] == u'-' || text[i] == u'+')) {
            number.negative = text[i] == u'-';
            ++i;
        }
        std::string digits;
        while (i < size && isAsciiDigit(text[i]))
            digits += char(text[i++].unicode());
        std::string decimals;
        if (i < size && text[i] == u'.') {
            qsizetype j = i + 1;
            while (j < size && isAsciiDigit(text[j]))
                decimals += char(text[j++].unicode());
            if (!digits.empty() || !decimals.empty())
                i = j;
        }
        if (digits.empty() && decimals.empty())
            return {};

        std::string exponent;
        if (i < size && (text[i] == u'e' || text[i] == u'E')) {
            qsizetype j = i + 1;
            std::string sign;
            if (j < size && (text[j] == u'-' || text[j] == u'+'))
                sign = text[j++] == u'-' ? "-" : "";
            std::string expDigits;
            while (j < size && isAsciiDigit(text[j]))
                expDigits += char(text[j++].unicode());
            if (!expDigits.empty())
                exponent = "e" + sign + expDigits;
        }

        number.plainInteger = decimals.empty() && exponent.empty();
        number.text = (number.negative ? "-" : "") + (digits.empty() ? std::string("0") : digits);
        if (!number.plainInteger)
            number.text += "." + (decimals.empty() ? std::string("0") : decimals) + exponent;
        return number;
    }

    // Whether a number text as leadingNumber() writes it is 1 or more in magnitude.
    bool magnitudeAtLeastOne(const std::string& text)
    {
        const auto e = std::min(text.find('e'), text.size());
        const auto point = std::min(text.find('.'), e);
        int exponent = 0;
        if (e < text.size()) {
            const auto parsed = std::from_chars(text.data() + e + 1, text.data() + text.size(), exponent);
            if (parsed.ec == std::errc::result_out_of_range)
                exponent = text[e + 1] == '-' ? -(1 << 30) : (1 << 30);
        }
        // Decimal exponent of the first significant digit.
        const auto firstDigit = text.find_first_of("123456789");
        if (firstDigit >= e)
            return false;
        const long long lead
            = firstDigit < point ? (long long)(point - firstDigit) - 1 : -(long long)(firstDigit - point);
        return lead + exponent >= 0;
    }

} // namespace

bool equals(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int position(QStringView text, QStringView find, int start)
{
    if (find.isEmpty())
        return 0;
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size())
        return 0;
    return int(text.indexOf(find, from, Qt::CaseInsensitive) + 1);
}

bool contains(QStringView text, QStringView find) { return position(text, find) > 0; }

QString replaceFirst(QStringView text, QStringView find, QStringView with)
{
    const int at = position(text, find);
    if (at == 0)
        return text.toString();
    QString result;
    result.reserve(text.size() - find.size() + with.size());
    result.append(text.left(at - 1)).append(with).append(text.mid(at - 1 + find.size()));
    return result;
}

QString replaceAll(QStringView text, QStringView find, QStringView with)
{
    QString result = text.toString();
    if (!find.isEmpty())
        result.replace(find.toString(), with.toString(), Qt::CaseInsensitive);
    return result;
}

double numberValue(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (number.text.empty())
        return 0;
    double value = 0;
    const char* first = number.text.data();
    const auto result = std::from_chars(first, first + number.text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: tell overflow from underflow.
        value = magnitudeAtLeastOne(number.text) ? std::numeric_limits<double>::infinity() : 0.0;
        if (number.negative)
            value = -value;
    }
    return value;
}

std::optional<double> bitrateKbps(QStringView text)
{
    static const QRegularExpression bitrate(
        QStringLiteral(R"(^\s*(\d+(?:\.\d+)?)\s*(?:k|kb/s|kbit/s|kbps)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = bitrate.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    return numberValue(match.captured(1));
}

qint64 integerValue(QStringView text)
{
    const LeadingNumber number = leadingNumber(text);
    if (number.text.empty())
        return 0;
    if (number.plainInteger) {
        qint64 value = 0;
        const char* first = number.text.data();
        const auto result = std::from_chars(first, first + number.text.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            return number.negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        return value;
    }
    return truncated(numberValue(text));
}

qint64 truncated(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; everything below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value < -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    Decimal d = decimalOf(value);
    roundDigits(d, kGeneralSignificantDigits);
    return render(d, 1, 0, std::numeric_limits<int>::max() / 2);
}

QString format(double value, QStringView pattern)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return formatDecimal(decimalOf(value), pattern);
}

QString format(qint64 value, QStringView pattern) { return formatDecimal(decimalOf(value), pattern); }

int countFields(QStringView text, QStringView separator)
{
    if (text.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    int count = 1;
    qsizetype from = 0;
    while ((from = text.indexOf(separator, from, Qt::CaseInsensitive)) >= 0) {
        ++count;
        from += separator.size();
    }
    return count;
}

QString nthField(QStringView text, QStringView separator, int n)
{
    if (n < 1 || text.isEmpty())
        return {};
    if (separator.isEmpty())
        return n == 1 ? text.toString() : QString();
    qsizetype begin = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, begin, Qt::CaseInsensitive);
        if (at < 0)
            return {};
        begin = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, begin, Qt::CaseInsensitive);
    return text.mid(begin, end < 0 ? -1 : end - begin).toString();
}

QString left(QStringView text, int n) { return n < 1 ? QString() : text.left(n).toString(); }

QString right(QStringView text, int n) { return n < 1 ? QString() : text.right(n).toString(); }

QString mid(QStringView text, int start, int length)
{
    const qsizetype from = std::max(start, 1) - 1;
    if (from >= text.size() || length == 0)
        return {};
    return text.mid(from, length < 0 ? -1 : length).toString();
}

} // namespace TextRules
