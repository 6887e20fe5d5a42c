#pragma once

// The programs running on this machine, read from the process list of the
// kernel (/proc), for checks such as "is the outside player still open".
//
// A process's name is the name of the program it runs: the kernel's command
// name, which for an interpreted script is the script's file name. The
// kernel keeps at most 15 bytes of it; a longer name is taken whole from the
// program path of the command line when that path's file name begins with
// the kept bytes. Processes that have ended but were not yet collected by
// their parent (zombies) do not count as running.

#include <QList>
#include <QString>

namespace RunningProcesses {

struct Entry {
    qint64 pid = 0;
    QString name;
};

// Every running process the user may see, in ascending process id order.
QList<Entry> list();

// The name of process `pid`; empty when it does not run (or is a zombie).
QString nameOf(qint64 pid);

// True when some running process has exactly this name (letter case counts,
// as in program names). The walk stops at the first match.
bool anyNamed(const QString& name);

// When process `pid` started, in the kernel's clock ticks since boot (field
// 22 of /proc/<pid>/stat): with the pid it names one process, as a pid alone
// may be taken by another process later. 0 when it does not run (or is a
// zombie).
qint64 startTimeOf(qint64 pid);

// The bytes process `pid` has read so far, from files, pipes and sockets
// ("rchar" of /proc/<pid>/io); -1 when that cannot be read.
qint64 bytesReadBy(qint64 pid);

} // namespace RunningProcesses
