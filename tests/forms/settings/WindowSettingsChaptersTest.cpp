// The chapters page of the item settings window: its choices, the chapter
// list's tools and the chapter metadata file that keeps the list.

#include "core/ChapterMetadata.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowSettings.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowSettingsChaptersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        folder = TestSupport::testFolder(QStringLiteral("chapters"));
        first = makeItem(QStringLiteral("first.mov"), QStringLiteral("00:10:30.45"));
        second = makeItem(QStringLiteral("second.mov"), QStringLiteral("00:02:00.00"));
        Properties::batchList = { first, second };
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        for (const BatchItem& item : { first, second })
            QFile::remove(fileOf(item));
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    BatchItem makeItem(const QString& name, const QString& playTime)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(folder + u'/' + name);
        item->PlayTime = playTime;
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeChaptersObjects.push_back(std::make_shared<ChaptersObject>());
        QFile::remove(fileOf(item));
        return item;
    }

    static QString fileOf(const BatchItem& item) { return Paths::chapterMetadataFile(item->sourcePath.path()); }
    static QString fileText(const BatchItem& item)
    {
        QFile file(fileOf(item));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(no file)");
    }
    static void writeFile(const BatchItem& item, const QByteArray& text)
    {
        QFile file(fileOf(item));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static WindowSettings& window() { return FormWindow::instance<WindowSettings>(); }
    static ListBox& list() { return window().Convert_ChapterListbox; }
    // Title, start and end of every row, "|"-joined.
    static QStringList rows()
    {
        QStringList shown;
        for (int r = 0; r < list().rowCount(); ++r)
            shown << list().rowCells(r).join(u'|');
        return shown;
    }

    QString folder;
    BatchItem first;
    BatchItem second;
};

} // namespace

