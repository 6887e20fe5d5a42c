// Watch folders and drop zones through the real program, under a real X
// server: the user opens Tools ▸ Watch Folder, adds a folder with "+" and
// the folder chooser, turns watching on, and a clip copied slowly into the
// folder comes out converted once in the output folder; then three drop
// zones are made with the new-zone tile and its dialog, and the page is
// grabbed in the light and the dark look, and with the pointer over a
// zone's remove cross.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/kit/SwitchButton.h"
#include "ui/main/DropZonePageView.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Road;

TEST(WatchAndDropRoad, WatchFolderThroughTheWindowAndThreeDropZones)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpeg.isEmpty());
    ASSERT_TRUE(QDir().mkpath(clipsFolder()));
    const QString clip = makeClip(QStringLiteral("watched clip.mp4"), 2);
    const QString inbox = root() + QStringLiteral("/Watched Inbox");
    ASSERT_TRUE(QDir().mkpath(inbox));

    ASSERT_TRUE(rememberFFmpeg(ffmpeg));

    KivosetApplication program(QStringList { QStringLiteral("kivoset") });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString output = Properties::OutputPath.path();

    // 1. Tools ▸ Watch Folder; 2. "+" and the folder chooser.
    QWidget* watchWindow = addWatchFolder(window, inbox);
    ASSERT_NE(watchWindow, nullptr);
    WindowwatchFolder& form = FormWindow::instance<WindowwatchFolder>();
    EXPECT_EQ(form.watchFolderItem[0]->volumetoWatch, inbox);

    // 3. The switch on.
    auto* onOff = watchWindow->findChild<QAbstractButton*>(QStringLiteral("PrefEnableWatchFolder"));
    ASSERT_NE(onOff, nullptr);
    QTest::mouseClick(onOff, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return form.PrefEnableWatchFolder.state(); }, 10000))
        << onOff->isCheckable() << onOff->isChecked() << onOff->isVisible() << " " << onOff->width() << "x"
        << onOff->height();
    screenGrab(watchWindow, QStringLiteral("road-watchfolder-light.png"));

    // 4. The clip arrives in three parts, a second apart.
    QFile source(clip);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    {
        QFile target(inbox + QStringLiteral("/watched clip.mp4"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        const qsizetype third = bytes.size() / 3;
        for (int part = 0; part < 3; ++part) {
            target.write(part < 2 ? bytes.mid(part * third, third) : bytes.mid(2 * third));
            target.flush();
            waitFor([] { return false; }, 1000);
            EXPECT_TRUE(Properties::batchList.isEmpty());
        }
    }
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 1 && Properties::batchList[0]->IsConverted; },
        180000));
    waitFor([] { return false; }, 9000);
    EXPECT_EQ(Properties::batchList.size(), 1);
    const QStringList outputs = QDir(output).entryList(QDir::Files).filter(QStringLiteral("watched clip"));
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_GT(probe(output + u'/' + outputs.first(), QStringLiteral("format=duration"))
                  .value(QStringLiteral("format"))
                  .toObject()
                  .value(QStringLiteral("duration"))
                  .toString()
                  .toDouble(),
        1.5);
    EXPECT_EQ(QDir(inbox).entryList(QDir::Files), QStringList { QStringLiteral("watched clip.mp4") });
    form.showPage(1);
    QTest::qWait(500);
    EXPECT_TRUE(form.WatchFolderLogArea.text().contains(QStringLiteral("Sent to Kivoset for encoding to ")));
    screenGrab(watchWindow, QStringLiteral("road-watchfolder-log-light.png"));
    form.showPage(0);
    // The watch window steps aside for the drop zones.
    watchWindow->move(900, 620);

    // 5. Three drop zones made with the new-zone tile.
    window->form().PagePanelMainWindow.setPanelIndex(4);
    auto* zones = window->findChild<DropZonePageView*>();
    ASSERT_NE(zones, nullptr);
    ASSERT_TRUE(waitFor([&] { return zones->isVisible(); }, 10000));
    for (const char* name : { "Web", "Audio", "Archive" }) {
        const int newZone = zones->model()->rowCount() - 1;
        const QRect tile = zones->visualRect(zones->model()->index(newZone, 0));
        onNextModal([name](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("TextFieldName"));
            ASSERT_NE(field, nullptr);
            typeInto(field, QString::fromLatin1(name));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(zones->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
        ASSERT_TRUE(waitFor([&] { return zones->model()->rowCount() == newZone + 2; }, 30000)) << name;
    }
    EXPECT_TRUE(QFile::exists(Paths::dropContainerFolder() + QStringLiteral("/Archive.ffc")));
    ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    QTest::qWait(700);
    screenGrab(window, QStringLiteral("road-dropzones-light.png"));
    // The dark look as the program switches to it: the theme colours of
    // the cards with the palette.
    Properties::AppearanceMode = 1;
    window->form().SetColors(false);
    ASSERT_TRUE(AppearancePalette::isDark(QApplication::palette()));
    QTest::qWait(700);
    screenGrab(window, QStringLiteral("road-dropzones-dark.png"));
    // The pointer over the first zone's remove cross draws it fainter.
    const QRect first = zones->visualRect(zones->model()->index(0, 0));
    QTest::mouseMove(zones->viewport(), first.topLeft() + QPoint(22, 22));
    ASSERT_TRUE(waitFor([&] { return DropZonePage::shared().tileAt(0)->Canvas9Over; }, 10000));
    QTest::qWait(500);
    screenGrab(window, QStringLiteral("road-dropzones-hover-dark.png"));
    screenGrab(watchWindow, QStringLiteral("road-watchfolder-dark.png"));
}

int main(int argc, char** argv) { return runTests(argc, argv); }
