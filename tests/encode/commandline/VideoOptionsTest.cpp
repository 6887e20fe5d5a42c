// The video section of the command line for fixture items, checked as exact
// text; then a few sections run through the real ffmpeg.

#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include "encode/support/EncodeTestFixture.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
#include <iostream>

namespace {

const QString kAv1Fallback = QStringLiteral("The selected FFmpeg version does not support libsvtav1.\n\n"
                                            "Falling back to using libaom-av1.\n"
                                            "It is recommended to use a FFmpeg version with support for libsvtav1 "
                                            "next time encoding to AV1.");
const QString k10Bit = QStringLiteral("The selected FFmpeg file does not support HEVC 10bit encoding.\n\n"
                                      "FFmpeg will encode to 8bit.");
const QString k12Bit = QStringLiteral("The selected FFmpeg file does not support HEVC 12bit encoding.\n\n"
                                      "FFmpeg will encode to 8bit.");
const QString kNoDuration = QStringLiteral("The duration of the source is not known, so the target file size cannot "
                                           "decide the video bitrate.\n\n"
                                           "The bitrate of the video settings is used instead.");

// One item in the batch list, probed as a 1920x1080, 25 fps source with
// video and audio, and one output video stream that asks for no size, no
// frame rate and no aspect, so each case shows only what it sets.
struct Item {
    BatchItem item = std::make_shared<batchObject>();
    GeneralObject* general = nullptr;
    AdvancedObject* advanced = nullptr;
    VideoObject* video = nullptr;

    Item()
    {
        item->VideoStreams = QStringLiteral("  Stream #0:0(und): Video: h264 (High), yuv420p, 1920x1080, 25 fps\n");
        item->VideoResolution = QStringLiteral("1920x1080");
        item->VideoFPS = QStringLiteral("25 FPS");
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 16:9");
        item->VideoBitrate = QStringLiteral("5000");
        item->TotalBitRate = QStringLiteral("5128");
        item->AudioBitrate = QStringLiteral("128");
        item->PlayTime = QStringLiteral("01:00:00.00");
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        general = item->EncodeGeneralObject.front().get();
        general->EncodeOption_TargetType = QStringLiteral("Disable");
        advanced = item->EncodeAdvancedObject.front().get();
        video = addStream(QStringLiteral("H264"));
    }

    VideoObject* addStream(const QString& codec)
    {
        auto stream = std::make_shared<VideoObject>();
        stream->codec = codec;
        stream->resolution = QStringLiteral("Ignore");
        stream->FPSMode = 1;
        stream->aspectratio = -1;
        stream->CRF = 20;
        stream->CRFx265 = 2500;
        item->EncodeVideoStreamsObjects.push_back(stream);
        return stream.get();
    }
};

struct Case {
    const char* name;
    std::function<void(Item&)> setup;
    const char* section;
    const char* preOptions = "";
    QStringList messages = {};
};

class VideoOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }

    static void resetState()
    {
        Properties::resetToProgramStart();
        EncodeFunctions::preOptionSection.clear();
        EncodeFunctions::videoSection.clear();
        EncodeFunctions::isVideoPassthru = false;
        EncodeFunctions::useCRF = false;
        EncodeFunctions::ScreenSizeBuffer.clear();
        EncodeFunctions::ScreenAspectRatioBuffer.clear();
    }

    // Puts the item into an empty batch list, compiles it with a fresh
    // pre-input section, as the command-line builder does; a target option
    // comes first, where the line writes it.
    static QString compile(const Item& fixture)
    {
        Properties::batchList.clear();
        Properties::batchList.append(fixture.item);
        EncodeFunctions::preOptionSection.clear();
        EncodeFunctions::isVideoPassthru = false;
        const QString options = EncodeFunctions::compileVideoOptions(0);
        return EncodeFunctions::TargetOption + options;
    }

    static void runCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            resetState();
            Properties::displayRotationSupport = true;
            ScriptedDialogService dialogs;
            Item fixture;
            c.setup(fixture);
            EXPECT_EQ(compile(fixture), QString::fromUtf8(c.section));
            EXPECT_EQ(EncodeFunctions::preOptionSection, QString::fromUtf8(c.preOptions));
            EXPECT_EQ(dialogs.messages(), c.messages);
        }
    }
};

void videoToolbox(Item& f)
{
    f.advanced->EncodeOption_HWVideoToolbox = true;
    Properties::hash264videotoolboxSupport = true;
    Properties::hash265videotoolboxSupport = true;
}

