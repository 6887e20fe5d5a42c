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

// Whether the stream's codec key is encoded with a hardware encoder:
// VideoToolbox, or the VAAPI, QSV or NVENC encoder of the hardware page
// (hardwareEncoderFor). The software encoders' own options are then left out.
bool hardwareEncodingFor(const VideoStream& s, const QString& codecKey);
bool hardwareEncodingFor(const AdvancedObject& advanced, const QString& codecKey);
// VideoToolbox encoding: chosen in the advanced settings and offered by the
// ffmpeg program (never on Linux).
bool videoToolboxEncodingFor(const AdvancedObject& advanced, const QString& codecKey);
// The hardware encoder of the hardware page for the codec key ("h264_vaapi",
// "hevc_nvenc"): the method chosen, the codec H.264 or H.265, the encoder
// listed by the program in use and its device present, and for VAAPI no DASH
// output (whose renditions are scaled after the upload). Empty otherwise:
// the software encoder.
QString hardwareEncoderFor(const AdvancedObject& advanced, const QString& codecKey);
// Why the chosen hardware method does not encode the codec key; empty when
// it does or none is chosen for it.
QString hardwareEncoderRefusal(const AdvancedObject& advanced, const QString& codecKey);
// The pixel format to write for a hardware encoder's input, for the format
// the stream asks for (`format`, lower case): VAAPI writes none (its upload
// filter carries the format), QSV and NVENC take their semi-planar formats;
// `format` itself for every other encoder.
QString hardwarePixelFormat(const QString& encoder, const QString& format);
// The option that carries constant quality factor mode (2) to a hardware
// encoder, which has no -crf: the constant quantizer of VAAPI and NVENC
// ("-qp"), QSV's quality level ("-global_quality"); empty for other modes
// and encoders.
QString hardwareQualityOption(const QString& encoder, qint64 mode);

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
