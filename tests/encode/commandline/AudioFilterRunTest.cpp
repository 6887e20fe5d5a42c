// The audio filter chain through the real ffmpeg: every kind is accepted on a
// one-second clip, and a merge of external files makes one stereo stream.

#include "encode/commandline/CompilerFixture.h"

#include "model/AudioObject.h"
#include "model/FilterObject.h"

#include <QFile>

#include <functional>

using namespace EncodeFunctions;

namespace {

class AudioFilterRun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    }

    static FilterObject& addFilter(batchObject& item, const QString& type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // One second of a stereo tone at 48 kHz.
    static QString stereoClip()
    {
        return TestSupport::makeMedia(QStringLiteral("audio-filters-stereo.wav"),
            { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-af",
                "aformat=channel_layouts=stereo", "-c:a", "pcm_s16le" });
    }


    static QString probe(const QString& file, const QString& entries)
    {
        return TestSupport::runProgram(
            QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", entries, "-of", "csv=p=0", file })
            .trimmed();
    }
};

TEST_F(AudioFilterRun, FfmpegAcceptsEveryKind)
{
    const QString clip = stereoClip();
    ASSERT_FALSE(clip.isEmpty());
    struct Case {
        const char* kind;
        std::function<void(FilterObject&)> setup;
    };
    const Case cases[] = {
        { "Pad Frames",
            [](FilterObject& f) {
                f.tPadAutoPadAudio = true;
                f.tPadStartFrames = 5;
            } },
        { "Audio Tempo", [](FilterObject& f) { f.Atempo = 150; } },
        { "Audio Fade-In Fade-Out",
            [](FilterObject& f) {
                f.AudioFadeIn = 0.25;
                f.AudioFadeOut = 0.5;
            } },
        { "Audio Reverse", [](FilterObject& f) { f.AudioReverse = true; } },
        { "Audio Delay",
            [](FilterObject& f) {
                f.ADelayCh1 = "500";
                f.ADelayCh3 = "200";
                f.ADelayAll = true;
            } },
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "PTS-STARTPTS "; } },
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "if(eq(N,0),0,PTS) [first at zero]"; } },
        { "Adjust Volume",
            [](FilterObject& f) {
                f.Volume = -6;
                f.VolumeClipping = true;
            } },
        { "Adjust Volume",
            [](FilterObject& f) {
                f.Volumedb = 1;
                f.Volume = 150;
            } },
        { "Dynamic Normalizer",
            [](FilterObject& f) {
                f.DynaudnormF = 500;
                f.DynaudnormG = 31;
                f.DynaudnormP = 95;
                f.DynaudnormM = 10;
                f.DynaudnormR = 50;
                f.DynaudnormB = true;
            } },
        { "Loudness Normalization", [](FilterObject& f) { f.LoudNormDualMono = true; } },
        { "Earwax", [](FilterObject& f) { f.Earwax = true; } },
        { "Bauer stereo to binaural", [](FilterObject& f) { f.bs2bProfile = 1; } },
        { "Bauer stereo to binaural",
            [](FilterObject& f) {
                f.bs2bProfile = 3;
                f.bs2bFcut = 700;
                f.bs2bFeed = 45;
            } },
        { "Declick", [](FilterObject&) {} },
        { "Exciter", [](FilterObject&) {} },
        { "DC Shift", [](FilterObject&) {} },
        { "DC Shift",
            [](FilterObject& f) {
                f.ADCShift = 200;
                f.ADCLimiter = 100;
            } },
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherScale = 100;
                f.AResampleFilterScale = 32;
                f.AResamplePhaseShift = 10;
                f.AResampleCutoff = 97;
            } },
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherMethod = 5;
                f.AResampleDitherScale = 50;
                f.AResampleFilterScale = 64;
                f.AResampleFilterType = 3;
                f.AResampleDitherSamples = 2;
                f.AResamplePhaseShift = 20;
                f.AResampleCutoff = 90;
                f.AResampleAsync = "1 (enable filling and trimming)";
                f.AResampleLinInterpolation = true;
                f.AResamplerRematrixMaxval = true;
            } },
        { "Channel Mapping",
            [](FilterObject& f) {
                f.ChannelMappingLayout = 1;
                f.ChannelMappingFL = 1;
            } },
        { "Channel Mapping", [](FilterObject& f) { f.ChannelMappingFC = 1; } },
        { "Channel Mapping",
            [](FilterObject& f) {
                f.ChannelMappingLayout = 12;
                f.ChannelMappingFR = 1;
                f.ChannelMappingMC = 1;
            } },
    };
    const QString out = folder + QStringLiteral("/out/filtered.wav");
    for (const Case& c : cases) {
        Properties::batchList.clear();
        batchObject& item = addItem(clip);
        item.VideoFPS = QStringLiteral("25 fps");
        item.PlayTime = QStringLiteral("00:00:01.00");
        c.setup(addFilter(item, QString::fromLatin1(c.kind)));
        const QString option = compileAudioFilterOptions(lastIndex());
        SCOPED_TRACE(std::string(c.kind) + ":" + option.toStdString());
        ASSERT_FALSE(option.isEmpty());
        EXPECT_EQ(ffmpegComplaints(QStringLiteral(" -i ") + ShellWords::escape(clip) + option, out), QString());
    }
}

