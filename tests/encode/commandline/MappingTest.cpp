#include "encode/commandline/CompilerFixture.h"

namespace {

class MappingTest : public CompilerFixture {
protected:
    // One video, two source audio streams and an external one, a soft
    // subtitle from the source and one from a file, chapters from the
    // chapter file.
    static batchObject& workedExample()
    {
        batchObject& item = addItem();
        item.VideoStreams = QStringLiteral("  Stream #0:0[0x1](und): Video: h264\n");
        item.AudioStreams
            = QStringLiteral("  Stream #0:1[0x2](eng): Audio: aac\n  Stream #0:2[0x3](fra): Audio: ac3\n");
        item.SubtitlesStreams = QStringLiteral("  Stream #0:3(eng): Subtitle: mov_text\n");
        item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        auto a0 = std::make_shared<AudioObject>();
        auto a1 = std::make_shared<AudioObject>();
        a1->streamID = 1;
        a1->ChannelMapping = 2;
        auto a2 = std::make_shared<AudioObject>();
        a2->ExternalFile = QStringLiteral("/media/music/extra track.mp3");
        a2->ExternalaudioStreams = QStringLiteral("  Stream #0:0: Audio: mp3\n");
        item.EncodeAudioStreamsObjects = { a0, a1, a2 };
        auto s0 = std::make_shared<SubtitleObject>();
        s0->Type = QStringLiteral("soft");
        s0->StreamCopy = 1;
        auto s1 = std::make_shared<SubtitleObject>();
        s1->Type = QStringLiteral("Soft");
        s1->SoftUseExternalFile = true;
        item.EncodeSubtitleObjects = { s0, s1 };
        auto chapters = std::make_shared<ChaptersObject>();
        chapters->ChaptersCreateChapterMarkers = true;
        item.EncodeChaptersObjects = { chapters };
        return item;
    }
};

TEST_F(MappingTest, WorkedExampleInBothChannelForms)
{
    struct Case {
        const char* name;
        bool mapChannelSupport;
        QString expected;
        QStringList channelWords;
    };
    const Case cases[] = {
        { "-map_channel", true,
            QStringLiteral(" -map 0:0 -map 0:1 -map 0:2 -map_channel 0.2.1:0.2 -map 1:0 -map 0:3 -map 2:0"
                           " -map_chapters 3"),
            { QStringLiteral("-map_channel"), QStringLiteral("0.2.1:0.2") } },
        { "pan filter", false,
            QStringLiteral(" -map 0:0 -map 0:1 -map 0:2 -filter:a:1 \"pan=1c|c0=c1\" -map 1:0 -map 0:3 -map 2:0"
                           " -map_chapters 3"),
            { QStringLiteral("-filter:a:1"), QStringLiteral("pan=1c|c0=c1") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Properties::hasMapChannelSupport = c.mapChannelSupport;
        workedExample();
        const QString mapping = EncodeFunctions::compileMapping(lastIndex());
        EXPECT_EQ(mapping, c.expected);
        QStringList expectedWords = { QStringLiteral("-map"), QStringLiteral("0:0"), QStringLiteral("-map"),
            QStringLiteral("0:1"), QStringLiteral("-map"), QStringLiteral("0:2") };
        expectedWords << c.channelWords;
        expectedWords << QStringList { QStringLiteral("-map"), QStringLiteral("1:0"), QStringLiteral("-map"),
            QStringLiteral("0:3"), QStringLiteral("-map"), QStringLiteral("2:0"), QStringLiteral("-map_chapters"),
            QStringLiteral("3") };
        EXPECT_EQ(words(mapping), expectedWords);
        EXPECT_EQ(EncodeFunctions::inputCounter, 3);
        EXPECT_TRUE(EncodeFunctions::useMapping);
        // What an audio merge graph keeps: video, subtitles and chapters.
        EXPECT_EQ(EncodeFunctions::mappingWithoutAudio, QStringLiteral(" -map 0:0 -map 0:3 -map 2:0 -map_chapters 3"));
    }
}

TEST_F(MappingTest, StreamIdsOfProbeLines)
{
    struct Case {
        QString line;
        QString id;
    };
    const Case cases[] = {
        { QStringLiteral("Stream #0:1[0x2](eng): Audio: aac"), QStringLiteral("0:1") },
        { QStringLiteral("Stream #0:1(eng): Audio: ac3"), QStringLiteral("0:1") },
        { QStringLiteral("    Stream #0:0: Video: h264, yuv420p, 1920x1080 [SAR 1:1 DAR 16:9]"),
            QStringLiteral("0:0") },
        { QStringLiteral("Stream #0:12[0x1e0]: Video: mpeg2video"), QStringLiteral("0:12") },
        { QStringLiteral("Stream #0:1"), QString() },
        { QString(), QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(EncodeFunctions::streamIdOfLine(c.line), c.id);
    }
}

TEST_F(MappingTest, PreviewLeavesSubtitlesOutAndCountsOnlyAudioInputs)
{
    batchObject& item = workedExample();
    item.isPreview = true;
    auto second = std::make_shared<AudioObject>(*item.EncodeAudioStreamsObjects[2]);
    item.EncodeAudioStreamsObjects.push_back(second);
    item.EncodeAudioStreamsObjects[1]->ChannelMapping = 0;

    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()),
        QStringLiteral(" -map 0:0 -map 0:1 -map 0:2 -map 1:0 -map 2:0 -map_chapters 3"));
}

TEST_F(MappingTest, SeparateOutputsKeepTheirMappingInTheStream)
{
    Properties::hasMapChannelSupport = true;
    batchObject& item = addItem();
    item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264\n");
    item.AudioStreams = QStringLiteral("Stream #0:1: Audio: aac\nStream #0:2: Audio: ac3\n");
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    auto separate = std::make_shared<AudioObject>();
    separate->streamID = 1;
    separate->ChannelMapping = 2;
    separate->EncodeAudioSaveSeperate = true;
    auto main = std::make_shared<AudioObject>();
    main->ChannelMapping = 1;
    main->EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:9"); // left from an earlier build
    item.EncodeAudioStreamsObjects = { separate, main };

    // The main output holds the video and one audio stream: that one is its
    // stream 1 and its audio stream 0.
    EXPECT_EQ(
        EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 0:0 -map 0:1 -map_channel 0.1.0:0.1"));
    EXPECT_EQ(separate->EncodeAudioSaveSeperateMapping, QStringLiteral(" -map 0:2 -map_channel 0.2.1"));
    EXPECT_EQ(main->EncodeAudioSaveSeperateMapping, QString());

    Properties::hasMapChannelSupport = false;
    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()),
        QStringLiteral(" -map 0:0 -map 0:1 -filter:a:0 \"pan=1c|c0=c0\""));
    EXPECT_EQ(separate->EncodeAudioSaveSeperateMapping, QStringLiteral(" -map 0:2 -filter:a \"pan=1c|c0=c1\""));
}

TEST_F(MappingTest, ExternalStreamOfItsOwnFile)
{
    // An external file written to a file of its own takes its mapping there,
    // and the main output does not get the stream as well.
    batchObject& item = addItem();
    item.AudioStreams = QStringLiteral("Stream #0:1: Audio: aac\n");
    auto main = std::make_shared<AudioObject>();
    auto external = std::make_shared<AudioObject>();
    external->ExternalFile = FileRef("/media/dub.ac3");
    external->ExternalaudioStreams = QStringLiteral("Stream #0:0: Audio: ac3\n");
    external->EncodeAudioSaveSeperate = true;
    external->EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:9"); // left from an earlier build
    item.EncodeAudioStreamsObjects = { main, external };
    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 0:1"));
    EXPECT_EQ(external->EncodeAudioSaveSeperateMapping, QStringLiteral(" -map 1:0"));
    EXPECT_EQ(EncodeFunctions::inputCounter, 2);
}

TEST_F(MappingTest, ChapterChoicesAndMissingStreams)
{
    batchObject& item = workedExample();
    item.EncodeChaptersObjects.front()->ChaptersNotCopyChapters = true;
    item.VideoStreams.clear(); // a source without video maps none
    item.EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item.EncodeAudioStreamsObjects[0]->streamID = 7; // beyond the source's streams
    item.EncodeAudioStreamsObjects[1]->ChannelMapping = 0;
    item.EncodeSubtitleObjects[0]->Type = QStringLiteral("burn");

    EXPECT_EQ(
        EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 0:2 -map 1:0 -map 2:0 -map_chapters -1"));
}

TEST_F(MappingTest, EveryVideoStreamTakesTheFirstStreamsChoice)
{
    batchObject& item = addItem();
    item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264\nStream #0:1: Video: mjpeg\n");
    auto first = std::make_shared<VideoObject>();
    first->SelectedstreamID = 1;
    item.EncodeVideoStreamsObjects = { first, std::make_shared<VideoObject>() };
    EXPECT_EQ(EncodeFunctions::compileMapping(lastIndex()), QStringLiteral(" -map 0:1 -map 0:1"));
}

} // namespace
