#include "encode/commandline/CompilerFixture.h"

#include "core/Preferences.h"

#include <QDir>
#include <QFile>

namespace {

class GeneralOptionsTest : public CompilerFixture {
protected:
    void SetUp() override
    {
        CompilerFixture::SetUp();
        Preferences::shared().PrefProbeSize = QStringLiteral("0");
        Preferences::shared().PrefAnalyzeduration = QStringLiteral("0");
    }

    static void setFirstVideoCodec(batchObject& item, const QString& codec)
    {
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        item.EncodeVideoStreamsObjects.front()->codec = codec;
    }
};

TEST_F(GeneralOptionsTest, SectionOfEachSetting)
{
    struct Case {
        const char* name;
        std::function<void(batchObject&)> set;
        QString expected;
    };
    const Case cases[] = {
        { "nothing set", [](batchObject&) {}, {} },
        { "faststart alone", [](batchObject& item) { item.EncodeGeneralObject[0]->EncodeOption_WriteMoovAtom = true; },
            QStringLiteral(" -movflags faststart") },
        { "three flags in their order",
            [](batchObject& item) {
                GeneralObject& g = *item.EncodeGeneralObject[0];
                g.Convert_skip_sidx = true;
                g.EncodeOption_WriteMoovAtom = true;
                g.CopyMOVtags = true;
                item.EncodeContainer = QStringLiteral("MKV");
            },
            QStringLiteral(" -movflags use_metadata_tags+faststart+skip_sidx") },
        { "ProRes colour atom twice",
            [](batchObject& item) {
                setFirstVideoCodec(item, QStringLiteral("Prores"));
                item.EncodeAdvancedObject[0]->EncodeOption_ColorPrimaries = 1;
                item.EncodeGeneralObject[0]->EncodeOption_write_colr = true;
            },
            QStringLiteral(" -movflags write_colr+write_colr") },
        { "ProRes without colour choice", [](batchObject& item) { setFirstVideoCodec(item, QStringLiteral("PRORES")); },
            {} },
        { "Annex B of an H.264 source",
            [](batchObject& item) {
                setFirstVideoCodec(item, QStringLiteral("H264"));
                item.VideoCodec = QStringLiteral("H264 (HIGH)");
                item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream = true;
                item.EncodeGeneralObject[0]->EncodeOption_FinishShortestStream = true;
            },
            QStringLiteral(" -bsf:v h264_mp4toannexb -shortest") },
        { "Annex B of an HEVC source encoded to H.264",
            [](batchObject& item) {
                setFirstVideoCodec(item, QStringLiteral("h264"));
                item.VideoCodec = QStringLiteral("HEVC (MAIN)");
                item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream = true;
            },
            QStringLiteral(" -bsf:v h264_mp4toannexb") },
        { "Annex B of copied video",
            [](batchObject& item) {
                setFirstVideoCodec(item, QStringLiteral("PassThru"));
                item.VideoCodec = QStringLiteral("H264 (HIGH)");
                item.EncodeGeneralObject[0]->EncodeOption_H264Bitstream = true;
            },
            {} },
        { "gamma row 1", [](batchObject& item) { item.EncodeGeneralObject[0]->Convert_mov_gamma = 1; },
            QStringLiteral(" -mov_gamma 1.0") },
        { "gamma row 16", [](batchObject& item) { item.EncodeGeneralObject[0]->Convert_mov_gamma = 16; },
            QStringLiteral(" -mov_gamma 4.0") },
        { "gamma row 17", [](batchObject& item) { item.EncodeGeneralObject[0]->Convert_mov_gamma = 17; }, {} },
        { "handler name and timecode",
            [](batchObject& item) {
                item.EncodeGeneralObject[0]->Convert_empty_hdlr_name = true;
                item.EncodeGeneralObject[0]->Convert_ForceWritingTimecode = true;
            },
            QStringLiteral(" -empty_hdlr_name 1  -write_tmcd 1 ") },
        { "stream options in their order",
            [](batchObject& item) {
                GeneralObject& g = *item.EncodeGeneralObject[0];
                g.EncodeOption_FinishShortestStream = true;
                g.EncodeOption_CopyAllDataStreams = true;
                g.EncodeOption_AllwayAllStream = true;
                g.EncodeOption_ForceKeyFramesChapter = true;
            },
            QStringLiteral(" -force_key_frames chapters-0.1 -map 0 -c:s copy -c:d copy -shortest") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        c.set(item);
        EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), c.expected);
        EXPECT_EQ(EncodeFunctions::preOptionSection, QString());
        EXPECT_EQ(
            EncodeFunctions::isOverlayHardburningSubtitles, item.EncodeGeneralObject[0]->EncodeOption_AllwayAllStream);
    }
}

