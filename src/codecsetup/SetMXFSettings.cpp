// The MXF set-ups: the production codecs of an MXF file and the PCM audio
// beside them.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    // MPEG-2 video: forced constant bitrate, "Manual" before "High Quality".
    void mpeg2()
    {
        Steps s;
        s.lists(4, mpeg2FrameRateRows());
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.preset(kManual);
        s.forceConstantBitrate(true);
        s.pixelFormat(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // DNxHR: every size, the DNxHD frame rates, no bitrate rows.
    void dnxhr()
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.mode(3);
        s.preset(kManual);
        s.noBitrate();
        s.preset(kHighQuality);
        s.frameRate(dnxhdFrameRateRows(), 0);
        s.pixelFormat(YUV422p);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.fourcc(QString());
    }

    // ProRes and JPEG 2000: no bitrate rows, a GOP of 240 frames.
    void intra10Bit()
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.mode(3);
        s.preset(kManual);
        s.noBitrate();
        s.preset(kHighQuality);
        s.frameRate(standardFrameRateRows(), 0);
        s.trellis(0);
        s.gopSize(QStringLiteral("240"));
        s.keyintMin(23);
        s.lookAhead(QStringLiteral("Auto"));
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.loop(false);
        s.pixelFormat(YUV422p10le);
        s.fourcc(QString());
    }

    // H.264 in MXF: intra-only (a GOP of one frame), automatic GOP off.
    void h264()
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(2);
        s.crf(20);
        s.trellis(1);
        s.gopSize(QStringLiteral("1"));
        s.keyintMin(0);
        s.qcompress(50);
        s.gopAutoSet(false);
        s.lookAhead(QStringLiteral("Auto"));
        s.motionEstimation(7);
        s.videoToolbox(false);
        s.pixelFormat(YUV420p);
        s.preset(kHighQuality);
        s.bFrames(5);
        s.fourcc(QString());
    }

    const std::vector<VideoBranch>& videoBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", mpeg2 },
            { u"DNxHD", dnxhdDefaults },
            { u"DNxHR", dnxhr },
            { u"PRORES", intra10Bit },
            { u"JPEG2000", intra10Bit },
            { u"H264", h264 },
        };
        return table;
    }

    using namespace AudioChoices;

    const QStringList kSixCodecs { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" };

    // Every row keeps the stream's codec where the list offers it, else
    // "PCM_S16LE", and chooses "48000Hz".
    const std::vector<Row>& audioTable()
    {
        const QStringList* r7 = &rates192k();
        const QStringList* b15 = &bitrates15();
        const QStringList* c10 = &allChannels();
        constexpr auto kLoopOff = AdvancedReset::LoopOff;
        static const std::vector<Row> rows {
            { u"PassThru", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
            { u"MPEG2VIDEO", { "PassThru", "AC3", "PCM_S16LE", "PCM_S24LE" }, u"PCM_S16LE", false, r7, 4, b15, 0, c10,
                0, AdvancedReset::None, true },
            { u"DNxHD", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
            { u"DNxHR", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
            { u"PRORES", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
            { u"JPEG2000", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
            { u"H264", kSixCodecs, u"PCM_S16LE", false, r7, 4, b15, 0, c10, 0, kLoopOff },
        };
        return rows;
    }

} // namespace

bool SetMXFSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".mxf" };
    return runVideoSetup(QStringLiteral("MXF"), kExtensions, videoBranches(), codecKey, refillLists);
}

bool SetMXFSettingsAudio(const QString& videoCodecKey) { return apply(audioTable(), videoCodecKey); }

QStringList mxfAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(audioTable(), videoCodecKey, u"MPEG2VIDEO");
}

} // namespace setCodecWindows
