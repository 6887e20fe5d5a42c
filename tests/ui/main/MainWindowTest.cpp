// The main window in Qt: every page is built, pages and places follow the
// form, dropped files reach the import, and screenshots of the empty window
// and of a window with two items are written to the build folder.

#include "ui/main/MainWindow.h"

#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/Functions_ShowCodecMenu.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/main/BatchListView.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Kleuren::resetToStartValues();
    }

    QStackedWidget* stack(const char* name) const { return window->findChild<QStackedWidget*>(QLatin1String(name)); }

    // Renders the window into the build folder and returns the picture.
    QImage screenshot(const QString& name) const
    {
        QApplication::processEvents();
        const QImage image = window->grab().toImage();
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, BuildsEveryPageAndEveryPlace)
{
    const struct {
        const char* name;
        int pages;
    } panels[] = { { "PagePanelMainWindow", 5 }, { "PagePanelRight", 6 }, { "PagePanelListboxMergingISO", 4 },
        { "PagePanelThickAndThin", 2 } };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(stack(p.name), nullptr);
        EXPECT_EQ(stack(p.name)->count(), p.pages);
    }
    for (MainWindow::Slot s : { MainWindow::Slot::BatchListThick, MainWindow::Slot::BatchListThin,
             MainWindow::Slot::DetailsPane, MainWindow::Slot::SettingsSidebar, MainWindow::Slot::AddSectionButtons,
             MainWindow::Slot::OptionSearch, MainWindow::Slot::PresetRow, MainWindow::Slot::DropZones })
        ASSERT_NE(window->slot(s), nullptr);
    EXPECT_EQ(window->slot(MainWindow::Slot::DetailsPane)->objectName(), "DetailsPaneSlot");
    for (const char* name : { "frontscreenCanvas1", "Canvas15RightIntroCanvas", "Canvas15", "CanvasProgress8",
             "filecountLabel", "ImportProgressBar", "PushButtonCancelImport", "PushButtonInstallFFmpeg",
             "CanvasHorizontalSplitter", "myToolbar" })
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

    // Every page of each panel can be shown.
    MainWindowForm& form = window->form();
    for (int page = 0; page < 6; ++page) {
        form.PagePanelRight.setPanelIndex(page);
        EXPECT_EQ(stack("PagePanelRight")->currentIndex(), page);
    }
    form.PagePanelMainWindow.setPanelIndex(4);
    EXPECT_EQ(stack("PagePanelMainWindow")->currentIndex(), 4);
}

TEST_F(MainWindowTest, RightColumnKeepsItsWidthAndTheSquaresFollowTheForm)
{
    window->form().PagePanelMainWindow.setPanelIndex(1);
    window->show();
    window->resize(1500, 900);
    QApplication::processEvents();
    QWidget* central = window->centralWidget();
    QWidget* right = stack("PagePanelRight");
    EXPECT_EQ(right->width(), 280);
    EXPECT_EQ(right->mapTo(central, QPoint(0, 0)).x(), central->width() - 280);
    EXPECT_EQ(window->form().WindowWidth(), central->width());
    QWidget* square = window->findChild<QWidget*>(QStringLiteral("CanvasProgress1"));
    EXPECT_EQ(square->y() + right->y(), window->form().CanvasProgress1.Top());
    QWidget* home = window->findChild<QWidget*>(QStringLiteral("frontscreenCanvas1"));
    EXPECT_EQ(home->width(), central->height() / 3);
}

