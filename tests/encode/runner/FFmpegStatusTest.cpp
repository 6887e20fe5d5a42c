// Reading ffmpeg's status output, its time and size texts, the job length,
// and the error texts that mark a failed run.

#include "encode/runner/FFmpegEngine.h"
#include "encode/runner/FFmpegStatus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const char* const kStatus10 = "frame=  480 fps= 48 q=28.0 size=    1024kB time=00:00:10.00 bitrate= 838.9kbits/s "
                              "speed=1.9x";

struct StatusCase {
    const char* name;
    Integer progressmax;
    bool rateTexts;
    std::vector<const char*> texts; // read one after the other
    Double progress;
    Integer progressvalue;
    const char* size;
    const char* fps;
    const char* bitrate;
    Integer q;
    Double progressBase = 0; // percent done by earlier runs of the job
};

TEST(FFmpegStatus, StatusLinesFillTheProgressFields)
{
    const StatusCase cases[] = {
        { "one status line", 100, true, { kStatus10, "\r" }, 10.0, 10, "1.02 MB (10.24 MB)", "( 48  FPS)",
            "( 838.9kbits/s)", 28 },
        { "an earlier time later keeps the progress but rewrites the rest", 100, true,
            { kStatus10, "\rframe=  384 fps= 40 q=31.0 size=     512kB time=00:00:08.00 bitrate= 524.3kbits/s "
                         "speed=1.6x\r" },
            10.0, 10, "512.00 KB (6.40 MB)", "( 40  FPS)", "( 524.3kbits/s)", 31 },
        { "below one second only the quantiser", 100, true,
            { "frame=   12 fps=0.0 q=23.0 size=       0kB time=00:00:00.52 bitrate=   0.0kbits/s speed=1x\r" }, 0, 0,
            "", "", "", 23 },
        { "several lines in one piece are read in order", 100, true,
            { "time=00:00:05.00 size=     500kB q=20.0 fps=10\rtime=00:00:06.00 size=     600kB q=21.0 fps=12\r" },
            6.0, 6, "600.00 KB (10.00 MB)", "(12 FPS)", "", 21 },
        { "a line cut between two reads", 100, true, { "frame= 480 fps= 48 q=28.0 size=    1024kB time=00:0", "0:10.00 "
                                                          "bitrate= 838.9kbits/s speed=1.9x\r" },
            10.0, 10, "1.02 MB (10.24 MB)", "( 48  FPS)", "( 838.9kbits/s)", 28 },
        { "an unfinished line waits", 100, true, { kStatus10 }, 0, 0, "", "", "", 0 },
        { "audio only: no fps and no quantiser", 50, true,
            { "size=     100kB time=00:00:25.00 bitrate=  32.8kbits/s speed= 50x\n" }, 50.0, 25, "100.00 KB (200.00 KB)",
            "", "(  32.8kbits/s)", 0 },
        { "unknown length: no progress and no estimate", 0, true, { kStatus10, "\n" }, 0, 10, "1.02 MB", "( 48  FPS)",
            "( 838.9kbits/s)", 28 },
        { "past the end the progress stops at 100", 10, true,
            { "frame= 300 fps=100 q=-1.0 Lsize=    2048kB time=00:00:12.00 bitrate=1398.1kbits/s speed=4x\n" }, 100.0,
            12, "2.05 MB (1.71 MB)", "(100  FPS)", "(1398.1kbits/s)", -1 },
        { "bitrate not known", 100, true,
            { "frame=   25 fps=0.0 q=1.6 size=      16kB time=00:00:01.00 bitrate=N/A speed=12.1x\r" }, 1.0, 1,
            "16.00 KB (1.60 MB)", "(0.0  FPS)", "(N/A)", 1 },
        { "bitrate at the end of the line", 100, true, { "size=      16kB time=00:00:02.00 bitrate= 65.5kbits/s\n" },
            2.0, 2, "16.00 KB (800.00 KB)", "", "( 65.5kbits/s)", 0 },
        { "without rate texts", 100, false, { kStatus10, "\r" }, 10.0, 10, "1.02 MB (10.24 MB)", "", "", 28 },
        { "time not known", 100, true, { "frame=    0 fps=0.0 q=0.0 size=       0kB time=N/A bitrate=N/A speed=N/A\r" },
            0, 0, "", "", "", 0 },
        { "negative time", 100, true, { "size=       0kB time=-00:00:00.04 bitrate=N/A speed=N/A q=5\n" }, 0, 0, "", "", "",
            5 },
        { "letter case of the markers", 100, true, { "FPS= 25 Q=30.0 SIZE= 2000kB TIME=00:00:20.00 BITRATE= 819.2kbits/s "
                                                      "speed=1x\r" },
            20.0, 20, "2.00 MB (10.00 MB)", "( 25  FPS)", "( 819.2kbits/s)", 30 },
        { "other lines are passed over", 100, true, { "Stream #0:0: Video: h264, 25 fps\nPress [q] to stop\n" }, 0, 0,
            "", "", "", 0 },
        { "a later run of a two-item disc image adds to the items before it", 120, false,
            { "size=    1000kB time=00:00:30.00 bitrate= 273.1kbits/s speed=2x\r" }, 74.0, 30, "1.00 MB (4.00 MB)", "",
            "", 0, 49 },
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        FFmpegStatus::Progress p;
        p.progressmax = c.progressmax;
        p.rateTexts = c.rateTexts;
        p.progressBase = c.progressBase;
        QString pending;
        for (const char* text : c.texts) {
            pending += QString::fromUtf8(text);
            pending.remove(0, FFmpegStatus::readText(pending, p));
        }
        EXPECT_DOUBLE_EQ(p.Encoding_Progress, c.progress);
        EXPECT_EQ(p.progressvalue, c.progressvalue);
        EXPECT_EQ(p.EncodedFileSize, QString::fromUtf8(c.size));
        EXPECT_EQ(p.Encoding_FPS, QString::fromUtf8(c.fps));
        EXPECT_EQ(p.Encoding_BITRATE, QString::fromUtf8(c.bitrate));
        EXPECT_EQ(p.qValue, c.q);
    }
}

