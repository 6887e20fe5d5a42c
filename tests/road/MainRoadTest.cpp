// The main road through the real program, under a real X server: files given
// on the command line are listed, two of them get another target through
// the container and preset menu, the toolbar's Start converts them, a long
// encode is cancelled from its row, a droplet request from a second kivoset
// process lands in its own folder, and the window is photographed.
//
// The program runs in this process (the same application object and start-up
// as the kivoset executable), so that the clicks are real events on its
// widgets; the second start is the built kivoset executable itself. Every
// folder the program touches is a scratch folder of this run.

#include "road/RoadSupport.h"

#include "app/KivosetApplication.h"
#include "app/SingleInstance.h"
#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/BatchListCells.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "ui/main/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Road;

namespace {

// Every file below `folder`, as paths relative to it.
QSet<QString> filesBelow(const QString& folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

struct Probe {
    QStringList streams; // codec types in order
    QString format;
    double duration = 0;
};

Probe probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "stream=codec_type:format=duration,format_name", "-of", "json", path });
    ffprobe.waitForFinished(30000);
    const QJsonObject doc = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Probe result;
    for (const QJsonValue& stream : doc.value(QStringLiteral("streams")).toArray())
        result.streams << stream.toObject().value(QStringLiteral("codec_type")).toString();
    result.duration = doc.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
    result.format = doc.value(QStringLiteral("format")).toObject().value(QStringLiteral("format_name")).toString();
    return result;
}

// The running ffmpeg processes that write below `folder`.
int ffmpegProcessesWriting(const QString& folder)
{
    int count = 0;
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(entry.filePath() + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.startsWith("ffmpeg") || line.contains("/ffmpeg\0"))
            count += line.contains(folder.toUtf8());
    }
    return count;
}

