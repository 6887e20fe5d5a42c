#pragma once

// Stands in for the system actions while it lives: records what the program
// asked for instead of sleeping, powering off or opening a file manager.

#include "platform/SystemActions.h"

#include <QStringList>

class SystemActionsRecorder : public SystemActions {
public:
    SystemActionsRecorder() { SystemActions::setCurrent(this); }
    ~SystemActionsRecorder() override { SystemActions::setCurrent(nullptr); }

    void suspend() override { calls << QStringLiteral("suspend"); }
    void powerOff() override { calls << QStringLiteral("powerOff"); }
    void reveal(const QString& path) override { calls << QStringLiteral("reveal ") + path; }

    // "suspend", "powerOff", "reveal <path>" in the order asked.
    QStringList calls;
};
