#pragma once

// The movie-to-images window ("Export"): the settings of the next export of
// the selected item's frames as numbered image files, and the button that
// starts and stops it. One shared instance, shown as a sheet of the main
// window by the toolbar.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"

class WindowMTI : public FormWindow {
public:
    WindowMTI();

    Label LabelTitle { this, QStringLiteral("LabelTitle") };
    Label LabelFormat { this, QStringLiteral("LabelFormat") };
    Label LabelSize { this, QStringLiteral("LabelSize") };
    Label LabelTimeFrame { this, QStringLiteral("LabelTimeFrame") };
    Label LabelNumbering { this, QStringLiteral("LabelNumbering") };
    Label LabelX { this, QStringLiteral("LabelX") };

    PopupMenu imageFormat { this, QStringLiteral("imageFormat") };
    PopupMenu imageResolution { this, QStringLiteral("imageResolution") };
    TextField imagesWidth { this, QStringLiteral("imagesWidth") };
    TextField imagesHeight { this, QStringLiteral("imagesHeight") };
    PopupMenu imageFrames { this, QStringLiteral("imageFrames") };
    TextField imagesFramesSecs { this, QStringLiteral("imagesFramesSecs") };
    PopupMenu imageNumbering { this, QStringLiteral("imageNumbering") };
    CheckBox imagesExportToFolder { this, QStringLiteral("imagesExportToFolder") };
    ProgressBar MTIProgressBar { this, QStringLiteral("MTIProgressBar") };
    // "Extract", "Cancel" while an export runs.
    PushButton imageStartButton { this, QStringLiteral("imageStartButton") };
    // "Close".
    PushButton imageStartButton1 { this, QStringLiteral("imageStartButton1") };

    // Enables (true) or disables (false) the window's setting controls.
    void showControls(bool enabled);
    bool controlsEnabled() const { return m_controlsEnabled; }

private:
    void imageResolution_Change();
    void imagesFramesSecs_FocusLost();
    void imageStartButton_Pressed();
    void imageStartButton1_Pressed();

    bool m_controlsEnabled = true;
};
