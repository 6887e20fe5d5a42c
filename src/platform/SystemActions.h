#pragma once

// Actions on the system outside the program: putting the computer to sleep,
// shutting it down and showing a file in the desktop's file manager.
//
// Sleep and shut-down go to logind (org.freedesktop.login1.Manager) on the
// system bus. A file is shown through org.freedesktop.FileManager1.ShowItems
// on the session bus; where no file manager answers, its folder is opened with
// xdg-open.
//
// The program reaches these actions through current(). Tests install a
// subclass that records the calls instead, so that no test ever sleeps or
// powers off the machine.

#include <QDBusMessage>
#include <QString>

class SystemActions {
public:
    virtual ~SystemActions() = default;

    virtual void suspend();
    virtual void powerOff();
    // Shows the file or folder at `path` selected in its folder.
    virtual void reveal(const QString& path);

    // The actions in use: the installed replacement, else the real ones.
    static SystemActions& current();
    // Installs a replacement (not owned); nullptr restores the real actions.
    static void setCurrent(SystemActions* actions);

    // The logind call for `method` ("Suspend" or "PowerOff"). It does not ask
    // for a password: an unattended batch must not leave a prompt waiting.
    static QDBusMessage logindMessage(const QString& method);
    // The file manager call that shows `path` selected.
    static QDBusMessage showItemsMessage(const QString& path);
};
