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
    void openWebPage(const QString& url) override { calls << QStringLiteral("open ") + url; }
    void openFolder(const QString& folder) override { calls << QStringLiteral("openFolder ") + folder; }
    bool moveToTrash(const QString& path) override
    {
        calls << QStringLiteral("trash ") + path;
        return true;
    }
    void addToMusicLibrary(const QString& path) override { calls << QStringLiteral("music ") + path; }
    void playFinishedSound() override { calls << QStringLiteral("sound"); }
    void playAlertSound() override { calls << QStringLiteral("alert"); }

    // "suspend", "powerOff", "reveal <path>", "open <url>", "openFolder <folder>", "trash <path>", "music <path>",
    // "sound", "alert" in the order asked.
    QStringList calls;
};
