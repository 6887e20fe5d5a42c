// The preferences road through the real program, under a real X server: the
// user opens Preferences from the menu bar, chooses another destination
// folder and the dark look, closes the window, adds a clip and converts it.
// The output lands in the chosen folder, every window is dark at once, and
// the preferences file keeps both choices.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "forms/kit/FormWindow.h"
#include "forms/tools/WindowPreferences.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "ui/kit/AppearancePalette.h"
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
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Road;

namespace {

// A sidebar entry of the preferences window, pressed and let go.
void clickEntry(QWidget* preferences, const char* entry)
{
    QWidget* widget = preferences->findChild<QWidget*>(QLatin1String(entry));
    ASSERT_NE(widget, nullptr) << entry;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
}

} // namespace

TEST(PreferencesRoad, MenuOutputFolderAppearanceAndConvert)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpeg.isEmpty());
    ASSERT_TRUE(QDir().mkpath(clipsFolder()));
    const QString clip = makeClip(QStringLiteral("road clip.mp4"), 1);
    const QString chosen = root() + QStringLiteral("/Chosen Out");
    ASSERT_TRUE(QDir().mkpath(chosen));

    // A user who has used the program before: the system's ffmpeg, the light look.
    ASSERT_TRUE(rememberFFmpeg(ffmpeg));

    KivosetApplication program(QStringList { QStringLiteral("kivoset") });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_EQ(Properties::AppearanceMode, 0);
    ASSERT_FALSE(AppearancePalette::isDark(window->palette()));
    const QString before = Properties::OutputPath.path();
    ASSERT_NE(before, chosen);

    // 1. File ▸ Preferences.
    ASSERT_TRUE(chooseFromMenuBar(window, QStringLiteral("File"), QStringLiteral("Preferences")));
    QWidget* preferences = waitForWindow(QStringLiteral("WindowPreferences"));
    ASSERT_NE(preferences, nullptr);
    screenshot(preferences, QStringLiteral("road-preferences-general-light.png"));

    // 2. Converting ▸ Destination Folder: the chosen folder.
    clickEntry(preferences, "CanvasGeneral1");
    auto* destination = preferences->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(destination, nullptr);
    ASSERT_TRUE(waitFor([&] { return destination->isVisible(); }, 10000));
    onNextModal([&](QWidget* dialog) {
        // The chooser's accept button says what it does.
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept = b;
        }
        EXPECT_TRUE(accept && accept->text() == u"Select");
        chooseFolder(dialog, chosen, QStringLiteral("road-preferences-folder-chooser.png"));
    });
    click(destination);
    ASSERT_TRUE(waitFor([&] { return Properties::OutputPath.path() == chosen; }, 30000))
        << "output folder: " << Properties::OutputPath.path().toStdString();
    auto* shownFolder = preferences->findChild<QLineEdit*>(QStringLiteral("PrefOutputFolder"));
    ASSERT_NE(shownFolder, nullptr);
    EXPECT_EQ(shownFolder->text(), chosen);
    screenshot(preferences, QStringLiteral("road-preferences-converting.png"));

    // 3. General ▸ Mode: Dark, applied at once to every window.
    clickEntry(preferences, "CanvasGeneral");
    auto* dark = preferences->findChild<QRadioButton*>(QStringLiteral("RadioButtonAppearanceDark"));
    ASSERT_NE(dark, nullptr);
    ASSERT_TRUE(waitFor([&] { return dark->isVisible(); }, 10000));
    QTest::mouseClick(dark, Qt::LeftButton, Qt::NoModifier, QPoint(6, dark->height() / 2));
    ASSERT_TRUE(waitFor([&] { return Properties::AppearanceMode == 1; }, 10000));
    QApplication::processEvents();
    EXPECT_TRUE(AppearancePalette::isDark(preferences->palette()));
    EXPECT_TRUE(AppearancePalette::isDark(window->palette()));
    screenGrab(preferences, QStringLiteral("road-preferences-general-dark.png"));

    // 4. The window closes; the choices are in the preferences file.
    preferences->close();
    ASSERT_TRUE(waitFor([&] { return !preferences->isVisible(); }, 10000));
    QFile saved(PreferencesFile::filePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("RadioButtonAppearance 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("<key>outputPath ") + QString(chosen).replace(u' ', QStringLiteral("\\ "))));

    // 5. A clip added now converts into the chosen folder.
    program.requestOpenDocument(clip);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 1 && !Properties::isImportingFiles; }, 60000));
    ASSERT_TRUE(convertAll(window, 120000));
    const QStringList outputs = QDir(chosen).entryList(QDir::Files);
    ASSERT_EQ(outputs.size(), 1) << "in the chosen folder: " << outputs.join(u',').toStdString();
    const QJsonObject facts = probe(chosen + u'/' + outputs.first(), QStringLiteral("format=duration"));
    EXPECT_GT(facts.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(),
        0.5);
    EXPECT_TRUE(QDir(before).entryList(QDir::Files).filter(QStringLiteral("road clip")).isEmpty());
    EXPECT_TRUE(AppearancePalette::isDark(window->palette()));
    EXPECT_TRUE(AppearancePalette::isDark(window->menuBar()->palette()));
    EXPECT_TRUE(AppearancePalette::isDark(window->toolbar()->palette()));
    screenGrab(window, QStringLiteral("road-preferences-main-dark.png"));
    screenshot(window, QStringLiteral("road-preferences-main-dark-painted.png"));
}

int main(int argc, char** argv) { return runTests(argc, argv); }
