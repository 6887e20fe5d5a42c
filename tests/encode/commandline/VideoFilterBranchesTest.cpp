// The branches of the second half of the video filter chain as exact text:
// equaliser to 360-degree video, every row of their tables, the values left
// out, the capability messages, the trimming pieces and the edits of the
// video options.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"
#include "model/FilterObject.h"
#include "support/ScriptedDialogService.h"

#include <functional>

namespace {

using namespace EncodeFunctions;

using Prepare = std::function<void(FilterObject&)>;

struct Case {
    const char* type;
    Prepare setup;
    const char* text; // what the branch gives for the filter
};

const Prepare kNothing = [](FilterObject&) {};

class VideoFilterBranches : public CompilerFixture {
protected:
    static FilterObject& addFilter(batchObject& item, const QString& type)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // A fresh item with one stream and the one filter; the branch's text.
    static QString branchText(const char* type, const Prepare& setup)
    {
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        setup(addFilter(item, QString::fromLatin1(type)));
        return compileVideoFilterOptions2(lastIndex(), 0);
    }

    static void check(const Case& c)
    {
        SCOPED_TRACE(std::string(c.type) + " -> " + c.text);
        EXPECT_EQ(branchText(c.type, c.setup), QString::fromUtf8(c.text));
    }

    // `field` set to each row in turn (the last entry is usually a row beyond
    // the table), the rest as `base` leaves them.
    static void checkRows(
        const char* type, Integer FilterObject::*field, const Prepare& base, const std::vector<const char*>& texts)
    {
        for (std::size_t row = 0; row < texts.size(); ++row) {
            SCOPED_TRACE(row);
            check({ type,
                [&](FilterObject& f) {
                    base(f);
                    f.*field = Integer(row);
                },
                texts[row] });
        }
    }
};

TEST_F(VideoFilterBranches, EqualiserSmartBlurHqxAndFrameRate)
{
    const Prepare neutralEq = [](FilterObject& f) { f.EQContrast = 200; };
    for (const Case& c : std::vector<Case> {
             { "Color EQ Adjustment", neutralEq, "" },
             { "Color EQ Adjustment",
                 [](FilterObject& f) {
                     f.EQContrast = 250;
                     f.EQBrightness = -10;
                     f.EQGamma = 50;
                 },
                 "eq=contrast=1.5:brightness=-0.1:gamma=1.5" },
             { "Color EQ Adjustment",
                 [](FilterObject& f) {
                     f.EQContrast = 200;
                     f.EQGamma = -30;
                 },
                 "eq=gamma=0.7" },
             { "Color EQ Adjustment", [](FilterObject& f) { f.EQContrast = 100; }, "eq=contrast=0" },
             // A new object's contrast of 0 is not neutral.
             { "Color EQ Adjustment", kNothing, "eq=contrast=-1" },
             { "color eq adjustment",
                 [](FilterObject& f) {
                     f.EQContrast = 200;
                     f.EQSaturation = -100;
                     f.EQBrightness = 7;
                 },
                 "eq=brightness=0.07:saturation=0" },
             { "Smart Blur",
                 [](FilterObject& f) {
                     f.SmartblurLumaStrength = f.SmartblurChromaStrength = 100;
                     f.SmartblurLumaThreshold = f.SmartblurChromaThreshold = 30;
                 },
                 "smartblur=lr=1:ls=1:lt=0:cr=1:cs=1:ct=0" },
             { "Smart Blur",
                 [](FilterObject& f) {
                     f.SmartblurLumaRadius = 50;
                     f.SmartblurLumaStrength = -25;
                     f.SmartblurChromaRadius = 390;
                     f.SmartblurChromaStrength = 100;
                     f.SmartblurChromaThreshold = 0;
                 },
                 "smartblur=lr=1.5:ls=-0.25:lt=-30:cr=4.9:cs=1:ct=-30" },
             { "Frame Rate (by Interpolating)",
                 [](FilterObject& f) {
                     f.FramerateFPS = QStringLiteral("29.97fps NTSC");
                     f.FramerateInterpStart = 15;
                     f.FramerateInterpEnd = 240;
                     f.FramerateScene = 8;
                 },
                 "framerate=fps=29.97:interp_start=15:interp_end=240:scene=8" },
             { "Frame Rate (by Interpolating)",
                 [](FilterObject& f) {
                     f.FramerateFPS = QStringLiteral("PAL");
                     f.FramerateSceneChange = true;
                 },
                 "framerate=fps=0:interp_start=0:interp_end=0:scene=0" },
         })
        check(c);
    checkRows("HQ magnification/scaling", &FilterObject::hqxScale, kNothing, { "hqx=2", "hqx=3", "hqx=4", "hqx=5" });

    for (const auto& [offer, fps] : std::vector<std::pair<const char*, const char*>> { { "12fps", "12" },
             { "15fps", "15" }, { "20fps", "20" }, { "23.976fps NTSC", "23.976" }, { "25fps PAL", "25" },
             { "29.97fps NTSC", "29.97" }, { "50fps", "50" }, { "59.94fps", "59.94" }, { "24fps", "24" } }) {
        const QString expected = QStringLiteral("framerate=fps=%1:interp_start=0:interp_end=0:scene=0").arg(fps);
        EXPECT_EQ(branchText("Frame Rate (by Interpolating)",
                      [offer = offer](FilterObject& f) { f.FramerateFPS = QString::fromLatin1(offer); }),
            expected);
    }
}

TEST_F(VideoFilterBranches, StabilisationReadsTheMotionFileOfItsOwnItem)
{
    Properties::LibVidStabAvailable = true;
    // Every value at vidstabtransform's default.
    const Prepare defaults = [](FilterObject& f) {
        f.VidStabSmoothing = 10;
        f.VidStabMaxshift = -1;
        f.VidStabMaxangle = -1;
        f.VidStabZoom = 100;
        f.VidStabZoomspeed = 25;
        f.VidStabOptZoom = 1;
        f.VidStabInterpol = 2;
    };
    struct Row {
        Prepare change;
        const char* options;
    };
    const Row rows[] = {
        { kNothing, "" },
        { [](FilterObject& f) {
             f.VidStabSmoothing = 15;
             f.VidStabZoom = 105;
             f.VidStabVirtualTripod = true;
         },
            "smoothing=15:zoom=5:tripod=1:" },
        { [](FilterObject& f) { f.VidStabMaxshift = 0; }, "maxshift=0:" },
        { [](FilterObject& f) { f.VidStabMaxangle = 12; }, "maxangle=12:" },
        { [](FilterObject& f) { f.VidStabOptalgo = 1; }, "optalgo=avg:" },
        { [](FilterObject& f) { f.VidStabOptalgo = 2; }, "" },
        { [](FilterObject& f) { f.VidStabCrop = 1; }, "crop=black:" },
        { [](FilterObject& f) { f.VidStabZoom = 80; }, "zoom=-20:" },
        { [](FilterObject& f) { f.VidStabZoomspeed = 50; }, "zoomspeed=0.5:" },
        { [](FilterObject& f) { f.VidStabOptZoom = 0; }, "optzoom=0:" },
        { [](FilterObject& f) { f.VidStabOptZoom = 2; }, "optzoom=2:" },
        { [](FilterObject& f) { f.VidStabInterpol = 3; }, "interpol=3:" },
        { [](FilterObject& f) { f.VidStabInterpol = 0; }, "interpol=0:" },
        { [](FilterObject& f) {
             f.VidStabInvert = true;
             f.VidStabRelative = true;
         },
            "invert=1:relative=1:" },
        { [](FilterObject& f) {
             f.VidStabSmoothing = 0;
             f.VidStabMaxshift = 5;
             f.VidStabMaxangle = 0;
             f.VidStabOptalgo = 1;
             f.VidStabCrop = 1;
             f.VidStabZoom = 0;
             f.VidStabZoomspeed = 0;
             f.VidStabOptZoom = 0;
             f.VidStabInterpol = 1;
             f.VidStabInvert = f.VidStabRelative = f.VidStabVirtualTripod = true;
         },
            "smoothing=0:maxshift=5:maxangle=0:optalgo=avg:crop=black:zoom=-100:zoomspeed=0:optzoom=0:interpol=1:"
            "invert=1:relative=1:tripod=1:" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.options);
        const QString text = branchText("Video Stabilization", [&](FilterObject& f) {
            defaults(f);
            r.change(f);
        });
        const QString motionFile = stabilisationFile(*Properties::batchList[0]);
        EXPECT_EQ(text,
            QStringLiteral("vidstabtransform=") + QLatin1String(r.options) + QStringLiteral("input=")
                + FilterEscape::filePath(motionFile));
    }

    // Each item reads its own file, the one its analysis pass writes.
    Properties::batchList.clear();
    for (int i = 0; i < 2; ++i)
        addFilter(addItem(), QStringLiteral("Video Stabilization"));
    const QString first = compileVideoFilterOptions2(0, 0);
    const QString second = compileVideoFilterOptions2(1, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.endsWith(FilterEscape::filePath(stabilisationFile(*Properties::batchList[0]))));
    EXPECT_TRUE(second.endsWith(FilterEscape::filePath(stabilisationFile(*Properties::batchList[1]))));

    // Without libvidstab: the message at every build, and no filter.
    Properties::LibVidStabAvailable = false;
    ScriptedDialogService dialogs;
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(branchText("Video Stabilization", [](FilterObject& f) { f.VidStabSmoothing = 30; }), QString());
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0],
        QStringLiteral("The installed FFmpeg does not support the libvidstab video filter.\n\n"
                       "Process will continue without using the Video Stabilization video filter."));
}

