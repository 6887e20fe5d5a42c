// The filter pages from padding to draw text through the real ffmpeg: each
// page's typical and edge values, set on the page's controls, compiled and
// run on a one-second clip; and typed draw texts drawn exactly as typed.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/FilterEscape.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "model/FilterObject.h"
#include "platform/Fonts.h"

#include <QFile>

#include <functional>

namespace {

using namespace EncodeFunctions;

WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }
template <class T> T& c(const char* name) { return *window().control<T>(QLatin1String(name)); }

class FilterPagesARun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is needed";
        const QString filters = TestSupport::runProgram(QStringLiteral("ffmpeg"), { "-hide_banner", "-filters" });
        Properties::drawtextsupport = filters.contains(QStringLiteral(" drawtext "));
        Properties::mcdeintsupport = filters.contains(QStringLiteral(" mcdeint "));
        FormWindow::destroyAllInstances();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        CompilerFixture::TearDown();
    }

    // A new item with one filter of `type`, selected for the filter window.
    static batchObject& itemWithFilter(const char* type, const char* kind)
    {
        Properties::batchList.clear();
        batchObject& item = addItem(QStringLiteral("/clips/clip.mov"));
        item.VideoResolution = QStringLiteral("160x120");
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        if (QLatin1String(type) == u"Draw Text") {
            // As the filter menu adds it.
            filter->DrawTextText = QStringLiteral("Type here your text");
            filter->DrawTextAlpha = 100;
            filter->DrawTextFont = QStringLiteral("Arial Unicode");
            filter->DrawTextSize = QStringLiteral("22");
            filter->DrawTextPosX = filter->DrawTextPosY = QStringLiteral("0");
        }
        filter->filterType = QString::fromLatin1(type);
        filter->filterKind = QString::fromLatin1(kind);
        item.EncodeFilterObjects.push_back(filter);
        Properties::selectedBatch = lastIndex();
        Properties::selectedFilterStream = 0;
        Functions::Load_WindowFilterOptions(lastIndex(), 0);
        return item;
    }

    // ffmpeg's exit code and what it said for `options` on a one-second clip
    // of 160x120 video and stereo sound.
    static int run(const QString& options, QString& said, const QString& output = QStringLiteral("-f null -"))
    {
        const QString line = QStringLiteral("-hide_banner -nostdin -loglevel error -f lavfi -i "
                                            "testsrc2=size=160x120:rate=25:duration=1 -f lavfi -i "
                                            "sine=frequency=440:sample_rate=48000:duration=1")
            + options + addLaterText + QLatin1Char(' ') + output;
        const auto split = ShellWords::split(line);
        if (!split.ok()) {
            said = split.error;
            return -2;
        }
        int code = -1;
        said = line + QLatin1Char('\n') + TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        return code;
    }
};

using Set = std::function<void()>;

