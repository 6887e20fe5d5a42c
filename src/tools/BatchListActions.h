#pragma once

// What a press, a key, a drag or a menu choice on the batch list does,
// without a window. The list views (ui/BatchListView) hit-test with
// forms/BatchListCells and call these; the main window's tables
// (MainWindowForm::NSTableViewThick and NSTableViewThin) hold the rows and
// their selection, one row per item of Properties::batchList.
//
// Every removal keeps what the keyboard's delete keeps: no item that is
// converting, queued or still held by its engine is removed, and no row at or
// above the last such item, so that no running item moves under its engine.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ListBox;

namespace BatchListActions {

enum class Table {
    Thick = 0,
    Thin = 1,
};
ListBox& table(Table which);
// The table on screen: the page of the thick/thin page panel.
Table shownTable();

// ---- The list as a whole ----
// Rebuilds both tables, one row per item, and brings the counter up to date.
void populateBatchListbox();
// Selects row Properties::selectedBatch alone in the shown table.
void highlightRow();
// Closes the shown settings, editor and preview windows of the selected
// item.
void CloseAllWindows();

// Removes the selected rows of `which` that may go (see above), from the
// last up. Then, when something went: the item windows close, the last item
// becomes the selected one and its row is selected; an emptied list shows the
// home screen and the toolbar's empty-list state. True when an item went.
bool removeSelectedRows(Table which);

// ---- Presses (row -1: below the last row) ----
// The press: closes the editors of the previous item, or below the rows
// deselects and shows "Select Batch File to Edit"; a double press there
// (at most 30 ticks, sixtieths of a second, after the last single one)
// opens the add-files dialog.
void MouseDown(Table which, int row, qint64 nowTicks);
// Then the row becomes the selected item, the settings windows are filled
// for it, the other table selects it too, and the right-hand panel shows the
// item's settings or, while it is queued or converting, the progress.
void CellClick(Table which, int row);

// ---- Keys ----
enum class Key {
    Delete = 0, // backspace or delete
    Other = 1,
};
// `arrowHeld`: an up or down arrow is held while the key goes down.
void KeyDown(Table which, bool arrowHeld);
// Delete removes the selected rows that may go; after an arrow the newly
// selected row becomes the selected item.
void KeyUp(Table which, Key key);

// ---- Dragging a row of the thick table ----
// The start of a drag of `row`; refused (true) with several rows selected.
bool DragRow(int row);
// The end over `targetRow` (-1 on no row): the dragged item moves to that
// index and stays selected. Refused while encoding or with several rows
// selected.
void draggingSessionEnded(int targetRow);

// ---- The context menu of a row ----
// "Remove", "-", "Copy Settings", "Paste Settings", "Paste to All".
QStringList contextMenuEntries();
void ContextMenuAction(Table which, const QString& entry);

// ---- The row's own buttons ----
// The start/cancel button (the thin row's, or the thick strip's 395–460):
// idle → started through the start timer, queued → idle, encoding → stop
// requested; a pending stop is left alone. `optionHeld` turns the
// command-line editor on for this and later starts.
void StartCancel(Table which, int row, bool optionHeld);
// A release on the thick row's action strip at x (from the strip's left).
void StripRelease(int row, int x);
// The item's own quality-metrics window (made on first use and kept by the
// item), with its source as reference and its output, when that exists, as
// processed file; only for an item converted, not converting and with an
// output file.
void openQualityMetrics(const BatchItem& item);
// The pointer over the strip at x: schedules the tool's label (shown 1.5 s
// later through the main window's tooltip) or cancels the one scheduled;
// leaving the strip cancels it.
void StripMove(int row, int x);
void StripExit();
// Files dropped on a row, in drag order: handed to the import's drop handler
// with that row as the target (subtitle files join its item). A drop whose
// first entry carries no file does nothing.
void DropOnRow(int row, const QList<FileRef>& files);
// The preset area of a thin row and the preset button of a thick row: select
// the item; true when the container and preset menu may open for it (not
// while it is converting or queued).
bool PresetPressed(Table which, int row);
// Whether row `row` shows its preset target now (ffmpeg is set and the item
// is neither converting nor queued): the pointer over it is a pointing hand.
bool PresetTargetShown(int row);
// The container and preset menu that a preset press opens, at a point on
// the screen (x at the preset control's left edge, y at the press); it
// applies the chosen container or preset to the selected item itself. Set by
// the menu's owner; without one the press only selects.
inline std::function<void(int screenX, int screenY)> Show_Codec_Menu;
// The thick row's Save As button: the save dialog, whose choice becomes the
// item's output file.
void SaveAsReleased(int row);
// The thick row's remove cross: only on the selected row.
void RemoveReleased(int row);

} // namespace BatchListActions
