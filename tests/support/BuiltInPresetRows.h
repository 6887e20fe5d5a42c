#pragma once

// The built-in presets for devices, web services, codec profiles, production
// formats and the AVS container: what each one is made of (a container preset taken as
// the template, then the settings that fit the device or use) and what
// ffprobe must find in a file it encodes from a 160x120, 25 fps clip (the
// HDR rows: the same picture coded as HDR10).
//
// The authoring test writes the preset files from these rows; the run test
// encodes with the shipped files and checks the outcome against them.

#include <array>

namespace BuiltInPresetRows {

struct Row {
    const char* name;
    const char* base; // the container preset used as the template
    const char* containerKey;
    const char* extension;
    const char* video; // video codec key
    const char* size = "Original"; // a size row, or "WxH" for a custom size
    const char* fps = "Original";
    const char* pixel = nullptr; // pixel format row; null keeps the set-up's
    // Row of the aspect popup; -1: "Auto" (the frame's own shape, square
    // pixels) for a set size, "Original" (the source's) for the source's size.
    int aspect = -1;
    int profile = 0; // row of the codec's profile popup (H.264, H.265, ProRes, DNxHR, HAP)
    const char* level = ""; // H.264 level
    const char* audio = "AAC"; // null: no sound
    const char* audioBitrate = "160kbit/s";
    const char* sampleRate = nullptr; // null keeps the template's
    const char* codecStep = nullptr; // the extra MOV codec set-up (DV, DNxHD)
    const char* bitrate = nullptr; // kbit/s; null keeps the set-up's
    int crf = -1; // -1 keeps the set-up's
    bool lossless = false;
    int intraClass = 0;
    // Rows of the colour popups (primaries, transfer, matrix); 0 writes none.
    int primaries = 0;
    int transfer = 0;
    int matrix = 0;
    bool hdr10 = false; // HDR10 signalling with mastering display and light levels
    const char* filterOptions = nullptr; // the preset's own filter chain
    // What ffprobe finds.
    const char* probedVideo = "h264";
    const char* probedAudio = "aac";
    int width = 160;
    int height = 120;
    const char* rate = "25/1";
    const char* pixelFormat = nullptr; // null: the pixel row's format
    const char* displayAspect = nullptr; // null: the frame's shape, width:height reduced; "": none recorded
    const char* colour = nullptr; // "primaries/transfer/matrix"; null: not checked
    bool hdrSource = false; // encoded from the HDR10 clip
};

// Aspect popup rows.
inline constexpr int kAspectAuto = 0, kAspectOriginal = 1, kAspect16By9 = 10, kAspect4By3 = 11;
// Colour popup rows: primaries, transfer, matrix.
inline constexpr int kPrimariesBt709 = 1, kPrimariesBt2020 = 7;
inline constexpr int kTransferBt709 = 1, kTransferPq = 14;
inline constexpr int kMatrixBt709 = 2, kMatrixBt2020 = 4;

// Perceptual-quantiser light turned linear, its highlights tone-mapped into
// the BT.709 range at 100 cd/m2 and coded again as 8-bit BT.709.
inline constexpr const char* kHdrToSdrFilters = "zscale=transfer=linear:npl=100,format=gbrpf32le,"
                                                "zscale=primaries=bt709,tonemap=tonemap=hable:desat=0,"
                                                "zscale=transfer=bt709:matrix=bt709:range=tv,format=yuv420p";

// H.264 profile rows.
inline constexpr int kBaseline = 1, kMain = 2, kHigh = 3;
// H.265 profile rows.
inline constexpr int kHevcMain = 1, kHevcMain10 = 7, kHevcMain12 = 13;

// clang-format off
inline const std::array kRows {
    // Devices. H.264 within the level each device decodes; the later
    // devices take HEVC.
    Row { .name = "Apple TV [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .fps = "24fps", .profile = kMain, .level = "3.1", .width = 1280, .height = 720, .rate = "24/1" },
    Row { .name = "Apple TV2 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .profile = kMain, .level = "3.1", .width = 1280, .height = 720 },
    Row { .name = "Apple TV3 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.0", .width = 1920, .height = 1080 },
    Row { .name = "Apple TV4 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "Apple TV4K [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "3840x2160 (UHDTV)", .profile = kHevcMain, .probedVideo = "hevc", .width = 3840, .height = 2160 },
    Row { .name = "iPhone3G iPod Touch [.m4v]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".m4v", .video = "H264", .size = "640x480 (VGA)", .profile = kBaseline, .level = "3.0", .audioBitrate = "128kbit/s", .width = 640, .height = 480 },
    Row { .name = "iPhone4 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .profile = kMain, .level = "3.1", .width = 1280, .height = 720 },
    Row { .name = "iPhone4s [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "iPhone5 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "iPhone7 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "iPhone8 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "iPhoneX [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhoneXS [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhoneXS Max [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhoneXR [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone11 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone12 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone13 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone14 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone15 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone16 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone17 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPhone6Plus [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "iPhone8Plus [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "iPad Pro [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "1920x1080 (HD1080)", .profile = kHevcMain, .probedVideo = "hevc", .width = 1920, .height = 1080 },
    Row { .name = "iPad [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .profile = kMain, .level = "3.1", .width = 1280, .height = 720 },
    Row { .name = "iPad Retina [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "iPad Mini [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "SONY PS3 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "SONY PS4 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "SONY PS5 [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .size = "3840x2160 (UHDTV)", .profile = kHevcMain, .probedVideo = "hevc", .width = 3840, .height = 2160 },
    Row { .name = "SONY PSP [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "480x272", .fps = "29.97fps NTSC", .profile = kMain, .level = "3.0", .audioBitrate = "128kbit/s", .width = 480, .height = 272, .rate = "30000/1001" },
    Row { .name = "SONY VITA [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .profile = kMain, .level = "3.1", .width = 1280, .height = 720 },
    Row { .name = "MS X360 [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },
    Row { .name = "MS XBOX ONE [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.2", .width = 1920, .height = 1080 },
    Row { .name = "Nintendo Wii [.avi]", .base = "AVI Container [.avi]", .containerKey = "AVI", .extension = ".avi", .video = "MJPEG", .size = "640x480 (VGA)", .fps = "29.97fps NTSC", .audio = "PCM_S16LE", .audioBitrate = "Original", .probedVideo = "mjpeg", .probedAudio = "pcm_s16le", .width = 640, .height = 480, .rate = "30000/1001" },
    Row { .name = "Nintendo WiiU [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1280x720 (HD720)", .profile = kMain, .level = "3.1", .width = 1280, .height = 720 },
    Row { .name = "Nintendo Switch [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .width = 1920, .height = 1080 },

    // Web services: their upload recommendations.
    Row { .name = "Facebook [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .level = "4.1", .audioBitrate = "128kbit/s", .sampleRate = "48000Hz", .width = 1920, .height = 1080 },
    Row { .name = "Vimeo [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .audioBitrate = "320kbit/s", .sampleRate = "48000Hz", .width = 1920, .height = 1080 },
    Row { .name = "YouTube [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kHigh, .audioBitrate = "320kbit/s", .sampleRate = "48000Hz", .width = 1920, .height = 1080 },
    Row { .name = "Flickr [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1920x1080 (HD1080)", .profile = kMain, .audioBitrate = "128kbit/s", .width = 1920, .height = 1080 },
    Row { .name = "TikTok [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "1080x1920", .profile = kHigh, .audioBitrate = "128kbit/s", .sampleRate = "48000Hz", .width = 1080, .height = 1920 },
    Row { .name = "Whatsapp [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .size = "852x480 (HD480)", .profile = kMain, .level = "3.1", .audioBitrate = "128kbit/s", .width = 852, .height = 480 },

    // Codec profiles: the source's size and rate.
    Row { .name = "H264 Baseline Profile [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .profile = kBaseline },
    Row { .name = "H264 Main Profile [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .profile = kMain },
    Row { .name = "H264 High Profile [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H264", .profile = kHigh },
    Row { .name = "H265 Main Profile [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .profile = kHevcMain, .probedVideo = "hevc" },
    Row { .name = "H265 Main Profile 10bit [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .pixel = "YUV420p10le", .profile = kHevcMain10, .probedVideo = "hevc" },
    Row { .name = "H265 Main Profile 10bit HDR [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H265", .pixel = "YUV420p10le", .profile = kHevcMain10, .primaries = kPrimariesBt2020, .transfer = kTransferPq, .matrix = kMatrixBt2020, .hdr10 = true, .probedVideo = "hevc", .colour = "bt2020/smpte2084/bt2020nc", .hdrSource = true },
    Row { .name = "H265 Main Profile 12bit [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .pixel = "YUV420p12le", .profile = kHevcMain12, .probedVideo = "hevc" },
    Row { .name = "H265 HDR to SDR [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "H265", .pixel = "YUV420p", .profile = kHevcMain, .primaries = kPrimariesBt709, .transfer = kTransferBt709, .matrix = kMatrixBt709, .filterOptions = kHdrToSdrFilters, .probedVideo = "hevc", .colour = "bt709/bt709/bt709", .hdrSource = true },
    Row { .name = "AV1 8bit [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "AV1", .pixel = "YUV420p", .probedVideo = "av1" },
    Row { .name = "AV1 10bit [.mp4]", .base = "MP4 Container [.mp4]", .containerKey = "MP4", .extension = ".mp4", .video = "AV1", .pixel = "YUV420p10le", .probedVideo = "av1" },
    Row { .name = "WMV2 [.wmv]", .base = "ASF Container [.asf]", .containerKey = "ASF", .extension = ".wmv", .video = "WMV2", .audio = "WMA2", .probedVideo = "wmv2", .probedAudio = "wmav2" },
    Row { .name = "RealMedia [.rm]", .base = "RealMedia Container [.rm]", .containerKey = "RealMedia", .extension = ".rm", .video = "RV20", .audio = "AC3", .probedVideo = "rv20", .probedAudio = "ac3", .displayAspect = "" },
    // The Chinese AVS standard: raw video, no sound. The encoder (libxavs)
    // is not in every ffmpeg; the container's own preset is the same.
    Row { .name = "AVS [.cavs]", .base = "MP4 Container [.mp4]", .containerKey = "AVS", .extension = ".cavs", .video = "AVS", .audio = nullptr, .probedVideo = "cavs", .probedAudio = "" },
    Row { .name = "AVS Container [.cavs]", .base = "MP4 Container [.mp4]", .containerKey = "AVS", .extension = ".cavs", .video = "AVS", .audio = nullptr, .probedVideo = "cavs", .probedAudio = "" },

    // Production: intra and mezzanine codecs with PCM sound at 48 kHz.
    Row { .name = "AVC Standard [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H264", .profile = kHigh, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .crf = 18, .probedAudio = "pcm_s16le" },
    Row { .name = "AVC Lossless [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H264", .pixel = "YUV444p", .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .crf = 0, .probedAudio = "pcm_s16le" },
    Row { .name = "AVC-Intra 100 [.mxf]", .base = "MXF Container [.mxf]", .containerKey = "MXF", .extension = ".mxf", .video = "H264", .size = "1920x1080 (HD1080)", .fps = "25fps PAL", .pixel = "YUV422p10le", .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .intraClass = 2, .probedAudio = "pcm_s16le", .width = 1920, .height = 1080 },
    Row { .name = "HEVC 10bit Lossless [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "H265", .pixel = "YUV420p10le", .profile = kHevcMain10, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .lossless = true, .probedVideo = "hevc", .probedAudio = "pcm_s16le" },
    Row { .name = "HAP [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "HAP", .profile = 0, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "hap", .probedAudio = "pcm_s16le" },
    Row { .name = "HAP-Q [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "HAP", .profile = 2, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "hap", .probedAudio = "pcm_s16le" },
    Row { .name = "PRORES Proxy Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV422p10le", .profile = 1, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le" },
    Row { .name = "PRORES Light Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV422p10le", .profile = 2, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le" },
    Row { .name = "PRORES Standard Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV422p10le", .profile = 3, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le" },
    Row { .name = "PRORES High Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV422p10le", .profile = 4, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le" },
    Row { .name = "PRORES 4444 Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV444p10le", .profile = 5, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le", .pixelFormat = "yuv444p12le" },
    Row { .name = "PRORES 4444XQ Profile [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "PRORES", .pixel = "YUV444p10le", .profile = 6, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "prores", .probedAudio = "pcm_s16le", .pixelFormat = "yuv444p12le" },
    Row { .name = "DNxHD [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DNxHD", .size = "1920x1080 (HD1080)", .fps = "25fps PAL", .pixel = "YUV422p", .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .codecStep = "DNxHD", .probedVideo = "dnxhd", .probedAudio = "pcm_s16le", .width = 1920, .height = 1080 },
    Row { .name = "DNxHD 10bit [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DNxHD", .size = "1920x1080 (HD1080)", .fps = "25fps PAL", .pixel = "YUV422p10le", .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .codecStep = "DNxHD", .bitrate = "185000", .probedVideo = "dnxhd", .probedAudio = "pcm_s16le", .width = 1920, .height = 1080 },
    Row { .name = "DNxHR Standard [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DNxHR", .size = "1280x720 (HD720)", .pixel = "YUV422p", .profile = 1, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "dnxhd", .probedAudio = "pcm_s16le", .width = 1280, .height = 720 },
    Row { .name = "DNxHR High [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DNxHR", .size = "1280x720 (HD720)", .pixel = "YUV422p", .profile = 2, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "dnxhd", .probedAudio = "pcm_s16le", .width = 1280, .height = 720 },
    Row { .name = "DNxHR 444 [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DNxHR", .size = "1280x720 (HD720)", .pixel = "YUV444p10le", .profile = 4, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "dnxhd", .probedAudio = "pcm_s16le", .width = 1280, .height = 720 },
    Row { .name = "DV PAL [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DVVIDEO", .size = "720x576 (PAL)", .fps = "25fps PAL", .aspect = kAspect4By3, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .codecStep = "DVVideo", .probedVideo = "dvvideo", .probedAudio = "pcm_s16le", .width = 720, .height = 576, .displayAspect = "4:3" },
    Row { .name = "DV NTSC [.mov]", .base = "MOV Container [.mov]", .containerKey = "MOV", .extension = ".mov", .video = "DVVIDEO", .size = "720x480 (NTSC)", .fps = "29.97fps NTSC", .pixel = "YUV411p", .aspect = kAspect4By3, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .codecStep = "DVVideo", .probedVideo = "dvvideo", .probedAudio = "pcm_s16le", .width = 720, .height = 480, .rate = "30000/1001", .displayAspect = "4:3" },
    Row { .name = "XDCAM HD 35 [.mxf]", .base = "MXF Container [.mxf]", .containerKey = "MXF", .extension = ".mxf", .video = "MPEG2VIDEO", .size = "1440x1080", .fps = "25fps PAL", .pixel = "YUV420p", .aspect = kAspect16By9, .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "mpeg2video", .probedAudio = "pcm_s16le", .width = 1440, .height = 1080, .displayAspect = "16:9" },
    Row { .name = "XDCAM HD 422 [.mxf]", .base = "MXF Container [.mxf]", .containerKey = "MXF", .extension = ".mxf", .video = "MPEG2VIDEO", .size = "1920x1080 (HD1080)", .fps = "25fps PAL", .pixel = "YUV422p", .audio = "PCM_S16LE", .audioBitrate = "Original", .sampleRate = "48000Hz", .probedVideo = "mpeg2video", .probedAudio = "pcm_s16le", .width = 1920, .height = 1080 },
};
// clang-format on

} // namespace BuiltInPresetRows
