// The MOV video set-up and the defaults of every MOV video codec, with the
// DNxHD and DV rules that the video window's handlers apply.
//
// Each branch is a fixed sequence of control assignments; its order matters,
// since the handlers of the size, frame-rate and preset controls derive the
// bitrate from what the window shows at that moment, and the handlers of the
// mode buttons and the hardware box change other controls on the way.

#include "codecsetup/VideoSetupSteps.h"
#include "codecsetup/setCodecWindows.h"

#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"

#include <functional>
#include <vector>

namespace setCodecWindows {

const QStringList& standardSizeRows()
{
    static const QStringList rows { "Ignore", "Original", "Custom", "128x96 (SQCIF)", "160x120 (QQVGA)",
        "176x144 (QCIF)", "320x200 (CGA)", "320x240 (QVGA)", "352x240 (QNTSC)", "352x288 (QPAL)", "640x350 (EGA)",
        "640x480 (VGA)", "720x480 (NTSC)", "720x576 (PAL)", "768x576 (SPAL)", "800x600 (SVGA)", "852x480 (HD480)",
        "1024x768 (XGA)", "1280x720 (HD720)", "1280x1024 (SXGA)", "1366x768 (WXGA)", "1600x1024 (WSXGA)",
        "1600x1200 (UXGA)", "1920x1080 (HD1080)", "1920x1200 (WUXGA)", "2048x858 (2kSCOPE)", "1998x1080 (2kFLAT)",
        "2048x1080 (2k)", "2048x1536 (QXGA)", "2560x2048 (QSXGA)", "3840x2160 (UHDTV)", "3996x2160 (4KFLAT)",
        "4096x1716 (4KSCOPE)", "4096x2160 (4K)", "5120x2160 (5K UW)", "5120x2880 (5K UHD)", "5120x4096 (HSXGA)",
        "7680x3200 (8K UW)", "7680x4320 (8K UHD)", "8192x4320 (True 8K)" };
    return rows;
}

const QStringList& standardBitrateRows()
{
    static const QStringList rows { "256", "512", "1024", "2048", "4096", "9128", "15000", "24000", "29400", "40000" };
    return rows;
}

const QStringList& standardFrameRateRows()
{
    static const QStringList rows { "Original", "12fps", "15fps", "20fps", "23.976fps NTSC", "25fps PAL",
        "29.97fps NTSC", "50fps", "59.94fps", "24fps", "60fps", "72fps", "75fps", "90fps", "100fps", "120fps" };
    return rows;
}

const QStringList& movExtensionRows()
{
    static const QStringList rows { ".mov", ".dv", ".yuv" };
    return rows;
}

namespace {

    const QStringList kDNxHDSizes { "1280x720 (HD720)", "1920x1080 (HD1080)", "1440x1080" };
    const QStringList kDNxBitrates { "36000", "60000", "90000", "120000", "185000" };
    const QStringList kDVSizes { "720x480 (NTSC)", "720x576 (PAL)" };
    const QStringList kPALFrameRate { "25fps PAL" };
    const QStringList kMPEG1FrameRates { "Original", "20fps", "23.976fps NTSC", "25fps PAL", "29.97fps NTSC", "50fps",
        "59.94fps" };

    // H.265: the x265 options, then VideoToolbox switched on where the
    // program has it, which turns the stream to bitrate mode. Without it
    // (always on Linux) the switch stays off and nothing warns of it.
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
        s.bFrames(6);
        s.x265Preset(4);
        s.videoToolbox(false);
        s.fourcc(QStringLiteral("hvc1"));
        s.videoToolbox(Properties::hash265videotoolboxSupport);
        s.quality(55);
    }