TEST_F(FilterPagesARun, EveryPagesValuesAreAcceptedByFfmpeg)
{
    struct Case {
        const char* name;
        const char* type;
        bool audio;
        Set set;
    };
    const Case cases[] = {
        { "padding 16:9", "Padding", false, [] { c<CheckBox>("Convert_FilterAutoPad169").setValue(true); } },
        { "padding custom rescaled", "Padding", false,
            [] {
                c<CheckBox>("Convert_FilterCustomPadding").setValue(true);
                c<TextField>("Convert_FilterPadTop").setText(QStringLiteral("4"));
                c<TextField>("Convert_FilterPadLeft").setText(QStringLiteral("10"));
                c<TextField>("Convert_FilterPadRight").setText(QStringLiteral("20"));
                c<CheckBox>("Convert_FilterCropRescale1").setValue(true);
                c<CheckBox>("Convert_FilterCropForceKeepAspectRatio1").setValue(true);
            } },
        { "telecine last rows", "Telecine", false,
            [] {
                for (const char* popup : { "Convert_FilterTelecineOrder", "Convert_FilterTelecineMode",
                         "Convert_FilterTelecineField", "Convert_FilterTelecineCombMatch",
                         "Convert_FilterTelecineCombdbg" })
                    c<PopupMenu>(popup).setSelectedRowIndex(c<PopupMenu>(popup).rowCount() - 1);
                c<CheckBox>("Convert_FilterTelecineDecimate").setValue(true);
            } },
        { "yadif field rate, bottom first, marked only", "Yadif", false,
            [] {
                c<PopupMenu>("Convert_FilterYadifMode").setSelectedRowIndex(3);
                c<PopupMenu>("Convert_FilterYadifparity").setSelectedRowIndex(2);
                c<PopupMenu>("Convert_FilterYadifAuto").setSelectedRowIndex(1);
            } },
        { "kerndeint at the ends", "Kernel Deinterlacing", false,
            [] {
                c<SliderHUD>("Convert_FilterKerndeintthres").setValue(255);
                for (const char* box : { "Convert_FilterKerndeintmap", "Convert_FilterKerndeintorder",
                         "Convert_FilterKerndeintsharp", "Convert_FilterKerndeinttwosharp" })
                    c<CheckBox>(box).setValue(true);
            } },
        { "tinterlace x2 low pass", "Temporal Field Interlacing", false,
            [] {
                c<PopupMenu>("Convert_FilterTInterlacedMode").setSelectedRowIndex(6);
                c<CheckBox>("Convert_FilterTInterlacedLowPass").setValue(true);
            } },
        { "il all interleaved and swapped", "(De)interleave Fields", false,
            [] {
                for (const char* popup :
                    { "Convert_FilterILluma_mode", "Convert_FilterILChroma_mode", "Convert_FilterILAlpha_mode" })
                    c<PopupMenu>(popup).setSelectedRowIndex(2);
                for (const char* box :
                    { "Convert_FilterILluma_swap", "Convert_FilterILChroma_swap", "Convert_FilterILAlpha_swap" })
                    c<CheckBox>(box).setValue(true);
            } },
        { "dctdnoiz", "Denoise Frames (2D DCT)", false,
            [] {
                c<SliderHUD>("Convert_FilterdctdnoizSigma").setValue(100);
                c<PopupMenu>("Convert_FilterdctdnoizOverlap").setSelectedRowIndex(15);
            } },
        { "scale preset, options at their last rows", "Scale", false,
            [] {
                c<PopupMenu>("Convert_FilterScalePreset").setSelectedRowIndex(2);
                c<CheckBox>("Convert_FilterScaleKeepAspectRatio").setValue(true);
                for (const char* popup : { "Convert_FilterScaleforceDither", "Convert_FilterScaleInterlacingMode",
                         "Convert_FilterScaleInColorMatrix", "Convert_FilterScaleOutColorMatrix",
                         "Convert_FilterScaleInRange", "Convert_FilterScaleOutRange",
                         "Convert_FilterScaleforceOriginalAspectRatio" })
                    c<PopupMenu>(popup).setSelectedRowIndex(c<PopupMenu>(popup).rowCount() - 1);
            } },
        { "scale original", "Scale", false,
            [] { c<PopupMenu>("Convert_FilterScalePreset").setSelectedRowIndex(0); } },
        { "timecode everything, drop frame", "Render Timecode", false,
            [] {
                for (const char* box : { "Convert_FilterRenderTimecodeReal", "Convert_FilterRenderTimecodeCustom",
                         "Convert_FilterRenderTimecodeFrameNumber", "Convert_FilterRenderTimecodeFrameType" })
                    c<CheckBox>(box).setValue(true);
                c<PopupMenu>("Convert_FilterRenderTimecodeType").setSelectedRowIndex(4);
                c<PopupMenu>("Convert_FilterRenderTimecodePos").setSelectedRowIndex(6);
                c<PopupMenu>("Convert_FilterRenderTimecodeFontSize").setSelectedRowIndex(51);
                c<SliderHUD>("Convert_FilterRenderTimecodeOpacity").setValue(100);
            } },
        { "colour balance ends", "Color Balance", false,
            [] {
                c<SliderHUDCenter>("Convert_FilterColorBalanceRS").setValue(0);
                c<SliderHUDCenter>("Convert_FilterColorBalanceGM").setValue(200);
                c<SliderHUDCenter>("Convert_FilterColorBalanceBH").setValue(150);
            } },
        { "colour matrix fcc to bt2020", "Convert Color Matrix", false,
            [] {
                c<PopupMenu>("Convert_FilterColorMatrixSource").setSelectedRowIndex(7);
                c<PopupMenu>("Convert_FilterColorMatrixDestination").setSelectedRowIndex(6);
            } },
        { "dejudder mixture", "Dejudder", false,
            [] { c<PopupMenu>("Convert_FilterDejudder").setSelectedRowIndex(2); } },
        { "video fades with alpha", "Video Fade-In/Out", false,
            [] {
                c<ComboBox>("Convert_FilterFadeIn").setSelectedRowIndex(1);
                c<ComboBox>("Convert_FilterFadeOut").setText(QStringLiteral("0.5"));
                c<SliderHUD>("VideoFilterFadeAlpha").setValue(100);
            } },
        { "box blur at its ends", "Boxblur", false,
            [] {
                c<SliderHUD>("Convert_FilterBoxBlurLumaRadius").setValue(20);
                c<SliderHUD>("Convert_FilterBoxBlurLumaPower").setValue(10);
                c<SliderHUD>("Convert_FilterBoxBlurChromaRadius").setValue(0);
            } },
        { "rotate turned, flipped, typed angle", "Rotate", false,
            [] {
                c<CheckBox>("Convert_FilterRotateFlipHorizontal").setValue(true);
                c<PopupMenu>("Convert_FilterRotateTurn").setSelectedRowIndex(4);
                c<ComboBox>("Convert_FilterRotateAngle").setText(QStringLiteral("-30"));
            } },
        { "mcdeint slow, bottom first", "Motion-compensation Deinterlacing", false,
            [] {
                c<PopupMenu>("Convert_FilterMCDeintMode").setSelectedRowIndex(2);
                c<PopupMenu>("Convert_FilterMCDeintParity").setSelectedRowIndex(1);
                c<SliderHUD>("Convert_FilterMCDeintQP").setValue(20);
            } },
        { "elbg", "Enhanced LBG", false,
            [] {
                c<SliderHUD>("Convert_FilterelbgLength").setValue(16);
                c<SliderHUD>("Convert_Filterelbgsteps").setValue(2);
                c<SliderHUD>("Convert_FilterelbgSeed").setValue(-1);
            } },
        { "edge detect colormix", "Edge Detect", false,
            [] {
                c<SliderHUD>("Convert_FilterEdgeDetectLow").setValue(10);
                c<SliderHUD>("Convert_FilterEdgeDetectHigh").setValue(100);
                c<PopupMenu>("Convert_FilterEdgeDetectMode").setSelectedRowIndex(1);
            } },
        { "draw text boxed, scrolling, timed", "Draw Text", false,
            [] {
                c<TextArea>("Convert_FilterDrawTextText").setText(QStringLiteral("Don't stop: 100%"));
                c<SliderHUD>("Convert_FilterDrawTextAlpha").setValue(100);
                c<PopupMenu>("Convert_FilterDrawTextSize").setSelectedRowIndex(9);
                c<CheckBox>("Convert_FilterDrawTextBox").setValue(true);
                c<SliderHUD>("Convert_FilterDrawTextBoxBorderW").setValue(10);
                c<CheckBox>("Convert_FilterDrawTextScroll").setValue(true);
                c<PopupMenu>("Convert_FilterDrawTextScrollDirection").setSelectedRowIndex(1);
                c<CheckBox>("Convert_FilterDrawTextTimed").setValue(true);
                c<TextField>("Convert_FilterDrawTextDelay").setText(QStringLiteral("1.5"));
            } },
        { "draw text placed, frame numbers", "Draw Text", false,
            [] {
                c<PopupMenu>("Convert_FilterDrawTextSetText").setSelectedRowIndex(5);
                c<PopupMenu>("Convert_FilterDrawTextPosXSet").setSelectedRowIndex(3);
                c<TextField>("Convert_FilterDrawTextPosY").setText(QStringLiteral("12"));
                c<SliderHUD>("Convert_FilterDrawTextShadowX").setValue(10);
            } },
        { "tempo at its ends", "Audio Tempo", true, [] { c<SliderHUD>("Convert_FilterATempo").setValue(500); } },
        { "tempo slow", "Audio Tempo", true, [] { c<SliderHUD>("Convert_FilterATempo").setValue(50); } },
        { "earwax", "Earwax", true, [] { c<CheckBox>("Convert_FilterEarwax").setValue(true); } },
        { "audio fades", "Audio Fade-In Fade-Out", true,
            [] {
                c<ComboBox>("Convert_FilterAudioFadeIn").setText(QStringLiteral("0.25"));
                c<ComboBox>("Convert_FilterAudioFadeOut").setText(QStringLiteral("0.5"));
            } },
        { "volume down, percent up", "Adjust Volume", true,
            [] {
                c<SliderHUDCenter>("Convert_FilterVolume").setValue(0);
                c<CheckBox>("Convert_FilterVolumeClipping").setValue(false);
            } },
        { "volume in percent", "Adjust Volume", true,
            [] {
                c<PopupMenu>("Convert_FilterVolumeDB").setSelectedRowIndex(1);
                c<SliderHUDCenter>("Convert_FilterVolume").setValue(200);
            } },
        { "bs2b jmeier", "Bauer stereo to binaural", true,
            [] { c<PopupMenu>("Convert_Filterbs2bProfile").setSelectedRowIndex(2); } },
        { "bs2b user defined", "Bauer stereo to binaural", true,
            [] {
                c<PopupMenu>("Convert_Filterbs2bProfile").setSelectedRowIndex(3);
                c<SliderHUD>("Convert_Filterbs2bFcut").setValue(300);
                c<SliderHUD>("Convert_Filterbs2bFeed").setValue(100);
            } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        itemWithFilter(k.type, k.audio ? "Audio" : "Video");
        k.set();
        addLaterText.clear();
        const QString options = k.audio ? QStringLiteral(" -map 1:a") + compileAudioFilterOptions(lastIndex())
                                        : QStringLiteral(" -map 0:v") + compileVideoFilterOptions(lastIndex());
        if (!k.audio && QString::fromLatin1(k.type).startsWith(u"Motion") && !Properties::mcdeintsupport) {
            EXPECT_FALSE(options.contains(QStringLiteral("mcdeint"))) << options.toStdString();
            continue;
        }
        EXPECT_TRUE(options.contains(k.audio ? QStringLiteral("-af") : QStringLiteral("-vf"))
            || options.contains(QStringLiteral("-filter_complex")))
            << options.toStdString();
        QString said;
        EXPECT_EQ(run(options, said), 0) << said.toStdString();
    }
}

TEST_F(FilterPagesARun, McDeintParityRowsReachTheFilterAsShown)
{
    const struct {
        int row;
        const char* parity;
    } cases[] { { 0, "parity=tff" }, { 1, "parity=bff" } };
    const bool had = Properties::mcdeintsupport;
    Properties::mcdeintsupport = true; // the text only; this ffmpeg need not run it
    for (const auto& k : cases) {
        itemWithFilter("Motion-compensation Deinterlacing", "Video");
        c<PopupMenu>("Convert_FilterMCDeintParity").setSelectedRowIndex(k.row);
        const QString text = c<PopupMenu>("Convert_FilterMCDeintParity").text();
        EXPECT_EQ(text.contains(QStringLiteral("Top")), QString::fromLatin1(k.parity).endsWith(u"tff"));
        EXPECT_TRUE(compileVideoFilterOptions(lastIndex()).contains(QLatin1String(k.parity)));
    }
    Properties::mcdeintsupport = had;
}

// A typed text is drawn exactly as typed: the frame equals the one drawn from
// a text file that drawtext reads without expanding anything.
TEST_F(FilterPagesARun, TypedTextsAreDrawnExactly)
{
    if (!Properties::drawtextsupport)
        GTEST_SKIP() << "this ffmpeg has no drawtext";
    const QString font = Fonts::fontFileFor(QStringLiteral("Arial Unicode"));
    const auto frameSum = [](const QString& filter, QString& said) {
        const QString line = QStringLiteral("-hide_banner -nostdin -loglevel error -f lavfi -i "
                                            "color=c=black:size=640x60:duration=1 -vf ")
            + filter + QStringLiteral(" -frames:v 1 -f md5 -");
        const auto split = ShellWords::split(line);
        int code = -1;
        said = line + QLatin1Char('\n') + TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        return code == 0 ? said.section(QLatin1Char('\n'), -2).trimmed() : QString();
    };
    const QString texts[] { QStringLiteral("Don't stop: 100%"),
        QStringLiteral("a'b:c\\d%e %{n} [x],y;z \u00FCn\u00EF \u20AC \u65E5") };
    for (const QString& typed : texts) {
        SCOPED_TRACE(typed.toStdString());
        itemWithFilter("Draw Text", "Video");
        c<TextArea>("Convert_FilterDrawTextText").setText(typed);
        c<SliderHUD>("Convert_FilterDrawTextAlpha").setValue(100);
        c<PopupMenu>("Convert_FilterDrawTextSize").setString(QStringLiteral("24"));
        c<TextField>("Convert_FilterDrawTextPosX").setText(QStringLiteral("4"));
        c<TextField>("Convert_FilterDrawTextPosY").setText(QStringLiteral("10"));
        const QString options = compileVideoFilterOptions(lastIndex());
        const qsizetype at = options.indexOf(QStringLiteral("-vf "));
        ASSERT_GE(at, 0) << options.toStdString();
        const QString compiled = options.mid(at + 4).trimmed();

        const QString textFile = folder + QStringLiteral("/typed.txt");
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(typed.toUtf8());
        file.close();
        QString reference = QStringLiteral("drawtext=");
        if (!font.isEmpty())
            reference += QStringLiteral("fontfile=") + FilterEscape::filePath(font) + u':';
        reference += QStringLiteral("fontsize=24:fontcolor=0xFFFFFF@1:expansion=none:textfile=") + FilterEscape::filePath(textFile)
            + QStringLiteral(":x=4:y=10");

        QString saidCompiled;
        QString saidReference;
        const QString drawn = frameSum(compiled, saidCompiled);
        const QString expected = frameSum(ShellWords::escape(reference), saidReference);
        ASSERT_FALSE(drawn.isEmpty()) << saidCompiled.toStdString();
        ASSERT_FALSE(expected.isEmpty()) << saidReference.toStdString();
        EXPECT_EQ(drawn, expected) << saidCompiled.toStdString() << "\n" << saidReference.toStdString();

        // The comparison sees a single character's difference.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(typed.mid(1).toUtf8());
        file.close();
        EXPECT_NE(frameSum(ShellWords::escape(reference), saidReference), drawn);
    }
}

} // namespace
