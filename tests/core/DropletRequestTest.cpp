// Droplet requests: the tail a droplet adds to every dropped file, and what
// the program reads back from a request.

#include "core/DropletRequest.h"
#include "core/PresetEntryTable.h"

#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Every built-in preset of the menu is a row, with its installed preset
// file; the names older droplets hold still find theirs.
TEST(PresetEntryTable, NamesSelectTheirContainerAndInstalledPreset)
{
    QStringList names = PresetEntryTable::names();
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const PresetEntryTable::Row& row : PresetEntryTable::rows()) {
        SCOPED_TRACE(row.entryText.toStdString());
        EXPECT_TRUE(QFileInfo(Paths::resourcesFolder() + QStringLiteral("/Presets/") + row.presetName
            + QStringLiteral(".prf"))
                        .isFile());
        EXPECT_FALSE(row.containerKey.isEmpty());
    }
    const struct {
        const char* name;
        const char* container;
        const char* entry; // the row found; empty: none
    } cases[] = {
        { "MP4 Container [.mp4]", "MP4", "MP4 Container [.mp4]" },
        { "mp4 container [.MP4]", "MP4", "MP4 Container [.mp4]" },
        { "Whatsapp [.mp4]", "MP4", "Whatsapp [.mp4]" },
        { "iPhone15 [.mp4]", "MP4", "iPhone15 [.mp4]" },
        { "DV PAL [.mov]", "MOV", "DV PAL [.mov]" },
        { "DV PAL [.dv]", "MOV", "DV PAL [.mov]" },
        { "dv ntsc [.DV]", "MOV", "DV NTSC [.mov]" },
        { "XDCAM HD 422 [.mxf]", "MXF", "XDCAM HD 422 [.mxf]" },
        { "Animated PNG [.apng]", "APNG", "Animated PNG [.apng]" },
        { "Animated AVIF [.avif]", "AVIF", "Animated AVIF [.avif]" },
        { "matroska container [.mkv]", "MKV", "MATROSKA Container [.mkv]" },
        { "WMV2 [.wmv]", "ASF", "WMV2 [.wmv]" },
        { "ALAC [.m4a]", "ALAC", "ALAC [.m4a]" },
        { "WMA2 [.wma]", "WMA2", "WMA2 [.wma]" },
        { "My own preset", "", "" },
        { "MP4 Container", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PresetEntryTable::containerOf(QString::fromUtf8(c.name)), QString::fromLatin1(c.container));
        const PresetEntryTable::Row* row = PresetEntryTable::find(QString::fromUtf8(c.name));
        EXPECT_EQ(row ? row->entryText : QString(), QString::fromLatin1(c.entry));
    }
    // The Droplet Creator's list: no name without a preset.
    EXPECT_FALSE(names.contains(QStringLiteral("DV PAL [.dv]")));
}

} // namespace
