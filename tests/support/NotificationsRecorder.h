#pragma once

// Stands in for the desktop's notification server while it lives: records
// every notification the program posts instead of showing it.

#include "platform/Notifications.h"

#include <QStringList>

class NotificationsRecorder {
public:
    NotificationsRecorder()
    {
        Notifications::setPoster([this](const QString& title, const QString& text, const QString& placeholder) {
            posts << title + QStringLiteral(" | ") + text + QStringLiteral(" | ") + placeholder;
        });
    }
    ~NotificationsRecorder() { Notifications::setPoster({}); }
    NotificationsRecorder(const NotificationsRecorder&) = delete;
    NotificationsRecorder& operator=(const NotificationsRecorder&) = delete;

    // "<title> | <text> | <placeholder>" in the order posted.
    QStringList posts;
};
