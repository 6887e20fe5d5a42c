#pragma once

// A combo box: the rows of a popup menu plus a text the user may edit.
// Choosing a row puts its text in the edit text; editing the text to
// something other than the chosen row leaves no row chosen. Either kind of
// change raises the change handler once.

#include "forms/kit/PopupMenu.h"

class ComboBox : public PopupMenu {
public:
    using PopupMenu::PopupMenu;

    QString text() const override { return m_text; }
    void setText(const QString& text);
    // The user's typing, as TextField::type.
    bool type(const QString& text);

    void setSelectedRowIndex(int row) override;

private:
    QString m_text;
};
