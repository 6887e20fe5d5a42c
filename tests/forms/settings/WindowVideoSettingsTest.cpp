// The video settings window as the user drives it: each control's value in
// the edited stream, the width-to-height rule, the bitrate a quality preset
// derives, what the codec choice enables, and the loader's round trip.

#include "forms/settings/WindowVideoSettings.h"
#include "core/FFmpegCapabilities.h"
#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowVideoSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        FFmpegCapabilities::setEncoders({});
        item = std::make_shared<batchObject>();
        item->EncodeContainer = QStringLiteral("MP4");
        item->VideoResolution = QStringLiteral("1920x1080");
        item->VideoFPS = QStringLiteral("25");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        window().Convert_VideoCodec.setRows({ "PassThru", "H264", "H265", "MPEG4" });
        window().VideoResolution.setRows({ "Ignore", "Original", "Custom", "1920x1080 (HD1080)", "1280x720", "720x576 (PAL)" });
        window().VideoFPS.setRows({ "Original", "29.97fps NTSC", "25fps PAL", "50" });
        window().VideoBitrateManual.setRows({ "1000", "5000" });
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        FFmpegCapabilities::setEncoders({});
        Properties::resetToProgramStart();
    }

    static WindowVideoSettings& window() { return FormWindow::instance<WindowVideoSettings>(); }
    VideoObject& video() const { return *item->EncodeVideoStreamsObjects.front(); }
    GeneralObject& general() const { return *item->EncodeGeneralObject.front(); }

    BatchItem item;
};

struct ControlCase {
    const char* name;
    std::function<void(WindowVideoSettings&)> change;
    std::function<bool(const batchObject&)> stored;
};

} // namespace

