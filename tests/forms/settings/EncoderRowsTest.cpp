// The rate, channel and pixel-format rows follow what the chosen encoder
// takes: rows it does not take are hidden and a chosen one gives way.

#include "forms/settings/EncoderRows.h"
#include "core/FFmpegCapabilities.h"
#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QStringList shownRows(const PopupMenu& menu)
{
    QStringList rows;
    for (int row = 0; row < menu.rowCount(); ++row)
        if (menu.rowVisible(row))
            rows << menu.rowText(row);
    return rows;
}

} // namespace

TEST(EncoderRows, RowsTheEncoderDoesNotTakeAreHiddenAndTheChoiceGivesWay)
{
    PopupMenu rates(nullptr, QStringLiteral("rates"));
    rates.setRows({ "Original", "22050Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz" });
    rates.setSelectedRowIndex(5);
    // AAC stops at 96 kHz: 192 kHz gives way to the nearest rate it takes.
    const auto aac = EncoderRows::offerRates(rates, { 96000, 88200, 64000, 48000, 44100, 22050 });
    ASSERT_TRUE(aac);
    EXPECT_EQ(aac->from, "192000Hz");
    EXPECT_EQ(aac->to, "96000Hz");
    EXPECT_EQ(shownRows(rates), QStringList({ "Original", "22050Hz", "44100Hz", "48000Hz", "96000Hz" }));
    // Opus takes 48 kHz only; "Original" stays, a shown choice stays put.
    rates.setSelectedRowIndex(0);
    EXPECT_FALSE(EncoderRows::offerRates(rates, { 48000 }));
    EXPECT_EQ(shownRows(rates), QStringList({ "Original", "48000Hz" }));
    // An encoder that says nothing leaves every row.
    EXPECT_FALSE(EncoderRows::offerRates(rates, {}));
    EXPECT_EQ(rates.rowCount(), shownRows(rates).count());

    PopupMenu channels(nullptr, QStringLiteral("channels"));
    channels.setRows({ "Original", "Mono", "Stereo", "Dolby Surround", "5.1", "7.1" });
    channels.setSelectedRowIndex(4);
    const auto mp2 = EncoderRows::offerChannels(channels, 2);
    ASSERT_TRUE(mp2);
    EXPECT_EQ(mp2->to, "Stereo");
    EXPECT_EQ(shownRows(channels), QStringList({ "Original", "Mono", "Stereo", "Dolby Surround" }));
    EXPECT_FALSE(EncoderRows::offerChannels(channels, 8));
    EXPECT_EQ(channels.rowCount(), shownRows(channels).count());

    PopupMenu pixels(nullptr, QStringLiteral("pixels"));
    pixels.setRows({ "Default", "YUV420p", "YUV444p", "RGB24", "Gray" });
    pixels.setSelectedRowIndex(3);
    const auto x264 = EncoderRows::offerPixelFormats(pixels, { "yuv420p", "yuv444p", "gray" });
    ASSERT_TRUE(x264);
    EXPECT_EQ(x264->to, "Default");
    EXPECT_EQ(shownRows(pixels), QStringList({ "Default", "YUV420p", "YUV444p", "Gray" }));
    // The rows keep their places: code that picks a row by its index still can.
    EXPECT_EQ(pixels.rowText(3), "RGB24");
}

// The windows with the ffmpeg in use: what its encoders say decides.
class EncoderRowsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is needed";
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        FFmpegCapabilities::forgetLearntOptions();
        Properties::FFmpegPath = FileRef(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
        item = std::make_shared<batchObject>();
        item->EncodeContainer = QStringLiteral("MKV");
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedAudioStream = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    BatchItem item;
};

TEST_F(EncoderRowsWindowTest, ACodecChoiceRefreshesTheAudioRowsAndMovesTheStoredChoice)
{
    auto& window = FormWindow::instance<WindowAudioSettings>();
    window.retarget();
    window.Convert_AudioCodec.setRows({ "PassThru", "AAC", "OPUS", "MP2" });
    window.Convert_AudioSampleRate.setRows({ "Original", "22050Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz" });
    window.Convert_AudioChannels.setRows({ "Original", "Mono", "Stereo", "5.1" });
    window.Convert_AudioCodec.setString(QStringLiteral("AAC"));
    window.Convert_AudioSampleRate.setString(QStringLiteral("44100Hz"));
    window.Convert_AudioChannels.setString(QStringLiteral("5.1"));
    const AudioObject& stream = *item->EncodeAudioStreamsObjects[0];
    EXPECT_EQ(stream.sampelrate, "44100Hz");
    EXPECT_FALSE(shownRows(window.Convert_AudioSampleRate).contains(QStringLiteral("192000Hz")));

    window.Convert_AudioCodec.setString(QStringLiteral("OPUS"));
    EXPECT_EQ(stream.sampelrate, "48000Hz");
    EXPECT_FALSE(shownRows(window.Convert_AudioSampleRate).contains(QStringLiteral("44100Hz")));

    window.Convert_AudioCodec.setString(QStringLiteral("MP2"));
    EXPECT_EQ(stream.channels, "Stereo");
    EXPECT_FALSE(shownRows(window.Convert_AudioChannels).contains(QStringLiteral("5.1")));
    EXPECT_TRUE(shownRows(window.Convert_AudioSampleRate).contains(QStringLiteral("44100Hz")));

    // Back to PassThru: nothing is encoded, every row is there again.
    window.Convert_AudioCodec.setSelectedRowIndex(0);
    EXPECT_EQ(shownRows(window.Convert_AudioChannels).count(), window.Convert_AudioChannels.rowCount());
}

TEST_F(EncoderRowsWindowTest, PixelFormatRowsFollowTheVideoEncoder)
{
    auto& window = FormWindow::instance<WindowVideoSettings>();
    window.retarget();
    window.Convert_VideoCodec.setRows({ "PassThru", "H264", "PRORES" });
    window.Convert_VideoCodec.setString(QStringLiteral("H264"));
    window.Convert_VideoPixFormat.setString(QStringLiteral("RGB24"));
    window.offerPixelFormats();
    const QStringList x264 = shownRows(window.Convert_VideoPixFormat);
    if (x264.count() == window.Convert_VideoPixFormat.rowCount())
        GTEST_SKIP() << "this ffmpeg's H.264 encoder lists no pixel formats";
    EXPECT_TRUE(x264.contains(QStringLiteral("YUV420p")));
    EXPECT_FALSE(x264.contains(QStringLiteral("RGB565le")));
    EXPECT_EQ(window.Convert_VideoPixFormat.text(), "Default");
}