TEST_F(VideoOptionsTest, EncoderPerCodecKey)
{
    const auto key = [](const char* codec) { return [codec](Item& f) { f.video->codec = QLatin1String(codec); }; };
    runCases({
        { "lower-case h264", key("h264"), " -c:v libx264" },
        { "H264 with VideoToolbox", [](Item& f) { videoToolbox(f); }, " -c:v h264_videotoolbox" },
        { "H264, hardware chosen but not offered", [](Item& f) { f.advanced->EncodeOption_HWVideoToolbox = true; },
            " -c:v libx264" },
        { "H265", key("H265"), " -c:v libx265" },
        { "H265 with VideoToolbox",
            [](Item& f) {
                videoToolbox(f);
                f.video->codec = QStringLiteral("H265");
            },
            " -c:v hevc_videotoolbox" },
        { "H264RGB", key("H264RGB"), " -c:v libx264rgb" },
        { "H266", key("H266"), " -c:v libvvenc" },
        { "XVID without libxvid", key("XVID"), " -c:v mpeg4" },
        { "XVID with libxvid",
            [](Item& f) {
                Properties::LibXvidAvailable = true;
                f.video->codec = QStringLiteral("XVID");
            },
            " -c:v libxvid" },
        { "DX50", key("DX50"), " -c:v mpeg4" },
        { "ProRes default", key("PRORES"), " -c:v prores" },
        { "ProRes row 1",
            [](Item& f) {
                f.video->codec = QStringLiteral("Prores");
                f.advanced->EncodeOption_ProresEncoder = 1;
            },
            " -c:v prores_ks" },
        { "ProRes row 2",
            [](Item& f) {
                f.video->codec = QStringLiteral("PRORES");
                f.advanced->EncodeOption_ProresEncoder = 2;
            },
            " -c:v prores_aw" },
        { "ProRes row 2 with VideoToolbox",
            [](Item& f) {
                videoToolbox(f);
                f.video->codec = QStringLiteral("PRORES");
                f.advanced->EncodeOption_ProresEncoder = 2;
            },
            " -c:v prores_videotoolbox" },
        { "AV1 with AOM",
            [](Item& f) {
                f.video->codec = QStringLiteral("AV1");
                f.advanced->EncodeOption_AV1Encoder = 0;
            },
            " -c:v libaom-av1 -strict -2 -b:v 0" },
        { "AV1 with SVT",
            [](Item& f) {
                Properties::Libsvtav1Support = true;
                f.video->codec = QStringLiteral("AV1");
            },
            " -c:v libsvtav1" },
        { "AV1 with SVT not offered", key("AV1"), " -c:v libaom-av1 -strict -2 -b:v 0", "", { kAv1Fallback } },
        { "AV1 with a stored row of no encoder",
            [](Item& f) {
                f.video->codec = QStringLiteral("AV1");
                f.advanced->EncodeOption_AV1Encoder = 5;
            },
            " -c:v av1" },
        { "AMV", key("AMV"), " -strict -1 -c:v amv" },
        { "AVUI", key("AVUI"), " -strict -2 -c:v avui" },
        { "APNG", key("APNG"), " -c:v apng -f apng" },
        { "GIF", key("GIF"), " -c:v gif" },
        { "DNxHD", key("DNxHD"), " -c:v dnxhd" },
        { "DNxHR takes the pixel format of its profile", key("DNxHR"), " -c:v dnxhd -pix_fmt yuv422p" },
        { "VP8", key("VP8"), " -c:v libvpx" },
        { "VP9", key("VP9"), " -c:v libvpx-vp9" },
        { "THEORA", key("THEORA"), " -c:v libtheora" },
        { "JPEG2000", key("JPEG2000"), " -c:v jpeg2000" },
        { "JPEG-LS", key("JPEG-LS"), " -c:v jpegls" },
        { "QUICKTIME RLE", key("QUICKTIME RLE"), " -c:v qtrle" },
        { "WEBP", key("WEBP"), " -c:v libwebp" },
        { "AVS", key("AVS"), " -c:v libxavs" },
        { "Sorenson", key("SORENSON"), " -c:v flv" },
        { "Screen Video", key("Screen Video"), " -c:v flashsv" },
        { "Screen Video 2", key("Screen Video 2"), " -c:v flashsv2" },
        { "HAP", key("HAP"), " -c:v hap" },
        { "CINEFORM HD", key("CINEFORM HD"), " -c:v cfhd" },
        { "DXV", key("DXV"), " -c:v dxv" },
        { "FFV1, a key of no row", key("FFV1"), " -c:v ffv1" },
        { "MPEG2VIDEO", key("MPEG2VIDEO"), " -c:v mpeg2video" },
        { "MPEG4", key("MPEG4"), " -c:v mpeg4" },
        { "DVVIDEO", key("DVVIDEO"), " -c:v dvvideo" },
        { "a stored key with shell characters", key("my;codec"), " -c:v my\\;codec" },
        { "an empty key writes no codec option", key(""), "" },
        { "Passthru", key("Passthru"), " -c:v copy" },
        { "a target stands before the codec, so the chosen codec overrides its default",
            [](Item& f) {
                f.video->codec = QStringLiteral("PassThru");
                f.general->EncodeOption_TargetType = QStringLiteral("PAL-DVD");
            },
            " -target pal-dvd -c:v copy" },
    });
}

TEST_F(VideoOptionsTest, CopiedStreamGetsOnlyCodecTargetAndAspect)
{
    Item f;
    f.video->codec = QStringLiteral("Passthru");
    f.video->resolution = QStringLiteral("Custom");
    f.video->resolutionX = QStringLiteral("1280");
    f.video->resolutionY = QStringLiteral("720");
    f.video->FPSMode = 0;
    f.video->fps = QStringLiteral("30");
    f.video->videomode = 3;
    f.video->bitrateManual = QStringLiteral("5000");
    f.video->PixelFormat = QStringLiteral("YUV420p");
    f.video->aspectratio = 10;
    EncodeFunctions::useCRF = true;
    EXPECT_EQ(compile(f), QStringLiteral(" -c:v copy -aspect 16:9"));
    EXPECT_TRUE(EncodeFunctions::isVideoPassthru);
    EXPECT_TRUE(EncodeFunctions::useCRF); // a copied stream leaves it as it was
    EXPECT_EQ(f.item->StatusVideoText, QStringLiteral("copy"));
}

