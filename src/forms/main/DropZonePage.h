#pragma once

// The drop-zone page of the main window (page 4 of PagePanelMainWindow): one
// tile per drop zone, a file DropContainer/<name>.ffc in the
// application-data folder, and last the tile that creates a new zone. The
// view lays the 300 × 300 tiles out in rows, left to right, 15 points from the
// edges and 5 points apart.
//
// One shared page, reached by shared(). Every change of the list is told to
// the observers: a reload after the list was filled or a zone inserted, the
// index of a tile being removed, before and after. Main thread only.

#include "forms/main/CollectionViewItem.h"
#include "forms/kit/ObserverList.h"
#include "model/FieldTypes.h"

#include <QList>
#include <QPoint>

#include <memory>

class MainWindowForm;

class DropZonePage {
public:
    static DropZonePage& shared();

    // The tiles in display order; the new-zone tile is last once the page has
    // been filled.
    QList<std::shared_ptr<CollectionViewItem>> Collectionitems;

    // Collects the tiles once at start-up: one per entry of the DropContainer
    // folder whose name ends ".ffc" (letter case ignored), in the order the
    // folder lists them, then the new-zone tile; then the view reloads.
    // Returns false in every case.
    bool InitiateDropZone();
    // Appends one tile for that zone file.
    void AddDropZone(const FileRef& file);
    // A zone the user has just created: its tile goes just before the
    // new-zone tile, and the view reloads.
    void InsertDropZone(const FileRef& file);
    // The remove button of tile `id`: asks "Do you want to remove the Drop
    // Zone "<name>" ?" (Remove, Cancel); on Remove deletes the zone's file
    // and its tile, and the tiles after it take their new indexes. A file
    // that cannot be deleted is said in a message and the tile stays. The
    // new-zone tile cannot be removed. True when the tile went.
    bool RemoveDropZone(Integer id);

    // The tiles' margin from the page's edges and the gap between them.
    static constexpr int kInset = 15;
    static constexpr int kSpacing = 5;
    // Where tile `index` stands on a page `width` points wide: in rows from
    // the left, kInset points from the edges and kSpacing apart, as many to
    // a row as fit (one at least).
    static QPoint tilePlace(int index, int width);
    // After tile `removed` has gone, each tile behind it moves up one place:
    // its index now, where it stood and where it stands now.
    struct TileMove {
        int index;
        QPoint from;
        QPoint to;
        bool operator==(const TileMove&) const = default;
    };
    QList<TileMove> closingUp(int removed, int width) const;

    // The view's questions: one section; as many items as tiles.
    int numberOfSections() const { return 1; }
    int numberOfItemsInSection(int section) const;
    // The tile shown as item `index`: loaded from its file on first use, its
    // id set to `index`. Null for an index outside the list.
    dropContainer* itemForIndex(int index);

    // The tile of item `index` as it was last loaded, without reading its
    // file again; null for an index outside the list or a tile not yet
    // shown. What the view paints comes from here.
    dropContainer* tileAt(int index) const;

    // The pointer over the page: on tile `index` (−1: on no tile, or gone
    // from the page) at `where`, in the tile's own points. The remove
    // button of the tile under it shows its hover, every other one loses it.
    void pointerMoved(int index, QPoint where);
    // A mouse press on tile `index` at `where`. A preset popup opens the
    // preset choice at once; the add page, the remove button and the
    // checkbox wait for the release. True when a control took the press.
    bool mouseDown(int index, QPoint where);
    // The release after such a press, wherever it happens: the add page
    // opens the new drop-zone dialog, the remove button asks to remove its
    // zone; the checkbox flips only when released on it.
    void mouseUp(int index, QPoint where);
    // Tab (forward) or Shift-Tab: the keyboard focus goes to the next or the
    // previous control of the zones' settings pages, in each tile's tab
    // order, tile after tile; from no focus it starts at the first control
    // (or the last, going back). False when it went past the last (or the
    // first): the focus then leaves the page.
    bool moveFocus(bool forward);
    // Space or Return: the focused popup opens the preset choice, the
    // focused checkbox flips. False when no control has the focus.
    bool activateFocus();
    // The page lost the keyboard focus.
    void clearFocus();

    // Whether tile `index` takes a drop of `files`: a zone's tile does when
    // at least one of them is of a kind the program imports (a folder
    // counts); the new-zone tile never does.
    bool acceptsDrop(int index, const QList<FileRef>& files) const;
    // A drag of files is over tile `index` (−1: over no tile, left the page,
    // or dropped). Only a tile that would take the drop is highlighted: the
    // new-zone tile never is.
    void dragOver(int index);

    // A click on the new-zone tile: the new drop-zone dialog (installed with
    // the dialog's window).
    static inline std::function<void()> openNewZoneDialog;

    // After the toolbar switched to this page: the right-hand column shows
    // the progress page while anything converts, else the welcome page.
    static void SwitchViewToZone(MainWindowForm& mainWindow);

    // A tile's looks changed (a drop being handed on, a preset chosen, the
    // pointer over its remove button).
    void tileChanged() { m_observers.tell({ ChangeKind::TileChanged }); }

    // Empties the page (tests start afresh with it).
    void reset();

    // Reload: the list changed as a whole; AboutToRemove and Removed: tile
    // `index` is going, and has gone.
    enum class ChangeKind { Reload, AboutToRemove, Removed, TileChanged };
    struct Change {
        ChangeKind kind;
        int index = -1;
    };
    int addObserver(std::function<void(Change)> observer) { return m_observers.add(std::move(observer)); }
    void removeObserver(int id) { m_observers.remove(id); }

private:
    ObserverList<Change> m_observers;
    // Runs `edit(index, tile)` on every loaded tile; the view hears once
    // when any of them said it changed the tile's looks.
    template <class Edit> void changeTiles(Edit edit);
    // The tile a press went down on, by its place in the list.
    int m_pressedIndex = -1;
};
