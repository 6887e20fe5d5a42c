// The WebM, AV1, WebP and VVenC pages of the advanced window: what their rows
// cannot say on their own. The alpha box takes a pixel format with alpha
// into the video window on the user's change; the AV1 encoder choice offers
// the encoders this FFmpeg has; the VVenC page shows itself disabled, with
// its note, where libvvenc is missing, and still loads and stores.

#include "core/FFmpegCapabilities.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/settings/AdvancedWindowFixture.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <gtest/gtest.h>

namespace {

class AdvancedWebAv1PagesTest : public AdvancedWindowFixture {
protected:
    void TearDown() override
    {
        FFmpegCapabilities::setEncoders({});
        AdvancedWindowFixture::TearDown();
    }
};

} // namespace

TEST_F(AdvancedWebAv1PagesTest, TheAlphaBoxTakesAPixelFormatWithAlphaOnTheUsersChange)
{
    PopupMenu& formats = FormWindow::instance<WindowVideoSettings>().Convert_VideoPixFormat;
    formats.setString(QStringLiteral("YUV444p"));
    stream().PixelFormat = QStringLiteral("YUV444p");
    // A load shows the item's alpha box and leaves the video window alone.
    advanced().EncodeOption_VP8AlphaMode = true;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& alpha = control<CheckBox>("VideoVP8AlphaMode");
    EXPECT_TRUE(alpha.value());
    EXPECT_EQ(formats.text(), "YUV444p");
    EXPECT_EQ(stream().PixelFormat, "YUV444p");

    alpha.setValue(false);
    EXPECT_FALSE(advanced().EncodeOption_VP8AlphaMode);
    EXPECT_EQ(formats.text(), "YUV420p");
    EXPECT_EQ(stream().PixelFormat, "YUV420p");
    alpha.setValue(true);
    EXPECT_TRUE(advanced().EncodeOption_VP8AlphaMode);
    EXPECT_EQ(formats.text(), "YUVA420p");
    EXPECT_EQ(stream().PixelFormat, "YUVA420p");
}

TEST_F(AdvancedWebAv1PagesTest, TheVpxSlidersShowAndStoreTheirNumbers)
{
    advanced().EncodeOption_VP8CpuUsed = 5;
    advanced().EncodeOptionAV1DenoiseLevel = 35;
    advanced().EncodeOptionAV1cpuused = 12;
    advanced().EncodeOptionWebpCompressionLevel = 9;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& cpu = control<SliderHUDCenter>("VideoVP8CPUUsed");
    EXPECT_EQ(cpu.value(), 21);
    EXPECT_EQ(cpu.displayText(), "5");
    EXPECT_EQ(control<SliderHUD>("Convert_AV1_denoiselevel").displayText(), "0.35");
    EXPECT_EQ(control<SliderHUD>("Convert_AV1_CPUUsed").value(), 8);
    EXPECT_EQ(advanced().EncodeOptionAV1cpuused, 12);
    EXPECT_EQ(control<SliderHUD>("Convert_WEBP_CompressionLevel").value(), 6);
    EXPECT_EQ(advanced().EncodeOptionWebpCompressionLevel, 9);
    cpu.setValue(0);
    EXPECT_EQ(advanced().EncodeOption_VP8CpuUsed, -16);
    cpu.setValue(32);
    EXPECT_EQ(advanced().EncodeOption_VP8CpuUsed, 16);
    control<PopupMenu>("Convert_AV1DenoiseBlockSize").setString(QStringLiteral("16"));
    EXPECT_EQ(advanced().EncodeOptionAV1DenoiseBlockSize, 4);
    control<PopupMenu>("Convert_WEBP_Preset").setString(QStringLiteral("Text-like"));
    EXPECT_EQ(advanced().EncodeOptionWebpPreset, 6);
}

