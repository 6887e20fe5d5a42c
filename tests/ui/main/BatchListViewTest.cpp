// The batch list on screen: the model follows the batch list, the delegates
// paint a fixture item into an image (the name, the percent and the caption
// show, the selected row looks different), the panel follows the thick/thin
// page.

#include "ui/main/BatchListView.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowSettings.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"
#include "ui/main/BatchListDelegates.h"
#include "ui/main/BatchListModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BatchListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        // Dark text on a light row.
        Kleuren::SetColors(true, 0);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Kleuren::resetToStartValues();
    }

    static BatchItem addFixtureItem(const QString& name)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/") + name);
        item->Filesize = QStringLiteral("1.20 MB");
        item->PlayTime = QStringLiteral("00:00:01");
        item->EncodeFileExtension = QStringLiteral(".mov");
        item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        video->resolution = QStringLiteral("Original");
        video->fps = QStringLiteral("Original");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList << item;
        return item;
    }

    // Paints row `row` with `delegate` into an image of the row's size.
    static QImage paintRow(QStyledItemDelegate& delegate, BatchListModel& model, int row, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), size);
        option.palette = QApplication::palette();
        option.font = QApplication::font();
        delegate.paint(&painter, option, model.index(row, 0));
        return image;
    }

    static int darkPixels(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
            for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        }
        return count;
    }
};

} // namespace

TEST_F(BatchListViewTest, TheModelFollowsTheBatchList)
{
    addFixtureItem(QStringLiteral("a.mp4"));
    addFixtureItem(QStringLiteral("b.mp4"));
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    BatchListModel model;
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "b.mp4");
    EXPECT_EQ(model.index(0, 0).data(BatchListModel::OutputNameRole).toString(), "a.mov");

    addFixtureItem(QStringLiteral("c.mp4"));
    window.populateBatchListbox();
    EXPECT_EQ(model.rowCount(), 3);
    Properties::batchList.move(0, 2);
    window.populateBatchListbox();
    EXPECT_EQ(model.index(2, 0).data().toString(), "a.mp4");
    Properties::batchList.removeFirst();
    window.populateBatchListbox();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "c.mp4");

    int changes = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    window.updateCells();
    window.rebuildCell(1);
    EXPECT_EQ(changes, 2);
}

// Items added to the end of the list become inserted rows: the model is not
// reset, and both views keep their selection, current row and scroll
// position.
TEST_F(BatchListViewTest, AddedItemsAreInsertedKeepingSelectionAndScrollPosition)
{
    for (int i = 0; i < 30; ++i)
        addFixtureItem(QStringLiteral("clip%1.mp4").arg(i));
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.populateBatchListbox();
    BatchListModel model;
    BatchListView thick(BatchListActions::Table::Thick, &model);
    BatchListView thin(BatchListActions::Table::Thin, &model);
    for (BatchListView* view : { &thick, &thin }) {
        view->resize(900, 400);
        view->show();
    }
    window.NSTableViewThick.setSelectedRowIndex(12);
    window.NSTableViewThin.setSelectedRowIndex(12);
    thick.verticalScrollBar()->setValue(10 * 170 + 40);
    thin.verticalScrollBar()->setValue(8 * 31 + 5);
    QCoreApplication::processEvents();
    const int thickScroll = thick.verticalScrollBar()->value();
    const int thinScroll = thin.verticalScrollBar()->value();
    ASSERT_GT(thickScroll, 0);
    ASSERT_GT(thinScroll, 0);

    int resets = 0;
    QList<std::pair<int, int>> inserted;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int first, int last) { inserted.append({ first, last }); });
    for (int batch = 0; batch < 2; ++batch) {
        for (int i = 0; i < 3; ++i)
            addFixtureItem(QStringLiteral("added%1-%2.mov").arg(batch).arg(i));
        window.populateBatchListbox();
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserted, (QList<std::pair<int, int>> { { 30, 32 }, { 33, 35 } }));
    EXPECT_EQ(model.rowCount(), 36);
    EXPECT_EQ(model.index(35, 0).data().toString(), "added1-2.mov");
    EXPECT_EQ(model.index(35, 0).data(BatchListModel::OutputNameRole).toString(), "added1-2.mov");
    for (BatchListView* view : { &thick, &thin }) {
        SCOPED_TRACE(view->objectName().toStdString());
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), 12);
        EXPECT_EQ(view->currentIndex().row(), 12);
        EXPECT_EQ(view->verticalScrollBar()->value(), view == &thick ? thickScroll : thinScroll);
    }
    EXPECT_EQ(window.NSTableViewThick.selectedRows(), QList<int> { 12 });
    EXPECT_EQ(window.NSTableViewThin.selectedRows(), QList<int> { 12 });
    EXPECT_EQ(window.NSTableViewThick.rowCount(), 36);
}

