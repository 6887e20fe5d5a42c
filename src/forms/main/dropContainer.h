#pragma once

// One drop-zone tile: a zone the user drops media files on to convert them
// with its presets. It shows the zone's name, its up to six presets and
// whether it starts encoding on a drop; the tile of the file "AddContainer"
// shows the page that creates a new zone instead.
//
// The zone's file, DropContainer/<name>.ffc, holds the lines "Preset1 " to
// "Preset6 " each followed by a preset, and "AutoStart 0" or "AutoStart 1",
// separated by carriage returns.

#include "model/FieldTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class dropContainer {
public:
    static constexpr int kPresetCount = 6;
    // 300 × 300 points.
    static constexpr int kTileSize = 300;

    // The tile's index in the drop-zone page's list (and in the view).
    Integer id = -1;
    QString dropcontainerName;
    // Preset1 to Preset6: a name of the container and preset menu, or
    // "Disabled" for a slot not in use.
    QStringList Presets = QStringList(kPresetCount, QStringLiteral("Disabled"));
    bool AutoStart = false;
    // The zone's file, as the last loadSettings read it.
    QString settingsPath;
    // While dropped files are handed on: the sending page shows "Adding "
    // and the file's name, and the progress (value of maximum).
    bool sending = false;
    QString fileNameSend;
    int progressMaximum = 0;
    int progressValue = 0;
    // Dimmed while another tile takes files.
    bool dimmed = false;

    // Whether slot `index` (0 to 5) takes part in a drop.
    bool slotInUse(int index) const;
    // The page for creating a new zone (the "AddContainer" tile).
    bool showsNewZonePage = false;

    // Reads the zone's presets and start switch from its file. A missing or
    // unreadable file leaves the tile empty. False when nothing was read.
    bool loadSettings(const QString& path);

    // Writes the six presets and the start switch to the zone's file: seven
    // lines, each ended by a carriage return. False when it could not be
    // written (the file is then as it was).
    bool saveSettings();
    // Slot `slot` (1 to 6) takes the entry chosen in the container and preset
    // menu, and the file is written; nothing happens when the menu was
    // dismissed. True when the slot changed.
    bool DropZoneselectPreset(int slot);
    // The start switch flipped; the file is written.
    void setAutoStart(bool on);
    // The seven lines of the file.
    QString settingsText() const;

    // Offers the container and preset menu at the pointer; the chosen entry,
    // none when dismissed. The codec menu installs it.
    static inline std::function<std::optional<QString>()> chooseMenuEntry;

    // What the tile does with files dropped on it: the drop-zone tools set
    // it. Unset, a drop does nothing.
    static inline std::function<void(dropContainer& tile, const QList<FileRef>& files)> DropZonesendToApp;
};
