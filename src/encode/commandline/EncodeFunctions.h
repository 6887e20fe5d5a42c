#pragma once

// Room: encode/commandline, the command-line compilers.
// Turns a batch item's settings into ffmpeg command lines (text), names the
// output files and writes the small side files a line needs (fonts.conf;
// the merge starter writes the concat list it names). A compiler never starts a process and never touches the
// run state of an item. It may call the model, core, platform and forms
// layers, never the batch engine: the starters, which queue an item or hand
// a preview, merge or image job to its engine, live in encode/batch
// (Starters.h).

// Command-line assembly: one batch item becomes the ffmpeg command line(s)
// that the runner executes. The section compilers each add their piece of the
// line; they hand each other the parts that belong elsewhere through the
// module variables below, which every build overwrites.
//
// A command line is text without the program name. Every piece is empty or
// begins with a blank; pieces are joined without separators. Paths stand in
// the line shell-escaped.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace EncodeFunctions {

// ---- Module variables (scratch state of one build, main thread only) ----
// Every one of them once, in one list: X(type, name, initial value, whether
// a build starts by setting it back to its initial value). The declarations,
// the reset at a build's start (resetBuildVariables) and the save and
// restore around a trial compile (KeptBuildVariables) come from it.
#define KIVOSET_BUILD_VARIABLES(X)                                                                                     \
    /* input-side options before the main " -i " */                                                                    \
    X(QString, preOptionSection, {}, true)                                                                             \
    /* further inputs right after the main input */                                                                    \
    X(QString, ExtraInputFiles, {}, true)                                                                              \
    /* the video codec piece */                                                                                        \
    X(QString, videoSection, {}, true)                                                                                 \
    /* " -target " and a type. It stands before the stream options: ffmpeg takes the target's codecs, sizes and      \
       rates as defaults that the options after it override, so the codecs the user chose are the ones written. */   \
    X(QString, TargetOption, {}, true)                                                                                 \
    /* " -ss " and a time, before the main input */                                                                    \
    X(QString, TrimSSValue, {}, true)                                                                                  \
    /* " -t " and a time, before " -y " */                                                                             \
    X(QString, TrimTValue, {}, true)                                                                                   \
    /* "subtitles=" filter that burns text subtitles in */                                                             \
    X(QString, SubtitleHardBurningFilterText, {}, true)                                                                \
    /* " -filter_complex " graph burning image subtitles in */                                                         \
    X(QString, OverlayHardburningSubtitles, {}, true)                                                                  \
    /* leave the mapping part out */                                                                                   \
    X(bool, isOverlayHardburningSubtitles, {false}, true)                                                                \
    /* The audio merge graph supplies the output's audio: the mapping part gives way to mappingWithoutAudio, which    \
       keeps the item's video and subtitles. */                                                                        \
    X(bool, skipMapping, {false}, true)                                                                                  \
    /* the mapping part less its audio streams */                                                                      \
    X(QString, mappingWithoutAudio, {}, true)                                                                          \
    /* explicit stream selections were emitted */                                                                      \
    X(bool, useMapping, {false}, true)                                                                                   \
    /* the video stream is copied unchanged */                                                                         \
    X(bool, isVideoPassthru, {false}, true)                                                                              \
    /* separate audio outputs after the main output */                                                                 \
    X(QString, AudioSeperateFileText, {}, true)                                                                        \
    /* second video of the frame-pack filter */                                                                        \
    X(QString, FramePackSecondInputFile, {}, true)                                                                     \
    /* options that follow the video filter part */                                                                    \
    X(QString, addLaterText, {}, true)                                                                                 \
    /* The file the separate audio outputs are named after and written beside: the item's output, or in a preview    \
       its file in the temporary folder. Absent outside a build, where the item's output file stands for it. */       \
    X(FileRef, separateOutputsBase, {}, true)                                                                          \
    /* The video filter chain of the last compileVideoFilterOptions as bare filtergraph text (not quoted for the     \
       command line), for the callers that join it with filters of their own; empty when the compile returned        \
       nothing or a complete -filter_complex option. */                                                                \
    X(QString, videoFilterChain, {}, true)                                                                             \
    /* Set by a section compiler that cannot compile the item and has told the user why; the builder then builds no  \
       line. */                                                                                                        \
    X(bool, buildRefused, {false}, true)                                                                                 \
    /* Input number of the next further input (the source is input 0). The mapping compiler starts it at 1 and       \
       counts one for each external audio file and each external soft-subtitle file it maps, in the order in which   \
       the audio and subtitle compilers append those inputs to ExtraInputFiles; it is left at the number of the       \
       chapter-metadata input, which comes last. */                                                                    \
    X(qint64, inputCounter, {1}, false)                                                                                  \
    /* The GIF family asks for its palette graph; the builder puts it in place of the video filter chain             \
       (applyGifPalette). Set anew by every advanced compile. */                                                      \
    X(bool, gifPaletteGraph, {false}, false)                                                                             \
    /* Kept across builds: the video piece uses constant-rate-factor mode */                                           \
    X(bool, useCRF, {false}, false)                                                                                      \
    /* the frame-size option text inside the video piece */                                                            \
    X(QString, ScreenSizeBuffer, {}, false)                                                                            \
    /* the aspect-ratio option text inside the video piece */                                                          \
    X(QString, ScreenAspectRatioBuffer, {}, false)                                                                     \
    /* the ISO file chosen in the disc image tool */                                                                   \
    X(FileRef, dvdisoFileName, {}, false)

