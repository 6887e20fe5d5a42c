// The web formats: FLV, OGG and WebM with their audio choices, and the
// image formats WebP, animated GIF and animated PNG, which carry no audio.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/VideoSetupSteps.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    // FLV: H.264 in constant quality, Sorenson and the screen codecs in
    // bitrate mode; the screen codecs keep a GOP of 240 frames in BGR.
    void flvVideo(bool h264, bool screen)
    {
        Steps s;
        s.lists(3, standardFrameRateRows());
        s.mode(h264 ? 2 : 3);
        if (h264)
            s.crf(20);
        s.trellis(1);
        s.gopSize(screen ? QStringLiteral("240") : QStringLiteral("Auto"));
        s.keyintMin(screen ? 23 : 0);
        if (!screen)
            s.gopAutoSet(true);
        s.lookAhead(QStringLiteral("40"));
        s.motionEstimation(h264 ? 7 : 0);
        if (h264)
            s.videoToolbox(false);
        s.macroblockDecision(0);
        s.pixelFormat(screen ? BGR24 : YUV420p);
        if (!h264)
            s.bFrames(0);
    }

    const std::vector<VideoBranch>& flvBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", [] { flvVideo(true, false); } },
            { u"SORENSON", [] { flvVideo(false, false); } },
            { u"SCREEN VIDEO", [] { flvVideo(false, true); } },
            { u"SCREEN VIDEO 2", [] { flvVideo(false, true); } },
        };
        return table;
    }

    const std::vector<Row>& flvAudio()
    {
        static const QStringList kH264 { "PassThru", "AAC", "AC3", "EAC3", "PCM_S16LE", "PCM_S24LE", "DTS" };
        static const QStringList kScreen { "PassThru", "AAC", "MP3" };
        const QStringList* b15 = &bitrates15();
        const QStringList* c10 = &allChannels();
        constexpr auto kLoopOff = AdvancedReset::LoopOff;
        static const std::vector<Row> rows {
            { u"PassThru", kH264, u"AAC", false, &rates192k(), 0, b15, 0, c10, 0, kLoopOff },
            { u"H264", kH264, u"AAC", false, &rates192k(), 0, b15, 0, c10, 0, kLoopOff },
            { u"SCREEN VIDEO", kScreen, u"AAC", false, &rates96k(), 0, b15, 0, c10, 0, kLoopOff },
            { u"SCREEN VIDEO 2", kScreen, u"AAC", false, &rates96k(), 0, b15, 0, c10, 0, kLoopOff },
            { u"SORENSON", { "PassThru", "AAC", "MP3", "PCM_S16LE", "ADPCM_SWF", "SPEEX" }, u"AAC", false, &rates192k(),
                0, b15, 0, c10, 0, kLoopOff },
        };
        return rows;
    }

    // Theora and Dirac take the same defaults.
    void oggVideo()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.pixelFormat(YUV422p);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    const std::vector<VideoBranch>& oggBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"THEORA", oggVideo },
            { u"DIRAC", oggVideo },
        };
        return table;
    }

    const std::vector<Row>& oggAudio()
    {
        static const QStringList kCodecs { "PassThru", "OGG", "FLAC", "SPEEX", "OPUS" };
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"OGG", false, &rates192k(), 0, &bitrates13(), 0, &allChannels(), 0 },
            { u"THEORA", kCodecs, u"OGG", false, &rates192k(), 0, &bitrates13(), 0, &allChannels(), 0 },
            { u"DIRAC", kCodecs, u"OGG", false, &rates192k(), 0, &bitrates13(), 0, &allChannels(), 0 },
        };
        return rows;
    }

    // VP8 and VP9: bitrate mode on "7500"; VP9 copies the timestamps and
    // chooses the pixel format before the B-frames.
    void vpx(bool vp9)
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.bitrate(dvdBitrateRows(), 5);
        s.frameRate(standardFrameRateRows(), 0);
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (vp9)
            s.copyTimestamps(true);
        s.motionEstimation(0);
        if (vp9) {
            s.pixelFormat(YUV420p);
            s.bFrames(0);
        } else {
            s.bFrames(0);
            s.pixelFormat(YUV420p);
        }
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // AV1 in WebM: quality factor 50 and the GOP multiplier "x10"; the mode
    // and the encoder stay as they are.
    void webmAv1()
    {
        Steps s;
        s.standardLists();
        s.crf(50);
        s.gopMultiplier(2);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    const std::vector<VideoBranch>& webmBranches()
    {
        static const std::vector<VideoBranch> table {
            { u"VP8", [] { vpx(false); } },
            { u"VP9", [] { vpx(true); } },
            { u"AV1", webmAv1 },
        };
        return table;
    }

    const std::vector<Row>& webmAudio()
    {
        static const QStringList kCodecs { "PassThru", "OGG", "OPUS" };
        const QStringList* r5 = &rates48k();
        const QStringList* b11 = &bitrates11();
        const QStringList* c10 = &allChannels();
        constexpr auto kNone = AdvancedReset::None;
        static const std::vector<Row> rows {
            { u"PassThru", kCodecs, u"OGG", false, r5, 0, b11, 0, c10, 0, kNone, true },
            { u"VP8", kCodecs, u"OGG", false, r5, 0, b11, 0, c10, 0, kNone, true },
            { u"VP9", kCodecs, u"OGG", false, r5, 0, b11, 0, c10, 0, kNone, true },
            { u"AV1", kCodecs, u"OGG", false, r5, 0, b11, 0, c10, 0, kNone, true },
        };
        return rows;
    }

    void webp()
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.bitrate(dvdBitrateRows(), 5);
        s.frameRate(standardFrameRateRows(), 0);
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.pixelFormat(YUV420p);
        s.preset(kHighQuality);
    }

    // GIF and APNG start small: "320x200 (CGA)"; APNG at 15 frames a second.
    void animatedImage(bool gif)
    {
        Steps s;
        s.size(hsxgaSizeRows(), 6);
        s.bitrate(standardBitrateRows(), 3);
        s.frameRate(standardFrameRateRows(), gif ? 0 : 2);
        s.crf(20);
        s.trellis(1);
        if (gif) {
            s.gopSize(QStringLiteral("240"));
            s.keyintMin(23);
            s.lookAhead(QStringLiteral("40"));
            s.motionEstimation(7);
        }
        s.pixelFormat(YUV420p);
        if (gif)
            s.gifLoops(0);
    }

} // namespace

