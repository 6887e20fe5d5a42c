#include "platform/Notifications.h"

#include "platform/QuietFailures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kShowAction = QStringLiteral("show");
const QString kDefaultAction = QStringLiteral("default");

Notifications::Poster& poster()
{
    static Notifications::Poster replacement;
    return replacement;
}

} // namespace

Notifications::Notifications() = default;

Notifications& Notifications::instance()
{
    static Notifications notifications;
    return notifications;
}

QDBusMessage Notifications::notifyMessage(const QString& title, const QString& informativeText, bool withShowButton)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QStringList actions = withShowButton ? QStringList { kShowAction, QStringLiteral("Show") } : QStringList {};
    message << QCoreApplication::applicationName() << uint(0) << QString() << title << informativeText << actions
            << QVariantMap() << int(-1);
    return message;
}

void Notifications::setPoster(Poster replacement) { poster() = std::move(replacement); }

void Notifications::post(const QString& title, const QString& informativeText, const QString& placeholder)
{
    if (poster()) {
        poster()(title, informativeText, placeholder);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QuietFailures::report(QStringLiteral("Notification not shown, no desktop session bus: ") + title
            + QStringLiteral(" ") + informativeText);
        return;
    }
    if (!m_listening) {
        bus.connect(
            kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
            SLOT(notificationClosed(uint, uint)));
        m_listening = true;
    }
    auto* watcher
        = new QDBusPendingCallWatcher(bus.asyncCall(notifyMessage(title, informativeText, !placeholder.isEmpty())));
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, placeholder](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError())
            QuietFailures::report(
                QStringLiteral("Notification not shown: ") + reply.error().message());
        else if (!placeholder.isEmpty())
            notificationShown(reply.value(), placeholder);
        call->deleteLater();
    });
}

void Notifications::notificationShown(uint id, const QString& placeholder) { m_placeholders.insert(id, placeholder); }

void Notifications::actionInvoked(uint id, const QString& actionKey)
{
    const auto found = m_placeholders.constFind(id);
    if (found == m_placeholders.constEnd())
        return; // another program's notification
    if (actionKey == kShowAction)
        emit activated(found.value(), Activation::ActionButtonClicked);
    else if (actionKey == kDefaultAction)
        emit activated(found.value(), Activation::ContentsClicked);
}

void Notifications::notificationClosed(uint id, uint reason) { m_placeholders.remove(id); }
