// The colour window without a display: the preview's filter chain, what the
// controls store and where, Reset, and a preview rendered by the real ffmpeg.

#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/editors/ColourPreviewChain.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/InstalledFFmpeg.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using ColourPreviewChain::Values;

TEST(ColourPreviewChain, EachStepAsTheSliderSays)
{
    const QString balance = QStringLiteral(",colorbalance=rs=0:gs=0:bs=0:rm=0:gm=0:bm=0:rh=0:gh=0:bh=0");
    struct Case {
        const char* name;
        std::function<void(Values&)> set;
        QString expected; // the whole chain, or a piece it holds
        bool whole;
    };
    const Case cases[] = {
        { "all neutral", [](Values&) {}, QStringLiteral("eq=contrast=1,exposure=0") + balance, true },
        { "contrast 150", [](Values& v) { v.contrast = 150; }, QStringLiteral("eq=contrast=0.5,"), false },
        { "gamma 99", [](Values& v) { v.gamma = 99; }, QStringLiteral("eq=contrast=1:gamma=0.99,"), false },
        { "temperature 5000", [](Values& v) { v.temperature = 5000; },
            QStringLiteral(",colortemperature=temperature=8000,"), false },
        { "temperature 13000", [](Values& v) { v.temperature = 13000; },
            QStringLiteral(",colortemperature=temperature=0,"), false },
        { "vignette 150", [](Values& v) { v.vignette = 150; }, QStringLiteral(",vignette=PI/10:mode=backward,"),
            false },
        { "vignette 60", [](Values& v) { v.vignette = 60; }, QStringLiteral(",vignette=PI/12,"), false },
        { "noise 37", [](Values& v) { v.noise = 37; }, QStringLiteral(",noise=c0s=37:allf=t,"), false },
        { "shadows 50", [](Values& v) { v.shadows = 50; },
            QStringLiteral(",curves=master='0/0 0.35/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1',"), false },
        { "black 40 and white 160",
            [](Values& v) {
                v.black = 40;
                v.white = 160;
            },
            QStringLiteral(",colorlevels=rimin=0.3:gimin=0.3:bimin=0.3,colorlevels=rimax=0.7:gimax=0.7:bimax=0.7,"),
            false },
        { "colour spaces on a 641 x 361 preview",
            [](Values& v) {
                v.colourSpaceIn = 5;
                v.colourSpaceOut = 8;
                v.previewSize = { 641, 361 };
            },
            QStringLiteral("scale=642:362:sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,eq="),
            false },
        { "one colour space alone does nothing", [](Values& v) { v.colourSpaceIn = 5; },
            QStringLiteral("eq=contrast=1,exposure=0") + balance, true },
        { "a lookup table with a path that means something to the graph",
            [](Values& v) { v.lutFile = QStringLiteral("/opt/Joe's kit, v2/a.cube"); },
            QStringLiteral("lut3d=file=/opt/Joe\\\\\\'s kit\\, v2/a.cube,eq=contrast=1"), false },
        { "curves only with a saved text",
            [](Values& v) {
                v.savedCurves = QString();
                v.curvesCommand = QStringLiteral(",curves=r='0/0 1/1'");
            },
            QStringLiteral("eq=contrast=1,exposure=0") + balance, true },
        { "rotation 75 on 320 x 240",
            [](Values& v) {
                v.rotate = 75;
                v.originalSize = { 320, 240 };
            },
            QStringLiteral(",rotate=-2.5*PI/180:ow=iw*"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values values;
        c.set(values);
        const QString chain = ColourPreviewChain::chain(values);
        if (c.whole)
            EXPECT_EQ(chain, c.expected);
        else
            EXPECT_TRUE(chain.contains(c.expected)) << chain.toStdString();
    }
    // A rotation needs the base frame.
    Values noFrame;
    noFrame.rotate = 125;
    EXPECT_TRUE(ColourPreviewChain::chain(noFrame).isEmpty());
}

class ColourWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override
    {
        InstalledFFmpeg::drop();
        Properties::resetToProgramStart();
    }

    static BatchItem addItem(const QString& source = QStringLiteral("/nowhere/clip.mov"))
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        item->VideoFPS = QStringLiteral("25");
        item->PlayTime = QStringLiteral("00:00:01.00");
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QStringLiteral("ImageFX");
        item->EncodeFilterObjects.push_back(filter);
        Properties::batchList.append(item);
        Properties::selectedBatch = Properties::batchList.size() - 1;
        return item;
    }
};