TEST_F(VideoOptionsTest, RateControl)
{
    const auto mode = [](Integer videomode, const char* codec, std::function<void(VideoObject&)> more = {}) {
        return [=](Item& f) {
            f.video->videomode = videomode;
            f.video->codec = QLatin1String(codec);
            if (more)
                more(*f.video);
        };
    };
    const auto bitrate
        = [](const char* manual) { return [=](VideoObject& v) { v.bitrateManual = QLatin1String(manual); }; };
    runCases({
        { "no mode chosen", mode(0, "H264"), " -c:v libx264" },
        { "quality, H264", mode(1, "H264"), " -c:v libx264 -qp 35" },
        { "quality, H264 with VideoToolbox",
            [](Item& f) {
                videoToolbox(f);
                f.video->videomode = 1;
            },
            " -c:v h264_videotoolbox -q:v 35" },
        { "quality, H266", mode(1, "H266"), " -c:v libvvenc -qp 35" },
        { "quality, H266 with the hardware switch on",
            [](Item& f) {
                videoToolbox(f);
                f.video->videomode = 1;
                f.video->codec = QStringLiteral("H266");
            },
            " -c:v libvvenc" },
        { "quality, MPEG4", mode(1, "MPEG4"), " -c:v mpeg4 -q:v 35" },
        { "quality, VP9 writes nothing", mode(1, "VP9"), " -c:v libvpx-vp9" },
        { "constant quality, ProRes writes nothing", mode(2, "Prores"), " -c:v prores" },
        { "constant quality, H264", mode(2, "H264"), " -c:v libx264 -crf 20" },
        { "constant quality, H265 in hundredths", mode(2, "H265", [](VideoObject& v) { v.CRFx265 = 2345; }),
            " -c:v libx265 -crf 23.45" },
        { "constant quality, H265 whole", mode(2, "H265", [](VideoObject& v) { v.CRFx265 = 2000; }),
            " -c:v libx265 -crf 20" },
        { "constant quality, H266", mode(2, "H266"), " -c:v libvvenc -qp 20" },
        // A value above what the encoder takes comes down to its highest.
        { "quality, H265 above x265's 51", mode(1, "H265", [](VideoObject& v) { v.videoquality = 100; }),
            " -c:v libx265 -qp 51" },
        { "constant quality, H265 above x265's 51", mode(2, "H265", [](VideoObject& v) { v.CRFx265 = 6000; }),
            " -c:v libx265 -crf 51" },
        { "constant quality, VP9 above 63", mode(2, "VP9", [](VideoObject& v) { v.CRF = 69; }),
            " -c:v libvpx-vp9 -crf 63 -b:v 0k" },
        { "quality, MPEG4 keeps the whole slider", mode(1, "MPEG4", [](VideoObject& v) { v.videoquality = 100; }),
            " -c:v mpeg4 -q:v 100" },
        { "constant quality, AV1", mode(2, "AV1", [](VideoObject& v) { v.CRF = 30; }),
            " -c:v libaom-av1 -strict -2 -b:v 0 -crf 30", "", { kAv1Fallback } },
        { "constant quality, MPEG4 with limits",
            mode(2, "MPEG4",
                [](VideoObject& v) {
                    v.CRF = 4;
                    v.Maxrate = QStringLiteral("4000");
                    v.bufsize = QStringLiteral("Auto");
                }),
            " -c:v mpeg4 -q:v 4 -maxrate 4000k" },
        { "constant quality, VP8 with a preset bitrate",
            mode(2, "VP8",
                [](VideoObject& v) {
                    v.bitratePreset = 4;
                    v.resolution = QStringLiteral("Original");
                    v.fps = QStringLiteral("Original");
                }),
            " -c:v libvpx -crf 20 -b:v 8087.04k -s 1920x1080" },
        { "constant quality, VP8 same as source keeps the entry",
            mode(2, "VP8",
                [](VideoObject& v) {
                    v.bitratePreset = 1;
                    v.bitrateManual = QStringLiteral("3000");
                }),
            " -c:v libvpx -crf 20 -b:v 3000k" },
        { "constant quality, VP9",
            mode(2, "VP9",
                [](VideoObject& v) {
                    v.CRF = 31;
                    v.Maxrate = QStringLiteral("4000");
                }),
            " -c:v libvpx-vp9 -crf 31 -b:v 0k -maxrate 4000k" },
        { "constant quality, automatic limits write nothing",
            mode(2, "H264",
                [](VideoObject& v) {
                    v.Maxrate = QStringLiteral("auto");
                    v.bufsize = QStringLiteral("0");
                }),
            " -c:v libx264 -crf 20" },
        { "constant quality, typed limits are escaped",
            mode(2, "H264",
                [](VideoObject& v) {
                    v.Maxrate = QStringLiteral("4 000");
                    v.bufsize = QStringLiteral("8000$");
                }),
            " -c:v libx264 -crf 20 -maxrate 4\\ 000k -bufsize 8000\\$k" },
        { "bitrate, manual", mode(3, "H264", bitrate("5000")),
            " -c:v libx264 -b:v 5000k -maxrate 10000k -bufsize 10000k" },
        { "bitrate, typed entry is escaped", mode(3, "H264", bitrate("5000 ")),
            " -c:v libx264 -b:v 5000\\ k -maxrate 10000k -bufsize 10000k" },
        { "bitrate, empty entry writes no rate", mode(3, "H264", bitrate("")), " -c:v libx264" },
        { "bitrate, same as source from the overall rate",
            [](Item& f) {
                f.video->videomode = 3;
                f.video->bitratePreset = 1;
                f.item->VideoBitrate = QStringLiteral("0");
                f.item->TotalBitRate = QStringLiteral("5000");
                f.item->AudioBitrate = QStringLiteral("192");
            },
            " -c:v libx264 -b:v 4808k -maxrate 9616k -bufsize 9616k" },
        { "bitrate, same as source with no rates known",
            [](Item& f) {
                f.video->videomode = 3;
                f.video->bitratePreset = 1;
                f.item->VideoBitrate.clear();
                f.item->TotalBitRate.clear();
                f.item->AudioBitrate.clear();
            },
            " -c:v libx264" },
        { "bitrate, target size with audio",
            [](Item& f) {
                f.video->videomode = 3;
                f.general->EncodeOption_TargetFileSize = QStringLiteral("700");
            },
            " -c:v libx264 -b:v 1464k -maxrate 2928k -bufsize 2928k" },
        { "bitrate, target size without audio output",
            [](Item& f) {
                f.video->videomode = 3;
                f.general->EncodeOption_TargetFileSize = QStringLiteral("700");
                f.item->EncodeAudioStreamsObjects.clear();
            },
            " -c:v libx264 -b:v 1592k -maxrate 3184k -bufsize 3184k" },
        { "bitrate, target size of a source without duration",
            [](Item& f) {
                f.video->videomode = 3;
                f.video->bitrateManual = QStringLiteral("2000");
                f.general->EncodeOption_TargetFileSize = QStringLiteral("700");
                f.item->PlayTime.clear();
            },
            " -c:v libx264 -b:v 2000k -maxrate 4000k -bufsize 4000k", "", { kNoDuration } },
        { "bitrate, DVD caps the rate",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("VOB");
                f.video->videomode = 3;
                f.video->codec = QStringLiteral("MPEG2VIDEO");
                f.video->bitrateManual = QStringLiteral("9000");
            },
            " -c:v mpeg2video -b:v 7500k -maxrate 15000k -bufsize 15000k" },
        { "bitrate, DVD at exactly the cap",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("VOB");
                f.video->videomode = 3;
                f.video->codec = QStringLiteral("MPEG2VIDEO");
                f.video->bitrateManual = QStringLiteral("7500.0");
            },
            " -c:v mpeg2video -b:v 7500.0k -maxrate 15000k -bufsize 15000k" },
        { "bitrate, DVD with a quality preset writes only the limits",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("VOB");
                f.video->videomode = 3;
                f.video->codec = QStringLiteral("MPEG2VIDEO");
                f.video->bitratePreset = 5;
                f.video->resolution = QStringLiteral("Custom");
                f.video->resolutionX = QStringLiteral("720");
                f.video->resolutionY = QStringLiteral("576");
                f.video->fps = QStringLiteral("25fps PAL");
            },
            " -c:v mpeg2video -maxrate 6635.52k -bufsize 6635.52k -s 720x576" },
        { "bitrate, DVD ProRes writes the rate but no limits",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("VOB");
                f.video->videomode = 3;
                f.video->codec = QStringLiteral("PRORES");
                f.video->bitrateManual = QStringLiteral("5000");
            },
            " -c:v prores -b:v 5000k" },
        { "bitrate, ProRes", mode(3, "PRORES", bitrate("5000")), " -c:v prores" },
        { "bitrate, DNxHR", mode(3, "DNxHR", bitrate("5000")), " -c:v dnxhd -pix_fmt yuv422p" },
        { "bitrate, DNxHD", mode(3, "DNxHD", bitrate("5000")), " -c:v dnxhd -b:v 5000k" },
        { "bitrate, constant bitrate",
            mode(3, "H264",
                [](VideoObject& v) {
                    v.bitrateManual = QStringLiteral("5001");
                    v.CBRMode = true;
                }),
            " -c:v libx264 -b:v 5001k -minrate 5001k -maxrate 5001k -bufsize 1250.25k" },
        { "bitrate, h264_videotoolbox with constant bitrate",
            [](Item& f) {
                videoToolbox(f);
                f.video->videomode = 3;
                f.video->bitrateManual = QStringLiteral("5000");
                f.video->CBRMode = true;
            },
            " -c:v h264_videotoolbox -b:v 5000k" },
        { "bitrate, hevc_videotoolbox with constant bitrate",
            [](Item& f) {
                videoToolbox(f);
                f.video->codec = QStringLiteral("H265");
                f.video->videomode = 3;
                f.video->bitrateManual = QStringLiteral("5000");
                f.video->CBRMode = true;
            },
            " -c:v hevc_videotoolbox -b:v 5000k -minrate 5000k -maxrate 5000k -bufsize 1250k" },
        { "bitrate, hevc_videotoolbox",
            [](Item& f) {
                videoToolbox(f);
                f.video->codec = QStringLiteral("H265");
                f.video->videomode = 3;
                f.video->bitrateManual = QStringLiteral("5000");
            },
            " -c:v hevc_videotoolbox -b:v 5000k" },
        { "bitrate, maximum rate 0 and automatic buffer",
            mode(3, "H264",
                [](VideoObject& v) {
                    v.bitrateManual = QStringLiteral("5000");
                    v.Maxrate = QStringLiteral("0");
                    v.bufsize = QStringLiteral("Auto");
                }),
            " -c:v libx264 -b:v 5000k -bufsize 10000k" },
        { "bitrate, typed maximum rate",
            mode(3, "H264",
                [](VideoObject& v) {
                    v.bitrateManual = QStringLiteral("5000");
                    v.Maxrate = QStringLiteral("6000");
                }),
            " -c:v libx264 -b:v 5000k -maxrate 6000k -bufsize 10000k" },
        { "GIF writes no rate", mode(2, "GIF"), " -c:v gif" },
        { "DASH writes no rate and no size",
            [](Item& f) {
                f.advanced->EncodeOption_CreateDash = true;
                f.video->videomode = 3;
                f.video->bitrateManual = QStringLiteral("5000");
                f.video->resolution = QStringLiteral("Custom");
                f.video->resolutionX = QStringLiteral("1280");
                f.video->resolutionY = QStringLiteral("720");
                f.video->FPSMode = 0;
                f.video->fps = QStringLiteral("25fps PAL");
                f.video->aspectratio = 10;
                f.video->PixelFormat = QStringLiteral("YUV420p");
            },
            " -c:v libx264 -r 25 -aspect 16:9 -pix_fmt yuv420p" },
    });
}