TEST_F(MainWindowTest, DroppedFilesReachTheImport)
{
    QList<FileRef> received;
    window->form().ProccesDragItem = [&](const QList<FileRef>& items) { received = items; };
    window->form().PagePanelMainWindow.setPanelIndex(1);
    const QString folder = TestSupport::testFolder(QStringLiteral("drop"));
    const QString one = folder + QStringLiteral("/one clip.mov");
    const QString two = folder + QStringLiteral("/two.mkv");
    for (const QString& path : { one, two }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(one), QUrl::fromLocalFile(two) });
    window->show();
    QWidget* target = window->centralWidget();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].path(), one);
    EXPECT_EQ(received[1].path(), two);

    // On the drop-zone view the window takes nothing.
    received.clear();
    window->form().PagePanelMainWindow.setPanelIndex(4);
    QDropEvent again(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &again);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(MainWindowTest, ScreenshotsOfTheEmptyWindowAndOfTwoItems)
{
    Kleuren::SetColors(true, 0);
    window->show();
    MainWindowForm& form = window->form();
    form.PagePanelMainWindow.setPanelIndex(1);
    form.updateHomeScreen();
    const QImage empty = screenshot(QStringLiteral("mainwindow-empty.png"));
    EXPECT_GE(empty.width(), MainWindowForm::kMinimumWidth);

    for (const char* name : { "/media/first clip.mov", "/media/second clip.mkv" }) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QString::fromUtf8(name));
        Properties::batchList.append(item);
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    form.populateBatchListbox();
    form.updateStatusDisplay();
    form.FadeAndChangePanel(0);
    form.TimerFader.tick();
    const QImage items = screenshot(QStringLiteral("mainwindow-two-items.png"));
    EXPECT_NE(items, empty);
}

TEST_F(MainWindowTest, TheBatchListShowsRealRowsInBothViews)
{
    Kleuren::SetColors(true, 0);
    if (ImagesArray::video22.isEmpty())
        ImagesArray::InitialiseImages();
    MainWindowForm& form = window->form();
    auto* thick = window->slot(MainWindow::Slot::BatchListThick)->findChild<BatchListView*>();
    auto* thin = window->slot(MainWindow::Slot::BatchListThin)->findChild<BatchListView*>();
    ASSERT_NE(thick, nullptr);
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thick->model(), thin->model());

    for (const char* name : { "/media/first clip.mov", "/media/second clip.mkv", "/media/third clip.mp4" }) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QString::fromUtf8(name));
        item->Filesize = QStringLiteral("4.20 MB");
        item->PlayTime = QStringLiteral("00:00:02");
        item->VideoCodec = QStringLiteral("h264");
        item->VideoDisplayInfo = QStringLiteral("H264 1280x720 25 fps");
        item->AudioCodec = QStringLiteral("aac");
        item->AudioDisplayInfo = QStringLiteral("AAC 48000 Hz stereo");
        item->SubtitlesStreamsLanguages = QStringLiteral("N/A");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodePresetName = QStringLiteral("MP4 Container [.mp4]");
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        video->resolution = QStringLiteral("Original");
        video->fps = QStringLiteral("Original");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList.append(item);
    }
    Properties::batchList[1]->setConverting(true);
    Properties::batchList[1]->setStatus(batchObject::kStatusEncoding);
    Properties::batchList[1]->Encoding_Progress = 45.4;
    Properties::batchList[1]->setStatusText(QStringLiteral("Encoding.."));
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    window->show();
    form.populateBatchListbox();
    form.updateStatusDisplay();
    form.FadeAndChangePanel(0);
    form.TimerFader.tick();
    EXPECT_EQ(thick->model()->rowCount(), 3);
    EXPECT_EQ(form.filecountLabel.text(), "3 Files     0 Queued     1 Encoding");

    // A press on the third row makes it the selected item in both tables.
    QApplication::processEvents();
    thick->scrollTo(thick->model()->index(2, 0));
    const QRect third = thick->visualRect(thick->model()->index(2, 0));
    QTest::mouseClick(thick->viewport(), Qt::LeftButton, {}, third.topLeft() + QPoint(100, 60));
    EXPECT_EQ(Properties::selectedBatch, 2);
    EXPECT_EQ(form.NSTableViewThin.SelectedRowIndex(), 2);
    screenshot(QStringLiteral("mainwindow-batch-thick.png"));

    // The compact view shows the same rows.
    form.PushButtonTBThickThin_Action(1);
    form.TimerFaderThickThin.tick();
    QApplication::processEvents();
    EXPECT_TRUE(thin->isVisible());
    EXPECT_TRUE(thin->selectionModel()->isRowSelected(2, QModelIndex()));
    screenshot(QStringLiteral("mainwindow-batch-thin.png"));
}