TEST_F(VideoFilterBranches, Deshake)
{
    const Prepare fullFrame = [](FilterObject& f) {
        f.DeShakeLeft = f.DeShakeTop = f.DeShakeWidth = f.DeShakeHeight = QStringLiteral("-1");
        f.DeShakeBlockSize = 8;
        f.DeShakeContrast = 125;
    };
    checkRows("Deshake", &FilterObject::DeShakeEdge, fullFrame,
        { "deshake=x=-1:y=-1:w=-1:h=-1:edge=0:blocksize=8:contrast=125:search=0",
            "deshake=x=-1:y=-1:w=-1:h=-1:edge=1:blocksize=8:contrast=125:search=0",
            "deshake=x=-1:y=-1:w=-1:h=-1:edge=2:blocksize=8:contrast=125:search=0",
            "deshake=x=-1:y=-1:w=-1:h=-1:edge=3:blocksize=8:contrast=125:search=0" });
    checkRows("Deshake", &FilterObject::DeShakeSearch, fullFrame,
        { "deshake=x=-1:y=-1:w=-1:h=-1:edge=0:blocksize=8:contrast=125:search=0",
            "deshake=x=-1:y=-1:w=-1:h=-1:edge=0:blocksize=8:contrast=125:search=1" });
    check({ "Deshake", kNothing, "deshake=edge=0:blocksize=0:contrast=0:search=0" });
    // A typed text stays inside its option.
    check({ "Deshake",
        [](FilterObject& f) {
            f.DeShakeLeft = QStringLiteral("10:y=5");
            f.DeShakeTop = QStringLiteral("2,hflip");
        },
        "deshake=x=10\\\\:y=5:y=2\\,hflip:edge=0:blocksize=0:contrast=0:search=0" });
}

TEST_F(VideoFilterBranches, TheTimeTrimmerSetsTheTrimmingPiecesAndTheItemsTexts)
{
    struct Row {
        const char* start;
        const char* end;
        const char* ss;
        const char* t;
        const char* trimmingStart;
        const char* trimmingLength;
    };
    // PlayTime 00:01:00.00; "kept" marks a value the branch leaves alone.
    const Row rows[] = {
        { "10", "5", " -ss 10", " -t 45", "00:00:10", "00:00:45" },
        { "0", "5", "", " -t 55", "kept", "00:00:55" },
        { "10", "0", " -ss 10", "", "00:00:10", "kept" },
        { "0", "0", "", "", "kept", "kept" },
        { "2.5", "5", " -ss 2.5", " -t 52.5", "00:00:02", "00:00:52" },
        // Only the text "0" and an empty text mean no cut.
        { "00", "0.0", " -ss 00", " -t 60", "00:00:00", "00:01:00" },
        // Cuts that leave nothing of the source write no length.
        { "40", "30", " -ss 40", "", "00:00:40", "kept" },
        // A typed start stays one word of the line.
        { "1 0", "0", " -ss 1\\ 0", "", "00:00:01", "kept" },
        { "", "0", "", "", "kept", "kept" },
        { "5", " ", " -ss 5", "", "00:00:05", "kept" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.start) + " / " + r.end);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.PlayTime = QStringLiteral("00:01:00.00");
        item.EncodeTrimmingStart = QStringLiteral("kept");
        item.EncodeTrimmingLength = QStringLiteral("kept");
        FilterObject& f = addFilter(item, QStringLiteral("Time Trimmer"));
        f.CutTimerStart = QString::fromLatin1(r.start);
        f.CutTimerEnd = QString::fromLatin1(r.end);
        // What an earlier build or trimmer left.
        TrimSSValue = QStringLiteral(" -ss 3");
        TrimTValue = QStringLiteral(" -t 7");
        EXPECT_EQ(compileVideoFilterOptions2(lastIndex(), 0), QString());
        EXPECT_EQ(TrimSSValue, QString::fromLatin1(r.ss));
        EXPECT_EQ(TrimTValue, QString::fromLatin1(r.t));
        EXPECT_EQ(item.EncodeTrimmingStart, QString::fromLatin1(r.trimmingStart));
        if (QLatin1String(r.trimmingLength) != QLatin1String("-1"))
            EXPECT_EQ(item.EncodeTrimmingLength, QString::fromLatin1(r.trimmingLength));
    }

    // The hundredths of the duration do not count; the trimmer adds nothing
    // to the chain, not even a comma.
    Properties::batchList.clear();
    batchObject& item = addItem();
    item.PlayTime = QStringLiteral("00:01:00.90");
    FilterObject& trimmer = addFilter(item, QStringLiteral("Time Trimmer"));
    trimmer.CutTimerStart = QStringLiteral("0");
    trimmer.CutTimerEnd = QStringLiteral("5");
    FilterObject& hflipAfter = addFilter(item, QStringLiteral("Negate"));
    Q_UNUSED(hflipAfter);
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(videoFilterChain, QStringLiteral("negate"));
    EXPECT_EQ(TrimTValue, QStringLiteral(" -t 55"));

    // Of two trimmers the later decides both pieces.
    FilterObject& later = addFilter(item, QStringLiteral("Time Trimmer"));
    later.CutTimerStart = QStringLiteral("4");
    later.CutTimerEnd = QStringLiteral("0");
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(TrimSSValue, QStringLiteral(" -ss 4"));
    EXPECT_EQ(TrimTValue, QString());
}

