#include "core/StreamLine.h"

#include <gtest/gtest.h>

using namespace StreamLine;

namespace {

struct ReaderCase {
    const char* name;
    QString (*reader)(const QString&);
    const char* input;
    const char* expected;
};

// Inputs are lines as the import hands them to each reader: the video
// readers after the results of the readers before them were removed.
const ReaderCase kReaderCases[] = {
    { "video id, bracketed hex id and language", getFFmpegVideoStreamID,
        "  Stream #0:0[0x1](und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 320x240",
        "0:0[0x1](und)" },
    { "video id, language only", getFFmpegVideoStreamID, "  Stream #0:0(eng): Video: h264 (High), yuv420p",
        "0:0(eng)" },
    { "video id, plain", getFFmpegVideoStreamID, "Stream #0:0: Video: mpeg2video (Main), yuv420p", "0:0" },
    { "video id, any letter case", getFFmpegVideoStreamID, "STREAM #0:3: VIDEO: h264", "0:3" },
    { "video id, no stream marker", getFFmpegVideoStreamID, "Duration: 00:00:02.00", "No Codec" },
    { "video id, no colon and blank", getFFmpegVideoStreamID, "Stream #0:0", "" },

    { "video codec with tag", getFFmpegVideoCodec,
        "  Stream #: Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 320x240",
        "h264 (High) (avc1 / 0x31637661)" },
    { "video codec, lower-case marker", getFFmpegVideoCodec, "Stream #: video: hevc (Main 10), yuv420p10le",
        "hevc (Main 10)" },
    { "video codec, no marker", getFFmpegVideoCodec, "Stream #: Audio: aac, 48000 Hz", "No Codec" },
    { "video codec, no separator", getFFmpegVideoCodec, "Stream #: Video: h264", "" },

    { "pixel format with details", getFFmpegVideoPixelFormat,
        "  Stream #: Video: , yuv420p(tv, bt709, progressive), 1920x1080 [SAR 1:1 DAR 16:9], 25 fps",
        " yuv420p(tv, bt709, progressive)" },
    { "pixel format plain", getFFmpegVideoPixelFormat, "  Stream #: Video: , yuv420p, 320x240, 25 fps", " yuv420p" },
    { "pixel format, first \"), \" beyond the frame size", getFFmpegVideoPixelFormat,
        "Stream #: Video: , gray, 640x480 (default), 25 fps", "No pixelformat" },
    { "pixel format xyz", getFFmpegVideoPixelFormat, "Stream #: Video: , xyz12le, 1920x1080, 24 fps", " xyz12le" },
    { "pixel format, frame size first", getFFmpegVideoPixelFormat, "Stream #: Video: , 1920x1080, 24 fps",
        "No pixelformat" },
    { "pixel format, no separator", getFFmpegVideoPixelFormat, "Stream #: Video: rawvideo", "" },
    { "pixel format, nothing after it", getFFmpegVideoPixelFormat, "Stream #: Video: , yuv420p", "" },

    { "frame size with aspect", getFFmpegVideoResolution,
        "  Stream #: Video: ,, 1920x1080 [SAR 1:1 DAR 16:9], 25 fps, 25 tbr", "1920x1080" },
    { "frame size, capital X", getFFmpegVideoResolution, "Stream #: Video: ,, 720X576, 25 fps", "720X576" },
    { "frame size, last field", getFFmpegVideoResolution, "Stream #: Video: ,, 320x240", "" },

    { "aspect in brackets", getFFmpegVideoSAR, "  Stream #: Video: ,,  [SAR 1:1 DAR 16:9], 697 kb/s, 25 fps",
        "SAR 1:1 DAR 16:9" },
    { "aspect, brackets win over the field", getFFmpegVideoSAR,
        "Stream #: Video: ,,  [SAR 1:1 DAR 16:9], SAR 4:3 DAR 16:9, 25 fps", "SAR 1:1 DAR 16:9" },
    { "aspect as a field", getFFmpegVideoSAR, "Stream #: Video: ,, , SAR 64:45 DAR 16:9, 25 fps",
        "SAR 64:45 DAR 16:9" },
    { "aspect field without a comma after it", getFFmpegVideoSAR, "Stream #: Video: ,, , SAR 1:1 DAR 4:3", "" },
    { "aspect absent", getFFmpegVideoSAR, "Stream #: Video: ,, , 25 fps", "" },

    { "video bitrate", getFFmpegVideoBitrate, "  Stream #: Video: ,,  [], 697 kb/s, 25 fps, 25 tbr", "697 kb/s" },
    { "video bitrate, maximum only", getFFmpegVideoBitrate, "Stream #: Video: ,, , max. 8000 kb/s, 25 fps",
        "8000 kb/s" },
    { "video bitrate, last field", getFFmpegVideoBitrate, "Stream #: Video: ,, , 697 kb/s", "" },
    { "video bitrate absent", getFFmpegVideoBitrate, "Stream #: Video: ,, , 25 fps, 25 tbr", "" },

    { "frame rate", getFFmpegVideoFPS, "  Stream #: Video: ,,  [], , 25 fps, 25 tbr, 12800 tbn (default)", "25 fps" },
    { "frame rate from tbr", getFFmpegVideoFPS, "Stream #: Video: ,, , 29.97 tbr, 90k tbn", "29.97 fps" },
    { "frame rate, last field", getFFmpegVideoFPS, "Stream #: Video: ,, , 25 fps", " fps" },
    { "frame rate absent", getFFmpegVideoFPS, "Stream #: Video: ,, , 90k tbn", "" },

    { "audio id", getFFmpegAudioStreamID,
        "  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 69 kb/s (default)  ",
        "Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, 69 kb/s (default)" },
    { "audio id, no marker", getFFmpegAudioStreamID, "Audio: aac", "No Codec" },

    { "audio codec with tag", getFFmpegAudioCodec,
        "  Stream #0:1[0x2](eng): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono",
        "aac (LC) (mp4a / 0x6134706D)" },
    { "audio codec plain", getFFmpegAudioCodec, "  Stream #0:0: Audio: mp3, 44100 Hz, mono", "mp3" },
    { "audio codec, no marker", getFFmpegAudioCodec, "  Stream #0:0: Video: h264, yuv420p", "No Codec" },

    { "sample rate", getFFmpegAudioSampelRate, ", 48000 Hz, stereo, fltp, 128 kb/s", "48000 HZ" },
    { "sample rate at the start", getFFmpegAudioSampelRate, "44100 Hz, mono", "44100 HZ" },
    { "sample rate absent", getFFmpegAudioSampelRate, ", stereo, fltp", "" },

    { "channels", getFFmpegAudioChannels, " stereo, fltp, 128 kb/s (default)", "stereo" },
    { "channels with variant", getFFmpegAudioChannels, " 5.1(side), fltp, 384 kb/s", "5.1(side)" },
    { "channels, no separator", getFFmpegAudioChannels, " stereo", "" },

    { "audio bitrate keeps the dispositions", getFFmpegAudioBitrate, "  , fltp, 128 kb/s (default)",
        "128 kb/s (default)" },
    { "audio bitrate of a whole line", getFFmpegAudioBitrate,
        "Stream #0:1: Audio: aac, 48000 Hz, stereo, fltp, 128 kb/s", "128 kb/s" },
    { "audio bitrate absent", getFFmpegAudioBitrate, " , fltp", "" },

    { "subtitle line unchanged", getFFmpegSubtitleStream, "    Stream #0:1(eng): Subtitle: subrip (default)",
        "    Stream #0:1(eng): Subtitle: subrip (default)" },
    { "subtitle line, no marker", getFFmpegSubtitleStream, "Subtitle: subrip", "No Codec" },

    { "subtitle language after a hex id", getFFmpegSubtitleLanguages,
        "  Stream #0:2[0x3](eng): Subtitle: mov_text (tx3g / 0x67337874)", "(eng)" },
    { "subtitle language", getFFmpegSubtitleLanguages, "  Stream #0:1(ger): Subtitle: subrip", "(ger)" },
    { "subtitle, first parentheses win", getFFmpegSubtitleLanguages,
        "  Stream #0:2: Subtitle: mov_text (tx3g / 0x67337874)", "(tx3g / 0x67337874)" },
    { "subtitle without parentheses", getFFmpegSubtitleLanguages, "  Stream #0:2: Subtitle: subrip", "(und)" },
    { "subtitle, closing before opening", getFFmpegSubtitleLanguages, "Stream #0:2: Subtitle: x) y (z", "(und)" },

    { "data stream with what follows", getFFmpegdataStream,
        "  Stream #0:1[0x2](eng): Data: none (tmcd / 0x64636D74), 0 kb/s\n    Metadata:\n      handler_name    : "
        "TimeCode",
        "0:1[0x2](eng)" },
    { "data stream, blanks", getFFmpegdataStream, "Stream #0:1   x: Data: bin_data", "0:1 x" },
    { "data stream, no marker", getFFmpegdataStream, "Data: bin_data", "" },

    { "chapter", getFFmpegChaptersStreamID, "    Chapter #0:0: start 0.000000, end 1.000000  ",
        "Chapter #0:0: start 0.000000, end 1.000000" },
    { "chapter, no marker", getFFmpegChaptersStreamID, "    Metadata:", "No Chapters" },

    { "duration", GetFFmpegFileTime, "  Duration: 00:00:02.00, start: 0.000000, bitrate: 852 kb/s", "00:00:02.00" },
    { "duration N/A", GetFFmpegFileTime, "  Duration: N/A, start: 0.000000, bitrate: N/A", "N/A" },
    { "duration, lower case", GetFFmpegFileTime, "duration: 01:02:03.45, start: 0.0", "01:02:03.45" },
    { "duration absent", GetFFmpegFileTime, "  Stream #0:0: Audio: mp3", "" },

    { "total bitrate keeps its blank", GetFFmpegTotalBitrate,
        "  Duration: 00:00:02.00, start: 0.000000, bitrate: 852 kb/s", " 852 kb/s" },
    { "total bitrate N/A", GetFFmpegTotalBitrate, "  Duration: 00:00:02.00, start: 0.000000, bitrate: N/A", "" },
    { "total bitrate without duration", GetFFmpegTotalBitrate, "  bitrate: 852 kb/s", "" },
};

} // namespace

