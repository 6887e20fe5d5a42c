// The drop-zone page drawn offscreen, in the light and the dark look: tiles
// at rest, a tile dimming half-way and at its end, the remove cross under
// the pointer, a drag over a tile, the keyboard's focus, the sending page
// and a removed tile fading out. Pictures go into the build folder.

#include "forms/kit/Kleuren.h"
#include "forms/main/DropZonePage.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/ViewTestReset.h"
#include "ui/main/DropZonePageView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

// The view's own drag handlers, reached as the window's drag manager
// reaches them.
class ZoneView : public DropZonePageView {
public:
    using DropZonePageView::DropZonePageView;
    using DropZonePageView::dragEnterEvent;
    using DropZonePageView::dragLeaveEvent;
    using DropZonePageView::dragMoveEvent;
};

class DropZonePageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("zoneview")));
        DropZonePage::shared().reset();
        for (const char* name : { "Web", "Audio", "Archive" }) {
            QFile zone(Paths::dropContainerFolder() + u'/' + QString::fromLatin1(name) + QStringLiteral(".ffc"));
            ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
            zone.write("Preset1 MP4 Container [.mp4]\rPreset2 WAV [.wav]\rAutoStart 1\r");
        }
        DropZonePage::shared().InitiateDropZone();
    }
    void TearDown() override
    {
        DropZonePage::shared().reset();
        Kleuren::resetToStartValues();
        AppearancePalette::apply(true);
        ViewTestReset::dropWindowsAndViews();
        Paths::setApplicationDataFolderOverride(QString());
    }

    static void look(QWidget& frame, bool light)
    {
        Kleuren::SetColors(light, 0);
        AppearancePalette::apply(light);
        frame.setPalette(AppearancePalette::of(light));
        QApplication::processEvents();
    }
    static QImage shot(QWidget& frame, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }
    // The strongest difference from `background` of the pixels of `area`
    // (sum of the three channels): how much of the text drawn there shows.
    static int strongest(const QImage& image, const QRect& area, const QColor& background)
    {
        int most = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                most = std::max(most,
                    std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                        + std::abs(c.blue() - background.blue()));
            }
        }
        return most;
    }
    // The same summed along the cross's diagonal from its top left corner.
    static int crossInk(const QImage& image, QPoint tileCorner, const QColor& card)
    {
        int ink = 0;
        for (int k = 3; k < 18; ++k) {
            const QColor c = image.pixelColor(tileCorner + dropContainer::Canvas9Rect().topLeft() + QPoint(k, k));
            ink += std::abs(c.red() - card.red()) + std::abs(c.green() - card.green())
                + std::abs(c.blue() - card.blue());
        }
        return ink;
    }
    static QList<QVariantAnimation*> running(QWidget* view)
    {
        QList<QVariantAnimation*> found;
        for (QVariantAnimation* animation : view->findChildren<QVariantAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running)
                found << animation;
        }
        return found;
    }
};

} // namespace

