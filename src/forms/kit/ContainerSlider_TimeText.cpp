// The time texts of the time-range slider: frames to time codes and back,
// seconds for the editors' seeks, the typing aid and the check of a typed
// time code.

#include "forms/kit/ContainerSlider.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

bool usable(double frameRate)
{
    return std::isfinite(frameRate) && frameRate > 0;
}

// At least two digits; more when the number needs them.
QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString timeCode(qint64 hours, qint64 minutes, qint64 seconds, qint64 frames)
{
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds)
        + QLatin1Char('.') + twoDigits(frames);
}

// The decimal number at the start of `part` (after blanks), truncated toward
// zero; 0 when the part does not start with a number.
qint64 leadingNumber(const QString& part)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(part);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    if (!std::isfinite(value) || std::fabs(value) > 9.0e15)
        return 0;
    return qint64(std::trunc(value));
}

// The whole part reads as a number.
bool numeric(const QString& part)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return number.match(part.trimmed()).hasMatch();
}

} // namespace

QString ContainerSlider::FramesToTime(Integer frame, double frameRate)
{
    static const QString zero = QStringLiteral("00:00:00.00");
    if (!usable(frameRate))
        return zero;
    const double seconds = double(frame) / frameRate;
    if (!std::isfinite(seconds))
        return zero;
    const qint64 hh = qint64(std::trunc(seconds / 3600));
    const qint64 mm = qint64(std::trunc((seconds - 3600.0 * hh) / 60));
    const qint64 ss = qint64(std::trunc(seconds - 3600.0 * hh - 60.0 * mm));
    qint64 ff = qint64(std::round(double(frame) - double(3600 * hh + 60 * mm + ss) * frameRate));
    if (ff < 0)
        ff = 0;
    const qint64 lastFrame = qint64(std::trunc(frameRate - 1));
    if (ff > lastFrame)
        ff = lastFrame;
    return timeCode(hh, mm, ss, ff);
}

QString ContainerSlider::FormatTime(double frame) const
{
    if (!usable(mFrameRate) || !std::isfinite(frame))
        return timeCode(0, 0, 0, 0);
    const double rate = mFrameRate;
    const qint64 s = qint64(std::trunc(frame / rate));
    const qint64 hh = qint64(std::trunc(frame / rate / 3600));
    const qint64 mm = (s % 3600) / 60;
    const qint64 ss = s % 60;
    const qint64 wholeRate = qint64(std::trunc(rate));
    const qint64 ff = wholeRate == 0 ? 0 : qint64(std::trunc(frame)) % wholeRate;
    return timeCode(hh, mm, ss, ff);
}

double ContainerSlider::TimeCodeToSeconds(const QString& timeCode, double frameRate)
{
    const QStringList parts = timeCode.split(QLatin1Char(':'));
    if (parts.size() < 3)
        return 0;
    const QStringList secondPieces = parts[2].split(QLatin1Char('.'));
    const qint64 h = leadingNumber(parts[0]);
    const qint64 m = leadingNumber(parts[1]);
    const qint64 s = leadingNumber(secondPieces[0]);
    const qint64 f = secondPieces.size() >= 2 ? leadingNumber(secondPieces[1]) : 0;
    const double frames = usable(frameRate) ? double(f) / frameRate : 0;
    return frames + double(3600 * h + 60 * m + s);
}

double ContainerSlider::secondsAtFrame(double frame, double frameRate)
{
    const double rate = usableFrameRate(frameRate);
    return TimeCodeToSeconds(FramesToTime(Integer(std::trunc(frame)), rate), rate);
}

double ContainerSlider::TimeToFrames(const QString& timeCode, double frameRate)
{
    const QStringList parts = timeCode.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    const QStringList secondPieces = parts[2].split(QLatin1Char('.'));
    if (secondPieces.size() != 2)
        return 0;
    const qint64 h = leadingNumber(parts[0]);
    const qint64 m = leadingNumber(parts[1]);
    const qint64 s = leadingNumber(secondPieces[0]);
    double f = double(leadingNumber(secondPieces[1]));
    if (f >= frameRate && f > 0) {
        // A frame piece not below the rate is hundredths of a second (the
        // items' duration texts).
        f = std::trunc(frameRate / (100.0 / f));
    }
    return frameRate * 3600 * double(h) + frameRate * 60 * double(m) + frameRate * double(s) + f + 0.5;
}

QString ContainerSlider::FormatTimeInput(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':') || c == QLatin1Char('.'))
            kept += c;
    }
    const bool hasColon = kept.contains(QLatin1Char(':'));
    const bool hasPoint = kept.contains(QLatin1Char('.'));
    const qsizetype firstColon = kept.indexOf(QLatin1Char(':'));
    if (kept.size() == 2 && !hasColon) {
        kept += QLatin1Char(':');
    } else if (kept.size() == 5 && firstColon == 2 && !hasPoint) {
        kept += QLatin1Char(':');
    } else if (kept.size() == 8 && firstColon == 2 && kept.indexOf(QLatin1Char(':'), 3) == 5 && !hasPoint) {
        kept += QLatin1Char('.');
    }
    if (kept.size() >= 12)
        kept.truncate(11);
    return kept;
}

bool ContainerSlider::ValidateTimeString(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QStringList parts = trimmed.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    if (parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty() || !numeric(parts[0]) || !numeric(parts[1]))
        return false;
    const QStringList secondPieces = parts[2].split(QLatin1Char('.'));
    if (secondPieces.size() != 2)
        return false;
    for (const QString& piece : secondPieces) {
        if (piece.trimmed().isEmpty() || !numeric(piece))
            return false;
    }
    const qint64 h = leadingNumber(parts[0]);
    const qint64 m = leadingNumber(parts[1]);
    const qint64 s = leadingNumber(secondPieces[0]);
    const qint64 f = leadingNumber(secondPieces[1]);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || f < 0 || !(double(f) < mFrameRate))
        return false;
    const double frames = std::trunc(TimeToFrames(trimmed, mFrameRate));
    return frames >= 0 && frames <= mDuration;
}
