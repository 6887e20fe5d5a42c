#pragma once

// A row of segments of which one is selected (-1 for none). Selecting
// another segment raises the change handler.

#include "forms/kit/Control.h"

#include <QStringList>

class SegmentedControl : public Control {
public:
    using Control::Control;

    int segmentCount() const { return int(m_segments.size()); }
    const QStringList& segments() const { return m_segments; }
    // Replaces the segments, keeping the selection when it still exists; no
    // handler runs.
    void setSegments(const QStringList& captions);

    int selectedSegmentIndex() const { return m_selected; }
    void setSelectedSegmentIndex(int index);

private:
    QStringList m_segments;
    int m_selected = -1;
};
