#pragma once

// The dialog service of the GUI: messages and questions in modal message
// boxes, files and folders chosen in modal file dialogs, all over the
// active window.

#include "forms/kit/DialogService.h"

class ModalDialogService final : public DialogService {
public:
    void showMessage(const QString& text) override;
    DialogButton showDialog(const MessageDialogRequest& request) override;
    QStringList chooseFiles(const FileChooserRequest& request) override;
    QStringList showPopupMenu(const PopupMenuRequest& request) override;
    std::optional<Colour> chooseColor(const QString& prompt, Colour initial) override;

    // Name filter of a file dialog for the given extensions (both letter
    // cases, since file names on Linux keep theirs).
    static QString nameFilter(const QStringList& extensions);
};
