// 3GP, ASF, GXF, RealMedia and AVS: the older and broadcast formats with
// their video defaults and audio choices.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    // 3GP: H.264 with a GOP of 240 frames; MPEG-4 with the quality factor at
    // the slider's minimum. Neither chooses a rate-control mode.
    void threeGP(bool h264)
    {
        Steps s;
        s.size(hsxgaSizeRows(), 1);
        s.bitrate(standardBitrateRows(), 3);
        s.frameRate(standardFrameRateRows(), 0);
        if (h264) {
            s.crf(20);
            s.trellis(1);
            s.gopSize(QStringLiteral("240"));
            s.keyintMin(23);
            s.lookAhead(QStringLiteral("40"));
            s.motionEstimation(7);
            s.pixelFormat(YUV420p);
        } else {
            s.crf(-1);
            s.loop(false);
            s.trellis(0);
            s.motionEstimation(0);
        }
    }

    const std::vector<VideoBranch>& threeGPBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", [] { threeGP(true); } },
            { u"MPEG4", [] { threeGP(false); } },
        };
        return table;
    }

    const std::vector<Row>& threeGPAudio()
    {
        static const QStringList kCodecs { "PassThru", "AAC" };
        const QStringList* r6 = &rates96k();
        const QStringList* b13 = &bitrates13();
        const QStringList* c10 = &allChannels();
        static const std::vector<Row> rows {
            { u"H264", kCodecs, u"AAC", false, r6, 0, b13, 0, c10, 0, AdvancedReset::LoopOff },
            { u"MPEG4", kCodecs, u"AAC", false, r6, 0, b13, 0, c10, 0, AdvancedReset::MotionEstimationFirst, true },
        };
        return rows;
    }

    // WMV 7 and 8: bitrate rows with the quality factor at its minimum and
    // "YUV422p"; the mode stays as it is.
    void wmv()
    {
        Steps s;
        s.standardLists();
        s.crf(-1);
        s.loop(false);
        s.trellis(0);
        s.pixelFormat(YUV422p);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    // MPEG-2 in ASF: PAL rate, "7500" and copied timestamps.
    void asfMpeg2()
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.bitrate(dvdBitrateRows(), 5);
        s.frameRate(dvdFrameRateRows(), 2);
        s.crf(-1);
        s.loop(false);
        s.trellis(0);
        s.copyTimestamps(true);
        s.motionEstimation(0);
        s.preset(kHighQuality);
        s.pixelFormat(YUV420p);
    }

    const std::vector<VideoBranch>& asfBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"WMV2", wmv },
            { u"WMV1", wmv },
            { u"MPEG2VIDEO", asfMpeg2 },
        };
        return table;
    }

    const std::vector<Row>& asfAudio()
    {
        static const QStringList kWma { "PassThru", "WMAV2", "WMAV1" };
        static const QStringList kStereo { "Original", "Mono", "Stereo" };
        const QStringList* r6 = &rates96k();
        const QStringList* b11 = &bitrates11();
        static const std::vector<Row> rows {
            { u"PassThru", kWma, u"WMAV2", false, r6, 0, b11, 0, &kStereo, 2 },
            { u"WMV2", kWma, u"WMAV2", false, r6, 0, b11, 0, &kStereo, 2 },
            { u"WMV1", kWma, u"WMAV1", false, r6, 0, b11, 0, &kStereo, 2 },
            { u"MPEG2VIDEO", { "PassThru", "PCM_S16LE", "AC3", "DTS", "MP2" }, u"AC3", false, &rates192k(), 0,
                &bitrates13(), 0, &allChannels(), 0, AdvancedReset::None, true },
        };
        return rows;
    }

    // GXF: MPEG-2 at the broadcast bitrates, forced constant; DV at PAL.
    void gxfMpeg2()
    {
        static const QStringList kSizes { "Ignore", "Original", "Custom", "720x480 (NTSC)", "720x576 (PAL)" };
        static const QStringList kBitrates { "36000", "50000", "90000" };
        Steps s;
        s.size(kSizes, 4);
        s.bitrate(kBitrates, 1);
        s.frameRate(mpeg2FrameRateRowsWith24(), 0);
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.preset(kManual);
        s.forceConstantBitrate(true);
        s.pixelFormat(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    void gxfDv()
    {
        static const QStringList kSizes { "720x480 (NTSC)", "720x576 (PAL)" };
        static const QStringList kPal { "25fps PAL" };
        Steps s;
        s.size(kSizes, 1);
        s.mode(3);
        s.preset(kManual);
        s.video.VideoBitrateManual.removeAllRows();
        s.frameRate(kPal, 0);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    const std::vector<VideoBranch>& gxfBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"MPEG2VIDEO", gxfMpeg2 },
            { u"DVVIDEO", gxfDv },
        };
        return table;
    }

    // GXF carries mono PCM at 48 kHz. "DNxHD" arrives as an item's own codec.
    const std::vector<Row>& gxfAudio()
    {
        static const QStringList kCodecs { "PassThru", "PCM_S16LE", "PCM_S24LE" };
        static const QStringList kMono { "Original", "Mono" };
        const QStringList* r7 = &rates192k();
        const QStringList* b13 = &bitrates13();
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"PCM_S16LE", false, r7, 4, b13, 0, &kMono, 1, AdvancedReset::None, true },
            { u"MPEG2VIDEO", kCodecs, u"PCM_S16LE", false, r7, 4, b13, 0, &kMono, 1, AdvancedReset::None, true },
            { u"DNxHD", kCodecs, u"PCM_S16LE", false, r7, 4, b13, 0, &kMono, 0, AdvancedReset::LoopOff },
        };
        return rows;
    }

    const std::vector<VideoBranch>& rmBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"RV20", [] { palDvdDefaults(true, false); } },
            { u"RV10", [] { palDvdDefaults(false, false); } },
        };
        return table;
    }

    const std::vector<Row>& rmAudio()
    {
        static const QStringList kCodecs { "PassThru", "AC3", "RA_144" };
        static const std::vector<Row> rows {
            { u"RV20", kCodecs, u"AC3", false, &rates96k(), 0, &bitrates13(), 0, &allChannels(), 0, AdvancedReset::None,
                true },
            { u"RV10", kCodecs, u"AC3", false, &rates96k(), 0, &bitrates13(), 0, &allChannels(), 0, AdvancedReset::None,
                true },
        };
        return rows;
    }

    const std::vector<Row>& avsAudio()
    {
        static const QStringList kCodecs { "PassThru", "AAC", "AC3" };
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"AAC", false, &rates96k(), 0, &bitrates13(), 0, &allChannels(), 0,
                AdvancedReset::None, true },
            { u"AVS", kCodecs, u"AAC", false, &rates96k(), 0, &bitrates13(), 0, &allChannels(), 0, AdvancedReset::None,
                true },
        };
        return rows;
    }

} // namespace

