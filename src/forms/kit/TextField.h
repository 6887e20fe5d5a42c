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

private:
    QString m_text;
    bool m_readOnly = false;
};
