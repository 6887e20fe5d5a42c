#pragma once

// The page container of the advanced settings window. So far it holds the
// DASH rendition list: one row per rendition, column 0 the row number shown,
// column 1 the frame size, column 2 the video bitrate. The list is window
// state only: neither the item nor presets keep it, and every DASH build
// reads it as it stands.

#include "forms/ListBox.h"

class FormWindow;

class ContainerControladvanced {
public:
    explicit ContainerControladvanced(FormWindow* window);

    ListBox Convert_DashListbox;
};
