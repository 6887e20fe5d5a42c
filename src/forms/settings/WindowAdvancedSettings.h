#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1; the page selector, which the user never sees,
// chooses which one shows. Its rows and the container's pages are numbered
// differently: the page selection maps one to the other. Eight category
// buttons down the left edge lead to the pages, the first through a menu of
// the video pages.
//
// Every control of the pages is a row of one table (advanced/AdvancedPage.h);
// the window builds the controls, wires their changes and loads them from
// an item (loadItem) by walking that table.

#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/ContainerControladvanced.h"
#include "forms/settings/SettingsWindow.h"
#include "forms/settings/advanced/AdvancedPage.h"
#include "model/batchObject.h"

#include <QFutureWatcher>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>

// One line of the page selection: a row of the page selector and what it
// shows.
struct AdvancedPageSelection {
    const char16_t* row; // the selector's row text
    int page; // the container's page
    Integer button; // the category button that leads there (1 to 8)
    qint64 height; // the container's height
    qint64 extraHeight; // what the scroll view adds to it
};

// A category button down the window's left edge.
struct AdvancedCategoryButton {
    const char16_t* tooltip;
    const char* icon; // the ImagesArray table of its two pictures
    QPoint iconAt; // the picture's top-left corner in the button
    // Its label: one or two lines, each centred, with its baseline.
    std::array<const char16_t*, 2> lines;
    std::array<int, 2> baselines;
    int selectorRow; // the row its release selects; -1: the video page menu
};

class WindowAdvancedSettings : public SettingsWindow {
public:
    WindowAdvancedSettings();

    static constexpr int kPageCount = 23;
    static constexpr int kButtonCount = 8;
    static constexpr int kButtonWidth = 50;
    static constexpr int kButtonHeight = 56;
    static constexpr int kButtonsTop = 30;
    // The container's place in the window.
    static constexpr int kContainerLeft = 50;
    static constexpr int kContainerTop = 18;
    static constexpr int kContainerWidth = 494;
    static constexpr int kContainerHeight = 580;

    // The page selection of each selector row, in row order.
    static std::span<const AdvancedPageSelection> pageSelections();
    // The category buttons, top to bottom.
    static std::span<const AdvancedCategoryButton> categoryButtons();
    // The texts of the video page menu and the selector row each selects;
    // "VVEnc Options" only in test mode.
    static QList<std::pair<QString, int>> videoPageMenu();

    // The pages by name; choosing a row, also from code, runs the page
    // selection (AdvancedPageSelector_Change).
    PopupMenu AdvancedPageSelector { this, QStringLiteral("AdvancedPageSelector") };
    // The title of the page shown.
    Label LabelTitle { this, QStringLiteral("LabelTitle") };
    // Hover flags of the category buttons 1 to 8: true while the pointer is
    // over that button.
    bool active1 = false;
    bool active2 = false;
    bool active3 = false;
    bool active4 = false;
    bool active5 = false;
    bool active6 = false;
    bool active7 = false;
    bool active8 = false;
    // The category button (1 to 8) that leads to the page shown; 0 before
    // the window has opened.
    Integer activeButton = 0;

    ContainerControladvanced ContainerControladvanced1 { this };

    // The hover flag of button 1 to 8.
    bool& hoverFlag(int button);
    // Whether button 1 to 8 shows the wash: hovered or its category shown.
    bool buttonHighlighted(int button);
    // The pointer enters or leaves a category button; `changed` (the view's
    // repaint of the eight buttons) is told each time.
    void LeftCanvasButton_MouseEnter(int button);
    void LeftCanvasButton_MouseExit(int button);
    // A press on a category button: the first opens the video page menu at
    // `menuAt` (screen coordinates: the button's left edge, 10 points below
    // its top) and selects the chosen page; it answers false. The others
    // take the press (true) and act on its release.
    bool LeftCanvasButton_MouseDown(int button, std::optional<QPoint> menuAt = std::nullopt);
    void LeftCanvasButton_MouseUp(int button);
    // Told after every change of the buttons' flags (hover, active button).
    std::function<void()> buttonsChanged;

    // Adds `extraHeight` points to the container's height for the scroll
    // view that holds it, and scrolls its top into view.
    void setScrollView(qint64 extraHeight);
    // Told after every setScrollView (the view's scroll area follows the
    // container's height and shows its top).
    std::function<void()> scrollViewChanged;

    // Fills every loaded row from `item` in the table's load order, with
    // Properties::dontChange set (restored to what it was). False, with no
    // control changed, when the item lacks its advanced or general settings.
    bool loadItem(batchObject& item);
    // Sets one row's control from its field of `item` (element 0 of the
    // row's section), storing its empty-text default first where it has one.
    static void loadRow(Control& control, const PageRow& row, batchObject& item);
    // The loaded rows in load order.
    static const std::vector<const PageRow*>& loadOrder();

    // Runs every page's refresh (AdvancedPage::refresh): what the pages
    // show of the FFmpeg in use.
    void refreshPages();

    // What is wrong with the table beyond what every page table is checked
    // for (PageTables::problems): see advanced/AdvancedPage.h. Empty when
    // all is well.
    static QStringList tableProblems();

    // Why an advanced setting (a field of AdvancedObject) cannot reach the
    // item's command line, judged for `values` of it; empty when it can.
    // `unlearnt` receives the encoders whose options must be learnt first.
    // Installed at start-up (EncodeFunctions::installSettingNotes); while
    // none is installed nothing is marked.
    using SettingNote = std::function<QString(
        const batchObject& item, const QString& field, const QList<QVariant>& values, QStringList& unlearnt)>;
    static inline SettingNote settingNote;

    // Marks every row whose setting cannot apply to the selected item (a
    // note on its control, Control::note) and clears the mark of the
    // others. Runs no program: where the program's options are not learnt
    // yet, they are learnt in the background and the rows marked again
    // once they are in.
    void showSettingsThatCannotApply();

    std::span<const PageTable> pageTables() const override;
    bool showsRowNotes() const override { return true; }
    Control* pageSwitch() override { return &AdvancedPageSelector; }
    int currentPage() const override { return ContainerControladvanced1.AdvancedPanel.panelIndex(); }

    // The backdrop controls behind text fields, by the field's name.
    Control* backdropOf(const PageRow& row) const;

protected:
    // Opening: the container at its first height, the video category shown
    // as selected and hovered, no page selected.
    void Event_Open() override;
    void wireRow(Control& control, const PageRow& row) override;

private:
    void AdvancedPageSelector_Change();
    void rowChanged(Control& control, const PageRow& row, const AdvancedHook* hook);
    // The values a row's setting is judged for: every row of a popup or
    // combo box, both states of a check box, a slider's ends, a text field
    // empty and holding a number; and the value stored now.
    QList<QVariant> valuesToJudge(const PageRow& row, Control& control) const;

    std::vector<std::unique_ptr<Control>> m_backdrops;
    QFutureWatcher<void> m_learning;
    // The program whose encoders' options were asked for, and those encoders.
    QString m_askedProgram;
    QStringList m_askedEncoders;
};