TEST_F(GeneralOptionsTest, InputSideOptionsGoBeforeTheInput)
{
    struct Case {
        const char* name;
        QString probeSize;
        QString analyzeDuration;
        Integer strict;
        QString expected;
    };
    const Case cases[] = {
        { "defaults", QStringLiteral("50"), QStringLiteral("100"), 0,
            QStringLiteral(" -probesize 50M -analyzeduration 100M") },
        { "probe size only", QStringLiteral("32"), QString(), 1, QStringLiteral(" -probesize 32M -strict 1") },
        { "decimals and zeros", QStringLiteral("2.5"), QStringLiteral("050"), 2,
            QStringLiteral(" -probesize 2.5M -analyzeduration 50M -strict 2") },
        { "words count as 0", QStringLiteral("auto"), QStringLiteral("-5"), 3,
            QStringLiteral(" -analyzeduration -5M -strict 4") },
        { "experimental", QStringLiteral("0"), QStringLiteral("0"), 4, QStringLiteral(" -strict 5") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        EncodeFunctions::preOptionSection = QStringLiteral(" -display_rotation 90"); // from the video options
        Preferences::shared().PrefProbeSize = c.probeSize;
        Preferences::shared().PrefAnalyzeduration = c.analyzeDuration;
        batchObject& item = addItem();
        item.EncodeGeneralObject[0]->EncodeOption_Strict = c.strict;
        EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), QString());
        EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -display_rotation 90") + c.expected);
    }
}

TEST_F(GeneralOptionsTest, RotationSwitchesFollowWhatFfmpegAccepts)
{
    batchObject& item = addItem();
    item.EncodeGeneralObject[0]->EncodeOption_MetadataRotate = true;
    item.EncodeGeneralObject[0]->EncodeOption_SetRotationMetadata = true;

    Properties::displayRotationSupport = true;
    EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), QString());
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -noautorotate -display_rotation 0"));

    clearModuleVariables();
    Properties::displayRotationSupport = false;
    EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), QStringLiteral(" -metadata:s:v rotate=0"));
    EXPECT_EQ(EncodeFunctions::preOptionSection, QStringLiteral(" -noautorotate"));
}

