#pragma once

// The settings sidebar in Qt: a scroll area with one header widget per row of
// MainWindowForm::filterStackView (icon, title, Edit, the remove cross,
// Advanced, the codec popup and a filter's switch), 280 points wide, each as
// high as its header says. It rebuilds itself from the rows after the form
// has rebuilt them; the buttons act through the headers' controls.

#include <QScrollArea>

class StackView;

class SettingsSidebarView : public QScrollArea {
    Q_OBJECT
public:
    explicit SettingsSidebarView(StackView& stack, QWidget* parent = nullptr);
    ~SettingsSidebarView() override;

    // Rebuilds the header widgets now (normally after the event loop's turn).
    void rebuild();

private:
    void scheduleRebuild();

    StackView* m_stack;
    int m_observer = 0;
    bool m_rebuildPending = false;
};