TEST_F(ColourWindowTest, ControlsLoadFromTheirItemAndStoreIntoIt)
{
    const BatchItem item = addItem();
    FilterObject& filter = *item->EncodeFilterObjects.front();
    filter.ImageFXContrast = 150;
    filter.ImageFXColorLUT = QStringLiteral("kodak-ektar-100-log-fc");
    filter.EditorUnused = true; // as added from the main window
    WindowColorAdjustments window;
    window.setEditedFilter(item, 0);
    EXPECT_EQ(window.ImageContrast.value(), 150);
    EXPECT_EQ(window.PopupMenuLUTS.text(), QStringLiteral("Kodak-Ektar-100-LOG-FC"));
    EXPECT_TRUE(filter.EditorUnused);

    // Another item selected meanwhile: the edits stay with this window's.
    const BatchItem other = addItem();
    window.ImageSaturation.setValue(40);
    window.ImageColorLevelR.setValue(150);
    window.PopupMenuColorspaceOUT.setSelectedRowIndex(5);
    window.ImageVignetteFlicker.setValue(true);
    EXPECT_EQ(filter.ImageFXSaturation, 40);
    EXPECT_EQ(filter.ImageFXColorLevelR, 150);
    EXPECT_EQ(window.ImageColorLevelR.displayDeler, 100);
    EXPECT_EQ(filter.ImageFXColorSpaceOut, 5);
    EXPECT_TRUE(filter.ImageFXVignetteFlicker);
    EXPECT_FALSE(filter.EditorUnused);
    EXPECT_EQ(other->EncodeFilterObjects.front()->ImageFXSaturation, 100);

    // Reset: every value neutral, the curves five straight lines.
    window.PushButton3.press();
    EXPECT_EQ(filter.ImageFXContrast, 100.0);
    EXPECT_EQ(filter.ImageFXSaturation, 100);
    EXPECT_EQ(filter.ImageFXColorSpaceOut, 0);
    EXPECT_EQ(filter.ImageFXColorLUT, QStringLiteral("Disable"));
    EXPECT_FALSE(filter.ImageFXVignetteFlicker);
    EXPECT_EQ(filter.ImageFXCurves.size(), 99);
    EXPECT_EQ(filter.ImageFXCurves,
        QStringLiteral("0,0;128,128;255,255|0,0;128,128;255,255|0,0;128,128;255,255|0,0;128,128;255,255|"
                       "0,0;128,128;255,255"));
    EXPECT_TRUE(filter.ImageFXCurvesCmds.isEmpty());

    // Compare shows the unadjusted frame while it is held.
    window.PushButton4_MouseDown();
    EXPECT_TRUE(window.showOriginal);
    window.PushButton4_MouseUp();
    EXPECT_FALSE(window.showOriginal);
}

TEST_F(ColourWindowTest, TheBaseFrameIsMadeAtTheCanvasWidthWithoutHardwareDecoding)
{
    const QStringList args = WindowColorAdjustments::baseFrameArguments(QStringLiteral("0.04"),
        QStringLiteral("/clips/it's $(here).mov"), QStringLiteral("Interlaced"), 986, QStringLiteral("/tmp/b.bmp"));
    EXPECT_EQ(args,
        QStringList({ "-v", "quiet", "-hide_banner", "-ss", "0.04", "-i", "/clips/it's $(here).mov", "-vf",
            "yadif=0:0:0,scale=iw*sar:ih,scale=986:-2:sws_flags=neighbor:sws_dither=none", "-frames:v", "1", "-y",
            "/tmp/b.bmp" }));
    // Each window its own base frame file.
    WindowColorAdjustments first;
    WindowColorAdjustments second;
    EXPECT_NE(first.baseFramePath(), second.baseFramePath());
}

TEST_F(ColourWindowTest, FfmpegRendersThePreviewOfTheNewestValues)
{
    if (!InstalledFFmpeg::use())
        GTEST_SKIP() << "no ffmpeg";
    const QString clip = TestSupport::makeMedia(QStringLiteral("colour_window.mp4"),
        { "-f", "lavfi", "-i", "color=c=0x808080:size=320x240:rate=25:duration=1", "-pix_fmt", "yuv420p" });
    ASSERT_FALSE(clip.isEmpty());
    const BatchItem item = addItem(clip);
    item->VideoMatrixCoefficients = QStringLiteral("BT.709");
    WindowColorAdjustments window;
    window.setCanvasPreviewWidth(160);
    window.setEditedFilter(item, 0);
    window.Initialise();
    // The source's colour space is recognised and stored.
    EXPECT_EQ(item->EncodeFilterObjects.front()->ImageFXColorSpaceIn, 5);
    ASSERT_TRUE(
        TestSupport::waitFor([&window] { return !window.previewPic.isNull() && !window.previewBusy(); }, 60000));
    EXPECT_EQ(window.originalPic.size(), QSize(160, 120));
    EXPECT_EQ(window.previewPic.size(), QSize(160, 120));
    EXPECT_EQ(window.timeCode, QStringLiteral("0.04"));
    const int grey = qGray(window.previewPic.pixel(80, 60));
    EXPECT_NEAR(grey, 128, 8);

    // Three quick changes: the newest values win, one render after another.
    window.ImageBrightness.setValue(150);
    window.ImageBrightness.setValue(180);
    window.ImageBrightness.setValue(200);
    ASSERT_TRUE(TestSupport::waitFor([&window] { return !window.previewBusy(); }, 60000));
    EXPECT_LE(window.rendersStarted(), 4);
    EXPECT_GT(qGray(window.previewPic.pixel(80, 60)), 240);
    EXPECT_TRUE(QFile::exists(window.baseFramePath()));
}

} // namespace
