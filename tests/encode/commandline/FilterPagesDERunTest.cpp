// The filter pages of colour space to exciter and MPDecimate to DC shift
// through the real ffmpeg: values set on each page's controls, as a user
// sets them, are compiled into the item's filter chain and ffmpeg takes the
// chain on a one-second clip.

#include "encode/commandline/CompilerFixture.h"

#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/FilterPagesDE.h"
#include "forms/main/FormFunctions.h"
#include "model/FilterObject.h"
#include "support/ScriptedDialogService.h"

#include <QFile>

#include <iostream>

#include <variant>
#include <vector>

namespace {

using namespace EncodeFunctions;

class FilterPagesDERun : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is needed";
        const QString filters = TestSupport::runProgram(
            QStringLiteral("ffmpeg"), { QStringLiteral("-hide_banner"), QStringLiteral("-filters") });
        Properties::zscalesupport = filters.contains(QStringLiteral(" zscale "));
        FormWindow::destroyAllInstances();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        CompilerFixture::TearDown();
    }

    // One second of 64x48 at 25 frames a second tagged as BT.709, with a
    // stereo tone.
    static QString clip()
    {
        return TestSupport::makeMedia(QStringLiteral("filter-pages.mkv"),
            { "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=25:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=48000:duration=1", "-af", "aformat=channel_layouts=stereo",
                "-pix_fmt", "yuv420p", "-c:v", "ffv1", "-c:a", "pcm_s16le", "-colorspace", "bt709", "-color_trc",
                "bt709", "-color_primaries", "bt709", "-color_range", "tv" });
    }

    // An nnedi weights file of the size ffmpeg expects (its weights all 0),
    // in a folder whose name needs the filter graph's escaping.
    static QString weightsFile()
    {
        const QString folder = TestSupport::scratchDir() + QStringLiteral("/Joe's weights: [a], b;c");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/nnedi3 it's.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(13574928));
        return path;
    }

    static WindowFilterSettings& window() { return FormWindow::instance<WindowFilterSettings>(); }

    // A row chosen, or a value given to the control as a user gives it.
    struct Edit {
        const char* control;
        std::variant<int, QVariant> to;
    };
    struct Case {
        const char* name;
        const char* type;
        bool audio;
        std::vector<Edit> edits;
        // A value the page offers that this ffmpeg refuses and the compilers
        // still pass on: the case is run and its refusal shown, not judged.
        const char* open = nullptr;
    };

    static void edit(const Edit& e)
    {
        const QString name = QString::fromLatin1(e.control);
        Control* control = window().FormWindow::control(name);
        ASSERT_TRUE(control) << e.control;
        if (auto* button = dynamic_cast<PushButton*>(control)) {
            button->press();
            return;
        }
        if (const int* row = std::get_if<int>(&e.to)) {
            dynamic_cast<PopupMenu&>(*control).setSelectedRowIndex(*row);
            return;
        }
        for (const FilterPage* page : pagesDE())
                for (const PageRow& row : page->rows)
                    if (row.name() == name)
                        SettingsWindow::assign(*control, row.kind, std::get<QVariant>(e.to));
    }

    // ffmpeg's words when it refuses the item's compiled chain, else "".
    static QString refusal(const Case& c, const QString& source)
    {
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem(source);
        item.VideoResolution = QStringLiteral("64x48");
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:00:01.00");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = QString::fromLatin1(c.type);
        filter->filterKind = c.audio ? QStringLiteral("Audio") : QStringLiteral("Video");
        item.EncodeFilterObjects.push_back(filter);
        Properties::selectedBatch = 0;
        Properties::selectedFilterStream = 0;
        Functions::Load_WindowFilterOptions(0, Properties::selectedFilterStream);
        for (const Edit& e : c.edits)
            edit(e);
        // Both chains: a video page may add to the audio (the padding's delay).
        const QString section = compileVideoFilterOptions(0) + compileAudioFilterOptions(0);
        if (section.isEmpty())
            return QStringLiteral("no filter written");
        const QString line = QStringLiteral("-hide_banner -nostdin -loglevel error -i ") + ShellWords::escape(source)
            + section + QStringLiteral(" -f null -");
        const auto split = ShellWords::split(line);
        if (!split.ok())
            return split.error;
        int code = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"), split.words, &code);
        return code == 0 ? QString() : line + QLatin1Char('\n') + said;
    }

    static void run(const std::vector<Case>& cases)
    {
        const QString source = clip();
        ASSERT_FALSE(source.isEmpty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QString refused = refusal(c, source);
            if (c.open)
                std::cout << "[   OPEN   ] " << c.name << ": " << c.open << (refused.isEmpty() ? " (now taken)" : "")
                          << '\n';
            else
                EXPECT_EQ(refused, QString());
        }
    }
};

