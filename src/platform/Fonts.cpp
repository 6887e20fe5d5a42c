#include "platform/Fonts.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace Fonts {

namespace {

    constexpr int kMatchTimeoutMs = 10000;

    QString matchFile(const QString& name)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // Started by argv, never through a shell; the pattern is the last argument.
        process.start(
            QStringLiteral("fc-match"), { QStringLiteral("-f"), QStringLiteral("%{file}"), familyPattern(name) });
        if (!process.waitForStarted(kMatchTimeoutMs))
            return {};
        if (!process.waitForFinished(kMatchTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return {};
        const QString file = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
    }

} // namespace

QString familyPattern(const QString& name)
{
    QString pattern;
    pattern.reserve(name.size() + 4);
    for (const QChar c : name) {
        if (c == u'\\' || c == u'-' || c == u':' || c == u',')
            pattern += u'\\';
        pattern += c;
    }
    return pattern;
}

QString fontFileFor(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, QString> known;
    {
        QMutexLocker lock(&mutex);
        const auto found = known.constFind(name);
        if (found != known.constEnd())
            return *found;
    }
    const QString file = matchFile(name);
    if (!file.isEmpty()) {
        QMutexLocker lock(&mutex);
        known.insert(name, file);
    }
    return file;
}

} // namespace Fonts
