#include "encode/commandline/CompilerFixture.h"

namespace {

class MetadataOptionsTest : public CompilerFixture {
protected:
    static MetadataObject& addMetadata(batchObject& item)
    {
        item.EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
        return *item.EncodeMetadataObjects.front();
    }
};

TEST_F(MetadataOptionsTest, TypedValuesReachFfmpegAsTyped)
{
    batchObject& item = addItem();
    MetadataObject& metadata = addMetadata(item);
    metadata.Title = QStringLiteral("My \"Big\" Movie");
    metadata.Author = QStringLiteral("Ann $HOME `whoami` \\ O'Neil");
    metadata.AuthorKeyName = QStringLiteral("ARTIST");
    metadata.Comment = QStringLiteral("  ");
    metadata.ServiceProvider = QStringLiteral("Kivo & Set; (test)");
    metadata.ServiceName = QStringLiteral("Channel 1");

    const QString section = EncodeFunctions::compileMetadataOptions(lastIndex());
    EXPECT_EQ(section,
        QStringLiteral(" -metadata title=\"My \\\"Big\\\" Movie\""
                       " -metadata artist=\"Ann \\$HOME \\`whoami\\` \\\\ O'Neil\""
                       " -metadata comment=\"  \""
                       " -metadata service_name=\"Channel 1\""
                       " -metadata service_provider=\"Kivo & Set; (test)\""));
    EXPECT_EQ(words(section),
        (QStringList { QStringLiteral("-metadata"), QStringLiteral("title=My \"Big\" Movie"),
            QStringLiteral("-metadata"), QStringLiteral("artist=Ann $HOME `whoami` \\ O'Neil"),
            QStringLiteral("-metadata"), QStringLiteral("comment=  "), QStringLiteral("-metadata"),
            QStringLiteral("service_name=Channel 1"), QStringLiteral("-metadata"),
            QStringLiteral("service_provider=Kivo & Set; (test)") }));
}

TEST_F(MetadataOptionsTest, SwitchesKeysAndCreationTime)
{
    struct Case {
        const char* name;
        bool withMetadata;
        bool remove;
        bool copy;
        QString keyName; // of the title
        Integer dateSetting;
        QString originalDate;
        QString expected;
    };
    const QString date = QStringLiteral("2019-05-05T10:00:00.000000Z");
    const Case cases[] = {
        { "no metadata section", false, true, true, {}, 1, {}, {} },
        { "nothing chosen", true, false, false, QStringLiteral("Title"), 0, date, {} },
        { "both switches and now", true, true, true, QStringLiteral("Title"), 1, date,
            QStringLiteral(" -map_metadata -1 -map_metadata 0 -metadata creation_time=now") },
        { "original time", true, false, false, QStringLiteral("Title"), 2, date,
            QStringLiteral(" -metadata creation_time=\"2019-05-05T10:00:00.000000Z\"") },
        { "original time unknown", true, false, false, QStringLiteral("Title"), 2, {}, {} },
        { "key in capitals", true, false, false, QStringLiteral("NAME"), 0, {},
            QStringLiteral(" -metadata name=\"Film\"") },
        { "key with a blank", true, false, false, QStringLiteral("My Key"), 0, {},
            QStringLiteral(" -metadata my\\ key=\"Film\"") },
        { "key emptied", true, false, false, QString(), 0, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.EncodeGeneralObject.front()->EncodeOption_AlwaysSetEncodeandTagDate = c.dateSetting;
        item.OriginalCreationDate = c.originalDate;
        if (c.withMetadata) {
            MetadataObject& metadata = addMetadata(item);
            metadata.Remove = c.remove;
            metadata.Copy = c.copy;
            metadata.TitleKeyName = c.keyName;
            if (c.keyName != QLatin1String("Title"))
                metadata.Title = QStringLiteral("Film");
        }
        EXPECT_EQ(EncodeFunctions::compileMetadataOptions(lastIndex()), c.expected);
    }
}

TEST_F(MetadataOptionsTest, TagsFollowTheirFixedOrder)
{
    batchObject& item = addItem();
    MetadataObject& metadata = addMetadata(item);
    metadata.EpisodeID = QStringLiteral("e1");
    metadata.Tracknumber = QStringLiteral("3");
    metadata.Genre = QStringLiteral("Drama");
    metadata.Title = QStringLiteral("T");
    EXPECT_EQ(EncodeFunctions::compileMetadataOptions(lastIndex()),
        QStringLiteral(" -metadata title=\"T\" -metadata genre=\"Drama\" -metadata track=\"3\""
                       " -metadata episode_id=\"e1\""));
}

TEST_F(MetadataOptionsTest, ChapterInputNamesTheItemsOwnChapterFile)
{
    batchObject& first = addItem(QStringLiteral("/media/a/My Movie.mp4"));
    batchObject& second = addItem(QStringLiteral("/media/b/My Movie.mkv"));
    for (batchObject* item : { &first, &second }) {
        item->EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());
        item->EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers = true;
    }

    const QString input = EncodeFunctions::compileChapter(0);
    const QStringList inputWords = words(input);
    ASSERT_EQ(inputWords.size(), 2);
    EXPECT_EQ(inputWords[0], QStringLiteral("-i"));
    EXPECT_EQ(inputWords[1], Paths::chapterMetadataFile(first.sourcePath.path()));
    EXPECT_TRUE(inputWords[1].startsWith(Paths::temporaryFolder() + QStringLiteral("/My Movie_")));
    EXPECT_TRUE(inputWords[1].endsWith(QStringLiteral("_chaptermetadata.txt")));
    EXPECT_TRUE(input.contains(QStringLiteral("My\\ Movie_")));
    // Sources of the same name in two folders do not share their chapters.
    EXPECT_NE(words(EncodeFunctions::compileChapter(1)).value(1), inputWords[1]);

    first.EncodeChaptersObjects.front()->ChaptersNotCopyChapters = true;
    EXPECT_EQ(EncodeFunctions::compileChapter(0), QString());
    first.EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers = false;
    EXPECT_EQ(EncodeFunctions::compileChapter(0), QString());
    first.EncodeChaptersObjects.clear();
    EXPECT_EQ(EncodeFunctions::compileChapter(0), QString());
}

TEST_F(MetadataOptionsTest, OutputFormatByContainerAndExtension)
{
    struct Case {
        const char* container;
        const char* extension;
        bool segments;
        bool opAtom;
        bool nitris;
        int audioStreams;
        QString expected;
    };
    const Case cases[] = {
        { "MP4", ".mp4", false, false, false, 1, {} },
        { "MP4", ".m4v", false, false, false, 1, QStringLiteral(" -f mp4") },
        { "MP4", ".m4r", false, false, false, 1, QStringLiteral(" -f ipod") },
        { "mov", ".M4R", false, false, false, 1, QStringLiteral(" -f ipod") },
        { "ASF", ".wmv", false, false, false, 1, {} },
        { "ASF", ".asf", false, false, false, 1, QStringLiteral(" -f asf") },
        { "MPEG TS", ".ts", false, false, false, 1, QStringLiteral(" -f mpegts") },
        { "MPEG TS", ".ts", true, false, false, 1, {} },
        { "AVCHD", ".mts", false, false, false, 1, QStringLiteral(" -f mpegts") },
        { "MPEG PS", ".mpg", false, false, false, 1, QStringLiteral(" -f vob") },
        { "OGG", ".ogg", false, false, false, 1, QStringLiteral(" -f ogg") },
        { "MXF", ".mxf", false, true, false, 1, {} },
        { "MXF", ".mxf", false, true, true, 1, QStringLiteral(" -f mxf") },
        { "MXF", ".mxf", false, true, true, 0, QStringLiteral(" -f mxf_opatom") },
        { "MKV", ".mkv", false, false, false, 1, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.container) + c.extension);
        Properties::batchList.clear();
        batchObject& item = addItem();
        item.EncodeContainer = QString::fromLatin1(c.container);
        item.EncodeFileExtension = QString::fromLatin1(c.extension);
        item.EncodeAdvancedObject.front()->EncodeOption_SegmentsUse = c.segments;
        item.EncodeAdvancedObject.front()->EncodeOption_DNXHDOPAtom = c.opAtom;
        item.EncodeAdvancedObject.front()->EncodeOption_DNXHDNitrisCompatibility = c.nitris;
        for (int i = 0; i < c.audioStreams; ++i)
            item.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        EXPECT_EQ(EncodeFunctions::compileMiscOptions(lastIndex()), c.expected);
    }
}

