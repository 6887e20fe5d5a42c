#pragma once

// The ten add-section buttons of the item-settings page in Qt: small canvases
// that draw their icon (and plus sign) with the transparency the headless
// AddSectionButtons gives for their pointer state, and forward the pointer's
// enter, exit, press and release to it and to the main window's form.

#include <QWidget>

class MainWindowForm;

class AddSectionButtonsView : public QWidget {
    Q_OBJECT
public:
    explicit AddSectionButtonsView(MainWindowForm& form, QWidget* parent = nullptr);
    ~AddSectionButtonsView() override;

    // The canvas of button `number` (AddButtonSettings<number>); null for none.
    QWidget* button(int number) const;

private:
    MainWindowForm& m_form;
    int m_observer = 0;
};
