// A new video codec chosen in the popup runs the container's set-ups, which
// fill every list with their defaults; what the user had set comes back
// where the new codec takes it.

#include "codecsetup/CodecSetupFixture.h"

TEST_F(CodecSetupTest, ANewVideoCodecKeepsTheAudioAndSizeTheUserChose)
{
    const BatchItem item = selectItem(QStringLiteral("H264"), QStringLiteral("MP4"));
    auto audioStream = std::make_shared<AudioObject>();
    audioStream->codec = QStringLiteral("AAC");
    item->EncodeAudioStreamsObjects.push_back(audioStream);
    setCodecWindows::setWindow(QStringLiteral("MP4"), 1);

    auto& audio = FormWindow::instance<WindowAudioSettings>();
    audio.Convert_AudioBitrate.setText(QStringLiteral("256"));
    audio.Convert_AudioSampleRate.setString(QStringLiteral("44100Hz"));
    audio.Convert_AudioChannels.setString(QStringLiteral("Stereo"));
    video().VideoResolution.setString(QStringLiteral("1280x720 (HD720)"));
    ASSERT_EQ(audioStream->bitrate, "256");
    ASSERT_EQ(audioStream->sampelrate, "44100Hz");
    ASSERT_EQ(stream(item).resolution, "1280x720 (HD720)");
    const Integer quality = stream(item).CRF;

    video().Convert_VideoCodec.setString(QStringLiteral("H265"));
    EXPECT_EQ(stream(item).codec, "H265");
    EXPECT_EQ(audioStream->bitrate, "256");
    EXPECT_EQ(audioStream->sampelrate, "44100Hz");
    EXPECT_EQ(audioStream->channels, "Stereo");
    EXPECT_EQ(stream(item).resolution, "1280x720 (HD720)");
    EXPECT_EQ(stream(item).resolutionX, "1280");
    EXPECT_EQ(audio.Convert_AudioBitrate.text(), "256");
    EXPECT_EQ(video().VideoResolution.text(), "1280x720 (HD720)");

    // Back to H.264: the x264 factor the user had is its own again.
    video().Convert_VideoCodec.setString(QStringLiteral("H264"));
    EXPECT_EQ(stream(item).CRF, quality);
    EXPECT_EQ(audioStream->bitrate, "256");
}