#define KIVOSET_DECLARE_BUILD_VARIABLE(type, name, initial, cleared) inline type name initial;
KIVOSET_BUILD_VARIABLES(KIVOSET_DECLARE_BUILD_VARIABLE)
#undef KIVOSET_DECLARE_BUILD_VARIABLE

// Sets the variables a build starts without back to their initial values.
inline void resetBuildVariables()
{
#define KIVOSET_RESET_BUILD_VARIABLE(type, name, initial, cleared)                                                     \
    if (cleared)                                                                                                       \
        name = type initial;
    KIVOSET_BUILD_VARIABLES(KIVOSET_RESET_BUILD_VARIABLE)
#undef KIVOSET_RESET_BUILD_VARIABLE
}

// Every module variable as it was when this was made, put back when it goes:
// a trial compile leaves the next build what it found.
class KeptBuildVariables {
public:
    KeptBuildVariables() = default;
    KeptBuildVariables(const KeptBuildVariables&) = delete;
    KeptBuildVariables& operator=(const KeptBuildVariables&) = delete;
    ~KeptBuildVariables()
    {
#define KIVOSET_RESTORE_BUILD_VARIABLE(type, name, initial, cleared) EncodeFunctions::name = m_##name;
        KIVOSET_BUILD_VARIABLES(KIVOSET_RESTORE_BUILD_VARIABLE)
#undef KIVOSET_RESTORE_BUILD_VARIABLE
    }

private:
#define KIVOSET_KEEP_BUILD_VARIABLE(type, name, initial, cleared) type m_##name = EncodeFunctions::name;
    KIVOSET_BUILD_VARIABLES(KIVOSET_KEEP_BUILD_VARIABLE)
#undef KIVOSET_KEEP_BUILD_VARIABLE
};

// The item at `itemIndex` of the batch list; none when there is no such row.
BatchItem batchItemAt(qint64 itemIndex);
// Element 0 of the item's general and advanced settings; the settings of a
// new object when the item has none.
const GeneralObject& generalSettings(const batchObject& item);
const AdvancedObject& advancedSettings(const batchObject& item);

// ---- The builder ----
// The modes of a build besides the ordinary encode (the empty text).
inline const QString kModeDash = QStringLiteral("DASH");
inline const QString kModePreview = QStringLiteral("Preview");
inline const QString kModeComplexFilterMerge = QStringLiteral("ComplexFilterMerge");
inline const QString kModeConcatMerge = QStringLiteral("ConcatMerge");
inline const QString kModeITM = QStringLiteral("ITM");
inline const QString kModeMakeISO = QStringLiteral("MakeISO");

// What a build is asked for besides the item. The starters fill it from
// their windows (requestFromWindows); the builder and its compilers read
// it, never the windows.
struct BuildRequest {
    // "", "DASH", "Preview", "ComplexFilterMerge", "ConcatMerge", "ITM" or
    // "MakeISO"; any other text builds like "".
    QString mode;
    // A preview: where it starts, in seconds as decimal text, when a window
    // asked for it from its own position; and whether it goes without audio.
    std::optional<QString> previewStart;
    bool mute = false;
    // A merge: the merge window's choices.
    bool mergeCopySubtitles = false;
    bool mergeCopyAllStreams = false;
    // Images to movie: the movie's frame rate as the user typed it, and the
    // length of a looped image ("default": as long as the shortest input).
    QString movieRate;
    QString movieLength;
};

