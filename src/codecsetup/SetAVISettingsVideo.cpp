// The AVI video set-up and the defaults of every AVI video codec. The
// uncompressed V210, V308 and V410 get no video defaults: their branch fills
// the audio window's lists instead.

#include "codecsetup/AudioChoices.h"
#include "codecsetup/VideoSetupSteps.h"
#include "codecsetup/setCodecWindows.h"

#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"

#include <functional>
#include <vector>

namespace setCodecWindows {

const QStringList& aviExtensionRows()
{
    static const QStringList rows { ".avi", ".amv", ".mtv" };
    return rows;
}

namespace {

    const QStringList kMPEG4FrameRates { "Original", "20fps", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps",
        "59.94fps" };
    const QStringList kDVSizes { "720x480 (NTSC)", "720x576 (PAL)" };
    const QStringList kPALFrameRate { "25fps PAL" };

    // The GOP options the H.264 branches end with.
    void x264Gop(Steps& s)
    {
        s.gopSize(QStringLiteral("Auto"));
        s.lookAhead(QStringLiteral("Auto"));
        s.qcompress(50);
        s.keyintMin(0);
        s.gopAutoSet(true);
        s.videoToolbox(false);
    }

    void h264()
    {
        Steps s;
        s.standardLists();
        s.preset(kHighQuality);
        s.crf(20);
        s.mode(2);
        x264Gop(s);
    }

    void h264rgb()
    {
        Steps s;
        s.standardLists();
        s.preset(kHighQuality);
        s.mode(2);
        s.crf(20);
        s.pixelFormat(RGB24);
        x264Gop(s);
    }

    // H.265 as elsewhere but without B-frames and x265 preset steps or a tag.
    void h265()
    {
        Steps s;
        s.standardLists();
        s.mode(2);
        s.crfx265(2500);
        s.trellis(1);
        s.gopSize(QStringLiteral("Auto"));
        s.keyintMin(0);
        s.gopAutoSet(true);
        s.lookAhead(QStringLiteral("Auto"));
        s.qcompress(60);
        s.motionEstimation(7);
        s.pixelFormat(YUV420p);
        s.loop(false);
        s.preset(kHighQuality);
        s.x265MotionRange(57);
        s.x265MotionMethod(1);
        s.x265Subme(2);
        s.videoToolbox(false);
        s.videoToolboxWhereAvailable();
        s.quality(55);
    }

    // Bitrate mode on the given lists with "High Quality", before or after
    // the mode as the codec has it.
    void bitrateOnly(const QStringList& sizes, int bitrateRow, const QStringList& frameRates, bool presetFirst)
    {
        Steps s;
        s.size(sizes, 1);
        s.bitrate(standardBitrateRows(), bitrateRow);
        s.frameRate(frameRates, 0);
        if (presetFirst) {
            s.preset(kHighQuality);
            s.mode(3);
        } else {
            s.mode(3);
            s.preset(kHighQuality);
        }
    }

    // Xvid keeps the rate-control mode it finds.
    void xvid()
    {
        Steps s;
        s.size(hsxgaSizeRows(), 1);
        s.bitrate(standardBitrateRows(), 3);
        s.frameRate(kMPEG4FrameRates, 0);
        s.preset(kHighQuality);
    }

    void dx50()
    {
        bitrateOnly(standardSizeRows(), 3, kMPEG4FrameRates, true);
        Steps().fourcc(QStringLiteral("DX50"));
    }

    // DV: the two DV sizes, PAL's frame rate and no bitrate rows.
    void dvvideo()
    {
        Steps s;
        s.size(kDVSizes, 1);
        s.mode(3);
        s.preset(kManual);
        s.video.VideoBitrateManual.removeAllRows();
        s.frameRate(kPALFrameRate, 0);
        s.preset(kHighQuality);
    }

    // The intra and uncompressed codecs: bitrate mode, the loop filter and
    // trellis off, the pixel format row `pixelRow` (-1: none), EPZS, no tag,
    // default B-frames and "High Quality".
    void intra(int pixelRow)
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (pixelRow >= 0)
            s.pixelFormat(pixelRow);
        s.motionEstimation(0);
        s.fourcc(QString());
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    // As intra(), the pixel format after the B-frames and the tag last.
    void intraTagLast(int pixelRow, bool pixelAfterBFrames)
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (!pixelAfterBFrames)
            s.pixelFormat(pixelRow);
        s.motionEstimation(0);
        s.bFrames(0);
        if (pixelAfterBFrames)
            s.pixelFormat(pixelRow);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    void ffv1()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    void av1()
    {
        Steps s;
        s.standardLists();
        s.mode(2);
        s.crf(20);
        s.av1Encoder(av1EncoderRow());
        s.av1HierarchyLevel(1);
        s.av1Preset(10);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
    }

    // V210, V308 and V410: the audio codecs an uncompressed AVI carries.
    void rawAudio(const char16_t* defaultCodec)
    {
        using namespace AudioChoices;
        static const QStringList kCodecs { "PassThru", "AC3", "ALAC", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE",
            "PCM_S64LE" };
        const Row row { u"", kCodecs, defaultCodec, false, &rates192k(), 0, &bitrates15(), 0, &allChannels(), 0 };
        AudioChoices::fill(row);
    }

    // The codec keys in the order they are tested. "PassThru", "HAP",
    // "PRORES" and "R10K" have none; "YUV4" and "H265" have theirs even
    // where the list does not offer them.
    const std::vector<VideoBranch>& branches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", h264 },
            { u"H264RGB", h264rgb },
            { u"H265", h265 },
            { u"MSMPEG4", [] { bitrateOnly(standardSizeRows(), 4, mpeg2FrameRateRows(), false); } },
            { u"MPEG4", [] { bitrateOnly(standardSizeRows(), 3, kMPEG4FrameRates, false); } },
            { u"XVID", xvid },
            { u"DX50", dx50 },
            { u"DVVIDEO", dvvideo },
            { u"MJPEG", [] { bitrateOnly(standardSizeRows(), 3, standardFrameRateRows(), false); } },
            { u"HUFFYUV", [] { bitrateOnly(standardSizeRows(), 3, standardFrameRateRows(), false); } },
            { u"UTVIDEO", [] { intra(YUV422p); } },
            { u"RAWVIDEO", [] { intra(-1); } },
            { u"AMV", [] { intra(-1); } },
            { u"FFV1", ffv1 },
            { u"AV1", av1 },
            { u"CINEFORM HD", [] { intraTagLast(YUV422p10le, true); } },
            { u"Y41P", [] { intraTagLast(YUV411p, false); } },
            { u"YUV4", [] { intraTagLast(YUV411p, false); } },
            { u"V210", [] { rawAudio(u"PCM_S16LE"); } },
            { u"V308", [] { rawAudio(u"AC3"); } },
            { u"V410", [] { rawAudio(u"PCM_S16LE"); } },
            { u"V408", [] { intraTagLast(YUV444p10le, false); } },
        };
        return table;
    }

} // namespace

bool SetAVISettingsVideo(const QString& codecKey, bool refillLists)
{
    return runVideoSetup(QStringLiteral("AVI"), aviExtensionRows(), branches(), codecKey, refillLists);
}

} // namespace setCodecWindows