TEST_F(VideoOptionsTest, QualityFactorFlag)
{
    struct FlagCase {
        const char* name;
        const char* codec;
        Integer videomode;
        Integer crfx265;
        bool before;
        bool after;
    };
    const FlagCase cases[] = {
        { "quality mode clears it", "H264", 1, 2500, true, false },
        { "constant quality sets it", "H264", 2, 2500, false, true },
        { "bitrate mode clears it", "H264", 3, 2500, true, false },
        { "no mode: cleared for the encoded stream", "H264", 0, 2500, true, false },
        { "SVT-AV1 with a factor", "AV1", 0, 0, false, true },
        { "SVT-AV1 with factor -1", "AV1", 0, -1, true, false },
        { "GIF keeps what the frame set", "GIF", 2, 2500, true, false },
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::Libsvtav1Support = true;
        Item f;
        f.video->codec = QLatin1String(c.codec);
        f.video->videomode = c.videomode;
        f.video->CRFx265 = c.crfx265;
        EncodeFunctions::useCRF = c.before;
        compile(f);
        EXPECT_EQ(EncodeFunctions::useCRF, c.after);
    }
}

TEST_F(VideoOptionsTest, FrameRate)
{
    const auto fps = [](const char* text, const char* source = "25 FPS") {
        return [=](Item& f) {
            f.video->FPSMode = 0;
            f.video->fps = QLatin1String(text);
            f.item->VideoFPS = QLatin1String(source);
        };
    };
    runCases({
        { "original 23.98", fps("Original", "23.98 FPS"), " -c:v libx264 -r 24000/1001" },
        { "original 59.94", fps("Original", "59.94 FPS"), " -c:v libx264 -r 60000/1001" },
        { "original 12.5", fps("Original", "12.5 FPS"), " -c:v libx264 -r 12.5" },
        { "29.97fps NTSC", fps("29.97fps NTSC"), " -c:v libx264 -r 30000/1001" },
        { "23.976fps NTSC", fps("23.976fps NTSC"), " -c:v libx264 -r 24000/1001" },
        { "typed 30", fps("30"), " -c:v libx264 -r 30" },
        { "typed 24.99", fps("24.99"), " -c:v libx264 -r 25" },
        { "typed 25.0", fps("25.0"), " -c:v libx264 -r 25" },
        { "text without a number is the source rate", fps("auto", "50 FPS"), " -c:v libx264 -r 50" },
        { "negative with force",
            [&](Item& f) {
                fps("-1")(f);
                f.video->ForceFrameRate = true;
            },
            " -c:v libx264 -force_fps" },
        { "variable rate with force",
            [](Item& f) {
                f.video->fps = QStringLiteral("25fps PAL");
                f.video->ForceFrameRate = true;
            },
            " -c:v libx264 -force_fps" },
        { "original of a source without a rate keeps the source's", fps("Original", "N/A"), " -c:v libx264" },
    });
}

