#include "core/MainWindowState.h"

#include "core/TextRules.h"

MainWindowState& MainWindowState::shared()
{
    static MainWindowState state;
    return state;
}

void MainWindowState::SelectSegmentToolbarItem(const QString& label, Integer segment)
{
    // Labels compare without regard to letter case.
    if (TextRules::equals(label, u"Batch View"))
        BatchViewSegment = segment;
    else if (TextRules::equals(label, u"Details View"))
        DetailsViewSegment = segment;
    else if (TextRules::equals(label, u"Display View"))
        DisplayViewSegment = segment;
    else
        return;
    if (segmentSelected)
        segmentSelected(label, segment);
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
