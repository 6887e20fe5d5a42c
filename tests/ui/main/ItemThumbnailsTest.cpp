// Thumbnails in the running program: clips imported as the user imports
// them get their pictures once the batch list has painted them, and the list
// and the details pane show those pictures without being asked; a source
// ffmpeg makes no frame of gets the placeholder.

#include "core/Preferences.h"
#include "forms/main/ContainerDetails.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/BatchListCells.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/MainEngineThumbnail.h"
#include "ui/main/BatchListModel.h"
#include "ui/main/BatchListView.h"
#include "ui/main/DetailsPane.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class ItemThumbnailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        m_folder = TestSupport::testFolder(QStringLiteral("thumbnails"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
        Properties::FFmpegPath = FileRef(ffmpeg);
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        RecentItems::clear();
        ImagesArray::InitialiseImages();
        Kleuren::SetColors(true, 0);
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        m_pane.reset();
        m_panel.reset();
        Properties::batchList.clear();
        // Removed items let their jobs go on the event loop.
        QApplication::processEvents();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Kleuren::resetToStartValues();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    QString clip(const QString& name, const QString& source)
    {
        return TestSupport::makeMedia(name,
            { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source, QStringLiteral("-pix_fmt"),
                QStringLiteral("yuv420p") });
    }

    // Imports the files as the add-files dialog does.
    static void importFiles(const QStringList& paths)
    {
        Properties::bestanden.clear();
        for (const QString& p : paths)
            Properties::bestanden.append(FileRef(p));
        Functions::ProcesDroppedFiles();
        ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
    }

    static QImage render(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        widget->render(&image);
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }

    static QImage pictureOf(const batchObject& item) { return MainEngineThumbnail::pictureOf(item); }

    QString m_folder;
    std::unique_ptr<BatchListPanel> m_panel;
    std::unique_ptr<DetailsPane> m_pane;
    int m_canvasRedraws = 0;
};

} // namespace

