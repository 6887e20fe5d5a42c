// The run clock: the elapsed and remaining time of a running job, and the
// time texts of the engine.

#include "encode/batch/MainEngine.h"

#include "encode/runner/FFmpegEngine.h"

#include <cmath>

namespace {

QString twoDigits(Integer number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// MM:SS, or HH:MM:SS from one hour on or when `withHours`.
QString clockText(Integer seconds, bool withHours, const QString& separator = QStringLiteral(":"))
{
    const Integer hours = seconds / 3600;
    const QString minutesSeconds = twoDigits(seconds % 3600 / 60) + separator + twoDigits(seconds % 60);
    return withHours || hours > 0 ? twoDigits(hours) + separator + minutesSeconds : minutesSeconds;
}

} // namespace

Double MainEngine::TimeToMinutes(const QString& text) { return FFmpegEngine::TimeToMinutes(text); }

QString MainEngine::SecondsToTime(Double seconds, bool escaped)
{
    return clockText(Integer(std::trunc(seconds)), true, escaped ? QStringLiteral("\\:") : QStringLiteral(":"));
}

QString MainEngine::elapsedTimeText(Integer seconds) { return clockText(seconds, false); }

QString MainEngine::remainingTimeText(Integer elapsedSeconds, Double progressPercent, Double durationSeconds)
{
    if (Integer(durationSeconds) == 0 || progressPercent < 1 || progressPercent > 100)
        return QString();
    // At the pace so far the whole job takes elapsed / share done.
    const double elapsed = double(elapsedSeconds);
    const auto remaining = Integer(std::trunc(elapsed / (progressPercent / 100.0) - elapsed));
    return QStringLiteral(" (-") + clockText(std::max<Integer>(remaining, 0), false) + QLatin1Char(')');
}

void MainEngine::ClockTimerAction()
{
    if (!m_item)
        return;
    ++counter;
    const Double durationSeconds = std::trunc(TimeToMinutes(m_item->PlayTime));
    const Integer elapsed = counter;
    m_item->withRunLock([elapsed, durationSeconds](batchObject& it) {
        it.EncodeElapsedTime = elapsedTimeText(elapsed);
        it.EncodeRemainingTime = remainingTimeText(elapsed, it.Encoding_Progress, durationSeconds);
    });
}
