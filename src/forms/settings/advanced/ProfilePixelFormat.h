#pragma once

// The pixel format an encoder profile is made for, and its choice in the
// video settings window: the x264 and x265 pages' profile popups pick the
// format a profile needs, by the row's text (codec set-ups change the rows
// of that menu, so a row number would drift).

#include <QString>

namespace ProfilePixelFormat {

// The row text of the video window's pixel-format menu that the x264
// profile row `profile` needs: "High10" "YUV420p10le", "High422" "YUV422p",
// "High444" "YUV444p"; empty for the others, which take any.
QString forX264Profile(int profile);

// The same for the x265 profile row `profile`: its chroma format and bit
// depth (rows 1 to 18); empty for row 0 ("Disable").
QString forX265Profile(int profile);

// Selects `rowText` in the video settings window's pixel-format menu, which
// stores it for the stream the window edits; nothing when the text is empty
// or the menu offers no visible row of that text. True when the menu shows
// it afterwards.
bool select(const QString& rowText);

} // namespace ProfilePixelFormat
