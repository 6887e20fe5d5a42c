#pragma once

// The about window: the program's icon, name and version, a credit line, the
// FFmpeg trademark notice and a "Disclaimer" link that opens the disclaimer
// window. One shared instance, created hidden; closing it only hides it, so
// the About command shows the same window again.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"

class WindowAbout : public FormWindow {
public:
    WindowAbout();

    static constexpr int kWidth = 329;
    static constexpr int kHeight = 252;

    Label Label1 { this, QStringLiteral("Label1") }; // "Kivoset"
    Label Label2 { this, QStringLiteral("Label2") }; // "Version 5.4.10"
    Label Label3 { this, QStringLiteral("Label3") }; // the credit line
    Label Label4 { this, QStringLiteral("Label4") }; // the trademark notice
    Label Label7 { this, QStringLiteral("Label7") }; // "Disclaimer", a link

    // The link's release: shows the disclaimer window (brought to the front
    // when it is open already).
    void Label7_MouseUp();

    // The application's version string: "5.4.10".
    static QString versionString();
};
