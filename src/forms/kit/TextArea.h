#pragma once

// A text area: a text field whose text spans several lines.

#include "forms/kit/TextField.h"

class TextArea : public TextField {
public:
    using TextField::TextField;

    // Adds text at the end (terminal output, logs).
    void appendText(const QString& more)
    {
        if (!more.isEmpty())
            setText(text() + more);
    }
};