TEST(StreamLine, ReadersCutTheirFacts)
{
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reader(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

TEST(StreamLine, RemoveStreamInfoShortensLines)
{
    struct Case {
        const char* name;
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        { "transport stream video",
            "Stream #0:0[0x1011]: Video: h264 (High) ([27][0][0][0] / 0x001B), yuv420p(tv, bt709, progressive), "
            "1920x1080 "
            "[SAR 1:1 DAR 16:9], 25 fps, 25 tbr, 90k tbn",
            "Stream #0:0: Video: h264 (High) , yuv420p, 1920x1080 , 25 fps" },
        { "transport stream audio",
            "Stream #0:1[0x1100](eng): Audio: ac3 ([129][0][0][0] / 0x0081), 48000 Hz, 5.1(side), fltp, 384 kb/s",
            "Stream #0:1(eng): Audio: ac3 , 48000 Hz, 5.1(side), fltp, 384 kb/s" },
        { "default disposition", "Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo, fltp (default)",
            "Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp " },
        { "tbc stays",
            "Stream #0:0: Video: mpeg2video (Main), yuv420p(tv, top first), 720x576 [SAR 16:15 DAR 4:3], 25 fps, 25 "
            "tbr, "
            "1k tbn, 50 tbc",
            "Stream #0:0: Video: mpeg2video (Main), yuv420p, 720x576 , 25 fps, 50 tbc" },
        { "last tbn piece takes the rest",
            "Stream #0:0(eng): Video: hevc (Main 10), yuv420p10le(tv, bt2020nc/bt2020/smpte2084), 3840x2160 [SAR 1:1 "
            "DAR "
            "16:9], 23.98 fps, 23.98 tbr, 1k tbn (default) (forced)",
            "Stream #0:0(eng): Video: hevc (Main 10), yuv420p10le, 3840x2160 , 23.98 fps" },
        { "sample format details stay",
            "Stream #0:2(eng): Audio: dts (DTS-HD MA), 48000 Hz, 7.1(wide-side), s32p (24 bit) (default)",
            "Stream #0:2(eng): Audio: dts (DTS-HD MA), 48000 Hz, 7.1(wide-side), s32p (24 bit) " },
        { "first piece keeps its tbr", "25 tbr, 1k tbn", "25 tbr" },
        { "two equal groups", "Stream #0:1: Audio: aac (default) (default), 48000 Hz",
            "Stream #0:1: Audio: aac  , 48000 Hz" },
        { "no marks", "Stream #0:0: Video: rawvideo", "Stream #0:0: Video: rawvideo" },
        { "empty", "", "" },
        { "hex id and language of a current ffmpeg",
            "Stream #0:0[0x1](und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), "
            "320x240 "
            "[SAR 1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)",
            "Stream #0:0: Video: h264 (Constrained Baseline) , yuv420p(progressive), 320x240 , 697 kb/s, 25 fps" },
        { "same line without the hex id",
            "Stream #0:0(und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), 320x240 "
            "[SAR "
            "1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)",
            "Stream #0:0: Video: h264 (Constrained Baseline) , yuv420p(progressive), 320x240 , 697 kb/s, 25 fps" },
        { "unbalanced marks never fail", ") (( ]x[ , tbr", ") (( ]x[ " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoveStreamInfo(QString::fromUtf8(c.line)), QString::fromUtf8(c.expected));
    }
}

TEST(StreamLine, PlainStreamIdIsWhatMapTakes)
{
    const std::pair<const char*, const char*> cases[] = { { "0:0[0x1](und)", "0:0" }, { "0:0(eng)", "0:0" },
        { "0:1", "0:1" }, { " 0:12[0x1100] ", "0:12" }, { "", "" } };
    for (const auto& [id, plain] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(plainStreamId(QString::fromUtf8(id)), QString::fromUtf8(plain));
    }
}