TEST_F(MainWindowTest, BatchAreaFillsItsPageWhenThePageFirstShowsLater)
{
    // Start-up shows the home screen; the batch page is sized by its stack
    // only when the list first shows it, after the window was laid out.
    window->form().PagePanelMainWindow.setPanelIndex(1);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    window->form().PagePanelMainWindow.setPanelIndex(0);
    QApplication::processEvents();
    QStackedWidget* mainPages = stack("PagePanelMainWindow");
    QStackedWidget* batchArea = stack("PagePanelListboxMergingISO");
    ASSERT_NE(batchArea, nullptr);
    EXPECT_EQ(batchArea->size(), mainPages->currentWidget()->size());
    QStackedWidget* tables = stack("PagePanelThickAndThin");
    EXPECT_EQ(tables->height(), int(window->form().PagePanelThickAndThin.Height()));
    EXPECT_GT(tables->height(), 200);
}

TEST_F(MainWindowTest, SettingsSidebarStaysInsideItsPage)
{
    // The sidebar's view sizes its stack to itself; the window must not take
    // that size back as the sidebar's place, or a view made at a default size
    // before the window was laid out stays too wide to show.
    QWidget* sidebar = window->findChild<QWidget*>(QStringLiteral("SettingsSidebarSlot"));
    ASSERT_NE(sidebar, nullptr);
    for (const QSize size : { QSize(1350, 755), QSize(1500, 900), QSize(1350, 755) }) {
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        // The item settings page is as large as its page panel.
        const QRect page = stack("PagePanelRight")->rect();
        SCOPED_TRACE(size.width());
        EXPECT_TRUE(page.contains(sidebar->geometry())) << sidebar->x() << "," << sidebar->y() << " "
                                                        << sidebar->width() << "x" << sidebar->height();
        EXPECT_EQ(sidebar->width(), 280);
        EXPECT_GT(sidebar->height(), 300);
    }
}

TEST_F(MainWindowTest, StatusCounterShowsItsWholeLine)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* counter = window->findChild<QLabel*>(QStringLiteral("filecountLabel"));
    ASSERT_NE(counter, nullptr);
    window->form().filecountLabel.setText(QStringLiteral("125 Files     12 Queued     8 Encoding"));
    QApplication::processEvents();
    EXPECT_LE(counter->fontMetrics().horizontalAdvance(counter->text()), counter->width());
    EXPECT_GE(counter->x(), 0);
}

