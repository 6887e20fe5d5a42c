#pragma once

// A label: text that only the program changes. It has no change handler of
// its own; views hear of a new text through the observers.

#include "forms/kit/Control.h"

class Label : public Control {
public:
    using Control::Control;

    const QString& text() const { return m_text; }
    void setText(const QString& text)
    {
        if (text == m_text)
            return;
        m_text = text;
        notify(ControlChange::Value);
    }

private:
    QString m_text;
};