TEST_F(VideoFilterBranches, FrameRateFilters)
{
    // As the filter menu makes it, for a source of 25 frames a second.
    const Prepare menu = [](FilterObject& f) {
        f.minterpolateFPS = QStringLiteral("25");
        f.minterpolatemimode = 2;
        f.minterpolatemcmode = 0;
        f.minterpolatememode = 1;
        f.minterpolatememe = 7;
        f.minterpolatembsize = 2;
        f.minterpolatesearchparam = 3;
        f.minterpolatescd = 1;
        f.minterpolatescdthreshold = 5;
    };
    check({ "Frame Rate Motion Interpolation", menu,
        "minterpolate=fps=25:mi_mode=mci:mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16:search_param=32:scd=fdiff:"
        "scd_threshold=5" });
    const char* const head = "minterpolate=fps=25:mi_mode=mci";
    const char* const tail = ":scd=fdiff:scd_threshold=5";
    auto motion = [&](const char* pieces) { return std::string(head) + pieces + tail; };
    std::vector<std::string> texts;
    for (const char* me : { "esa", "tss", "tdls", "ntss", "fss", "ds", "hexbs", "epzs", "umh" })
        texts.push_back(
            motion((std::string(":mc_mode=obmc:me_mode=bilat:me=") + me + ":mb_size=16:search_param=32").c_str()));
    texts.push_back(motion(":mc_mode=obmc:me_mode=bilat:mb_size=16:search_param=32"));
    std::vector<const char*> pointers;
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatememe, menu, pointers);

    texts.clear();
    for (const char* search : { "4", "8", "16", "32", "64", "128", "256", "512" })
        texts.push_back(
            motion((std::string(":mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16:search_param=") + search).c_str()));
    texts.push_back(motion(":mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16"));
    pointers.clear();
    for (const std::string& t : texts)
        pointers.push_back(t.c_str());
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatesearchparam, menu, pointers);

    const std::string mc0 = motion(":mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16:search_param=32");
    const std::string mc1 = motion(":mc_mode=aobmc:me_mode=bilat:me=epzs:mb_size=16:search_param=32");
    const std::string mc2 = motion(":me_mode=bilat:me=epzs:mb_size=16:search_param=32");
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatemcmode, menu,
        { mc0.c_str(), mc1.c_str(), mc2.c_str() });
    const std::string me0 = motion(":mc_mode=obmc:me_mode=bidir:me=epzs:mb_size=16:search_param=32");
    const std::string me2 = motion(":mc_mode=obmc:me=epzs:mb_size=16:search_param=32");
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatememode, menu,
        { me0.c_str(), mc0.c_str(), me2.c_str() });
    const std::string mb0 = motion(":mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=4:search_param=32");
    const std::string mb1 = motion(":mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=8:search_param=32");
    const std::string mb3 = motion(":mc_mode=obmc:me_mode=bilat:me=epzs:search_param=32");
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatembsize, menu,
        { mb0.c_str(), mb1.c_str(), mc0.c_str(), mb3.c_str() });
    check({ "Frame Rate Motion Interpolation",
        [&](FilterObject& f) {
            menu(f);
            f.minterpolatevsmbc = true;
        },
        "minterpolate=fps=25:mi_mode=mci:mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16:search_param=32:vsbmc=1:"
        "scd=fdiff:scd_threshold=5" });
    // Only motion-compensated interpolation has the motion settings.
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatemimode,
        [&](FilterObject& f) {
            menu(f);
            f.minterpolatevsmbc = true;
        },
        { "minterpolate=fps=25:mi_mode=dup:scd=fdiff:scd_threshold=5",
            "minterpolate=fps=25:mi_mode=blend:scd=fdiff:scd_threshold=5",
            "minterpolate=fps=25:mi_mode=mci:mc_mode=obmc:me_mode=bilat:me=epzs:mb_size=16:search_param=32:vsbmc=1:"
            "scd=fdiff:scd_threshold=5",
            "minterpolate=fps=25:scd=fdiff:scd_threshold=5" });
    checkRows("Frame Rate Motion Interpolation", &FilterObject::minterpolatescd,
        [&](FilterObject& f) {
            menu(f);
            f.minterpolatemimode = 1;
        },
        { "minterpolate=fps=25:mi_mode=blend:scd=none:scd_threshold=5",
            "minterpolate=fps=25:mi_mode=blend:scd=fdiff:scd_threshold=5",
            "minterpolate=fps=25:mi_mode=blend:scd_threshold=5" });
    check({ "Frame Rate Motion Interpolation",
        [](FilterObject& f) {
            f.minterpolateFPS = QStringLiteral("59.94fps");
            f.minterpolatemimode = 1;
            f.minterpolatescdthreshold = 10;
        },
        "minterpolate=fps=59.94:mi_mode=blend:scd=none:scd_threshold=10" });
    check({ "Frame Rate Motion Interpolation",
        [](FilterObject& f) { f.minterpolateFPS = QStringLiteral("23.976fps NTSC"); },
        "minterpolate=fps=23.976:mi_mode=dup:scd=none:scd_threshold=0" });

    check({ "FPS", [](FilterObject& f) { f.FPS = QStringLiteral("29.97fps NTSC"); }, "fps=29.97" });
    check({ "FPS", [](FilterObject& f) { f.FPS = QStringLiteral("25fps PAL"); }, "fps=25" });
    // Without a rate ffmpeg would set its own 25: nothing is written.
    check({ "FPS", kNothing, "" });
    check({ "Framestep", [](FilterObject& f) { f.FramestepStep = QStringLiteral("10"); }, "framestep=10" });
    check({ "Framestep", kNothing, "framestep=0" });
}

