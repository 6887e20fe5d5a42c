#pragma once

// The application log window. Its text area shows the log text as it was
// when the window was last filled; the "Show Log Window" command fills it
// anew every time. Its buttons come with the window itself.

#include "forms/FormWindow.h"
#include "forms/TextArea.h"

class WindowLog : public FormWindow {
public:
    WindowLog();

    TextArea TextAreaLog { this, QStringLiteral("TextAreaLog") };
};
