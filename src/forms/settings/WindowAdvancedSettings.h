#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1; the page selector, which the user never sees,
// chooses which one shows. Its rows and the container's pages are numbered
// differently: the page selection maps one to the other.

#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/ContainerControladvanced.h"
#include "forms/settings/SettingsWindow.h"

class WindowAdvancedSettings : public SettingsWindow {
public:
    WindowAdvancedSettings();

    // The pages by name; choosing a row, also from code, runs the page
    // selection (AdvancedPageSelector_Change).
    PopupMenu AdvancedPageSelector { this, QStringLiteral("AdvancedPageSelector") };
    // The title of the page shown.
    Label LabelTitle { this, QStringLiteral("LabelTitle") };
    // The first page button is drawn highlighted.
    bool active1 = false;
    // The category button (1 to 8) that leads to the page shown; 0 before
    // the first page selection.
    Integer activeButton = 0;

    ContainerControladvanced ContainerControladvanced1 { this };

    // Adds `extraHeight` points to the container's height for the scroll
    // view that holds it.
    void setScrollView(qint64 extraHeight);

    std::span<const PageTable> pageTables() const override;
    Control* pageSwitch() override { return &AdvancedPageSelector; }
    int currentPage() const override { return ContainerControladvanced1.AdvancedPanel.panelIndex(); }

private:
    void AdvancedPageSelector_Change();
};
