#pragma once

// Hardware decoding and encoding on Linux: the methods the hardware page
// offers, what each needs of the ffmpeg program and of the machine, and what
// the command line writes for it.
//
// Decoding methods (EncodeOption_HWDecodeMethod, the row of the page's popup):
//   0 "Off", 1 "VAAPI", 2 "VDPAU", 3 "QSV (Intel Quick Sync)", 4 "CUDA (NVIDIA)"
//   written as -hwaccel vaapi|vdpau|qsv|cuda before the input.
// Encoding methods (EncodeOption_HWEncodeMethod):
//   0 "Off", 1 "VAAPI", 2 "QSV (Intel Quick Sync)", 3 "NVENC (NVIDIA)"
//   the H.264 and H.265 outputs take h264_/hevc_ vaapi, qsv or nvenc.
// The row numbers are the stored form (presets hold them): rows are only
// ever added at the end.
//
// A method is offered when the program in use lists it (its "-hwaccels" and
// "-encoders" listings, Properties::ffmpegHwaccels and ffmpegEncoders) and the
// machine has its device: VAAPI and QSV a render node under /dev/dri
// (Properties::hardwareRenderNode), CUDA and NVENC the NVIDIA driver's device
// (Properties::nvidiaDevicePresent). VDPAU needs nothing more than the listing.
// The capability probe fills these (FFmpegCapabilities::apply); tests set
// them.

#include <QString>
#include <QStringList>


namespace HardwareAcceleration {

// The rows of the two popups, "Off" first.
inline constexpr const char16_t* kDecodingRows[] { u"Off", u"VAAPI", u"VDPAU", u"QSV (Intel Quick Sync)",
    u"CUDA (NVIDIA)" };
inline constexpr const char16_t* kEncodingRows[] { u"Off", u"VAAPI", u"QSV (Intel Quick Sync)", u"NVENC (NVIDIA)" };

// Why a method cannot be used here ("this FFmpeg lists no VAAPI decoding",
// "no render node under /dev/dri"); empty when it can. Row 0 ("Off") and rows
// outside the table: empty.
QString decodingUnavailable(qint64 row);
QString encodingUnavailable(qint64 row);
// Whether the program in use lists the method at all (a row it lacks is left
// out of the popup; one it lists whose device is missing is shown disabled).
bool decodingListed(qint64 row);
bool encodingListed(qint64 row);

// The hardware encoder of an encoding row for a codec key ("H264", "H265"):
// "h264_vaapi", "hevc_nvenc" ...; empty for row 0 and every other codec.
QString encoderName(qint64 row, const QString& codecKey);
// The -hwaccel value of a decoding row; empty for row 0.
QString hwaccelName(qint64 row);
// Whether an encoding row needs its frames uploaded to the GPU by the filter
// graph (VAAPI).
bool needsUpload(qint64 row);

// The method names of a "-hwaccels" listing: the lines after "Hardware
// acceleration methods:".
QStringList hwaccelNames(const QString& listing);
// The first render node (renderD128, ...) in `folder`, as a full path; empty
// when there is none.
QString renderNodeIn(const QString& folder = QStringLiteral("/dev/dri"));
// Whether the NVIDIA driver's control device is in `folder`.
bool nvidiaDeviceIn(const QString& folder = QStringLiteral("/dev"));

} // namespace HardwareAcceleration
