#pragma once

// What the main window's toolbar does when clicked, without a window. The
// items themselves (identifiers, labels, pictures, enabled states, the
// hosted controls) are MainWindowForm::myToolbar (forms/MyNSToolbarMBS.h);
// the Qt toolbar (ui/MainToolbarView) shows them and calls these actions.
//
// None of the actions runs ffmpeg for a job: the Convert segment changes item
// statuses, hands items to the encode starter and signals the running
// encodes; the tools check the state, prepare the batch and show their
// windows, which start the jobs. Every action that needs an ffmpeg program
// shows the first-run window on its "Install FFmpeg" page when none is set.

#include <QString>

#include <memory>
#include <vector>

class WindowBitrateAnalyser;

namespace MainToolbar {

// ---- Convert segment ----
// Segment 0: while nothing converts, every idle item goes to the starter
// (queued items go back to idle); while something converts, queued items go
// back to idle and encoding ones are asked to stop. Image sources without an
// output audio stream are left alone. Segment 1, only while something
// converts: pause the running encodes (SIGSTOP to the process group of each
// runner's ffmpeg), or resume them. `optionKey`: the starter offers each
// command line for editing.
void ConvertSegmentAction(int segment, bool optionKey = false);

// ---- View switches ----
// Thick (0) or thin (1) rows, saved in the preferences.
void BatchViewSegmentAction(int segment);
// The details pane hidden (0) or shown (1): the splitter slides in 4-point
// steps, letting the event loop run after each; saved in the preferences.
void BottomViewSegmentAction(int segment);
// The batch list (0) or the drop-zone view (1); the preferences are saved a
// second later.
void DisplaySegmentAction(int segment);

// ---- Buttons ----
// The click of the button item with that label (letter case ignored): "Add",
// "Remove", "Metrics", "Droplets", "Watch Folder", "FFmpeg Manager", "Sheet
// Creator", "Analyser", "Merge", "Movie To Images", "Images To Movie",
// "Extract Subtitles". False for any other label, which does nothing.
bool ButtonAction(const QString& label);

// ---- Tools pull-down ----
// Row 1 merge, 2 DVD ISO image, 3 movie to images, 4 images to movie, 5
// subtitle extraction; nothing at all with an empty batch list, while an item
// encodes, or for row 0 (the face) and any other row.
void PopupAction(int row);

// The bitrate-analyser windows the Analyser button has made, one per click.
const std::vector<std::unique_ptr<WindowBitrateAnalyser>>& analyserWindows();

} // namespace MainToolbar
