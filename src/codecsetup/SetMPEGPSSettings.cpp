// The MPEG program stream set-ups (".ps"): five video codecs and the audio
// choices beside each.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    // MPEG-1 and MPEG-2 video convert an H.264 bitstream to start-code form;
    // MPEG-1 also copies the timestamps.
    void mpegVideo(int bitrateRow, bool copyTimestamps)
    {
        Steps s;
        s.lists(bitrateRow, mpeg2FrameRateRowsWith24());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (copyTimestamps)
            s.copyTimestamps(true);
        s.motionEstimation(0);
        s.h264Bitstream(true);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    void h264()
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
        s.lookAhead(QStringLiteral("40"));
        s.motionEstimation(7);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // MPEG-4: the preset before the quantiser difference and the GOP.
    void mpeg4()
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.preset(kHighQuality);
        s.qdiff(60);
        s.gopSize(QStringLiteral("Auto"));
        s.keyintMin(0);
        s.gopAutoSet(true);
        s.fourcc(QString());
    }

    // H.265 with a look-ahead of 40 frames and no B-frame step.
    void h265()
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(2);
        s.crfx265(2500);
        s.trellis(1);
        s.gopSize(QStringLiteral("Auto"));
        s.keyintMin(0);
        s.gopAutoSet(true);
        s.lookAhead(QStringLiteral("40"));
        s.qcompress(50);
        s.motionEstimation(7);
        s.pixelFormat(YUV420p);
        s.loop(false);
        s.preset(kHighQuality);
        s.x265MotionRange(57);
        s.x265MotionMethod(1);
        s.x265Subme(2);
        s.x265Preset(4);
        s.fourcc(QStringLiteral("hvc1"));
        s.videoToolboxWhereAvailable();
        s.quality(55);
    }

    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", [] { mpegVideo(4, false); } },
            { u"MPEG1VIDEO", [] { mpegVideo(3, true); } },
            { u"H264", h264 },
            { u"MPEG4", mpeg4 },
            { u"H265", h265 },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kCopyCodecs { "PassThru", "AC3", "MP3", "MP2", "SMPTE 302M", "PCM_S16BE", "PCM_DVD", "DTS" };
    const QStringList kH26xCodecs { "PassThru", "AC3", "EAC3", "PCM_S16BE", "PCM_DVD", "DTS" };

    // Tested from the top. Only "PassThru" keeps the stream's own codec.
    const std::vector<Row>& audioTable()
    {
        const QStringList* b15 = &bitrates15();
        const QStringList* c10 = &allChannels();
        constexpr bool kAlways = true;
        constexpr bool kEnable = true;
        constexpr auto kNone = AdvancedReset::None;
        constexpr auto kLoopOff = AdvancedReset::LoopOff;
        static const std::vector<Row> rows {
            { u"PassThru", kCopyCodecs, u"AC3", false, &rates96k(), 0, b15, 0, c10, 0, kNone, kEnable },
            { u"MPEG2VIDEO", kCopyCodecs, u"AC3", kAlways, &rates96k(), 0, b15, 0, c10, 0, kNone, kEnable },
            { u"MPEG1VIDEO", { "PassThru", "MP3", "MP2", "SMPTE 302M" }, u"MP3", kAlways, &rates48k(), 0, b15, 0,
                &monoStereo(), 1, kNone, kEnable },
            { u"H264", kH26xCodecs, u"AC3", kAlways, &rates192k(), 0, b15, 0, c10, 0, kLoopOff },
            { u"MPEG4", { "PassThru", "MP3", "SMPTE 302M" }, u"MP3", kAlways, &rates96k(), 0, b15, 0, c10, 0,
                AdvancedReset::MotionEstimationFirst, kEnable },
            { u"H265", kH26xCodecs, u"AC3", kAlways, &rates192k(), 0, b15, 0, c10, 0, kLoopOff, kEnable },
        };
        return rows;
    }

} // namespace

bool SetMPEGPSSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".ps", ".m2p" };
    return runVideoSetup(QStringLiteral("MPEG PS"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetMPEGPSSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList mpegpsAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