TEST_F(MetadataOptionsTest, CodecTagsQueueBrandAndCreationTime)
{
    struct Case {
        const char* name;
        bool passthru;
        const char* sourceCodec;
        QString fourcc;
        QString queue;
        QString expected;
    };
    const Case cases[] = {
        { "copied HEVC tagged hvc1", true, "HEVC (MAIN)", QStringLiteral("hvc1"), {}, QStringLiteral(" -tag:v hvc1") },
        { "encoded tagged hvc1", false, "HEVC (MAIN)", QStringLiteral("hvc1"), {}, QStringLiteral(" -tag:v hvc1") },
        { "copied HEVC tagged avc1", true, "HEVC", QStringLiteral("avc1"), QStringLiteral("1024"),
            QStringLiteral(" -tag:v avc1 -max_muxing_queue_size 1024 -tag:v hvc1") },
        { "copied H.264 tagged hvc1", true, "H264 (HIGH)", QStringLiteral("hvc1"), {}, {} },
        { "typed tag with a blank", false, "H264", QStringLiteral("a b"), {}, QStringLiteral(" -tag:v a\\ b") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        EncodeFunctions::isVideoPassthru = c.passthru;
        batchObject& item = addItem();
        item.EncodeContainer = QStringLiteral("MOV");
        item.VideoCodec = QString::fromLatin1(c.sourceCodec);
        item.EncodeGeneralObject.front()->EncodeOption_FOURCC = c.fourcc;
        item.EncodeGeneralObject.front()->EncodeOptionMaxMuxingQueueSize = c.queue;
        EXPECT_EQ(EncodeFunctions::compileMiscOptions(lastIndex()), c.expected);
    }

    Properties::batchList.clear();
    EncodeFunctions::isVideoPassthru = false;
    batchObject& item = addItem();
    item.EncodeContainer = QStringLiteral("MP4");
    item.EncodeFileExtension = QStringLiteral(".m4r");
    GeneralObject& general = *item.EncodeGeneralObject.front();
    general.EncodeOption_Brand = QStringLiteral("M4A ");
    general.EncodeOption_AlwaysSetEncodeandTagDate = 2;
    item.OriginalCreationDate = QStringLiteral("2020 \"$x\" `y`");
    const QString options = EncodeFunctions::compileMiscOptions(lastIndex());
    EXPECT_EQ(options, QStringLiteral(" -brand M4A\\  -f ipod -metadata creation_time=\"2020 \\\"\\$x\\\" \\`y\\`\""));
    EXPECT_EQ(words(options).value(5), QStringLiteral("creation_time=2020 \"$x\" `y`"));

    // With a metadata section the creation time is that section's.
    item.EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
    EXPECT_EQ(EncodeFunctions::compileMiscOptions(lastIndex()), QStringLiteral(" -brand M4A\\  -f ipod"));
}

} // namespace
