// The audio filter chain as exact text: the walk and the joining rule, each
// kind with its settings, the merge graph in both forms, and items whose
// copied audio takes no filter.

#include "encode/commandline/CompilerFixture.h"

#include "encode/commandline/FilterEscape.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "support/ScriptedDialogService.h"

#include <functional>

using namespace EncodeFunctions;

namespace {

class AudioFilters : public CompilerFixture {
protected:
    static FilterObject& addFilter(batchObject& item, const QString& type, bool enabled = true)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterEnabled = enabled;
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }

    // The option for a chain: one word, in single quotes.
    static QString af(const QString& chain) { return chain.isEmpty() ? QString() : " -af '" + chain + "'"; }

    static QString compile() { return compileAudioFilterOptions(lastIndex()); }

    ScriptedDialogService dialogs;
};

TEST_F(AudioFilters, TheWalkJoinsTheFiltersThatApply)
{
    using Setup = std::function<void(batchObject&)>;
    struct Case {
        const char* name;
        Setup setup;
        const char* chain;
    };
    const Case cases[] = {
        { "no filters", [](batchObject&) {}, "" },
        { "disabled and video filters only",
            [](batchObject& item) {
                addFilter(item, "EBU R128", false);
                addFilter(item, "Boxblur");
                addFilter(item, "Pad Frames");
            },
            "" },
        { "EBU R128 alone", [](batchObject& item) { addFilter(item, "EBU R128"); }, "***LUFS***" },
        { "a disabled filter ahead leaves no comma",
            [](batchObject& item) {
                addFilter(item, "Earwax", false).Earwax = true;
                addFilter(item, "EBU R128");
            },
            "***LUFS***" },
        { "EBU R128 then earwax",
            [](batchObject& item) {
                addFilter(item, "EBU R128");
                addFilter(item, "Earwax").Earwax = true;
            },
            "***LUFS***,earwax" },
        { "a switched-off earwax adds no comma",
            [](batchObject& item) {
                addFilter(item, "EBU R128");
                addFilter(item, "Earwax");
            },
            "***LUFS***" },
        { "a switched-off reverse between two filters",
            [](batchObject& item) {
                addFilter(item, "EBU R128");
                addFilter(item, "Audio Reverse");
                addFilter(item, "Earwax").Earwax = true;
            },
            "***LUFS***,earwax" },
        { "a video filter between two audio filters",
            [](batchObject& item) {
                addFilter(item, "Audio Tempo").Atempo = 150;
                addFilter(item, "Scale");
                addFilter(item, "Audio Reverse").AudioReverse = true;
            },
            "atempo=1.5,areverse" },
        { "letter case does not count, a trailing blank does",
            [](batchObject& item) {
                addFilter(item, "earwax").Earwax = true;
                addFilter(item, "EBU R128 ");
                addFilter(item, "AUDIO REVERSE").AudioReverse = true;
            },
            "earwax,areverse" },
        { "two filters of one kind in list order",
            [](batchObject& item) {
                addFilter(item, "Declick");
                addFilter(item, "Adjust Volume").Volume = -6;
                auto& second = addFilter(item, "Declick");
                second.ADeclickWindow = 0;
            },
            "adeclick=window=55:overlap=75:arorder=2:threshold=2:burst=2,volume=-6dB:replaygain_noclip=0,"
            "adeclick=window=0:overlap=75:arorder=2:threshold=2:burst=2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem();
        c.setup(item);
        EXPECT_EQ(compile(), af(QString::fromUtf8(c.chain)));
        EXPECT_FALSE(skipMapping);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(compileAudioFilterOptions(99), QString());
}

// Each kind with the settings it is created with, and with others.
TEST_F(AudioFilters, EachKindWritesItsFilter)
{
    using Setup = std::function<void(FilterObject&)>;
    struct Case {
        const char* kind;
        Setup setup;
        const char* chain;
    };
    const Setup none = [](FilterObject&) {};
    const Case cases[] = {
        // Timing and tempo.
        { "Pad Frames", none, "" },
        { "Pad Frames",
            [](FilterObject& f) {
                f.tPadAutoPadAudio = true;
                f.tPadStartFrames = 48;
            },
            "adelay=delays=2000:all=1" },
        { "Pad Frames", [](FilterObject& f) { f.tPadAutoPadAudio = true; }, "adelay=delays=0:all=1" },
        { "Audio Tempo", [](FilterObject& f) { f.Atempo = 100; }, "atempo=1" },
        { "Audio Tempo", [](FilterObject& f) { f.Atempo = 333; }, "atempo=3.33" },
        { "Audio Tempo", [](FilterObject& f) { f.Atempo = 50; }, "atempo=0.5" },
        { "Audio Fade-In Fade-Out", none, "" },
        { "Audio Fade-In Fade-Out", [](FilterObject& f) { f.AudioFadeIn = 3; }, "afade=in:st=0:d=3" },
        { "Audio Fade-In Fade-Out", [](FilterObject& f) { f.AudioFadeIn = 0.25; }, "afade=in:st=0:d=0.25" },
        { "Audio Fade-In Fade-Out",
            [](FilterObject& f) {
                f.AudioFadeIn = 2;
                f.AudioFadeOut = 3;
            },
            "afade=in:st=0:d=2,afade=out:st=117:d=3" },
        { "Audio Fade-In Fade-Out", [](FilterObject& f) { f.AudioFadeOut = 0.5; }, "afade=out:st=119.5:d=0.5" },
        { "Audio Reverse", none, "" },
        { "Audio Reverse", [](FilterObject& f) { f.AudioReverse = true; }, "areverse" },
        { "Audio Delay", [](FilterObject& f) { f.ADelayCh1 = "500"; }, "adelay=500" },
        { "Audio Delay",
            [](FilterObject& f) {
                f.ADelayCh1 = "500";
                f.ADelayCh3 = "200";
            },
            "adelay=500|200" },
        { "Audio Delay", [](FilterObject& f) { f.ADelayCh2 = "300"; }, "adelay=|300" },
        { "Audio Delay", none, "adelay=" },
        // Longer than adelay counts at 192 kHz: the longest it does.
        { "Audio Delay",
            [](FilterObject& f) {
                f.ADelayCh1 = "99999999";
                f.ADelayCh2 = "11184810";
            },
            "adelay=11184810|11184810" },
        { "Audio Delay",
            [](FilterObject& f) {
                f.ADelayCh1 = "1000";
                f.ADelayAll = true;
            },
            "adelay=1000:all=1" },
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "0.25*PTS  [Time Lapse x4]"; }, "asetpts=0.25*PTS" },
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "PTS-STARTPTS "; }, "asetpts=PTS-STARTPTS" },
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "[Time Lapse x4]"; }, "asetpts=" },
        // A typed expression keeps its commas and colons inside the filter.
        { "Set Audio PTS", [](FilterObject& f) { f.aSetPTSValue = "if(eq(N,0),0,PTS) [x]"; },
            "asetpts=if(eq(N\\,0)\\,0\\,PTS)" },

        // Volume and loudness.
        { "EBU R128", [](FilterObject& f) { f.EBUR128 = 4; }, "***LUFS***" },
        { "Adjust Volume", [](FilterObject& f) { f.VolumeClipping = true; }, "volume=0dB:replaygain_noclip=1" },
        { "Adjust Volume", [](FilterObject& f) { f.Volume = -6; }, "volume=-6dB:replaygain_noclip=0" },
        { "Adjust Volume",
            [](FilterObject& f) {
                f.Volumedb = 1;
                f.Volume = 50;
            },
            "volume=0.5:replaygain_noclip=0" },
        { "Adjust Volume",
            [](FilterObject& f) {
                f.Volumedb = 2;
                f.Volume = 150;
            },
            "volume=1.5:replaygain_noclip=0" },
        { "Dynamic Normalizer",
            [](FilterObject& f) {
                f.DynaudnormF = 500;
                f.DynaudnormG = 31;
                f.DynaudnormP = 95;
                f.DynaudnormM = 10;
                f.DynaudnormN = true;
            },
            "dynaudnorm=f=500:g=31:p=0.95:m=10:s=0" },
        { "Dynamic Normalizer",
            [](FilterObject& f) {
                f.DynaudnormF = 500;
                f.DynaudnormG = 31;
                f.DynaudnormP = 95;
                f.DynaudnormM = 10;
                f.DynaudnormR = 50;
                f.DynaudnormB = true;
            },
            "dynaudnorm=f=500:g=31:p=0.95:m=10:r=0.5:n=0:b=1:s=0" },
        { "Dynamic Normalizer", [](FilterObject& f) { f.DynaudnormR = 1; },
            "dynaudnorm=f=0:g=0:p=0:m=0:r=0.01:n=0:s=0" },
        { "Loudness Normalization", none, "loudnorm=I=-16:TP=-1.5:LRA=11" },
        { "Loudness Normalization",
            [](FilterObject& f) {
                f.LoudNormMode = 1;
                f.LoudNormLinear = false;
                f.LoudNormDualMono = true;
            },
            "loudnorm=I=-16:TP=-1.5:LRA=11:linear=0:dual_mono=1***LOUDNORM***" },
        { "Loudness Normalization",
            [](FilterObject& f) {
                f.LoudNormTP = 0;
                f.LoudNormMode = 2;
            },
            "loudnorm=I=-16:TP=-0:LRA=11" },

        // Effects.
        { "Earwax", none, "" },
        { "Earwax", [](FilterObject& f) { f.Earwax = true; }, "earwax" },
        { "Bauer stereo to binaural", none, "bs2b=profile=default" },
        { "Bauer stereo to binaural", [](FilterObject& f) { f.bs2bProfile = 1; }, "bs2b=profile=cmoy" },
        { "Bauer stereo to binaural", [](FilterObject& f) { f.bs2bProfile = 2; }, "bs2b=profile=jmeier" },
        { "Bauer stereo to binaural",
            [](FilterObject& f) {
                f.bs2bProfile = 3;
                f.bs2bFcut = 700;
                f.bs2bFeed = 45;
            },
            "bs2b=fcut=700:feed=45" },
        { "Bauer stereo to binaural", [](FilterObject& f) { f.bs2bProfile = 3; }, "bs2b=fcut=0:feed=0" },
        { "Bauer stereo to binaural", [](FilterObject& f) { f.bs2bProfile = 4; }, "" },
        { "Declick", none, "adeclick=window=55:overlap=75:arorder=2:threshold=2:burst=2" },
        { "Exciter", none, "aexciter=level_in=1:level_out=1:amount=1:drive=8.5:blend=10:freq=7500:ceil=10000" },
        { "Exciter",
            [](FilterObject& f) {
                f.aExciterDrive = 5;
                f.aExciterBlend = -3;
                f.aExciterFreq = 200;
                f.aExciterCeil = 999;
            },
            "aexciter=level_in=1:level_out=1:amount=1:drive=0.5:blend=-3:freq=2000:ceil=10000" },
        // The shift in two-hundredths, the limiter gain in hundredths.
        { "DC Shift", none, "dcshift=0:limitergain=0.05" },
        { "DC Shift",
            [](FilterObject& f) {
                f.ADCShift = 200;
                f.ADCLimiter = 100;
            },
            "dcshift=1:limitergain=1" },
        { "DC Shift", [](FilterObject& f) { f.ADCShift = 50; }, "dcshift=0.25:limitergain=0.05" },

        // Resampler.
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherScale = 100;
                f.AResampleFilterScale = 32;
                f.AResamplePhaseShift = 10;
                f.AResampleCutoff = 97;
                f.AResampleAsync = "0 (no compensation is applied)";
            },
            "aresample=dither_method=0" },
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherMethod = 5;
                f.AResampleDitherScale = 50;
                f.AResampleFilterScale = 64;
                f.AResampleFilterType = 3;
                f.AResampleDitherSamples = 3;
                f.AResamplePhaseShift = 20;
                f.AResampleCutoff = 90;
                f.AResampleAsync = "44100Hz";
                f.AResampleLinInterpolation = true;
                f.AResamplerRematrixMaxval = true;
            },
            "aresample=dither_method=shibata:dither_scale=0.5:filter_size=64:filter_type=kaiser:"
            "output_sample_bits=24:phase_shift=20:cutoff=0.9:async=44100:linear_interp=1:rematrix_maxval=1" },
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherMethod = 10;
                f.AResampleFilterScale = 32;
                f.AResampleCutoff = 100;
                f.AResampleAsync = "1 (enable filling and trimming)";
            },
            "aresample=dither_method=improved_e_weighted:dither_scale=0:phase_shift=0:cutoff=1:async=1" },
        { "Resample",
            [](FilterObject& f) {
                f.AResampleDitherScale = 100;
                f.AResampleFilterScale = 32;
                f.AResamplePhaseShift = 10;
                f.AResampleCutoff = 97;
                f.AResampleAsync = "-5";
            },
            "aresample=dither_method=0" },

        // Channel map.
        { "Channel Mapping",
            [](FilterObject& f) {
                f.ChannelMappingLayout = 1;
                f.ChannelMappingFR = 1;
            },
            "channelmap=0|1:stereo" },
        { "Channel Mapping", [](FilterObject& f) { f.ChannelMappingFC = 1; }, "channelmap=1:mono" },
        { "Channel Mapping",
            [](FilterObject& f) {
                f.ChannelMappingLayout = 23;
                f.ChannelMappingFL = 1;
                f.ChannelMappingFR = -1;
            },
            "channelmap=1|-1:downmix" },
        { "Channel Mapping", [](FilterObject& f) { f.ChannelMappingLayout = 24; }, "" },
        { "Channel Mapping", [](FilterObject& f) { f.ChannelMappingLayout = -1; }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.chain);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.PlayTime = "00:02:00.00";
        item.VideoFPS = "24 fps";
        c.setup(addFilter(item, QString::fromLatin1(c.kind)));
        EXPECT_EQ(compile(), af(QString::fromUtf8(c.chain)));
        // Behind another filter each joins with one comma, or adds nothing.
        addFilter(item, "Earwax").Earwax = true;
        std::rotate(
            item.EncodeFilterObjects.begin(), item.EncodeFilterObjects.end() - 1, item.EncodeFilterObjects.end());
        EXPECT_EQ(compile(), af(*c.chain ? "earwax," + QString::fromUtf8(c.chain) : QStringLiteral("earwax")));
    }
}