// The request of the windows for item `itemIndex` in `mode`: the preview
// window's or the asking editor's position and the preview's mute switch,
// the merge window's choices, the images-to-movie window's rate and length. Writes the
// item settings window's unwritten chapter list edits into the item first.
BuildRequest requestFromWindows(qint64 itemIndex, const QString& mode);

// Builds the line(s) of the item at `itemIndex` of the batch list for the
// request, stores them in the item with its output file and returns true.
// Returns false, with a message where the user can mend it, when no line
// can be built: no item at the index, no general settings, no usable output
// folder.
bool createCommandLine(qint64 itemIndex, const BuildRequest& request);
// The same for what the windows ask for `mode` (requestFromWindows).
bool createCommandLine(qint64 itemIndex, const QString& mode);

// The pieces of one build besides the module variables, in the order the
// line joins them. Each is empty or begins with a blank, except the output
// path.
struct CommandLinePieces {
    QString customDecodeOptions; // the user's own options at the very start
    QString inputPart; // " -i " and the escaped source path
    QString mappingPart;
    QString audioPart;
    QString subtitlePart;
    QString generalPart;
    QString advancedPart;
    QString miscPart;
    QString audioFilterPart;
    QString videoFilterPart;
    QString metadataPart;
    QString customEncodeOptions; // the user's own options after the metadata
    QString outputPart; // the escaped output path (it follows " -y "), or the pipe target
    QString separateOutputsPart; // split-channel or separate audio outputs
    FileRef outputFile; // the file this build writes
};

// Joins a line from the pieces and the module variables in their fixed
// order: custom decode options, preOptionSection, TrimSSValue, input,
// ExtraInputFiles, `passPart`, mapping, audio (unless left out), videoSection,
// subtitle, general, `advancedPart`, misc, audio filter, video filter,
// metadata, custom encode options, TrimTValue, then `end`.
QString joinLine(const CommandLinePieces& pieces, const QString& passPart, bool withAudio, const QString& advancedPart,
    const QString& end);
// The end of every line that writes the output: " -y ", the output part and
// the separate outputs.
QString outputEnd(const CommandLinePieces& pieces);

// The section compilers the builder calls, in one table. The program keeps
// the defaults; tests put in compilers that return known pieces.
struct SectionCompilers {
    std::function<QString(qint64)> video;
    std::function<QString(qint64)> mapping;
    std::function<QString(qint64)> audio;
    std::function<QString(qint64)> general;
    std::function<QString(qint64)> advanced;
    std::function<QString(qint64)> metadata;
    std::function<QString(qint64)> misc;
    std::function<QString(qint64)> subtitle;
    std::function<QString(qint64)> audioFilter;
    std::function<QString(qint64)> videoFilter;
    std::function<QString(qint64)> chapter;
    std::function<bool(qint64)> trimming;
    std::function<QString(qint64, const FileRef&)> splitAudioChannels;

    static SectionCompilers defaults();
};
SectionCompilers& sectionCompilers();

// ---- Mode steps of the builder ----
// The preview start: the start time of the window that asked for the
// preview, and no copied timestamps.
void previewStartStep(const BuildRequest& request, CommandLinePieces& pieces);
// First mode step of the whole-batch and image jobs: they reshape the pieces
// before the common finishing. Each returns false, after a message, when the
// job cannot be built from what the items hold.
bool mergeComplexFilterStep(qint64 itemIndex, CommandLinePieces& pieces);
bool mergeConcatStep(qint64 itemIndex, const BuildRequest& request, CommandLinePieces& pieces);
bool imagesToMovieStep(qint64 itemIndex, const BuildRequest& request, CommandLinePieces& pieces);
// Second mode step: the lines of the modes that do not go by the pass count.
// Each stores its lines in the item and returns true, or false when it
// builds none.
bool buildDiscImageLine(qint64 itemIndex, CommandLinePieces& pieces);
bool buildImagesToMovieLine(qint64 itemIndex, CommandLinePieces& pieces);
bool buildDashLines(qint64 itemIndex, CommandLinePieces& pieces);

