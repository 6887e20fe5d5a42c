#pragma once

// The steps of compileSubtitleOptions, shared by its source files
// (EncodeFunctions_Subtitles*.cpp). The frame walks the item's subtitle
// objects and hands each to one step: a soft stream from a file or from the
// source, or a burn-in of a file, of a text stream or of an image stream.

#include "model/batchObject.h"

#include <QString>

namespace EncodeFunctions {

// State of one compileSubtitleOptions call.
struct SubtitleCompile {
    // The output options of the soft streams: the compile's result.
    QString section;
    // Soft subtitle streams added so far. 0 selects the first-stream forms
    // of the options (" -c:s "), 1 or more the numbered forms (" -c:s:1 ").
    qint64 outputIndex = 0;
    // The codec chosen for the soft stream being added.
    QString codec;
    // A step refused the item's subtitles as a whole: the compile ends with
    // an empty section.
    bool refused = false;
};

// One subtitle object while it is compiled.
struct SubtitleStep {
    batchObject& item;
    qint64 itemIndex;
    SubtitleObject& subtitle;
    qint64 objectIndex;
    SubtitleCompile& compile;
};

// Soft streams.
void softSubtitleFromFile(SubtitleStep& step);
void softSubtitleFromStream(SubtitleStep& step);

// Burn-in. burnInStream hands an image stream on to burnInImageStream.
void burnInFile(SubtitleStep& step);
void burnInStream(SubtitleStep& step);
void burnInImageStream(SubtitleStep& step);
// Follows every burn-in object, whatever its step did: the font
// configuration that ffmpeg's subtitle renderer reads.
void fontConfigurationStep();

// " -ifo_palette " and the IFO file of a DVD source (film.vob beside
// film.IFO), for preOptionSection; empty for any other source.
QString dvdPaletteOption(const FileRef& source);

// An image subtitle stream (PGS, DVD or DVB): its probe line names one.
bool isImageSubtitleLine(const QString& streamLine);

} // namespace EncodeFunctions