TEST_F(DropZonePageViewTest, TilesFadeAndTheCrossHoversInBothLooks)
{
    DropZonePage& page = DropZonePage::shared();
    QWidget frame;
    frame.setAutoFillBackground(true);
    frame.resize(960, 640);
    auto* view = new ZoneView(page, &frame);
    view->setGeometry(frame.rect());
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const auto corner = [&](int row) {
        return view->viewport()->mapTo(&frame, view->visualRect(view->model()->index(row, 0)).topLeft());
    };

    for (const bool light : { true, false }) {
        const QString name = light ? QStringLiteral("light") : QStringLiteral("dark");
        look(frame, light);
        const QColor window = frame.palette().color(QPalette::Window);
        const QColor card = Kleuren::colorDropContainerBackground;

        // At rest: the card in the appearance's colour, its labels readable.
        const QImage rest = shot(frame, QStringLiteral("dropzone-page-rest-%1.png").arg(name));
        EXPECT_EQ(rest.pixelColor(corner(0) + QPoint(40, 30)), card) << name.toStdString();
        const QRect labels(corner(1) + QPoint(12, 41), QSize(68, 170));
        const int labelsAtRest = strongest(rest, labels, window);
        EXPECT_GT(labelsAtRest, 300) << name.toStdString();
        const int crossAtRest = crossInk(rest, corner(0), card);
        EXPECT_GT(crossAtRest, 0);

        // The pointer over the remove cross: drawn at 60 % once the change
        // has eased in, opaque again when the pointer leaves.
        QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(0, 0)).topLeft() + QPoint(22, 22));
        ASSERT_TRUE(page.tileAt(0)->Canvas9Over);
        ASSERT_TRUE(TestSupport::waitFor([&] { return running(view).isEmpty(); }, 10000));
        const QImage hover = shot(frame, QStringLiteral("dropzone-page-hover-%1.png").arg(name));
        const double share = double(crossInk(hover, corner(0), card)) / crossAtRest;
        EXPECT_NEAR(share, 0.6, 0.08) << name.toStdString();
        QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
        EXPECT_FALSE(page.tileAt(0)->Canvas9Over);
        ASSERT_TRUE(TestSupport::waitFor([&] { return running(view).isEmpty(); }, 10000));
        EXPECT_EQ(crossInk(shot(frame, QStringLiteral("dropzone-page-left-%1.png").arg(name)), corner(0), card),
            crossAtRest);

        // Another tile takes files: tile 1 dims to 0.2, eased; half-way it
        // stands between, at the end at a fifth.
        page.tileAt(1)->FadeOutPart();
        page.tileChanged();
        const QList<QVariantAnimation*> fading = running(view);
        ASSERT_EQ(fading.size(), 1);
        fading.first()->pause();
        fading.first()->setCurrentTime(DropZonePageView::kFadeMs / 2);
        const QImage half = shot(frame, QStringLiteral("dropzone-page-fading-%1.png").arg(name));
        const double halfShare = double(strongest(half, labels, window)) / labelsAtRest;
        EXPECT_NEAR(halfShare, 0.6, 0.1) << name.toStdString();
        fading.first()->setCurrentTime(DropZonePageView::kFadeMs);
        const QImage dimmed = shot(frame, QStringLiteral("dropzone-page-dimmed-%1.png").arg(name));
        EXPECT_NEAR(double(strongest(dimmed, labels, window)) / labelsAtRest, 0.2, 0.06) << name.toStdString();
        // The other tiles keep their looks.
        EXPECT_EQ(dimmed.pixelColor(corner(0) + QPoint(40, 30)), card);
        page.tileAt(1)->FadeInPart();
        page.tileChanged();
        ASSERT_TRUE(TestSupport::waitFor([&] { return running(view).isEmpty(); }, 10000));
        EXPECT_EQ(strongest(shot(frame, QStringLiteral("dropzone-page-back-%1.png").arg(name)), labels, window),
            labelsAtRest);

        // A drag of files over a tile edges it in the highlight colour; over
        // the new-zone tile nothing is highlighted, and leaving clears it.
        QMimeData files;
        files.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/clip.mp4")) });
        const QPoint onTile = view->visualRect(view->model()->index(2, 0)).center();
        QDragEnterEvent enter(onTile, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::CopyAction);
        view->dragEnterEvent(&enter);
        EXPECT_TRUE(page.tileAt(2)->dragHighlighted);
        const QImage dragged = shot(frame, QStringLiteral("dropzone-page-drag-%1.png").arg(name));
        EXPECT_EQ(dragged.pixelColor(corner(2) + QPoint(1, 150)), frame.palette().color(QPalette::Highlight));
        QDragMoveEvent overAdd(view->visualRect(view->model()->index(3, 0)).center(), Qt::CopyAction, &files,
            Qt::LeftButton, Qt::NoModifier);
        overAdd.setDropAction(Qt::CopyAction);
        view->dragMoveEvent(&overAdd);
        EXPECT_FALSE(page.tileAt(2)->dragHighlighted);
        EXPECT_FALSE(page.tileAt(3)->dragHighlighted);
        view->dragMoveEvent(&overAdd);
        QDragLeaveEvent leave;
        view->dragLeaveEvent(&leave);
        for (int row = 0; row < 4; ++row)
            EXPECT_FALSE(page.tileAt(row)->dragHighlighted);

        // The keyboard: tabbing into the page rings the first popup, four
        // Tabs later the checkbox, which Space flips.
        view->clearFocus();
        view->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(view->hasFocus());
        EXPECT_EQ(page.tileAt(0)->focusPosition, 0);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Tab);
        EXPECT_EQ(page.tileAt(0)->focusPosition, 4);
        const QImage focused = shot(frame, QStringLiteral("dropzone-page-focus-%1.png").arg(name));
        EXPECT_EQ(focused.pixelColor(corner(0) + QPoint(10, 231)), frame.palette().color(QPalette::Highlight));
        const bool wasOn = page.tileAt(0)->AutoStart;
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_NE(page.tileAt(0)->AutoStart, wasOn);
        QTest::keyClick(view, Qt::Key_Space);
        view->clearFocus();
        EXPECT_EQ(page.tileAt(0)->focusPosition, -1);

        // The sending page: the file's name and the progress of the drop.
        dropContainer& sending = *page.tileAt(0);
        sending.sending = true;
        sending.fileNameSend = QStringLiteral("holiday clip.mov");
        sending.progressMaximum = 2;
        sending.progressValue = 1;
        page.tileChanged();
        const QImage adding = shot(frame, QStringLiteral("dropzone-page-sending-%1.png").arg(name));
        EXPECT_GT(strongest(adding, QRect(corner(0) + QPoint(20, 25), QSize(260, 25)), window), 300)
            << name.toStdString();
        sending.sending = false;
        page.tileChanged();
    }

    // The view lays the tiles out where the page places them.
    const int pageWidth = view->viewport()->width() + DropZonePageView::kInset * 2 - DropZonePageView::kSpacing;
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(view->visualRect(view->model()->index(row, 0)).topLeft()
                - view->visualRect(view->model()->index(0, 0)).topLeft(),
            DropZonePage::tilePlace(row, pageWidth) - DropZonePage::tilePlace(0, pageWidth))
            << row;
    }

    // Removing a zone: its tile fades out where it stood, the tiles behind
    // it slide into their new places.
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Action);
    const QPoint firstPlace = view->visualRect(view->model()->index(0, 0)).topLeft();
    ASSERT_TRUE(page.RemoveDropZone(0));
    EXPECT_EQ(view->model()->rowCount(), 3);
    auto* leaving = view->viewport()->findChild<QLabel*>(QStringLiteral("LeavingTile"));
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->geometry().topLeft(), firstPlace);
    auto* closing = view->findChild<QVariantAnimation*>(QStringLiteral("TilesClosingUp"));
    ASSERT_NE(closing, nullptr);
    ASSERT_EQ(closing->state(), QAbstractAnimation::Running);
    closing->pause();
    // Half-way the tile that was second stands half a step to the right of
    // its new place, over the gap that follows that place at rest; the
    // new-zone tile is on its way up from the second row.
    const QPoint gap = corner(0) + QPoint(DropZonePageView::kTileSize + 2, 3);
    const QColor card = Kleuren::colorDropContainerBackground;
    const QColor window = frame.palette().color(QPalette::Window);
    closing->setCurrentTime(DropZonePageView::kMoveMs / 2);
    const QImage halfWay = shot(frame, QStringLiteral("dropzone-page-closing-up-dark.png"));
    EXPECT_EQ(halfWay.pixelColor(gap), card);
    closing->setCurrentTime(DropZonePageView::kMoveMs);
    ASSERT_TRUE(TestSupport::waitFor([&] { return closing->state() == QAbstractAnimation::Stopped; }, 10000));
    const QImage closed = shot(frame, QStringLiteral("dropzone-page-removing-dark.png"));
    EXPECT_EQ(closed.pixelColor(gap), window);
    EXPECT_EQ(closed.pixelColor(corner(1) + QPoint(40, 30)), card);
    EXPECT_TRUE(TestSupport::waitFor(
        [&] { return !view->viewport()->findChild<QLabel*>(QStringLiteral("LeavingTile")); }, 10000));
}
