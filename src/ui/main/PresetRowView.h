#pragma once

// The preset row of the item-settings page in Qt: the user-preset button
// (PushButton3, 26 × 21 at the row's right end) with the save picture
// (Canvas16) over it. Pressing it saves the selected item's settings as a
// user preset through the save panel (tools/UserPresetSaving.h).

#include <QWidget>

class QPushButton;

class PresetRowView : public QWidget {
    Q_OBJECT
public:
    explicit PresetRowView(QWidget* parent = nullptr);

    QPushButton* saveButton() const { return m_save; }

private:
    QPushButton* m_save = nullptr;
};
