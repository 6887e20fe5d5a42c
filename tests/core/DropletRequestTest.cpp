// Droplet requests: the tail a droplet adds to every dropped file, and what
// the program reads back from a request.

#include "core/BuiltInPresets.h"
#include "core/DropletRequest.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(DropletRequest, TailOfTheCreatorsDefaults)
{
    DropletRequest::Fields fields;
    fields.preset = QStringLiteral("MOV Container [.mov]");
    fields.autoStart = true;
    fields.outputFolder = QStringLiteral("/home/me/Videos");
    EXPECT_EQ(DropletRequest::tail(fields), QStringLiteral(" +-+MOV Container [.mov]+-+0+-+1+-+°°°home°°°me°°°Videos+-+0"));
}

TEST(DropletRequest, BuildAndParseRoundTrip)
{
    const struct {
        const char* source;
        DropletRequest::Fields fields;
    } cases[] = {
        { "/media/x/my clip.mov", { "H265 Main Profile [.mp4]", true, true, "/home/me/Mes vidéos/Été 2024", false } },
        { "/media/x/a.mkv", { "My own preset", false, false, "/srv/out", true } },
        { "/tmp/ü ß/🎬.mp4", { "FLAC [.flac]", false, true, "/", false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const QString text = QString::fromUtf8(c.source) + DropletRequest::tail(c.fields);
        ASSERT_TRUE(DropletRequest::isDropletRequest(text));
        const DropletRequest::Request r = DropletRequest::parse(text);
        EXPECT_EQ(r.sourcePath, QString::fromUtf8(c.source));
        EXPECT_EQ(r.fields, c.fields);
    }
}

TEST(DropletRequest, ReadingRules)
{
    // No " +-+": a plain file, whatever else it holds.
    EXPECT_FALSE(DropletRequest::isDropletRequest(QStringLiteral("/a/b+-+c.mov")));

    // Switches are on only for exactly "1"; missing fields read as empty.
    DropletRequest::Request r = DropletRequest::parse(QStringLiteral("/a/clip.mov +-+MP3 [.mp3]+-+true+-+ 1"));
    EXPECT_EQ(r.fields.preset, "MP3 [.mp3]");
    EXPECT_FALSE(r.fields.hideWindow);
    EXPECT_FALSE(r.fields.autoStart);
    EXPECT_EQ(r.fields.outputFolder, "");
    EXPECT_FALSE(r.fields.sameFolderAsSource);
    EXPECT_EQ(DropletRequest::outputFolderOf(r), "");

    // The source's name loses its blanks; the same-folder flag wins.
    r = DropletRequest::parse(QStringLiteral("/a/b c/ clip.mov  +-+X+-+0+-+0+-+°°°elsewhere+-+1"));
    EXPECT_EQ(r.sourcePath, "/a/b c/clip.mov");
    EXPECT_EQ(r.fields.outputFolder, "/elsewhere");
    EXPECT_EQ(DropletRequest::outputFolderOf(r), "/a/b c");
}

// A name that starts with a blank is a name of its own: it is trimmed only
// when the name as given does not exist.
TEST(DropletRequest, BlanksAroundTheNameGoOnlyWhenThatNameDoesNotExist)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("droplet-blanks"));
    const auto touch = [&folder](const QString& name) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(QStringLiteral("lead.mov"));
    touch(QStringLiteral(" lead.mov"));
    touch(QStringLiteral("tail.mov"));
    const QString tail = QStringLiteral(" +-+X+-+0+-+0+-++-+0");
    const struct {
        const char* given;
        const char* source;
    } cases[] = {
        { " lead.mov", " lead.mov" }, // exists as given, beside the trimmed name
        { "lead.mov", "lead.mov" },
        { "  tail.mov ", "tail.mov" }, // only the trimmed name exists
        { " gone.mov", "gone.mov" }, // neither exists: trimmed as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const DropletRequest::Request r
            = DropletRequest::parse(folder + u'/' + QString::fromUtf8(c.given) + tail);
        EXPECT_EQ(r.sourcePath, folder + u'/' + QString::fromUtf8(c.source));
    }
}

TEST(BuiltInPresets, NamesSelectTheirContainer)
{
    QStringList names = BuiltInPresets::names();
    EXPECT_EQ(names.size(), 95); // the 94 of the preset menu and "WMA2 [.wma]"
    EXPECT_EQ(names.removeDuplicates(), 0);
    const struct {
        const char* name;
        const char* container;
    } cases[] = {
        { "MP4 Container [.mp4]", "MP4" },
        { "mp4 container [.MP4]", "MP4" },
        { "H265 Main Profile [.mp4]", "MP4" },
        { "DNxHR 444 [.mov]", "MOV" },
        { "matroska container [.mkv]", "MKV" },
        { "XDCAM HD 35 [.mxf]", "MXF" },
        { "WMV2 [.wmv]", "ASF" },
        { "OGG [.ogg]", "OGG" },
        { "ALAC [.m4a]", "ALAC" },
        { "WMA2 [.wma]", "WMA2" },
        { "My own preset", "" },
        { "MP4 Container", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuiltInPresets::containerOf(QString::fromUtf8(c.name)), QString::fromLatin1(c.container));
    }
}

} // namespace
