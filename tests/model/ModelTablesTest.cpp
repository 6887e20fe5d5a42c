#include "model/ModelTables.h"

#include <gtest/gtest.h>

using namespace ModelTables;

TEST(ModelTables, MuxerFlagsJoinInTheirFixedOrder)
{
    GeneralObject general;
    EXPECT_EQ(movFlagsValue(general), QString());
    general.EncodeOption_frag_keyframe = true; // set first, written second
    general.EncodeOption_WriteMoovAtom = true;
    EXPECT_EQ(movFlagsValue(general), QStringLiteral("faststart+frag_keyframe"));
    general.CopyMOVtags = true;
    general.Convert_skip_sidx = true;
    EXPECT_EQ(movFlagsValue(general), QStringLiteral("use_metadata_tags+faststart+frag_keyframe+skip_sidx"));
    EXPECT_EQ(std::size(kMovFlags), 15u);
}

TEST(ModelTables, GeneralRowsGiveTheirValues)
{
    EXPECT_EQ(movGammaValue(0), QString());
    EXPECT_EQ(movGammaValue(1), QStringLiteral("1.0"));
    EXPECT_EQ(movGammaValue(6), QStringLiteral("2.0"));
    EXPECT_EQ(movGammaValue(16), QStringLiteral("4.0"));
    EXPECT_EQ(movGammaValue(17), QString());
    EXPECT_EQ(targetTypeValue(QStringLiteral("Disable")), QString());
    EXPECT_EQ(targetTypeValue(QStringLiteral("PAL-DVD")), QStringLiteral("pal-dvd"));
    EXPECT_EQ(passCount(1), 2);
    EXPECT_TRUE(excludesVideo(3) && excludesAudio(3));
    EXPECT_TRUE(excludesVideo(1) && !excludesAudio(1));
    EXPECT_TRUE(!excludesVideo(2) && excludesAudio(2));
    EXPECT_STREQ(kBrandRows[2].value, "mp42");
    EXPECT_STREQ(kTargetFileSizeRows[8].text, "BLU-RAY TL");
    EXPECT_STREQ(kTargetFileSizeRows[8].value, "100000");
    EXPECT_EQ(std::size(kFourccRows), 18u);
}

