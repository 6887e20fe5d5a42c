#pragma once

// What the ffmpeg program in use supports. The probe asks the program
// (Properties::FFmpegPath) a few questions and records the answers in the
// capability flags of Properties, which the command-line compilers, the
// filter menu and the advanced settings read:
//
//   hasSTVParamsAvailable      the program accepts -svtav1-params
//   x26510bitsupport           libx265 encodes yuv420p10le
//   x26512bitsupport           libx265 encodes yuv420p12le
//   LibXvidAvailable, LibVorbisAvailable, libopusAvailable,
//   LibVidStabAvailable, HardburnSupport (libass), zscalesupport (libzimg)
//                              the configuration line names the library
//   Libsvtav1Support           the codec listing names libsvtav1
//   drawtextsupport            the filter listing names drawtext
//   mcdeintsupport             the filter listing names mcdeint (gone from
//                              current ffmpeg)
//   hasMapChannelSupport       the program still accepts -map_channel
//   displayRotationSupport     the program accepts -display_rotation
//   setparamsChromaLocationSupport, curvesInterpSupport
//                              the filter's help names chroma_location /
//                              interp
//   encoders()                 the encoder listing (-encoders): what the
//                              codec boxes may offer
//   hasAACAudioCoreSuppport, hash264videotoolboxSupport,
//   hash265videotoolboxSupport the AudioToolbox and VideoToolbox encoders,
//                              which no Linux build has: always false here
//
// Answers are judged by their text, letter case ignored, never by an exit
// status. The flags are false at program start, are not saved, and change only
// when the probe runs: it does not run at start-up, but whenever the program
// in use is set or changed and when the ffmpeg manager opens.
//
// Main thread only: the caller waits for the three to six short runs.

#include <QString>
#include <QStringList>

namespace FFmpegCapabilities {

// With `fullProbe` true: probes the program in use, sets the flags and returns
// the program's version banner with its codec listing (empty when the answer
// does not hold a second banner to end it). With `fullProbe` false: returns the
// whole answer to "-version" and changes no flag. When no program is set or
// its file does not exist, returns empty text at once and changes nothing.
QString GetFFmpegInfo(bool fullProbe);

// The encoder names of the program in use, as its last probe listed them;
// empty before any probe. setEncoders replaces them (the probe, tests).
const QStringList& encoders();
void setEncoders(const QStringList& names);
// The encoder names of an "-encoders" listing: the second word of each line
// after the " ------" rule.
QStringList encoderNames(const QString& listing);
// Whether the program in use can encode with the encoder that `encoderText`
// names (the text after -c:v or -c:a; options may follow the name). "copy"
// always can; so can everything while no listing is known.
bool canEncode(const QString& encoderText);

// The picture the two libx265 test encodes read: No_image.png among the
// built-in resources.
QString testPicturePath();

} // namespace FFmpegCapabilities
