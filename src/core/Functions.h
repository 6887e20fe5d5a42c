#pragma once

// Shared work that many parts of the program call: time and size texts,
// picture arithmetic, unique output names, the language list, the option
// search lines and the actions on the system outside the program.

#include "model/FieldTypes.h"
#include "model/SettingsClone.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class batchObject;

namespace Functions {

// --- Time and size texts -----------------------------------------------------

// ffmpeg's duration form HH:MM:SS.ss, or a trimming time HH:MM:SS, to whole
// seconds (fractions dropped). "N/A" and other texts that hold no numbers
// give 0.
Integer TimeToSeconds(const QString& time);

// A chapter time HH:MM:SS.mmm to the decimal tick count of a timebase "1/N".
QString TimeToSecondsChapters(const QString& time, const QString& timebase);

// A tick count of a timebase "1/N" to a chapter time HH:MM:SS.mmm. Hours are
// not wrapped. A timebase whose denominator reads 0 gives "00:00:00.000".
QString SecondsToTimeChapters(Integer ticks, const QString& timebase);

// Seconds to HH:MM:SS for the cut points of filters; fractions are dropped.
QString SecondstoTimeCut(double seconds);

// value rounded to the nearest 1/steps (halves away from zero).
double RoundTo(double value, Integer steps);

// A byte count as a size text with 1000-based units: "999 Bytes", "1.23 MB".
QString ConvertToMBMain(quint64 bytes);

// --- Picture arithmetic ------------------------------------------------------

// The standard picture ratio nearest to `ratio`; on a tie the earlier entry of
// the list wins.
double closestAR(double ratio);

// The bits-per-pixel video bitrate in kbit/s for a frame size "WxH", a frame
// rate text and a quality class (the row of the "Bitrate preset" popup). The
// codec of the item's first video stream picks the more efficient rates for
// H264, H265 and VP8. An item without a video stream counts as other codecs.
double setBitratewithBPP(const QString& size, const QString& fps, Integer bitrateClass, const batchObject& item);

// --- Unique output names -----------------------------------------------------

// Proposes the output file of batch item `item` for `source`: the source's
// base name with the item's target extension, in the item's destination
// folder (or beside the source when the preferences say so), numbered "_0",
// "_1", ... when taken. Never names an existing file. Absent when the item
// index is not valid or there is no folder.
FileRef createOutputFileGlobal(const FileRef& source, Integer item);

// The file `name` + `extension` in `folder`, or, when that name is taken by
// a file, folder or link, the first free one of `name` "_0", "_1", ... with
// the extension. A name that would pass the file system's limit on name
// length is shortened to fit, keeping its number and extension. For outputs
// written beside the main output, which must never replace an existing file.
FileRef freeFileName(const QString& folder, const QString& name, const QString& extension);
// The same, where a name for which `alsoTaken` (given the whole path) says
// true counts as taken too: the outputs of jobs that have not written them
// yet, or the files a name pattern stands for.
FileRef freeFileName(const QString& folder, const QString& name, const QString& extension,
    const std::function<bool(const QString& path)>& alsoTaken);

// --- File kinds --------------------------------------------------------------

// Whether the file is an audio file by its whole extension (.mp3, .m4a, .flac,
// .wav, ...; letter case ignored): "clip.a" and "x.mp" are not.
bool IsAudioFile(const FileRef& file);

// Whether the file is a still image by its extension (.jpg, .png, .tiff, .exr,
// ...; letter case ignored).
bool IsImageFile(const FileRef& file);

// --- Chapter metadata file ---------------------------------------------------

// Exports the chapters of item `index`'s source into its chapter metadata
// file (Paths::chapterMetadataFile) with ffmpeg, unless that file exists
// already: edited chapters are kept. Nothing when the index names no item,
// the item has no source or no ffmpeg program is set.
void exportChapterTempFile(Integer index);

// Removes the chapter metadata file of item `index`, when there is one. The
// import calls it for each new item, so a file left by an earlier item of
// the same source is not taken for the new one.
void removeChapterTempFile(Integer index);

// --- Language list -----------------------------------------------------------

// The 109 entries offered for stream languages: "Default", then
// "Name [code]" for each language.
const QStringList& languageList();

// The first entry of the language list that contains `text` (letter case
// ignored), else "Default". Callers pass a bracketed code such as "[eng]".
QString GetSubString(const QString& text);

// --- Option search lines -----------------------------------------------------

// Fills Properties::optionDatabase with the help lines of the option search.
void initialiseSearchDataBase();

// --- Settings cloning --------------------------------------------------------

// The section copies and the default template belong to the settings model.
using SettingsClone::cloneAdvancedObject;
using SettingsClone::cloneAudioObject;
using SettingsClone::cloneBatchListtoDefaultObject;
using SettingsClone::cloneDefaulttoBatchObject;
using SettingsClone::cloneFilterObject;
using SettingsClone::cloneGeneralObject;
using SettingsClone::cloneMetadataObject;
using SettingsClone::cloneSubtitleObject;
using SettingsClone::cloneVideoObject;

// Pastes the settings of item `sourceIndex` of the batch list onto item
// `targetIndex`, in place. The target gets the item fields that travel, the
// crop margins and the source's stream lines, and copies of the source's
// section objects: the first video object (when both have video), the general
// and advanced objects, the metadata object (the target's is removed when the
// source has none), and all audio (the target's count becomes the source's),
// filter and subtitle objects (the target's further ones stay). The target's
// chapters element is removed when the source has none; chapter settings never
// pass. A pasted trimming start beyond the target's duration becomes
// "00:00:00", a pasted end beyond it becomes the duration.
// Refused (false, nothing changed) when either index names no item, when an
// item cannot carry settings, and when the target is converting; that last
// refusal is logged.
bool cloneBatchList(Integer sourceIndex, Integer targetIndex);

// --- Batch queue -------------------------------------------------------------

// Whether some item of Properties::batchList is converting.
bool checkIfEncoding();
// Whether some item is queued (status 1).
bool checkIfCeued();
// Whether some item is converting or queued; false for an empty list.
bool checkIfEncodingANDCue();

// --- Launcher progress -------------------------------------------------------

// What the launcher progress shows for a sum of percentages `total` of
// `count` active items, with `ofCount` after the slash of the count text:
// the average, whole and clamped to 0..99 (0 when `count` is 0), and where
// the 128 x 128 picture draws it (x and baseline). The count text ("2/2")
// shows from an `ofCount` of 2 on.
struct DockProgressFigures {
    Integer percent = 0;
    QPoint percentAt;
    QPoint percentSignAt;
    bool countShown = false;
    QString countText;
    QPoint countAt;
};
DockProgressFigures dockProgressFigures(Integer total, Integer count, Integer ofCount);

// The 128 x 128 progress picture of those figures on the program's own
// background; the texts are drawn only where a GUI application runs.
QImage dockProgressPicture(const DockProgressFigures& figures);

// Draws the overall progress into Properties::DockIconpic (with its mask in
// DockIconmask) and hands it to the desktop's launcher entry. The second and
// third arguments are not read. A call while one is drawing is dropped.
void DrawDockProgress(Integer total, Integer, Integer, Integer count, Integer ofCount);

// --- System actions ----------------------------------------------------------

void Go_Shut_Down();
void Go_To_Sleep();

// Asks the outside preview player that Kivoset started to quit. True whether
// or not one was running.
bool Quit_QTPlayer();

// Shows the file or folder selected in the desktop's file manager; nothing
// when it is absent or gone.
void RevealInFinder(const FileRef& file);

// Reveals the file whose native path a notification carried.
void RevealNotification(const QString& path);

// Starts a background update check; `verbose` also reports "up to date" and
// feed errors (stored in PropsandMethods::SilentCheck).
void CheckUpdate(bool verbose);

} // namespace Functions
