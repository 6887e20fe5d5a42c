#include "core/Functions.h"

#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FunctionsPicture, ClosestRatioKeepsTheEarlierEntryOnATie)
{
    struct Case {
        double ratio;
        double expected;
    };
    const Case cases[] = {
        { 1.0, 4.0 / 3.0 },
        { 1.3, 4.0 / 3.0 },
        { 1.78, 16.0 / 9.0 },
        { 1.7777, 16.0 / 9.0 },
        { 2.0, 2.0 },
        { 2.39, 2.4 },
        { 5.0, 4.0 },
        { 1.4375, 1.375 },
        { 2.33, 7.0 / 3.0 },
        { 1.2, 4.0 / 3.0 },
        { 1.55, 1.55 },
        { 1.56, 14.0 / 9.0 },
        { 3.55, 3.5 },
        { std::nan(""), 4.0 / 3.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(Functions::closestAR(c.ratio), c.expected);
    }
}

TEST(FunctionsPicture, BitsPerPixelBitrateByClassAndCodec)
{
    struct Case {
        const char* size;
        const char* fps;
        Integer bitrateClass;
        const char* codec; // nullptr: the item has no video stream
        double kbps;
    };
    const Case cases[] = {
        { "1920x1080", "25", 4, "H264", 8087.04 },
        { "1920x1080", "25", 4, "MPEG4", 8294.4 },
        { "1920x1080", "25", 4, "H265", 7413.120000000001 },
        { "1920x1080", "25", 4, "h264_10bit", 8087.04 }, // letter case ignored, contained anywhere
        { "1280x720", "29.97", 7, "VP8", 16035.84 }, // the frame rate counts as 29
        { "1280x720", "30", 7, "VP8", 16588.8 },
        { "1280X720", "30", 7, "VP8", 16588.8 },
        { "1920x1080", "25", 1, "H264", 0 }, // "Same as Source"
        { "1920x1080", "25", 0, "MPEG4", 0 },
        { "1920x1080", "25", 8, "MPEG4", 0 }, // outside the rows
        { "1920x1080", "25", -1, "H264", 0 },
        { "1920x1080", "25", 2, nullptr, 1920 * 1080 * 25 * 0.04 / 1000 },
        { "wide", "25", 4, "H264", 0 },
        { "1920x1080", "PAL", 4, "H264", 0 },
        { "1920", "25", 4, "H264", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.size, c.fps).arg(c.bitrateClass).arg(c.codec).toStdString());
        batchObject item;
        if (c.codec) {
            auto video = std::make_shared<VideoObject>();
            video->codec = QString::fromLatin1(c.codec);
            item.EncodeVideoStreamsObjects.push_back(video);
        }
        EXPECT_EQ(
            Functions::setBitratewithBPP(QString::fromLatin1(c.size), QString::fromLatin1(c.fps), c.bitrateClass, item),
            c.kbps);
    }
}

} // namespace
