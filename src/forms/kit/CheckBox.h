#pragma once

// A check box with its caption. Changing its value raises the change handler.

#include "forms/kit/Control.h"

class CheckBox : public Control {
public:
    using Control::Control;

    bool value() const { return m_value; }
    void setValue(bool value);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

private:
    bool m_value = false;
    QString m_caption;
};