TEST_F(VideoFilterBranches, AspectRatiosAndDetelecine)
{
    for (const Case& c : std::vector<Case> {
             { "Set SAR", [](FilterObject& f) { f.SetSAR = QStringLiteral("8:9"); }, "setsar=sar=8/9:max=1000" },
             { "Set SAR", [](FilterObject& f) { f.SetSAR = QStringLiteral("1:1"); }, "setsar=sar=1/1:max=1000" },
             { "Set SAR", kNothing, "setsar=sar=:max=1000" },
             { "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("16:9"); }, "setdar=dar=16/9:max=1000" },
             { "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("2.35:1"); }, "setdar=dar=2.35/1:max=1000" },
             { "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("1.78"); }, "setdar=dar=1.78:max=1000" },
             // Only the first colon is the ratio's; a further one stays
             // inside the option.
             { "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("4:3:2"); },
                 "setdar=dar=4/3\\\\:2:max=1000" },
             // A typed "=" would make the text before it an option name
             // ffmpeg refuses: the value goes, the frame keeps its ratio.
             { "Set DAR", [](FilterObject& f) { f.SetDAR = QStringLiteral("dar=16:9"); }, "setdar=dar=:max=1000" },
             { "Set SAR", [](FilterObject& f) { f.SetSAR = QStringLiteral("1=1"); }, "setsar=sar=:max=1000" },
             { "Detelecine", [](FilterObject& f) { f.DeTelecinePatern = QStringLiteral("23"); },
                 "detelecine=first_field=0:pattern=23:start_frame=0" },
             { "Detelecine",
                 [](FilterObject& f) {
                     f.DeTelecineFirstField = 1;
                     f.DeTelecinePatern = QStringLiteral("2332");
                     f.DeTelecineStartFrame = 2;
                 },
                 "detelecine=first_field=1:pattern=2332:start_frame=2" },
             // Without a pattern of field counts ffmpeg's "23" applies, and
             // the start frame stays within its five fields.
             { "Detelecine", [](FilterObject& f) { f.DeTelecineStartFrame = 7; },
                 "detelecine=first_field=0:start_frame=4" },
             { "Detelecine",
                 [](FilterObject& f) {
                     f.DeTelecinePatern = QStringLiteral("2a");
                     f.DeTelecineStartFrame = 2;
                 },
                 "detelecine=first_field=0:start_frame=2" },
             { "Detelecine",
                 [](FilterObject& f) {
                     f.DeTelecinePatern = QStringLiteral("2");
                     f.DeTelecineStartFrame = 100;
                 },
                 "detelecine=first_field=0:pattern=2:start_frame=1" },
             // A first field the window does not offer: ffmpeg's own.
             { "Detelecine",
                 [](FilterObject& f) {
                     f.DeTelecineFirstField = 2;
                     f.DeTelecinePatern = QStringLiteral("23");
                 },
                 "detelecine=pattern=23:start_frame=0" },
         })
        check(c);

    // "Set DAR" takes the aspect option out for the "Original" row only.
    struct Row {
        const char* type;
        Integer aspectRow;
        const char* buffer;
        const char* section;
    };
    const Row rows[] = {
        { "Set DAR", 1, " -aspect 16:9", " -c:v mpeg4 -s 640x360" },
        { "Set DAR", 0, " -aspect 16:9", " -c:v mpeg4 -s 640x360 -aspect 16:9" },
        { "Set DAR", 2, " -aspect 16:9", " -c:v mpeg4 -s 640x360 -aspect 16:9" },
        { "Set DAR", 1, "", " -c:v mpeg4 -s 640x360 -aspect 16:9" },
        { "Set DAR", 1, " -aspect 4:3", " -c:v mpeg4 -s 640x360 -aspect 16:9" },
        { "Set SAR", 1, " -aspect 16:9", " -c:v mpeg4 -s 640x360 -aspect 16:9" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " row " + std::to_string(r.aspectRow) + " buffer" + r.buffer);
        Properties::batchList.clear();
        batchObject& item = addItem();
        auto stream = std::make_shared<VideoObject>();
        stream->aspectratio = r.aspectRow;
        item.EncodeVideoStreamsObjects.push_back(stream);
        addFilter(item, QString::fromLatin1(r.type)).SetDAR = QStringLiteral("16:9");
        videoSection = QStringLiteral(" -c:v mpeg4 -s 640x360 -aspect 16:9");
        ScreenAspectRatioBuffer = QString::fromLatin1(r.buffer);
        compileVideoFilterOptions2(lastIndex(), 0);
        EXPECT_EQ(videoSection, QString::fromLatin1(r.section));
        EXPECT_EQ(ScreenAspectRatioBuffer, QString::fromLatin1(r.buffer));
    }
    videoSection.clear();
    ScreenAspectRatioBuffer.clear();
}

TEST_F(VideoFilterBranches, LutTemporalAveragingAndDebanding)
{
    checkRows("LUT 3D", &FilterObject::LUT3DMode,
        [](FilterObject& f) { f.LUT3DFile = FileRef(QStringLiteral("/Users/Shared/LUTs/Film Look.cube")); },
        { "lut3d=file=/Users/Shared/LUTs/Film Look.cube:interp=nearest",
            "lut3d=file=/Users/Shared/LUTs/Film Look.cube:interp=trilinear",
            "lut3d=file=/Users/Shared/LUTs/Film Look.cube:interp=tetrahedral",
            "lut3d=file=/Users/Shared/LUTs/Film Look.cube" });
    check({ "LUT 3D",
        [](FilterObject& f) {
            f.LUT3DFile = FileRef(QStringLiteral("/luts/a.cube"));
            f.LUT3DMode = -1;
        },
        "lut3d=file=/luts/a.cube" });
    check({ "LUT 3D", [](FilterObject& f) { f.LUT3DMode = 2; }, "" });
    // The path's colon, quote, comma and brackets in ffmpeg's two levels; the
    // shell's characters are the word quoting's business.
    check({ "LUT 3D", [](FilterObject& f) { f.LUT3DFile = FileRef(QStringLiteral("/luts/Joe's: [v1],$x\".cube")); },
        "lut3d=file=/luts/Joe\\\\\\'s\\\\: \\[v1\\]\\,$x\".cube:interp=nearest" });

    check({ "Ad.Temp.Averaging Denoiser",
        [](FilterObject& f) {
            f.atadenoiseA1 = f.atadenoiseA2 = f.atadenoiseA3 = 2;
            f.atadenoiseB1 = f.atadenoiseB2 = f.atadenoiseB3 = 4;
            f.atadenoiseS = 33;
        },
        "atadenoise=0a=0.02:0b=0.04:1a=0.02:1b=0.04:2a=0.02:2b=0.04:s=33" });
    check({ "Ad.Temp.Averaging Denoiser",
        [](FilterObject& f) {
            f.atadenoiseA1 = 30;
            f.atadenoiseB1 = 500;
            f.atadenoiseA3 = 15;
            f.atadenoiseS = 129;
        },
        "atadenoise=0a=0.3:0b=5:1a=0:1b=0:2a=0.15:2b=0:s=129" });
    // The window is an odd count from 5 to 129.
    check({ "Ad.Temp.Averaging Denoiser", kNothing, "atadenoise=0a=0:0b=0:1a=0:1b=0:2a=0:2b=0:s=5" });
    check({ "Ad.Temp.Averaging Denoiser", [](FilterObject& f) { f.atadenoiseS = 34; },
        "atadenoise=0a=0:0b=0:1a=0:1b=0:2a=0:2b=0:s=33" });

    check({ "Gradfun",
        [](FilterObject& f) {
            f.GradfunStrength = 120;
            f.GradfunRadius = 1600;
        },
        "gradfun=1.2:16" });
    check({ "Gradfun",
        [](FilterObject& f) {
            f.GradfunStrength = 1200;
            f.GradfunRadius = 1650;
        },
        "gradfun=12:16.5" });
    // A strength under gradfun's lowest (0.51) is kept to it; a radius of 0
    // stands for gradfun's own 16.
    check({ "Gradfun", [](FilterObject& f) { f.GradfunStrength = 1; }, "gradfun=0.51:16" });
}

TEST_F(VideoFilterBranches, ColourSpace)
{
    const char* const allZero = "colorspace=ispace=bt709:itrc=bt709:iprimaries=bt709:irange=tv:space=bt709:trc=bt709:"
                                "primaries=bt709:range=tv";
    for (const Case& c : std::vector<Case> {
             { "Color Space", kNothing, allZero },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 5;
                     f.ColorSpaceOutAll = 8;
                     f.ColorSpaceOutFormat = 2;
                     f.ColorSpaceFast = true;
                 },
                 "colorspace=iall=bt709:all=bt2020:format=yuv420p10:fast=1" },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 1;
                     f.ColorspaceOutputColorSpace = f.ColorSpaceoutputtransfer = f.ColorSpaceOutPrimaries
                         = f.ColorSpaceOutRange = 2;
                 },
                 "colorspace=iall=bt470m:space=bt470bg:trc=bt470bg:primaries=bt470bg:range=pc" },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorspaceInputColorSpace = 3;
                     f.ColorSpaceInputtransfer = 5;
                     f.ColorSpaceInPrimaries = 3;
                     f.ColorSpaceOutAll = 5;
                     f.ColorSpaceDither = 1;
                     f.ColorSpaceWPadapt = 2;
                 },
                 "colorspace=all=bt709:ispace=smpte170m:itrc=smpte170m:iprimaries=smpte170m:irange=tv:dither=fsb:"
                 "wpadapt=vonkries" },
             { "Color Space", [](FilterObject& f) { f.ColorSpaceOutAll = 8; },
                 "colorspace=all=bt2020:ispace=bt709:itrc=bt709:iprimaries=bt709:irange=tv" },
             // Both presets: no separate setting, whatever they hold.
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 2;
                     f.ColorSpaceOutAll = 3;
                     f.ColorSpaceInputtransfer = f.ColorSpaceOutRange = 3;
                 },
                 "colorspace=iall=bt470bg:all=bt601-6-525" },
             { "Color Space", [](FilterObject& f) { f.ColorSpaceInputtransfer = 13; },
                 "colorspace=ispace=bt709:iprimaries=bt709:irange=tv:space=bt709:trc=bt709:primaries=bt709:range=tv" },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 9;
                     f.ColorSpaceOutAll = 9;
                 },
                 "colorspace=" },
             // A preset row outside the table describes its side not at all,
             // and leaves no empty option between two colons.
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 9;
                     f.ColorSpaceOutAll = 6;
                     f.ColorSpaceOutFormat = 9;
                 },
                 "colorspace=all=smpte170m:format=yuv444p12" },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceOutAll = 4;
                     f.ColorspaceInputColorSpace = 8;
                 },
                 "colorspace=all=bt601-6-625:itrc=bt709:iprimaries=bt709:irange=tv" },
             { "Color Space",
                 [](FilterObject& f) {
                     f.ColorSpaceInAll = 7;
                     f.ColorSpaceOutAll = 7;
                     f.ColorSpaceWPadapt = 1;
                     f.ColorSpaceDither = 2;
                 },
                 "colorspace=iall=smpte240m:all=smpte240m:wpadapt=bradford" },
         })
        check(c);

    // Every row of the four separate tables, on both sides.
    const Prepare presetsOff = kNothing;
    auto inputRows = [&](Integer FilterObject::*field, const char* option, std::vector<const char*> names) {
        std::vector<std::string> texts;
        for (const char* name : names) {
            // The option's piece after its ":" (the first, ispace, has none).
            QString text = QString::fromLatin1(allZero);
            const QString was = QLatin1String(option) == QLatin1String("range")
                ? QStringLiteral(":range=tv")
                : QStringLiteral(":%1=bt709").arg(QLatin1String(option));
            text.replace(was, QStringLiteral(":%1=%2").arg(QLatin1String(option), QLatin1String(name)));
            texts.push_back(text.toStdString());
        }
        std::vector<const char*> pointers;
        for (const std::string& t : texts)
            pointers.push_back(t.c_str());
        checkRows("Color Space", field, presetsOff, pointers);
    };
    // Row 6 is BT.2020 with non-constant luminance, as the window names it.
    inputRows(&FilterObject::ColorspaceOutputColorSpace, "space",
        { "bt709", "fcc", "bt470bg", "smpte170m", "smpte240m", "ycgco", "bt2020ncl", "bt2020ncl" });
    inputRows(&FilterObject::ColorSpaceoutputtransfer, "trc",
        { "bt709", "bt470m", "bt470bg", "gamma22", "gamma28", "smpte170m", "smpte240m", "srgb", "iec61966-2-1",
            "iec61966-2-4", "xvycc", "bt2020-10", "bt2020-12" });
    inputRows(&FilterObject::ColorSpaceInPrimaries, "iprimaries",
        { "bt709", "bt470m", "bt470bg", "smpte170m", "smpte240m", "film", "smpte431", "smpte432", "bt2020" });
    inputRows(&FilterObject::ColorSpaceOutRange, "range", { "tv", "mpeg", "pc", "jpeg" });
    check({ "Color Space", [](FilterObject& f) { f.ColorspaceInputColorSpace = 6; },
        "colorspace=ispace=bt2020ncl:itrc=bt709:iprimaries=bt709:irange=tv:space=bt709:trc=bt709:primaries=bt709:"
        "range=tv" });

    std::vector<std::string> presets;
    for (const char* name :
        { "bt470m", "bt470bg", "bt601-6-525", "bt601-6-625", "bt709", "smpte170m", "smpte240m", "bt2020" })
        presets.push_back(std::string("colorspace=iall=") + name + ":all=" + name);
    for (Integer row = 1; row <= 8; ++row)
        check({ "Color Space", [row](FilterObject& f) { f.ColorSpaceInAll = f.ColorSpaceOutAll = row; },
            presets[std::size_t(row - 1)].c_str() });
    std::vector<std::string> formats;
    formats.push_back("colorspace=iall=bt709:all=bt709");
    for (const char* name : { "yuv420p", "yuv420p10", "yuv420p12", "yuv422p", "yuv422p10", "yuv422p12", "yuv444p",
             "yuv444p10", "yuv444p12" })
        formats.push_back(std::string("colorspace=iall=bt709:all=bt709:format=") + name);
    formats.push_back("colorspace=iall=bt709:all=bt709");
    std::vector<const char*> pointers;
    for (const std::string& t : formats)
        pointers.push_back(t.c_str());
    checkRows(
        "Color Space", &FilterObject::ColorSpaceOutFormat,
        [](FilterObject& f) { f.ColorSpaceInAll = f.ColorSpaceOutAll = 5; }, pointers);
}

