// The MPEG transport stream set-ups: the video defaults of its seven codecs
// and the audio choices beside each.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    // MPEG-1 and MPEG-2 video: bitrate mode, bitstream conversion off;
    // MPEG-1 also copies the timestamps.
    void mpegVideo(int bitrateRow, bool copyTimestamps)
    {
        Steps s;
        s.lists(bitrateRow, mpeg2FrameRateRows());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (copyTimestamps)
            s.copyTimestamps(true);
        s.motionEstimation(0);
        s.h264Bitstream(false);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    void mpeg4()
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // H.264 forces a constant frame rate; H.264 RGB chooses its pixel format
    // instead.
    void h264(bool rgb)
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(2);
        s.crf(20);
        s.trellis(1);
        s.gopSize(QStringLiteral("Auto"));
        s.keyintMin(0);
        s.qcompress(50);
        s.gopAutoSet(true);
        s.lookAhead(QStringLiteral("Auto"));
        s.motionEstimation(7);
        if (rgb)
            s.pixelFormat(RGB24);
        s.preset(kHighQuality);
        if (!rgb)
            s.forceConstantFrameRate(true);
        s.bFrames(5);
        s.videoToolbox(false);
        s.fourcc(QString());
    }

    // The codec keys in the order they are tested. Copying the video turns
    // its bitstream to start-code form, as a transport stream carries it.
    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"PassThru", [] { Steps().h264Bitstream(true); } },
            { u"MPEG2VIDEO", [] { mpegVideo(4, false); } },
            { u"MPEG1VIDEO", [] { mpegVideo(3, true); } },
            { u"H264", [] { h264(false); } },
            { u"H264RGB", [] { h264(true); } },
            { u"MPEG4", mpeg4 },
            { u"H265", x265Defaults },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kCopyCodecs { "PassThru", "AC3", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS", "PCM_S16BE" };
    const QStringList kH264Codecs { "PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "PCM_S16BE", "PCM_S24BE",
        "PCM_S32BE", "DTS", "OPUS", "TRUEHD" };
    // H.265's list holds the little-endian 16-bit PCM.
    const QStringList kH265Codecs { "PassThru", "AAC", "AC3", "EAC3", "MP2", "MP3", "PCM_S16LE", "PCM_S24BE",
        "PCM_S32BE", "DTS", "OPUS", "TRUEHD" };

    constexpr bool kAlways = true;
    constexpr bool kEnable = true;
    constexpr auto kNone = AdvancedReset::None;
    constexpr auto kLoopOff = AdvancedReset::LoopOff;

    // Tested from the top. Only "PassThru" keeps the stream's own codec;
    // every row chooses "48000Hz" and "384kbit/s".
    const std::vector<Row>& audioTable()
    {
        const QStringList* r6 = &rates96k();
        const QStringList* b13 = &bitrates13();
        const QStringList* c10 = &allChannels();
        static const std::vector<Row> rows {
            { u"PassThru", kCopyCodecs, u"AC3", false, r6, 4, b13, 8, c10, 0, kNone, kEnable },
            { u"MPEG2VIDEO", kCopyCodecs, u"AC3", kAlways, r6, 4, b13, 8, c10, 0, kNone, kEnable },
            { u"MPEG1VIDEO", { "PassThru", "AAC", "MP3", "MP2", "SMPTE 302M", "OPUS" }, u"MP3", kAlways, &rates48k(), 4,
                b13, 8, &monoStereo(), 1, kNone, kEnable },
            { u"H264", kH264Codecs, u"AC3", kAlways, r6, 4, b13, 8, c10, 0, kLoopOff },
            { u"H264RGB", kH264Codecs, u"AC3", kAlways, r6, 4, b13, 8, c10, 0, kLoopOff },
            { u"MPEG4", { "PassThru", "AAC", "MP3", "SMPTE 302M", "OPUS", "DTS" }, u"MP3", kAlways, r6, 4, b13, 8, c10,
                0, AdvancedReset::MotionEstimationFirst, kEnable },
            { u"H265", kH265Codecs, u"AC3", kAlways, r6, 4, b13, 8, c10, 0, kLoopOff, kEnable },
        };
        return rows;
    }

} // namespace

bool SetMPEGTSSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".ts" };
    return runVideoSetup(QStringLiteral("MPEG TS"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetMPEGTSSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList mpegtsAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
