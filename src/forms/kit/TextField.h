#pragma once

// A one-line text field. Changing its text raises the change handler.

#include "forms/kit/Control.h"

class TextField : public Control {
public:
    using Control::Control;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // What the user may type: each '#' one digit ("########": up to eight
    // digits), empty for any text. Code may set any text.
    const QString& mask() const { return m_mask; }
    void setMask(const QString& mask)
    {
        m_mask = mask;
        notify(ControlChange::Appearance);
    }

private:
    QString m_text;
    bool m_readOnly = false;
    QString m_mask;
};
