#pragma once

// Every message, question and file chooser of the program goes through the
// one dialog service installed at the time. The GUI installs one that shows
// them modally; tests install one that answers from a script and records
// what was asked. With none installed, messages go to the log output and
// every question is answered as if the user cancelled it. While an
// unattended run goes on (core/UnattendedRun.h) nothing shows: messages go to
// the application log and questions are answered the same way.

#include "core/TrialCompile.h"
#include "model/FieldTypes.h"

#include <QColor>
#include <QString>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <optional>

enum class DialogIcon {
    Note = 0,
    Caution = 1,
    Stop = 2,
    Question = 3,
};

enum class DialogButton {
    Action = 0, // the default button
    Cancel = 1, // also the answer when the dialog is dismissed
    Alternate = 2,
};

// A message dialog with up to three buttons. The cancel and alternate
// buttons show only when made visible; an empty caption of a visible cancel
// button shows the standard "Cancel".
struct MessageDialogRequest {
    DialogIcon icon = DialogIcon::Note;
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");
    bool cancelVisible = false;
    QString cancelCaption;
    bool alternateVisible = false;
    QString alternateCaption;
    QString title;
    // The button that Return presses.
    DialogButton defaultButton = DialogButton::Action;
    // A check box under the message ("Don't show anymore") when its caption is
    // not empty; the service writes its state into *checkBoxChecked.
    QString checkBoxCaption;
    bool* checkBoxChecked = nullptr;
};

enum class FileChooserKind {
    OpenFile = 0,
    OpenFiles = 1,
    SaveFile = 2,
    Folder = 3,
};

struct FileChooserRequest {
    FileChooserKind kind = FileChooserKind::OpenFile;
    QString title;
    QString message;
    QString prompt; // caption of the accepting button, empty for the standard one
    QString initialFolder; // empty for the chooser's own choice
    QString proposedName; // save choosers: the name proposed; open choosers: the file selected at first
    QStringList extensions; // without the dot; empty for any file
    QString nameFieldLabel; // save choosers: the label of the name field, empty for the standard one
    // When set, the chooser stays in this folder: moving elsewhere brings it
    // straight back (SavePanel::directoryDidChange). It offers no new folders.
    QString pinnedFolder;
};

// A popup menu: entries with optional submenus; separators draw a line.
struct PopupMenuEntry {
    QString text;
    QList<PopupMenuEntry> submenu;
    bool separator = false;
    bool enabled = true;

    static PopupMenuEntry separatorEntry()
    {
        PopupMenuEntry entry;
        entry.separator = true;
        return entry;
    }
};

struct PopupMenuRequest {
    QList<PopupMenuEntry> entries;
    // Where the menu opens, in screen coordinates; at the pointer when unset.
    std::optional<QPoint> screenPosition;
    // When set, the menu opens downwards from screenPosition, exactly there,
    // and is never higher than this (in pixels): longer menus scroll.
    std::optional<int> maximumHeight;
};

class DialogService {
public:
    virtual ~DialogService();

    // A message box with the text only (lines joined by line ends) and an OK
    // button.
    virtual void showMessage(const QString& text) = 0;
    // Returns the button the user pressed.
    virtual DialogButton showDialog(const MessageDialogRequest& request) = 0;
    // Returns the chosen paths: none when the user cancelled, one for every
    // kind but OpenFiles.
    virtual QStringList chooseFiles(const FileChooserRequest& request) = 0;
    // Pops up a menu and returns the texts from the top entry down to the
    // chosen one; none when the menu was dismissed.
    virtual QStringList showPopupMenu(const PopupMenuRequest& request) { return {}; }
    // The colour picker, opened with a prompt and a starting colour, without
    // a choice of transparency: the colour picked, none when the user
    // cancelled.
    virtual std::optional<QColor> chooseColour(const QString& prompt, const QColor& start)
    {
        Q_UNUSED(prompt);
        Q_UNUSED(start);
        return std::nullopt;
    }

    // The service in use now (never null): the installed one, but while an
    // unattended run goes on, the one that only logs.
    static DialogService& current();
    // Installs `service` (null for the fallback) and returns the one it
    // replaces; the caller keeps ownership of both.
    static DialogService* install(DialogService* service);

    // Shorthands for the common cases.
    // A trial compile's messages are held back (TrialCompile).
    static void message(const QString& text)
    {
        if (!TrialCompile::running())
            current().showMessage(text);
    }
    // A two-button question with the caution icon: true when the action
    // button was pressed.
    static bool question(const QString& message, const QString& explanation, const QString& actionCaption,
        const QString& cancelCaption = {});
    // The chosen path, empty when the user cancelled.
    static QString chooseFile(const FileChooserRequest& request);
};
