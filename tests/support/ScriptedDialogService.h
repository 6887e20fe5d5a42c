#pragma once

// A dialog service for tests: answers come from a queue filled in advance,
// and every message, dialog and chooser is recorded. While an object lives
// it is the installed service; its destruction puts the previous one back.
//
//     ScriptedDialogService dialogs;
//     dialogs.answer(DialogButton::Action);
//     ... run the step that asks ...
//     EXPECT_EQ(dialogs.records().at(0).message, "Do you want to ...");
//
// A question that finds no answer queued fails the test and is cancelled.

#include "forms/kit/DialogService.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

class ScriptedDialogService final : public DialogService {
public:
    enum class Kind { Message, Dialog, FileChooser, Menu, Colour };

    struct Record {
        Kind kind = Kind::Message;
        QString message; // the text of a message box, the message of a dialog, the title of a chooser
        MessageDialogRequest dialog;
        FileChooserRequest chooser;
        DialogButton button = DialogButton::Action; // the answer given to a dialog
        QStringList files; // the answer given to a chooser; the top entries of a menu
        PopupMenuRequest menu; // the menu asked for
        QColor colour; // the colour a colour picker started from
    };

    ScriptedDialogService()
        : m_previous(DialogService::install(this))
    {
    }
    ~ScriptedDialogService() override { DialogService::install(m_previous); }

    // Queues the answer to the next dialog.
    void answer(DialogButton button) { m_buttons.push_back(button); }
    // Queues the answer to the next file chooser; no paths is a cancel.
    void answerFiles(const QStringList& paths) { m_files.push_back(paths); }
    // Queues the choice in the next popup menu: the texts from the top entry
    // down to the chosen one; none dismisses the menu.
    void answerMenu(const QStringList& path) { m_menus.push_back(path); }
    void answerFile(const QString& path) { answerFiles(path.isEmpty() ? QStringList() : QStringList { path }); }
    // Queues the state the user leaves the check box of the next dialog that
    // has one in; without one queued it stays as the dialog offered it.
    void answerCheckBox(bool checked) { m_checks.push_back(checked); }
    // Queues the colour picked in the next colour picker; none cancels it.
    void answerColour(std::optional<QColor> colour) { m_colours.push_back(colour); }

    // Every path from the top of a menu to an entry without submenu, as
    // answerMenu takes it.
    static QList<QStringList> menuPaths(const QList<PopupMenuEntry>& entries, const QStringList& above = {})
    {
        QList<QStringList> paths;
        for (const PopupMenuEntry& entry : entries) {
            if (entry.separator)
                continue;
            const QStringList path = above + QStringList { entry.text };
            if (entry.submenu.isEmpty())
                paths << path;
            else
                paths << menuPaths(entry.submenu, path);
        }
        return paths;
    }

    const std::vector<Record>& records() const { return m_records; }
    // The texts of all messages and dialogs, in order (dialogs: the message).
    QStringList messages() const
    {
        QStringList texts;
        for (const Record& r : m_records) {
            if (r.kind == Kind::Message || r.kind == Kind::Dialog)
                texts << r.message;
        }
        return texts;
    }
    void clear() { m_records.clear(); }
    bool answersLeft() const
    {
        return !m_buttons.empty() || !m_files.empty() || !m_menus.empty() || !m_colours.empty();
    }

    void showMessage(const QString& text) override
    {
        Record r;
        r.kind = Kind::Message;
        r.message = text;
        m_records.push_back(r);
    }

    DialogButton showDialog(const MessageDialogRequest& request) override
    {
        Record r;
        r.kind = Kind::Dialog;
        r.message = request.message;
        r.dialog = request;
        if (m_buttons.empty()) {
            ADD_FAILURE() << "Unexpected dialog: " << request.message.toStdString();
            r.button = DialogButton::Cancel;
        } else {
            r.button = m_buttons.front();
            m_buttons.pop_front();
        }
        if (!request.checkBoxCaption.isEmpty() && request.checkBoxChecked && !m_checks.empty()) {
            *request.checkBoxChecked = m_checks.front();
            m_checks.pop_front();
        }
        m_records.push_back(r);
        return r.button;
    }

    QStringList chooseFiles(const FileChooserRequest& request) override
    {
        Record r;
        r.kind = Kind::FileChooser;
        r.message = request.title;
        r.chooser = request;
        if (m_files.empty()) {
            ADD_FAILURE() << "Unexpected file chooser: " << request.title.toStdString();
        } else {
            r.files = m_files.front();
            m_files.pop_front();
        }
        m_records.push_back(r);
        return r.files;
    }

    QStringList showPopupMenu(const PopupMenuRequest& request) override
    {
        Record r;
        r.kind = Kind::Menu;
        r.menu = request;
        for (const PopupMenuEntry& entry : request.entries)
            r.files << entry.text; // the top-level entries offered
        QStringList chosen;
        if (m_menus.empty()) {
            ADD_FAILURE() << "Unexpected popup menu";
        } else {
            chosen = m_menus.front();
            m_menus.pop_front();
        }
        m_records.push_back(r);
        return chosen;
    }

    std::optional<QColor> chooseColour(const QString& prompt, const QColor& start) override
    {
        Record r;
        r.kind = Kind::Colour;
        r.message = prompt;
        r.colour = start;
        m_records.push_back(r);
        if (m_colours.empty()) {
            ADD_FAILURE() << "Unexpected colour picker: " << prompt.toStdString();
            return std::nullopt;
        }
        const std::optional<QColor> picked = m_colours.front();
        m_colours.pop_front();
        return picked;
    }

private:
    DialogService* m_previous;
    std::deque<QStringList> m_menus;
    std::deque<std::optional<QColor>> m_colours;
    std::deque<DialogButton> m_buttons;
    std::deque<QStringList> m_files;
    std::deque<bool> m_checks;
    std::vector<Record> m_records;
};
