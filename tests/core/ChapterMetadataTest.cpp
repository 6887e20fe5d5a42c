// The chapter metadata file: ffmetadata text read into chapter rows and
// written back, the export from a source and the removal at import.

#include "core/ChapterMetadata.h"
#include "core/Functions.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using ChapterMetadata::ChapterRow;

namespace {

TEST(ChapterMetadata, RowsAndTimes)
{
    const struct {
        const char* name;
        const char* text;
        QList<ChapterRow> rows;
    } cases[] = {
        { "ffmpeg's usual block",
            ";FFMETADATA1\ntitle=Whole file\nencoder=Lavf59\n"
            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=65250\nEND=130500\ntitle=Intro\n",
            { { "1", "Intro", "00:01:05.250", "00:02:10.500", "1/1000" } } },
        { "nanoseconds", "[CHAPTER]\nTIMEBASE=1/1000000000\nSTART=5000000000\nEND=6000000000\ntitle=A\n",
            { { "1", "A", "00:00:05.000", "00:00:06.000", "1/1000000000" } } },
        { "seconds before any time base", "[CHAPTER]\nSTART=90\nEND=100\nTIMEBASE=1/1000\ntitle=B\n",
            { { "1", "B", "00:01:30.000", "00:01:40.000", "1/1000" } } },
        { "the time base carries over, CR LF lines",
            "[CHAPTER]\r\nTIMEBASE=1/1000\r\nSTART=0\r\nEND=500\r\ntitle=One\r\n"
            "[CHAPTER]\r\nSTART=500\r\nEND=1000\r\ntitle=Two\r\n",
            { { "1", "One", "00:00:00.000", "00:00:00.500", "1/1000" },
                { "2", "Two", "00:00:00.500", "00:00:01.000", "" } } },
        { "escaped title", "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1\ntitle=Weekend\\=fun \\; a\\\\b\n",
            { { "1", "Weekend=fun ; a\\b", "00:00:00.000", "00:00:00.001", "1/1000" } } },
        { "no chapters", ";FFMETADATA1\ntitle=Only the file\n", {} },
        { "cut short", "[CHAPTER]\nTIMEBASE=1/10", { { "1", "", "", "", "1/10" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ChapterRow> rows = ChapterMetadata::parseRows(QString::fromUtf8(c.text));
        ASSERT_EQ(rows.size(), c.rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].number, c.rows[i].number);
            EXPECT_EQ(rows[i].title, c.rows[i].title);
            EXPECT_EQ(rows[i].start, c.rows[i].start);
            EXPECT_EQ(rows[i].end, c.rows[i].end);
            EXPECT_EQ(rows[i].timeBase, c.rows[i].timeBase);
        }
    }
}

TEST(ChapterMetadata, WriteReadRoundTrip)
{
    const QList<ChapterRow> rows = {
        { "1", "Intro", "00:01:05.250", "00:02:10.500", "1/1000" },
        { "2", "Weekend=fun; #2 a\\b", "00:02:10.500", "01:00:00.000", "1/1000" },
        { "3", "Two\nlines ending in \\", "01:00:00.000", "01:00:01.000", "1/1000" },
        { "4", "Ende", "01:00:01.000", "01:00:05.000", "1/1000000000" },
    };
    const QByteArray text = ChapterMetadata::fileText(rows);
    EXPECT_TRUE(text.startsWith(
        ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=65250\nEND=130500\ntitle=Intro\n"));
    EXPECT_TRUE(text.contains("title=Two\\\nlines ending in \\\\\n"));
    EXPECT_FALSE(text.contains('\r'));

    const QString path = TestSupport::testFolder(QStringLiteral("chapters")) + QStringLiteral("/clip.txt");
    ASSERT_TRUE(ChapterMetadata::writeRows(path, rows));
    EXPECT_EQ(ChapterMetadata::readRows(path), rows);
    EXPECT_EQ(ChapterMetadata::fileText({}), ";FFMETADATA1\n");
    EXPECT_TRUE(ChapterMetadata::readRows(path + QStringLiteral(".missing")).isEmpty());
}

class ChapterFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::setTemporaryRootOverride(TestSupport::testFolder(QStringLiteral("chaptertemp")));
        Properties::resetToProgramStart();
    }
    void TearDown() override
    {
        Properties::resetToProgramStart();
        Paths::setTemporaryRootOverride(QString());
    }
    static BatchItem itemFor(const QString& source)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        Properties::batchList.append(item);
        return item;
    }
};

TEST_F(ChapterFile, ExportReadsTheSourceChaptersOnce)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString clip = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(clip.isEmpty());
    Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
    itemFor(clip);
    const QString file = Paths::chapterMetadataFile(clip);

    Functions::exportChapterTempFile(0);
    const QList<ChapterRow> rows = ChapterMetadata::readRows(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].title, "One");
    EXPECT_EQ(rows[0].start, "00:00:00.000");
    EXPECT_EQ(rows[1].title, "Two");
    EXPECT_EQ(rows[1].end, "00:00:01.000");

    // Edited chapters stay: a second export leaves the file alone.
    QList<ChapterRow> edited = rows;
    edited[0].title = QStringLiteral("Opening");
    ASSERT_TRUE(ChapterMetadata::writeRows(file, edited));
    Functions::exportChapterTempFile(0);
    EXPECT_EQ(ChapterMetadata::readRows(file).at(0).title, "Opening");
}

TEST_F(ChapterFile, RemovalTouchesOnlyTheItemsOwnFile)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("sources"));
    itemFor(folder + QStringLiteral("/a/Show.mp4"));
    itemFor(folder + QStringLiteral("/b/Show.mp4"));
    itemFor(folder + QStringLiteral("/noextension"));
    const QString first = Paths::chapterMetadataFile(Properties::batchList[0]->sourcePath.path());
    const QString second = Paths::chapterMetadataFile(Properties::batchList[1]->sourcePath.path());
    const QString third = Paths::chapterMetadataFile(Properties::batchList[2]->sourcePath.path());
    ASSERT_NE(first, second);
    EXPECT_TRUE(third.endsWith(QStringLiteral("_chaptermetadata.txt")));
    EXPECT_TRUE(QFileInfo(third).fileName().startsWith(QStringLiteral("noextension_")));
    for (const QString& path : { first, second, third })
        ASSERT_TRUE(ChapterMetadata::writeRows(path, {}));

    Functions::removeChapterTempFile(1);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(second));
    Functions::removeChapterTempFile(2);
    EXPECT_FALSE(QFile::exists(third));
    // Nothing to remove, or no such item: no harm.
    Functions::removeChapterTempFile(1);
    Functions::removeChapterTempFile(7);
    Functions::removeChapterTempFile(-1);
    EXPECT_TRUE(QFile::exists(first));
}

} // namespace