TEST_F(VideoOptionsTest, FrameSize)
{
    const auto custom = [](const char* w, const char* h, const char* source = "1920x1080") {
        return [=](Item& f) {
            f.video->resolution = QStringLiteral("Custom");
            f.video->resolutionX = QLatin1String(w);
            f.video->resolutionY = QLatin1String(h);
            f.item->VideoResolution = QLatin1String(source);
        };
    };
    const auto preset = [](const char* w, const char* h, const char* source, bool noScaleUp) {
        return [=](Item& f) {
            f.video->resolution = QStringLiteral("%1x%2 (preset)").arg(QLatin1String(w), QLatin1String(h));
            f.video->resolutionX = QLatin1String(w);
            f.video->resolutionY = QLatin1String(h);
            f.video->DoNotScaleUpResolution = noScaleUp;
            f.item->VideoResolution = QLatin1String(source);
        };
    };
    const auto original = [](const char* source, const char* codec) {
        return [=](Item& f) {
            f.video->resolution = QStringLiteral("Original");
            f.video->codec = QLatin1String(codec);
            f.item->VideoResolution = QLatin1String(source);
        };
    };
    runCases({
        { "custom width, height from the source", custom("1280", "0"), " -c:v libx264 -s 1280x720" },
        { "custom height, width from the source", custom("0", "405"), " -c:v libx264 -s 722x406" },
        { "custom odd sizes made even", custom("1281", "721"), " -c:v libx264 -s 1282x722" },
        { "custom both empty", custom("", ""), " -c:v libx264" },
        { "custom in lower case",
            [&](Item& f) {
                custom("640", "480")(f);
                f.video->resolution = QStringLiteral("custom");
            },
            " -c:v libx264 -s 640x480" },
        { "custom one side of a source without size", custom("0", "405", ""), " -c:v libx264" },
        { "custom negative", custom("-640", "480"), " -c:v libx264" },
        { "preset", preset("1920", "1080", "1280x720", false), " -c:v libx264 -s 1920x1080" },
        { "preset not scaled up", preset("1920", "1080", "1280x720", true), " -c:v libx264 -s 1280x720" },
        { "preset wider than a portrait source", preset("1280", "720", "1080x1920", true),
            " -c:v libx264 -s 1080x1920" },
        { "preset narrower but taller", preset("1280", "1024", "1920x800", true), " -c:v libx264 -s 1280x1024" },
        { "preset with no source size", preset("1280", "720", "", true), " -c:v libx264 -s 1280x720" },
        { "original H264 made even", original("1919x1079", "H264"), " -c:v libx264 -s 1920x1080" },
        { "original MPEG4 unchanged", original("1919x1079", "MPEG4"), " -c:v mpeg4 -s 1919x1079" },
        { "original HAP", original("1919x1079", "HAP"), " -c:v hap -s 1921x1081" },
        { "original DXV", original("1918x1080", "DXV"), " -c:v dxv -s 1920x1080" },
        { "original of a source without size", original("", "H264"), " -c:v libx264" },
        { "new stream object: the source size",
            [](Item& f) {
                f.video->resolution.clear();
                f.item->VideoResolution = QStringLiteral("1280X720");
            },
            " -c:v libx264 -s 1280x720" },
    });
}

