#pragma once

// A one-line text field. Changing its text raises the change handler.

#include "forms/kit/Control.h"

#include <functional>

class TextField : public Control {
public:
    using Control::Control;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // The keyboard focus and the keys, as the view reports them, for fields
    // whose window does more than store the text. Each hook may be unset.
    std::function<void()> focusReceivedHandler;
    std::function<void()> focusLostHandler;
    // Given the key's text before the field takes it; true swallows the key.
    std::function<bool(const QString& key)> keyDownHandler;
    void focusReceived()
    {
        if (focusReceivedHandler)
            focusReceivedHandler();
    }
    void focusLost()
    {
        if (focusLostHandler)
            focusLostHandler();
    }
    bool keyDown(const QString& key) { return keyDownHandler && keyDownHandler(key); }

private:
    QString m_text;
    bool m_readOnly = false;
};
