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
                QByteArray path = parts.value(1);
                if (const qsizetype query = path.indexOf('?'); query >= 0)
                    path.truncate(query);
                const Answer answer = m_paths.value(
                    QString::fromLatin1(path), Answer { "200 OK", "text/plain", m_body });
                socket->write("HTTP/1.1 " + answer.status + "\r\nContent-Type: " + answer.contentType
                    + "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(answer.body.size())
                    + "\r\n\r\n");
                if (!head)
                    socket->write(answer.body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server.listen(QHostAddress::LocalHost);
}

void HttpStub::serve(const QString& path, const QByteArray& body, const QByteArray& contentType,
    const QByteArray& status)
{
    m_paths.insert(path, Answer { status, contentType, body });
}

QString HttpStub::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

} // namespace TestSupport