TEST_F(VideoFilterBranches, ReversePixelFormatAndField)
{
    for (const Case& c : std::vector<Case> {
             { "Video Reverse", [](FilterObject& f) { f.VideoReverse = true; }, "reverse" },
             { "Video Reverse", kNothing, "" },
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("YUV422p10le"); },
                 "format=pix_fmts=yuv422p10le" },
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("Gray"); },
                 "format=pix_fmts=gray" },
             { "Pixel Format", kNothing, "" }, // format refuses to start without one
             // Kept as stored apart from the letter case, inside its option;
             // a row stored under a name ffmpeg does not know goes as the
             // row that stands for it now.
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("YUV440p "); },
                 "format=pix_fmts=yuv440p" },
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("YUV4444p10le"); },
                 "format=pix_fmts=yuva444p10le" },
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("yuv420p"); },
                 "format=pix_fmts=yuv420p" },
             { "Pixel Format", [](FilterObject& f) { f.FormatPixelFormat = QStringLiteral("gray,hflip"); },
                 "format=pix_fmts=gray\\,hflip" },
             { "Extract Field", kNothing, "field=type=0" },
             { "Extract Field", [](FilterObject& f) { f.Field = 1; }, "field=type=1" },
             { "Extract Field", [](FilterObject& f) { f.Field = 2; }, "field=type=2" },
         })
        check(c);

    // Switched off, the reverse adds no comma between its neighbours.
    Properties::batchList.clear();
    batchObject& item = addItem();
    addFilter(item, QStringLiteral("Extract Field"));
    addFilter(item, QStringLiteral("Video Reverse"));
    addFilter(item, QStringLiteral("Negate"));
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(videoFilterChain, QStringLiteral("field=type=0,negate"));
}

TEST_F(VideoFilterBranches, DeblockNlMeansNormalizeAndMpDecimate)
{
    const Prepare deblockMenu = [](FilterObject& f) {
        f.deblockfiltertype = 1;
        f.deblockBlockSize = 8;
        f.deblockAlphaThreshold = 98;
        f.deblockBetaThreshold = f.deblockGammaThreshold = f.deblockDeltaThreshold = 5;
    };
    checkRows("Deblock", &FilterObject::deblockfiltertype, deblockMenu,
        { "deblock=filter=weak:block=8:alpha=0.098:beta=0.005:gamma=0.005:delta=0.005",
            "deblock=filter=strong:block=8:alpha=0.098:beta=0.005:gamma=0.005:delta=0.005",
            "deblock=filter=strong:block=8:alpha=0.098:beta=0.005:gamma=0.005:delta=0.005" });
    for (const Case& c : std::vector<Case> {
             { "Deblock",
                 [&](FilterObject& f) {
                     deblockMenu(f);
                     f.deblockfiltertype = -1;
                     f.deblockBlockSize = 512;
                     f.deblockAlphaThreshold = 1000;
                     f.deblockBetaThreshold = 0;
                     f.deblockGammaThreshold = 250;
                     f.deblockDeltaThreshold = 1;
                 },
                 "deblock=filter=strong:block=512:alpha=1:beta=0:gamma=0.25:delta=0.001" },
             { "Denoise NL Means", kNothing, "nlmeans=s=1:p=7:r=15" },
             { "Denoise NL Means",
                 [](FilterObject& f) {
                     f.NLMeansDenoising = 30;
                     f.NLMeansPatchsize = 9;
                     f.NLMeansResearchsize = 21;
                 },
                 "nlmeans=s=30:p=9:r=21" },
             { "Normalize", kNothing, "normalize=blackpt=black:whitept=white:smoothing=0:independence=1:strength=1" },
             { "Normalize",
                 [](FilterObject& f) {
                     f.NormalizeSmoothing = 10;
                     f.NormalizeRatio = 50;
                     f.NormalizeStrength = 25;
                 },
                 "normalize=blackpt=black:whitept=white:smoothing=10:independence=0.5:strength=0.25" },
             { "MPDecimate", kNothing, "mpdecimate=max=0:hi=768:lo=320:frac=0.33,setpts=N/FRAME_RATE/TB" },
             { "MPDecimate", [](FilterObject& f) { f.mpdecimatePTS = false; },
                 "mpdecimate=max=0:hi=768:lo=320:frac=0.33" },
             { "MPDecimate",
                 [](FilterObject& f) {
                     f.mpdecimateMax = -5;
                     f.mpdecimateHi = 3000;
                     f.mpdecimateLo = 0;
                     f.mpdecimateFrac = 100;
                 },
                 "mpdecimate=max=-5:hi=3000:lo=0:frac=1,setpts=N/FRAME_RATE/TB" },
         })
        check(c);
}

