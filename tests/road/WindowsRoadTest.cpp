// The settings windows on a desktop with a window manager: over the
// maximised main window, a settings window opens beside the right column,
// in front and with the keyboard; pressing Edit again for a window that
// is open brings it back to the front after the user has clicked the main
// window; Escape closes it, and the arrow keys that follow move through the
// batch list, never the codec popups of the right column. What the window
// manager stacks and activates is read from the X server's root window.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "ui/main/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace Road;

namespace {

// The window ids of a property of the root window, in its order.
QList<quint64> rootWindows(const char* property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QLatin1String(property) });
    xprop.waitForFinished(10000);
    QList<quint64> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    const QString said = QString::fromLatin1(xprop.readAllStandardOutput());
    for (auto it = hex.globalMatch(said); it.hasNext();)
        ids << it.next().captured().mid(2).toULongLong(nullptr, 16);
    return ids;
}

// The window manager's view: `upper` stacked above `lower`, and active.
bool stackedAbove(QWidget* upper, QWidget* lower)
{
    const QList<quint64> stack = rootWindows("_NET_CLIENT_LIST_STACKING");
    const qsizetype u = stack.indexOf(quint64(upper->winId()));
    const qsizetype l = stack.indexOf(quint64(lower->winId()));
    return u >= 0 && l >= 0 && u > l;
}

bool activeOnScreen(QWidget* window)
{
    const QList<quint64> active = rootWindows("_NET_ACTIVE_WINDOW");
    return !active.isEmpty() && active.first() == quint64(window->winId());
}

} // namespace

TEST(WindowsRoad, SettingsWindowsFrontPlaceAndKeys)
{
    const QString clip = makeClip(QStringLiteral("clip.mp4"), 1);
    KivosetApplication program(QStringList { QStringLiteral("kivoset"), clip });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_NO_FATAL_FAILURE(finishFirstRunWindow());
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 1 && !Properties::isImportingFiles; }, 60000));
    window->showMaximized();
    ASSERT_TRUE(waitFor([&] { return window->isMaximized(); }, 10000));
    QTest::qWait(1500); // the list page fades in

    auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThick"));
    ASSERT_NE(list, nullptr);
    const QPoint onRow = list->visualRect(list->model()->index(0, 0)).topLeft() + QPoint(60, 60);
    // The click goes to the widget, past the window manager: the window is
    // brought to the front as the manager does on a user's click.
    const auto clickMainWindow = [&] {
        window->activateWindow();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
        ASSERT_TRUE(waitFor([&] { return activeOnScreen(window); }, 10000)) << "the main window is not active";
    };
    ASSERT_NO_FATAL_FAILURE(clickMainWindow());
    ASSERT_TRUE(waitFor([&] { return window->form().PagePanelRight.panelIndex() == 1; }, 10000));
    QTest::qWait(800);

    for (const char* row : { "Video", "Audio" }) {
        SCOPED_TRACE(row);
        const QString windowName = row == QLatin1String("Video") ? QStringLiteral("WindowVideoSettings")
                                                                  : QStringLiteral("WindowAudioSettings");
        QPushButton* edit = nullptr;
        ASSERT_TRUE(waitFor([&] { return (edit = sidebarEdit(window, QLatin1String(row))) != nullptr; }, 10000));
        click(edit);
        QWidget* settings = waitForWindow(windowName);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(waitFor([&] { return activeOnScreen(settings) && stackedAbove(settings, window); }, 10000))
            << "the window did not open in front";
        QTest::qWait(500);
        // Beside the right column, left of it, not over the sidebar and not
        // in the screen's corner.
        const int columnLeft = window->mapToGlobal(QPoint(window->width() - int(MainWindowForm::kRightColumnWidth), 0)).x();
        const QRect frame = settings->frameGeometry();
        EXPECT_LE(frame.right(), columnLeft) << "at " << frame.x() << "," << frame.y();
        EXPECT_GT(frame.left(), 0);
        screenGrab(window, QStringLiteral("windows-road-%1-opened.png").arg(QLatin1String(row)));

        // The user clicks the main window, then Edit again: the open window
        // comes back to the front with the keyboard.
        ASSERT_NO_FATAL_FAILURE(clickMainWindow());
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        EXPECT_TRUE(waitFor([&] { return activeOnScreen(settings) && stackedAbove(settings, window); }, 10000))
            << "Edit on an open window left it behind";
        QTest::qWait(500); // the window paints itself in front
        screenGrab(window, QStringLiteral("windows-road-%1-edit-again.png").arg(QLatin1String(row)));

        // Escape closes it; the keyboard is the list's, and arrow keys leave
        // the codec as it is.
        const QString codec = Properties::batchList[0]->EncodeVideoStreamsObjects.empty()
            ? QString()
            : Properties::batchList[0]->EncodeVideoStreamsObjects.front()->codec;
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == settings ? focused : settings, Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !settings->isVisible(); }, 10000)) << "Escape left the window open";
        EXPECT_TRUE(waitFor([&] { return activeOnScreen(window) && QApplication::focusWidget() == list; }, 10000))
            << "the keyboard is with "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nobody");
        for (Qt::Key key : { Qt::Key_Down, Qt::Key_Up, Qt::Key_Down })
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::qWait(300);
        if (!codec.isEmpty())
            EXPECT_EQ(Properties::batchList[0]->EncodeVideoStreamsObjects.front()->codec, codec);
    }
}

int main(int argc, char** argv) { return runTests(argc, argv); }
