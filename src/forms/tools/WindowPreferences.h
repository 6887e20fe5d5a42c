#pragma once

// The preferences window: a sidebar with four entries (General, Converting,
// Preset Manager, FFmpeg Manager) and "Reset Settings", and a page panel with
// three pages built from page tables (WindowPreferences_Pages.cpp).
//
// The preference values live in Preferences::shared(); every control of the
// pages is bound to its field there: a user's change is stored at once, and
// the window shows the stored values again whenever it is shown
// (loadFromPreferences). Three values are program-wide variables that the
// window shows and sets: the appearance (Properties::AppearanceMode, the two
// radio buttons), the default output folder (Properties::OutputPath, shown in
// PrefOutputFolder) and the mirror of the log switch
// (Properties::PrefClearLogAfterQuittingCache).
//
// One shared instance, created hidden; closing it saves the preferences and
// only hides it, unless the settings were reset in this run.

#include "forms/kit/Canvas.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/Switch.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

#include <QString>


class WindowPreferences : public SettingsWindow {
public:
    WindowPreferences();
    ~WindowPreferences() override;

    static constexpr int kWidth = 710;
    static constexpr int kHeight = 790;

    // The pages of PagePanel1.
    static constexpr int kGeneralPage = 0;
    static constexpr int kConvertingPage = 1;
    static constexpr int kPresetManagerPage = 2;