TEST(ModelTables, FrameRatesSnapToBroadcastRates)
{
    struct Case {
        double fps;
        const char* written;
    };
    const Case cases[] = {
        { 23.976, "24000/1001" },
        { 24, "24" },
        { 29.97, "30000/1001" },
        { 30, "30" },
        { 24.99, "25" },
        { 25, "25" },
        { 59.94, "60000/1001" },
        { 60, "60" },
        { 50, "50" },
        { 12.5, "12.5" },
        { 23.95, "23.95" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        EXPECT_EQ(frameRateValue(c.fps), QLatin1String(c.written));
    }
}

TEST(ModelTables, VideoModesAspectAndRotation)
{
    EXPECT_EQ(effectiveVideoMode(0), kVideoModeBitrate);
    EXPECT_EQ(effectiveVideoMode(1), kVideoModeQuality);
    EXPECT_EQ(effectiveVideoMode(2), kVideoModeConstantQuality);
    EXPECT_EQ(effectiveVideoMode(7), kVideoModeBitrate);

    ASSERT_EQ(std::size(kAspectRows), 14u);
    EXPECT_STREQ(kAspectRows[8].value, "1.78");
    EXPECT_STREQ(kAspectRows[8].inverted, "0.56");
    EXPECT_STREQ(kAspectRows[10].inverted, "9:16");
    EXPECT_STREQ(kAspectRows[4].inverted, "0.45");
    EXPECT_EQ(invertedRatio(QStringLiteral("1920:1080")), QStringLiteral("1080:1920"));
    EXPECT_EQ(invertedRatio(QStringLiteral("1.85")), QStringLiteral("1.85"));

    EXPECT_EQ(rotationValue(0), QString());
    EXPECT_EQ(rotationValue(3), QStringLiteral("180"));
    EXPECT_EQ(QString::fromUtf8(kRotationRows[2].text), QStringLiteral("Rotate 90°"));
}

TEST(ModelTables, EncodersPerCodecKey)
{
    struct Case {
        const char* key;
        VideoEncoderInputs inputs;
        const char* encoder;
    };
    const VideoEncoderInputs none;
    VideoEncoderInputs all;
    all.libXvidAvailable = true;
    all.svtAv1Supported = true;
    all.hardwareEncoding = true;
    all.proresEncoder = QStringLiteral("prores_ks");
    VideoEncoderInputs aom = all;
    aom.av1Encoder = 0;
    VideoEncoderInputs unknownAv1 = all;
    unknownAv1.av1Encoder = 7;
    const Case video[] = {
        { "PassThru", none, "copy" },
        { "Passthru", none, "copy" },
        { "XVID", none, "mpeg4" },
        { "XVID", all, "libxvid" },
        { "H264", none, "libx264" },
        { "H264", all, "h264_videotoolbox" },
        { "H265", none, "libx265" },
        { "MPEG2VIDEO", none, "mpeg2video" },
        { "DNxHD", none, "dnxhd" },
        { "DNxHR", none, "dnxhd" },
        { "AMV", none, "amv" },
        { "APNG", none, "apng -f apng" },
        { "Prores", none, "prores" },
        { "PRORES", all, "prores_ks" },
        { "AV1", all, "libsvtav1" },
        { "AV1", none, "libaom-av1 -strict -2 -b:v 0" },
        { "AV1", aom, "libaom-av1 -strict -2 -b:v 0" },
        { "AV1", unknownAv1, "av1" },
        { "Screen Video 2", none, "flashsv2" },
    };
    for (const Case& c : video) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(videoEncoder(QLatin1String(c.key), c.inputs), QLatin1String(c.encoder));
    }
    EXPECT_EQ(videoStrictOption(QStringLiteral("amv")), QStringLiteral(" -strict -1"));
    EXPECT_EQ(videoStrictOption(QStringLiteral("AVUI")), QStringLiteral(" -strict -2"));
    EXPECT_EQ(videoStrictOption(QStringLiteral("H264")), QString());

    AudioEncoderInputs plain;
    AudioEncoderInputs avchd;
    avchd.containerKey = QStringLiteral("AVCHD");
    AudioEncoderInputs libs;
    libs.libopusChosen = libs.libopusAvailable = libs.libvorbisChosen = libs.libvorbisAvailable = true;
    AudioEncoderInputs chosenButMissing;
    chosenButMissing.libopusChosen = chosenButMissing.libvorbisChosen = true;
    struct AudioCase {
        const char* key;
        AudioEncoderInputs inputs;
        const char* encoder;
    };
    const AudioCase audio[] = {
        { "PassThru", plain, "copy" },
        { "MP3", plain, "libmp3lame" },
        { "DTS", plain, "dca" },
        { "SMPTE 302M", plain, "s302m" },
        { "WMA2", plain, "wmav2" },
        { "TRUEHD", plain, "truehd -strict -2" },
        { "OPUS", libs, "libopus -strict -2" },
        { "OPUS", chosenButMissing, "opus -strict -2" },
        { "OGG", libs, "libvorbis" },
        { "OGG", chosenButMissing, "vorbis -strict -2" },
        { "AAC", plain, "aac" },
        { "PCM_S16LE", plain, "pcm_s16le" },
        { "PCM_S16LE", avchd, "pcm_bluray" },
        { "FLAC", plain, "flac" },
    };
    for (const AudioCase& c : audio) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(audioEncoder(QLatin1String(c.key), c.inputs), QLatin1String(c.encoder));
    }

    EXPECT_EQ(audioChannelsValue(QStringLiteral("5.1")), QStringLiteral("6"));
    EXPECT_EQ(audioChannelsValue(QStringLiteral("Dolby Pro Logic II")), QStringLiteral("2 -matrix_encoding dplii"));
    EXPECT_EQ(audioChannelsValue(QStringLiteral("Original")), QString());
}

TEST(ModelTables, SubtitleStyleValues)
{
    const int expected[] = { 0, 1, 2, 3, 5, 6, 7, 9, 10, 11 };
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(ssaAlignment(row), expected[row]) << row;
    EXPECT_EQ(ssaAlignment(10), 0);
    EXPECT_EQ(ssaBgr(Colour { 0xFF0000 }), QStringLiteral("0000FF"));
    EXPECT_EQ(ssaBgr(Colour { 0x123456 }), QStringLiteral("563412"));
    const QStringList sizes = subtitleFontSizeRows();
    EXPECT_EQ(sizes.first(), QStringLiteral("4"));
    EXPECT_EQ(sizes.last(), QStringLiteral("100"));
    EXPECT_EQ(sizes.size(), 49);
    EXPECT_STREQ(kSubtitleFontRows[0], "Arial Unicode");
}

TEST(ModelTables, MetadataIsWrittenInItsFixedOrderUnderItsKeys)
{
    MetadataObject m;
    const char* const order[] = { "Title", "Genre", "Author", "Composer", "Comment", "Date", "Copyright", "Album",
        "Language", "Description", "Track", "Show", "Episode_ID" };
    ASSERT_EQ(std::size(kMetadataOrder), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(m.*kMetadataOrder[i].key, QLatin1String(order[i])) << i;
    m.Tracknumber = QStringLiteral("7");
    EXPECT_EQ(&(m.*kMetadataOrder[10].value), &m.Tracknumber);
}