void clickToolbarItem(QToolBar* toolbar, const QString& label)
{
    QAction* action = toolbarAction(toolbar, label);
    ASSERT_NE(action, nullptr) << "no toolbar item " << label.toStdString();
    QWidget* button = toolbar->widgetForAction(action);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled()) << label.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(MainRoad, ImportListStartCancelDropletAndScreenshots)
{
    ASSERT_TRUE(QDir().mkpath(clipsFolder()));
    const QStringList clips { makeClip(QStringLiteral("first.mp4"), 1),
        makeClip(QStringLiteral("second clip 'quoted' \"double\" $(touch pwned).mov"), 1),
        makeClip(QStringLiteral("third.mkv"), 2) };
    const QString dropletClip = makeClip(QStringLiteral("droplet source.mp4"), 1);
    const QString longClip = makeClip(QStringLiteral("long.mp4"), 30, QStringLiteral("1280x720"));
    const QSet<QString> clipsBefore = filesBelow(clipsFolder());

    // 1. The program starts with three files as its arguments.
    KivosetApplication program(QStringList { QStringLiteral("kivoset") } + clips);
    SingleInstance::listen(qApp, [](const QStringList& documents) {
        for (const QString& path : documents)
            KivosetApplication::instance()->requestOpenDocument(path);
    });
    program.start();
    MainWindow* window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    MainWindowForm& form = window->form();
    const QString outputFolder = Properties::OutputPath.path();
    ASSERT_FALSE(outputFolder.isEmpty());
    const QSet<QString> outputsBefore = filesBelow(outputFolder);

    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 3 && !Properties::isImportingFiles; }, 60000))
        << "listed: " << Properties::batchList.size();
    EXPECT_EQ(form.NSTableViewThick.rowCount(), 3);
    EXPECT_EQ(form.NSTableViewThin.rowCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Properties::batchList[i]->sourcePath.path(), clips[i]);
    QTest::qWait(1500); // the list page fades in
    screenshot(window, QStringLiteral("road-1-listed.png"));
    // What the X server shows, not only what the widgets would paint: the
    // selected item's sidebar rows are on the screen.
    {
        QWidget* sidebar = window->findChild<QWidget*>(QStringLiteral("SettingsSidebarSlot"));
        ASSERT_NE(sidebar, nullptr);
        ASSERT_GT(form.filterStackView.count(), 0);
        const QImage image = screenGrab(window, QStringLiteral("road-1-screen.png"));
        ASSERT_FALSE(image.isNull());
        const QRect area(sidebar->mapToGlobal(QPoint(0, 0)), QSize(sidebar->width(), 150));
        int dark = 0;
        for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
            for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_GT(dark, 200) << "the sidebar's rows are not on the screen";
    }

    // 2. The second item becomes an MP3 file through the preset row of the
    // item settings page, the first a Matroska file through the menu of its
    // row's target name (the compact list shows the name). New items take the
    // preset chosen last.
    {
        QPoint opened;
        auto* thickList = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThick"));
        ASSERT_NE(thickList, nullptr);
        ASSERT_TRUE(thickList->isVisible());
        const QRect secondRow = thickList->visualRect(thickList->model()->index(1, 0));
        QTest::mouseClick(thickList->viewport(), Qt::LeftButton, Qt::NoModifier, secondRow.topLeft() + QPoint(60, 60));
        ASSERT_TRUE(waitFor([&] { return Properties::selectedBatch == 1; }, 10000));
        auto* presetCanvas = window->findChild<QWidget*>(QStringLiteral("CanvasPreset"));
        ASSERT_NE(presetCanvas, nullptr);
        ASSERT_TRUE(waitFor([&] { return presetCanvas->isVisible() && form.PagePanelRight.panelIndex() == 1; }, 10000));
        QTest::qWait(1000); // the page fades in
        EXPECT_EQ(form.CanvasPresetText(), Properties::batchList[1]->EncodePresetName);
        screenshot(window, QStringLiteral("road-preset-row.png"));
        chooseInPopupMenu(window, { QStringLiteral("Audio Only"), QStringLiteral("MP3 [.mp3]") },
            QStringLiteral("road-menu-preset-row.png"), &opened);
        QTest::mouseClick(presetCanvas, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
        EXPECT_LT((opened - presetCanvas->mapToGlobal(QPoint(0, 0))).manhattanLength(), 4)
            << opened.x() << "," << opened.y();
        EXPECT_EQ(Properties::batchList[1]->EncodeContainer, "MP3");
        EXPECT_EQ(Properties::batchList[1]->EncodePresetName, "MP3 [.mp3]");
        EXPECT_TRUE(Properties::batchList[1]->EncodeVideoStreamsObjects.empty());

        form.PushButtonTBThickThin_Action(1);
        form.TimerFaderThickThin.tick();
        auto* thin = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThin"));
        ASSERT_NE(thin, nullptr);
        ASSERT_TRUE(waitFor([&] { return thin->isVisible(); }, 10000));
        const QRect firstRow = thin->visualRect(thin->model()->index(0, 0));
        const QPoint name(BatchListCells::thinPresetAreaX(thin->viewport()->width()) + 60, firstRow.top() + 14);
        chooseInPopupMenu(window,
            { QStringLiteral("Containers/Format"), QStringLiteral("MATROSKA Container [.mkv]") },
            QStringLiteral("road-menu-row.png"), &opened);
        QTest::mouseClick(thin->viewport(), Qt::LeftButton, Qt::NoModifier, name);
        EXPECT_LT((opened - thin->viewport()->mapToGlobal(QPoint(name.x() - 60, name.y()))).manhattanLength(), 4)
            << opened.x() << "," << opened.y();
        EXPECT_EQ(Properties::selectedBatch, 0);
        EXPECT_EQ(Properties::batchList[0]->EncodeContainer, "MKV");
        EXPECT_EQ(Properties::batchList[0]->EncodePresetName, "MATROSKA Container [.mkv]");
        EXPECT_EQ(Properties::batchList[2]->EncodeContainer, "MOV");
        form.PushButtonTBThickThin_Action(0);
        form.TimerFaderThickThin.tick();
        ASSERT_TRUE(waitFor([&] { return thickList->isVisible(); }, 10000));
    }

    // 3. Start on the toolbar (the Convert item's first segment) converts all
    // three.
    ASSERT_TRUE(convertAll(window, 120000));
    ASSERT_TRUE(std::all_of(Properties::batchList.begin(), Properties::batchList.end(),
        [](const BatchItem& item) { return item->runSnapshot().IsConverted; }))
        << "first line: " << Properties::batchList[0]->encode_FFmpegCommandLine.toStdString()
        << "\nstatus: " << Properties::batchList[0]->runSnapshot().StatusText.toStdString();
    QSet<QString> expectedOutputs = outputsBefore;
    for (int i = 0; i < 3; ++i) {
        const BatchItem& item = Properties::batchList[i];
        const QString output = item->outputFile.path();
        SCOPED_TRACE(output.toStdString());
        ASSERT_TRUE(QFileInfo(output).isFile());
        EXPECT_TRUE(output.startsWith(outputFolder + QLatin1Char('/')));
        const Probe facts = probe(output);
        EXPECT_EQ(facts.streams, (i == 1 ? QStringList { "audio" } : QStringList { "video", "audio" }));
        EXPECT_EQ(facts.format, (QStringList { "matroska,webm", "mp3", "mov,mp4,m4a,3gp,3g2,mj2" }[i]));
        EXPECT_TRUE(output.endsWith((QStringList { ".mkv", ".mp3", ".mov" }[i])));
        EXPECT_NEAR(facts.duration, i == 2 ? 2.0 : 1.0, 0.2);
        expectedOutputs.insert(QDir(outputFolder).relativeFilePath(output));
    }
    EXPECT_EQ(filesBelow(outputFolder), expectedOutputs);
    EXPECT_EQ(filesBelow(clipsFolder()), clipsBefore);
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/pwned")));
    screenshot(window, QStringLiteral("road-2-converted.png"));

    // 4. A longer encode is cancelled half-way with its row's Cancel, clicked
    // where the row paints it.
    program.requestOpenDocument(longClip);
    ASSERT_TRUE(waitFor([&] { return Properties::batchList.size() == 4 && !Properties::isImportingFiles; }, 60000));
    const BatchItem longItem = Properties::batchList[3];
    auto* thick = window->findChild<QAbstractItemView*>(QStringLiteral("NSTableViewThick"));
    ASSERT_NE(thick, nullptr);
    ASSERT_TRUE(thick->isVisible());
    const QModelIndex longRow = thick->model()->index(3, 0);
    thick->scrollTo(longRow);
    QApplication::processEvents();
    const QRect rowRect = thick->visualRect(longRow);
    // The row's own Start (the others, converted already, stay as they are).
    QTest::mouseClick(thick->viewport(), Qt::LeftButton, Qt::NoModifier,
        rowRect.topLeft() + QPoint(rowRect.width() - 69 + 12, 145));
    ASSERT_TRUE(waitFor(
        [&] { return longItem->isConverting() && longItem->runSnapshot().Encoding_Progress >= 5; }, 60000))
        << longItem->runSnapshot().StatusText.toStdString();
    ASSERT_LT(longItem->runSnapshot().Encoding_Progress, 90);
    EXPECT_EQ(ffmpegProcessesWriting(outputFolder), 1);
    const QPoint cancelAt = rowRect.topLeft() + QPoint(rowRect.width() - 74 + 12, 145);
    screenshot(window, QStringLiteral("road-3-encoding.png"));
    QTest::mouseClick(thick->viewport(), Qt::LeftButton, Qt::NoModifier, cancelAt);
    ASSERT_TRUE(waitFor([&] { return !longItem->isConverting() && longItem->status == batchObject::kStatusIdle; }, 60000));
    EXPECT_FALSE(longItem->runSnapshot().IsConverted);
    EXPECT_TRUE(waitFor([&] { return ffmpegProcessesWriting(outputFolder) == 0; }, 10000));
    // The preference (on by default) removes what a cancelled encode wrote.
    ASSERT_TRUE(Preferences::shared().PrefDeleteTargetFile);
    EXPECT_EQ(filesBelow(outputFolder), expectedOutputs);
    EXPECT_EQ(filesBelow(clipsFolder()), clipsBefore);

    // 5. A droplet request from a second start lands in its own folder.
    const QString dropletFolder = root() + QStringLiteral("/droplet out");
    ASSERT_TRUE(QDir().mkpath(dropletFolder));
    QString folderField = dropletFolder;
    folderField.replace(QLatin1Char('/'), QStringLiteral("°°°"));
    const QString request
        = dropletClip + QStringLiteral(" +-+MOV Container [.mov]+-+0+-+1+-+") + folderField + QStringLiteral("+-+0");
    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(KIVOSET_BINARY_DIR "/bin/kivoset"), { request });
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    ASSERT_TRUE(waitFor(
        [&] {
            return !filesBelow(dropletFolder).isEmpty() && Properties::batchList.size() == 5
                && Properties::batchList[4]->runSnapshot().IsConverted;
        },
        120000))
        << "items: " << Properties::batchList.size() << ", last status: "
        << (Properties::batchList.isEmpty() ? QString()
                                            : Properties::batchList.last()->runSnapshot().StatusText)
                .toStdString()
        << ", last output: "
        << (Properties::batchList.isEmpty() ? QString() : Properties::batchList.last()->outputFile.path()).toStdString()
        << ", destination: "
        << (Properties::batchList.isEmpty() ? QString() : Properties::batchList.last()->destinationPath.path()).toStdString()
        << ", status " << (Properties::batchList.isEmpty() ? -1 : Properties::batchList.last()->currentStatus())
        << ", line: "
        << (Properties::batchList.isEmpty() ? QString() : Properties::batchList.last()->encode_FFmpegCommandLine)
               .toStdString()
        << ", second start said: " << second.readAll().toStdString();
    const QSet<QString> dropped = filesBelow(dropletFolder);
    ASSERT_EQ(dropped.size(), 1);
    const QString dropletOutput = dropletFolder + QLatin1Char('/') + *dropped.begin();
    EXPECT_TRUE(dropletOutput.endsWith(QStringLiteral(".mov")));
    EXPECT_EQ(probe(dropletOutput).streams, (QStringList { "video", "audio" }));
    // Only the droplet's item ran: the three listed before stay as they were.
    EXPECT_EQ(filesBelow(outputFolder), expectedOutputs);
    EXPECT_EQ(filesBelow(clipsFolder()), clipsBefore);
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/pwned")));

    // 6. The window with its list, thick and thin, and the details pane.
    Properties::selectedBatch = 0;
    form.highlightRow();
    screenshot(window, QStringLiteral("road-thick.png"));
    form.PushButtonTBThickThin_Action(1);
    form.TimerFaderThickThin.tick();
    screenshot(window, QStringLiteral("road-thin.png"));
    form.PushButtonTBThickThin_Action(0);
    form.TimerFaderThickThin.tick();
    if (QWidget* details = window->slot(MainWindow::Slot::DetailsPane))
        screenshot(details, QStringLiteral("road-details.png"));
}

int main(int argc, char** argv) { return Road::runTests(argc, argv); }