    std::span<const PageTable> pageTables() const override;
    PagePanel* pagePanel() override { return &PagePanel1; }

    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), 3 };

    // ---- General page ----------------------------------------------------

    // "Light" and "Dark": the appearance, applied to every window at once.
    RadioButton RadioButtonAppearanceLight { this, QStringLiteral("RadioButtonAppearanceLight") };
    RadioButton RadioButtonAppearanceDark { this, QStringLiteral("RadioButtonAppearanceDark") };
    // The batch list's colour set, applied at once.
    PopupMenu PrefBatchColorSet { this, QStringLiteral("PrefBatchColorSet") };
    // "FFmpeg default use of CPU Cores", "Use all available CPU Cores", then
    // "Use n Cores" for each processor.
    PopupMenu PrefCoreSelecting { this, QStringLiteral("PrefCoreSelecting") };
    // The period of the main window's progress timer, applied at once.
    PopupMenu PrefUpdateFrequency { this, QStringLiteral("PrefUpdateFrequency") };
    // Its state is mirrored in Properties::PrefClearLogAfterQuittingCache.
    Switch PrefClearLogAfterQuitting { this, QStringLiteral("PrefClearLogAfterQuitting") };
    // Fixed rows, so a stored number always names the same player:
    // "FFmpeg-Pipe", "QT Player", "VLC Player", "IINA Player", "MPV Player".
    // VLC and mpv are disabled where they are not on PATH; QuickTime Player
    // and IINA do not exist here and stay hidden.
    PopupMenu PrefPreviewPlayer { this, QStringLiteral("PrefPreviewPlayer") };
    static constexpr int kPlayerPipe = 0;
    static constexpr int kPlayerQuickTime = 1;
    static constexpr int kPlayerVLC = 2;
    static constexpr int kPlayerIINA = 3;
    static constexpr int kPlayerMPV = 4;
    // "Original" disables the width field, "Custom.." enables it.
    PopupMenu Prefffplaysettings { this, QStringLiteral("Prefffplaysettings") };
    TextField PrefffPlayWidth { this, QStringLiteral("PrefffPlayWidth") };
    // The update feed's address: empty (no update check, the first start's
    // value) or HTTPS. Another address is refused when the field is left and
    // the field shows the stored address again.
    TextField PrefUpdateFeedAddress { this, QStringLiteral("PrefUpdateFeedAddress") };
    static const QString kFeedAddressRefused;

    // ---- Converting page -------------------------------------------------

    // "Destination Folder" and the default output folder it chose (read-only).
    PushButton Button1 { this, QStringLiteral("Button1") };
    TextField PrefOutputFolder { this, QStringLiteral("PrefOutputFolder") };
    TextField PrefSubFolderName { this, QStringLiteral("PrefSubFolderName") };
    // Digits only, at most seven.
    TextField PrefProbeSize { this, QStringLiteral("PrefProbeSize") };
    TextField PrefAnalyzeduration { this, QStringLiteral("PrefAnalyzeduration") };
    // "Edit": the contact-sheet window with its settings only.
    PushButton PushButton11 { this, QStringLiteral("PushButton11") };

    // ---- Preset Manager page ---------------------------------------------

    // Column 0 the preset file's name, column 1 (not shown) its full path.
    ListBox UserPresetList { this, QStringLiteral("UserPresetList"), 2 };
    PushButton PushButton3 { this, QStringLiteral("PushButton3") }; // "Open Preset Folder"
    PushButton PushButton4 { this, QStringLiteral("PushButton4") }; // "Remove Preset"

    // ---- Sidebar ---------------------------------------------------------

    // The entries General, Converting, Preset Manager and FFmpeg Manager;
    // their views paint them from entryHighlighted, entryCaption and
    // entryIcon, and hand their presses here.
    Canvas CanvasGeneral { this, QStringLiteral("CanvasGeneral") };
    Canvas CanvasGeneral1 { this, QStringLiteral("CanvasGeneral1") };
    Canvas CanvasGeneral2 { this, QStringLiteral("CanvasGeneral2") };
    Canvas CanvasGeneral3 { this, QStringLiteral("CanvasGeneral3") };
    static constexpr int kEntryCount = 4;
    static constexpr int kFFmpegManagerEntry = 3;
    Canvas& entry(int index);
    static QString entryCaption(int index);
    // The picture name: prefgeneral32, prefconvert32, prefpresets32, prefmanager32.
    static QString entryIcon(int index);
    // The entry of the page shown, unless FFmpeg Manager is held down:
    // then that entry alone.
    bool entryHighlighted(int index) const;
    // A press is always taken, so the release follows; the release acts
    // wherever the pointer is let go.
    bool entryMouseDown(int index);
    void entryMouseUp(int index);
    // Repaints the four entries.
    void refreshButtons();

    PushButton PushButton10 { this, QStringLiteral("PushButton10") }; // "Reset Settings"

    // 3 while FFmpeg Manager is held down, else 0.
    Integer ActivePane = 0;
    // Set by Reset Settings: the close that follows saves nothing.
    bool dontsave = false;

    // ---- What the controls do --------------------------------------------

    void RadioButtonAppearanceLight_Action();
    void RadioButtonAppearanceDark_Action();
    void PrefBatchColorSet_Change();
    void PrefUpdateFrequency_Change();
    void PrefClearLogAfterQuitting_Action();
    void Prefffplaysettings_Change();
    void PrefUpdateFeedAddress_Change();
    void PrefUpdateFeedAddress_LostFocus();
    // Enables the rows of the players found on PATH and remembers where.
    void PrefPreviewPlayer_Open();
    void Button1_Pressed();
    void PushButton11_Action();
    void PushButton3_Pressed();
    void PushButton4_Pressed();
    // Backspace (8) and Delete (127) remove the selected preset; the key is
    // never taken (false).
    bool UserPresetList_KeyDown(QChar key);
    void PushButton10_Pressed();

    // Fills the preset list from the application-data folder; a folder with
    // fewer than two entries leaves the list as it is. Always false.
    bool LoadUserPresetsintoList();

    // Every control shows the stored preference again (the loader or another
    // window may have changed it), with Properties::dontChange set.
    void loadFromPreferences();

    // The effects of preference changes that the preferences load brings
    // about (PreferencesHooks), filled at start-up.
    static void installHooks();
    // The save at the program's end: the preferences are written unless the
    // settings were reset in this run. True when they were written.
    static bool saveAtQuit();

protected:
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

private:
    void applyAppearance(bool light);
    void removeSelectedPresets();
    int m_shownObserver = -1;
};