TEST_F(VideoFilterBranches, ZscaleAndToneMapping)
{
    Properties::zscalesupport = true;
    const char* const menuText = "zscale=dither=none:filter=bilinear:range=input:primaries=input:transfer=input:"
                                 "matrix=input:rangein=input:primariesin=input:transferin=input:matrixin=input:"
                                 "chromal=input:chromalin=input";
    const Prepare menu = [](FilterObject& f) { f.ZscaleFilter = 1; };
    check({ "Zscale", menu, menuText });
    check({ "Zscale",
        [](FilterObject& f) {
            f.ZscaleWidth = 1920;
            f.ZscaleHeight = 1080;
            f.ZscaleDither = 3;
            f.ZscaleFilter = 5;
            f.ZscaleRange = f.ZscalePrimaries = f.ZscaleTransfer = f.ZscaleMatrix = 1;
            f.ZscaleRangeIn = 2;
            f.ZscalePrimariesIn = 4;
            f.ZscaleTransferIn = 0;
            f.ZscaleMatrixIn = 4;
            f.ZscaleChromal = 1;
            f.ZscaleChromalin = 3;
        },
        "zscale=size=1920x1080:dither=error_diffusion:filter=lanczos:range=limited:primaries=709:transfer=709:"
        "matrix=709:rangein=full:primariesin=2020:transferin=input:matrixin=2020_ncl:chromal=left:chromalin=topleft" });
    // A size needs both numbers.
    check({ "Zscale",
        [&](FilterObject& f) {
            menu(f);
            f.ZscaleWidth = 1280;
        },
        menuText });

    // Every row of every table: the one option changes, the rest stays.
    struct Table {
        Integer FilterObject::*field;
        const char* option;
        std::vector<const char*> values;
    };
    const Table tables[] = {
        { &FilterObject::ZscaleDither, "dither", { "none", "ordered", "random", "error_diffusion" } },
        { &FilterObject::ZscaleFilter, "filter",
            { "point", "bilinear", "bicubic", "spline16", "spline36", "lanczos" } },
        { &FilterObject::ZscaleRange, "range", { "input", "limited", "full" } },
        { &FilterObject::ZscaleRangeIn, "rangein", { "input", "limited", "full" } },
        { &FilterObject::ZscalePrimaries, "primaries", { "input", "709", "170m", "240m", "2020" } },
        { &FilterObject::ZscalePrimariesIn, "primariesin", { "input", "709", "170m", "240m", "2020" } },
        { &FilterObject::ZscaleTransfer, "transfer",
            { "input", "709", "601", "linear", "2020_10", "2020_12", "smpte2084", "iec61966-2-1", "arib-std-b67" } },
        { &FilterObject::ZscaleTransferIn, "transferin", { "input", "709", "601", "linear", "2020_10", "2020_12" } },
        { &FilterObject::ZscaleMatrix, "matrix", { "input", "709", "470bg", "170m", "2020_ncl", "2020_cl" } },
        { &FilterObject::ZscaleMatrixIn, "matrixin", { "input", "709", "470bg", "170m", "2020_ncl", "2020_cl" } },
        { &FilterObject::ZscaleChromal, "chromal",
            { "input", "left", "center", "topleft", "top", "bottomleft", "bottom" } },
        { &FilterObject::ZscaleChromalin, "chromalin",
            { "input", "left", "center", "topleft", "top", "bottomleft", "bottom" } },
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.option);
        const QString option = QLatin1String(t.option);
        QString menuValue;
        for (const QString& piece : QString::fromLatin1(menuText).mid(7).split(QLatin1Char(':')))
            if (piece.startsWith(option + QLatin1Char('=')))
                menuValue = piece;
        std::vector<std::string> texts;
        for (const char* value : t.values)
            texts.push_back(QString::fromLatin1(menuText)
                                .replace(menuValue, option + QLatin1Char('=') + QLatin1String(value))
                                .toStdString());
        // A row beyond the table leaves its option out, and no empty one.
        QString without = QString::fromLatin1(menuText).replace(menuValue + QLatin1Char(':'), QString());
        if (without == QLatin1String(menuText))
            without.replace(QLatin1Char(':') + menuValue, QString());
        texts.push_back(without.toStdString());
        std::vector<const char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
        checkRows("Zscale", t.field, menu, pointers);
    }

    // The frame size always goes from the video options, the aspect for the
    // "Original" row only.
    struct Row {
        Integer aspectRow;
        const char* sizeBuffer;
        const char* section;
    };
    const Row rows[] = {
        { 0, " -s 1280x720", " -c:v mpeg4 -aspect 16:9" },
        { 1, " -s 1280x720", " -c:v mpeg4" },
        { 3, " -s 1280x720", " -c:v mpeg4 -aspect 16:9" },
        { 1, " ", " -c:v mpeg4 -s 1280x720" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.aspectRow);
        Properties::batchList.clear();
        batchObject& item = addItem();
        auto stream = std::make_shared<VideoObject>();
        stream->aspectratio = r.aspectRow;
        item.EncodeVideoStreamsObjects.push_back(stream);
        addFilter(item, QStringLiteral("Zscale")).ZscaleWidth = 1280;
        videoSection = QStringLiteral(" -c:v mpeg4 -s 1280x720 -aspect 16:9");
        ScreenSizeBuffer = QString::fromLatin1(r.sizeBuffer);
        ScreenAspectRatioBuffer = QStringLiteral(" -aspect 16:9");
        EXPECT_TRUE(compileVideoFilterOptions2(lastIndex(), 0).startsWith(QStringLiteral("zscale=dither=none:")));
        EXPECT_EQ(videoSection, QString::fromLatin1(r.section));
    }

    for (const Case& c : std::vector<Case> {
             { "Tonemap",
                 [](FilterObject& f) {
                     f.TonemapType = 1;
                     f.TonemapTune = 100;
                     f.TonemapDesaturation = 200;
                     f.TonemapPeak = 100;
                 },
                 "zscale=transfer=linear,tonemap=tonemap=clip:peak=1" },
             { "Tonemap",
                 [](FilterObject& f) {
                     f.TonemapType = 5;
                     f.TonemapTune = 30;
                 },
                 "zscale=transfer=linear,tonemap=tonemap=hable:param=0.3:desat=0" },
             { "Tonemap",
                 [](FilterObject& f) {
                     f.TonemapType = 4;
                     f.TonemapTune = 100;
                     f.TonemapDesaturation = 250;
                     f.TonemapPeak = 1;
                 },
                 "zscale=transfer=linear,tonemap=tonemap=reinhard:desat=2.5:peak=0.01" },
             { "Tonemap",
                 [](FilterObject& f) {
                     f.TonemapTune = 30;
                     f.TonemapPeak = 100;
                 },
                 "" },
             // A type beyond the table maps nothing rather than leave a
             // lone linearising zscale with a trailing comma.
             { "Tonemap", [](FilterObject& f) { f.TonemapType = 7; }, "" },
         })
        check(c);
    checkRows("Tonemap", &FilterObject::TonemapType,
        [](FilterObject& f) {
            f.TonemapTune = 100;
            f.TonemapDesaturation = 200;
        },
        { "", "zscale=transfer=linear,tonemap=tonemap=clip", "zscale=transfer=linear,tonemap=tonemap=linear",
            "zscale=transfer=linear,tonemap=tonemap=gamma", "zscale=transfer=linear,tonemap=tonemap=reinhard",
            "zscale=transfer=linear,tonemap=tonemap=hable", "zscale=transfer=linear,tonemap=tonemap=mobius" });
}

TEST_F(VideoFilterBranches, WithoutZscaleNeitherZscaleNorToneMappingIsWritten)
{
    Properties::zscalesupport = false;
    ScriptedDialogService dialogs;
    Properties::batchList.clear();
    batchObject& item = addItem();
    auto stream = std::make_shared<VideoObject>();
    stream->aspectratio = 1;
    item.EncodeVideoStreamsObjects.push_back(stream);
    addFilter(item, QStringLiteral("Zscale")).ZscaleWidth = 1280;
    addFilter(item, QStringLiteral("Tonemap")).TonemapType = 1;
    addFilter(item, QStringLiteral("Tonemap")); // type 0: nothing to say
    videoSection = QStringLiteral(" -c:v mpeg4 -s 1280x720 -aspect 16:9");
    ScreenSizeBuffer = QStringLiteral(" -s 1280x720");
    ScreenAspectRatioBuffer = QStringLiteral(" -aspect 16:9");
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), QString());
    EXPECT_EQ(videoSection, QStringLiteral(" -c:v mpeg4 -s 1280x720 -aspect 16:9"));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0],
        QStringLiteral("The installed FFmpeg does not support the Zscale video filter.\n\n"
                       "Process will continue without using the Scale video filter."));
    EXPECT_EQ(dialogs.messages()[1],
        QStringLiteral("The installed FFmpeg does not support the Zscale video filter.\n\n"
                       "Process will continue without using the Tonemap video filter."));
    videoSection.clear();
    ScreenSizeBuffer.clear();
    ScreenAspectRatioBuffer.clear();
}

