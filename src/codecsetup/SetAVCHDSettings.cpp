// The AVCHD set-ups: MPEG-2, H.264 and H.265 video in a Blu-ray transport
// stream, and the audio choices beside them.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    void mpeg2()
    {
        Steps s;
        s.lists(4, mpeg2FrameRateRowsWith24());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    // H.264 with a look-ahead of 40 frames.
    void h264()
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(2);
        s.crf(20);
        s.trellis(1);
        s.gopSize(QStringLiteral("Auto"));
        s.qcompress(50);
        s.keyintMin(0);
        s.gopAutoSet(true);
        s.lookAhead(QStringLiteral("40"));
        s.motionEstimation(7);
        s.pixelFormat(YUV420p);
        s.preset(kHighQuality);
        s.bFrames(5);
        s.fourcc(QString());
    }

    // H.265: VideoToolbox where the program has it, then the "hvc1" tag last.
    void h265()
    {
        x265Opening();
        Steps s;
        s.videoToolboxWhereAvailable();
        s.quality(55);
        s.fourcc(QStringLiteral("hvc1"));
    }

    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", mpeg2 },
            { u"H264", h264 },
            { u"H265", h265 },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kCodecs { "PassThru", "AC3", "AAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };

    // Every row keeps the stream's codec where the list offers it, else "AC3".
    const std::vector<Row>& audioTable()
    {
        const QStringList* r7 = &rates192k();
        const QStringList* b13 = &bitrates13();
        const QStringList* c10 = &allChannels();
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"AC3", false, r7, 0, b13, 0, c10, 0, AdvancedReset::None, true },
            { u"MPEG2VIDEO", kCodecs, u"AC3", false, r7, 0, b13, 0, c10, 0, AdvancedReset::None, true },
            { u"H264", kCodecs, u"AC3", false, r7, 0, b13, 0, c10, 0, AdvancedReset::LoopOff },
            { u"H265", kCodecs, u"AC3", false, r7, 0, b13, 0, c10, 0, AdvancedReset::LoopOff },
        };
        return rows;
    }

} // namespace

bool SetAVCHDSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".m2ts", ".mts" };
    return runVideoSetup(QStringLiteral("AVCHD"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetAVCHDSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList avchdAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
