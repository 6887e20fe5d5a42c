#include "core/ApplicationLog.h"

#include "core/AtomicFile.h"
#include "core/IsSavingGuard.h"
#include "core/TrialCompile.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace ApplicationLog {

QString filePath() { return Paths::applicationDataFolder() + QStringLiteral("/Kivoset5Log.log"); }

void addEntry(const QString& message, const QString& detail, bool extraLineFeed)
{
    if (TrialCompile::running())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    QString& log = Properties::KivosetLog;
    log += QStringLiteral("Date : ") + locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(" --- ") + message + QLatin1Char('\n');
    log += detail;
    if (extraLineFeed)
        log += QLatin1Char('\n');
}

void Log_Load()
{
    DontChangeGuard dontChange;
    // Entries made during this start before the log was loaded.
    const QString earlier = std::exchange(Properties::KivosetLog, QString());

    QFile file(filePath());
    if (file.open(QIODevice::ReadOnly))
        Properties::KivosetLog = QString::fromUtf8(file.readAll());
    Properties::KivosetLog += QLatin1Char('\n');
    addEntry(QStringLiteral("Launched Kivoset"), QString(), true);
    Properties::KivosetLog += earlier;
}

void Log_Save()
{
    const IsSavingGuard saving;
    if (!saving.acquired())
        return;
    DontChangeGuard dontChange;
    // A failed write leaves the old file whole. The entry that says so stays
    // in the log text, so the next save that succeeds keeps it.
    QString error;
    if (!AtomicFile::write(filePath(), Properties::KivosetLog.toUtf8(), &error))
        addEntry(QStringLiteral("The log could not be saved"),
            QStringLiteral("The file %1 could not be written (%2).\n").arg(filePath(), error));
}

} // namespace ApplicationLog