// The loudness normaliser hands on 192 kHz: without a chosen rate the
// output keeps the source's, which AAC also takes; a chosen rate wins.
TEST_F(AudioFilterRun, LoudnessNormalisationKeepsTheSourceOrChosenRate)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("audio-filters-44k.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1", "-c:a", "pcm_s16le" });
    ASSERT_FALSE(clip.isEmpty());
    const struct {
        const char* codec;
        const char* rate; // the stream's rate row
        const char* extension;
        const char* probed;
    } cases[] = {
        { "AAC", "Original", ".m4a", "aac,44100" },
        { "AAC", "", ".m4a", "aac,44100" },
        { "FLAC", "Original", ".flac", "flac,44100" },
        { "AAC", "32000", ".m4a", "aac,32000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " at \"" + c.rate + "\"");
        Properties::batchList.clear();
        batchObject& item = addItem(clip);
        item.AudioStreams = QStringLiteral("Stream #0:0: Audio: pcm_s16le ([1][0][0][0] / 0x0001), 44100 Hz, mono, "
                                           "s16, 705 kb/s\n");
        item.AudioSampleRate = QStringLiteral("44100");
        item.AudioChannels = QStringLiteral("1");
        item.PlayTime = QStringLiteral("00:00:01.00");
        auto stream = std::make_shared<AudioObject>();
        stream->codec = QString::fromLatin1(c.codec);
        stream->sampelrate = QString::fromLatin1(c.rate);
        item.EncodeAudioStreamsObjects.push_back(stream);
        addFilter(item, QStringLiteral("Loudness Normalization"));
        const QString options = compileAudioFilterOptions(lastIndex()) + compileAudioOptions(lastIndex());
        SCOPED_TRACE(options.toStdString());
        const QString out = folder + QStringLiteral("/out/normalised") + QLatin1String(c.extension);
        QFile::remove(out);
        EXPECT_EQ(ffmpegComplaints(QStringLiteral(" -i ") + ShellWords::escape(clip) + options, out), QString());
        EXPECT_EQ(probe(out, QStringLiteral("stream=codec_name,sample_rate")), QLatin1String(c.probed));
    }
}

TEST_F(AudioFilterRun, MergeOfTwoMonoFilesIsOneStereoStream)
{
    const QString clip = stereoClip();
    ASSERT_FALSE(clip.isEmpty());
    // Two mono tones whose names ask for every escape of the graph.
    const QString left = folder + QStringLiteral("/it's: left, [1].wav");
    const QString right = folder + QStringLiteral("/right; $(no) `x`.wav");
    for (const auto& [path, frequency] : { std::pair { left, 440 }, std::pair { right, 880 } }) {
        int rc = -1;
        TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-nostdin", "-y", "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=1").arg(frequency), path },
            &rc);
        ASSERT_EQ(rc, 0);
    }
    batchObject& item = addItem(clip);
    FilterObject& merge = addFilter(item, "Audio Merge");
    merge.AmergeMode = 1;
    merge.AmergeLayOut2 = 0;
    merge.AMergeExtFile0 = FileRef(left);
    merge.AMergeExtFile1 = FileRef(right);
    const QString option = compileAudioFilterOptions(lastIndex());
    ASSERT_TRUE(option.startsWith(QStringLiteral(" -filter_complex '"))) << option.toStdString();

    const QString out = folder + QStringLiteral("/out/merged.wav");
    EXPECT_EQ(ffmpegComplaints(QStringLiteral(" -i ") + ShellWords::escape(clip) + option, out), QString());
    EXPECT_EQ(probe(out, QStringLiteral("stream=codec_type,channels")), QStringLiteral("audio,2"));
}

} // namespace
