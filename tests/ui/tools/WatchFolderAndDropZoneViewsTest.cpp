// The watch-folder window and the drop-zone page in Qt, offscreen: both
// rendered in the light and the dark look (PNGs in the build folder), a
// click on a folder's eye reaching the form, and files dropped on a tile
// through the view's own drag-and-drop events, converted by the real ffmpeg
// with that tile's preset; the new-zone dialog's looks, tab order and keys.

#include "core/Preferences.h"
#include "core/UnattendedRun.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowAskDropZoneName.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/UnattendedSending.h"
#include "ui/kit/AppearancePalette.h"
#include "ui/main/DropZonePageView.h"
#include "ui/tools/WindowAskDropZoneNameView.h"
#include "ui/tools/WindowwatchFolderView.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QListWidget>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The view's own drag-and-drop handlers, reached as the window's drag
// manager reaches them (the offscreen platform has no drag manager).
class ZoneView : public DropZonePageView {
public:
    using DropZonePageView::DropZonePageView;
    using DropZonePageView::dragEnterEvent;
    using DropZonePageView::dragMoveEvent;
    using DropZonePageView::dropEvent;
};

class WatchAndDropViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = TestSupport::testFolder(QStringLiteral("watchdropviews"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Properties::resetToProgramStart();
        QDir().mkpath(m_folder + QStringLiteral("/out"));
        Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
        Preferences::shared() = Preferences();
        DropZonePage::shared().reset();
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        TestSupport::waitFor(
            [] {
                for (const BatchItem& item : std::as_const(Properties::batchList)) {
                    if (item->isConverting() || item->currentStatus() != batchObject::kStatusIdle)
                        return false;
                }
                return true;
            },
            120000);
        FormWindow::destroyAllInstances();
        DropZonePage::shared().reset();
        UnattendedRun::reset();
        AppearancePalette::apply(true);
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setApplicationDataFolderOverride(QString());
        Paths::setTemporaryRootOverride(QString());
    }

    static QImage shot(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = widget->grab().toImage();
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
        return image;
    }

    static void writeZone(const QString& name, const QByteArray& content)
    {
        QFile zone(Paths::dropContainerFolder() + u'/' + name + QStringLiteral(".ffc"));
        ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
        zone.write(content);
    }

    ScriptedDialogService m_dialogs;
    QString m_folder;
};

} // namespace

TEST_F(WatchAndDropViews, TheWatchFolderWindowInBothLooks)
{
    WindowwatchFolder& form = FormWindow::instance<WindowwatchFolder>();
    for (const char* name : { "/Camera Inbox", "/Podcasts" }) {
        const QString folder = m_folder + QLatin1String(name);
        QDir().mkpath(folder);
        ASSERT_TRUE(form.addFolder(folder));
    }
    form.watchFolderItem[1]->WatchFolderPreset = QStringLiteral("MP3 [.mp3]");
    form.ListboxWatchFolders.setCellText(1, 1, QStringLiteral("Encode to MP3 [.mp3]"));
    form.WatchFolderLogArea.setText(
        WindowwatchFolder::logEntry(QDateTime(QDate(2026, 12, 17), QTime(9, 30)),
            m_folder + QStringLiteral("/Camera Inbox/clip.mov"), QStringLiteral("MOV Container [.mov]")));
    std::unique_ptr<QWidget> view(WindowwatchFolderView::make(form));
    view->resize(600, 286);
    view->show();
    auto* list = view->findChild<QListWidget*>(QStringLiteral("ListboxWatchFolders"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);

    for (const bool light : { true, false }) {
        AppearancePalette::apply(light);
        const QString look = light ? QStringLiteral("light") : QStringLiteral("dark");
        form.showPage(0);
        const QImage folders = shot(view.get(), QStringLiteral("watchfolder-folders-%1.png").arg(look));
        EXPECT_EQ(folders.size(), QSize(600, 286));
        form.showPage(1);
        shot(view.get(), QStringLiteral("watchfolder-log-%1.png").arg(look));
        form.showPage(2);
        shot(view.get(), QStringLiteral("watchfolder-options-%1.png").arg(look));
    }
    AppearancePalette::apply(true);

    // A click on the second folder's eye stops watching it.
    form.showPage(0);
    QApplication::processEvents();
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 10, row.center().y()));
    EXPECT_FALSE(form.watchFolderItem[1]->WatchFolderisEnable);
    EXPECT_FALSE(form.watchFolderItem[1]->WatchFolderisRunning());
    EXPECT_TRUE(form.watchFolderItem[0]->WatchFolderisRunning());
}