TEST_F(MainWindowTest, TheUserPresetButtonSavesTheSelectedItem)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("mainwindowpreset"));
    Paths::setApplicationDataFolderOverride(folder);
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    item->EncodeContainer = QStringLiteral("MKV");
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;
    // The preset row's button reaches its action through the hooks the
    // application sets at start.
    Functions::installCodecMenuHooks();

    window->resize(1350, 755);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->form().PagePanelRight.setPanelIndex(1);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("PushButton3"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Save User preset");
    QWidget* row = window->slot(MainWindow::Slot::PresetRow);
    const QPalette light = row->palette();
    for (int mode : { 0, 1 }) {
        Properties::AppearanceMode = mode;
        QPalette palette = light;
        if (mode == 1) {
            palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
            palette.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
        }
        row->setPalette(palette);
        row->setAutoFillBackground(true);
        row->grab().toImage().save(QStringLiteral(KIVOSET_BINARY_DIR "/presetrow-%1.png").arg(mode ? "dark" : "light"));
    }
    row->setPalette(light);

    ScriptedDialogService dialogs;
    dialogs.answerFile(folder + QStringLiteral("/Mine.prf"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(item->EncodePresetName, "Mine");
    QFile file(folder + QStringLiteral("/Mine.prf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<key>EncodeContainer MKV</key><false/>\r"));
    Paths::setApplicationDataFolderOverride(QString());
}

namespace {

// How far the most distant colour of `area` stands from its most common one
// (the background), in lightness: readable text stands far from it.
int contrastIn(const QImage& area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const int base = QColor(background).lightness();
    int far = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        far = std::max(far, std::abs(QColor(it.key()).lightness() - base));
    return far;
}

} // namespace

// Light and dark: the palette in use follows the appearance, and the texts
// the window draws itself stand out from what they are drawn on: "Import
// Media", the counter, and the rows' texts from the list's palette.
TEST_F(MainWindowTest, EveryTextIsReadableInTheLightAndTheDarkAppearance)
{
    const QPalette original = QApplication::palette();
    if (ImagesArray::video22.isEmpty())
        ImagesArray::InitialiseImages();
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    const char* const outcomes[] = { "Error: Unknown encoder 'dxv'", "Ready", "" };
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip %1.mov").arg(i + 1));
        item->Filesize = QStringLiteral("4.20 MB");
        item->PlayTime = QStringLiteral("00:00:02");
        item->EncodePresetName = QStringLiteral("MOV Container [.mov]");
        item->StatusText = QLatin1String(outcomes[i]);
        item->IsConverted = i == 1;
        Properties::batchList.append(item);
    }
    MainWindowForm& form = window->form();
    auto* thick = window->slot(MainWindow::Slot::BatchListThick)->findChild<BatchListView*>();
    auto* counter = window->findChild<QLabel*>(QStringLiteral("filecountLabel"));
    QWidget* home = window->findChild<QWidget*>(QStringLiteral("frontscreenCanvas1"));
    ASSERT_TRUE(thick && counter && home);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const bool light : { true, false }) {
        SCOPED_TRACE(light ? "light" : "dark");
        Properties::AppearanceMode = light ? 0 : 1;
        form.SetColors(light);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window).lightness() < 128, !light);

        // The home screen.
        form.PagePanelMainWindow.setPanelIndex(1);
        form.updateHomeScreen();
        QApplication::processEvents();
        const QImage homeShot = screenshot(QStringLiteral("mainwindow-home-%1.png").arg(light ? "light" : "dark"));
        const QRect homeArea(home->mapTo(window.get(), QPoint()), home->size());
        EXPECT_GE(contrastIn(homeShot.copy(homeArea)), 100) << "Import Media";

        // The batch list with the outcomes, and the counter.
        form.populateBatchListbox();
        form.updateStatusDisplay();
        form.FadeAndChangePanel(0);
        form.TimerFader.tick();
        // The list fades in over a quarter second: it is judged at full strength.
        QTest::qWait(600);
        // As the screen shows it: over the window's colour.
        const QImage grabbed = screenshot(QStringLiteral("mainwindow-rows-%1.png").arg(light ? "light" : "dark"));
        QImage shot(grabbed.size(), QImage::Format_RGB32);
        shot.fill(QApplication::palette().color(QPalette::Window));
        QPainter(&shot).drawImage(0, 0, grabbed);
        const QRect counterArea(counter->mapTo(window.get(), QPoint()), counter->size());
        EXPECT_GE(contrastIn(shot.copy(counterArea)), 100) << "counter";
        // The rows draw their texts from the list's palette, on the window's
        // colour.
        const QColor rowText = thick->palette().color(QPalette::WindowText);
        const QColor window = QApplication::palette().color(QPalette::Window);
        EXPECT_GE(std::abs(rowText.lightness() - window.lightness()), 150)
            << rowText.name().toStdString() << " on " << window.name().toStdString();
    }
    QApplication::setPalette(original);
}

