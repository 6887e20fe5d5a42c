#pragma once

// A tiny HTTP server on 127.0.0.1 for tests of code that asks the network. It
// answers every request with 200 and its body, or, when silent, accepts the
// connection and never answers. It runs in the thread that created it, so
// the test must let events run (TestSupport::waitFor) while a client works.

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

namespace TestSupport {

class HttpStub {
public:
    explicit HttpStub(bool answers, const QByteArray& body = {});

    // http://127.0.0.1:<port><path>
    QString url(const QString& path) const;

    // What a GET of `path` (without its query) answers in place of the
    // common body: the status line's code and text, the body and its type.
    void serve(const QString& path, const QByteArray& body, const QByteArray& contentType = "text/plain",
        const QByteArray& status = "200 OK");

    // The request lines received, such as "HEAD /" and "GET /feed.xml".
    QStringList requests;

private:
    QTcpServer m_server;
    bool m_answers;
    QByteArray m_body;
    struct Answer {
        QByteArray status;
        QByteArray contentType;
        QByteArray body;
    };
    QHash<QString, Answer> m_paths;
};

} // namespace TestSupport