    // MPEG-4, SVQ1, QuickTime RLE, Motion JPEG and JPEG 2000 share numbered
    // steps; each runs its own selection of them in its own order.
    void numberedSteps(std::initializer_list<int> order, int pixelRow,
        const QStringList& bitrates = standardBitrateRows(), int bitrateRow = 3)
    {
        Steps s;
        for (int step : order) {
            switch (step) {
            case 1:
                s.size(standardSizeRows(), 1);
                break;
            case 2:
                s.crf(-1);
                break;
            case 3:
                s.preset(kManual);
                break;
            case 4:
                s.bitrate(bitrates, bitrateRow);
                break;
            case 5:
                s.frameRate(standardFrameRateRows(), 0);
                break;
            case 6:
                s.quality(10);
                break;
            case 7:
                s.mode(3);
                break;
            case 8:
                s.pixelFormat(pixelRow);
                break;
            case 9:
                s.loop(false);
                break;
            case 10:
                s.trellis(0);
                break;
            case 11:
                s.motionEstimation(0);
                break;
            case 12:
                s.bFrames(0);
                break;
            case 13:
                s.preset(kHighQuality);
                break;
            case 14:
                s.directPrediction(0);
                break;
            case 15:
                s.fourcc(QString());
                break;
            default:
                break;
            }
        }
    }

    // DNxHD, DNxHR and DV: their own lists, bitrate mode on "Manual".
    void production(const QStringList& sizes, const QStringList* bitrates, const QStringList& frameRates, int pixelRow)
    {
        Steps s;
        s.size(sizes, 1);
        s.mode(3);
        s.preset(kManual);
        s.video.VideoBitrateManual.removeAllRows();
        if (bitrates) {
            s.video.VideoBitrateManual.addRows(*bitrates);
            s.video.VideoBitrateManual.setSelectedRowIndex(3);
        }
        s.frameRate(frameRates, 0);
        if (pixelRow >= 0)
            s.pixelFormat(pixelRow);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.fourcc(QString());
    }

    // HAP sets its pixel format twice: "YUV422p" first, "RGBA" after the preset.
    void hap()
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
        s.pixelFormat(RGBA);
        s.directPrediction(0);
        s.fourcc(QString());
    }

    // AVUI: the two standard-definition sizes, PAL frame rate, no bitrate rows.
    void avui()
    {
        Steps s;
        s.size(kDVSizes, 1);
        s.mode(3);
        s.preset(kManual);
        s.video.VideoBitrateManual.removeAllRows();
        s.frameRate(kPALFrameRate, 0);
        s.loop(false);
        s.trellis(0);
        s.motionEstimation(0);
        s.bFrames(0);
        s.pixelFormat(UYVY422);
        s.fourcc(QString());
    }

    // The codec keys in the order they are tested.
    const std::vector<VideoBranch>& branches()
    {
        static const std::vector<VideoBranch> table {
            { u"H264", [] { x264Defaults(YUV420p); } },
            { u"H264RGB", [] { x264Defaults(RGB24); } },
            { u"H265", h265 },
            { u"H266", [] { x264Defaults(YUV420p); } },
            { u"MPEG2VIDEO", [] { mpegVideoDefaults(4, mpeg2FrameRateRows()); } },
            { u"MPEG1VIDEO", [] { mpegVideoDefaults(3, kMPEG1FrameRates); } },
            { u"QUICKTIME RLE",
                [] {
                    numberedSteps({ 1, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15 }, RGB24);
                } },
            { u"MPEG4",
                [] {
                    numberedSteps({ 1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15 }, -1);
                } },
            { u"SVQ1",
                [] {
                    static const QStringList kSVQ1Bitrates { "2700" };
                    numberedSteps({ 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 15 }, -1, kSVQ1Bitrates, 0);
                } },
            { u"FFV1", [] { bitrateModeDefaults(-1); } },
            { u"FFVHUFF", [] { bitrateModeDefaults(-1); } },
            { u"PRORES", proresDefaults },
            { u"DNxHD", dnxhdDefaults },
            { u"DNxHR", [] { production(standardSizeRows(), &kDNxBitrates, standardFrameRateRows(), YUV422p); } },
            { u"V210", [] { bitrateModeDefaults(YUV422p10le); } },
            { u"V308", [] { bitrateModeDefaults(YUV444p); } },
            { u"V410", [] { bitrateModeDefaults(YUV444p10le); } },
            { u"DVVIDEO", [] { production(kDVSizes, nullptr, kPALFrameRate, -1); } },
            { u"AVRP", [] { bitrateModeDefaults(RGB48le); } },
            { u"R10K", [] { bitrateModeDefaults(RGB48le); } },
            { u"MJPEG",
                [] {
                    numberedSteps({ 1, 4, 5, 7, 9, 10, 12, 11, 13, 15 }, -1);
                } },
            { u"JPEG2000",
                [] {
                    numberedSteps({ 1, 4, 5, 7, 9, 10, 8, 11, 12, 13, 15 }, RGB48le);
                } },
            { u"Y41P", [] { bitrateModeDefaults(YUV411p); } },
            { u"YUV4", [] { bitrateModeDefaults(YUV411p); } },
            { u"RAWVIDEO", [] { bitrateModeDefaults(-1); } },
            { u"HUFFYUV", [] { bitrateModeDefaults(YUV422p); } },
            { u"V408", [] { bitrateModeDefaults(YUV444p10le); } },
            { u"UTVIDEO", [] { bitrateModeDefaults(YUV422p); } },
            { u"AVUI", avui },
            { u"HAP", hap },
            { u"JPEG-LS", [] { intraBeforePresetDefaults(-1); } },
            { u"CINEFORM HD", [] { intraBeforePresetDefaults(YUV422p10le); } },
            { u"DXV", [] { intraBeforePresetDefaults(RGBA); } },
        };
        return table;
    }

} // namespace