// "Details View" off hides the details pane and its bar only: the list, the
// sidebar and the rest of the window stay, and the list takes the room.
TEST_F(MainWindowTest, HidingTheDetailsPaneKeepsTheRestOfTheWindow)
{
    Kleuren::SetColors(true, 0);
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
    Properties::batchList.append(item);
    MainWindowForm& form = window->form();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    form.populateBatchListbox();
    form.FadeAndChangePanel(0);
    form.TimerFader.tick();
    QApplication::processEvents();
    QWidget* details = window->slot(MainWindow::Slot::DetailsPane);
    QStackedWidget* tables = stack("PagePanelThickAndThin");
    const int tablesBefore = tables->height();
    EXPECT_TRUE(details->isVisible());

    // What the toolbar's switch does: the bar goes down, then both hide.
    for (int step = 0; step < 120; ++step)
        form.CanvasHorizontalSplitter.MoveSplitter(0, 4);
    form.ContainerDetails1.setVisible(false);
    form.CanvasHorizontalSplitter.setVisible(false);
    QApplication::processEvents();
    screenshot(QStringLiteral("mainwindow-details-hidden.png"));
    EXPECT_TRUE(window->centralWidget()->isVisible());
    EXPECT_TRUE(tables->isVisible());
    EXPECT_TRUE(stack("PagePanelRight")->isVisible());
    EXPECT_FALSE(details->isVisible());
    EXPECT_GT(tables->height(), tablesBefore + 300);

    form.ContainerDetails1.setVisible(true);
    form.CanvasHorizontalSplitter.setVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(details->isVisible());
}

// At its least size the window keeps a whole row of the list, and the bar
// between the list and the details pane follows a drag of the pointer.
TEST_F(MainWindowTest, TheLeastSizeKeepsARowAndTheDividerDrags)
{
    MainWindowForm& form = window->form();
    form.PagePanelMainWindow.setPanelIndex(0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(window->centralWidget()->size(),
        QSize(int(MainWindowForm::kMinimumWidth), int(MainWindowForm::kMinimumHeight)));
    QStackedWidget* tables = stack("PagePanelThickAndThin");
    EXPECT_GE(tables->height(), 170);

    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("CanvasHorizontalSplitter"));
    ASSERT_NE(bar, nullptr);
    const int before = tables->height();
    auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 4), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(200, 64), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(200, 64), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(tables->height(), before + 60);
    screenshot(QStringLiteral("mainwindow-least-size.png"));
}

// The window fits a 1280 × 720 screen (with room for a title bar and a
// frame), and at that size the list, the details pane, the right column and
// the toolbar are all within reach, in both palettes.
TEST_F(MainWindowTest, FitsA1280By720ScreenWithEverythingReachable)
{
    if (ImagesArray::video22.isEmpty())
        ImagesArray::InitialiseImages();
    MainWindowForm& form = window->form();
    for (const char* name : { "/media/first clip.mov", "/media/second clip.mkv" }) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QString::fromUtf8(name));
        item->Filesize = QStringLiteral("4.20 MB");
        item->VideoCodec = QStringLiteral("h264");
        item->VideoDisplayInfo = QStringLiteral("H264 1280x720 25 fps");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->EncodePresetName = QStringLiteral("MP4 Container [.mp4]");
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        item->EncodeVideoStreamsObjects.push_back(video);
        Properties::batchList.append(item);
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    Properties::selectedBatch = 0;
    window->show();
    form.populateBatchListbox();
    form.populateSettingsListbox();
    form.updateStatusDisplay();
    form.FadeAndChangePanel(0);
    form.TimerFader.tick();
    form.PagePanelRight.setPanelIndex(1);

    const QSize screen(1280, 720);
    const QSize decorations(16, 40); // a frame and a title bar
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), screen.width() - decorations.width()) << least.width();
    EXPECT_LE(least.height(), screen.height() - decorations.height()) << least.height();

    for (const int look : { 0, 1 }) {
        SCOPED_TRACE(look == 0 ? "light" : "dark");
        Properties::AppearanceMode = look;
        Kleuren::SetColors(look == 0, 0);
        // The window's own palette: the application's stays as it was for
        // the tests after this one.
        window->setPalette(AppearancePalette::of(look == 0));
        window->resize(screen - decorations);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), screen - decorations);
        const QRect inside = window->rect();
        for (const char* name : { "NSTableViewThick", "DetailsPaneSlot", "SettingsSidebarSlot", "AddSectionButtonsSlot",
                 "PresetRowSlot", "OptionSearchSlot", "filecountLabel" }) {
            SCOPED_TRACE(name);
            auto* w = window->findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            const QRect place(w->mapTo(window.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(inside.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                                << place.height();
        }
        // Every toolbar item is on the bar or behind its extension button.
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("myToolbar"));
        ASSERT_NE(bar, nullptr);
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            if (!button || action->isSeparator())
                continue;
            const QRect place(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(!button->isVisible() || inside.contains(place)) << action->text().toStdString();
        }
        screenshot(QStringLiteral("mainwindow-1280x720-%1.png").arg(look == 0 ? "light" : "dark"));
    }
}