TEST_F(WindowSettingsChaptersTest, ListToolsGiveTheseRowsAndFileTexts)
{
    using Steps = std::function<void()>;
    const auto add = [] { window().Canvas1.press(); };
    const auto select = [](int row) { return [row] { list().setSelectedRowIndex(row); }; };
    const auto remove = [] { window().Canvas2.press(); };
    const auto every = [](const char* row) { return [row] { window().Convert_ChapterSelector1.setString(row); }; };
    const struct {
        const char* name;
        QString playTime;
        std::vector<Steps> steps;
        QStringList rows;
        QString file;
    } cases[] = {
        { "one chapter over the whole item", "00:10:30.45", { add },
            { "1|Chapter  1|00:00:00.000|00:10:30.450|1/10000" },
            ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/10000\nSTART=0\nEND=6304500\ntitle=Chapter  1\n" },
        { "adding splits the last chapter at its middle", "00:10:30.45", { add, add },
            { "1|Chapter  1|00:00:00.000|00:05:15.225|1/10000", "2|Chapter  2|00:05:15.225|00:10:30.450|1/10000" },
            ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/10000\nSTART=0\nEND=3152250\ntitle=Chapter  1\n"
            "[CHAPTER]\nTIMEBASE=1/10000\nSTART=3152250\nEND=6304500\ntitle=Chapter  2\n" },
        { "adding splits the selected chapter", "00:04:00.00", { add, add, select(0), add },
            { "1|Chapter  1|00:00:00.000|00:01:00.000|1/10000", "2|Chapter  2|00:01:00.000|00:02:00.000|1/10000",
                "3|Chapter  2|00:02:00.000|00:04:00.000|1/10000" },
            {} },
        { "removing the selected chapter", "00:04:00.00", { add, add, select(0), remove },
            { "1|Chapter  2|00:02:00.000|00:04:00.000|1/10000" }, {} },
        { "removing the last chapter", "00:04:00.00", { add, select(0), remove }, {}, {} },
        { "every 5 minutes", "00:10:30.45", { every("Every 5 minutes") },
            { "1|Chapter  1|00:00:00.000|00:05:00.000|1/10000", "2|Chapter  2|00:05:00.000|00:10:00.000|1/10000",
                "3|Chapter  3|00:10:00.000|00:10:30.450|1/10000" },
            {} },
        { "an exact multiple gives no empty last chapter", "00:10:00.00", { every("Every 5 minutes") },
            { "1|Chapter  1|00:00:00.000|00:05:00.000|1/10000", "2|Chapter  2|00:05:00.000|00:10:00.000|1/10000" },
            {} },
        { "an item shorter than the interval", "00:00:01.00", { every("Every minute") },
            { "1|Chapter  1|00:00:00.000|00:00:01.000|1/10000" }, {} },
        { "titles with ffmetadata's special characters", "00:00:01.00",
            { add, [] { list().setCellText(0, 1, QStringLiteral("A=B; #1 \\ two\nlines")); } },
            { "1|A=B; #1 \\ two\nlines|00:00:00.000|00:00:01.000|1/10000" },
            ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/10000\nSTART=0\nEND=10000\n"
            "title=A\\=B\\; \\#1 \\\\ two\\\nlines\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        first->PlayTime = c.playTime;
        ASSERT_TRUE(Functions::Load_WindowChaptersOptions(0));
        for (const Steps& step : c.steps)
            step();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(window().Convert_CreateChapterMarkers.value(), !c.rows.isEmpty());
        EXPECT_EQ(first->EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers, !c.rows.isEmpty());
        window().close();
        if (!c.file.isEmpty())
            EXPECT_EQ(fileText(first), c.file);
        // What the file holds comes back as the same list.
        Functions::Load_WindowChaptersOptions(1);
        Functions::Load_WindowChaptersOptions(0);
        EXPECT_EQ(rows(), c.rows);
    }
}

TEST_F(WindowSettingsChaptersTest, EditsReachTheFileWhicheverWayTheListIsLeft)
{
    const QByteArray exported = ";FFMETADATA1\ntitle=The whole film\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=754\n"
                                "title=Intro\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=754\nEND=120000\ntitle=Main\n";
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        { "closed on the chapters page",
            [] {
                window().PagePanel1.setPanelIndex(WindowSettings::kChaptersPage);
                window().close();
            } },
        { "closed on another page",
            [] {
                window().PagePanel1.setPanelIndex(WindowSettings::kGeneralPage);
                window().close();
            } },
        { "another item selected",
            [] {
                Properties::selectedBatch = 1;
                Functions::Load_WindowChaptersOptions(1);
            } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TearDown();
        SetUp();
        writeFile(first, exported);
        ASSERT_TRUE(Functions::Load_WindowChaptersOptions(0));
        EXPECT_EQ(rows(),
            QStringList({ "1|Intro|00:00:00.000|00:00:00.754|1/1000", "2|Main|00:00:00.754|00:02:00.000|1/1000" }));
        list().setCellText(1, 1, QStringLiteral("Main part"));
        way.leave();
        EXPECT_TRUE(fileText(first).contains(QStringLiteral("title=Main part\n"))) << fileText(first).toStdString();
    }

    // A list left as it was loaded leaves the file as ffmpeg wrote it.
    TearDown();
    SetUp();
    writeFile(first, exported);
    Functions::Load_WindowChaptersOptions(0);
    window().close();
    EXPECT_EQ(fileText(first), QString::fromUtf8(exported));
}

TEST_F(WindowSettingsChaptersTest, TheLoaderFillsThePageAndMarkersKeepALoadedList)
{
    first->ChaptersStreams = QStringLiteral(
        "  Chapter #0:0: start 0.000000, end 0.754000  \nChapter #0:1: start 0.754000, end 120.000000\nlast piece");
    ChaptersObject& chapters = *first->EncodeChaptersObjects.front();
    chapters.ChaptersSelected = 1;
    chapters.ChaptersEncodeSelectedChapter = true;
    chapters.ChaptersCreateChapterMarkers = true;
    writeFile(first, "[CHAPTER]\nstart=90\nEND=95\nTitle=No time base\n");

    ASSERT_TRUE(Functions::Load_WindowChaptersOptions(0));
    WindowSettings& w = window();
    EXPECT_EQ(w.Convert_ChapterSelector.rows(),
        QStringList({ "Chapter #0:0: start 0.000000, end 0.754000", "Chapter #0:1: start 0.754000, end 120.000000" }));
    EXPECT_EQ(w.Convert_ChapterSelector.SelectedRowIndex(), 1);
    EXPECT_TRUE(w.Convert_ChaptersEncodeSelectedChapter.enabled());
    EXPECT_TRUE(w.Convert_ChaptersEncodeSelectedChapter.value());
    EXPECT_TRUE(w.Convert_CreateChapterMarkers.value());
    EXPECT_EQ(rows(), QStringList({ "1|No time base|00:01:30.000|00:01:35.000|" })) << "the file's list stays";
    EXPECT_EQ(w.Convert_ChapterSelector1.text(), "None");

    // Choices write the item's chapter settings.
    w.Convert_ChapterSelector.setSelectedRowIndex(0);
    w.Convert_NotCopyChapters.setValue(true);
    EXPECT_EQ(chapters.ChaptersSelected, 0);
    EXPECT_TRUE(chapters.ChaptersNotCopyChapters);

    // Markers asked for with no list to make them from: one a minute.
    first->ChaptersStreams.clear();
    QFile::remove(fileOf(first));
    chapters.ChaptersCreateChapterMarkers = false;
    Functions::Load_WindowChaptersOptions(0);
    EXPECT_FALSE(w.Convert_ChaptersEncodeSelectedChapter.enabled());
    w.Convert_CreateChapterMarkers.setValue(true);
    EXPECT_EQ(w.Convert_ChapterSelector1.text(), "Every minute");
    EXPECT_EQ(list().rowCount(), 11);
    EXPECT_TRUE(chapters.ChaptersCreateChapterMarkers);

    // An item without a chapters section leaves the page as it is.
    second->EncodeChaptersObjects.clear();
    EXPECT_FALSE(Functions::Load_WindowChaptersOptions(1));
    EXPECT_EQ(list().rowCount(), 11);
}
