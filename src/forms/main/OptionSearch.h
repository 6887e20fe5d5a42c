#pragma once

// The main window's search for ffmpeg options: the field
// FFmpegSearchField ("Search FFmpeg Option") on the item settings page.
// 750 ms after the last change of its text, the text is looked for, letter
// case ignored, in every line of Properties::optionDatabase; a menu of the
// matching lines pops up just below the field (also when none matched), at
// most half the screen high and never over the field,
// and the chosen line opens the settings window, or advanced page, of the
// section tag at its end.
//
// The window it opens is first loaded with the selected item, so it never
// shows or edits another item's values; without a selected item, or when
// the item has no such section, nothing opens.

#include "forms/kit/TextField.h"
#include "forms/kit/Timer.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>

class OptionSearch {
public:
    static constexpr int kDelayMs = 750;
    static constexpr int kMinimumLength = 2;

    OptionSearch();

    // The one search of the main window.
    static OptionSearch& shared();

    TextField FFmpegSearchField { nullptr, QStringLiteral("FFmpegSearchField") };
    // The deferred call of SearchCallMenu; each change of the text starts it
    // anew.
    Timer SearchTimer { nullptr, QStringLiteral("SearchTimer"), kDelayMs };

    static QString hintText() { return QStringLiteral("Search FFmpeg Option"); }

    // Return in the field: the text is emptied.
    void FFmpegSearchField_Pressed();
    void FFmpegSearchField_TextChanged();
    // The search: the menu and the action of the chosen line.
    void SearchCallMenu();

    // The lines of the database that hold `text`, letter case ignored, in
    // database order (duplicates kept).
    static QStringList matchingLines(const QString& text);
    // Opens what the tags of `line` name (every tag it holds, in table
    // order). Returns how many were opened.
    static int openLine(const QString& line);

    // Where the menu pops up, in screen coordinates: the view sets it to the
    // field's left edge, 4 points below the field. Unset: at the pointer.
    std::function<std::optional<QPoint>()> menuPosition;
    // The part of the screen that windows may use, where the field is.
    std::function<std::optional<QRect>()> screenArea;
    // How high the menu that opens at `position` may be on `screen`: half
    // the screen, and no further than its bottom edge.
    static int menuMaximumHeight(QPoint position, const QRect& screen);
};
