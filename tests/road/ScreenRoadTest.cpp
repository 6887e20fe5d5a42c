// What a bare X server (no window manager) shows of the windows that open
// over the main window: the first-run wizard and the popup menus of the
// sidebar's add buttons reach the screen as they paint themselves, not as
// black boxes. The screen is read back from the X server as a whole, the
// way a user sees it.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "model/Properties.h"
#include "ui/main/MainWindow.h"

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Road;

namespace {

struct Match {
    double same = 0; // share of the area that shows what the window paints
    double black = 0; // share of the area that is pure black
};

// How far the screen's `area` shows `painted`, pixel for pixel.
Match compare(const QImage& screen, const QRect& area, const QImage& painted)
{
    const QImage shown = screen.copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage own = painted.convertToFormat(QImage::Format_RGB32).scaled(shown.size());
    int same = 0;
    int black = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y);
            const QRgb o = own.pixel(x, y);
            same += std::abs(qRed(s) - qRed(o)) + std::abs(qGreen(s) - qGreen(o)) + std::abs(qBlue(s) - qBlue(o)) < 24;
            black += (s & 0xFFFFFF) == 0;
        }
    }
    const double pixels = double(shown.width()) * shown.height();
    return { same / pixels, black / pixels };
}

} // namespace

TEST(ScreenRoad, WizardAndSidebarMenusReachTheScreenAsTheyPaint)
{
    const QString clip = makeClip(QStringLiteral("clip.mp4"), 1);
    // A new user: the first-run wizard opens over the main window.
    KivosetApplication program(QStringList { QStringLiteral("kivoset"), clip });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 1 && !Properties::isImportingFiles; }, 60000));
    ASSERT_TRUE(waitFor([&] { return Properties::selectedBatch == 0; }, 10000));

    struct Case {
        const char* name;
        int addButton; // the sidebar's add button that opens the menu; 0 for the wizard
    };
    const Case cases[] = {
        { "wizard", 0 },
        { "subtitle-menu", 3 },
        { "filter-menu", 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shot = QStringLiteral("screen-%1.png").arg(QLatin1String(c.name));
        QRect area;
        QImage painted;
        QImage screen;
        if (c.addButton == 0) {
            QWidget* wizard = waitForWindow(QStringLiteral("WindowIntroduction"));
            ASSERT_NE(wizard, nullptr);
            QTest::qWait(500);
            area = wizard->geometry();
            painted = wizard->grab().toImage();
            screen = screenGrab(window, shot);
        } else {
            // The click returns once the menu has closed.
            whenPopupMenuOpens([&](QMenu* menu) {
                QTest::qWait(500);
                area = menu->geometry();
                painted = menu->grab().toImage();
                screen = screenGrab(window, shot);
                menu->close();
            });
            clickAddButton(window, c.addButton);
            ASSERT_TRUE(waitFor([&] { return !screen.isNull(); }, 30000)) << "the menu did not open";
        }
        ASSERT_FALSE(screen.isNull());
        ASSERT_TRUE(screen.rect().contains(area));
        const Match match = compare(screen, area, painted);
        EXPECT_LT(match.black, 0.5) << "see " << shot.toStdString();
        EXPECT_GT(match.same, 0.9) << "the screen shows " << match.same * 100 << "% of what the window paints, "
                                   << match.black * 100 << "% of it is black; see " << shot.toStdString();
    }
}

int main(int argc, char** argv) { return runTests(argc, argv); }
