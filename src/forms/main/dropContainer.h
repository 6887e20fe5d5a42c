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

class dropContainer {
public:
    static constexpr int kPresetCount = 6;
    // 300 × 300 points.
    static constexpr int kTileSize = 300;

    // The tile's index in the drop-zone page's list (and in the view).
    Integer id = -1;
    QString dropcontainerName;
    // Preset1 to Preset6; empty where the zone has none.
    QStringList Presets = QStringList(kPresetCount);
    bool AutoStart = false;
    // The page for creating a new zone (the "AddContainer" tile).
    bool showsNewZonePage = false;

    // Reads the zone's presets and start switch from its file. A missing or
    // unreadable file leaves the tile empty. False when nothing was read.
    bool loadSettings(const QString& path);

    // What the tile does with files dropped on it: the drop-zone tools set
    // it. Unset, a drop does nothing.
    static inline std::function<void(dropContainer& tile, const QList<FileRef>& files)> DropZonesendToApp;
};