TEST_F(VideoOptionsTest, SizeBufferHoldsTheLastSize)
{
    Item f;
    f.video->resolution = QStringLiteral("Custom");
    f.video->resolutionX = QStringLiteral("1280");
    f.video->resolutionY = QStringLiteral("720");
    VideoObject* second = f.addStream(QStringLiteral("H264"));
    second->resolution = QStringLiteral("Custom");
    second->resolutionX = QStringLiteral("640");
    second->resolutionY = QStringLiteral("360");
    EXPECT_EQ(compile(f), QStringLiteral(" -c:v libx264 -s 1280x720 -c:v libx264 -s 640x360"));
    EXPECT_EQ(EncodeFunctions::ScreenSizeBuffer, QStringLiteral(" -s 640x360"));

    Item next;
    EXPECT_EQ(compile(next), QStringLiteral(" -c:v libx264"));
    EXPECT_EQ(EncodeFunctions::ScreenSizeBuffer, QString());
}

TEST_F(VideoOptionsTest, DisplayAspect)
{
    struct AspectCase {
        const char* name;
        Integer row;
        bool invert;
        const char* width;
        const char* height;
        const char* sourceSize;
        const char* sardar;
        const char* option;
        const char* vobRatio;
    };
    const AspectCase cases[] = {
        { "auto from the size fields", 0, false, "1280", "720", "1920x1080", "", " -aspect 1280:720", "1280:720" },
        { "auto from the source", 0, false, "", "", "1920x1080", "", " -aspect 1920:1080", "1920:1080" },
        { "auto inverted", 0, true, "", "", "1920x1080", "", " -aspect 1080:1920", "1920:1080" },
        { "auto with one size field", 0, false, "1280", "", "1920x1080", "", " -aspect 1920:1080", "1920:1080" },
        { "auto without any size", 0, false, "", "", "", "", "", "" },
        { "original display aspect", 1, false, "", "", "720x576", "SAR 64:45 DAR 16:9", " -aspect 16:9", "16:9" },
        { "original without DAR", 1, false, "", "", "720x576", "", " -aspect 720:576", "720:576" },
        { "original with DAR 0:1", 1, false, "", "", "720x576", "SAR 0:1 DAR 0:1", " -aspect 720:576", "720:576" },
        { "original inverted", 1, true, "", "", "720x576", "SAR 16:15 DAR 4:3", " -aspect 3:4", "4:3" },
        { "1:1 inverted", 2, true, "", "", "1920x1080", "", " -aspect 1:1", "" },
        { "3:2 inverted", 3, true, "", "", "1920x1080", "", " -aspect 2:3", "" },
        { "2.35:1", 6, false, "", "", "1920x1080", "", " -aspect 2.35", "" },
        { "2.35:1 inverted", 6, true, "", "", "1920x1080", "", " -aspect 0.43", "" },
        { "16:9", 10, false, "", "", "1920x1080", "", " -aspect 16:9", "" },
        { "16:9 inverted", 10, true, "", "", "1920x1080", "", " -aspect 9:16", "" },
        { "5:4", 13, false, "", "", "1920x1080", "", " -aspect 5:4", "" },
        { "row 14", 14, false, "", "", "1920x1080", "", "", "" },
        { "row -1", -1, false, "", "", "1920x1080", "", "", "" },
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::VOBAspectratio = QStringLiteral("left over");
        EncodeFunctions::ScreenAspectRatioBuffer = QStringLiteral("left over");
        Item f;
        f.video->aspectratio = c.row;
        f.video->arinvert = c.invert;
        f.video->resolutionX = QLatin1String(c.width);
        f.video->resolutionY = QLatin1String(c.height);
        f.item->VideoResolution = QLatin1String(c.sourceSize);
        f.item->VideoSARDAR = QLatin1String(c.sardar);
        EXPECT_EQ(compile(f), QStringLiteral(" -c:v libx264") + QLatin1String(c.option));
        EXPECT_EQ(EncodeFunctions::ScreenAspectRatioBuffer, QLatin1String(c.option));
        EXPECT_EQ(Properties::VOBAspectratio, QLatin1String(c.vobRatio));
    }
}

