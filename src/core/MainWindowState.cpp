#include "core/MainWindowState.h"

MainWindowState& MainWindowState::shared()
{
    static MainWindowState state;
    return state;
}

void MainWindowState::SelectSegmentToolbarItem(const QString& label, Integer segment)
{
    if (label == QLatin1String("Batch View"))
        BatchViewSegment = segment;
    else if (label == QLatin1String("Details View"))
        DetailsViewSegment = segment;
    else if (label == QLatin1String("Display View"))
        DisplayViewSegment = segment;
}

void MainWindowState::MoveSplitter(Integer dx, Integer dy)
{
    // Only the horizontal splitter is kept here; it moves vertically.
    Q_UNUSED(dx);
    m_splitterMoves.append(dy);
}

QList<Integer> MainWindowState::takeSplitterMoves() { return std::exchange(m_splitterMoves, {}); }

void MainWindowState::firstRunGeometry(
    Integer screenWidth, Integer screenHeight, Integer* width, Integer* height, Integer* left, Integer* top)
{
    Integer w = Integer(double(screenWidth) / 5.0 * 4.0);
    Integer h = Integer(double(screenHeight) / 5.0 * 4.0);
    // A narrow screen gets the smallest useful window, whatever its height.
    if (w < 1300) {
        w = 1300;
        h = 760;
    }
    *width = w;
    *height = h;
    *left = Integer(double(screenWidth - w) * 0.5);
    *top = Integer(double(screenHeight - h) * 0.5);
}