TEST_F(WindowVideoSettingsTest, EachControlWritesItsFieldAndNothingWhileDontChangeIsSet)
{
    const auto v = [](const batchObject& b) -> const VideoObject& { return *b.EncodeVideoStreamsObjects.front(); };
    const auto g = [](const batchObject& b) -> const GeneralObject& { return *b.EncodeGeneralObject.front(); };
    const ControlCase cases[] {
        { "stream row", [](auto& w) { w.Convert_VideoConvertStream.setRows({ "a", "b", "c" });
                             w.Convert_VideoConvertStream.setSelectedRowIndex(2); },
            [&](const batchObject& b) { return v(b).SelectedstreamID == 2; } },
        { "aspect 16:9", [](auto& w) { w.Convert_ASpectratio.setSelectedRowIndex(10); },
            [&](const batchObject& b) { return v(b).aspectratio == 10; } },
        { "invert", [](auto& w) { w.Convert_ASpectratioInvert.setValue(true); },
            [&](const batchObject& b) { return v(b).arinvert; } },
        { "pixel format text", [](auto& w) { w.Convert_VideoPixFormat.setString(QStringLiteral("YUV420p")); },
            [&](const batchObject& b) { return v(b).PixelFormat == u"YUV420p"; } },
        { "quality mode", [](auto& w) { w.VideoMode1.setValue(true); },
            [&](const batchObject& b) { return v(b).videomode == 1; } },
        { "bitrate mode", [](auto& w) { w.VideoMode3.setValue(true); },
            [&](const batchObject& b) { return v(b).videomode == 3; } },
        { "quality", [](auto& w) { w.VideoQuality.setValue(63); },
            [&](const batchObject& b) { return v(b).videoquality == 63; } },
        { "crf", [](auto& w) { w.VideoCRF.setValue(28); }, [&](const batchObject& b) { return v(b).CRF == 28; } },
        { "manual bitrate", [](auto& w) { w.VideoBitrateManual.setText(QStringLiteral("2500")); },
            [&](const batchObject& b) { return v(b).bitrateManual == u"2500"; } },
        { "buffer size", [](auto& w) { w.VideoBufsize.setText(QStringLiteral("4000")); },
            [&](const batchObject& b) { return v(b).bufsize == u"4000"; } },
        { "maximum rate", [](auto& w) { w.VideoMaxrate.setText(QStringLiteral("6000")); },
            [&](const batchObject& b) { return v(b).Maxrate == u"6000"; } },
        { "frame rate mode", [](auto& w) { w.VideoFPSMode.setSelectedRowIndex(1); },
            [&](const batchObject& b) { return v(b).FPSMode == 1; } },
        { "rotate 90", [](auto& w) { w.VideoRotation.setSelectedRowIndex(2); },
            [&](const batchObject& b) { return v(b).VideoRotation == 2; } },
        { "remove rotation metadata", [](auto& w) { w.Convert_DisableSetRotationMetadata.setValue(true); },
            [&](const batchObject& b) { return g(b).EncodeOption_SetRotationMetadata; } },
        { "no auto rotation", [](auto& w) { w.Convert_DisableMetadataRotating.setValue(true); },
            [&](const batchObject& b) { return g(b).EncodeOption_MetadataRotate; } },
        { "constant bitrate", [](auto& w) { w.Convert_VideoForceCBR.setValue(true); },
            [&](const batchObject& b) { return v(b).CBRMode; } },
        { "force frame rate", [](auto& w) { w.Convert_VideoForceFrameRate.setValue(true); },
            [&](const batchObject& b) { return v(b).ForceFrameRate; } },
        { "do not scale up", [](auto& w) { w.Convert_VideoDoNotScale.setValue(true); },
            [&](const batchObject& b) { return v(b).DoNotScaleUpResolution; } },
        { "loop, with finish at the shortest stream", [](auto& w) { w.Convert_VideoLoopVideo.setValue(true); },
            [&](const batchObject& b) { return v(b).LoopVideo && g(b).EncodeOption_FinishShortestStream; } },
        { "frame rate row", [](auto& w) { w.VideoFPS.setSelectedRowIndex(1); },
            [&](const batchObject& b) { return v(b).fps == u"29.97fps NTSC"; } },
        { "size row", [](auto& w) { w.VideoResolution.setSelectedRowIndex(4); },
            [&](const batchObject& b) {
                return v(b).resolution == u"1280x720" && v(b).resolutionX == u"1280" && v(b).resolutionY == u"720";
            } },
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Under dontChange the same change stores nothing.
        SetUp();
        {
            DontChangeGuard loading;
            c.change(window());
        }
        EXPECT_FALSE(c.stored(*item));
        SetUp();
        c.change(window());
        EXPECT_TRUE(c.stored(*item));
    }
}

TEST_F(WindowVideoSettingsTest, TypedWidthGivesAnEvenHeightForTheAspectRatio)
{
    struct Case {
        const char* width;
        int aspectRow;
        const char* height; // nullptr: the height field is left alone
    };
    const Case cases[] {
        { "1920", 10, "1080" }, { "1920", 11, "1440" }, { "1920", 12, "1200" }, { "1920", 13, "1536" },
        { "1920", 6, "818" }, { "1920", 9, "1038" }, { "1920", 8, "1078" }, { "1280", 3, "854" },
        { "720", 10, "406" }, { "16", 10, "10" }, { "721", 2, "721" }, { "", 10, "0" }, { "", 2, "" },
        { "640", 0, nullptr }, { "640", 1, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " at row " + std::to_string(c.aspectRow));
        SetUp();
        // A source of no known size: "Custom" starts at 100 x 100.
        item->VideoResolution.clear();
        window().VideoResolution.setSelectedRowIndex(2);
        window().Convert_ASpectratio.setSelectedRowIndex(c.aspectRow);
        window().VideoResolutionX.setText(QString::fromLatin1(c.width));
        const QString height = c.height ? QString::fromLatin1(c.height) : QStringLiteral("100");
        EXPECT_EQ(window().VideoResolutionY.text(), height);
        EXPECT_EQ(video().resolutionY, height);
        EXPECT_EQ(video().resolutionX, QString::fromLatin1(c.width));
    }
    // "0" leaves everything as it was.
    window().VideoResolutionX.setText(QStringLiteral("0"));
    EXPECT_EQ(window().VideoResolutionY.text(), "100");
}

