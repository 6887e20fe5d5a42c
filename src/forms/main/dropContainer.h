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
#include <QRect>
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
    // What the six preset popups show: until a load or a choice fills them,
    // "Disabled" in the first and "Disable" in the other five; a load puts
    // every slot's preset that is not empty in its popup.
    QStringList popupRows = { QStringLiteral("Disabled"), QStringLiteral("Disable"), QStringLiteral("Disable"),
        QStringLiteral("Disable"), QStringLiteral("Disable"), QStringLiteral("Disable") };
    bool AutoStart = false;
    // The zone's file, as the last loadSettings read it.
    QString settingsPath;
    // While dropped files are handed on: the sending page shows "Adding "
    // and the file's name, and the progress (value of maximum).
    bool sending = false;
    QString fileNameSend;
    int progressMaximum = 0;
    int progressValue = 0;

    // How the tile is drawn. The view animates towards these values and
    // paints; it decides none of them.
    //
    // The opacity of the whole tile: 1.0, or 0.2 while another tile takes
    // dropped files (FadeOutPart, then FadeInPart).
    double alphaValue = 1.0;
    // The pointer is over the remove button; the cross is then drawn at
    // 40 % transparency.
    bool Canvas9Over = false;
    // A drag of files is over the tile and the tile would take the drop.
    bool dragHighlighted = false;
    // The control a mouse press went down on. Its release completes the
    // action wherever the pointer is by then.
    enum class Control { None, AddPage, RemoveButton, Popup, CheckBox };
    Control pressed = Control::None;

    void FadeInPart() { alphaValue = 1.0; }
    void FadeOutPart() { alphaValue = 0.2; }
    // The pointer entered or left the remove button. True when that changed
    // the drawing.
    bool Canvas9_MouseEnter();
    bool Canvas9_MouseExit();
    // The opacity at which the cross is drawn: 0.6 under the pointer, else 1.
    double crossOpacity() const { return Canvas9Over ? 0.6 : 1.0; }

    // The controls of the tile, in its own points (300 × 300, y downwards).
    // The remove button (settings page, top left).
    static QRect Canvas9Rect() { return { 12, 12, 20, 20 }; }
    // "Encode to" and the preset popup of slot 1 to 6; the sixth row stands
    // a point higher than the 30-point step would put it.
    static QRect labelRect(int slot) { return { 12, rowTop(slot) - 2, 68, 20 }; }
    static QRect popupRect(int slot) { return { 92, rowTop(slot), 196, 20 }; }
    // "Start Encoding when dropped".
    static QRect checkBoxRect() { return { 12, 221, 260, 20 }; }
    // The sending page: its text (baseline 25 points below its top) and the
    // progress bar.
    static QRect sendTextRect() { return { 20, 20, 260, 205 }; }
    static QRect progressRect() { return { 20, 245, 260, 20 }; }
    // The control of the shown page under `where`; for a popup, its slot
    // (1 to 6) in `slot`.
    Control controlAt(QPoint where, int* slot = nullptr) const;

    // The keyboard: the settings page's controls in their tab order, the
    // first four popups, the checkbox, then the last two popups. The focus
    // is a place in that order, −1 while the tile has none.
    static constexpr int kTabStops = 7;
    int focusPosition = -1;
    // The control at `position` of the tab order (a popup's slot in `slot`).
    static Control tabStop(int position, int* slot = nullptr);
    // The tile has controls to focus: a zone's tile on its settings page.
    bool takesFocus() const { return !showsNewZonePage && !sending; }

    // Whether slot `index` (0 to 5) takes part in a drop: its preset is not
    // "Disabled" (an empty preset takes part).
    bool slotInUse(int index) const;

private:
    static int rowTop(int slot) { return 43 + (slot - 1) * 30 - (slot == 6 ? 1 : 0); }

public:
    // The page for creating a new zone (the "AddContainer" tile).
    bool showsNewZonePage = false;

    // Reads the zone's presets and start switch from its file, line by line:
    // a line "Preset1" to "Preset6" sets its slot to the text from the ninth
    // character on, "AutoStart 1" checks the switch and "AutoStart 0"
    // unchecks it; keys the file lacks keep their values, and a missing or
    // unreadable file changes nothing. False when nothing was read.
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