QVariant v(int value) { return QVariant(Integer(value)); }
QVariant on() { return QVariant(true); }
QVariant t(const char* text) { return QVariant(QString::fromUtf8(text)); }

} // namespace

TEST_F(FilterPagesDERun, ColourAndFormatPages)
{
    run({
        { "colour space, standards", "Color Space", false,
            { { "Convert_FilterColorSpaceInAll", 5 }, { "Convert_FilterColorSpaceOutAll", 3 },
                { "Convert_FilterColorSpaceOutputFormat", 1 } } },
        { "colour space, manual", "Color Space", false,
            { { "Convert_FilterColorSpaceInAll", 0 }, { "Convert_FilterColorSpaceOutAll", 0 },
                { "Convert_FilterColorspaceOuputColorSpace", 6 }, { "Convert_FilterColorSpaceOutputtransfer", 11 },
                { "Convert_FilterColorSpaceOutputPrimaries", 8 }, { "Convert_FilterColorSpaceOutputRange", 2 },
                { "Convert_FilterColorSpaceOutputFormat", 8 }, { "Convert_FilterColorSpaceFast", on() },
                { "Convert_FilterColorSpaceDither", 1 }, { "Convert_FilterColorSpaceWPadapt", 2 } } },
        { "video reverse", "Video Reverse", false, { { "Convert_FilterVideoReverse", on() } } },
        { "pixel format with its blank", "Pixel Format", false, { { "Convert_FilterFormat", 5 } } },
        { "pixel format of row 19", "Pixel Format", false, { { "Convert_FilterFormat", 19 } } },
        { "pixel format BGRA64le", "Pixel Format", false, { { "Convert_FilterFormat", 70 } } },
        { "extract the top field", "Extract Field", false, { { "Convert_FilterField", 0 } } },
        { "tone map, hable", "ToneMap", false,
            { { "Convert_FilterToneMapType", 5 }, { "Convert_FilterToneMapTune", v(1) },
                { "Convert_FilterToneMapDesaturation", v(0) }, { "Convert_FilterToneMapPeak", v(1000) } } },
        { "tone map, tuning 0", "ToneMap", false,
            { { "Convert_FilterToneMapType", 3 }, { "Convert_FilterToneMapTune", v(0) } },
            "tonemap takes a param above 0; the page's design value 0 writes param=0" },
        { "tone map, mobius", "ToneMap", false,
            { { "Convert_FilterToneMapType", 6 }, { "Convert_FilterToneMapTune", v(30) } } },
        { "zscale, size and colours", "Zscale", false,
            { { "Convert_FilterToneMapWidth", t("96") }, { "Convert_FilterToneMapHeight", t("72") },
                { "Convert_FilterToneMapDither", 3 }, { "Convert_FilterToneMapFilter", 5 },
                { "Convert_FilterToneMapRange", 2 }, { "Convert_FilterToneMapPrimaries", 4 },
                { "Convert_FilterToneMapTransfer", 1 }, { "Convert_FilterToneMapMatrix", 4 },
                { "Convert_FilterToneMapRangeIn", 1 }, { "Convert_FilterToneMapPrimariesIn", 1 },
                { "Convert_FilterToneMapTransferIn", 1 }, { "Convert_FilterToneMapMatrixIn", 1 },
                { "Convert_FilterToneMapChromal", 1 }, { "Convert_FilterToneMapChromalin", 6 } } },
        { "vibrance at its ends", "Vibrance", false,
            { { "Convert_FilterVibranceIntensity", v(400) }, { "Convert_FilterVibrancerbal", v(0) },
                { "Convert_FilterVibrancegbal", v(2000) }, { "Convert_FilterVibranceAlternate", on() } } },
        { "set params, last rows", "Set Params", false,
            { { "Convert_FilterSetParamsFieldMode", 3 }, { "Convert_FilterSetParamsRange", 3 },
                { "Convert_FilterSetParamsColorPrimaries", 12 }, { "Convert_FilterSetParamsColorTransfer", 17 },
                { "Convert_FilterSetParamsColorspace", 14 }, { "Convert_FilterSetParamsChromeLocation", 7 },
                { "Convert_FilterSetParamsAlphaMode", 3 } } },
        { "negate U", "Negate", false, { { "Convert_FilterNegate", 2 } } },
        { "360 degrees", "Convert 360 Video", false,
            { { "Convert_Filterv360Output", 5 }, { "Convert_Filterv360Interp", 8 },
                { "Convert_Filterv360Yaw", v(0) }, { "Convert_Filterv360Pitch", v(270) },
                { "Convert_Filterv360Roll", v(360) }, { "Convert_Filterv360RoOrder", 5 },
                { "Convert_Filterv360FlipH", on() }, { "Convert_Filterv360Alphamask", on() } } },
    });
}

