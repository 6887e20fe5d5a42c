#include "encode/commandline/CompilerFixture.h"

namespace {

class TrimmingTest : public CompilerFixture { };

TEST_F(TrimmingTest, RangeOfTheTrimmingWindow)
{
    struct Case {
        const char* name;
        bool trimming;
        QString fps;
        QString start, startFrame, stop, stopFrame, length;
        QString ss, t;
    };
    // The duration runs from the start frame to the end frame, so that the
    // output holds the whole range.
    const QString playTime = QStringLiteral("00:10:23.45");
    const Case cases[] = {
        { "trimming off", false, QStringLiteral("25"), QStringLiteral("00:01:23"), QStringLiteral("12"),
            QStringLiteral("00:05:00"), QStringLiteral("00"), QStringLiteral("00:03:37"), {}, {} },
        { "start and stop frames", true, QStringLiteral("25"), QStringLiteral("00:01:23"), QStringLiteral("12"),
            QStringLiteral("00:05:00"), QStringLiteral("10"), QStringLiteral("00:03:37"),
            QStringLiteral(" -ss 00:01:23.48"), QStringLiteral(" -t 00:03:36.92") },
        { "whole seconds", true, QStringLiteral("25 FPS"), QStringLiteral("00:01:23"), QStringLiteral("00"),
            QStringLiteral("00:05:00"), QStringLiteral("00"), QStringLiteral("00:03:37"),
            QStringLiteral(" -ss 00:01:23.00"), QStringLiteral(" -t 00:03:37.00") },
        { "from the very start", true, QStringLiteral("25"), QStringLiteral("00:00:00"), QStringLiteral("00"),
            QStringLiteral("00:05:00"), QStringLiteral("00"), QStringLiteral("00:05:00"), {},
            QStringLiteral(" -t 00:05:00.00") },
        { "no frame rate", true, QString(), QStringLiteral("00:00:10"), QStringLiteral("5"), QStringLiteral("00:00:20"),
            QStringLiteral("7"), QStringLiteral("00:00:10"), QStringLiteral(" -ss 00:00:10.005"),
            QStringLiteral(" -t 00:00:10.002") },
        { "NTSC rate", true, QStringLiteral("29.97"), QStringLiteral("00:00:01"), QStringLiteral("29"),
            QStringLiteral("00:00:02"), QStringLiteral("01"), QStringLiteral("00:00:01"),
            QStringLiteral(" -ss 00:00:01.968"), QStringLiteral(" -t 00:00:00.066") },
        { "to the source's end", true, QStringLiteral("25"), QStringLiteral("00:01:00"), QStringLiteral("00"),
            QStringLiteral("00:10:23"), QStringLiteral("05"), QStringLiteral("00:09:23"),
            QStringLiteral(" -ss 00:01:00.00"), {} },
        { "no length", true, QStringLiteral("25"), QStringLiteral("00:01:00"), QStringLiteral("00"),
            QStringLiteral("00:05:00"), QStringLiteral("00"), QString(), QStringLiteral(" -ss 00:01:00.00"), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        item.PlayTime = playTime;
        item.VideoFPS = c.fps;
        item.EncodeTrimming = c.trimming;
        item.EncodeTrimmingStart = c.start;
        item.EncodeTrimmingStartFrame = c.startFrame;
        item.EncodeTrimmingStop = c.stop;
        item.EncodeTrimmingStopFrame = c.stopFrame;
        item.EncodeTrimmingLength = c.length;
        EXPECT_TRUE(EncodeFunctions::compileTrimming(lastIndex()));
        EXPECT_EQ(EncodeFunctions::TrimSSValue, c.ss);
        EXPECT_EQ(EncodeFunctions::TrimTValue, c.t);
        EXPECT_EQ(item.EncodeTrimmingStart, c.start);
        EXPECT_EQ(item.EncodeTrimmingLength, c.length);
    }
}

TEST_F(TrimmingTest, SelectedChapterWinsOverTheRange)
{
    struct Case {
        const char* name;
        Integer selected;
        QString start, length;
    };
    const Case cases[] = {
        { "second chapter", 1, QStringLiteral("00:01:00"), QStringLiteral("00:01:00") },
        { "first chapter", 0, QStringLiteral("00:00:00"), QStringLiteral("00:01:00") },
        { "long third chapter", 2, QStringLiteral("00:02:00"), QStringLiteral("01:02:03") },
        { "beyond the last chapter", 3, QStringLiteral("00:00:00"), QStringLiteral("00:00:00") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        clearModuleVariables();
        batchObject& item = addItem();
        item.ChaptersStreams = QStringLiteral("Chapter #0:0: start 0.000000, end 60.000000\n"
                                              "Chapter #0:1: start 60.000000, end 120.500000\n"
                                              "Chapter #0:2: start 120.000000, end 3843.900000\n");
        item.EncodeTrimming = true;
        item.EncodeTrimmingStart = QStringLiteral("00:00:05");
        item.EncodeTrimmingStartFrame = QStringLiteral("03");
        item.EncodeTrimmingLength = QStringLiteral("00:00:01");
        item.EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());
        item.EncodeChaptersObjects[0]->ChaptersEncodeSelectedChapter = true;
        item.EncodeChaptersObjects[0]->ChaptersSelected = c.selected;

        EXPECT_TRUE(EncodeFunctions::compileTrimming(lastIndex()));
        EXPECT_EQ(EncodeFunctions::TrimSSValue, QStringLiteral(" -ss ") + c.start);
        EXPECT_EQ(EncodeFunctions::TrimTValue, QStringLiteral(" -t ") + c.length);
        EXPECT_EQ(item.EncodeTrimmingStart, c.start);
        EXPECT_EQ(item.EncodeTrimmingLength, c.length);
    }
}

} // namespace
