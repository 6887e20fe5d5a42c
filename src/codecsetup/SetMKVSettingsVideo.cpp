// The MKV video set-up and the defaults of every MKV video codec.
//
// Each branch is a fixed sequence of control assignments; its order matters,
// since the handlers of the frame-rate and preset controls derive the bitrate
// from what the window shows at that moment, and the handlers of the mode
// buttons and check boxes change other controls on the way.

#include "codecsetup/VideoSetupSteps.h"
#include "codecsetup/setCodecWindows.h"

#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"

#include <functional>
#include <vector>

namespace setCodecWindows {

const QStringList& mkvExtensionRows()
{
    static const QStringList rows { ".mkv", ".yuv", ".mka" };
    return rows;
}

namespace {

    // MPEG-1 video's frame rates; "24fps" comes last.
    const QStringList kMPEG1FrameRates { "Original", "20fps", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps",
        "59.94fps", "24fps" };

    // MPEG-2 video: its own frame rates, copied timestamps; the motion
    // estimation stays as it is.
    void mpeg2()
    {
        Steps s;
        s.size(standardSizeRows(), 1);
        s.bitrate(standardBitrateRows(), 4);
        s.frameRate(mpeg2FrameRateRows(), 0);
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        s.copyTimestamps(true);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // The opening MPEG-4, Theora and Xvid share: bitrate mode on the standard
    // lists, loop filter and trellis off.
    Steps mpeg4Opening()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        return s;
    }

    void mpeg4()
    {
        Steps s = mpeg4Opening();
        s.bFrames(0);
        s.preset(kHighQuality);
        s.directPrediction(0);
        s.fourcc(QString());
    }

    void theora()
    {
        Steps s = mpeg4Opening();
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // Xvid: rate-distortion macroblock decision and a GOP of 200 frames.
    void xvid()
    {
        Steps s = mpeg4Opening();
        s.macroblockDecision(2);
        s.bFrames(0);
        s.gopSize(QStringLiteral("200"));
        s.motionEstimation(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // VP8 and VP9 differ only in the order of the look-ahead and the motion
    // estimation.
    void vpx(bool lookAheadFirst)
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.loop(false);
        s.trellis(0);
        if (lookAheadFirst) {
            s.lookAhead(QStringLiteral("Auto"));
            s.motionEstimation(0);
        } else {
            s.motionEstimation(0);
            s.lookAhead(QStringLiteral("Auto"));
        }
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // QuickTime RLE: the pixel format right after the mode.
    void quicktimeRle()
    {
        Steps s;
        s.standardLists();
        s.mode(3);
        s.pixelFormat(RGB24);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.preset(kHighQuality);
        s.fourcc(QString());
    }

    // The codec keys in the order they are tested. "PassThru" and "HAP" have
    // no defaults of their own.
    const std::vector<VideoBranch>& branches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", [] { x264Defaults(YUV420p); } },
            { u"H264RGB", [] { x264Defaults(RGB24); } },
            { u"H265", x265Defaults },
            { u"H266", [] { x264Defaults(YUV420p); } },
            { u"MPEG2VIDEO", mpeg2 },
            { u"MPEG1VIDEO", [] { mpegVideoDefaults(3, kMPEG1FrameRates); } },
            { u"MPEG4", mpeg4 },
            { u"THEORA", theora },
            { u"XVID", xvid },
            { u"VP8", [] { vpx(true); } },
            { u"VP9", [] { vpx(false); } },
            { u"HUFFYUV", [] { bitrateModeDefaults(YUV422p); } },
            { u"PRORES", proresDefaults },
            { u"QUICKTIME RLE", quicktimeRle },
            { u"RAWVIDEO", [] { bitrateModeDefaults(-1); } },
            { u"FFV1", [] { bitrateModeDefaults(-1); } },
            { u"AV1", av1Defaults },
            { u"JPEG-LS", [] { intraBeforePresetDefaults(-1); } },
            { u"DXV", [] { intraBeforePresetDefaults(RGBA); } },
        };
        return table;
    }

} // namespace

bool SetMKVSettingsVideo(const QString& codecKey, bool refillLists)
{
    return runVideoSetup(QStringLiteral("MKV"), mkvExtensionRows(), branches(), codecKey, refillLists);
}

} // namespace setCodecWindows
