#pragma once

// The media info window: the report of the `mediainfo` tool on one file,
// with a search field that narrows it to the matching lines and a mode menu
// that reads the report again, short or complete.
//
// A new window is made for every use and never reused. Open windows are kept
// here until the user has closed them; a closed (hidden) window is let go
// the next time a window is opened.

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "model/FieldTypes.h"

#include <memory>
#include <vector>

class WindowMediaInfo : public FormWindow {
public:
    static constexpr int kWidth = 686;
    static constexpr int kHeight = 458;
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 300;

    WindowMediaInfo();

    // Index in Properties::batchList of the item whose source the mode menu
    // analyses again.
    Integer batchnumber = 0;
    // The whole report as shown; the search works on it.
    QString textbuffer;

    TextArea MediaTextArea { this, QStringLiteral("MediaTextArea") };
    // "Basic Information" (the short report) and "Advanced Information" (the
    // complete one).
    PopupMenu PopupMenuMode { this, QStringLiteral("PopupMenuMode") };
    TextField SearchField1 { this, QStringLiteral("SearchField1") };

    // Runs the tool again on the source of item `batchnumber`, complete when
    // "Advanced Information" is chosen, and shows the new report.
    void ReadMediaFileAgain();

    // Runs mediainfo on a file given in shell form (the complete report when
    // `full`), opens a new window titled with that text, and shows the report
    // in it as "label : value" lines. The window opens even when no report
    // could be read.
    static WindowMediaInfo& ReadMediaFile(const QString& shellPath, bool full);

    // The windows opened and not yet let go, oldest first.
    static const std::vector<std::unique_ptr<WindowMediaInfo>>& openWindows();

private:
    void showReport(const QString& report);
    void SearchField1Changed();
};