TEST_F(WindowVideoSettingsTest, SizeRowsFillTheFieldsAndPutTheAspectBackToOriginal)
{
    struct Case {
        int row;
        const char* width;
        const char* height;
        bool enabled;
    };
    // "Custom" starts from the source's own size (1920x1080).
    const Case cases[] { { 3, "1920", "1080", true }, { 2, "1920", "1080", true }, { 0, "", "", false },
        { 1, "", "", false }, { 5, "720", "576", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SetUp();
        window().Convert_ASpectratio.setSelectedRowIndex(11);
        window().VideoResolution.setSelectedRowIndex(c.row);
        EXPECT_EQ(window().VideoResolutionX.text(), c.width);
        EXPECT_EQ(window().VideoResolutionY.text(), c.height);
        EXPECT_EQ(window().VideoResolutionX.enabled(), c.enabled);
        EXPECT_EQ(video().resolutionX, c.width);
        EXPECT_EQ(video().resolutionY, c.height);
        EXPECT_EQ(video().aspectratio, 1);
        EXPECT_EQ(video().resolution, window().VideoResolution.text());
    }
}

// A custom size starts from the source's size as the item knows it; 100 x 100
// only when it knows none.
TEST_F(WindowVideoSettingsTest, ACustomSizeStartsFromTheSourcesSize)
{
    struct Case {
        const char* source;
        const char* width;
        const char* height;
    };
    const Case cases[] { { "640x360", "640", "360" }, { "720X576", "720", "576" }, { "", "100", "100" },
        { "N/A", "100", "100" }, { "0x0", "100", "100" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SetUp();
        item->VideoResolution = QLatin1String(c.source);
        window().VideoResolution.setSelectedRowIndex(2);
        EXPECT_EQ(window().VideoResolutionX.text(), c.width);
        EXPECT_EQ(window().VideoResolutionY.text(), c.height);
        EXPECT_EQ(video().resolutionX, c.width);
        EXPECT_EQ(video().resolutionY, c.height);
    }
}

TEST_F(WindowVideoSettingsTest, QualityPresetsDeriveThePlainDecimalBitrate)
{
    struct Case {
        const char* name;
        const char* codec;
        int sizeRow; // 1 "Original": the source's 1920x1080
        int fpsRow; // 0: the source's 25
        int preset;
        const char* expected;
    };
    const Case cases[] {
        { "H264 medium at the source size and rate", "H264", 1, 0, 4, "8087.04" },
        { "H264 very low", "H264", 1, 0, 2, "2488.32" },
        { "H265 high", "H265", 1, 0, 5, "9123.84" },
        { "MPEG4 extreme", "MPEG4", 1, 0, 7, "51840" },
        { "custom 1280x720, NTSC counts 29 frames", "MPEG4", 4, 1, 3, "2138.112" },
        { "custom 100x100 at a listed 50", "MPEG4", 2, 3, 7, "500" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The custom size of a source of no known size: 100 x 100.
        if (c.sizeRow == 2)
            item->VideoResolution.clear();
        video().codec = QString::fromLatin1(c.codec);
        window().Convert_VideoCodec.setString(video().codec);
        window().VideoResolution.setSelectedRowIndex(c.sizeRow);
        window().VideoFPS.setSelectedRowIndex(c.fpsRow);
        window().VideoBitRatePreset.setSelectedRowIndex(c.preset);
        EXPECT_EQ(window().VideoBitrateManual.text(), c.expected);
        EXPECT_EQ(video().bitrateManual, c.expected);
    }
    // A large picture stays in plain decimal.
    window().VideoResolutionX.setText(QStringLiteral("99999999"));
    window().VideoBitRatePreset.setSelectedRowIndex(6);
    window().VideoBitRatePreset.setSelectedRowIndex(7);
    EXPECT_EQ(video().bitrateManual, "499999995");
}

TEST_F(WindowVideoSettingsTest, SameAsSourceAndManualBitrates)
{
    item->VideoBitrate = QStringLiteral("4500");
    window().VideoBitRatePreset.setSelectedRowIndex(1);
    EXPECT_EQ(video().bitrateManual, "4500");
    item->VideoBitrate.clear();
    item->TotalBitRate = QStringLiteral("5000");
    item->AudioBitrate = QStringLiteral("192");
    window().VideoBitRatePreset.setSelectedRowIndex(0);
    window().VideoBitRatePreset.setSelectedRowIndex(1);
    EXPECT_EQ(video().bitrateManual, "4808");

    // Typing over a computed bitrate makes it manual.
    EXPECT_TRUE(window().VideoBitrateManual.type(QStringLiteral("3000")));
    EXPECT_EQ(window().VideoBitRatePreset.SelectedRowIndex(), 0);
    EXPECT_EQ(video().bitratePreset, 0);
    EXPECT_EQ(video().bitrateManual, "3000");

    // A DNxHR stream keeps its own bitrate rows.
    window().Convert_VideoCodec.setRows({ "PassThru", "DNxHR" });
    window().Convert_VideoCodec.setSelectedRowIndex(1);
    window().VideoBitRatePreset.setSelectedRowIndex(5);
    EXPECT_EQ(video().bitrateManual, "3000");
}

TEST_F(WindowVideoSettingsTest, TypedTextThatIsNotANumberIsRefusedAtTheField)
{
    struct Case {
        const char* name;
        std::function<bool(WindowVideoSettings&, const QString&)> type;
        std::function<QString(WindowVideoSettings&)> shown;
        const char* typed;
        bool accepted;
    };
    const auto width = [](WindowVideoSettings& w, const QString& t) { return w.VideoResolutionX.type(t); };
    const auto widthShown = [](WindowVideoSettings& w) { return w.VideoResolutionX.text(); };
    const auto height = [](WindowVideoSettings& w, const QString& t) { return w.VideoResolutionY.type(t); };
    const auto heightShown = [](WindowVideoSettings& w) { return w.VideoResolutionY.text(); };
    const auto bitrate = [](WindowVideoSettings& w, const QString& t) { return w.VideoBitrateManual.type(t); };
    const auto bitrateShown = [](WindowVideoSettings& w) { return w.VideoBitrateManual.text(); };
    const auto maxrate = [](WindowVideoSettings& w, const QString& t) { return w.VideoMaxrate.type(t); };
    const auto maxrateShown = [](WindowVideoSettings& w) { return w.VideoMaxrate.text(); };
    const Case cases[] {
        { "width digits", width, widthShown, "12345678", true },
        { "a ninth width digit", width, widthShown, "123456789", false },
        { "width letters", width, widthShown, "12a", false },
        { "ten height digits", height, heightShown, "1234567890", true },
        { "an eleventh height digit", height, heightShown, "12345678901", false },
        { "bitrate with a fraction", bitrate, bitrateShown, "2500.5", true },
        { "bitrate with a unit", bitrate, bitrateShown, "5M", false },
        { "bitrate in exponent form", bitrate, bitrateShown, "1e4", false },
        { "maximum rate Auto", maxrate, maxrateShown, "Auto", true },
        { "maximum rate with a unit", maxrate, maxrateShown, "8M", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        window().VideoResolution.setSelectedRowIndex(2);
        window().VideoBitrateManual.setText(QStringLiteral("100"));
        window().VideoMaxrate.setText(QStringLiteral("100"));
        const QString before = c.shown(window());
        EXPECT_EQ(c.type(window(), QString::fromLatin1(c.typed)), c.accepted);
        EXPECT_EQ(c.shown(window()), c.accepted ? QString::fromLatin1(c.typed) : before);
    }
    // An emptied limit reads and stores "Auto".
    window().VideoBufsize.type(QStringLiteral("800"));
    window().VideoBufsize.type(QString());
    EXPECT_EQ(window().VideoBufsize.text(), "Auto");
    EXPECT_EQ(video().bufsize, "Auto");
}

TEST_F(WindowVideoSettingsTest, RateModesEnableTheirOwnControls)
{
    struct Case {
        RadioButton WindowVideoSettings::*mode;
        bool quality, crf, bitrate;
    };
    const Case cases[] { { &WindowVideoSettings::VideoMode1, true, false, false },
        { &WindowVideoSettings::VideoMode2, false, true, false },
        { &WindowVideoSettings::VideoMode3, false, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality ? 1 : c.crf ? 2 : 3);
        SetUp();
        window().VideoMode1.setValue(true);
        window().VideoMode3.setValue(true);
        (window().*c.mode).setValue(true);
        EXPECT_EQ(window().VideoQuality.enabled(), c.quality);
        EXPECT_EQ(window().VideoCRF.enabled(), c.crf);
        EXPECT_EQ(window().VideoCRFx265.enabled(), c.crf);
        for (const Control* control : std::initializer_list<const Control*> { &window().VideoBitRatePreset,
                 &window().VideoBitrateManual, &window().VideoBufsize, &window().VideoMaxrate })
            EXPECT_EQ(control->enabled(), c.bitrate) << control->name().toStdString();
        EXPECT_TRUE(window().Convert_VideoForceCBR.enabled());
    }
}

TEST_F(WindowVideoSettingsTest, CodecChoiceEnablesWhatAppliesAndShowsNoHardwareOnLinux)
{
    ScriptedDialogService dialogs;
    window().Convert_VideoCodec.setSelectedRowIndex(2); // H265
    EXPECT_EQ(video().codec, "H265");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_FALSE(window().Convert_VideoHardwareAccelerated.visible());
    EXPECT_FALSE(item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox);
    EXPECT_TRUE(window().PushButtonHW.enabled());
    EXPECT_EQ(Properties::selectedAudioStream, 0);

    window().Convert_VideoCodec.setSelectedRowIndex(0); // PassThru
    EXPECT_EQ(video().codec, "PassThru");
    for (const Control* control : std::initializer_list<const Control*> { &window().VideoResolution,
             &window().VideoFPS, &window().Convert_VideoPixFormat, &window().VideoCRF, &window().VideoBitrateManual,
             &window().Convert_VideoForceCBR, &window().Convert_VideoDoNotScale, &window().VideoFPSMode })
        EXPECT_FALSE(control->enabled()) << control->name().toStdString();
    EXPECT_FALSE(window().PushButtonHW.enabled());
    EXPECT_TRUE(window().VideoRotation.enabled());
    EXPECT_TRUE(window().Convert_VideoLoopVideo.enabled());
}

TEST_F(WindowVideoSettingsTest, AStoredCodecThisFFmpegCannotEncodeShowsAsSuch)
{
    FFmpegCapabilities::setEncoders({ QStringLiteral("libx264"), QStringLiteral("mpeg4") });
    video().codec = QStringLiteral("H266");
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    EXPECT_EQ(window().Convert_VideoCodec.text(), "H266");
    EXPECT_TRUE(window().LabelCodecMissing.visible());
    EXPECT_TRUE(window().LabelCodecMissing.text().contains(QStringLiteral("H266")));
    EXPECT_EQ(video().codec, "H266") << "loading writes nothing";

    video().codec = QStringLiteral("H264");
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    EXPECT_FALSE(window().LabelCodecMissing.visible());
}

TEST_F(WindowVideoSettingsTest, TheLoaderShowsTheStoredStreamAndWritesNothingBack)
{
    Preferences::shared().PrefShowExtendendInfo = true;
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, yuv420p, 1920x1080\n"
                                        "  Stream #0:2: Video: mjpeg, yuvj420p, 320x240  \ntrailing");
    VideoObject& v = video();
    v.codec = QStringLiteral("H265");
    v.resolution = QStringLiteral("Custom");
    v.resolutionX = QStringLiteral("1000");
    v.resolutionY = QStringLiteral("562");
    v.fps = QStringLiteral("29.97fps NTSC");
    v.aspectratio = 10;
    v.arinvert = true;
    v.PixelFormat = QStringLiteral("YUV422p10le");
    v.videomode = 3;
    v.bitratePreset = 0;
    v.bitrateManual = QStringLiteral("3333");
    v.CRF = 23;
    v.CRFx265 = 2800;
    v.videoquality = 70;
    v.CBRMode = true;
    v.ForceFrameRate = true;
    v.DoNotScaleUpResolution = true;
    v.LoopVideo = true;
    v.bufsize = QStringLiteral("Auto");
    v.Maxrate = QStringLiteral("9000");
    v.VideoRotation = 3;
    v.FPSMode = 1;
    v.SelectedstreamID = 1;
    general().EncodeOption_SetRotationMetadata = true;
    const VideoObject before = v;

    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    EXPECT_FALSE(Properties::dontChange);
    auto& w = window();
    EXPECT_EQ(w.Convert_VideoCodec.text(), "H265");
    EXPECT_EQ(w.VideoResolution.text(), "Custom");
    EXPECT_EQ(w.VideoResolutionX.text(), "1000");
    EXPECT_EQ(w.VideoResolutionY.text(), "562");
    EXPECT_EQ(w.VideoFPS.text(), "29.97fps NTSC");
    EXPECT_EQ(w.Convert_ASpectratio.text(), "16:9");
    EXPECT_TRUE(w.Convert_ASpectratioInvert.value());
    EXPECT_EQ(w.Convert_VideoPixFormat.text(), "YUV422p10le");
    EXPECT_TRUE(w.VideoMode3.value());
    EXPECT_EQ(w.VideoBitrateManual.text(), "3333");
    EXPECT_EQ(w.VideoCRF.value(), 23);
    EXPECT_EQ(w.VideoCRFx265.value(), 2800);
    // x265's quantiser stops at 51: the slider shows the stored 70 there.
    EXPECT_EQ(w.VideoQuality.value(), 51);
    EXPECT_TRUE(w.Convert_VideoForceCBR.value() && w.Convert_VideoForceFrameRate.value()
        && w.Convert_VideoDoNotScale.value() && w.Convert_VideoLoopVideo.value());
    EXPECT_EQ(w.VideoMaxrate.text(), "9000");
    EXPECT_EQ(w.VideoRotation.text(), QStringLiteral("Rotate 180\u00B0"));
    EXPECT_EQ(w.VideoFPSMode.text(), "Variable Frame Rate");
    EXPECT_EQ(w.Convert_VideoConvertStream.rows(),
        QStringList({ "Stream #0:0: Video: h264, yuv420p, 1920x1080", "Stream #0:2: Video: mjpeg, yuvj420p, 320x240" }));
    EXPECT_EQ(w.Convert_VideoConvertStream.SelectedRowIndex(), 1);
    EXPECT_TRUE(w.Convert_DisableSetRotationMetadata.value());
    // Nothing was written back: the window's own cascade ran under dontChange.
    EXPECT_EQ(v.resolutionY, before.resolutionY);
    EXPECT_EQ(v.aspectratio, before.aspectratio);
    EXPECT_EQ(v.bitrateManual, before.bitrateManual);
    EXPECT_EQ(v.bufsize, before.bufsize);

    // The handlers write the stream the loader read.
    w.VideoMaxrate.type(QStringLiteral("7000"));
    EXPECT_EQ(v.Maxrate, "7000");

    // Mode 0 takes the constant quality mode when a factor is stored; an item
    // without a video stream loads nothing.
    v.videomode = 0;
    v.CRF = 0;
    v.CRFx265 = 2300;
    ASSERT_TRUE(Functions::Load_WindowVideoOptions(0));
    EXPECT_TRUE(w.VideoMode2.value());
    item->EncodeVideoStreamsObjects.clear();
    EXPECT_FALSE(Functions::Load_WindowVideoOptions(0));
}

// A quality mode that writes nothing the codec's encoder takes shows as not
// applying: its slider is disabled and the note says why.
TEST_F(WindowVideoSettingsTest, AQualityModeTheCodecDoesNotTakeShowsAsNotApplying)
{
    window().Convert_VideoCodec.setRows({ "PassThru", "H264", "Prores", "MPEG4" });
    const struct {
        int codecRow;
        RadioButton WindowVideoSettings::*mode;
        SliderHUD WindowVideoSettings::*slider;
        const char* note;
    } cases[] = {
        { 1, &WindowVideoSettings::VideoMode2, &WindowVideoSettings::VideoCRF, "" },
        { 1, &WindowVideoSettings::VideoMode1, &WindowVideoSettings::VideoQuality, "" },
        { 3, &WindowVideoSettings::VideoMode2, &WindowVideoSettings::VideoCRF, "" },
        { 2, &WindowVideoSettings::VideoMode2, &WindowVideoSettings::VideoCRF,
            "Constant quality factor mode does not apply to Prores: the encoder keeps its own rate control." },
        { 2, &WindowVideoSettings::VideoMode1, &WindowVideoSettings::VideoQuality,
            "Quality mode does not apply to Prores: the encoder keeps its own rate control." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        (window().*c.mode).setValue(true);
        window().Convert_VideoCodec.setSelectedRowIndex(c.codecRow);
        EXPECT_EQ((window().*c.slider).enabled(), *c.note == 0);
        EXPECT_EQ(window().LabelRateNote.visible(), *c.note != 0);
        EXPECT_EQ(window().LabelRateNote.text(), QString::fromLatin1(c.note));
    }
    // Bitrate mode applies to every encoder.
    window().VideoMode3.setValue(true);
    EXPECT_FALSE(window().LabelRateNote.visible());
    EXPECT_TRUE(window().VideoBitrateManual.enabled());
}

// The quality sliders span what the chosen codec's encoder takes, and a
// value beyond it comes to its end in the stream: x265 stops at 51, the AV1
// encoders at 63; MPEG-4's quality scale takes the whole slider.
TEST_F(WindowVideoSettingsTest, QualitySlidersSpanWhatTheEncoderTakes)
{
    window().Convert_VideoCodec.setRows({ "PassThru", "H264", "H265", "AV1", "MPEG4" });
    window().Convert_VideoCodec.setSelectedRowIndex(4);
    window().VideoQuality.setValue(100);
    window().VideoCRF.setValue(69);
    const struct {
        int codecRow;
        Integer quality, factor, x265Factor; // the sliders' highest values
    } cases[] = {
        { 2, 51, 51, 5100 },
        { 3, 100, 63, 6300 },
        { 1, 69, 51, 5100 },
        { 4, 100, 69, 6900 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codecRow);
        window().Convert_VideoCodec.setSelectedRowIndex(c.codecRow);
        EXPECT_EQ(window().VideoQuality.Maximum(), c.quality);
        EXPECT_EQ(window().VideoCRF.Maximum(), c.factor);
        EXPECT_EQ(window().VideoCRFx265.Maximum(), c.x265Factor);
        EXPECT_LE(window().VideoQuality.value(), c.quality);
        EXPECT_LE(window().VideoCRF.value(), c.factor);
    }
    // What x265 left of the sliders is what the stream holds.
    window().Convert_VideoCodec.setSelectedRowIndex(2);
    EXPECT_EQ(video().videoquality, 51);
    window().VideoQuality.setValue(80);
    EXPECT_EQ(window().VideoQuality.value(), 51);
}