// The placeholder of a disc-image template where each source's input goes.
inline const QString kDiscImageInputPlaceholder = QStringLiteral("***inputfileString***");
// The stream number that the concat filter's label takes from one stream
// line of the probe ("Stream #0:1[0x1100]: Video: h264" gives "1"); empty
// when the line names none.
QString mergeStreamNumber(const QString& streamLine);
// The list of sources that the concat demuxer reads, in the private
// temporary folder, and its text for the current batch list: one line
// "file '<path>'" per item, in list order.
QString concatListPath();
QString concatListText();
// One file of a DASH set: the item's output file name (or, without one, the
// source's name) without its extension, followed by `kind` (a frame size or
// "audio"), with the first "." and source extension taken out, and the
// item's extension. In the output file's folder, the destination folder or
// the source's folder as the preferences say. Creates nothing, tests
// nothing.
FileRef createDashOutputFile(const FileRef& source, qint64 itemIndex, const QString& kind);

// ---- Items with a job ----
// Whether the starters and the output names must leave the item alone: it is
// queued or encoding, it converts, or its run state says an engine runs a job
// of it. The starters themselves live beside the engine (encode/batch/
// Starters.h).
bool itemIsBusy(const batchObject& item);
// The ffmpeg command that turns the pipe preview into the stream the
// built-in player shows.
QString previewDecoderCommand();

// ---- Multi-pass lines ----
// Builds the first (and for three passes the middle) pass and the final line
// from the pieces; `passCount` is 2 or 3. Stores the lines in the item.
// Returns false, with a message, when the output folder cannot carry the
// statistics of a two-pass x265 encode.
bool buildMultiPassLines(qint64 itemIndex, const CommandLinePieces& pieces, int passCount);
// The name code of an output file: its name as UTF-8 bytes in lower-case
// hexadecimal, two digits a byte. A name too long for its pass logs to stay
// within the file-name limit gives "s" and the SHA-256 digest of its bytes
// in hexadecimal instead (65 characters).
QString outputNameCode(const QString& fileName);
// The pass-log prefix of an output file, as it stands in a line: the escaped
// folder, "/kivoset_" and the name code. ffmpeg names its pass logs after it.
QString passLogPrefix(const FileRef& outputFile);
// The file names that start with this prefix (without folder) belong to the
// item's pass logs.
QString passLogFileNamePrefix(const FileRef& outputFile);

// ---- Output file naming ----
// The file the item's build writes to: in the destination folder (or its
// sub-folder, or the source's folder as the preferences say, or the folder of
// the output file the item already has), named from the source or from that
// output file, with the segment counter, prefix, suffix and the item's
// extension; numbered "_0", "_1", ... when taken. Never an existing file.
// Absent when no folder can be had (no destination folder, a sub-folder that
// cannot be made).
FileRef createOutputFile(const FileRef& source, qint64 itemIndex);
// Whether `path` counts as taken for an output of `self` although no file of
// that name exists: it is the output of another queued or running item, or a
// segment pattern ("clip%03d.mp4") of which one segment file exists.
bool isPlannedOutput(const QString& path, const batchObject& self);
// The outputs of queued and running items as one index, while a start of
// many items runs: the scope builds it once from the batch list, and each
// item named or queued inside it is added (notePlannedOutput); an item whose
// name changed since counts under its new name only. Without an open scope
// a check makes one pass over the list. Scopes nest.
class PlannedOutputsScope {
public:
    PlannedOutputsScope();
    ~PlannedOutputsScope();
    PlannedOutputsScope(const PlannedOutputsScope&) = delete;
    PlannedOutputsScope& operator=(const PlannedOutputsScope&) = delete;
};
void notePlannedOutput(const BatchItem& item);
// A file name up to its last dot (the whole name when it has none), and the
// text after that dot (empty when it has none).
QString nameWithoutExtension(const QString& name);
QString nameExtension(const QString& name);
// `name` with the suffix and then the prefix of the preferences; remembers in
// the item's Prefix and Suffix what it put in.
QString presuffixhandling(const QString& name, qint64 itemIndex);

