#include "HttpStub.h"

#include <QTcpSocket>

namespace TestSupport {

HttpStub::HttpStub(bool answers, const QByteArray& body)
    : m_answers(answers)
    , m_body(body)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray received = socket->peek(64 * 1024);
                if (!received.contains("\r\n\r\n"))
                    return;
                socket->readAll();
                const QByteArray requestLine = received.left(received.indexOf("\r\n"));
                const QList<QByteArray> parts = requestLine.split(' ');
                requests << QString::fromLatin1(parts.value(0) + ' ' + parts.value(1));
                if (!m_answers)
                    return;
                const bool head = parts.value(0) == "HEAD";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(m_body.size()) + "\r\n\r\n");
                if (!head)
                    socket->write(m_body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress::LocalHost);
}

QString HttpStub::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

} // namespace TestSupport