// The encoder choice offers what the probe found; an item's choice of a
// missing encoder stays stored and shown.
TEST_F(AdvancedWebAv1PagesTest, TheAv1EncoderChoiceOffersTheEncodersThisFFmpegHas)
{
    struct Case {
        const char* name;
        QStringList encoders;
        bool aomShown;
        bool svtShown;
    };
    const Case cases[] {
        { "both", { "libaom-av1", "libsvtav1", "libx264" }, true, true },
        { "AOM only", { "libaom-av1", "libx264" }, true, false },
        { "SVT only", { "libsvtav1" }, false, true },
        { "neither", { "libx264" }, true, true },
        { "not probed yet", {}, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FFmpegCapabilities::setEncoders(c.encoders);
        ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
        PopupMenu& encoder = window().ContainerControladvanced1.Convert_AV1Encoder;
        EXPECT_EQ(encoder.rowVisible(0), c.aomShown);
        EXPECT_EQ(encoder.rowVisible(1), c.svtShown);
        EXPECT_EQ(encoder.SelectedRowIndex(), 1) << "the item's SVT-AV1 stays";
        EXPECT_EQ(advanced().EncodeOption_AV1Encoder, 1);
    }
}

TEST_F(AdvancedWebAv1PagesTest, TheVVenCPageIsDisabledWithItsNoteWithoutLibvvenc)
{
    FFmpegCapabilities::setEncoders({ "libx264", "libx265" });
    advanced().EncodeOptionVVencRefreshType = 2;
    advanced().EncodeOptionVVencHDRMode = 4;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    auto& note = control<Label>("VideoVVEncUnavailable");
    EXPECT_TRUE(note.visible());
    EXPECT_EQ(note.text(), "This FFmpeg cannot encode H.266 (VVC).");
    for (const char* name : { "VideoVVEncPreset", "VideoVVEncTier", "VideoVVEncHDRMode", "VideoVVEncSDRMode",
             "VideoVVEncRefreshType", "VideoVVEncQPA", "VideoVVEncPeriod" })
        EXPECT_FALSE(window().FormWindow::control(QString::fromLatin1(name))->enabled()) << name;
    // The fields still load, and store.
    auto& refresh = control<PopupMenu>("VideoVVEncRefreshType");
    EXPECT_EQ(refresh.text(), "IDR");
    EXPECT_EQ(control<PopupMenu>("VideoVVEncHDRMode").text(), "HLG BT.2020");
    refresh.setString(QStringLiteral("CRA_CRE"));
    EXPECT_EQ(advanced().EncodeOptionVVencRefreshType, 1);
    // Another item shows its own refresh type, not the one before.
    advanced().EncodeOptionVVencRefreshType = 0;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_EQ(refresh.text(), "CRA");

    FFmpegCapabilities::setEncoders({ "libx264", "libvvenc" });
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_FALSE(note.visible());
    EXPECT_TRUE(refresh.enabled());
}

// The colours of the source come in when the user ticks the switch, never
// as the side effect of a load.
TEST_F(AdvancedWebAv1PagesTest, TheSourcesColoursComeInOnTheUsersTickOnly)
{
    item->VideoColorRange = QStringLiteral("Limited");
    item->VideoMatrixCoefficients = QStringLiteral("BT.601");
    item->VideoColorPrimaries = QStringLiteral("BT.2020");
    item->VideoTransferCharacteristics = QStringLiteral("HLG");
    advanced().EncodeOption_ColorUseSource = true;
    ASSERT_TRUE(Functions::Load_WindowAdvancedOptions(0));
    EXPECT_TRUE(control<CheckBox>("Convert_VideoUseColorsFromSource").value());
    EXPECT_EQ(control<PopupMenu>("VideoColorTransfert").SelectedRowIndex(), 0);
    EXPECT_EQ(advanced().EncodeOption_ColorTransfert, 0);

    control<CheckBox>("Convert_VideoUseColorsFromSource").setValue(false);
    EXPECT_FALSE(advanced().EncodeOption_ColorUseSource);
    control<CheckBox>("Convert_VideoUseColorsFromSource").setValue(true);
    EXPECT_TRUE(advanced().EncodeOption_ColorUseSource);
    EXPECT_EQ(advanced().EncodeOption_ColorRange, 1);
    EXPECT_EQ(advanced().EncodeOption_ColorSpace, 6);
    EXPECT_EQ(advanced().EncodeOption_ColorPrimaries, 7);
    EXPECT_EQ(advanced().EncodeOption_ColorTransfert, 16);
    EXPECT_EQ(control<PopupMenu>("VideoColorTransfert").text(), "ARIB STD-B67");
}
