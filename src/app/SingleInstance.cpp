#include "app/SingleInstance.h"

#include "platform/Paths.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

namespace SingleInstance {

namespace {

    // A request is the documents as one QStringList in a QDataStream; the
    // answer is one byte once they are taken.
    constexpr char kTaken = 1;
    constexpr int kMaximumRequestBytes = 16 * 1024 * 1024;

} // namespace

QString serverName() { return Paths::temporaryParentFolder() + QStringLiteral("/instance"); }

bool forwardToRunningInstance(const QStringList& documents, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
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
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool listen(QObject* parent, std::function<void(const QStringList&)> open)
{
    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverName())) {
        // Nobody answered there (forwardToRunningInstance failed first): a
        // socket file left by a program that ended.
        QLocalServer::removeServer(serverName());
        if (!server->listen(serverName())) {
            delete server;
            return false;
        }
    }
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

} // namespace SingleInstance
