#pragma once

// The steps of compileVideoOptions, shared by its source files
// (EncodeFunctions_Video*.cpp). Each step works on one output video stream
// and appends its options to the video options text.

#include "model/batchObject.h"

#include <QString>

namespace EncodeFunctions {

// One output video stream while it is compiled.
struct VideoStream {
    const batchObject& item;
    qint64 itemIndex;
    const VideoObject& first; // element 0: its codec key decides the codec tests
    const VideoObject& stream; // the stream being compiled
    qint64 streamIndex;
    const GeneralObject& general;
    const AdvancedObject& advanced;
    QString encoder; // "copy", or the encoder written after -c:v
    QString& options; // the video options text of the call
};

// Whether the stream's codec key is encoded with the platform's hardware
// encoder: chosen in the advanced settings and offered by the ffmpeg program.
bool hardwareEncodingFor(const VideoStream& s, const QString& codecKey);
bool hardwareEncodingFor(const AdvancedObject& advanced, const QString& codecKey);

// The encoder text written after -c:v for the codec key (its first word is
// the encoder's name; options may follow it); no message, no side effect.
QString videoEncoderText(const AdvancedObject& advanced, const QString& key);

// The pixel format to write for the chosen one (`chosen`, as the settings
// hold it: "Default", empty or a name) under the profile of the advanced
// settings: the chosen one in lower case where the profile takes it, the one
// the profile needs where not, empty to write none.
QString pixelFormatForProfile(const AdvancedObject& advanced, const QString& codecKey, const QString& chosen);

// Quality, rate-factor and bitrate options with their limits.
void writeRateControl(VideoStream& s);
// " -r " and " -force_fps".
void writeFrameRate(VideoStream& s);
// " -s "; sets ScreenSizeBuffer.
void writeFrameSize(VideoStream& s);
// " -aspect "; sets ScreenAspectRatioBuffer and Properties::VOBAspectratio.
void writeAspectRatio(VideoStream& s);

} // namespace EncodeFunctions
