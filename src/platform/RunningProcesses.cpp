#include "platform/RunningProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace RunningProcesses {

namespace {

    // The kernel cuts command names to this many bytes.
    constexpr qsizetype kCommandNameBytes = 15;

    QByteArray readProcFile(qint64 pid, const char* file)
    {
        QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // The state letter of /proc/<pid>/stat, which follows the command name in
    // parentheses (the name itself may hold blanks and parentheses).
    char stateOf(const QByteArray& stat)
    {
        const qsizetype close = stat.lastIndexOf(')');
        return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
    }

    QList<qint64> processIds()
    {
        QList<qint64> ids;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            bool isNumber = false;
            const qint64 pid = entry.toLongLong(&isNumber);
            if (isNumber && pid > 0)
                ids.append(pid);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

} // namespace

QString nameOf(qint64 pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    const char state = stateOf(stat);
    if (state == 0 || state == 'Z' || state == 'X')
        return {};
    QByteArray command = readProcFile(pid, "comm");
    if (command.endsWith('\n'))
        command.chop(1);
    if (command.size() < kCommandNameBytes)
        return QString::fromUtf8(command);

    // The kept bytes may be the start of a longer name: a program started
    // by its path has that path first on its command line, a script is run
    // as "interpreter script", so its path comes second.
    const QList<QByteArray> arguments = readProcFile(pid, "cmdline").split('\0');
    for (qsizetype i = 0; i < std::min<qsizetype>(2, arguments.size()); ++i) {
        const QByteArray& path = arguments.at(i);
        const QByteArray fileName = path.mid(path.lastIndexOf('/') + 1);
        if (fileName.size() > command.size() && fileName.startsWith(command))
            return QString::fromUtf8(fileName);
    }
    return QString::fromUtf8(command);
}

qint64 startTimeOf(qint64 pid)
{
    if (pid <= 0)
        return 0;
    const QByteArray stat = readProcFile(pid, "stat");
    const char state = stateOf(stat);
    if (state == 0 || state == 'Z' || state == 'X')
        return 0;
    // The fields after the command name, from the state (field 3) on.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    constexpr qsizetype kStartTimeField = 22 - 3;
    return fields.size() > kStartTimeField ? fields.at(kStartTimeField).toLongLong() : 0;
}

qint64 bytesReadBy(qint64 pid)
{
    if (pid <= 0)
        return -1;
    for (const QByteArray& line : readProcFile(pid, "io").split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

QList<Entry> list()
{
    QList<Entry> entries;
    for (const qint64 pid : processIds()) {
        QString name = nameOf(pid);
        if (!name.isEmpty())
            entries.append({ pid, std::move(name) });
    }
    return entries;
}

bool anyNamed(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const qint64 pid : processIds()) {
        if (nameOf(pid) == name)
            return true;
    }
    return false;
}

} // namespace RunningProcesses
