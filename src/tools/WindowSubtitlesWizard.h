#pragma once

// The subtitle dialog: offers a subtitle file as a soft subtitle stream or as
// burnt-in subtitles, for a subtitle file dropped on a batch row and for a
// subtitle file found beside a new item's source. Its answer goes into
// Properties::AddAsSoftSubtitle and Properties::AddAsHardSubtitle (both false
// for "Ignore"); each answer closes it.
//
// ShowModal asks through the dialog service: the description as message,
// "Soft Subtitles" (action), "Hardburn" (alternate, only when enabled) and
// "Ignore" (cancel and default), and the check box "Don't show anymore".

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PushButton.h"

class WindowSubtitlesWizard : public FormWindow {
public:
    WindowSubtitlesWizard();

    Label LabelDescription { this, QStringLiteral("LabelDescription") };
    PushButton PushButtonIgnore { this, QStringLiteral("PushButtonIgnore") };
    PushButton PushButtonAudioPassthru { this, QStringLiteral("PushButtonAudioPassthru") }; // "Hardburn"
    PushButton PushButtonVideoPassthru { this, QStringLiteral("PushButtonVideoPassthru") }; // "Soft Subtitles"
    // Ticked: subtitle files found at import are ignored from now on
    // (PrefSubsAutoAdding row 0); every change saves the preferences.
    CheckBox CheckBox1 { this, QStringLiteral("CheckBox1") };

    // Shows the dialog modally and returns when it is answered. The check box
    // starts clear each time.
    void ShowModal();

private:
    void CheckBox1Changed();
    bool m_clearing = false;
};
