#pragma once

// The main window: left the main page panel (the batch page with its two
// batch tables and the details pane under a splitter, the home screen
// "Import Media", the drop-zone view), right a column 280 points wide (the
// welcome page, the item settings page with the option search, the
// add-section buttons, the preset row and the settings sidebar, the progress
// ring, the install pages and "Select Batch File to Edit") with the import
// status strip (Cancel, busy bar, file counter) along its bottom.
//
// The window shows MainWindowForm: pages, places, fades and drops are
// decided there; the view lays its widgets where the form says, animates
// their opacity and forwards the user's events.
//
// Other views plug into named places (Slot): each place is an empty widget
// that takes one child filling it. The toolbar goes into toolbar(), the
// menus into menuBar().

#include <QMainWindow>

#include <functional>

class MainWindowForm;
class QStackedWidget;
class QToolBar;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Slot {
        BatchListThick, // page 0 of the batch list panel: the full view
        BatchListThin, // page 1: the compact view
        DetailsPane, // below the splitter
        SettingsSidebar, // the item settings page's section stack
        AddSectionButtons, // the two rows of add-section buttons
        OptionSearch, // the option search field
        PresetRow, // the preset popup and the user-preset button
        DropZones, // the drop-zone view
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowForm& form() const { return m_form; }

    // The empty place; its object name is the slot's name ("BatchListThickSlot" ...).
    QWidget* slot(Slot which) const;
    // Puts `view` into the place, filling it; an earlier view there is deleted.
    void setSlotWidget(Slot which, QWidget* view);
    QToolBar* toolbar() const { return m_toolbar; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void placeAll();

    MainWindowForm& m_form;
    QWidget* m_content = nullptr;
    QToolBar* m_toolbar = nullptr;
    QList<QWidget*> m_slots;
    std::function<void()> m_placeAll;
    int m_cellObserver = 0;
    int m_formObserver = 0;
    bool m_formAlive = true;
};