TEST_F(ItemThumbnailsTest, ImportedClipsGetTheirPicturesInTheListAndTheDetails)
{
    const QString red = clip(QStringLiteral("thumbs-red.mp4"), QStringLiteral("color=c=red:s=320x240:d=1:r=25"));
    const QString blue = clip(QStringLiteral("thumbs-blue.mp4"), QStringLiteral("color=c=blue:s=180x320:d=1:r=25"));
    // Sound only: ffmpeg makes no frame of it.
    const QString sound = TestSupport::makeMedia(QStringLiteral("thumbs-sound.m4a"),
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=d=1") });
    ASSERT_FALSE(red.isEmpty());
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(sound.isEmpty());

    ScriptedDialogService dialogs;
    importFiles({ red, blue, sound });
    ASSERT_EQ(Properties::batchList.size(), 3);
    for (const BatchItem& item : Properties::batchList) {
        // The import makes no picture and no job: the list's first paint does.
        EXPECT_TRUE(pictureOf(*item).isNull());
        EXPECT_TRUE(item->ThumbnailCreator.isAbsent());
    }

    // The main window's batch page: the list over the details of item 0.
    m_panel = std::make_unique<BatchListPanel>();
    m_panel->resize(1070, 620);
    m_panel->show();
    Properties::selectedBatch = 0;
    m_pane = std::make_unique<DetailsPane>(FormWindow::instance<ContainerDetails>());
    m_pane->resize(1073, 420);
    m_pane->show();
    Functions::updateStatusDetailDisplay(0);
    BatchListModel& model = *m_panel->model();
    QSignalSpy redrawnRows(&model, &QAbstractItemModel::dataChanged);
    FormWindow::instance<ContainerDetails>().CanvasScrnsht.addObserver([this](ControlChange change) {
        if (change == ControlChange::Appearance)
            ++m_canvasRedraws;
    });

    const QImage waiting = render(m_panel->thickView()->viewport(), QStringLiteral("thumbnails-waiting.png"));
    // The view asks for the pictures of the rows in sight once it has
    // settled; at most kWorkers jobs run at once, the others wait their turn.
    int mostRunning = 0;
    const auto allIn = [&] {
        mostRunning = std::max(mostRunning, MainEngineThumbnail::runningCount());
        for (const BatchItem& item : Properties::batchList)
            if (pictureOf(*item).isNull())
                return false;
        return true;
    };
    // Nothing but the event loop from here on.
    ASSERT_TRUE(TestSupport::waitFor(allIn, 60000));
    EXPECT_GE(mostRunning, 1);
    EXPECT_LE(mostRunning, MainEngineThumbnail::kWorkers);
    for (const BatchItem& item : Properties::batchList) {
        auto* job = item->ThumbnailCreator.as<MainEngineThumbnail>();
        ASSERT_NE(job, nullptr) << "no job for " << item->sourcePath.name().toStdString();
        TestSupport::waitFor([job] { return job->mTimer.RunMode() == TimerMode::Off; }, 5000);
        EXPECT_EQ(job->mTimer.RunMode(), TimerMode::Off);
    }
    EXPECT_EQ(MainEngineThumbnail::queuedCount(), 0);
    EXPECT_GE(redrawnRows.count(), 1);
    EXPECT_GE(m_canvasRedraws, 1);

    // The model hands the delegates each item's own picture.
    const auto shown = [&model](int row) {
        return pictureOf(*static_cast<const batchObject*>(
            model.index(row, 0).data(BatchListModel::ItemRole).value<const void*>()));
    };
    EXPECT_EQ(shown(0).size(), QSize(300, 224));
    EXPECT_GT(shown(0).pixelColor(150, 112).red(), 200);
    EXPECT_EQ(shown(1).size(), QSize(120, 216));
    EXPECT_GT(shown(1).pixelColor(60, 108).blue(), 200);
    EXPECT_EQ(shown(2), MediaInfoImport::noimageX1());

    // The rows draw the pictures in place of "Creating Thumbnail..": half
    // size, centred on y 90 of each 170-pixel row.
    const QImage rows = render(m_panel->thickView()->viewport(), QStringLiteral("thumbnails-arrived.png"));
    EXPECT_GT(rows.pixelColor(28 + 75, 90).red(), 200);
    EXPECT_GT(rows.pixelColor(28 + 30, 170 + 90).blue(), 200);
    EXPECT_NE(rows.pixelColor(28 + 75, 90), waiting.pixelColor(28 + 75, 90));
    // The details pane shows item 0's picture at its own size.
    const QImage details = render(m_pane.get(), QStringLiteral("thumbnails-details.png"));
    EXPECT_GT(details.pixelColor(13 + 150, 28 + 112).red(), 200);
    EXPECT_LT(details.pixelColor(13 + 150, 28 + 112).blue(), 60);
}

TEST_F(ItemThumbnailsTest, AThinRowStartsOneJobAndAnUnreadableSourceGetsThePlaceholder)
{
    // An item as the import would keep it, whose file ffmpeg cannot read.
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(MediaClips::notAMediaFile());
    item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
    Properties::batchList.append(item);
    FormWindow::instance<MainWindowForm>().populateBatchListbox();

    BatchListModel model;
    BatchListView thin(BatchListActions::Table::Thin, &model);
    thin.resize(900, 200);
    thin.show();
    render(thin.viewport(), QStringLiteral("thumbnails-thin-waiting.png"));
    // The view asks for the row's picture once it has settled after showing.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !item->ThumbnailCreator.isAbsent(); }, 10000));
    auto* job = item->ThumbnailCreator.as<MainEngineThumbnail>();
    ASSERT_NE(job, nullptr);
    render(thin.viewport(), QStringLiteral("thumbnails-thin-waiting.png"));
    EXPECT_EQ(item->ThumbnailCreator.as<MainEngineThumbnail>(), job);

    ASSERT_TRUE(TestSupport::waitFor([job] { return job->mTimer.RunMode() == TimerMode::Off; }, 30000));
    EXPECT_EQ(pictureOf(*item), MediaInfoImport::noimageX1());
    // The row draws the whole placeholder, scaled into the row with a
    // margin of 3 above and below, where the text stood.
    const QImage row = render(thin.viewport(), QStringLiteral("thumbnails-thin-placeholder.png"));
    const QImage& placeholder = MediaInfoImport::noimageX1();
    const int height = BatchListCells::kThinRowHeight - 6;
    const int width = std::min(qRound(double(height) * placeholder.width() / placeholder.height()), 160);
    const QImage drawn = placeholder.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor expected = drawn.pixelColor(width / 2, height / 2);
    const QColor shown = row.pixelColor(12 + width / 2, 3 + height / 2);
    EXPECT_LT(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green())
            + std::abs(shown.blue() - expected.blue()),
        40);
}
