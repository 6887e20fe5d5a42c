#pragma once

// A tiny HTTP server on 127.0.0.1 for tests of code that asks the network. It
// answers every request with 200 and its body, or, when silent, accepts the
// connection and never answers. It runs in the thread that created it, so
// the test must let events run (TestSupport::waitFor) while a client works.

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

namespace TestSupport {

class HttpStub {
public:
    explicit HttpStub(bool answers, const QByteArray& body = {});

    // http://127.0.0.1:<port><path>
    QString url(const QString& path) const;

    // The request lines received, such as "HEAD /" and "GET /feed.xml".
    QStringList requests;

private:
    QTcpServer m_server;
    bool m_answers;
    QByteArray m_body;
};

} // namespace TestSupport