// ---- Utilities for the section compilers ----
// Seconds to hh:mm:ss; fractions dropped, hours may take more digits.
QString SecondsToTime(double seconds);
// hh:mm:ss.ff to seconds (the name is historic: the result is in seconds).
double TimeToMinutes(const QString& time);
// The video bitrate in kb/s that fills the item's target file size over
// `durationMinutes` beside `audioKbps` of audio; at least 5, and 0 when the
// duration is 0.
qint64 SetBitrateAccordingFileSize(qint64 itemIndex, double durationMinutes, qint64 audioKbps);
// The display aspect ratio of a probe text such as "SAR 1:1 DAR 16:9"
// ("16:9"); empty when it names none.
QString GetVideoAspectRatio(const QString& aspectText);
// The bitrate of source audio stream line `streamIndex` of the item's
// AudioStreams, as a number text; empty when that line is no audio line.
QString getAudiobitrateFromSelectedStream(qint64 itemIndex, qint64 streamIndex);
// The channel layout named in a source audio stream line, else the item's
// AudioChannels.
QString getChannelConfiguration(qint64 itemIndex, const QString& streamLine);
// Subtitle streams are not extracted ahead of the encode; always true.
bool extractSubtitleStream(const QString& sourcePath, qint64 itemIndex, qint64 subtitleIndex);

// ---- Section compilers (each in its own EncodeFunctions_<Section>.cpp) ----
// General, mapping, metadata, chapters, misc and trimming options.
QString compileGeneralOptions(qint64 itemIndex);
QString compileMapping(qint64 itemIndex);
QString compileMetadataOptions(qint64 itemIndex);
QString compileMiscOptions(qint64 itemIndex);
QString compileChapter(qint64 itemIndex);
bool compileTrimming(qint64 itemIndex);
// Video codec options of every output video stream.
QString compileVideoOptions(qint64 itemIndex);
// Shows the video of the main input rotated by `degrees` counter-clockwise.
// When the ffmpeg program accepts -display_rotation
// (Properties::displayRotationSupport) the input option goes into
// preOptionSection and the result is empty; otherwise the result is the
// output option with the same effect on the output video stream
// `outputStream` (" -metadata:s:v:<n> rotate=<degrees>"; every video stream
// when `outputStream` is negative), for the caller to place among its output
// options.
QString addDisplayRotation(const QString& degrees, qint64 outputStream);
// Audio codec options of every output audio stream.
QString compileAudioOptions(qint64 itemIndex);
// Extra outputs that write each audio channel to its own mono file. Refuses
// (buildRefused, with a message) what ffmpeg cannot split: copied audio, a
// missing source stream, a layout without channel names.
QString SplitAudioChannelsCommandline(qint64 itemIndex, const FileRef& outputFile);
// Soft and burnt-in subtitles: returns the soft streams' output options;
// inputs, input options, the burn-in filter and the image-subtitle graph go
// into the module variables.
QString compileSubtitleOptions(qint64 itemIndex);
// What becomes of one soft subtitle object: the stream it adds, or why it
// adds none. The mapping and the subtitle section both go by it, so that
// inputs and stream selections are numbered only for the streams added.
enum class SoftSubtitleFate {
    Added,
    NoFile, // no external file chosen
    MissingFile, // the chosen file is not there
    NoSourceStream, // no stream of the source chosen
    ContainerCannotHold, // the output container has no codec for it
    RefusedInMov, // DVD subtitle files end the item's soft subtitles in MOV
};
struct SoftSubtitlePlan {
    SoftSubtitleFate fate = SoftSubtitleFate::Added;
    QString codec; // the output codec of an added stream ("copy" copies it)
    QString streamLine; // the source stream's probe line; empty for a file
    QString reason; // why nothing is added, for the log
};
SoftSubtitlePlan planSoftSubtitle(const batchObject& item, const SubtitleObject& subtitle);
// The stream selections of the soft subtitle streams the subtitle section
// adds, in its order. An external file is the first stream of further input
// `nextInput`, which counts up for each file added.
QString softSubtitleMaps(const batchObject& item, qint64& nextInput);
// The video filter chain: empty, " -vf " and the chain quoted as one word of
// the command line, or a complete " -filter_complex" option that a filter
// needs in place of the chain. The bare chain stays in videoFilterChain.
// Empties addLaterText first; builders append options to it (" -aspect 16:9")
// and edit videoSection, preOptionSection and the item's crop-detection
// fields.
QString compileVideoFilterOptions(qint64 itemIndex);
// The second half's text for filter `filterIndex` of the item (several
// filters joined by ","), empty for kinds it does not know.
QString compileVideoFilterOptions2(qint64 itemIndex, qint64 filterIndex);
// The audio filter chain: " -af " and the chain, or " -filter_complex " and
// the audio merge graph (which sets skipMapping), each as one word; empty
// when no audio filter applies.
QString compileAudioFilterOptions(qint64 itemIndex);
// Whether an audio stream of the item's main output is copied (Passthru):
// ffmpeg cannot filter it, so no audio filter and no normalisation is
// written for the item.
bool audioIsCopied(const batchObject& item);
// Tells the user, once for each item, why its audio filters and
// normalisation are left out.
void tellAudioIsCopied(qint64 itemIndex);
// Advanced encoder, muxer and decoder options.
QString compileAdvancedOptions(qint64 itemIndex);
// Why the advanced setting `field` (a field of AdvancedObject) cannot reach
// the item's command line: the note "The encoder NAME of this FFmpeg does
// not take this option" when, whichever of `values` the setting holds, every
// option it writes for the item is one that the last check of the advanced
// text (keepOptionsTheEncoderTakes) takes out. Empty when the setting writes
// an option that stays, writes nothing, or the item's video is copied.
// Judged from the options already learnt of the program in use, so it runs
// no program: while they are not learnt it is empty and `unlearnt` receives
// the encoders whose options it waited for (learnOptionsInBackground).
// Compiles in trial (TrialCompile): nothing is logged, asked or kept.
QString advancedSettingNote(
    const batchObject& item, const QString& field, const QList<QVariant>& values, QStringList& unlearnt);
