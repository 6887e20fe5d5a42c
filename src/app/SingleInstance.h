#pragma once

// One running Kivoset per user, on whatever display it was started. A lock
// file in the user's application-data folder decides which process is the
// running program: the one that holds it (an flock, released by the kernel
// when that process ends), for its whole life. The lock file records the
// running program's process id and where it listens: its local socket. A
// later start, on any display, hands its documents (its file arguments,
// made absolute in its own working folder) to that program and ends; the
// running program treats them like its own arguments.
//
// A later start waits for a running program that does not answer yet (it is
// starting up or busy) up to a time limit, then gives up with a message; at
// once when the running program records that it could not listen. A
// termination signal ends a start that is still waiting.

#include <QObject>
#include <QStringList>

#include <functional>

namespace SingleInstance {

// The socket's path: "kivoset-<display>" in XDG_RUNTIME_DIR when it is set
// (the user's own folder for sockets), else in the private per-user temporary
// parent folder (mode 0700).
QString serverName();
// The lock file: "Kivoset.lock" in the application-data folder.
QString lockFilePath();

// What the lock file says of the running program.
struct Holder {
    qint64 pid = 0;
    // Where it listens; empty while it is not yet listening.
    QString server;
    // It could not listen at all: no later start can reach it.
    bool unreachable = false;
};
Holder recordedHolder();

// Hands the documents to the running program (where the lock file says it
// listens) and waits until it has taken them. False when no program answers
// (none runs) or it did not take them.
bool forwardToRunningInstance(const QStringList& documents, int timeoutMs = 5000);

// Makes this process the running program: takes the lock and listens for
// later starts; `open` gets each start's documents, in order, on the main
// thread. A socket there is one a program left when it ended, and is
// replaced. The server and the lock belong to `parent`. False, doing
// nothing, when another living process holds the lock. Where no lock file
// can be made at all, the process listens without it. Where it cannot
// listen, it still runs and the lock file says so.
bool listen(QObject* parent, std::function<void(const QStringList&)> open);

enum class Start {
    Running, // this process is the running program
    HandedOver, // the running program took the documents
    GaveUp, // the running program could not be reached; see the message
    Interrupted, // a termination signal came while waiting
};

// The time a later start waits for a running program that does not answer.
constexpr int kWaitLimitMs = 60000;

// A start of the program: becomes the running program, or hands the
// documents to the running one (the start then ends). While another process
// holds the lock but cannot be reached, it tries again up to `waitLimitMs`;
// documents it has sent wait for the answer as long as the connection lasts
// (within the limit), and are sent again only when the connection ended
// without an answer. `message` gets the reason when it gives up.
Start becomeRunningProgram(QObject* parent, const QStringList& documents,
    std::function<void(const QStringList&)> open, QString* message = nullptr, int waitLimitMs = kWaitLimitMs);

// Ends a waiting becomeRunningProgram (Interrupted). Safe in a signal
// handler.
void interruptWaiting();

} // namespace SingleInstance
