// What the dark palette shows is readable: text at 4.5:1 at least against
// its background, icons and the edges of check boxes and radio buttons at
// 3:1, measured on the pixels the widgets paint. The toolbar is built in the
// light palette and then switched, as the appearance changes at run time.
// Pictures of each go into the build folder.

#include "forms/kit/FormWindow.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "model/AudioObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/main/DropZonePageView.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The share of the pixels of `area` that stand out from `background` by
// `ratio` at least.
double shareAtLeast(const QImage& image, const QRect& area, const QColor& background, double ratio)
{
    int counted = 0;
    int standing = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counted;
            standing += AppearancePalette::contrastRatio(image.pixelColor(x, y), background) >= ratio;
        }
    }
    return counted ? double(standing) / counted : 0;
}

class DarkPaletteContrastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::AppearanceMode = 1;
    }
    void TearDown() override
    {
        AppearancePalette::apply(true);
        ViewTestReset::dropWindowsAndViews();
    }

    static QImage picture(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }
};

} // namespace

TEST_F(DarkPaletteContrastTest, CheckBoxesAndRadioButtonsShowTheirEdge)
{
    QWidget page;
    page.setPalette(AppearancePalette::current());
    page.setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&page);
    auto* check = new QCheckBox(QStringLiteral("Set as default audio stream"), &page);
    auto* radio = new QRadioButton(QStringLiteral("Constant quality factor mode"), &page);
    column->addWidget(check);
    column->addWidget(radio);
    page.show();
    const QImage image = picture(&page, QStringLiteral("contrast-dark-indicators.png"));
    const QColor window = page.palette().color(QPalette::Window);
    ASSERT_TRUE(AppearancePalette::isDark(page.palette()));

    for (QAbstractButton* button : { static_cast<QAbstractButton*>(check), static_cast<QAbstractButton*>(radio) }) {
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        const bool isCheck = button == check;
        const QRect indicator = button->style()->subElementRect(
            isCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        const QRect onPage(button->mapTo(&page, indicator.topLeft()), indicator.size());
        // The edge is a thin ring: a share of the square that stands out.
        EXPECT_GE(shareAtLeast(image, onPage, window, 3.0), 0.10);
        const QRect label(button->mapTo(&page, QPoint(indicator.right() + 4, 0)),
            QSize(button->width() - indicator.width() - 4, button->height()));
        EXPECT_GT(shareAtLeast(image, label, window, 4.5), 0.02) << "the text does not read";
    }
}

TEST_F(DarkPaletteContrastTest, ToolbarAndSidebarPicturesFollowTheSwitchToDark)
{
    Properties::AppearanceMode = 0;
    AppearancePalette::apply(true);
    ImagesArray::InitialiseImages();
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(QStringLiteral("/media/a.mp4"));
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    Properties::batchList << item;
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    Properties::selectedBatch = 0;
    MainWindow window;
    window.show();
    window.form().populateBatchListbox();
    window.form().populateSettingsListbox();
    window.form().PagePanelRight.setPanelIndex(1);
    QApplication::processEvents();
    Properties::AppearanceMode = 1;
    AppearancePalette::apply(false);
    QApplication::processEvents();
    QToolBar* bar = window.toolbar();
    ASSERT_TRUE(AppearancePalette::isDark(bar->palette()))
        << "toolbar " << bar->palette().color(QPalette::Window).name().toStdString() << ", application "
        << QApplication::palette().color(QPalette::Window).name().toStdString() << ", window "
        << window.palette().color(QPalette::Window).name().toStdString();
    for (QAction* action : bar->actions())
        action->setEnabled(true);
    const QImage image = picture(bar, QStringLiteral("contrast-dark-toolbar.png"));
    const QColor background = image.pixelColor(2, 2);
    int checked = 0;
    for (auto* button : bar->findChildren<QToolButton*>()) {
        if (!button->isVisible() || button->icon().isNull() || !button->isEnabled())
            continue;
        SCOPED_TRACE(button->objectName().toStdString() + " " + button->text().toStdString());
        // The icon's square, centred at the top of the button.
        const QSize icon = button->iconSize();
        const QPoint corner = button->mapTo(bar, QPoint((button->width() - icon.width()) / 2, 0));
        EXPECT_GE(shareAtLeast(image, QRect(corner, icon + QSize(0, 8)), background, 3.0), 0.05)
            << "the picture fades away";
        ++checked;
    }
    EXPECT_GE(checked, 5);

    // The sidebar rows' pictures (general, advanced, video, audio).
    const QColor window_ = window.palette().color(QPalette::Window);
    int pictures = 0;
    for (auto* label : window.findChildren<QLabel*>(QStringLiteral("CanvasIcon"))) {
        const QImage icon = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        int readable = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c = icon.pixelColor(x, y);
                if (c.alpha() < 128)
                    continue;
                ++drawn;
                readable += AppearancePalette::contrastRatio(c, window_) >= 3.0;
            }
        }
        if (drawn == 0)
            continue;
        ++pictures;
        EXPECT_GE(double(readable) / drawn, 0.5) << "a sidebar picture fades away";
    }
    EXPECT_GE(pictures, 4);
    picture(&window, QStringLiteral("contrast-dark-mainwindow.png"));
}

TEST_F(DarkPaletteContrastTest, TheDropZoneTileShowsItsEdgeAndLabel)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("contrast-zones"));
    Paths::setApplicationDataFolderOverride(folder);
    DropZonePage::shared().reset();
    DropZonePage::shared().InitiateDropZone();
    // The page lies over the main window's background, as in the program,
    // made in the light appearance and switched to the dark one.
    Properties::AppearanceMode = 0;
    Kleuren::SetColors(true, 0);
    AppearancePalette::apply(true);
    QWidget page;
    page.setAutoFillBackground(true);
    page.resize(DropZonePageView::kTileSize + 40, DropZonePageView::kTileSize + 40);
    auto* view = new DropZonePageView(DropZonePage::shared(), &page);
    view->setGeometry(page.rect());
    page.show();
    QApplication::processEvents();
    Properties::AppearanceMode = 1;
    Kleuren::SetColors(false, 0);
    AppearancePalette::apply(false);
    QApplication::processEvents();
    ASSERT_TRUE(AppearancePalette::isDark(page.palette()));
    const QImage image = picture(&page, QStringLiteral("contrast-dark-dropzone.png"));
    const QColor window = page.palette().color(QPalette::Window);
    const QRect tile = view->visualRect(view->model()->index(0, 0));
    ASSERT_FALSE(tile.isEmpty());
    const QPoint origin = view->viewport()->mapTo(&page, tile.topLeft());
    // The dashed edge along the tile's middle third, left side.
    const QRect edge(origin + QPoint(0, tile.height() / 3), QSize(3, tile.height() / 3));
    EXPECT_GE(shareAtLeast(image, edge, window, 3.0), 0.2);
    // "Add +", its baseline 140 points down the tile.
    const QRect label(origin + QPoint(0, 110), QSize(tile.width(), 36));
    EXPECT_GT(shareAtLeast(image, label, window, 4.5), 0.01);
    DropZonePage::shared().reset();
    Kleuren::resetToStartValues();
    Paths::setApplicationDataFolderOverride(QString());
}
