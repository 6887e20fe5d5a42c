#pragma once

// The preview's real runs: the builder's clean slate with the installed
// ffmpeg, the codec windows and the preview hooks, a two-second clip, and
// a clip imported as the program imports it into an MP4 item.

#include "codecsetup/setCodecWindows.h"
#include "encode/batch/PreviewHooks.h"
#include "encode/support/EncodeTestFixture.h"
#include "tools/ImportedItem.h"

class PreviewRunFixture : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        setCodecWindows::install();
        PreviewHooks::install();
    }

    // The selected and only item for `source`, converted to MP4 in the
    // test's output folder.
    BatchItem probedItem(const QString& source)
    {
        return ImportedItem::selectedOnly(source, QStringLiteral("MP4"), folder + QStringLiteral("/out"));
    }

    // Two seconds of 640x360 video at 25 fps with a 440 Hz tone.
    static QString twoSecondClip()
    {
        return TestSupport::makeMedia(QStringLiteral("preview-two-seconds.mp4"),
            { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=2", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=48000:duration=2", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    }
};
