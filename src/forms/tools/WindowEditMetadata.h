#pragma once

// The chapter metadata editor: the selected item's chapter metadata file
// (ffmpeg's ffmetadata text in the temporary folder) as plain text.
//
// There is one editor at a time, reached through shared() and made on first
// use. Closing it, by its close box or by "Save", ends it: the next use gets
// a fresh, empty editor. "Save" writes the text and one line end over the
// selected item's chapter file and closes the editor; "Reset from Source"
// puts the chapters and metadata of the item's source back into the text
// (the file is only written by "Save").

#include "forms/kit/FormWindow.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextArea.h"
#include "model/FieldTypes.h"

class WindowEditMetadata : public FormWindow {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;
    static constexpr int kMinimumWidth = 400;
    static constexpr int kMinimumHeight = 250;

    WindowEditMetadata();

    TextArea TextArea1 { this, QStringLiteral("TextArea1") };
    PushButton PushButtonSave { this, QStringLiteral("PushButtonSave") };
    PushButton PushButtonReset { this, QStringLiteral("PushButtonReset") };

    // The editor in use: the open one, or a new one (hidden and empty) when
    // there is none or the last one was closed.
    static WindowEditMetadata& shared();
    // Whether an editor is in use now.
    static bool exists();

    // "Edit Chapters Metadata" of the item settings: exports the chapters of
    // item `index`'s source into its chapter file unless that file exists,
    // shows the editor and appends the file's lines to the text. A file that
    // cannot be read leaves the editor shown with what was read.
    static void EditChapters(Integer index);

private:
    void PushButtonSavePressed();
    void PushButtonResetPressed();

    bool m_closed = false;
};
