#include "model/AdvancedTables.h"
#include "model/AdvancedObject.h"

#include <gtest/gtest.h>

using namespace AdvancedTables;

TEST(AdvancedTables, RowCodedDefaultsMeanWhatTheyName)
{
    const AdvancedObject record;
    EXPECT_EQ(record.EncodeOption_AutoGOPMultiplier, Integer(AutoGopMultiplier::Times2));
    EXPECT_DOUBLE_EQ(autoGopFactor(record.EncodeOption_AutoGOPMultiplier), 2.0);
    EXPECT_EQ(record.EncodeOption_AV1Encoder, Integer(Av1Encoder::SvtAv1));
    EXPECT_EQ(record.EncodeOption_AudioOpusEncoder, Integer(OpusEncoder::LibOpus));
    EXPECT_EQ(record.EncodeOption_AudioVorbisEncoder, Integer(VorbisEncoder::Native));
    EXPECT_EQ(svtHierarchicalLevels(record.EncodeOptionAV1HieLevel), 4);
    EXPECT_STREQ(Rows::literal(kAacEncoders, record.EncodeOption_AudioAACEncoder), "aac");
}

TEST(AdvancedTables, RowMeanings)
{
    struct {
        Integer row;
        double factor;
    } const factors[] = { { 0, 1.0 }, { 1, 2.0 }, { 2, 10.0 }, { 3, 0.5 }, { 4, 2.0 }, { -1, 2.0 } };
    for (const auto& f : factors) {
        SCOPED_TRACE(f.row);
        EXPECT_DOUBLE_EQ(autoGopFactor(f.row), f.factor);
    }
    // Codes 1 to 9 ask for 1, 2, 2, 2, 4, 5, 6, 7 and 8 channels.
    EXPECT_EQ(requestAudioChannels(0), 0);
    EXPECT_EQ(requestAudioChannels(3), 2);
    EXPECT_EQ(requestAudioChannels(4), 2);
    EXPECT_EQ(requestAudioChannels(8), 7);
    EXPECT_EQ(requestAudioChannels(9), 8);
    EXPECT_EQ(requestAudioChannels(10), 0);

    EXPECT_STREQ(Rows::literal(kCompareFunctions, 0), "");
    EXPECT_STREQ(Rows::literal(kCompareFunctions, 11), "zero");
    EXPECT_STREQ(kFlagsOrder.front(), "bitexact");
    EXPECT_STREQ(kDecodeFflagsOrder.back(), "+discardcorrupt");
    EXPECT_STREQ(Rows::literal(kTimecodeStartPatterns, Integer(TimecodeType::Fps2997Drop)), "09:57:00;00");
    EXPECT_STREQ(Rows::literal(kSegmentListFiles, 3), "/listfile.m3u8");
    EXPECT_STREQ(Rows::literal(kProresEncoders, 2), "prores_aw");
    ASSERT_EQ(kPageTitles.size(), 23u);
    EXPECT_STREQ(kPageTitles[21], "MOV/MP4 Options");
    EXPECT_STREQ(kDashDefaultRenditions[0].frameSize, "1280x720");
}
