#pragma once

// One running Kivoset per user. The first start listens on a local socket in
// the user's private temporary folder; a later start hands its documents (its
// file arguments, made absolute in its own working folder) to that program
// and ends. The running program treats them like its own arguments.

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;

namespace SingleInstance {

// The socket's path: "instance" in the private per-user temporary parent
// folder (mode 0700, so no other user can reach it).
QString serverName();

// Hands the documents to a running program and waits until it has taken
// them. False when no program answers (none runs) or it did not take them.
bool forwardToRunningInstance(const QStringList& documents, int timeoutMs = 5000);

// Listens for later starts; `open` gets each start's documents, in order, on
// the main thread. A socket left by a program that ended is replaced. The
// server belongs to `parent`.
bool listen(QObject* parent, std::function<void(const QStringList&)> open);

} // namespace SingleInstance
