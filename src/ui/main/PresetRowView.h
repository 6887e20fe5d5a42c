#pragma once

// The preset row of the item settings page in Qt: the preset popup with the
// canvas over it that shows the selected item's preset name and opens the
// container and preset menu on a click, and the user-preset save button with
// its picture. It paints from the main window's form and forwards clicks.

#include <QWidget>

class MainWindowForm;

class PresetRowView : public QWidget {
    Q_OBJECT
public:
    explicit PresetRowView(MainWindowForm& form, QWidget* parent = nullptr);
    ~PresetRowView() override;

private:
    MainWindowForm& m_form;
    QWidget* m_canvas = nullptr;
    int m_canvasObserver = 0;
    int m_sidebarObserver = 0;
    int m_cellObserver = 0;
    bool m_formAlive = true;
};
