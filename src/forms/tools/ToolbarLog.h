#pragma once

// The three-item toolbars of the text windows: ToolbarLog (the log and
// terminal windows) and ToolbarMediaInfo (the media information window).
// The toolbars only declare their items; each window puts its own controls
// into the three item places when the toolbar opens (its Save and Print
// buttons, then Clear, or the report-mode popup of the media information
// window), and shows them as icons only, without a line under the toolbar.

#include <QString>

struct ToolbarButton {
    QString Name;
    QString Caption;
    bool Enabled = true;
    int ButtonStyle = 0; // push button
    QString Tooltip;
};

class ToolbarLog {
public:
    // How the items show: icons only.
    static constexpr int kDisplayMode = 2;

    ToolbarButton ToolItem1 { QStringLiteral("ToolItem1"), QStringLiteral("Save") };
    ToolbarButton ToolItem2 { QStringLiteral("ToolItem2"), QStringLiteral("Print") };
    ToolbarButton ToolItem3 { QStringLiteral("ToolItem3"), QStringLiteral("Clear") };
};

class ToolbarMediaInfo : public ToolbarLog { };
