#pragma once

// One running Kivoset per user and display. A lock file beside the socket
// decides which process is the running program: the one that holds it, for
// its whole life. The running program listens on a local socket; a later
// start hands its documents (its file arguments, made absolute in its own
// working folder) to that program and ends. It waits for the running
// program as long as that program lives: it never becomes a second program,
// and never removes the running program's socket. The running program
// treats the documents like its own arguments.

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;

namespace SingleInstance {

// The socket's path: "kivoset-<display>" in XDG_RUNTIME_DIR when it is set
// (the user's own folder for sockets), else in the private per-user temporary
// parent folder (mode 0700). The display (X or Wayland) is in the name, so
// each display of the user has its own program.
QString serverName();
// The lock file beside the socket: the socket's path and ".lock".
QString lockFilePath();

// Hands the documents to a running program and waits until it has taken
// them. False when no program answers (none runs) or it did not take them.
bool forwardToRunningInstance(const QStringList& documents, int timeoutMs = 5000);

// Makes this process the running program: takes the lock and listens for
// later starts; `open` gets each start's documents, in order, on the main
// thread. A socket there is one a program left when it ended, and is
// replaced. The server and the lock belong to `parent`. False, doing
// nothing, when another living process holds the lock. Where no lock file
// can be made at all, the process listens without it.
bool listen(QObject* parent, std::function<void(const QStringList&)> open);

// A start of the program: becomes the running program (true), or hands the
// documents to the running one (false; the start then ends). While another
// process holds the lock but cannot be reached (it is starting up or
// ending), it tries again, as long as that process lives; documents it has
// sent wait for the answer as long as the connection lasts, and are never
// sent twice.
bool becomeRunningProgram(
    QObject* parent, const QStringList& documents, std::function<void(const QStringList&)> open);

} // namespace SingleInstance
