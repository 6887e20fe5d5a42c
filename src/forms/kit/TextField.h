#pragma once

// A one-line text field. Changing its text raises the change handler.

#include "forms/kit/Control.h"

#include <QStringList>
#include <functional>

class TextField : public Control {
public:
    using Control::Control;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // The user's typing: a text the typing rule refuses leaves the field as
    // it was (false); otherwise it is set and the key-up handler runs.
    bool type(const QString& text);

    // Files dropped on the field go to this handler (local paths, in the
    // drop's order); a field without one takes no files.
    using FileDropHandler = std::function<void(const QStringList& paths)>;
    void setFileDropHandler(FileDropHandler handler) { m_fileDropHandler = std::move(handler); }
    bool acceptsFileDrops() const { return bool(m_fileDropHandler); }
    void dropFiles(const QStringList& paths)
    {
        if (m_fileDropHandler)
            m_fileDropHandler(paths);
    }

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The grey hint shown while the field is empty.
    const QString& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder)
    {
        m_placeholder = placeholder;
        notify(ControlChange::Appearance);
    }
    // What the user may type: each '#' one digit ("########": up to eight
    // digits), empty for any text. Code may set any text.
    const QString& mask() const { return m_mask; }
    void setMask(const QString& mask)
    {
        m_mask = mask;
        notify(ControlChange::Appearance);
    }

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
    QString m_placeholder;
    FileDropHandler m_fileDropHandler;
    QString m_mask;
};
