// Images to movie, merging and disc images in their windows: the sequence
// scan over a folder of images, the window's set-up for the chosen image,
// the movie's name and length, the names the merge and the disc image
// suggest, and the faces of the merge and disc windows.

#include "core/Preferences.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/JoinOutputs.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMerging.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class JoinWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        FormWindow::destroyAllInstances();
        WindowIMT::startImagesToMovie = nullptr;
        WindowMerging::startConcat = nullptr;
        WindowMerging::startComplexFilter = nullptr;
        WindowMakeISO::startDiscImage = nullptr;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // A folder holding empty files (and folders, for names ending in "/").
    QString folderWith(const QStringList& names)
    {
        const QString folder = TestSupport::testFolder(QStringLiteral("seq%1").arg(++m_folders));
        for (const QString& name : names) {
            if (name.endsWith(u'/')) {
                QDir(folder).mkpath(name);
                continue;
            }
            QFile file(folder + u'/' + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return folder;
    }

    BatchItem selectItem(const QString& source)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        item->EncodeFileExtension = QStringLiteral(".mov");
        auto video = std::make_shared<VideoObject>();
        video->fps = QStringLiteral("Original");
        video->PixelFormat = QStringLiteral("yuv420p");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        return item;
    }

private:
    int m_folders = 0;
};

} // namespace

TEST_F(JoinWindows, NumberTextOfAFileName)
{
    const std::pair<const char*, const char*> cases[] = { { "image00001.jpg", "00001" },
        { "scene2.take.0010.jpg", "2" }, { "shot_12_0005.png", "0005" }, { "frame_0001_final.jpg", "NA" },
        { "cover.jpg", "NA" } };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(WindowIMT::getNumberSequence(QString::fromUtf8(name)), QString::fromUtf8(number)) << name;
}