bool SetFLVSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".flv" };
    return runVideoSetup(QStringLiteral("FLV"), kExtensions, flvBranches(), codecKey, refillLists);
}

bool SetFLVSettingsAudio(const QString& videoCodecKey) { return apply(flvAudio(), videoCodecKey); }

QStringList flvAudioCodecRows(const QString& videoCodecKey)
{
    return codecRows(flvAudio(), videoCodecKey, u"SORENSON");
}

bool SetOGGSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".ogg", ".ogv", ".ogm" };
    return runVideoSetup(QStringLiteral("OGG"), kExtensions, oggBranches(), codecKey, refillLists);
}

bool SetOGGSettingsAudio(const QString& videoCodecKey) { return apply(oggAudio(), videoCodecKey); }

QStringList oggAudioCodecRows(const QString& videoCodecKey) { return codecRows(oggAudio(), videoCodecKey, u"THEORA"); }

bool SetWEBMSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".webm" };
    return runVideoSetup(QStringLiteral("WEBM"), kExtensions, webmBranches(), codecKey, refillLists);
}

bool SetWEBMSettingsAudio(const QString& videoCodecKey) { return apply(webmAudio(), videoCodecKey); }

QStringList webmAudioCodecRows(const QString& videoCodecKey) { return codecRows(webmAudio(), videoCodecKey, u"VP8"); }

bool SetWEBPSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".webp" };
    static const std::vector<VideoBranch> kBranches { { u"WEBP", webp } };
    return runVideoSetup(QStringLiteral("WEBP"), kExtensions, kBranches, codecKey, refillLists);
}

bool SetGIFSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".gif" };
    static const std::vector<VideoBranch> kBranches { { u"GIF", [] { animatedImage(true); } } };
    return runVideoSetup(QStringLiteral("GIF"), kExtensions, kBranches, codecKey, refillLists);
}

bool SetAPNGSettingsVideo(const QString& codecKey, bool refillLists)
{
    static const QStringList kExtensions { ".png", ".apng" };
    static const std::vector<VideoBranch> kBranches { { u"APNG", [] { animatedImage(false); } } };
    return runVideoSetup(QStringLiteral("APNG"), kExtensions, kBranches, codecKey, refillLists);
}

} // namespace setCodecWindows
