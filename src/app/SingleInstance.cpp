#include "app/SingleInstance.h"

#include "platform/Paths.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <memory>

namespace SingleInstance {

namespace {

    // A request is the documents as one QStringList in a QDataStream; the
    // answer is one byte once they are taken.
    constexpr char kTaken = 1;
    constexpr int kMaximumRequestBytes = 16 * 1024 * 1024;
    // How long a later start tries to reach the running program before it
    // looks again whether that program still lives.
    constexpr int kForwardTimeoutMs = 5000;
    constexpr int kRetryPauseMs = 200;

    QString displayName()
    {
        QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("nodisplay");
        // A Wayland display may be given as a path.
        display.replace(u'/', u'_');
        return display;
    }

    QString socketFolder()
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute() && QFileInfo(runtime).isDir())
            return runtime;
        return Paths::temporaryParentFolder();
    }

} // namespace

QString serverName() { return socketFolder() + QStringLiteral("/kivoset-") + displayName(); }

QString lockFilePath() { return serverName() + QStringLiteral(".lock"); }

namespace {

    enum class Handover {
        NoProgram, // nobody listens there
        Taken, // the running program has the documents
        Lost, // sent, but no answer came (in time, or before the connection ended)
    };

    // Sends the documents to the program listening on the socket. With
    // `answerTimeoutMs` negative, waits for the answer as long as the
    // connection lasts: a request that was sent is never sent again, so no
    // document is opened twice.
    Handover handOver(const QStringList& documents, int connectTimeoutMs, int answerTimeoutMs)
    {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        if (!socket.waitForConnected(connectTimeoutMs))
            return Handover::NoProgram;
        QByteArray request;
        {
            QDataStream out(&request, QIODevice::WriteOnly);
            out << documents;
        }
        QByteArray message;
        {
            QDataStream out(&message, QIODevice::WriteOnly);
            out << request;
        }
        socket.write(message);
        const int stepMs = answerTimeoutMs < 0 ? kForwardTimeoutMs : answerTimeoutMs;
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(stepMs)
                && (answerTimeoutMs >= 0 || socket.state() != QLocalSocket::ConnectedState))
                return Handover::Lost;
        }
        while (socket.bytesAvailable() < 1) {
            if (socket.waitForReadyRead(stepMs) || socket.bytesAvailable() > 0)
                continue;
            if (answerTimeoutMs >= 0 || socket.state() != QLocalSocket::ConnectedState)
                return Handover::Lost;
        }
        char answer = 0;
        return socket.getChar(&answer) && answer == kTaken ? Handover::Taken : Handover::Lost;
    }

} // namespace

bool forwardToRunningInstance(const QStringList& documents, int timeoutMs)
{
    return handOver(documents, timeoutMs, timeoutMs) == Handover::Taken;
}

bool listen(QObject* parent, std::function<void(const QStringList&)> open)
{
    // The lock is held as long as the process lives; a process that died
    // leaves a lock that the next one takes over (the lock names its
    // process, and a lock of a process that is gone counts as stale).
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return false;
        lock.reset();
    }

    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverName())) {
        // This process holds the lock: a socket there was left by a program
        // that ended.
        QLocalServer::removeServer(serverName());
        server->listen(serverName());
    }
    // The lock goes after the server has closed its socket.
    QObject::connect(server, &QObject::destroyed, [held = lock.release()] { delete held; });
    QObject::connect(server, &QLocalServer::newConnection, server, [server, open] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, open] {
                QDataStream in(socket);
                in.startTransaction();
                QByteArray request;
                in >> request;
                if (!in.commitTransaction()) {
                    if (socket->bytesAvailable() > kMaximumRequestBytes)
                        socket->abort();
                    return;
                }
                QDataStream documentsIn(request);
                QStringList documents;
                documentsIn >> documents;
                socket->putChar(kTaken);
                socket->flush();
                if (documentsIn.status() == QDataStream::Ok)
                    open(documents);
            });
        }
    });
    return true;
}

bool becomeRunningProgram(
    QObject* parent, const QStringList& documents, std::function<void(const QStringList&)> open)
{
    QDir().mkpath(QFileInfo(serverName()).absolutePath());
    for (;;) {
        if (listen(parent, open))
            return true;
        if (handOver(documents, kForwardTimeoutMs, -1) == Handover::Taken)
            return false;
        QThread::msleep(kRetryPauseMs);
    }
}

} // namespace SingleInstance
