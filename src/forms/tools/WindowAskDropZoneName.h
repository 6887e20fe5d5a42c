#pragma once

// The new drop-zone dialog: the zone's name, "Create" and "Cancel". Create
// makes the zone's empty file DropContainer/<name>.ffc and puts its tile
// just before the new-zone tile. A name that is empty or blank, that is no
// plain file name (a slash, a control character, "." or ".."), or whose zone
// exists already is refused with a message and the dialog stays open.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"

class WindowAskDropZoneName : public FormWindow {
public:
    WindowAskDropZoneName();

    TextField TextFieldName { this, QStringLiteral("TextFieldName") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Create"
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Cancel"

    // Opens the dialog with an empty name.
    void Open();
    // Create: true when the zone was made (the dialog then closes).
    bool PushButton1_Pressed();

    // Why `name` (trimmed) cannot name a zone's file; empty when it can.
    static QString nameRefusal(const QString& name);
};
