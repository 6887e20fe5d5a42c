// The hardware page of the advanced window: the decoding and encoding
// methods it offers for what the FFmpeg in use lists and this machine has
// (given here, and as the real probe finds them), the note on what is
// missing, the VideoToolbox and CoreAudio rows that show only where those
// encoders exist, and the VideoToolbox profile's pixel format.

#include "core/FFmpegCapabilities.h"
#include "core/HardwareAcceleration.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/settings/AdvancedWindowFixture.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

class AdvancedHardwarePageTest : public AdvancedWindowFixture {
protected:
    // Every method listed, on a machine with an Intel and an NVIDIA device.
    static void everything()
    {
        Properties::ffmpegEncoders = { "libx264", "h264_vaapi", "hevc_vaapi", "h264_qsv", "hevc_qsv", "h264_nvenc",
            "hevc_nvenc" };
        Properties::ffmpegHwaccels = { "vdpau", "cuda", "vaapi", "qsv" };
        Properties::hardwareRenderNode = QStringLiteral("/dev/dri/renderD128");
        Properties::nvidiaDevicePresent = true;
    }

    // The rows of a method popup as the user sees them: "-" hidden, "x"
    // disabled, "+" offered; row 0 ("Off") first.
    static QString offered(const char* popup)
    {
        const PopupMenu& menu = control<PopupMenu>(popup);
        QString shown;
        for (int row = 0; row < menu.rowCount(); ++row)
            shown += !menu.rowVisible(row) ? u'-' : !menu.rowEnabled(row) ? u'x' : u'+';
        return shown;
    }
    static QString note(const char* label)
    {
        const Label& shown = control<Label>(label);
        return shown.visible() ? shown.text() : QString();
    }
};

constexpr const char* kVideoToolboxRows[] { "VideoHWDecVideoToolbox", "VideoHWVideoToolbox",
    "VideoHWVideoToolboxProfile", "VideoHWVideoToolboxCoder", "Convert_VideoHWVTAlpha",
    "VideoHWVideoToolboxFramesBeforeStart", "VideoHWVideoToolboxFramesAfterEnd", "VideoHWVideoToolboxAllowSoftEnc",
    "VideoHWVideoToolboxCBR", "VideoHWVideoToolboxPriospeed", "VideoHWVideoToolboxspatialAQ" };
constexpr const char* kCoreAudioRows[] { "VideoHWCoreAudio", "VideoHWAACMode", "Convert_AudioHWAACQuality" };

} // namespace

