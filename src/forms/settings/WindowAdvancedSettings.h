#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1.

#include "forms/settings/ContainerControladvanced.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"

class WindowAdvancedSettings : public FormWindow {
public:
    WindowAdvancedSettings();

    // The pages by name; choosing a row, also from code, shows that page.
    PopupMenu AdvancedPageSelector { this, QStringLiteral("AdvancedPageSelector") };
    // The first page button is drawn highlighted.
    bool active1 = false;

    ContainerControladvanced ContainerControladvanced1 { this };
};