TEST(FFmpegStatus, TimestampNoiseNeedsBothWarnings)
{
    const char* both = "[mp4 @ 0x1] Invalid timestamps stream=0, pts=5, dts=6, size=100\n"
                       "[mp4 @ 0x1] Non-monotonous DTS in output stream 0:0; previous: 6, current: 5\n";
    EXPECT_TRUE(FFmpegStatus::isTimestampNoise(QString::fromUtf8(both)));
    EXPECT_TRUE(FFmpegStatus::isTimestampNoise(QString::fromUtf8(both).toUpper()));
    EXPECT_FALSE(FFmpegStatus::isTimestampNoise(u"Invalid timestamps stream=0, pts=5"));
    EXPECT_FALSE(FFmpegStatus::isTimestampNoise(u"Non-monotonous DTS in output stream 0:0"));
}

TEST(FFmpegEngineTexts, TimesSizesAndJobLength)
{
    struct TimeCase {
        const char* text;
        Double seconds;
    };
    for (const TimeCase& c : std::initializer_list<TimeCase> { { "00:01:23.45", 83.45 }, { "N/A", 0 },
             { "12.5", 12.5 }, { "01:00:00.00", 3600 }, { "100:00:01.50", 360001.5 }, { "", 0 } }) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(FFmpegEngine::TimeToMinutes(QString::fromUtf8(c.text)), c.seconds);
    }

    struct DurationCase {
        const char* text;
        Integer seconds;
    };
    for (const DurationCase& c : std::initializer_list<DurationCase> { { " 00:00:05 ", 5 }, { "01:02:03.50", 3723 },
             { "00:00:02.00", 2 }, { "", 0 }, { "    N/A", 0 } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FFmpegEngine::TimeToSeconds(QString::fromUtf8(c.text)), c.seconds);
    }

    struct SizeCase {
        quint64 bytes;
        const char* text;
    };
    for (const SizeCase& c : std::initializer_list<SizeCase> { { 999, "999 Bytes" }, { 1000, "1.00 KB" },
             { 999999, "1000.00 KB" }, { 1000000, "1.00 MB" }, { 999999999999ULL, "1000.00 GB" },
             { 1000000000000ULL, "1.00 TB" } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FFmpegEngine::ConvertToMB(c.bytes), QString::fromUtf8(c.text));
    }

    struct LengthCase {
        const char* name;
        bool trimming;
        const char* start;
        const char* length;
        Integer seconds;
    };
    const LengthCase lengths[] = {
        { "no trimming", false, "00:00:10", "00:00:20", 60 },
        { "trimmed from a start to the end", true, "00:00:10", "0", 50 },
        { "trimmed to a length", true, "00:00:10", "00:00:20", 20 },
        { "trimming without start or length", true, "", "00:00:00", 60 },
    };
    for (const LengthCase& c : lengths) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FFmpegEngine::jobLengthSeconds(QStringLiteral("00:01:00.00"), c.trimming,
                      QString::fromUtf8(c.start), QString::fromUtf8(c.length)),
            c.seconds);
    }
}