TEST_F(AudioFilters, PadFramesDelayIsCutToWholeMilliseconds)
{
    struct Case {
        const char* fps;
        Integer frames;
        const char* chain;
    };
    const Case cases[] = {
        { "29.97 fps", 1, "adelay=delays=33:all=1" },
        { "25", 201, "adelay=delays=8039:all=1" },
        // Without a frame rate the frames have no length.
        { "", 48, "adelay=delays=0:all=1" },
        { "N/A", 48, "adelay=delays=0:all=1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.VideoFPS = QString::fromLatin1(c.fps);
        FilterObject& pad = addFilter(item, "Pad Frames");
        pad.tPadAutoPadAudio = true;
        pad.tPadStartFrames = c.frames;
        EXPECT_EQ(compile(), af(QString::fromLatin1(c.chain)));
    }
}

TEST_F(AudioFilters, FadeOutEndsWithTheOutput)
{
    struct Case {
        const char* start;
        const char* length;
        const char* playTime;
        const char* fadeOut;
    };
    const Case cases[] = {
        { "00:00:10", "00:00:00", "00:02:00.00", "afade=out:st=107:d=3" },
        { "00:00:10", "00:00:30", "00:02:00.00", "afade=out:st=27:d=3" },
        { "", "00:00:30", "00:02:00.00", "afade=out:st=27:d=3" },
        { "", "", "00:02:00.00", "afade=out:st=117:d=3" },
        // A fade longer than the output fades all of it; without a length
        // there is no end to fade towards.
        { "", "", "00:00:02.00", "afade=out:st=0:d=2" },
        { "", "", "00:00:00.00", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.length + " " + c.playTime);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.EncodeTrimmingStart = QString::fromLatin1(c.start);
        item.EncodeTrimmingLength = QString::fromLatin1(c.length);
        item.PlayTime = QString::fromLatin1(c.playTime);
        addFilter(item, "Audio Fade-In Fade-Out").AudioFadeOut = 3;
        EXPECT_EQ(compile(), af(QString::fromLatin1(c.fadeOut)));
    }
}

TEST_F(AudioFilters, TheChainIsOneWordWhateverItHolds)
{
    batchObject& item = addItem();
    addFilter(item, "Set Audio PTS").aSetPTSValue = "PTS+0*'$(touch x)' ; `id`|b [label]";
    addFilter(item, "Audio Delay").ADelayCh1 = "500:all=0";
    const QString option = compile();
    const QStringList args = words(option);
    ASSERT_EQ(args.size(), 2) << option.toStdString();
    EXPECT_EQ(args[0], "-af");
    // The delay text stays one value: its colon cannot start an option.
    EXPECT_EQ(args[1], "asetpts=PTS+0*\\\\\\'$(touch x)\\\\\\' \\; `id`|b,adelay=500\\\\:all=0");
}

TEST_F(AudioFilters, MergeOfEmbeddedStreams)
{
    struct Selector {
        int number; // 1 to 8
        const char* line;
    };
    struct Case {
        const char* name;
        std::vector<Selector> chosen;
        const char* graph;
    };
    const Case cases[] = {
        { "selectors 1 and 2",
            { { 1, "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo" },
                { 2, "Stream #0:2[0x1100](ger): Audio: ac3, 48000 Hz, 5.1(side)" } },
            "[0:1]aformat=channel_layouts=mono[a0];[0:2]aformat=channel_layouts=mono[a1];[a0][a1]amerge=inputs=2" },
        { "only selector 3", { { 3, "Stream #0:3: Audio: mp3" } },
            "[0:3]aformat=channel_layouts=mono[a0];[a0]amerge=inputs=1" },
        { "selectors 2 and 5 and a long reference",
            { { 2, "Stream #0:12(eng): Audio: aac" }, { 5, "Stream #0:4: Audio: flac" } },
            "[0:12]aformat=channel_layouts=mono[a0];[0:4]aformat=channel_layouts=mono[a1];[a0][a1]amerge=inputs=2" },
    };
    constexpr Integer FilterObject::*rows[]
        = { &FilterObject::AMerge0, &FilterObject::AMerge1, &FilterObject::AMerge2, &FilterObject::Amerge3,
              &FilterObject::Amerge4, &FilterObject::Amerge5, &FilterObject::Amerge6, &FilterObject::Amerge7 };
    constexpr Text FilterObject::*lines[] = { &FilterObject::AmergeStr0, &FilterObject::AmergeStr1,
        &FilterObject::AmergeStr2, &FilterObject::AmergeStr3, &FilterObject::AmergeStr4, &FilterObject::AmergeStr5,
        &FilterObject::AmergeStr6, &FilterObject::AmergeStr7 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        skipMapping = false;
        batchObject& item = addItem();
        addFilter(item, "Adjust Volume");
        FilterObject& merge = addFilter(item, "audio merge");
        for (const Selector& s : c.chosen) {
            merge.*rows[s.number - 1] = s.number;
            merge.*lines[s.number - 1] = QString::fromLatin1(s.line);
        }
        addFilter(item, "Earwax").Earwax = true;
        EXPECT_EQ(compile(), " -filter_complex '" + QString::fromLatin1(c.graph) + "'");
        EXPECT_TRUE(skipMapping);
    }

    // Every selector on "Disable", or the merge switched off: the chain stays.
    for (const bool enabled : { true, false }) {
        SCOPED_TRACE(enabled);
        Properties::batchList.clear();
        skipMapping = false;
        batchObject& item = addItem();
        FilterObject& merge = addFilter(item, "Audio Merge", enabled);
        merge.AmergeStr0 = "Stream #0:1: Audio: aac";
        merge.AMerge1 = enabled ? 0 : 1;
        merge.AmergeStr1 = "Stream #0:2: Audio: aac";
        addFilter(item, "Earwax").Earwax = true;
        EXPECT_EQ(compile(), af("earwax"));
        EXPECT_FALSE(skipMapping);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(AudioFilters, MergeOfExternalFiles)
{
    const QString paths[] = { "/music/left.wav", "/music/it's: a, [b].wav", "/music/c.wav", "/music/d.wav",
        "/music/e.wav", "/music/f.wav", "/music/g.wav", "/music/h.wav" };
    constexpr FileRef FilterObject::*files[] = { &FilterObject::AMergeExtFile0, &FilterObject::AMergeExtFile1,
        &FilterObject::AMergeExtFile2, &FilterObject::AMergeExtFile3, &FilterObject::AMergeExtFile4,
        &FilterObject::AMergeExtFile5, &FilterObject::AMergeExtFile6, &FilterObject::AMergeExtFile7 };
    // The graph inputs of a layout row: one file a channel, escaped for the graph.
    auto graphFor = [&](int count) {
        QString inputs;
        QString labels;
        for (int i = 0; i < count; ++i) {
            const QString label = QStringLiteral("[%1]").arg(i);
            inputs += (i ? ";" : "") + QStringLiteral("amovie=") + FilterEscape::filePath(paths[i]) + label;
            labels += label;
        }
        return inputs + ";" + labels + "amerge=inputs=" + QString::number(count);
    };
    EXPECT_EQ(graphFor(2),
        "amovie=/music/left.wav[0];amovie=/music/it\\\\\\'s\\\\: a\\, \\[b\\].wav[1];[0][1]amerge=inputs=2");

    struct Case {
        Integer row;
        int files; // files the row takes
    };
    const Case cases[] = { { 0, 2 }, { 1, 3 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 8 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Properties::batchList.clear();
        skipMapping = false;
        batchObject& item = addItem();
        addFilter(item, "EBU R128");
        FilterObject& merge = addFilter(item, "Audio Merge");
        merge.AmergeMode = 1;
        merge.AmergeLayOut2 = c.row;
        // Slots beyond the row's files stay empty and are never read.
        for (int i = 0; i < c.files; ++i)
            merge.*files[i] = FileRef(paths[i]);
        const QString option = compile();
        EXPECT_EQ(option, " -filter_complex " + FilterEscape::argument(graphFor(c.files)));
        EXPECT_EQ(words(option).size(), 2);
        EXPECT_TRUE(skipMapping);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(AudioFilters, AMergeThatCannotBeWrittenIsLeftOutWithAMessage)
{
    struct Case {
        const char* name;
        std::function<void(FilterObject&)> setup;
        const char* message;
    };
    const Case cases[] = {
        { "an empty file slot that the layout needs",
            [](FilterObject& f) {
                f.AmergeMode = 1;
                f.AmergeLayOut2 = 1;
                f.AMergeExtFile0 = FileRef("/music/a.wav");
                f.AMergeExtFile1 = FileRef("/music/b.wav");
            },
            "The audio merge of \"Holiday.mov\" is left out: its layout needs audio file 3, which is not chosen "
            "(\"Set Audio 3\")." },
        { "a stream text without a stream",
            [](FilterObject& f) {
                f.AMerge0 = 1;
                f.AmergeStr0 = "Stream #0:1: Audio: aac";
                f.AMerge1 = 2;
                f.AmergeStr1 = "garbled";
            },
            "The audio merge of \"Holiday.mov\" is left out: audio stream 2 names no stream of the source. Choose "
            "it again in the filter's settings." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        dialogs.clear();
        skipMapping = false;
        batchObject& item = addItem();
        c.setup(addFilter(item, "Audio Merge"));
        addFilter(item, "Audio Tempo").Atempo = 150;
        // The rest of the chain is still compiled.
        EXPECT_EQ(compile(), af("atempo=1.5"));
        EXPECT_FALSE(skipMapping);
        EXPECT_EQ(dialogs.messages(), QStringList { QString::fromUtf8(c.message) });
    }
}

TEST_F(AudioFilters, CopiedAudioTakesNoFilterAndTheUserIsToldOnce)
{
    const QString told = "The audio of \"Holiday.mov\" is copied unchanged (Passthru), so its audio filters and "
                         "audio normalisation are left out: ffmpeg can only filter audio that it encodes.\n\n"
                         "Choose an audio codec other than Passthru to apply them.";
    batchObject& item = addItem();
    item.AudioStreams = "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n";
    auto stream = std::make_shared<AudioObject>();
    stream->codec = "PassThru";
    item.EncodeAudioStreamsObjects.push_back(stream);
    item.EncodeAudioNormalisation = true;
    addFilter(item, "EBU R128");
    FilterObject& merge = addFilter(item, "Audio Merge");
    merge.AMerge0 = 1;
    merge.AmergeStr0 = "Stream #0:1(eng): Audio: aac";

    EXPECT_EQ(compile(), QString());
    EXPECT_FALSE(skipMapping);
    const QString audio = compileAudioOptions(lastIndex());
    EXPECT_FALSE(audio.contains("***")) << audio.toStdString();
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(dialogs.messages(), QStringList { told });

    // Encoded audio takes them, and so does a copied stream of a file of its own.
    stream->codec = "AAC";
    EXPECT_EQ(compile(), " -filter_complex '[0:1]aformat=channel_layouts=mono[a0];[a0]amerge=inputs=1'");
    EXPECT_TRUE(compileAudioOptions(lastIndex()).endsWith(" ***detectedaudionormalisation***"));
    auto separate = std::make_shared<AudioObject>();
    separate->codec = "Passthru";
    separate->EncodeAudioSaveSeperate = true;
    item.EncodeAudioStreamsObjects.push_back(separate);
    item.EncodeFilterObjects.pop_back();
    EXPECT_EQ(compile(), af("***LUFS***"));
    EXPECT_EQ(dialogs.messages().size(), 1);

    // An item with copied audio and no audio filter hears nothing.
    Properties::batchList.clear();
    batchObject& plain = addItem();
    plain.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    plain.EncodeAudioStreamsObjects.front()->codec = "Passthru";
    addFilter(plain, "Boxblur");
    EXPECT_EQ(compile(), QString());
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(AudioFilters, OfferedTextsReadAsTheirNumbers)
{
    // The resampler's sync offers give their leading number.
    const char* const asyncs[] = { "", ":async=1", ":async=11025", ":async=22050", ":async=32000", ":async=44100",
        ":async=48000", ":async=96000" };
    for (std::size_t i = 0; i < FilterTables::kResampleAsyncOffers.size(); ++i) {
        SCOPED_TRACE(FilterTables::kResampleAsyncOffers[i]);
        Properties::batchList.clear();
        batchObject& item = addItem();
        FilterObject& f = addFilter(item, "Resample");
        f.AResampleDitherScale = 100;
        f.AResampleFilterScale = 32;
        f.AResamplePhaseShift = 10;
        f.AResampleCutoff = 97;
        f.AResampleAsync = QString::fromLatin1(FilterTables::kResampleAsyncOffers[i]);
        EXPECT_EQ(compile(), af("aresample=dither_method=0" + QString::fromLatin1(asyncs[i])));
    }
    // The timestamp offers lose their labels.
    const char* expressions[] = { "0.25*PTS", "2.0*PTS", "N/(25*TB)", "PTS-STARTPTS" };
    for (std::size_t i = 0; i < FilterTables::kSetAudioPtsOffers.size(); ++i) {
        Properties::batchList.clear();
        batchObject& item = addItem();
        addFilter(item, "Set Audio PTS").aSetPTSValue = QString::fromLatin1(FilterTables::kSetAudioPtsOffers[i]);
        EXPECT_EQ(compile(), af("asetpts=" + QString::fromLatin1(expressions[i])));
    }
}

} // namespace
