// Where the converted file goes and what it is called: folders of the
// preferences, segment counters, prefix and suffix with their memories, and
// numbered names for taken ones.

#include "encode/support/EncodeTestFixture.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include <optional>

using namespace EncodeFunctions;

namespace {

class OutputFile : public EncodeTest {
protected:
    QString outputName(const BatchItem& item)
    {
        const FileRef file = createOutputFile(item->sourcePath, 0);
        return file.isAbsent() ? QStringLiteral("<none>") : QDir(folder).relativeFilePath(file.path());
    }
    static void setSuffix(const QString& text)
    {
        Preferences::shared().PrefSuffix = true;
        Preferences::shared().PrefSuffixText = text;
    }
    static void setPrefix(const QString& text)
    {
        Preferences::shared().PrefPrefix = true;
        Preferences::shared().PrefPrefixText = text;
    }
};

TEST_F(OutputFile, NamesFromTheSourceAndNumbersTakenNames)
{
    const BatchItem item = addItem();
    EXPECT_EQ(outputName(item), "out/clip.mp4");
    touch(folder + "/out/clip.mp4");
    EXPECT_EQ(outputName(item), "out/clip_0.mp4");
    touch(folder + "/out/clip_0.mp4");
    EXPECT_EQ(outputName(item), "out/clip_1.mp4");
    EXPECT_TRUE(item->outputFile.isAbsent()) << "naming only proposes the file";
}

TEST_F(OutputFile, NeverHandsBackAnExistingFile)
{
    const BatchItem item = addItem();
    touch(folder + "/out/clip.mp4");
    for (int n = 0; n <= 100; ++n)
        touch(folder + QStringLiteral("/out/clip_%1.mp4").arg(n));
    EXPECT_EQ(outputName(item), "out/clip_101.mp4");
    // A dangling link is taken too: writing there would follow it.
    ASSERT_TRUE(QFile::link(folder + "/nowhere", folder + "/out/clip_101.mp4"));
    EXPECT_EQ(outputName(item), "out/clip_102.mp4");
}

TEST_F(OutputFile, SuffixAndPrefixTokens)
{
    const BatchItem item = addItem();
    item->EncodeAdvancedObject.front()->EncodeOption_SegmentsUse = true;
    item->EncodeAdvancedObject.front()->EncodeOption_SegmentFileCountFormat = 1;
    setSuffix("<video codec>");
    EXPECT_EQ(outputName(item), "out/clip%03d_H264.mp4");
    EXPECT_EQ(item->Suffix, "H264");

    item->EncodeAdvancedObject.front()->EncodeOption_SegmentsUse = false;
    item->Suffix.clear();
    setPrefix("<video codec>");
    EXPECT_EQ(outputName(item), "out/H264_clip_H264.mp4");
    EXPECT_EQ(item->Prefix, "H264");
}

TEST_F(OutputFile, SegmentCounterByFormatRow)
{
    const BatchItem item = addItem();
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_SegmentsUse = true;
    const struct {
        qint64 row;
        const char* expected;
    } cases[]
        = { { 0, "out/clip%02d.mp4" }, { 1, "out/clip%03d.mp4" }, { 2, "out/clip%04d.mp4" }, { 3, "out/clip.mp4" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        advanced.EncodeOption_SegmentFileCountFormat = c.row;
        EXPECT_EQ(outputName(item), c.expected);
    }
    advanced.EncodeOption_SegmentsUse = false;
    EXPECT_EQ(outputName(item), "out/clip.mp4");
}

TEST_F(OutputFile, RebuildsReplaceRememberedValues)
{
    const BatchItem item = addItem();
    setSuffix("<video codec>");
    item->outputFile = createOutputFile(item->sourcePath, 0);
    EXPECT_EQ(QDir(folder).relativeFilePath(item->outputFile.path()), "out/clip_H264.mp4");
    touch(item->outputFile.path());
    // The second build starts from the output file: _H264 is taken out and
    // put back, and the written file makes it _0.
    EXPECT_EQ(outputName(item), "out/clip_H264_0.mp4");

    // Different tokens in both steps: each keeps one copy.
    setPrefix("<preset name>");
    item->EncodePresetName = QStringLiteral("Web");
    item->outputFile = createOutputFile(item->sourcePath, 0);
    EXPECT_EQ(QDir(folder).relativeFilePath(item->outputFile.path()), "out/Web_clip_H264.mp4");
    EXPECT_EQ(outputName(item), "out/Web_clip_H264.mp4");
    item->EncodeVideoStreamsObjects.front()->codec = QStringLiteral("H265");
    EXPECT_EQ(outputName(item), "out/Web_clip_H265.mp4");
}

TEST_F(OutputFile, NameEdgeCases)
{
    const struct {
        const char* name;
        const char* source;
        const char* earlierOutput; // relative to the test folder; empty for none
        const char* extension;
        const char* suffix; // null: off
        const char* prefix; // null: off
        bool withVideo;
        const char* expected;
    } cases[] = {
        { "an empty suffix adds a lone underscore", "clip.mov", "", ".mp4", "", nullptr, true, "out/clip_.mp4" },
        { "no video stream: the codec suffix does nothing", "clip.mov", "", ".mp4", "<video codec>", nullptr, false,
            "out/clip.mp4" },
        { "the preset name does not need a video stream", "clip.mov", "", ".mp4", "<preset name>", nullptr, false,
            "out/clip_HQ.mp4" },
        { "a free suffix", "clip.mov", "", ".mp4", "small", nullptr, true, "out/clip_small.mp4" },
        { "a free prefix", "clip.mov", "", ".mp4", nullptr, "draft", true, "out/draft_clip.mp4" },
        { "a slash in a free text stays inside the name", "clip.mov", "", ".mp4", "a/b", nullptr, true,
            "out/clip_a-b.mp4" },
        { "an underscore in the source name stays", "my_clip.mov", "", ".mp4", nullptr, "<video codec>", true,
            "out/H264_my_clip.mp4" },
        { "a source without extension", "clip", "", ".mp4", nullptr, nullptr, true, "out/clip.mp4" },
        { "the earlier output loses a short extension", "clip.mov", "chosen/take.2024.mov", ".mp4", nullptr, nullptr,
            true, "chosen/take.2024.mp4" },
        { "a long extension stays part of the name", "clip.mov", "chosen/clip.webm", ".webm", nullptr, nullptr, true,
            "chosen/clip.webm.webm" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Preferences::shared() = Preferences();
        const BatchItem item = addItem(QString::fromLatin1(c.source));
        item->EncodeFileExtension = QString::fromLatin1(c.extension);
        item->EncodePresetName = QStringLiteral("HQ");
        if (!c.withVideo)
            item->EncodeVideoStreamsObjects.clear();
        if (*c.earlierOutput)
            item->outputFile = FileRef(folder + QLatin1Char('/') + QString::fromLatin1(c.earlierOutput));
        if (c.suffix)
            setSuffix(QString::fromLatin1(c.suffix));
        if (c.prefix)
            setPrefix(QString::fromLatin1(c.prefix));
        EXPECT_EQ(outputName(item), c.expected);
    }
}

TEST_F(OutputFile, AnEarlierSegmentedNameKeepsItsOneCounter)
{
    const BatchItem item = addItem();
    item->EncodeAdvancedObject.front()->EncodeOption_SegmentsUse = true;
    item->EncodeAdvancedObject.front()->EncodeOption_SegmentFileCountFormat = 1;
    item->outputFile = createOutputFile(item->sourcePath, 0);
    EXPECT_EQ(outputName(item), "out/clip%03d.mp4");
}

TEST_F(OutputFile, EncodingDateIsTheShortDateWithDashes)
{
    const BatchItem item = addItem();
    setSuffix("<encoding date>");
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).replace('/', '-');
    EXPECT_EQ(outputName(item), "out/clip_" + date + ".mp4");
    EXPECT_TRUE(item->Suffix.isEmpty());
}

TEST_F(OutputFile, FoldersOfThePreferences)
{
    const BatchItem item = addItem();
    Preferences& prefs = Preferences::shared();
    prefs.PrefUseSubFolder = true;
    EXPECT_EQ(outputName(item), "out/Converted/clip.mp4");
    EXPECT_TRUE(QFileInfo(folder + "/out/Converted").isDir());

    // Same as source with a sub-folder: both sub-folders are made, the file
    // goes beside the source.
    prefs.PrefOutputFolderSameAsSource = true;
    prefs.PrefSubFolderName = QStringLiteral("Done");
    EXPECT_EQ(outputName(item), "src/Done/clip.mp4");
    EXPECT_TRUE(QFileInfo(folder + "/out/Done").isDir());

    // A file chosen elsewhere keeps its name but moves beside the source.
    prefs.PrefUseSubFolder = false;
    item->outputFile = FileRef(folder + "/chosen/holiday.mov");
    EXPECT_EQ(outputName(item), "src/holiday.mp4");

    // With the switch off the chosen folder stays, and no sub-folder is used.
    prefs.PrefOutputFolderSameAsSource = false;
    prefs.PrefUseSubFolder = true;
    EXPECT_EQ(outputName(item), "chosen/holiday.mp4");

    // An empty sub-folder name writes into the folder itself.
    item->outputFile = FileRef();
    prefs.PrefSubFolderName.clear();
    EXPECT_EQ(outputName(item), "out/clip.mp4");
}

TEST_F(OutputFile, NoFolderGivesNoFile)
{
    const BatchItem item = addItem();
    item->destinationPath = FileRef();
    EXPECT_EQ(outputName(item), "<none>");

    item->destinationPath = FileRef(folder + "/out");
    touch(folder + "/out/Converted");
    Preferences::shared().PrefUseSubFolder = true;
    EXPECT_EQ(outputName(item), "<none>") << "a file stands where the sub-folder should be";
}

// Checked by a pass over the list, and against the one index that a start
// of many items keeps.
TEST_F(OutputFile, QueuedAndRunningItemsNeverShareAnOutput)
{
    silenceCompilers();
    for (const bool oneIndex : { false, true }) {
        SCOPED_TRACE(oneIndex ? "one index" : "a pass over the list");
        Properties::batchList.clear();
        // Five sources of one name in different folders, one destination.
        std::vector<BatchItem> items;
        for (const char* sub : { "a", "b", "c", "d", "e" }) {
            QDir().mkpath(folder + "/src/" + sub);
            items.push_back(addItem(QString::fromLatin1(sub) + "/clip.mov"));
        }
        std::optional<PlannedOutputsScope> scope;
        if (oneIndex)
            scope.emplace();
        const auto named = [&](const FileRef& file) { return QDir(folder).relativeFilePath(file.path()); };

        ASSERT_TRUE(createCommandLine(0, QString()));
        items[0]->setStatus(batchObject::kStatusQueued);
        ASSERT_TRUE(createCommandLine(1, QString()));
        items[1]->setStatus(batchObject::kStatusEncoding);
        EXPECT_EQ(named(items[0]->outputFile), "out/clip.mp4");
        EXPECT_EQ(named(items[1]->outputFile), "out/clip_0.mp4");
        EXPECT_TRUE(items[1]->encode_FFmpegCommandLine.endsWith(f(" -y F/out/clip_0.mp4")));
        EXPECT_EQ(named(createOutputFile(items[2]->sourcePath, 2)), "out/clip_1.mp4");

        // The queued item is renamed: its old name is free, its new one taken.
        items[0]->outputFile = FileRef(folder + "/out/renamed.mov");
        ASSERT_TRUE(createCommandLine(0, QString()));
        EXPECT_EQ(named(items[0]->outputFile), "out/renamed.mp4");
        EXPECT_EQ(named(createOutputFile(items[2]->sourcePath, 2)), "out/clip.mp4");
        items[3]->outputFile = FileRef(folder + "/out/renamed.mov");
        EXPECT_EQ(named(createOutputFile(items[3]->sourcePath, 3)), "out/renamed_0.mp4");

        // An item that is neither queued nor running keeps no name.
        items[0]->setStatus(batchObject::kStatusIdle);
        EXPECT_EQ(named(createOutputFile(items[3]->sourcePath, 3)), "out/renamed.mp4");
        items[1]->setStatus(batchObject::kStatusIdle);
        EXPECT_EQ(named(createOutputFile(items[4]->sourcePath, 4)), "out/clip.mp4");
    }
}

// Segmented outputs with real ffmpeg: a pattern one of whose segment files
// exists is taken, and so is the list file, so nothing of the user's is
// overwritten.
TEST_F(OutputFile, SegmentsAndTheirListNeverOverwriteFiles)
{
    if (!TestSupport::haveProgram("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString clip = TestSupport::makeMedia("segments source.mov",
        { "-f", "lavfi", "-i", "testsrc2=size=64x48:rate=10:duration=2", "-c:v", "mpeg4" });
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_TRUE(QFile::copy(clip, folder + "/src/clip.mov"));
    silenceCompilers();
    sectionCompilers().video = [](qint64) { return QStringLiteral(" -c:v mpeg4"); };
    sectionCompilers().general = compileGeneralOptions;
    const BatchItem item = addItem();
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_SegmentsUse = true;
    advanced.EncodeOption_SegmentFileCountFormat = 1;
    advanced.EncodeOption_SegmentTime = "1";
    advanced.EncodeOption_SegmentGenerateListFile = true;
    advanced.EncodeOption_SegmentListFileFormat = 3;

    // The user's files: a segment of an earlier run and a list of the same names.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(folder + "/out/clip000.mp4", "the user's segment");
    write(folder + "/out/listfile.m3u8", "the user's list");

    ASSERT_TRUE(createCommandLine(0, QString()));
    EXPECT_EQ(QDir(folder).relativeFilePath(item->outputFile.path()), "out/clip%03d_0.mp4");
    const QString line = item->encode_FFmpegCommandLine;
    EXPECT_TRUE(line.contains(f(" -segment_list F/out/listfile_0.m3u8 "))) << line.toStdString();
    int exitCode = -1;
    const QString said = TestSupport::runProgram(
        "ffmpeg", QStringList { "-hide_banner", "-nostdin", "-loglevel", "error" } + words(line), &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();

    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(read(folder + "/out/clip000.mp4"), QByteArray("the user's segment"));
    EXPECT_EQ(read(folder + "/out/listfile.m3u8"), QByteArray("the user's list"));
    EXPECT_GT(QFileInfo(folder + "/out/clip000_0.mp4").size(), 0);
    EXPECT_TRUE(read(folder + "/out/listfile_0.m3u8").contains("clip000_0.mp4"));

    // Once those exist, the next build takes the next names.
    item->outputFile = FileRef();
    ASSERT_TRUE(createCommandLine(0, QString()));
    EXPECT_EQ(QDir(folder).relativeFilePath(item->outputFile.path()), "out/clip%03d_1.mp4");
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(f(" -segment_list F/out/listfile_1.m3u8 ")));
}

} // namespace
