#pragma once

// Meanings of the row-coded advanced settings that more than one part of the
// program relies on: encoder choices, factors and counts behind popup rows,
// the order of the flag items that several check boxes build together, and
// the titles of the advanced settings pages.

#include "model/FieldTypes.h"
#include "model/Rows.h"

#include <array>

namespace AdvancedTables {

// ---- GOP and timing ---------------------------------------------------------

// Rows of EncodeOption_AutoGOPMultiplier: "x1", "x2", "x10", "x0.5".
enum class AutoGopMultiplier { Times1 = 0, Times2 = 1, Times10 = 2, TimesHalf = 3 };
inline constexpr std::array<double, 4> kAutoGopFactors { 1.0, 2.0, 10.0, 0.5 };
// The factor of a row; rows outside the popup count as the default (x2).
constexpr double autoGopFactor(Integer row)
{
    return row >= 0 && row < Integer(kAutoGopFactors.size()) ? kAutoGopFactors[std::size_t(row)] : 2.0;
}

// Rows of EncodeOption_TimecodeType and the start pattern each puts into
// EncodeOption_TimeCodeStart.
enum class TimecodeType { Fps25NonDrop = 0, Fps30Drop = 1, Fps2997Drop = 2 };
inline constexpr std::array kTimecodeStartPatterns { "09:57:00:00", "09:57:00;00", "09:57:00;00" };

// ---- Motion estimation -------------------------------------------------------

// The twelve rows shared by the five compare-function popups (after the
// option name); row 0, absolute difference, adds nothing.
inline constexpr std::array kCompareFunctions { "", "sse", "satd", "dct", "psnr", "bit", "rd", "vsad", "vsse", "nsse",
    "chroma", "zero" };

// ---- Flag lists ----------------------------------------------------------------

// The items of " -flags ", " -flags2 " and " -mpv_flags " in the order they
// are run together, and of the input option " -fflags ".
inline constexpr std::array kFlagsOrder { "bitexact", "mv4", "qpel", "loop", "global_header", "gmc", "ildct", "aic",
    "ilme", "cgop" };
inline constexpr std::array kFlags2Order { "fast", "noout", "local_header" };
inline constexpr std::array kMpvFlagsOrder { "strict_gop", "mv0", "naq" };
inline constexpr std::array kDecodeFflagsOrder { "+ignidx", "+genpts", "+nofillin", "+noparse", "+igndts", "+keepside",
    "+sortdts", "+discardcorrupt" };

// ---- Decoding ----------------------------------------------------------------

// Channels that a code of EncodeOption_DecodeRequestAudioChannels asks the
// decoder for (code 0 asks nothing). The popup offers codes 0 to 8 ("Disable",
// "Mono", "Stereo", "Surround", "4.0", "5.0", "5.1", "7", "7.1").
inline constexpr std::array<int, 10> kRequestAudioChannels { 0, 1, 2, 2, 2, 4, 5, 6, 7, 8 };
constexpr int requestAudioChannels(Integer code)
{
    return code >= 0 && code < Integer(kRequestAudioChannels.size()) ? kRequestAudioChannels[std::size_t(code)] : 0;
}

// ---- Segments and DASH ---------------------------------------------------------

// Rows of EncodeOption_SegmentFileCountFormat: the number pattern of the names.
inline constexpr std::array kSegmentNumberPatterns { "%02d", "%03d", "%04d" };
// Rows of EncodeOption_SegmentListFileFormat ("Flat", "CSV", "FFconcat",
// "M3U8"): the list file beside the segments.
inline constexpr std::array kSegmentListFiles { "/listfile.list", "/listfile.csv", "/listfile.ffconcat",
    "/listfile.m3u8" };
// What the advanced settings loader stores into an empty segment time.
inline constexpr char kDefaultSegmentTime[] = "2";

// The renditions the DASH page lists when DASH is switched on.
struct DashRendition {
    const char* frameSize;
    const char* videoBitrate;
};
inline constexpr std::array<DashRendition, 4> kDashDefaultRenditions { { { "1280x720", "1500k" }, { "640x360", "750k" },
    { "320x180", "500k" }, { "160x90", "250k" } } };

// ---- Encoders --------------------------------------------------------------------

// Rows of EncodeOption_AV1Encoder.
enum class Av1Encoder { AomAv1 = 0, SvtAv1 = 1 };
// SVT-AV1 hierarchical levels of a row of EncodeOptionAV1HieLevel ("3 Level", "4 Level").
constexpr Integer svtHierarchicalLevels(Integer row) { return row + 3; }

// Rows of EncodeOption_AudioOpusEncoder and EncodeOption_AudioVorbisEncoder:
// the library encoder is used when the ffmpeg program has it, else the native one.
enum class OpusEncoder { Native = 0, LibOpus = 1 };
enum class VorbisEncoder { Native = 0, LibVorbis = 1 };

// Rows of EncodeOption_AudioAACEncoder: the ffmpeg encoder each names.
inline constexpr std::array kAacEncoders { "aac", "libfaac", "libvo_aacenc", "libfdk_aac" };

// Rows of EncodeOption_ProresEncoder: the ffmpeg encoder each names.
inline constexpr std::array kProresEncoders { "prores", "prores_ks", "prores_aw" };

// ---- GIF and APNG ---------------------------------------------------------------

// What the advanced settings loader stores into empty loop texts.
inline constexpr char kLoopIndefinitely[] = "Indefinitely";
inline constexpr char kNoLoopDelay[] = "No delay";

// ---- Pages -----------------------------------------------------------------------

// Titles of the advanced settings pages, by page index. The "MOV/MP4 Options"
// page writes GeneralObject fields.
inline constexpr std::array kPageTitles { "General Options", "Quantizer Options", "MPEG Options",
    "GOP, Timestamp and TimeScale Options", "Motion Estimation Options", "Generic Options", "X264 Options",
    "X265 Options", "WebM Options", "MPEGTS Options", "Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000",
    "Audio Options", "Color Options", "Animated GIF/APNG Options", "Segment Options",
    "Hardware Accelerated De/Encoding", "DASH Options", "Decoding Options", "Bitstream Filters", "AV1 Options",
    "WEBP Options", "MOV/MP4 Options", "VVEnc Options" };

} // namespace AdvancedTables