TEST_F(VideoFilterBranches, DeflickerVibranceAndFramePadding)
{
    checkRows("Deflicker", &FilterObject::DeflickerMode, [](FilterObject& f) { f.DeflickerSize = 5; },
        { "deflicker=size=5:mode=am", "deflicker=size=5:mode=gm", "deflicker=size=5:mode=hm",
            "deflicker=size=5:mode=qm", "deflicker=size=5:mode=cm", "deflicker=size=5:mode=pm",
            "deflicker=size=5:mode=median", "deflicker=size=5" });
    for (const Case& c : std::vector<Case> {
             { "Deflicker",
                 [](FilterObject& f) {
                     f.DeflickerSize = 10;
                     f.DeflickerMode = 0;
                 },
                 "deflicker=size=10:mode=am" },
             { "Vibrance",
                 [](FilterObject& f) {
                     f.vibranceIntencity = 200;
                     f.vibrancerbal = f.vibrancegbal = f.vibrancebbal = 1000;
                 },
                 "vibrance=intensity=0:rbal=0:gbal=0:bbal=0" },
             { "Vibrance",
                 [](FilterObject& f) {
                     f.vibranceIntencity = 250;
                     f.vibrancerbal = 1250;
                     f.vibrancegbal = 900;
                     f.vibrancebbal = 1000;
                     f.VibranceAlternate = true;
                 },
                 "vibrance=intensity=0.5:rbal=2.5:gbal=-1:bbal=0:alternate=1" },
             { "Vibrance", kNothing, "vibrance=intensity=-2:rbal=-10:gbal=-10:bbal=-10" },
             { "Vibrance",
                 [](FilterObject& f) {
                     f.vibranceIntencity = 400;
                     f.vibrancerbal = 2000;
                     f.vibrancegbal = 1;
                     f.vibrancebbal = 999;
                 },
                 "vibrance=intensity=2:rbal=10:gbal=-9.99:bbal=-0.01" },
             { "Pad Frames", kNothing, "tpad=start=0:start_mode=add:color=0x000000" },
             { "Pad Frames", [](FilterObject& f) { f.tPadStartFrames = 25; },
                 "tpad=start=25:start_mode=add:color=0x000000" },
             { "Pad Frames",
                 [](FilterObject& f) {
                     f.tPadKindFramesStart = 1;
                     f.tPadEndFrames = 50;
                     f.tPadKindFramesEnd = 1;
                     f.tPadColor = Colour { 0xFF8000 };
                 },
                 "tpad=start=0:start_mode=clone:stop=50:stop_mode=clone:color=0xFF8000" },
             { "Pad Frames",
                 [](FilterObject& f) {
                     f.tPadKindFramesStart = 2;
                     f.tPadEndFrames = 1;
                     f.tPadKindFramesEnd = 0;
                     f.tPadColor = Colour { 0x0A0B0C };
                 },
                 "tpad=start=0:start_mode=clone:stop=1:stop_mode=add:color=0x0A0B0C" },
             { "Pad Frames",
                 [](FilterObject& f) {
                     f.tPadEndFrames = -3;
                     f.tPadKindFramesEnd = 1;
                     f.tPadColor = Colour { 0x80FFFFFF };
                 },
                 "tpad=start=0:start_mode=add:color=0xFFFFFF" },
         })
        check(c);
}

TEST_F(VideoFilterBranches, BobWeaverAndNeuralNetworkDeinterlacing)
{
    checkRows("Bob Weaver Deinterlacing", &FilterObject::bwdifParity, [](FilterObject& f) { f.bwdifMode = 1; },
        { "bwdif=mode=1:parity=0:deint=0", "bwdif=mode=1:parity=1:deint=0", "bwdif=mode=1:deint=0",
            "bwdif=mode=1:deint=0" });
    check({ "Bob Weaver Deinterlacing",
        [](FilterObject& f) {
            f.bwdifParity = -1;
            f.bwdifdeint = 1;
        },
        "bwdif=mode=0:parity=-1:deint=1" });

    const Prepare menu = [](FilterObject& f) {
        f.NnediWeightsFile = FileRef(QStringLiteral("/Users/Shared/nnedi weights.bin"));
        f.NnediPscrn = 2;
    };
    const std::string head = "nnedi=weights=/Users/Shared/nnedi weights.bin";
    auto with = [&](const char* pieces) { return head + pieces; };
    const std::string menuText = with(":field=af:nsize=s8x6:nns=n16:etype=a:pscrn=new");
    check({ "Deinterlace Neural Network", menu, menuText.c_str() });
    const std::string slow = with(":deint=interlaced:field=af:nsize=s8x6:nns=n16:qual=slow:etype=a:pscrn=none");
    check({ "Deinterlace Neural Network",
        [&](FilterObject& f) {
            menu(f);
            f.NnediDeint = 1;
            f.NnediQual = 1;
            f.NnediPscrn = 0;
        },
        slow.c_str() });
    check({ "Deinterlace Neural Network", [](FilterObject& f) { f.NnediDeint = 1; }, "" });

    struct Table {
        Integer FilterObject::*field;
        std::vector<const char*> pieces; // the piece of each row, then one row beyond
        const char* menuPiece;
    };
    const Table tables[] = {
        { &FilterObject::NnediField, { ":field=af", ":field=a", ":field=t", ":field=b", ":field=tf", ":field=bf", "" },
            ":field=af" },
        { &FilterObject::NnediNsize,
            { ":nsize=s8x6", ":nsize=s16x6", ":nsize=s32x6", ":nsize=s48x6", ":nsize=s8x4", ":nsize=s16x4",
                ":nsize=s32x4", "" },
            ":nsize=s8x6" },
        { &FilterObject::NnediNNS, { ":nns=n16", ":nns=n32", ":nns=n64", ":nns=n128", ":nns=n256", "" }, ":nns=n16" },
        { &FilterObject::NnediEtype, { ":etype=a", ":etype=s", "" }, ":etype=a" },
        { &FilterObject::NnediPscrn, { ":pscrn=none", ":pscrn=original", ":pscrn=new", "" }, ":pscrn=new" },
        { &FilterObject::NnediDeint, { "", ":deint=interlaced", "" }, "" },
        { &FilterObject::NnediQual, { "", ":qual=slow", "" }, "" },
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.menuPiece);
        std::vector<std::string> texts;
        for (const char* piece : t.pieces) {
            QString text = QString::fromStdString(menuText);
            if (*t.menuPiece)
                text.replace(QLatin1String(t.menuPiece), QLatin1String(piece));
            else if (QLatin1String(piece) == QLatin1String(":deint=interlaced"))
                text.replace(QStringLiteral(":field"), QStringLiteral(":deint=interlaced:field"));
            else if (QLatin1String(piece) == QLatin1String(":qual=slow"))
                text.replace(QStringLiteral(":etype"), QStringLiteral(":qual=slow:etype"));
            texts.push_back(text.toStdString());
        }
        std::vector<const char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
        checkRows("Deinterlace Neural Network", t.field, menu, pointers);
    }

    // A path's quote, colon, comma and brackets in ffmpeg's two levels.
    check({ "Deinterlace Neural Network",
        [](FilterObject& f) { f.NnediWeightsFile = FileRef(QStringLiteral("/w/it's: a,b [1];c\\d")); },
        "nnedi=weights=/w/it\\\\\\'s\\\\: a\\,b \\[1\\]\\;c\\\\\\\\d:field=af:nsize=s8x6:nns=n16:etype=a:pscrn=none" });
}

TEST_F(VideoFilterBranches, RemoveGrainVagueDenoiserAndBlockMatching)
{
    check({ "Remove Grain", kNothing, "removegrain=m0=0:m1=0:m2=0:m3=0" });
    check({ "Remove Grain",
        [](FilterObject& f) {
            f.removegrainMode1 = 1;
            f.removegrainMode2 = 4;
            f.removegrainMode3 = 17;
            f.removegrainMode4 = 23;
        },
        "removegrain=m0=1:m1=4:m2=17:m3=23" });

    const Prepare vagueMenu = [](FilterObject& f) {
        f.VaguedenoiserThreshold = 2;
        f.VaguedenoiserMethode = 2;
        f.VaguedenoiserNsteps = 6;
        f.VaguedenoiserPercent = 85;
    };
    // The menu's name with its capital reaches the branch.
    checkRows("Vaguedenoiser", &FilterObject::VaguedenoiserMethode, vagueMenu,
        { "vaguedenoiser=threshold=2:method=hard:nsteps=6:percent=85",
            "vaguedenoiser=threshold=2:method=soft:nsteps=6:percent=85",
            "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85",
            "vaguedenoiser=threshold=2:nsteps=6:percent=85" });
    checkRows("Vaguedenoiser", &FilterObject::VaguedenoiserPlanes, vagueMenu,
        { "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85",
            "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85:planes=1",
            "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85:planes=2",
            "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85" });
    check({ "vaguedenoiser",
        [](FilterObject& f) {
            f.VaguedenoiserThreshold = 4;
            f.VaguedenoiserNsteps = 6;
            f.VaguedenoiserPercent = 100;
            f.VaguedenoiserPlanes = 1;
        },
        "vaguedenoiser=threshold=4:method=hard:nsteps=6:percent=100:planes=1" });

    for (const Case& c : std::vector<Case> {
             { "Block-Matching Denoiser", kNothing, "bm3d=sigma=1:bstep=4:group=1:range=9:mstep=1" },
             { "Block-Matching Denoiser",
                 [](FilterObject& f) {
                     f.bm3dSigma = 10;
                     f.bm3dBlock = 8;
                     f.bm3dEstim = 1;
                     f.bm3dRef = true;
                 },
                 // The final estimate takes the basic one as its reference; a
                 // block past bm3d's largest (6) is kept to it.
                 "split[bm3dsource][bm3dbasic],[bm3dbasic]bm3d=sigma=10:block=6:bstep=4:group=1:range=9:mstep=1["
                 "bm3dreference],[bm3dsource][bm3dreference]bm3d=sigma=10:block=6:bstep=4:group=1:range=9:mstep=1:"
                 "ref=1:estim=1" },
             { "Block-Matching Denoiser",
                 [](FilterObject& f) {
                     f.bm3dBlock = 0;
                     f.bm3dBstep = 8;
                     f.bm3dGroup = 16;
                     f.bm3dRange = 100;
                     f.bm3dMstep = 2;
                     f.bm3dThmse = 0;
                     f.bm3dHdthr = 27;
                     f.bm3dEstim = 2;
                 },
                 // A block of 0 stands for bm3d's own.
                 "bm3d=sigma=1:bstep=8:group=16:range=100:mstep=2:thmse=0:hdthr=27" },
             { "Block-Matching Denoiser", [](FilterObject& f) { f.bm3dRef = true; },
                 "split[bm3dsource][bm3dbasic],[bm3dbasic]bm3d=sigma=1:bstep=4:group=1:range=9:mstep=1["
                 "bm3dreference],[bm3dsource][bm3dreference]bm3d=sigma=1:bstep=4:group=1:range=9:mstep=1:ref=1" },
         })
        check(c);
}

