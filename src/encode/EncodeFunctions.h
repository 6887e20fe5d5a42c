#pragma once

// Command-line assembly: one batch item becomes the ffmpeg command line(s)
// that the runner executes. The section compilers each add their piece of the
// line; they hand each other the parts that belong elsewhere through the
// module variables below, which every build overwrites.
//
// A command line is text without the program name. Every piece is empty or
// begins with a blank; pieces are joined without separators. Paths stand in
// the line shell-escaped.

#include "model/FieldTypes.h"

#include <QString>

class batchObject;

namespace EncodeFunctions {

// ---- Module variables (scratch state of one build, main thread only) ----
// Cleared when a build starts:
inline QString preOptionSection;              // input-side options before the main " -i "
inline QString ExtraInputFiles;               // further inputs right after the main input
inline QString videoSection;                  // the video codec piece
inline QString TrimSSValue;                   // " -ss " and a time, before the main input
inline QString TrimTValue;                    // " -t " and a time, before " -y "
inline QString SubtitleHardBurningFilterText; // "subtitles=" filter that burns text subtitles in
inline QString OverlayHardburningSubtitles;   // " -filter_complex " graph burning image subtitles in
inline bool isOverlayHardburningSubtitles = false; // leave the mapping part out
inline bool skipMapping = false;              // the audio filter graph maps the streams itself
inline bool useMapping = false;               // explicit stream selections were emitted
inline bool isVideoPassthru = false;          // the video stream is copied unchanged
inline QString AudioSeperateFileText;         // separate audio outputs after the main output
inline QString FramePackSecondInputFile;      // second video of the frame-pack filter
inline QString addLaterText;                  // options that follow the video filter part
// Input number of the next further input (the source is input 0). The mapping
// compiler starts it at 1 and counts one for each external audio file and each
// external soft-subtitle file it maps, in the order in which the audio and
// subtitle compilers append those inputs to ExtraInputFiles; it is left at the
// number of the chapter-metadata input, which comes last.
inline qint64 inputCounter = 1;
// Kept across builds:
inline bool useCRF = false;              // the video piece uses constant-rate-factor mode
inline QString ScreenSizeBuffer;         // the frame-size option text inside the video piece
inline QString ScreenAspectRatioBuffer;  // the aspect-ratio option text inside the video piece
inline FileRef dvdisoFileName;           // the ISO file chosen in the disc image tool

// ---- The builder ----
// Builds the line(s) of the item at `itemIndex` of the batch list for `mode`
// ("", "DASH", "Preview", "ComplexFilterMerge", "ConcatMerge", "ITM",
// "MakeISO"), stores them in the item and returns true.
bool createCommandLine(qint64 itemIndex, const QString& mode);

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
// `outputStream` (" -metadata:s:v:<n> rotate=<degrees>"), for the caller to
// place among its output options.
QString addDisplayRotation(const QString& degrees, qint64 outputStream);
// Audio codec options of every output audio stream.
QString compileAudioOptions(qint64 itemIndex);
// Extra outputs that write each audio channel to its own mono file.
QString SplitAudioChannelsCommandline(qint64 itemIndex, const FileRef& outputFile);
// Soft and burnt-in subtitles.
QString compileSubtitleOptions(qint64 itemIndex);
// The video filter chain (first half; it calls the second half itself).
QString compileVideoFilterOptions(qint64 itemIndex);
QString compileVideoFilterOptions2(qint64 itemIndex);
// The audio filter chain.
QString compileAudioFilterOptions(qint64 itemIndex);
// Advanced encoder, muxer and decoder options.
QString compileAdvancedOptions(qint64 itemIndex);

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
// " -metadata creation_time=" with the time the item's date setting asks for
// (now, or the source's own creation time); empty when it asks for none.
QString creationTimeOption(const batchObject& item);
// Makes sure that fontconfig/fonts.conf exists in the temporary folder,
// writing it when it is missing and never replacing it. The argument (the
// ffmpeg program in use) is not needed. Always true.
bool writeFontsConfFile(const QString& ffmpegPath = QString());
// The folder that holds fonts.conf; FONTCONFIG_PATH names it for ffmpeg.
QString fontConfigFolder();

} // namespace EncodeFunctions
