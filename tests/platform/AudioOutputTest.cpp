// The silent sound output keeps the player's clock where no device exists:
// it plays the queued audio at the real rate and stands while none is left.

#include "platform/AudioOutput.h"

#include <gtest/gtest.h>

TEST(AudioOutput, TheSilentOutputPlaysWhatIsQueuedAtTheRealRate)
{
    qint64 now = 5000000;
    auto output = AudioOutput::createSilent([&now] { return now; });
    ASSERT_TRUE(output->queue(QByteArray(AudioOutput::kBytesPerSecond, '\0')));
    now += 300000;
    EXPECT_DOUBLE_EQ(output->playedSeconds(), 0) << "nothing plays before the start";
    ASSERT_TRUE(output->start());
    now += 250000;
    EXPECT_DOUBLE_EQ(output->playedSeconds(), 0.25);
    now += 2000000;
    EXPECT_DOUBLE_EQ(output->playedSeconds(), 1.0) << "the clock stands once the audio ran out";
    output->queue(QByteArray(AudioOutput::kBytesPerSecond / 2, '\0'));
    now += 100000;
    EXPECT_DOUBLE_EQ(output->playedSeconds(), 1.1) << "and goes on with new audio";
}
