#pragma once

// One background update check.
//
// Start() returns at once. The thread first asks the web root of the feed's
// server for its headers (time-out 1 second) and ends quietly when nothing
// answers; otherwise it requests the feed with GET (time-out 5 seconds) and
// hands what arrived to feedReceived(), which is delivered in the thread that
// created the check. An empty address ends the check at once. The object
// deletes itself when the thread has ended.

#include <QByteArray>
#include <QThread>
#include <QUrl>

namespace PropsandMethods {

class CheckThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kRootTimeoutMs = 1000;
    static constexpr int kFeedTimeoutMs = 5000;

    explicit CheckThread(QObject* parent = nullptr);

    // The address of the update feed.
    QString url;

    void Start();

signals:
    void feedReceived(const QByteArray& feed);

protected:
    void run() override;
};

} // namespace PropsandMethods
