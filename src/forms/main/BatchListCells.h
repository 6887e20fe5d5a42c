#pragma once

// What a row of the batch list shows and where a press on it lands, as data
// and pure functions: the start/cancel caption, the percent and the progress
// bar, the target summaries of the thick rows, the tools of the thick row's
// action strip, the double press below the rows. The list views paint and
// hit-test with these; the list's actions (tools/BatchListActions) act on
// their answers.

#include "model/FieldTypes.h"

#include <QString>

#include <optional>

class batchObject;

namespace BatchListCells {

// Row heights of the two tables in pixels, and the thin row's spacing.
constexpr int kThickRowHeight = 170;
constexpr int kThickRowHeightClassic = 166; // colour set "Color set Classic"
constexpr int kThinRowHeight = 30;
constexpr int kThinRowSpacing = 1;

// ---- Caption and progress ----
enum class Caption {
    Start = 0,
    Again = 1,
    Queued = 2,
    Cancel = 3,
};
// The start/cancel caption: "Again" for an idle item whose last run
// succeeded, "Start" for other idle items, "Queued", or "Cancel" while it
// encodes or its stop is pending. `idleWhilePreviewShown`: the thick row
// shows the idle caption while the encode preview window is open.
Caption caption(Integer status, bool isConverted, bool idleWhilePreviewShown = false);
QString captionText(Caption caption);
// Left edge of the caption in a row `width` wide: thin row (baseline 20) and
// thick row (baseline 150).
int thinCaptionX(Caption caption, int width);
int thickCaptionX(Caption caption, int width);

// The percent number: the progress rounded to a whole number ("45"); an
// infinite progress is "inf" in the thin row and "??" in the thick one.
QString thinPercentText(Double progress);
QString thickPercentText(Double progress);
// Width of the thick row's progress bar: 340 × progress ÷ 100, cut to a
// whole number; an infinite progress counts as 99.
int progressBarWidth(Double progress);

// ---- The outcome of the last run ----
// A run's end leaves its outcome in the item's StatusText, and the row shows
// it until the item is started again (the start clears it): "Ready",
// "Encoding cancelled by user." or "Error: " with the first line of ffmpeg's
// output that names the error.
enum class Outcome {
    None = 0,
    Ready = 1,
    Cancelled = 2,
    Error = 3,
};
QString outcomeStatusText(Outcome outcome, const QString& errorLine = {});
// The first line of ffmpeg's output that starts at `errorPosition`, without
// the progress line before it on the same line; the last line that holds
// text when the position is unknown (-1).
QString errorLineOf(const QString& terminalOutput, qsizetype errorPosition);
// The outcome an idle item shows; None while it is queued or encoding, and
// for status texts that are no outcome.
Outcome outcomeOf(Integer status, bool isConverting, const QString& statusText);

// ---- Target summaries of the thick row ----
// The first output video stream's settings in one line
// ("H264 1280x720 25fps PAL 5000Kb/s"); empty without a video stream object.
QString BuildVideoDisplayString(const batchObject& item);
// The first output audio stream's ("AAC Stereo 48000Hz 128kbit/s").
QString BuildAudioDisplayString(const batchObject& item);

// ---- The thick row's action strip ----
// The strip (464 wide) keeps to the row's right edge, 20 in from it, as its
// tools are painted; x is measured from the strip's left edge.
enum class StripTool {
    Analyse = 0,
    SourceInformation = 1,
    SourceInFinder = 2,
    QualityMetrics = 3,
    TargetInformation = 4,
    TargetInFinder = 5,
    Preview = 6,
    PassthruWizard = 7,
    TerminalOutput = 8,
    StartCancel = 9,
};
constexpr int kStripWidth = 464;
inline int thickStripX(int width) { return width - 20 - kStripWidth; }
constexpr int kStripTop = 138;
constexpr int kStripHeight = 19;
// The tool a release at x starts; none between the ranges.
std::optional<StripTool> stripToolAt(int x);
// The label a pointer resting at x shows; none outside the hover ranges,
// and none over the three target tools while the item has no output file.
std::optional<QString> stripLabelAt(int x, bool hasOutputFile);
// Whether a move to x cancels the label scheduled before (the gap at the
// start/cancel button and the move into another hover range).
bool stripMoveCancelsLabel(int x, bool hasOutputFile);

// ---- The thin row's buttons ----
// Left edges in a thin row `width` wide: the preset area (260 wide) and the
// start/cancel button (70 wide), both 6 from the top.
inline int thinPresetAreaX(int width) { return width - 362; }
inline int thinStartButtonX(int width) { return width - 87; }
// The thick row's preset button (19 × 20 at 5), Save As button (20 × 19 at
// 39) and remove cross (13 × 13 at 8).
inline int thickPresetButtonX(int width) { return width - 292; }
// The target name painted beside the preset button (up to 205 wide) opens
// the same menu: button and name are one target.
constexpr int kThickPresetTargetWidth = 19 + 205;
// Whether a point of a row `width` wide (x, y from the row's top-left
// corner) lies on the row's preset target: the thin row's preset area, the
// thick row's button with its target name.
inline bool onPresetTarget(bool thin, int width, int x, int y)
{
    if (thin)
        return x >= thinPresetAreaX(width) && x < thinPresetAreaX(width) + 260 && y >= 6 && y < 26;
    return x >= thickPresetButtonX(width) && x < thickPresetButtonX(width) + kThickPresetTargetWidth && y >= 5
        && y < 25;
}
inline int thickSaveAsButtonX(int width) { return width - 336; }
inline int thickRemoveButtonX(int width) { return width - 24; }

// ---- Double press below the rows ----
// A press below the last row is the second of a double press when it comes
// at most 30 ticks (sixtieths of a second) after the last press that was
// not; only those presses move the reference.
class DoublePress {
public:
    bool WasDoubleClick(qint64 nowTicks);

private:
    qint64 m_lastClickTicks = 0;
};

} // namespace BatchListCells
