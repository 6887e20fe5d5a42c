// The accepted file types: the filter texts, the accessors, what a drop
// target admits and the desktop entry's MIME types.

#include "core/FileTypes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(FileTypesTest, FilterTextsJoinTheNamesInTableOrder)
{
    const QString all = FileTypes1::All();
    EXPECT_EQ(all.size(), 778);
    EXPECT_TRUE(all.startsWith(QLatin1String("video/mp4;video/x-ms-wmv;")));
    EXPECT_TRUE(all.endsWith(QLatin1String("tga;Misc")));
    EXPECT_EQ(FileTypes1::pAllFileTypes().size(), 79u);
    EXPECT_EQ(FileTypes11::All(), QLatin1String("Video/Cube;Video/dat;Video/3dl;Video/m3d"));
    EXPECT_EQ(FileTypes11::pAllFileTypes().size(), 4u);
}

TEST(FileTypesTest, AccessorsGiveTheirRow)
{
    EXPECT_EQ(&FileTypes1::VideoMp4(), &FileTypes1::pAllFileTypes()[0]);
    EXPECT_EQ(&FileTypes1::Misc(), &FileTypes1::pAllFileTypes()[78]);
    EXPECT_EQ(FileTypes1::VIDEO_TS().Name, QLatin1String("special/folder"));
    EXPECT_TRUE(FileTypes1::VIDEO_TS().Extensions.isEmpty());
    EXPECT_EQ(FileTypes1::VIDEO_TS().MacType, QLatin1String("fold"));
    EXPECT_EQ(FileTypes1::FFmpeg().Extensions, QLatin1String("FFMPEG"));
    EXPECT_EQ(FileTypes1::VideoAvi().MacType, QLatin1String("VfW ")); // trailing blank kept
    EXPECT_EQ(FileTypes1::WMA().UTI, QLatin1String("public.wma"));
    EXPECT_TRUE(FileTypes1::VideoMp4().UTI.isEmpty());
    EXPECT_TRUE(FileTypes1::png().MacCreator.isEmpty());
}

TEST(FileTypesTest, DropTargetsAdmitMediaFoldersSubtitlesAndFFmpeg)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("types"));
    const struct {
        const char* name;
        bool admitted;
    } cases[] = {
        { "clip.MOV", true }, { "song.flac", true }, { "still.exr", true }, { "talk.ass", true },
        { "subs.srt", true }, { "ffmpeg", true }, { "my-ffmpeg-6", true }, { "notes.txt", false },
        { "archive.zip", false }, { "README", false }, { "table.cube", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTypes1::admits(folder + QLatin1Char('/') + QLatin1String(c.name)), c.admitted) << c.name;
    EXPECT_TRUE(FileTypes1::admits(folder)); // a folder
}

TEST(FileTypesTest, DialogFiltersAndDesktopTypesComeFromTheTable)
{
    const QStringList filters = FileTypes1::nameFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].contains(QLatin1String("*.mp4 ")));
    EXPECT_TRUE(filters[0].contains(QLatin1String("*.MKV ")));
    EXPECT_EQ(filters[1], QLatin1String("All Files (*)"));
    EXPECT_TRUE(FileTypes11::nameFilters().first().contains(QLatin1String("*.cube")));
    // ".h264" stands twice in its row; the extension list has it once.
    EXPECT_EQ(FileTypes1::extensions().count(QStringLiteral("h264")), 1);

    const QStringList mime = FileTypes1::desktopMimeTypes();
    for (const char* type : { "video/mp4", "video/x-matroska", "audio/flac", "image/png", "inode/directory" })
        EXPECT_TRUE(mime.contains(QLatin1String(type))) << type;
    EXPECT_FALSE(mime.contains(QLatin1String("text/plain")));
}