TEST_F(WatchAndDropViews, FilesDroppedOnATileAreConvertedWithItsPresets)
{
    writeZone(QStringLiteral("Web"), "Preset1 MP4 Container [.mp4]\rPreset2 Disabled\rPreset3 Disabled\r"
                                     "Preset4 Disabled\rPreset5 Disabled\rPreset6 Disabled\rAutoStart 1\r");
    writeZone(QStringLiteral("Audio"), "Preset1 WAV [.wav]\rPreset2 MP3 [.mp3]\rAutoStart 1\r");
    writeZone(QStringLiteral("Archive"), "Preset1 MATROSKA Container [.mkv]\rAutoStart 0\r");
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    QWidget frame;
    frame.resize(1000, 640);
    auto* view = new ZoneView(page, &frame);
    view->setGeometry(frame.rect());
    frame.setAutoFillBackground(true);
    frame.show();
    for (const bool light : { true, false }) {
        AppearancePalette::apply(light);
        frame.setPalette(AppearancePalette::of(light));
        shot(&frame, QStringLiteral("dropzones-%1.png").arg(light ? QStringLiteral("light") : QStringLiteral("dark")));
    }
    AppearancePalette::apply(true);

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed for the drop";
    Properties::FFmpegPath = FileRef(ffmpeg);
    Preferences::shared().PrefSubsAutoAdding = 0;
    RecentItems::clear();
    EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
    MainEngine::installBatchScheduler();
    UnattendedSending::installHooks();
    UnattendedSending::sendingPauseMs = 0;
    FormWindow::instance<MainWindowForm>().show();
    const QString clip = TestSupport::makeMedia(QStringLiteral("dropped tone.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
    ASSERT_FALSE(clip.isEmpty());

    // The tiles stand in the folder's order; find the audio zone's.
    int audio = -1;
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i) {
        if (page.itemForIndex(i)->dropcontainerName == QStringLiteral("Audio"))
            audio = i;
    }
    ASSERT_GE(audio, 0);
    // The drag goes where the window sends it: the widget under the
    // pointer, or the nearest one above it that takes drops.
    const QPoint onTile = view->viewport()->mapTo(&frame, view->visualRect(view->model()->index(audio, 0)).center());
    QWidget* target = frame.childAt(onTile);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    ASSERT_EQ(target, view->viewport());
    const QPoint at = target->mapFrom(&frame, onTile);
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(clip) });
    // The offscreen platform proposes no action of its own: the copy that a
    // file manager's drag proposes is set on each event.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::CopyAction);
    view->dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(Qt::CopyAction);
    view->dragMoveEvent(&move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::CopyAction);
    view->dropEvent(&drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_TRUE(TestSupport::waitFor(
        [] {
            return Properties::batchList.size() == 2 && Properties::batchList[0]->IsConverted
                && Properties::batchList[1]->IsConverted;
        },
        180000))
        << m_dialogs.messages().join(u'\n').toStdString();
    EXPECT_EQ(Properties::batchList[0]->EncodePresetName, "WAV [.wav]");
    EXPECT_EQ(Properties::batchList[1]->EncodePresetName, "MP3 [.mp3]");
    EXPECT_TRUE(QFileInfo(Properties::batchList[0]->outputFile.path()).size() > 0);
    EXPECT_TRUE(Properties::batchList[1]->outputFile.path().endsWith(QStringLiteral(".mp3")));
    const QString said = TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0",
            Properties::batchList[1]->outputFile.path() });
    EXPECT_EQ(said.trimmed(), "mp3");
}

TEST_F(WatchAndDropViews, TheNewZoneDialogTabsFromTheNameToCreateThenCancel)
{
    WindowAskDropZoneName& form = FormWindow::instance<WindowAskDropZoneName>();
    DropZonePage::shared().InitiateDropZone();
    form.Open();
    std::unique_ptr<QWidget> view(WindowAskDropZoneNameView::make(form));
    view->show();
    auto* name = view->findChild<QLineEdit*>(QStringLiteral("TextFieldName"));
    ASSERT_NE(name, nullptr);
    QPushButton* create = nullptr;
    QPushButton* cancel = nullptr;
    for (QPushButton* button : view->findChildren<QPushButton*>())
        (button->text() == QStringLiteral("Create") ? create : cancel) = button;
    ASSERT_TRUE(create && cancel);
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(view->size(), QSize(348, 96));
    EXPECT_FALSE(view->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(cancel->geometry().right() < create->geometry().left());
    // Centred on the main screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((view->frameGeometry().center() - screen.center()).manhattanLength(), 8);
    // The tab order: the name, Create, Cancel.
    EXPECT_EQ(name->nextInFocusChain(), create);
    EXPECT_EQ(create->nextInFocusChain(), cancel);
    // The name field is black on white in both looks.
    for (const bool light : { true, false }) {
        AppearancePalette::apply(light);
        const QImage image = shot(view.get(), QStringLiteral("newzone-dialog-%1.png").arg(light ? "light" : "dark"));
        EXPECT_EQ(image.pixelColor(name->geometry().center() + QPoint(60, 0)), QColor(Qt::white)) << light;
        EXPECT_EQ(name->palette().color(QPalette::Text), QColor(Qt::black));
    }
    AppearancePalette::apply(true);
    // Escape does not close it; Return in the field presses Create.
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(m_dialogs.messages(), QStringList { "Please enter a name for the new Drop Zone." });
    QTest::keyClicks(name, QStringLiteral(" Music "));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(Paths::dropContainerFolder() + QStringLiteral("/Music.ffc")));
    EXPECT_EQ(DropZonePage::shared().numberOfItemsInSection(0), 2);
    EXPECT_FALSE(view->isVisible());
}