TEST_F(VideoOptionsTest, PixelFormat)
{
    const auto format = [](const char* pf, std::function<void(Item&)> more = {}) {
        return [=](Item& f) {
            f.video->PixelFormat = QLatin1String(pf);
            if (more)
                more(f);
        };
    };
    const auto x265 = [](bool tenBit, bool twelveBit) {
        return [=](Item& f) {
            f.video->codec = QStringLiteral("H265");
            Properties::x26510bitsupport = tenBit;
            Properties::x26512bitsupport = twelveBit;
        };
    };
    const auto hevcToolbox = [](Item& f) {
        videoToolbox(f);
        f.video->codec = QStringLiteral("H265");
    };
    runCases({
        { "default", format("default"), " -c:v libx264" },
        { "empty", format(""), " -c:v libx264" },
        { "preserve alpha", format("YUV420p", [](Item& f) { f.advanced->EncodeOption_GIFAlpha = true; }),
            " -c:v libx264" },
        { "chosen format in lower case", format("YUV420p"), " -c:v libx264 -pix_fmt yuv420p" },
        { "hevc_videotoolbox yuv420p", format("YUV420p", hevcToolbox), " -c:v hevc_videotoolbox -pix_fmt nv12" },
        { "hevc_videotoolbox yuvj420p", format("YUVJ420p", hevcToolbox), " -c:v hevc_videotoolbox -pix_fmt yuvj420p" },
        { "h264_videotoolbox yuv420p", format("YUV420p", videoToolbox), " -c:v h264_videotoolbox -pix_fmt yuv420p" },
        { "x265 10 bit offered", format("YUV420p10le", x265(true, false)), " -c:v libx265 -pix_fmt yuv420p10le" },
        { "x265 12 bit not offered", format("YUV422p12le", x265(true, false)), " -c:v libx265 -pix_fmt yuv422p12le", "",
            { k12Bit } },
        { "x265 GBRP10le not offered", format("GBRP10le", x265(false, true)), " -c:v libx265 -pix_fmt gbrp10le", "",
            { k10Bit } },
        { "x265 8 bit", format("YUV420p", x265(false, false)), " -c:v libx265 -pix_fmt yuv420p" },
        { "x264 10 bit never warns", format("YUV420p10le"), " -c:v libx264 -pix_fmt yuv420p10le" },
        { "copied stream", format("YUV420p", [](Item& f) { f.video->codec = QStringLiteral("Passthru"); }),
            " -c:v copy" },
    });
}

TEST_F(VideoOptionsTest, FrameInputOptionsAndContainers)
{
    runCases({
        { "no output video stream",
            [](Item& f) {
                f.item->EncodeVideoStreamsObjects.clear();
                f.general->EncodeOption_ExcludeOptions = 1;
            },
            " -vn" },
        { "source without video",
            [](Item& f) {
                f.item->VideoStreams.clear();
                f.video->VideoRotation = 3;
                f.video->LoopVideo = true;
            },
            " -vn" },
        { "rotation", [](Item& f) { f.video->VideoRotation = 3; }, " -c:v libx264", " -display_rotation 180" },
        { "rotation 0 degrees", [](Item& f) { f.video->VideoRotation = 1; }, " -c:v libx264", " -display_rotation 0" },
        { "rotation disabled", [](Item& f) { f.video->VideoRotation = 0; }, " -c:v libx264" },
        { "rotation as stream metadata where ffmpeg lacks -display_rotation",
            [](Item& f) {
                Properties::displayRotationSupport = false;
                f.video->VideoRotation = 2;
                f.general->EncodeOption_ExcludeOptions = 1;
            },
            " -metadata:s:v:0 rotate=90" },
        { "rotation of a second stream as stream metadata",
            [](Item& f) {
                Properties::displayRotationSupport = false;
                f.addStream(QStringLiteral("H264"))->VideoRotation = 4;
            },
            " -c:v libx264 -c:v libx264 -metadata:s:v:1 rotate=270" },
        { "video options excluded",
            [](Item& f) {
                f.general->EncodeOption_ExcludeOptions = 1;
                f.video->VideoRotation = 3;
                f.video->LoopVideo = true;
            },
            "", " -display_rotation 180 -stream_loop -1" },
        { "audio options excluded", [](Item& f) { f.general->EncodeOption_ExcludeOptions = 2; }, " -c:v libx264" },
        { "OGG with two streams",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("OGG");
                f.video->codec = QStringLiteral("THEORA");
                f.addStream(QStringLiteral("THEORA"));
            },
            " -c:v libtheora -f ogg -c:v libtheora -f ogg" },
        { "MXF with JPEG2000",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("MXF");
                f.video->codec = QStringLiteral("JPEG2000");
            },
            " -c:v jpeg2000 -strict -2 -cinema_mode 1" },
        { "MXF with another codec",
            [](Item& f) {
                f.item->EncodeContainer = QStringLiteral("MXF");
                f.video->codec = QStringLiteral("MPEG2VIDEO");
            },
            " -c:v mpeg2video" },
        { "two streams: codec tests and aspect from the first, values from each",
            [](Item& f) {
                f.video->videomode = 2;
                f.video->aspectratio = 10;
                VideoObject* second = f.addStream(QStringLiteral("MPEG4"));
                second->videomode = 2;
                second->CRF = 25;
                second->aspectratio = 11;
                second->VideoRotation = 4;
                second->PixelFormat = QStringLiteral("YUV444p");
            },
            " -c:v libx264 -crf 20 -aspect 16:9 -c:v mpeg4 -crf 25 -aspect 16:9 -pix_fmt yuv444p",
            " -display_rotation 270" },
    });
}

TEST_F(VideoOptionsTest, NewStreamObjectAndSummary)
{
    Item f;
    *f.video = VideoObject();
    f.video->codec = QStringLiteral("H264");
    EXPECT_EQ(compile(f), QStringLiteral(" -c:v libx264 -r 25 -s 1920x1080 -aspect 1920:1080"));
    EXPECT_EQ(f.item->StatusVideoText, QStringLiteral("libx264"));

    videoToolbox(f);
    f.addStream(QStringLiteral("AV1"));
    f.advanced->EncodeOption_AV1Encoder = 0;
    compile(f);
    EXPECT_EQ(f.item->StatusVideoText, QStringLiteral("h264_videotoolbox (Hardware Accelerated), libaom-av1"));
}

// ---- The real ffmpeg ----

QString probeCodec(const QString& path)
{
    return TestSupport::runProgram(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
            QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
            QStringLiteral("default=nw=1:nk=1"), path })
        .trimmed();
}