TEST(FFmpegEngineErrors, KnownErrorTextsMarkAFailure)
{
    const char* const texts[] = { "r/-fpsmax was specified together", "file does not contain any stream",
        "Cannot allocate memory", "Invalid metadata type", "Operation not permitted", "Decoder (codec none) not found",
        "dimensions too large for", "Invalid framerate value", "Error initializing complex filters",
        "srt: Invalid data found when processing input", "Cannot find a matching stream",
        "Error initializing bitstream filter", "Unknown pixel format req", "unrecognized hwaccel",
        "not a suitable output format", "No such file or directory", "Filtering and streamcopy cannot be used together",
        "Invalid input file index", "Conversion failed", "invalid audio channel", "Could not load font",
        "cannot be used together for the same stream", "Error configuring filters", "is only allowed to be set",
        "not an encoding option", "Unable to find", "error opening filters", "not found for output",
        "expected number for async", "matches no streams", "failed to set value", "permission denied",
        "invalid frame size", "unable to find a suitable output", "incorrect codec parameter", "encoding failed",
        "resampling with input", "No such filter: 'drawtext'", "not within the main", "Error while opening encoder",
        "Can not resample", "Unrecognized option", "Unknown encoder" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString line = QStringLiteral("[any @ 0x1] ") + QString::fromUtf8(text) + QStringLiteral(" here\n");
        EXPECT_TRUE(FFmpegEngine::FFmpegErrorChecking(line));
        EXPECT_TRUE(FFmpegEngine::FFmpegErrorChecking(line.toUpper()));
        EXPECT_TRUE(FFmpegEngine::FFmpegErrorChecking(line.toLower()));
    }

    struct Case {
        const char* name;
        const char* text;
        bool failed;
    };
    const Case cases[] = {
        { "nothing printed", "", false },
        { "a clean run", "frame=   50 fps=0.0 q=-1.0 Lsize=      64kB time=00:00:02.00 bitrate= 262.1kbits/s\n", false },
        { "invalid value alone", "Invalid value 5 somewhere\n", false },
        { "for option alone", "Default for option x\n", false },
        { "invalid value with for option on another line", "Invalid value 5\nsomething for option -crf\n", true },
        { "invalid data alone is no known text", "Invalid data found when processing input\n", false },
        { "permission denied with a capital", "/out/a.mp4: Permission denied\n", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FFmpegEngine::FFmpegErrorChecking(QString::fromUtf8(c.text)), c.failed);
    }
}

} // namespace
