#pragma once

// The logo-removal editor: the area of the frame that the item's delogo
// filter removes, placed and dragged over a still frame of the source on the
// same rectangle editor as the overlay's. Its Left and Top fields and the
// area's width and height reach the filter's DelogoLeft, DelogoTop,
// DelogoWidth and DelogoHeight; the controls of the overlay editor it does
// not show exist but stay hidden.
//
// Its "Preview" button reads "Stop" while its preview starts or runs, and the
// preview then starts at the position of its timeline.

#include "forms/tools/editors/RectEditorWindow.h"

class WindowDelogo : public RectEditorWindow {
public:
    WindowDelogo();

    PushButton Button2 { this, QStringLiteral("Button2") };
    PushButton Button3 { this, QStringLiteral("Button3") };

    // Places a new 200 x 200 area, centred (or from the hidden fields with
    // `useFieldValues`).
    void AddRectangle(bool useFieldValues);
    void Button3_Pressed() { AddRectangle(false); }
    void ButtonRemove_Pressed();

protected:
    RectFields rectFields() const override;
    void fillFromFilter(const FilterObject* filter) override;
    void LoadOverlay() override;
};