const QStringList& dnxhdFrameRateRows()
{
    static const QStringList rows { "23.976fps NTSC", "24fps", "25fps PAL", "29.97fps NTSC", "50fps", "59.94fps" };
    return rows;
}

void dnxhdDefaults() { production(kDNxHDSizes, &kDNxBitrates, dnxhdFrameRateRows(), YUV422p); }

bool SetMOVSettingsVideo(const QString& codecKey, bool refillLists)
{
    return runVideoSetup(QStringLiteral("MOV"), movExtensionRows(), branches(), codecKey, refillLists);
}

bool setDNxHDOptions()
{
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.VideoCRF.setValue(-1);
    video.VideoBitRatePreset.setSelectedRowIndex(0);
    const int size = video.VideoResolution.SelectedRowIndex();
    const int pixel = video.Convert_VideoPixFormat.SelectedRowIndex();
    const int rate = video.VideoFPS.SelectedRowIndex();
    if (rate < 0 || rate > 5)
        return true;
    QStringList rows;
    bool interlaced = false;
    if (size == 2) {
        rows = { "63000", "84000", "100000", "110000" };
        interlaced = rate == 3;
    } else if (size == 1 && pixel == YUV422p) {
        static const QStringList table[] { { "36000", "115000", "175000" }, { "36000", "115000", "175000" },
            { "36000", "120000", "185000" }, { "145000", "220000" }, { "120000", "185000" }, { "145000", "220000" } };
        rows = table[rate];
        interlaced = rate == 3;
    } else if (size == 1 && pixel == YUV422p10le) {
        static const QStringList table[] { { "175000", "185000", "365000", "440000" },
            { "175000", "185000", "365000", "440000" }, { "175000", "185000", "365000", "440000" },
            { "185000", "220000" }, { "185000", "365000", "440000" }, { "185000", "365000", "440000" } };
        rows = table[rate];
        interlaced = rate == 3;
    } else if (size == 0 && pixel == YUV422p) {
        static const QStringList table[] { { "60000", "90000" }, { "36000", "115000", "175000" }, { "60000" },
            { "75000", "110000" }, { "115000", "175000" }, { "145000", "220000" } };
        rows = table[rate];
    } else if (size == 0 && pixel == YUV422p10le) {
        rows = { "90000", "180000", "220000" };
    } else {
        return true;
    }
    video.VideoBitrateManual.removeAllRows();
    video.VideoBitrateManual.addRows(rows);
    video.VideoBitrateManual.setSelectedRowIndex(0);
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.Convert_AdvancedILDCT.setValue(interlaced);
    return true;
}

bool setDVVIDEOSettings()
{
    auto& video = FormWindow::instance<WindowVideoSettings>();
    const QString size = video.VideoResolution.text();
    if (TextRules::equals(size, u"720x576 (PAL)")) {
        Steps::load(video.VideoFPS, kPALFrameRate, 0);
        video.Convert_VideoPixFormat.setSelectedRowIndex(YUV420p);
    } else if (TextRules::equals(size, u"720x480 (NTSC)")) {
        Steps::load(video.VideoFPS, { "23.976fps NTSC", "29.97fps NTSC" }, 1);
        video.Convert_VideoPixFormat.setSelectedRowIndex(YUV411p);
    }
    return true;
}

} // namespace setCodecWindows