TEST_F(JoinWindows, SequenceScanFindsTheFirstAndLastImage)
{
    struct Case {
        const char* name;
        QStringList files;
        const char* chosen;
        const char* first;
        const char* last;
        bool message;
    };
    const Case cases[] = {
        { "by number", { "frame9.png", "frame10.png", "frame11.png" }, "frame10.png", "9", "11", false },
        { "cover first", { "cover.jpg", "p001.jpg", "p002.jpg" }, "p002.jpg", "NA", "002", false },
        { "letter case, other kinds, a folder", { "a0001.JPG", "a0002.jpg", "a0003.png", "a0009.jpg/" }, "a0001.JPG",
            "0001", "0002", false },
        { "gaps", { "img1.png", "img2.png", "img7.png" }, "img1.png", "1", "7", false },
        { "no numbers", { "cover.jpg", "back.jpg" }, "back.jpg", "NA", "NA", true },
        { "alone", { "sunset0001.png" }, "sunset0001.png", "0001", "0001", false },
        { "alone with a hidden file", { "solo0042.png", ".DS_Store" }, "solo0042.png", "0042", "0042", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService dialogs;
        const QString folder = folderWith(c.files);
        const BatchItem item = selectItem(folder + u'/' + QString::fromUtf8(c.chosen));
        WindowIMT& window = FormWindow::instance<WindowIMT>();
        window.target = item;
        window.ScanImageSequenceForFolder(item->sourcePath);
        EXPECT_EQ(item->ITMImportFirstImageNumber, QString::fromUtf8(c.first));
        EXPECT_EQ(item->ITMImportLastImageNumber, QString::fromUtf8(c.last));
        EXPECT_EQ(dialogs.messages().size(), c.message ? 1 : 0);
        if (c.message)
            EXPECT_TRUE(dialogs.messages().front().startsWith(QStringLiteral("No sequencial files found.")));
    }
}

TEST_F(JoinWindows, SetUpForTheChosenImage)
{
    ScriptedDialogService dialogs;
    const QString folder = folderWith({ "frame00001.png", "frame00042.png", "frame00250.png", "IMG_0001.JPG" });
    const BatchItem item = selectItem(folder + QStringLiteral("/frame00042.png"));
    item->EncodeVideoStreamsObjects.front()->fps = QStringLiteral("29.970");
    item->EncodeVideoStreamsObjects.front()->PixelFormat = QStringLiteral("yuva444p10le");
    WindowIMT& window = FormWindow::instance<WindowIMT>();
    window.initialise();
    EXPECT_TRUE(window.shown());
    EXPECT_EQ(window.ImageSourceStart.text(), QStringLiteral("00001"));
    EXPECT_EQ(window.ImageSourceEnd.text(), QStringLiteral("00250"));
    EXPECT_EQ(window.ImageSourceCounterFormat.text(), QStringLiteral("%05d"));
    EXPECT_EQ(window.ImageSourceFPS.text(), QStringLiteral("29.97"));
    EXPECT_EQ(item->EncodeVideoStreamsObjects.front()->fps, QStringLiteral("29.97"));
    EXPECT_TRUE(window.ImageSourceTransparancy.value());
    EXPECT_EQ(item->ITMInputFileForITM, u'"' + folder + QStringLiteral("/frame%05d.png\""));
    window.close();

    // One JPEG alone of its kind: its own number, its extension in lower case.
    const BatchItem jpeg = selectItem(folder + QStringLiteral("/IMG_0001.JPG"));
    window.initialise();
    EXPECT_EQ(window.ImageSourceFPS.text(), QStringLiteral("25"));
    EXPECT_FALSE(window.ImageSourceTransparancy.value());
    EXPECT_EQ(jpeg->ITMInputFileForITM, u'"' + folder + QStringLiteral("/IMG_%04d.jpg\""));

    const std::pair<double, const char*> times[] = { { 0, "00:00:00" }, { 59.9, "00:00:59" }, { 3600, "01:00:00" },
        { 90061, "25:01:01" }, { 360000, "100:00:00" } };
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(WindowIMT::SecondsToTime(seconds), QString::fromUtf8(text));
}

TEST_F(JoinWindows, ImagesToMovieStartNamesTheMovie)
{
    ScriptedDialogService dialogs;
    const QString folder = folderWith({ "sunset0001.png", "sunset0250.png" });
    const BatchItem item = selectItem(folder + QStringLiteral("/sunset0001.png"));
    Properties::OutputPath = FileRef(folder + QStringLiteral("/out"));
    qint64 started = -1;
    WindowIMT::startImagesToMovie = [&](qint64 index) {
        started = index;
        Properties::batchList.at(index)->setStatus(batchObject::kStatusQueued);
    };
    WindowIMT& window = FormWindow::instance<WindowIMT>();
    window.initialise();
    window.imageStartButton.press();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(item->outputFile.path(), folder + QStringLiteral("/out/sunset0001-movie-move.mov"));
    EXPECT_TRUE(item->ITM);
    EXPECT_EQ(item->ITMImageSourceStart, QStringLiteral("0001"));
    EXPECT_EQ(item->ITMImageSourceEnd, QStringLiteral("0250"));
    EXPECT_EQ(item->ITMImageSourceFrameDuration, QStringLiteral("Default"));
    EXPECT_EQ(item->PlayTime, QStringLiteral("00:00:09"));
    EXPECT_FALSE(window.shown());
    EXPECT_FALSE(Properties::isMakeISOorMerging);

    // Asked for a name: a typed extension is not doubled; a cancelled dialog
    // changes nothing; a start taken back in the editor keeps the window.
    Preferences::shared().PrefAskForFileName = true;
    item->setStatus(batchObject::kStatusIdle);
    window.initialise();
    dialogs.answerFiles({});
    window.imageStartButton.press();
    EXPECT_TRUE(window.shown());
    WindowIMT::startImagesToMovie = [&](qint64) {};
    dialogs.answerFile(folder + QStringLiteral("/clip.mov"));
    window.imageStartButton.press();
    EXPECT_EQ(item->outputFile.path(), folder + QStringLiteral("/clip.mov"));
    EXPECT_TRUE(window.shown());
    EXPECT_EQ(dialogs.records().back().chooser.proposedName, QStringLiteral("sunset0001-movie"));
    window.imageStartButton1.press();
    EXPECT_FALSE(window.shown());
}

TEST_F(JoinWindows, SuggestedNamesAndExtensions)
{
    const std::tuple<const char*, const char*, const char*> names[] = { { "holiday.clip.mov", "-merged", "holiday.clip-merged" },
        { "clip", "-merged", "clip" }, { ".hidden", "-DVD", "-DVD" }, { "a/ b.mp4", "-DVD", "ab-DVD" },
        { "sunset0001.png", "-movie", "sunset0001-movie" } };
    for (const auto& [source, tag, suggestion] : names)
        EXPECT_EQ(JoinOutputs::suggestedName(QString::fromUtf8(source), QString::fromUtf8(tag)),
            QString::fromUtf8(suggestion));
    EXPECT_EQ(JoinOutputs::withExtension(QStringLiteral("/d/final"), QStringLiteral(".iso")), QStringLiteral("/d/final.iso"));
    EXPECT_EQ(JoinOutputs::withExtension(QStringLiteral("/d/final.iso"), QStringLiteral(".iso")), QStringLiteral("/d/final.iso"));
    EXPECT_EQ(JoinOutputs::withExtension(QStringLiteral("/d/final.ISO"), QStringLiteral(".iso")), QStringLiteral("/d/final.ISO"));
    EXPECT_EQ(JoinOutputs::withExtension(QStringLiteral("/d/final.mp4"), QStringLiteral(".mov")), QStringLiteral("/d/final.mp4.mov"));
}

TEST_F(JoinWindows, MergeAndDiscWindowFaces)
{
    ScriptedDialogService dialogs;
    const QString folder = folderWith({ "a.mp4" });
    const BatchItem item = selectItem(folder + QStringLiteral("/a.mp4"));
    item->EncodeFileExtension = QStringLiteral(".mp4");
    Properties::isMakeISOorMerging = true;
    WindowMerging& merge = FormWindow::instance<WindowMerging>();
    EXPECT_EQ(merge.Label1.text(), QStringLiteral("Merge Media  Files"));
    EXPECT_FALSE(merge.HUDButtonStartMakeISO1111.enabled());
    merge.show();
    dialogs.answerFiles({});
    merge.HUDButtonStartMakeISO.press();
    EXPECT_TRUE(merge.HUDButtonStartMakeISO.visible());
    EXPECT_EQ(dialogs.records().back().chooser.proposedName, QStringLiteral("a-merged"));

    // Taken back in the editor: the settings face stays.
    int concat = 0;
    WindowMerging::startConcat = [&](qint64) { ++concat; };
    dialogs.answerFile(folder + QStringLiteral("/joined.mp4"));
    merge.HUDButtonStartMakeISO.press();
    EXPECT_EQ(concat, 1);
    EXPECT_EQ(item->outputFile.path(), folder + QStringLiteral("/joined.mp4"));
    EXPECT_TRUE(merge.HUDButtonStartMakeISO.visible());
    EXPECT_TRUE(Properties::isMakeISOorMerging);

    int filter = 0;
    WindowMerging::startComplexFilter = [&](qint64) {
        ++filter;
        Properties::batchList.first()->setStatus(batchObject::kStatusQueued);
    };
    merge.MergeModeOptions.setSelectedRowIndex(1);
    dialogs.answerFile(folder + QStringLiteral("/joined"));
    merge.HUDButtonStartMakeISO.press();
    EXPECT_EQ(filter, 1);
    EXPECT_EQ(item->outputFile.path(), folder + QStringLiteral("/joined.mp4"));
    EXPECT_FALSE(merge.HUDButtonStartMakeISO.visible());
    EXPECT_TRUE(merge.HUDButtonStopMakeISO.visible());
    EXPECT_FALSE(merge.mergeFilesLabel.visible());
    merge.HUDButtonStopMakeISO.press();
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusStopRequested);
    // The engine closes the window; it opens again in its settings face.
    merge.hide();
    EXPECT_TRUE(merge.HUDButtonStartMakeISO.visible());
    EXPECT_TRUE(merge.MergingCopySubtitles.value());

    item->setStatus(batchObject::kStatusIdle);
    WindowMakeISO& disc = FormWindow::instance<WindowMakeISO>();
    EXPECT_FALSE(disc.VideoDVDWriting.visible());
    EXPECT_EQ(disc.VideoDVDBorders.SelectedRowIndex(), 1);
    disc.show();
    FileRef image;
    WindowMakeISO::startDiscImage = [&](const FileRef& file) { image = file; };
    dialogs.answerFile(folder + QStringLiteral("/final.iso"));
    disc.HUDButtonStartMakeISO1.press();
    EXPECT_EQ(dialogs.records().back().chooser.proposedName, QStringLiteral("a-DVD"));
    EXPECT_EQ(image.path(), folder + QStringLiteral("/final.iso"));
    EXPECT_TRUE(disc.HUDButtonStopMakeISO1.visible());
    EXPECT_FALSE(disc.VideoDVDChapters.enabled());
    EXPECT_TRUE(disc.LabelImageFile.text().endsWith(QStringLiteral("/final.iso")));
    disc.HUDButtonCancelMakeISO1.press();
    EXPECT_FALSE(disc.shown());
    EXPECT_FALSE(Properties::isMakeISOorMerging);
    EXPECT_TRUE(disc.VideoDVDChapters.enabled());
}

