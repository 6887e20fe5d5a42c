#pragma once

// A text area: a text field whose text spans several lines.

#include "forms/kit/TextField.h"

class TextArea : public TextField {
public:
    using TextField::TextField;

    // Whether Tab types a tab character; otherwise (the usual case) Tab and
    // Shift+Tab move to the next and the previous control.
    bool AcceptTabs = false;

    // Adds text at the end (terminal output, logs).
    void appendText(const QString& more)
    {
        if (!more.isEmpty())
            setText(text() + more);
    }
};