// Decoding rows: Off, VAAPI, VDPAU, QSV, CUDA; encoding rows: Off, VAAPI,
// QSV, NVENC.
TEST_F(AdvancedHardwarePageTest, TheMethodsOfferedFollowTheProgramAndTheMachine)
{
    struct Case {
        const char* name;
        std::function<void()> given;
        const char* decoding;
        const char* encoding;
        const char* decodingNote;
        const char* encodingNote;
    };
    const Case cases[] {
        { "everything", everything, "+++++", "++++", "", "" },
        { "no render node: VAAPI and QSV disabled",
            [] {
                everything();
                Properties::hardwareRenderNode.clear();
            },
            "+x+x+", "+xx+",
            "Not available here:\nVAAPI: no render node under /dev/dri\nQSV: no render node under /dev/dri",
            "Not available here:\nVAAPI: no render node under /dev/dri\nQSV: no render node under /dev/dri" },
        { "a program without QSV and NVIDIA's methods, no NVIDIA device",
            [] {
                everything();
                Properties::ffmpegHwaccels = { "vaapi", "vdpau" };
                Properties::ffmpegEncoders = { "libx264", "h264_vaapi" };
                Properties::nvidiaDevicePresent = false;
            },
            "+++--", "++--",
            "Not available here:\nQSV: this FFmpeg has no QSV decoding\nCUDA: this FFmpeg has no CUDA decoding",
            "Not available here:\nQSV: this FFmpeg has no QSV encoders\nNVENC: this FFmpeg has no NVENC encoders" },
        { "a listed method without its device", [] {
             everything();
             Properties::nvidiaDevicePresent = false;
         },
            "++++x", "+++x", "Not available here:\nCUDA: no NVIDIA device",
            "Not available here:\nNVENC: no NVIDIA device" },
        { "before the program has been asked", [] {}, "+----", "+---",
            "Shown once the FFmpeg in use has been checked.", "Shown once the FFmpeg in use has been checked." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::resetToProgramStart();
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        c.given();
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        EXPECT_EQ(offered("VideoHWDecodeMethod"), c.decoding);
        EXPECT_EQ(offered("VideoHWEncodeMethod"), c.encoding);
        EXPECT_EQ(note("VideoHWDecodeNote"), c.decodingNote);
        EXPECT_EQ(note("VideoHWEncodeNote"), c.encodingNote);
        // No VideoToolbox and no CoreAudio on Linux: their rows stay hidden.
        for (const char* name : kVideoToolboxRows)
            EXPECT_FALSE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
        for (const char* name : kCoreAudioRows)
            EXPECT_FALSE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
    }
}

// The probe of this machine's own FFmpeg: a VAAPI row shows only with a
// render node, and without one it is named in the note; nothing runs on a
// GPU.
TEST_F(AdvancedHardwarePageTest, ThisMachinesFFmpegAndDevicesDecideTheVaapiRows)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "no ffmpeg on PATH";
    Properties::FFmpegPath = FileRef(ffmpeg);
    ASSERT_FALSE(FFmpegCapabilities::GetFFmpegInfo(true).isEmpty());
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));

    const bool listed = Properties::ffmpegHwaccels.contains(QStringLiteral("vaapi"));
    const bool node = !HardwareAcceleration::renderNodeIn().isEmpty();
    const PopupMenu& decoding = control<PopupMenu>("VideoHWDecodeMethod");
    EXPECT_EQ(decoding.rowVisible(1), listed);
    EXPECT_EQ(decoding.rowEnabled(1), listed && node);
    if (!listed || !node)
        EXPECT_TRUE(note("VideoHWDecodeNote").contains(QStringLiteral("\nVAAPI: "))) << note("VideoHWDecodeNote").toStdString();
    const PopupMenu& encoding = control<PopupMenu>("VideoHWEncodeMethod");
    EXPECT_EQ(encoding.rowEnabled(1), HardwareAcceleration::encodingUnavailable(1).isEmpty());
    EXPECT_EQ(encoding.rowEnabled(1), Properties::ffmpegEncoders.contains(QStringLiteral("h264_vaapi")) && node);
    for (const char* name : kVideoToolboxRows)
        EXPECT_FALSE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
}

// The user's choice is stored as the row; an item that holds a method this
// machine lacks (a preset made elsewhere) shows it and keeps it.
TEST_F(AdvancedHardwarePageTest, AChoiceIsStoredAndAnUnavailableOneKept)
{
    everything();
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    control<PopupMenu>("VideoHWEncodeMethod").setSelectedRowIndex(3);
    control<PopupMenu>("VideoHWDecodeMethod").setSelectedRowIndex(4);
    EXPECT_EQ(advanced().EncodeOption_HWEncodeMethod, 3);
    EXPECT_EQ(advanced().EncodeOption_HWDecodeMethod, 4);

    Properties::nvidiaDevicePresent = false;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(control<PopupMenu>("VideoHWEncodeMethod").text(), "NVENC (NVIDIA)");
    EXPECT_FALSE(control<PopupMenu>("VideoHWEncodeMethod").rowEnabled(3));
    EXPECT_EQ(advanced().EncodeOption_HWEncodeMethod, 3);
    EXPECT_EQ(advanced().EncodeOption_HWDecodeMethod, 4);
    EXPECT_TRUE(dialogs.records().empty());
}