// The compact (thin) rows each show a band of their own thumbnail inside
// their row, nothing of it over the other rows or below the last; and the
// right column keeps the selected item's settings, not the welcome page.
TEST_F(MainWindowTest, ThinRowsKeepTheirThumbnailsAndTheRightColumnKeepsTheItem)
{
    Kleuren::SetColors(true, 0);
    MainWindowForm& form = window->form();
    const QColor colours[] = { QColor(220, 30, 30), QColor(30, 200, 30), QColor(30, 30, 220) };
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip%1.mp4").arg(i));
        item->EncodePresetName = QStringLiteral("MP4 Container [.mp4]");
        QImage thumbnail(300, 168, QImage::Format_RGB32);
        thumbnail.fill(colours[i]);
        item->screenshot = QVariant::fromValue(thumbnail);
        Properties::batchList.append(item);
    }
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    Properties::selectedBatch = 0;
    window->show();
    form.populateBatchListbox();
    form.populateSettingsListbox();
    form.updateStatusDisplay();
    form.FadeAndChangePanel(0);
    form.TimerFader.tick();
    EXPECT_EQ(form.PagePanelRight.panelIndex(), 1);

    form.PushButtonTBThickThin_Action(1);
    form.TimerFaderThickThin.tick();
    QApplication::processEvents();
    EXPECT_EQ(form.PagePanelRight.panelIndex(), 1) << "the welcome page came back";
    auto* thin = window->slot(MainWindow::Slot::BatchListThin)->findChild<BatchListView*>();
    ASSERT_NE(thin, nullptr);
    ASSERT_TRUE(thin->isVisible());
    const QImage rows = thin->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    screenshot(QStringLiteral("mainwindow-thin-thumbnails.png"));
    const auto colourAt = [&](int x, int y) -> int {
        const QColor c = rows.pixelColor(x, y);
        for (int i = 0; i < 3; ++i) {
            if (std::abs(c.red() - colours[i].red()) + std::abs(c.green() - colours[i].green())
                    + std::abs(c.blue() - colours[i].blue())
                < 40)
                return i;
        }
        return -1;
    };
    const QRect last = thin->visualRect(thin->model()->index(2, 0));
    for (int y = 0; y < rows.height(); ++y) {
        int row = -1;
        for (int i = 0; i < 3; ++i) {
            if (thin->visualRect(thin->model()->index(i, 0)).contains(QPoint(20, y)))
                row = i;
        }
        for (int x = 12; x < 162; x += 10) {
            const int shown = colourAt(x, y);
            if (shown < 0)
                continue;
            ASSERT_EQ(shown, row) << "the thumbnail of item " << shown << " at " << x << "," << y << " (rows end at "
                                  << last.bottom() << ")";
        }
    }
    // Each row shows its own picture, whole, apart from the next row's:
    // the row's edges show none of it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRect r = thin->visualRect(thin->model()->index(i, 0));
        EXPECT_EQ(colourAt(30, r.center().y()), i);
        EXPECT_EQ(colourAt(30, r.top()), -1);
        EXPECT_EQ(colourAt(30, r.bottom()), -1);
    }
}