TEST_F(FilterPagesDERun, DenoiseDeinterlaceAndFramePages)
{
    run({
        { "deblock, strong and wide", "Deblock", false,
            { { "Convert_FilterdeBlockFilterType", 1 }, { "Convert_FilterdeBlockBlockSize", v(512) },
                { "Convert_FilterdeBlockAlphaThreshold", v(1000) }, { "Convert_FilterdeBlockBetaThreshold", v(0) } } },
        { "deblock, small block", "Deblock", false, { { "Convert_FilterdeBlockBlockSize", v(4) } } },
        { "NL-means, even sizes", "Denoise NL Means", false,
            { { "Convert_FilterNLmeansDenoising", v(30) }, { "Convert_FilterNLmeansPatchsize", v(8) },
                { "Convert_FilterNLmeansResearchsize", v(16) } } },
        { "normalize", "Normalize", false,
            { { "Convert_FilterNormalizeSmoothing", v(100) }, { "Convert_FilterNormalizeIndependence", v(100) },
                { "Convert_FilterNormalizeStrength", v(50) } } },
        { "deflicker, median", "Deflicker", false,
            { { "Convert_FilterDeflickerSize", v(129) }, { "Convert_FilterDeflickerMode", 6 } } },
        { "pad frames, clone and white", "Pad Frames", false,
            { { "Convert_FiltertPadStartFrames", v(25) }, { "Convert_FiltertPadKindFramesStart", 1 },
                { "Convert_FiltertPadEndFrames", v(10) } } },
        { "vague denoiser, chroma", "Vaguedenoiser", false,
            { { "Convert_FiltertVaguedenoiserThreshold", v(40) }, { "Convert_FiltertVaguedenoiserMethode", 1 },
                { "Convert_FiltertVaguedenoiserNsteps", v(32) }, { "Convert_FiltertVaguedenoiserPlanes", 2 } } },
        { "bwdif, automatic parity", "Bob Weaver Deinterlacing", false,
            { { "Convert_FilterbwdifMode", 1 }, { "Convert_FilterbwdifParity", 2 }, { "Convert_FilterbwdifDeint", 1 } } },
        { "remove grain", "Remove Grain", false,
            { { "Convert_FilterRemovegrainMode1", 23 }, { "Convert_FilterRemovegrainMode2", 12 },
                { "Convert_FilterRemovegrainMode4", 7 } } },
        { "mpdecimate", "MPDecimate", false,
            { { "Convert_FiltermpdecimateMax", v(50) }, { "Convert_FiltermpdecimateHi", v(3000) },
                { "Convert_FiltermpdecimateFrac", v(100) } } },
        { "block-matching denoiser", "Block-Matching Denoiser", false,
            { { "Convert_Filterbm3dSigma", v(999) }, { "Convert_Filterbm3dBlock", v(5) },
                { "Convert_Filterbm3dGroup", v(16) }, { "Convert_Filterbm3dThmse", v(500) } } },
        { "block-matching denoiser, final", "Block-Matching Denoiser", false, { { "Convert_Filterbm3dEstim", 1 } },
            "bm3d's final estimation wants a second input, which a -vf chain does not give" },
        { "block-matching denoiser, block 0", "Block-Matching Denoiser", false,
            { { "Convert_Filterbm3dBlock", v(0) } }, "bm3d takes a block of 4 to 6 (its log2), the page offers 0 to 50" },
        { "decimate, cycle 1", "Decimate", false, { { "Convert_FilterDecimateCycle", v(1) } },
            "decimate takes a cycle of 2 to 25, the page offers 1 to 50" },
        { "photosensitivity, no frames", "Photosensitivity", false,
            { { "Convert_FilterPhotosensitivityFrames", v(0) } },
            "photosensitivity takes 2 to 240 frames, the page offers 0 to 100" },
        { "decimate", "Decimate", false,
            { { "Convert_FilterDecimateCycle", v(5) }, { "Convert_FilterDecimateDupthresh", v(100) },
                { "Convert_FilterDecimateScthresh", v(0) }, { "Convert_FilterDecimateChroma", on() } } },
        { "telecine, Euro pulldown", "Telecine2", false,
            { { "Convert_FilterTelecine2Field", 1 }, { "Convert_FilterTelecine2Pattern", 7 } } },
        { "frame rate, NTSC", "FPS", false, { { "Convert_FilterFPS", 5 } } },
        { "frame rate typed", "FPS", false, { { "Convert_FilterFPS", t("30") } } },
        { "video noise", "Video Noise", false,
            { { "Convert_FiltertNoiseAllSeed", v(300000) }, { "Convert_FiltertNoiseAllStrength", v(100) },
                { "Convert_FiltertNoiseAveraged", on() }, { "Convert_FiltertNoiseUniform", on() } } },
        { "photosensitivity", "Photosensitivity", false,
            { { "Convert_FilterPhotosensitivityFrames", v(30) }, { "Convert_FilterPhotosensitivityThreshold", v(50) },
                { "Convert_FilterPhotosensitivitySkip", v(1024) } } },
    });
}

