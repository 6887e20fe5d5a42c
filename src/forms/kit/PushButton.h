#pragma once

// A push button. Pressing it, by the user or by code, raises its change
// handler (the button's action) every time.

#include "forms/kit/Control.h"

class PushButton : public Control {
public:
    using Control::Control;

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption)
    {
        if (caption == m_caption)
            return;
        m_caption = caption;
        notify(ControlChange::Appearance);
    }

    void press() { raiseChange(); }

private:
    QString m_caption;
};
