#pragma once

// The advanced settings window: its pages live in the container
// ContainerControladvanced1.

#include "forms/ContainerControladvanced.h"
#include "forms/FormWindow.h"

class WindowAdvancedSettings : public FormWindow {
public:
    WindowAdvancedSettings();

    ContainerControladvanced ContainerControladvanced1 { this };
};
