#pragma once

// The main window's layout as start-up work decides it, without a window: the
// preferences load sizes it on the first run and sets the batch table, the
// details pane, the splitter, the toolbar switches and the page shown. The Qt
// main window applies this state when it is built and whenever it is told
// that the state changed.

#include "model/FieldTypes.h"

#include <QList>
#include <QString>

#include <functional>

class MainWindowState {
public:
    static MainWindowState& shared();

    // Geometry in points. Width and Height are 0 until something sizes the
    // window; then the window applies all four.
    Integer Width = 0;
    Integer Height = 0;
    Integer Left = 0;
    Integer Top = 0;

    // The batch table with thick rows (NSTableViewThick): row height of its
    // table view and its inter-cell spacing.
    double NSTableViewThickRowHeight = 170;
    Integer NSTableViewThickIntercellSpacing = 0;

    // The details pane below the batch tables and the splitter above it.
    bool ContainerDetails1Visible = true;
    bool CanvasHorizontalSplitterVisible = true;

    // The page the main window's page panel shows (0 to 4; 4 the drop zones).
    Integer PagePanelMainWindow = 0;

    // Selected segments of the toolbar switches "Batch View" (0 thick rows,
    // 1 thin rows), "Details View" (0 details pane hidden, 1 shown) and
    // "Display View" (1 the drop-zone page).
    Integer BatchViewSegment = 0;
    Integer DetailsViewSegment = 0;
    Integer DisplayViewSegment = 0;

    // Selects a segment of the toolbar item with that label; other labels
    // are left alone.
    void SelectSegmentToolbarItem(const QString& label, Integer segment);
    // The toolbar's own switches follow: the main window sets this.
    std::function<void(const QString& label, Integer segment)> segmentSelected;

    // Moves of the horizontal splitter (CanvasHorizontalSplitter) asked for,
    // in order, as vertical offsets in points. The splitter's own rules decide
    // how far it really moves, so the window replays them in this order and
    // takes them out with takeSplitterMoves().
    void MoveSplitter(Integer dx, Integer dy);
    QList<Integer> takeSplitterMoves();
    const QList<Integer>& splitterMoves() const { return m_splitterMoves; }

    // The window size and position of a first start on a screen of that size:
    // four fifths of it, at least 1300 × 760, centred.
    static void firstRunGeometry(
        Integer screenWidth, Integer screenHeight, Integer* width, Integer* height, Integer* left, Integer* top);

private:
    QList<Integer> m_splitterMoves;
};