// Makes the advanced settings window ask advancedSettingNote
// (WindowAdvancedSettings::settingNote).
void installSettingNotes();

// ---- Helpers of the general, mapping, metadata and trimming compilers ----
// A text as one double-quoted shell word: a backslash goes before every
// double quote, backslash, dollar sign and backquote.
QString doubleQuoted(const QString& value);
// The id ("0:1") of the stream that a probe line such as
// "Stream #0:1[0x2](eng): Audio: aac" describes; empty when the line names none.
QString streamIdOfLine(const QString& probeLine);
// Line `lineNumber` (counted from 1) of a text of lines; empty beyond its end.
QString lineOfText(const QString& text, qint64 lineNumber);
// The segment muxer options of an item that splits its output (the last
// step of the general section). Splitting at chapters exports the source's
// chapters with ffmpeg into a file of its own, which it removes again.
QString compileSegmentOptions(const batchObject& item);
// A switch of a settings object and the option text it writes when it is on.
// Takes out of `text` (options as the compilers write them) every option
// that neither the encoder `encoder` (empty: none) nor every output of the
// program in use takes, and every named value (a flag, a constant) that its
// option does not list, and logs each one. Changes nothing while the
// program's options are not known. `leftOut`, when given, receives the name
// (without "-") of each option taken out whole.
void keepOptionsTheEncoderTakes(QString& text, const QString& encoder, QStringList* leftOut = nullptr);
// One or more filters as a chain holds them ("name=key=value:...", joined by
// ","), each value the filter would refuse left out when it is empty or 0
// and brought into the filter's range otherwise, each change logged.
// Unchanged while the program's filters are not known.
QString keepFilterValuesInRange(const QString& description);

template <class Object> struct OptionSwitch {
    Boolean Object::*field;
    const char* text;
};
// The texts of the switches that are on, in the order of the table.
template <class Object, size_t N> QString switchedOptions(const Object& object, const OptionSwitch<Object> (&table)[N])
{
    QString options;
    for (const OptionSwitch<Object>& option : table) {
        if (object.*option.field)
            options += QLatin1String(option.text);
    }
    return options;
}
// " -metadata creation_time=" with the time the item's date setting asks for
// (now, or the source's own creation time); empty when it asks for none.
QString creationTimeOption(const batchObject& item);
// Makes sure that fontconfig/fonts.conf exists in the temporary folder,
// writing it when it is missing and never replacing it. The argument (the
// ffmpeg program in use) is not needed. Always true.
bool writeFontsConfFile(const QString& ffmpegPath = QString());
// The folder that holds fonts.conf; FONTCONFIG_PATH names it for ffmpeg.
QString fontConfigFolder();

// ---- The stabilisation filter's motion file ----
// The file in the temporary folder where the stabilisation analysis writes
// an item's camera motion and its vidstabtransform filter reads it. Each item
// has a name of its own, so items stabilised at the same time keep their
// files apart; the item's end removes only its own file.
QString stabilisationFile(const batchObject& item);

} // namespace EncodeFunctions