// Where VideoToolbox exists its rows show, and a profile takes its pixel
// format into the video window while VideoToolbox encoding is on; loading
// moves nothing there.
TEST_F(AdvancedHardwarePageTest, AVideoToolboxProfileTakesItsPixelFormat)
{
    Properties::hash264videotoolboxSupport = true;
    Properties::hash265videotoolboxSupport = true;
    struct Case {
        const char* codec;
        bool videoToolbox;
        int profile;
        const char* format; // nullptr: the format stays
    };
    const Case cases[] {
        { "H265", false, 3, nullptr },
        { "H265", true, 2, "YUV420p" },
        { "H265", true, 3, "YUV420p10le" },
        { "H265", true, 4, nullptr },
        { "PRORES", true, 7, "YUV422p10le" },
        { "PRORES", true, 10, "YUV422p10le" },
        { "PRORES", true, 11, "YUV444p10le" },
        { "PRORES", true, 12, "RGB24" },
        { "PRORES", true, 13, nullptr },
        { "H264", true, 2, nullptr },
    };
    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    for (const char* name : kVideoToolboxRows)
        EXPECT_TRUE(window().FormWindow::control(QString::fromLatin1(name))->visible()) << name;
    PopupMenu& formats = FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat;
    auto& profile = control<PopupMenu>("VideoHWVideoToolboxProfile");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " " + std::to_string(c.profile));
        item->EncodeVideoStreamsObjects.front()->codec = QString::fromLatin1(c.codec);
        advanced().EncodeOption_HWVideoToolbox = c.videoToolbox;
        formats.setString(QStringLiteral("Gray"));
        ASSERT_EQ(formats.text(), "Gray");
        profile.setSelectedRowIndex(0);
        profile.setSelectedRowIndex(c.profile);
        EXPECT_EQ(advanced().EncodeOption_HWVideoToolboxProfile, c.profile);
        EXPECT_EQ(formats.text(), c.format ? QString::fromLatin1(c.format) : QStringLiteral("Gray"));
    }
    // A load shows the item's profile and leaves the video window alone.
    profile.setSelectedRowIndex(0);
    advanced().EncodeOption_HWVideoToolbox = true;
    advanced().EncodeOption_HWVideoToolboxProfile = 12;
    item->EncodeVideoStreamsObjects.front()->codec = QStringLiteral("PRORES");
    formats.setString(QStringLiteral("Gray"));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(profile.SelectedRowIndex(), 12);
    EXPECT_EQ(formats.text(), "Gray");
}

// The loader fills the hidden rows as well: a value beyond the slider's
// range shows at its end while the field keeps it, the alpha quality shows
// in hundredths, and an item without video with VideoToolbox on loads
// without touching the other windows.
TEST_F(AdvancedHardwarePageTest, TheLoaderFillsTheHiddenRowsAndKeepsWhatTheyCannotShow)
{
    ScriptedDialogService dialogs;
    advanced().EncodeOption_HWAACQuality = 5;
    advanced().EncodeOptionHWVTAlpha = 40;
    advanced().EncodeOption_HWAACMode = 4;
    advanced().EncodeOption_HWVideoToolbox = true;
    advanced().EncodeOption_HWVideoToolboxProfile = 3;
    advanced().EncodeOption_DecodeHardwareVideoToolbox = true;
    item->EncodeVideoStreamsObjects.clear();
    PopupMenu& formats = FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat;
    formats.setString(QStringLiteral("Gray"));
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& quality = control<SliderHUD>("Convert_AudioHWAACQuality");
    EXPECT_EQ(quality.value(), 2);
    EXPECT_EQ(advanced().EncodeOption_HWAACQuality, 5);
    auto& alpha = control<SliderHUD>("Convert_VideoHWVTAlpha");
    EXPECT_EQ(alpha.value(), 40);
    EXPECT_EQ(alpha.displayText(), "0.4");
    EXPECT_EQ(control<PopupMenu>("VideoHWAACMode").text(), "Variable bitrate");
    EXPECT_EQ(control<PopupMenu>("VideoHWVideoToolboxProfile").SelectedRowIndex(), 3);
    EXPECT_TRUE(window().ContainerControladvanced1.VideoHWVideoToolbox.value());
    EXPECT_TRUE(control<CheckBox>("VideoHWDecVideoToolbox").value());
    EXPECT_EQ(formats.text(), "Gray");
    EXPECT_TRUE(dialogs.records().empty());

    // The user's moves store as the rows say.
    quality.setValue(0);
    EXPECT_EQ(advanced().EncodeOption_HWAACQuality, 0);
    control<PopupMenu>("VideoHWAACMode").setSelectedRowIndex(0);
    EXPECT_EQ(advanced().EncodeOption_HWAACMode, 0);
    alpha.setValue(75);
    EXPECT_EQ(advanced().EncodeOptionHWVTAlpha, 75);
    EXPECT_EQ(alpha.displayText(), "0.75");
}