bool Set3GPSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".3gp", ".3g2" };
    runVideoSetup(QStringLiteral("3GP"), kExtensions, threeGPBranches(), codecKey, refillLists);
    return false;
}

bool Set3GPSettingsAudio(const QString& videoCodecKey)
{
    apply(threeGPAudio(), videoCodecKey);
    return false;
}

QStringList threeGPAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(threeGPAudio(), videoCodecKey, u"H264");
}

bool SetASFSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".wmv", ".asf", ".dvr-ms" };
    runVideoSetup(QStringLiteral("ASF"), kExtensions, asfBranches(), codecKey, refillLists);
    return false;
}

bool SetASFSettingsAudio(const QString& videoCodecKey)
{
    apply(asfAudio(), videoCodecKey);
    return false;
}

QStringList asfAudioCodecRows(const QString& videoCodecKey) { return codecRows(asfAudio(), videoCodecKey, u"WMV2"); }

bool SetGXFSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".gxf" };
    return runVideoSetup(QStringLiteral("GXF"), kExtensions, gxfBranches(), codecKey, refillLists);
}

bool SetGXFSettingsAudio(const QString& videoCodecKey) { return apply(gxfAudio(), videoCodecKey); }

QStringList gxfAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(gxfAudio(), videoCodecKey, u"MPEG2VIDEO");
}

bool SetRMSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".rm" };
    return runVideoSetup(QStringLiteral("RealMedia"), kExtensions, rmBranches(), codecKey, refillLists);
}

bool SetRMSettingsAudio(const QString& videoCodecKey) { return apply(rmAudio(), videoCodecKey); }

QStringList rmAudioCodecRows(const QString& videoCodecKey) { return codecRows(rmAudio(), videoCodecKey, u"RV20"); }

bool SetAVSSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".cavs" };
    static const std::vector<VideoBranch> kBranches { { u"AVS", [] { palDvdDefaults(true, true); } } };
    return runVideoSetup(QStringLiteral("AVS"), kExtensions, kBranches, codecKey, refillLists);
}

bool SetAVSSettingsAudio(const QString& videoCodecKey) { return apply(avsAudio(), videoCodecKey); }

QStringList avsAudioCodecRows(const QString& videoCodecKey) { return codecRows(avsAudio(), videoCodecKey, u"AVS"); }

} // namespace setCodecWindows
