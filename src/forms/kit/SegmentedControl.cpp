#include "forms/kit/SegmentedControl.h"

void SegmentedControl::setSegments(const QStringList& captions)
{
    m_segments = captions;
    if (m_selected >= segmentCount())
        m_selected = -1;
    notify(ControlChange::Rows);
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    if (index < 0 || index >= segmentCount())
        index = -1;
    if (index == m_selected)
        return;
    m_selected = index;
    changed();
}