TEST_F(BatchListViewTest, DelegatesPaintTheRowsOfAFixtureItem)
{
    const BatchItem idle = addFixtureItem(QStringLiteral("holiday.mp4"));
    const BatchItem running = addFixtureItem(QStringLiteral("running.mp4"));
    running->setConverting(true);
    running->setStatus(batchObject::kStatusEncoding);
    running->Encoding_Progress = 45.4;
    BatchListModel model;
    BatchListThickDelegate thick;
    BatchListThinDelegate thin;

    const QSize thickSize(900, 170);
    const QSize thinSize(900, 30);
    EXPECT_EQ(thick.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), 170);
    EXPECT_EQ(thin.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), 30);

    const QImage thickIdle = paintRow(thick, model, 0, thickSize);
    const QImage thickRunning = paintRow(thick, model, 1, thickSize);
    // The name in the top band, the caption at the right.
    EXPECT_GT(darkPixels(thickIdle, QRect(40, 8, 120, 16)), 20);
    EXPECT_GT(darkPixels(thickIdle, QRect(900 - 70, 138, 60, 16)), 10);
    // The big percent of the running row.
    EXPECT_GT(darkPixels(thickRunning, QRect(800, 45, 80, 36)), 50);
    EXPECT_EQ(darkPixels(thickIdle, QRect(800, 45, 80, 36)), 0);

    const QImage thinRunning = paintRow(thin, model, 1, thinSize);
    EXPECT_GT(darkPixels(thinRunning, QRect(190, 5, 100, 18)), 20); // the name
    EXPECT_GT(darkPixels(thinRunning, QRect(750, 2, 60, 22)), 20); // "45%"

    // The selected row has its own fill.
    Properties::selectedBatch = 0;
    const QImage thinSelected = paintRow(thin, model, 0, thinSize);
    Properties::selectedBatch = -1;
    const QImage thinPlain = paintRow(thin, model, 0, thinSize);
    EXPECT_NE(thinSelected.pixel(100, 15), thinPlain.pixel(100, 15));
}

TEST_F(BatchListViewTest, ThePanelShowsTheTableOfThePage)
{
    addFixtureItem(QStringLiteral("a.mp4"));
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.populateBatchListbox();
    BatchListPanel panel;
    panel.resize(900, 400);
    EXPECT_EQ(panel.currentWidget(), panel.thickView());
    window.PagePanelThickAndThin.setPanelIndex(1);
    EXPECT_EQ(panel.currentWidget(), panel.thinView());

    // The table's selection shows in the view, and the view's goes to the
    // table.
    window.NSTableViewThin.setSelectedRowIndex(0);
    EXPECT_TRUE(panel.thinView()->selectionModel()->isRowSelected(0, QModelIndex()));
    panel.thickView()->selectionModel()->select(panel.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(window.NSTableViewThick.Selected(0));

    QImage shot(panel.size(), QImage::Format_ARGB32_Premultiplied);
    panel.render(&shot);
    EXPECT_FALSE(shot.isNull());
}

TEST_F(BatchListViewTest, PressesKeysAndADragOnTheViewsReachTheList)
{
    for (const char* name : { "A.mp4", "B.mp4", "C.mp4", "D.mp4" })
        addFixtureItem(QString::fromLatin1(name));
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.populateBatchListbox();
    BatchListPanel panel;
    panel.resize(900, 4 * 170 + 20);
    panel.show();
    BatchListView* thick = panel.thickView();
    QWidget* rows = thick->viewport();
    const auto names = [] {
        QStringList list;
        for (const BatchItem& item : std::as_const(Properties::batchList))
            list << item->sourcePath.name().left(1);
        return list.join(QLatin1Char(','));
    };
    const auto rowPoint = [&](int row, int x, int y) {
        return thick->visualRect(panel.model()->index(row, 0)).topLeft() + QPoint(x, y);
    };

    // A press on a row (away from its buttons) selects its item.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(1, 100, 60));
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_TRUE(window.NSTableViewThick.Selected(1));
    EXPECT_EQ(window.NSTableViewThin.SelectedRowIndex(), 1);

    // Dragging A onto C: B, C, A, D with A selected at its new place.
    QTest::mousePress(rows, Qt::LeftButton, {}, rowPoint(0, 100, 60));
    QMouseEvent move(QEvent::MouseMove, rowPoint(1, 100, 60), rows->mapToGlobal(rowPoint(1, 100, 60)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &move);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, rowPoint(2, 100, 60));
    EXPECT_EQ(names(), "B,C,A,D");
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_TRUE(thick->selectionModel()->isRowSelected(2, QModelIndex()));

    // The remove cross of the selected row, on its release.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(2, 900 - 24 + 6, 14));
    EXPECT_EQ(names(), "B,C,D");
    EXPECT_EQ(Properties::selectedBatch, 2);

    // Delete removes the selected rows, but never a converting item.
    Properties::batchList[1]->setConverting(true);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(0, 100, 60));
    QTest::keyClick(thick, Qt::Key_Delete);
    EXPECT_EQ(names(), "B,C,D");
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(2, 100, 60));
    QTest::keyClick(thick, Qt::Key_Delete);
    EXPECT_EQ(names(), "B,C");
    Properties::batchList[1]->setConverting(false);

    // The start button of the strip, where its caption is painted near the
    // row's right edge, asks the start timer, on its release; the strip's
    // design place at the row's left holds no tool in a wide row.
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(0, 20 + 420, 145));
    EXPECT_NE(window.StartEncodingTimer.RunMode(), TimerMode::Single);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rowPoint(0, 900 - 69 + 12, 145));
    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_EQ(window.StartEncodingTimer.RunMode(), TimerMode::Single);
}

