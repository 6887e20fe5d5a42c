#pragma once

// The merging view: joins all batch items into one output file, either
// without re-encoding (the concat demuxer or protocol) or re-encoded through
// the concat filter. So far it holds the choices that the merge lines read;
// its Start button's dialog comes with the tool itself.

#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/ProgressBar.h"
#include "forms/kit/PushButton.h"

class WindowMerging : public FormWindow {
public:
    WindowMerging();

    // Row 0 "No re-encode (Concat passthru)", row 1 "Re-encode (Complex Filter)".
    PopupMenu MergeModeOptions { this, QStringLiteral("MergeModeOptions") };
    CheckBox MergingCopySubtitles { this, QStringLiteral("MergingCopySubtitles") }; // on at first
    CheckBox MergingCopyAllStreams { this, QStringLiteral("MergingCopyAllStreams") }; // off at first
    PushButton HUDButtonStartMakeISO { this, QStringLiteral("HUDButtonStartMakeISO") };
    PushButton HUDButtonStopMakeISO { this, QStringLiteral("HUDButtonStopMakeISO") }; // "Stop"
    // "Cancel": no merge in preparation any more, the toolbar released, the
    // window closed.
    PushButton HUDButtonCancelMakeISO { this, QStringLiteral("HUDButtonCancelMakeISO") };
    // "Same Format as Source file", checked by the toolbar's merge.
    CheckBox MergingSameFormatAsSource { this, QStringLiteral("MergingSameFormatAsSource") };
    PushButton HUDButtonStartMakeISO1111 { this, QStringLiteral("HUDButtonStartMakeISO1111") }; // "Choose Format"
    // The summary of the batch: files, codecs, resolution, frame rate, preset.
    Label mergeFilesLabel { this, QStringLiteral("mergeFilesLabel") };
    Label mergeVideoCodecLabel { this, QStringLiteral("mergeVideoCodecLabel") };
    Label mergerresolutionLabel { this, QStringLiteral("mergerresolutionLabel") };
    Label mergeFPSLabel { this, QStringLiteral("mergeFPSLabel") };
    Label mergeAudioCodecLabel { this, QStringLiteral("mergeAudioCodecLabel") };
    Label mergePresetLabel { this, QStringLiteral("mergePresetLabel") };

    // The running merge, written by its batch engine on every tick.
    ProgressBar MergeProgressBar { this, QStringLiteral("MergeProgressBar") };
    Label LabelTimeElapsed { this, QStringLiteral("LabelTimeElapsed") };
    Label LabelTimeLeft { this, QStringLiteral("LabelTimeLeft") };
    Label LabelFileSize { this, QStringLiteral("LabelFileSize") };
};