TEST_F(VideoFilterBranches, Convert360Video)
{
    check({ "Convert 360 Video", kNothing,
        "v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:rorder=ypr" });
    check({ "Convert 360 Video",
        [](FilterObject& f) {
            f.v360Output = 1;
            f.v360Interp = 4;
            f.v360Outstereo = 1;
            f.v360Yaw = -90;
            f.v360Roll = 15;
            f.v360RoOrder = 3;
            f.v360FlipH = f.v360Alphamask = true;
        },
        "v360=input=equirect:output=c3x2:interp=cube:in_stereo=2d:out_stereo=sbs:yaw=-90:roll=15:rorder=rpy:h_flip=1:"
        "alpha_mask=1" });
    check({ "Convert 360 Video",
        [](FilterObject& f) {
            f.v360Yaw = 180;
            f.v360Pitch = -180;
            f.v360FlipH = f.v360FlipV = f.v360FlipD = f.v360Intrans = f.v360Outtrans = f.v360Alphamask = true;
        },
        "v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:yaw=180:pitch=-180:rorder=ypr:"
        "h_flip=1:v_flip=1:d_flip=1:in_trans=1:out_trans=1:alpha_mask=1" });

    const std::vector<const char*> projections { "equirect", "c3x2", "c6x1", "c1x6", "eac", "flat", "gnomonic",
        "rectilinear", "fisheye", "dfisheye", "barrel", "barrelsplit", "sg", "mercator", "ball", "hammer", "sinusoidal",
        "pannini", "cylindrical", "perspective", "tetrahedron", "tsp", "hequirect", "equisolid", "og", "octahedron",
        "" };
    auto rows = [&](Integer FilterObject::*field, const QString& pattern, const std::vector<const char*>& values) {
        std::vector<std::string> texts;
        for (const char* value : values)
            texts.push_back(pattern.arg(QLatin1String(value)).toStdString());
        std::vector<const char*> pointers;
        for (const std::string& text : texts)
            pointers.push_back(text.c_str());
        checkRows("Convert 360 Video", field, kNothing, pointers);
    };
    rows(&FilterObject::v360Input,
        QStringLiteral("v360=input=%1:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:rorder=ypr"), projections);
    rows(&FilterObject::v360Output,
        QStringLiteral("v360=input=equirect:output=%1:interp=line:in_stereo=2d:out_stereo=2d:rorder=ypr"), projections);
    rows(&FilterObject::v360Interp,
        QStringLiteral("v360=input=equirect:output=equirect:interp=%1:in_stereo=2d:out_stereo=2d:rorder=ypr"),
        { "near", "line", "bilinear", "lagrange9", "cube", "lanc", "sp16", "gauss", "mitchell", "" });
    rows(&FilterObject::v360Instereo,
        QStringLiteral("v360=input=equirect:output=equirect:interp=line:in_stereo=%1:out_stereo=2d:rorder=ypr"),
        { "2d", "sbs", "tb", "" });
    rows(&FilterObject::v360Outstereo,
        QStringLiteral("v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=%1:rorder=ypr"),
        { "2d", "sbs", "tb", "" });
    rows(&FilterObject::v360RoOrder,
        QStringLiteral("v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:rorder=%1"),
        { "ypr", "yrp", "ryp", "rpy", "pyr", "pry", "" });
}

TEST_F(VideoFilterBranches, DecimateNegatePhotosensitivityAndNoise)
{
    const Prepare decimateMenu = [](FilterObject& f) {
        f.decimatecycle = 5;
        f.decimatedupthresh = 11;
        f.decimatescthresh = 15;
    };
    check({ "Decimate", decimateMenu, "decimate=cycle=5:dupthresh=0.11" });
    check({ "Decimate",
        [&](FilterObject& f) {
            decimateMenu(f);
            f.decimatechroma = true;
        },
        "decimate=cycle=5:dupthresh=0.11:chroma=1" });
    check({ "Decimate", [](FilterObject& f) { f.decimatedupthresh = 100; }, "decimate=cycle=5:dupthresh=1" });
    checkRows("Negate", &FilterObject::Negate, kNothing,
        { "negate", "negate=y", "negate=u", "negate=v", "negate=a", "negate=r", "negate=g", "negate=b", "" });
    for (const Case& c : std::vector<Case> {
             { "Photosensitivity", kNothing, "photosensitivity=f=30:t=1:skip=1" },
             { "Photosensitivity",
                 [](FilterObject& f) {
                     f.photosensitivityFrames = 100;
                     f.photosensitivityTreshold = 5;
                     f.photosensitivitySkip = 1024;
                 },
                 // The threshold from its lowest, 0.1.
                 "photosensitivity=f=100:t=0.1:skip=1024" },
             { "Video Noise", kNothing, "noise=all_seed=123457:alls=0" },
             { "Video Noise",
                 [](FilterObject& f) {
                     f.NoiseAllStrength = 20;
                     f.NoiseAveraged = f.NoiseTemp = true;
                 },
                 "noise=all_seed=123457:alls=20:allf=a+t" },
             { "Video Noise",
                 [](FilterObject& f) { f.NoiseAveraged = f.NoiseMix = f.NoiseTemp = f.NoiseUniform = true; },
                 "noise=all_seed=123457:alls=0:allf=a+p+t+u" },
             { "Video Noise",
                 [](FilterObject& f) {
                     f.NoiseUniform = true;
                     f.NoiseAllSeed = 0;
                 },
                 "noise=all_seed=0:alls=0:allf=u" },
             { "Video Noise", [](FilterObject& f) { f.NoiseMix = true; }, "noise=all_seed=123457:alls=0:allf=p" },
         })
        check(c);

    // A negation beyond the table leaves no comma in the chain.
    Properties::batchList.clear();
    batchObject& item = addItem();
    addFilter(item, QStringLiteral("Negate")).Negate = 8;
    addFilter(item, QStringLiteral("Negate")).Negate = 1;
    compileVideoFilterOptions(lastIndex());
    EXPECT_EQ(videoFilterChain, QStringLiteral("negate=y"));
}

TEST_F(VideoFilterBranches, TheChainStaysOneWordWithTypedTextsAndPaths)
{
    Properties::batchList.clear();
    batchObject& item = addItem();
    addFilter(item, QStringLiteral("LUT 3D")).LUT3DFile = FileRef(QStringLiteral("/luts/it's $(rm) `x`; a|b.cube"));
    addFilter(item, QStringLiteral("Set SAR")).SetSAR = QStringLiteral("1:1'; touch /tmp/x");
    addFilter(item, QStringLiteral("Deinterlace Neural Network")).NnediWeightsFile
        = FileRef(QStringLiteral("/w/n'n \"e\".bin"));
    const QString section = compileVideoFilterOptions(lastIndex());
    const auto split = ShellWords::split(section);
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    ASSERT_EQ(split.words.size(), 2);
    EXPECT_EQ(split.words[1],
        QStringLiteral("lut3d=file=/luts/it\\\\\\'s $(rm) `x`\\; a|b.cube:interp=nearest,"
                       "setsar=sar=1/1\\\\\\'\\; touch /tmp/x:max=1000,"
                       "nnedi=weights=/w/n\\\\\\'n \"e\".bin:field=af:nsize=s8x6:nns=n16:etype=a:pscrn=none"));
}

} // namespace