bool hasEncoder(const QString& encoder)
{
    static const QString listing = TestSupport::runProgram(
        QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-encoders") });
    return listing.contains(QLatin1Char(' ') + encoder + QLatin1Char(' '));
}

QString lavfiClip(const QString& name, const QString& size)
{
    return TestSupport::makeMedia(name,
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=s=%1:r=25:d=1").arg(size), QStringLiteral("-c:v"), QStringLiteral("ffv1") });
}

// Items whose command line the builder compiles and ffmpeg runs.
class RealVideoEncodeTest : public EncodeTest {
protected:
    // An item for `clip` as the probe describes a size x 25 fps source
    // without audio, written to a file with `extension` of `container`.
    BatchItem addClip(const QString& clip, const QString& size, const char* container, const char* extension)
    {
        BatchItem item = addItem(QFileInfo(clip).fileName());
        item->sourcePath = FileRef(clip);
        item->EncodeContainer = QLatin1String(container);
        item->EncodeFileExtension = QLatin1Char('.') + QLatin1String(extension);
        item->VideoStreams = QStringLiteral("  Stream #0:0: Video: ffv1, yuv420p, %1, 25 fps\n").arg(size);
        item->VideoResolution = size;
        item->VideoFPS = QStringLiteral("25 FPS");
        item->PlayTime = QStringLiteral("00:00:01.00");
        return item;
    }

    // Compiles the item's line and runs it; the log of a failed run.
    QString encode(const BatchItem& item)
    {
        const qint64 index = Properties::batchList.indexOf(item);
        if (!EncodeFunctions::createCommandLine(index, QString()))
            return QStringLiteral("no command line");
        const QString line = item->encode_FFmpegCommandLine;
        const ShellWords::SplitResult split = ShellWords::split(line);
        if (!split.ok())
            return line + QLatin1Char('\n') + split.error;
        int exitCode = -1;
        const QString output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error") }
                + split.words,
            &exitCode);
        return exitCode == 0 ? QString() : line + QLatin1Char('\n') + output;
    }

    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg is not installed";
    }
};

TEST_F(RealVideoEncodeTest, DefaultStreamSettingsMakeAFileOfTheCodec)
{
    struct RealCase {
        const char* codec;
        const char* encoder; // what ffmpeg must offer
        const char* container;
        const char* extension;
        const char* probed;
    };
    const RealCase cases[] = {
        { "H264", "libx264", "MP4", "mp4", "h264" },
        { "H265", "libx265", "MP4", "mp4", "hevc" },
        { "VP9", "libvpx-vp9", "WEBM", "webm", "vp9" },
        { "AV1", "libsvtav1", "MKV", "mkv", "av1" },
        { "PRORES", "prores", "MOV", "mov", "prores" },
        { "DNxHD", "dnxhd", "MOV", "mov", "dnxhd" },
        { "MPEG2VIDEO", "mpeg2video", "MPEG PS", "mpg", "mpeg2video" },
        { "MPEG4", "mpeg4", "AVI", "avi", "mpeg4" },
        { "FFV1", "ffv1", "MKV", "mkv", "ffv1" },
    };
    const QString clip = lavfiClip(QStringLiteral("video-options-320x240.mkv"), QStringLiteral("320x240"));
    // DNxHD only encodes its own sizes and rates.
    const QString hdClip = lavfiClip(QStringLiteral("video-options-1280x720.mkv"), QStringLiteral("1280x720"));
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_FALSE(hdClip.isEmpty());
    Properties::Libsvtav1Support = true;

    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.codec);
        if (!hasEncoder(QLatin1String(c.encoder))) {
            std::cout << "skipped: ffmpeg has no " << c.encoder << '\n';
            continue;
        }
        ScriptedDialogService dialogs;
        const bool hd = QLatin1String(c.codec) == QLatin1String("DNxHD");
        const BatchItem item = hd ? addClip(hdClip, QStringLiteral("1280x720"), c.container, c.extension)
                                  : addClip(clip, QStringLiteral("320x240"), c.container, c.extension);
        VideoObject& video = *item->EncodeVideoStreamsObjects.front();
        video.codec = QLatin1String(c.codec);
        if (hd) {
            video.videomode = 3;
            video.bitrateManual = QStringLiteral("90000");
        }
        EXPECT_EQ(encode(item), QString());
        EXPECT_EQ(probeCodec(item->outputFile.path()), QLatin1String(c.probed))
            << item->encode_FFmpegCommandLine.toStdString();
        EXPECT_EQ(dialogs.messages(), QStringList());
    }
}

// Without -display_rotation the rotation travels as stream metadata, which
// ffmpeg turns into the display matrix of a copied stream.
TEST_F(RealVideoEncodeTest, RotationReachesTheOutputWithoutDisplayRotation)
{
    const QString clip = TestSupport::makeMedia(QStringLiteral("video-options-rotation.mp4"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=s=320x240:r=25:d=1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4") });
    ASSERT_FALSE(clip.isEmpty());
    const BatchItem item = addClip(clip, QStringLiteral("320x240"), "MP4", "mp4");
    VideoObject& video = *item->EncodeVideoStreamsObjects.front();
    video.codec = QStringLiteral("Passthru");
    video.VideoRotation = 2;
    Properties::displayRotationSupport = false;
    ASSERT_EQ(encode(item), QString());
    EXPECT_FALSE(item->encode_FFmpegCommandLine.contains(QStringLiteral("-display_rotation")));
    const QString probe = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), item->outputFile.path() });
    EXPECT_TRUE(probe.contains(QStringLiteral("rotation=90"))) << probe.toStdString();
}

} // namespace