TEST_F(FilterPagesDERun, TheWeightsFileReachesNnediWhateverItsName)
{
    ScriptedDialogService dialogs;
    dialogs.answerFile(weightsFile());
    run({
        { "nnedi", "Deinterlace Neural Network", false,
            { { "PushButton1", 0 }, { "Convert_FilterNnediDeint", 1 }, { "Convert_FilterNnediField", 5 },
                { "Convert_FilterNnediNSize", 6 }, { "Convert_FilterNnediNNS", 0 }, { "Convert_FilterNnediQual", 1 },
                { "Convert_FilterNnediEtype", 1 }, { "Convert_FilterNnediPscrn", 0 } } },
    });
}

TEST_F(FilterPagesDERun, AudioPages)
{
    run({
        { "audio reverse", "Audio Reverse", true, { { "Convert_FilterAudioReverse", on() } } },
        { "timestamps, with a label", "Set Audio PTS", true, { { "Convert_FilterASetPTSValue", 1 } } },
        { "timestamps, start", "Set Audio PTS", true, { { "Convert_FilterASetPTSValue", 3 } } },
        { "audio delay", "Audio Delay", true,
            { { "Convert_FilterAdelayCh1", t("250") }, { "Convert_FilterAdelayCh3", t("1000") },
                { "Convert_FilterAdelayAll", on() } } },
        { "audio delay of eight digits", "Audio Delay", true, { { "Convert_FilterAdelayCh1", t("99999999") } },
            "the field's eight digits allow a delay of 27 hours, which ffmpeg cannot allocate" },
        { "loudness, dual pass ends", "Loudness Normalization", true,
            { { "Convert_FilterLoudNormI", v(700) }, { "Convert_FilterLoudNormLRA", v(10) },
                { "Convert_FilterLoudNormTP", v(0) }, { "Convert_FilterLoudnormLinear", QVariant(false) },
                { "Convert_FilterLoudnormDualMono", on() } } },
        { "loudness, other ends", "Loudness Normalization", true,
            { { "Convert_FilterLoudNormI", v(50) }, { "Convert_FilterLoudNormLRA", v(200) },
                { "Convert_FilterLoudNormTP", v(90) } } },
        { "declick", "Declick", true,
            { { "Convert_FilteradeclickWindow", v(100) }, { "Convert_FilteradeclickOverlap", v(95) },
                { "Convert_FilteradeclickArorder", v(25) }, { "Convert_FilteradeclickThreshold", v(100) },
                { "Convert_FilteradeclickBurst", v(10) } } },
        { "exciter, no drive", "Exciter", true, { { "Convert_FilteraexciterDrive", v(0) } },
            "aexciter takes a drive of 0.1 to 10, the page offers 0" },
        { "exciter, low ends", "Exciter", true,
            { { "Convert_FilteraexciterLevelin", v(64) }, { "Convert_FilteraexciterDrive", v(1) },
                { "Convert_FilteraexciterBlend", v(0) }, { "Convert_FilteraexciterFreq", v(200) },
                { "Convert_FilteraexciterCeil", v(1000) } } },
        { "exciter, lowest ceiling", "Exciter", true, { { "Convert_FilteraexciterCeil", v(999) } },
            "aexciter takes a ceiling from 9999 Hz, the page's lowest 999 writes 9990" },
        { "exciter, high ends", "Exciter", true,
            { { "Convert_FilteraexciterAmount", v(64) }, { "Convert_FilteraexciterDrive", v(100) },
                { "Convert_FilteraexciterBlend", v(20) }, { "Convert_FilteraexciterFreq", v(1200) },
                { "Convert_FilteraexciterCeil", v(2000) } } },
        { "DC shift, ends", "DC Shift", true, { { "Convert_FilterADCShift", v(0) }, { "Convert_FilterADCLimiter", v(100) } } },
        { "DC shift, other end", "DC Shift", true, { { "Convert_FilterADCShift", v(200) } } },
        { "pad frames' audio", "Pad Frames", false,
            { { "Convert_FiltertPadStartFrames", v(5) }, { "Convert_FiltertPadAutoAudio", on() } } },
    });
}
