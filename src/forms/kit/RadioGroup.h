#pragma once

// A group of radio buttons, at most one of them on. Turning a button on
// raises the change handler once, for that button; the button that goes off
// with it raises nothing, and neither does turning the chosen button off.

#include "forms/kit/Control.h"

#include <QStringList>

class RadioGroup : public Control {
public:
    using Control::Control;

    int buttonCount() const { return int(m_captions.size()); }
    const QStringList& captions() const { return m_captions; }
    // Replaces the buttons; none is on afterwards and no handler runs.
    void setCaptions(const QStringList& captions);

    // The button that is on, -1 for none.
    int selectedIndex() const { return m_selected; }
    // Turns the button on (an index outside the buttons turns all off).
    void setSelectedIndex(int index);

    bool value(int index) const { return index == m_selected && index >= 0; }
    void setValue(int index, bool on);

private:
    QStringList m_captions;
    int m_selected = -1;
};
