// The two frames of the video filter chain: the walk over an item's filters,
// the dispatch of every kind name, the chain rule and the result's forms.

#include "encode/commandline/CompilerFixture.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "model/FilterObject.h"
#include "model/FilterTables.h"
#include "support/ScriptedDialogService.h"

#include <QSet>

namespace {

using namespace EncodeFunctions;

class VideoFilterFrameTest : public CompilerFixture {
protected:
    static FilterObject& addFilter(batchObject& item, const QString& type, bool enabled = true)
    {
        auto filter = std::make_shared<FilterObject>();
        filter->filterType = type;
        filter->filterKind = QStringLiteral("Video");
        filter->filterEnabled = enabled;
        item.EncodeFilterObjects.push_back(filter);
        return *filter;
    }
};

TEST_F(VideoFilterFrameTest, EveryVideoKindReachesExactlyOneHalf)
{
    const QStringList first = firstHalfFilterTypes();
    const QStringList second = secondHalfFilterTypes();
    EXPECT_EQ(first.size(), 36);
    EXPECT_EQ(second.size(), 40);
    for (const FilterTables::FilterTypeInfo& info : FilterTables::kFilterTypes) {
        const QString name = QString::fromLatin1(info.name);
        SCOPED_TRACE(name.toStdString());
        // Letter case does not matter to either half.
        const bool inFirst = builderFor(name.toUpper()) != nullptr;
        const bool inSecond = branchFor(name.toLower()) != nullptr;
        if (info.kind == FilterTables::FilterKind::Audio
            || info.type == FilterTables::FilterType::BlackframeDetection) {
            EXPECT_FALSE(inFirst || inSecond);
        } else {
            EXPECT_NE(inFirst, inSecond);
        }
    }
    // A leading blank is another name.
    EXPECT_EQ(branchFor(QStringLiteral(" Color EQ Adjustment")), nullptr);
    EXPECT_EQ(builderFor(QString()), nullptr);
}

TEST_F(VideoFilterFrameTest, AnItemWithoutFiltersGivesNothingOrItsCustomText)
{
    batchObject& item = addItem();
    addLaterText = QStringLiteral(" -aspect 4:3"); // from an earlier build
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), QString());
    EXPECT_EQ(addLaterText, QString());

    // The user's own text heads the chain as stored; the filters that write
    // nothing add no comma.
    item.EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions = QStringLiteral(" hflip ");
    addFilter(item, QStringLiteral("Adjust Volume"));
    addFilter(item, QStringLiteral("No such filter"));
    EXPECT_EQ(compileVideoFilterOptions(lastIndex()), QStringLiteral(" -vf ' hflip '"));
    EXPECT_EQ(videoFilterChain, QStringLiteral(" hflip "));
    EXPECT_EQ(compileVideoFilterOptions(lastIndex() + 1), QString());
}

TEST_F(VideoFilterFrameTest, TheChainIsOneWordOfTheCommandLine)
{
    batchObject& item = addItem();
    item.EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions
        = QStringLiteral("drawtext=text='a;b|c $(x)',split[a][b];[a][b]hstack");
    const QString result = compileVideoFilterOptions(lastIndex());
    const auto split = ShellWords::split(result);
    ASSERT_TRUE(split.ok()) << split.error.toStdString();
    ASSERT_EQ(split.words.size(), 2);
    EXPECT_EQ(split.words[0], QStringLiteral("-vf"));
    EXPECT_EQ(split.words[1], item.EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions);
}

