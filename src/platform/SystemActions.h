#pragma once

// Actions on the system outside the program: putting the computer to sleep,
// shutting it down, showing a file in the desktop's file manager, and what a
// finished encode may do with its files (Trash, music library, a sound).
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
    // What the buttons and tips that reveal a file call the place they show
    // it in, in the desktop's words: "Show in " + this.
    static QString revealPlace() { return QStringLiteral("Folder"); }
    // Opens a web page in the desktop's default browser (xdg-open).
    virtual void openWebPage(const QString& url);
    // Opens a folder in the desktop's file manager (xdg-open).
    virtual void openFolder(const QString& folder);

    // ---- After a successful encode ----
    // Moves the file to the freedesktop Trash; false when it could not.
    virtual bool moveToTrash(const QString& path);
    // Copies the file into the XDG music folder, in the background; a file
    // of that name already there is kept and the copy gets a free name.
    virtual void addToMusicLibrary(const QString& path);
    // Plays the desktop's "complete" sound where a sound player exists.
    virtual void playFinishedSound();
    // Plays the desktop's alert sound (its "bell") once.
    virtual void playAlertSound();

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
