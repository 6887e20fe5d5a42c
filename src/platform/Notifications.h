#pragma once

// Desktop notifications through org.freedesktop.Notifications on the session
// bus. A notification may carry a native file path (its placeholder); it then
// gets a "Show" button, and a click on that button is reported through
// activated() with the path, so the program can reveal the file.

#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class Notifications : public QObject {
    Q_OBJECT
public:
    // How a notification was answered.
    enum class Activation { ContentsClicked = 1, ActionButtonClicked = 2 };

    static Notifications& instance();

    // Shows a notification. With a non-empty `placeholder` it gets the "Show"
    // button. Where no session bus or notification server exists, the
    // notification is reported to the log (QuietFailures) and dropped.
    void post(const QString& title, const QString& informativeText, const QString& placeholder = {});

    // While set, posts go here instead of to the bus (tests record them); an
    // empty one restores the bus.
    using Poster
        = std::function<void(const QString& title, const QString& informativeText, const QString& placeholder)>;
    static void setPoster(Poster poster);

    // The Notify call for a notification; `withShowButton` adds "Show".
    static QDBusMessage notifyMessage(const QString& title, const QString& informativeText, bool withShowButton);

    // The notification server answered a post with its id.
    void notificationShown(uint id, const QString& placeholder);

signals:
    void activated(const QString& placeholder, Notifications::Activation activation);

public slots:
    // The server's ActionInvoked and NotificationClosed signals.
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    Notifications();
    bool m_listening = false;
    QHash<uint, QString> m_placeholders;
};
