#pragma once

// The disclaimer window: the program's licence agreement and disclaimer in a
// read-only text area that grows with the window (600 × 400 at least). The
// about window's "Disclaimer" link opens it.

#include "forms/kit/FormWindow.h"
#include "forms/kit/TextArea.h"

class WindowDiscl : public FormWindow {
public:
    WindowDiscl();

    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 400;

    TextArea TextArea1 { this, QStringLiteral("TextArea1") };

    // The text shown: share/kivoset/disclaimer.txt among the resources.
    static QString disclaimerText();
};