TEST_F(BatchListViewTest, TheThickRowPaintsItsPictures)
{
    ImagesArray::InitialiseImages();
    const BatchItem item = addFixtureItem(QStringLiteral("pictures.mp4"));
    item->VideoCodec = QStringLiteral("h264");
    item->VideoDisplayInfo = QStringLiteral("H264 1280x720 25 fps");
    item->SubtitlesStreamsLanguages = QStringLiteral("N/A");
    item->IsConverted = true;
    BatchListModel model;
    BatchListThickDelegate thick;
    Properties::selectedBatch = 0;
    const QImage row = paintRow(thick, model, 0, QSize(900, 170));
    row.save(QStringLiteral(KIVOSET_BINARY_DIR "/batchlist-thick-row.png"));
    // The video picture of the source column, the output file's tools and
    // the terminal picture of the strip, the remove cross.
    EXPECT_GT(darkPixels(row, QRect(200, 60, 20, 20)), 5);
    EXPECT_GT(darkPixels(row, QRect(900 - 320, 138, 16, 16)), 5);
    EXPECT_GT(darkPixels(row, QRect(900 - 120, 138, 16, 16)), 5);
    EXPECT_GT(darkPixels(row, QRect(900 - 24, 8, 13, 13)), 5);
    // Without an ffmpeg program the target block stays empty.
    Properties::FFmpegPath = FileRef();
    Properties::selectedBatch = -1;
    const QImage bare = paintRow(thick, model, 0, QSize(900, 170));
    EXPECT_EQ(darkPixels(bare, QRect(900 - 340, 32, 330, 130)), 0);
}

// The target name of a row opens the container menu like the mark beside
// it, and the pointer over either is a pointing hand; elsewhere on the row it
// is not, nor over a converting item's row.
TEST_F(BatchListViewTest, TheTargetNameIsAClickableTarget)
{
    addFixtureItem(QStringLiteral("A.mp4"));
    addFixtureItem(QStringLiteral("B.mp4"));
    MainWindowForm& window = FormWindow::instance<MainWindowForm>();
    window.populateBatchListbox();
    BatchListPanel panel;
    panel.resize(900, 2 * 170 + 20);
    panel.show();
    int menus = 0;
    BatchListActions::Show_Codec_Menu = [&menus](int, int) { ++menus; };

    struct Case {
        const char* name;
        bool thin;
        int fromRight; // x measured from the row's right edge
        int y;
        bool target;
    };
    const Case cases[] = {
        { "thick mark", false, 292 - 8, 14, true },
        { "thick name", false, 273 - 60, 14, true },
        { "thick name's end", false, 273 - 200, 14, true },
        { "thick, right of the name", false, 60, 14, false },
        { "thick, below the name", false, 273 - 60, 60, false },
        { "thin name", true, 345 - 60, 16, true },
        { "thin, left of the preset", true, 380, 16, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.PagePanelThickAndThin.setPanelIndex(c.thin ? 1 : 0);
        panel.setCurrentIndex(c.thin ? 1 : 0);
        BatchListView* view = c.thin ? panel.thinView() : panel.thickView();
        QApplication::processEvents();
        const QRect rowRect = view->visualRect(panel.model()->index(1, 0));
        const QPoint at = rowRect.topLeft() + QPoint(rowRect.width() - c.fromRight, c.y);
        QTest::mouseMove(view->viewport(), at);
        QMouseEvent hover(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &hover);
        EXPECT_EQ(view->viewport()->cursor().shape() == Qt::PointingHandCursor, c.target);
        menus = 0;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(menus, c.target ? 1 : 0);
        EXPECT_EQ(Properties::selectedBatch, 1);
    }
    // A converting item shows no target: no pointing hand over its name.
    Properties::batchList[1]->setConverting(true);
    window.PagePanelThickAndThin.setPanelIndex(0);
    panel.setCurrentIndex(0);
    const QRect rowRect = panel.thickView()->visualRect(panel.model()->index(1, 0));
    const QPoint at = rowRect.topLeft() + QPoint(rowRect.width() - 213, 14);
    QMouseEvent hover(QEvent::MouseMove, at, panel.thickView()->viewport()->mapToGlobal(at), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel.thickView()->viewport(), &hover);
    EXPECT_NE(panel.thickView()->viewport()->cursor().shape(), Qt::PointingHandCursor);
    Properties::batchList[1]->setConverting(false);
    BatchListActions::Show_Codec_Menu = nullptr;
}