TEST_F(GeneralOptionsTest, SegmentOptions)
{
    struct Case {
        const char* name;
        std::function<void(AdvancedObject&)> set;
        QString expected;
    };
    const Case cases[] = {
        { "typed times",
            [](AdvancedObject& a) {
                a.EncodeOption_SegmentTimes = QStringLiteral("1,2,3,5,8,13,21");
                a.EncodeOption_SegmentTime = QStringLiteral("10");
            },
            QStringLiteral("  -f segment -segment_times 1,2,3,5,8,13,21") },
        { "duration", [](AdvancedObject& a) { a.EncodeOption_SegmentTime = QStringLiteral("10"); },
            QStringLiteral("  -f segment -segment_time 10") },
        { "no duration either", [](AdvancedObject&) {}, QStringLiteral("  -f segment") },
        { "typed text with shell characters",
            [](AdvancedObject& a) { a.EncodeOption_SegmentTimes = QStringLiteral("1;2"); },
            QStringLiteral("  -f segment -segment_times 1\\;2") },
        { "timestamps, key frames, timecode",
            [](AdvancedObject& a) {
                a.EncodeOption_SegmentTime = QStringLiteral("5");
                a.EncodeOption_SegmentIncrementalTC = true;
                a.EncodeOption_SegmentBreakNonKeyframes = true;
                a.EncodeOption_SegmentResetTS = true;
            },
            QStringLiteral("  -f segment -segment_time 5 -reset_timestamps 1 -break_non_keyframes 1 -increment_tc 1") },
        { "M3U8 list in a folder with a blank",
            [](AdvancedObject& a) {
                a.EncodeOption_SegmentTime = QStringLiteral("5");
                a.EncodeOption_SegmentGenerateListFile = true;
                a.EncodeOption_SegmentListFileFormat = 3;
                a.EncodeOption_SegmentCache = true;
            },
            QStringLiteral("  -f segment -segment_time 5 -segment_list /out/My\\ Films/listfile.m3u8"
                           " -segment_list_flags +cache") },
        { "flat list", [](AdvancedObject& a) { a.EncodeOption_SegmentGenerateListFile = true; },
            QStringLiteral("  -f segment -segment_list /out/My\\ Films/listfile.list") },
        { "unknown list type, flags without list",
            [](AdvancedObject& a) {
                a.EncodeOption_SegmentGenerateListFile = true;
                a.EncodeOption_SegmentListFileFormat = 4;
                a.EncodeOption_SegmentCache = true;
                a.EncodeOption_SegmentLive = true;
            },
            QStringLiteral("  -f segment -segment_list_flags +cache+live") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.outputFile = QStringLiteral("/out/My Films/Holiday_%03d.mp4");
        AdvancedObject& advanced = *item.EncodeAdvancedObject[0];
        advanced.EncodeOption_SegmentsUse = true;
        c.set(advanced);
        EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), c.expected);
    }
}

TEST_F(GeneralOptionsTest, SegmentsAtTheSourcesChapters)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString chapters = TestSupport::scratchDir() + QStringLiteral("/three-chapters.txt");
    {
        QFile file(chapters);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(";FFMETADATA1\ntitle=START=not a chapter\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=one\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1200\ntitle=two\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1200\nEND=2000\ntitle=three\n");
    }
    const QString source = TestSupport::makeMedia(QStringLiteral("chapters source.mkv"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=64x48:rate=10:duration=2"), QStringLiteral("-f"),
            QStringLiteral("ffmetadata"), QStringLiteral("-i"), chapters, QStringLiteral("-map_chapters"),
            QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4") });
    ASSERT_FALSE(source.isEmpty());
    Properties::FFmpegPath = QStringLiteral("ffmpeg");

    batchObject& item = addItem(source);
    item.EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());
    item.EncodeChaptersObjects[0]->ChaptersCreateChapterMarkers = true;
    AdvancedObject& advanced = *item.EncodeAdvancedObject[0];
    advanced.EncodeOption_SegmentsUse = true;
    advanced.EncodeOption_SegmentFromChapters = true;
    advanced.EncodeOption_SegmentTimes = QStringLiteral("1,2");

    // The user's edited chapters lie in the item's chapter file.
    const QString edited = Paths::chapterMetadataFile(source);
    {
        QFile file(edited);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1\nSTART=0\nEND=2\ntitle=mine\n");
    }
    const QStringList before = QDir(Paths::temporaryFolder()).entryList(QDir::Files);

    EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()),
        QStringLiteral("  -f segment -segment_times 00:00:00.500,00:00:01.200"));
    QFile file(edited);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1\nSTART=0\nEND=2\ntitle=mine\n"));
    EXPECT_EQ(QDir(Paths::temporaryFolder()).entryList(QDir::Files), before);

    // A source whose chapters cannot be read falls back to the typed times.
    item.sourcePath = TestSupport::scratchDir() + QStringLiteral("/missing.mkv");
    EXPECT_EQ(EncodeFunctions::compileGeneralOptions(lastIndex()), QStringLiteral("  -f segment -segment_times 1,2"));
    EXPECT_EQ(QDir(Paths::temporaryFolder()).entryList(QDir::Files), before);
}

} // namespace
