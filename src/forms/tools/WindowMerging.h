#pragma once

// The merging window: joins all batch items into one output file, either
// without re-encoding (the concat demuxer) or re-encoded through the concat
// filter. The first item carries the job: its format is the output's, and
// its engine runs the merge. The window shows the batch's facts, the merge
// mode, the format choice and two stream switches before the start, and the
// merge's progress with Stop while it runs.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"

#include <functional>

class WindowMerging : public FormWindow {
public:
    WindowMerging();

    // The merge starters for item `index` (filled by the tools at start):
    // row 0 of the merge mode, row 1.
    static inline std::function<void(qint64 index)> startConcat;
    static inline std::function<void(qint64 index)> startComplexFilter;

    // "Start": the output file, then the chosen merge; the window shows the
    // progress once the merge runs. A cancelled file choice, or a start
    // taken back in the command-line editor, leaves the settings face.
    void HUDButtonStartMakeISO_Pressed();
    // "Stop": the first item is asked to stop; the engine ends the merge and
    // closes the window.
    void HUDButtonStopMakeISO_Pressed();
    // The two faces of the window.
    void settingsFace();
    // Closing the window by its close button or Escape before a merge
    // starts cancels, as "Cancel" does; while a merge runs the window stays
    // (its "Stop" ends the run).
    bool closeRequested(bool appQuitting) override;
    void releaseToolbar();
    void progressFace();

    Label Label1 { this, QStringLiteral("Label1") }; // "Merge Media  Files"
    Label StartText391112 { this, QStringLiteral("StartText391112") }; // "Files to merge"
    Label mergeFilesLabel { this, QStringLiteral("mergeFilesLabel") };
    Label StartText391113 { this, QStringLiteral("StartText391113") }; // "Video Codec"
    Label mergeVideoCodecLabel { this, QStringLiteral("mergeVideoCodecLabel") };
    Label StartText3911 { this, QStringLiteral("StartText3911") }; // "Resolution"
    Label mergerresolutionLabel { this, QStringLiteral("mergerresolutionLabel") };
    Label StartText39111 { this, QStringLiteral("StartText39111") }; // "Frame Per Second (FPS)"
    Label mergeFPSLabel { this, QStringLiteral("mergeFPSLabel") };
    Label StartText3911131 { this, QStringLiteral("StartText3911131") }; // "Audio Codec"
    Label mergeAudioCodecLabel { this, QStringLiteral("mergeAudioCodecLabel") };
    Label StartText391111 { this, QStringLiteral("StartText391111") }; // "Merge Mode"
    // Row 0 "No re-encode (Concat passthru)", row 1 "Re-encode (Complex Filter)".
    PopupMenu MergeModeOptions { this, QStringLiteral("MergeModeOptions") };
    // "Same Format as Source file", checked by the toolbar's merge.
    CheckBox MergingSameFormatAsSource { this, QStringLiteral("MergingSameFormatAsSource") };
    Label mergePresetLabel { this, QStringLiteral("mergePresetLabel") };
    PushButton HUDButtonStartMakeISO1111 { this, QStringLiteral("HUDButtonStartMakeISO1111") }; // "Choose Format"
    CheckBox MergingCopySubtitles { this, QStringLiteral("MergingCopySubtitles") }; // on at first
    CheckBox MergingCopyAllStreams { this, QStringLiteral("MergingCopyAllStreams") }; // off at first

    // The running merge, written by its batch engine on every tick.
    Label LabelTimeElapsed { this, QStringLiteral("LabelTimeElapsed") };
    ProgressBar MergeProgressBar { this, QStringLiteral("MergeProgressBar") };
    Label LabelTimeLeft { this, QStringLiteral("LabelTimeLeft") };
    PushButton HUDButtonStopMakeISO { this, QStringLiteral("HUDButtonStopMakeISO") }; // "Stop"
    Label LabelFileSize { this, QStringLiteral("LabelFileSize") };
    // "Cancel": no merge in preparation any more, the toolbar released, the
    // window closed.
    PushButton HUDButtonCancelMakeISO { this, QStringLiteral("HUDButtonCancelMakeISO") };
    PushButton HUDButtonStartMakeISO { this, QStringLiteral("HUDButtonStartMakeISO") }; // "Start"

private:
    // The settings face, or the progress face while a merge runs.
    void showFace(bool running);
};