// Closing the merge or disc window by its close button or Escape before a
// start is a cancel: the toolbar comes back. While a run goes on the window
// stays, and its Stop ends the run.
TEST_F(JoinWindows, ClosingTheMergeOrDiscWindowBeforeAStartReleasesTheToolbar)
{
    ScriptedDialogService dialogs;
    const QString folder = folderWith({ "a.mp4" });
    const BatchItem item = selectItem(folder + QStringLiteral("/a.mp4"));
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    WindowMerging& merge = FormWindow::instance<WindowMerging>();
    WindowMakeISO& disc = FormWindow::instance<WindowMakeISO>();
    const auto opened = [&](FormWindow& window) {
        Properties::isMakeISOorMerging = true;
        main.ToolbarFadeIn(1, true);
        window.show();
    };

    for (FormWindow* window : std::initializer_list<FormWindow*> { &merge, &disc }) {
        SCOPED_TRACE(window->className().toStdString());
        opened(*window);
        ASSERT_FALSE(main.ToolbarItemEnabled.value(QStringLiteral("Convert")));
        window->close();
        EXPECT_FALSE(window->shown());
        EXPECT_FALSE(Properties::isMakeISOorMerging);
        EXPECT_TRUE(main.ToolbarItemEnabled.value(QStringLiteral("Convert")));
        EXPECT_TRUE(main.ToolbarItemEnabled.value(QStringLiteral("Add")));
    }

    // A merge under way: the close is refused and nothing is released.
    opened(merge);
    WindowMerging::startConcat = [&](qint64) { item->setStatus(batchObject::kStatusQueued); };
    merge.MergeModeOptions.setSelectedRowIndex(0);
    dialogs.answerFile(folder + QStringLiteral("/joined.mp4"));
    merge.HUDButtonStartMakeISO.press();
    ASSERT_TRUE(merge.HUDButtonStopMakeISO.visible());
    merge.close();
    EXPECT_TRUE(merge.shown());
    EXPECT_TRUE(Properties::isMakeISOorMerging);
    EXPECT_FALSE(main.ToolbarItemEnabled.value(QStringLiteral("Convert")));
    // The engine ends it: hidden, then closed.
    merge.hide();
    merge.close();
    EXPECT_FALSE(merge.shown());
    item->setStatus(batchObject::kStatusIdle);

    opened(disc);
    FileRef image;
    WindowMakeISO::startDiscImage = [&](const FileRef& file) { image = file; };
    dialogs.answerFile(folder + QStringLiteral("/final.iso"));
    disc.HUDButtonStartMakeISO1.press();
    ASSERT_TRUE(disc.HUDButtonStopMakeISO1.visible());
    disc.close();
    EXPECT_TRUE(disc.shown());
    EXPECT_FALSE(main.ToolbarItemEnabled.value(QStringLiteral("Convert")));
    disc.HUDButtonCancelMakeISO1.press();
    EXPECT_FALSE(disc.shown());
    EXPECT_TRUE(main.ToolbarItemEnabled.value(QStringLiteral("Convert")));
}
