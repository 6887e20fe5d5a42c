#pragma once

// The contact-sheet window, one shared instance. So far it holds the file
// choice that the toolbar shows; the sheet itself comes with the tool.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"

class WindowSheetCreator : public FormWindow {
public:
    WindowSheetCreator();

    PushButton PushButtonCreate { this, QStringLiteral("PushButtonCreate") }; // "Create"
    PushButton PushButtonSet { this, QStringLiteral("PushButtonSet") }; // "Set"
    TextField TextFieldFile { this, QStringLiteral("TextFieldFile") };
    Label LabelCreateFile { this, QStringLiteral("LabelCreateFile") }; // "File"
    // The progress of a sheet being made; hidden until one is.
    ProgressBar ProgressBarCreator { this, QStringLiteral("ProgressBarCreator") };
};
