#pragma once

// The ffmpeg manager: the registered ffmpeg programs and what the one in use
// reports. One shared instance, kept for the whole run (closing saves the
// preferences and hides it).
//
// The program list is the preference Preferences::shared().FFmpegVersionList
// ("FFmpeg" and "Path" of each program; its selected row is the program in
// use). The window's list box FFmpegVersionList shows it: a click on a row
// makes that program the one in use and shows its report. Removing deletes
// a program's file only when it lies in this program's own FFmpegTools
// folder; any other program (the system's /usr/bin/ffmpeg) is only taken off
// the list. The checksum popup PrefSHACheck is a preference as well.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextArea.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>

#include <memory>

class WindowFFmpegManager : public FormWindow {
public:
    WindowFFmpegManager();
    ~WindowFFmpegManager() override;

    static constexpr int kWidth = 950;
    static constexpr int kHeight = 548;
    static constexpr int kMinimumWidth = 840;
    static constexpr int kMinimumHeight = 400;
    // How narrow and how wide the divider lets the program list become.
    static constexpr int kListMinimumWidth = 50;
    static constexpr int kListMaximumWidth = 650;
    // The divider between the list and the report: 6 points wide, its grip
    // drawn in this grey over the window's background.
    static constexpr int kDividerWidth = 6;
    static constexpr QRgb kDividerGripColor = 0xAEB0B0;
    // The grip on a divider of that size: three bars across its width,
    // 2 points high, from half its height down 5 points apart (on half
    // points for an odd height).
    static QList<QRectF> dividerGrip(int width, int height);

    ListBox FFmpegVersionList { this, QStringLiteral("FFmpegVersionList"), 2 };
    // The banner and codec listing of the program in use, or the diagnostics report.
    TextArea TextAreaFFmpegInfo { this, QStringLiteral("TextAreaFFmpegInfo") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Diagnostic"
    PushButton Canvas1 { this, QStringLiteral("Canvas1") }; // add a program
    PushButton Canvas2 { this, QStringLiteral("Canvas2") }; // remove the selected program
    Label Label7 { this, QStringLiteral("Label7") };
    PopupMenu PrefSHACheck { this, QStringLiteral("PrefSHACheck") };

    // How the toolbar and the preferences open the manager: without a program
    // in use, the first-run window's "Install FFmpeg" page instead (false).
    // Otherwise the window shows at once and, when the program's file exists,
    // its report follows: at once when the program was probed before, else
    // from a probe on a worker (dropped if another program came into use).
    static bool showForProgramInUse();

    // The list box again from the preferences' program list.
    void refreshList();

    // Removing the selected program: by the minus button (refused while an
    // item encodes; the first remaining program comes into use) or by a
    // delete key (the program that followed comes into use, probed).
    void removeSelected(bool byKey);

    // "Show in Folder": reveals the selected program's file.
    void revealSelected();

    // Whether a diagnostics run is going on.
    bool diagnosing() const { return m_diagnosing; }

protected:
    bool closeRequested(bool appQuitting) override;

private:
    void FFmpegVersionListChanged();
    void PushButton2Pressed();
    void showReportOfProgramInUse();

    bool m_filling = false;
    bool m_diagnosing = false;
    std::unique_ptr<QObject> m_context;
};