TEST_F(VideoFilterFrameTest, TheFinishPlacesTheOverlayGraphOrTheComplexGraph)
{
    batchObject& item = addItem();
    struct Case {
        const char* name;
        const char* chain;
        const char* overlay;
        const char* complex;
        const char* result;
    };
    const Case cases[] = {
        { "empty", "", "", "", "" },
        { "overlay alone", "", "movie=a.png[w];[in][w]overlay", "", " -vf 'movie=a.png[w];[in][w]overlay'" },
        { "overlay before chain", "hflip", "movie=a.png[w];[in][w]overlay", "",
            " -vf 'movie=a.png[w];[in][w]overlay,hflip'" },
        { "complex wins", "hflip", "movie=a.png[w];[in][w]overlay", " -filter_complex 'x'", " -filter_complex 'x'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoFilterRun run { lastIndex(), item, {}, {}, {}, {} };
        run.chain.set(QString::fromUtf8(c.chain));
        run.overlayGraph = QString::fromUtf8(c.overlay);
        run.complexText = QString::fromUtf8(c.complex);
        EXPECT_EQ(finishVideoFilterRun(run, {}), QString::fromUtf8(c.result));
    }
}

TEST_F(VideoFilterFrameTest, AComplexGraphTellsWhichFiltersItLeavesOut)
{
    batchObject& item = addItem();
    ScriptedDialogService dialogs;
    VideoFilterRun run { lastIndex(), item, {}, {}, {}, {} };
    run.complexText = QStringLiteral(" -filter_complex 'graph'");
    run.complexFilterName = QStringLiteral("FramePack (3D)");
    EXPECT_EQ(finishVideoFilterRun(run, { QStringLiteral("custom filter options"), QStringLiteral("Scale") }),
        run.complexText);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("\"FramePack (3D)\"")));
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("custom filter options, Scale")));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("custom filter options, Scale")));

    // Alone it replaces nothing and says nothing.
    dialogs.clear();
    finishVideoFilterRun(run, {});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(VideoFilterFrameTest, TheMissingFeatureMessageHasItsTwoSentences)
{
    ScriptedDialogService dialogs;
    missingFeatureMessage(QStringLiteral("libvidstab"), QStringLiteral("vidstab"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
        QStringLiteral("The installed FFmpeg does not support the libvidstab video filter.\n\n"
                       "Process will continue without using the vidstab video filter."));
}

TEST_F(VideoFilterFrameTest, NumbersAndColoursAsText)
{
    EXPECT_EQ(integerText(-30), QStringLiteral("-30"));
    EXPECT_EQ(realText(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(realText(1.0), QStringLiteral("1"));
    EXPECT_EQ(realText(0.07), QStringLiteral("0.07"));
    EXPECT_EQ(realText(98.0 / 1000), QStringLiteral("0.098"));
    EXPECT_EQ(roundedText(14.985), QStringLiteral("15"));
    EXPECT_EQ(roundedText(-2.5), QStringLiteral("-3"));
    EXPECT_EQ(colourHex(Colour { 0xFF800A }), QStringLiteral("FF800A"));
    EXPECT_EQ(colourHex(Colour { 0x000001 }), QStringLiteral("000001"));
}

} // namespace

// zimg finds no way from colours the source does not say: the chain states
// them on the frames before its first zscale, as the source's size suggests,
// and only those the probe did not read.
TEST_F(VideoFilterFrameTest, AnUntaggedSourceIsStatedBeforeTheFirstZscale)
{
    Properties::zscalesupport = true;
    const QString hd = QStringLiteral("setparams=color_primaries=bt709:color_trc=bt709:colorspace=bt709,");
    const QString tonemap = QStringLiteral("zscale=transfer=linear,tonemap=tonemap=clip");
    const struct Case {
        const char* name;
        const char* resolution;
        QStringList probed; // primaries, transfer, matrix
        QString custom;
        bool tonemap;
        QString chain;
    } cases[] {
        { "untagged HD", "1920x1080", { "", "", "" }, {}, true, hd + tonemap },
        { "untagged SD", "720x576", { "", "", "" }, {}, true,
            "setparams=color_primaries=smpte170m:color_trc=smpte170m:colorspace=smpte170m," + tonemap },
        { "transfer alone unknown", "1280x720", { "BT.2020", "", "BT.2020 non-constant" }, {}, true,
            "setparams=color_trc=bt709," + tonemap },
        { "tagged HDR", "3840x2160", { "BT.2020", "PQ", "BT.2020 non-constant" }, {}, true, tonemap },
        { "unspecified is untagged", "1920x1080", { "Unspecified", "Unspecified", "Unspecified" }, {}, true,
            hd + tonemap },
        { "the user's own zscale after a label", "1920x1080", { "", "", "" }, "hflip,[in]zscale=t=linear", false,
            "hflip,[in]" + hd + "zscale=t=linear" },
        { "the user's setparams says them", "1920x1080", { "", "", "" },
            "setparams=color_trc=smpte2084:color_primaries=bt2020:colorspace=bt2020nc", true,
            "setparams=color_trc=smpte2084:color_primaries=bt2020:colorspace=bt2020nc," + tonemap },
        { "no zscale", "1920x1080", { "", "", "" }, "hflip,zscaler", false, "hflip,zscaler" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.VideoResolution = QString::fromLatin1(c.resolution);
        item.VideoColorPrimaries = c.probed[0];
        item.VideoTransferCharacteristics = c.probed[1];
        item.VideoMatrixCoefficients = c.probed[2];
        item.EncodeGeneralObject[0]->EncodeOption_CustomFilteroptions = c.custom;
        if (c.tonemap) {
            FilterObject& filter = addFilter(item, QStringLiteral("Tonemap"));
            filter.TonemapType = 1;
            filter.TonemapDesaturation = 200;
        }
        compileVideoFilterOptions(lastIndex());
        EXPECT_EQ(videoFilterChain, c.chain);
    }
}
