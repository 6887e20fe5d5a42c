#pragma once

// The subtitle extraction window: one subtitle stream of the selected item,
// or the closed captions of its video, saved as a file of its own. One
// shared instance, shown modally by the toolbar, which fills the stream list.
// "Extract" asks for the file and runs ffmpeg in the background while the
// window shows that it is busy; the result is judged by the file's size.

#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/LongRun.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"

#include <memory>

class WindowExtractSubtitles : public FormWindow {
public:
    WindowExtractSubtitles();
    ~WindowExtractSubtitles() override;

    // One row per stream line of the item ("Stream #0:2(eng): Subtitle: ..."),
    // or "Embeded Closed Captions".
    PopupMenu ListSubtitlesStreams { this, QStringLiteral("ListSubtitlesStreams") };
    // Rows "ASS", "SRT", "SRT Without Styling Info", "DVD_SUBTITLE"; every
    // change, also from code, is remembered in Properties::subsExtractToFormat.
    PopupMenu ExtractToFormat { this, QStringLiteral("ExtractToFormat") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") }; // "Extract"
    Label Label1 { this, QStringLiteral("Label1") };
    Label Label2 { this, QStringLiteral("Label2") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") }; // "Cancel"
    ProgressBar ProgressBar1 { this, QStringLiteral("ProgressBar1"), 0 };

    static constexpr const char* kClosedCaptionsRow = "Embeded Closed Captions";

    // The file extension of a format row: "ass", "srt", "srt", "sub".
    static QString extensionOf(int formatRow);
    // The stream index an entry names: the (at most two) digits after its
    // first "0:"; 0 when none.
    static int streamNumber(const QString& entry);
    // The file the run writes: the chosen path with the format's extension,
    // which is not added again when the name already ends with it.
    static QString outputPathFor(const QString& chosenPath, int formatRow);
    // ffmpeg's arguments (the text after the program) for an entry, a format
    // row, the source and the output file; every path one word of its own.
    static QString extractionArguments(
        const QString& entry, int formatRow, const QString& sourcePath, const QString& outputPath);

    // True while an extraction runs.
    bool extracting() const { return m_run && m_run->running(); }

protected:
    // Selects the remembered format.
    void Event_Open() override;

private:
    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void finishRun(bool closedCaptions, const QString& outputPath);
    void closingSteps();

    std::unique_ptr<LongRun> m_run;
};
