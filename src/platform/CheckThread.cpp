#include "platform/CheckThread.h"

#include "platform/WorkerThreads.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace PropsandMethods {

namespace {

    // Runs one request to its end (answer, error or time-out) and returns the
    // reply, finished.
    std::unique_ptr<QNetworkReply> await(QNetworkReply* reply)
    {
        std::unique_ptr<QNetworkReply> owned(reply);
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return owned;
    }

} // namespace

CheckThread::CheckThread(QObject* parent)
    : QThread(parent)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    WorkerThreads::track(this);
}

void CheckThread::Start() { start(); }

void CheckThread::run()
{
    const QUrl feed(url.trimmed());
    if (url.trimmed().isEmpty() || !feed.isValid() || feed.host().isEmpty())
        return;
    // Encrypted, or not leaving this machine.
    const bool loopback = feed.host() == QStringLiteral("127.0.0.1") || feed.host() == QStringLiteral("::1")
        || feed.host() == QStringLiteral("localhost");
    if (feed.scheme() != QStringLiteral("https") && !(feed.scheme() == QStringLiteral("http") && loopback))
        return;

    QNetworkAccessManager network;

    // Is the server there at all? Any HTTP answer counts, even an error page.
    QUrl root = feed;
    root.setPath(QStringLiteral("/"));
    root.setQuery(QString());
    root.setFragment(QString());
    QNetworkRequest rootRequest(root);
    rootRequest.setTransferTimeout(kRootTimeoutMs);
    const auto rootReply = await(network.head(rootRequest));
    if (!rootReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return;

    QNetworkRequest feedRequest(feed);
    feedRequest.setTransferTimeout(kFeedTimeoutMs);
    const auto feedReply = await(network.get(feedRequest));
    if (feedReply->error() != QNetworkReply::NoError)
        return;
    emit feedReceived(feedReply->readAll());
}

} // namespace PropsandMethods
