#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1; the page selector chooses which one shows.

#include "forms/kit/PopupMenu.h"
#include "forms/settings/ContainerControladvanced.h"
#include "forms/settings/SettingsWindow.h"

class WindowAdvancedSettings : public SettingsWindow {
public:
    WindowAdvancedSettings();

    // The pages by name; choosing a row, also from code, shows that page.
    PopupMenu AdvancedPageSelector { this, QStringLiteral("AdvancedPageSelector") };
    // The first page button is drawn highlighted.
    bool active1 = false;

    ContainerControladvanced ContainerControladvanced1 { this };

    std::span<const PageTable> pageTables() const override;
    Control* pageSwitch() override { return &AdvancedPageSelector; }
    int currentPage() const override { return AdvancedPageSelector.SelectedRowIndex(); }
};
