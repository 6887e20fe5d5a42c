// Watch folders and drop zones on the main road, with the real ffmpeg: a
// clip copied slowly into a watched folder is converted once, after it has
// settled, with the folder's preset, outside the folder and without touching
// the source; a clip dropped on a tile with two presets becomes two outputs
// in their formats.

#include "core/Preferences.h"
#include "core/PreferencesFile.h"
#include "core/UnattendedRun.h"
#include "encode/batch/MainEngine.h"
#include "encode/commandline/EncodeFunctions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowwatchFolder.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/UnattendedSending.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(UnattendedSendingResume, WatchingResumesOnlyWhenTheLastPreferencesHadItOn)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("resumewatching"));
    Paths::setApplicationDataFolderOverride(folder);
    const QString path = PreferencesFile::filePath();
    QFile::remove(path);
    EXPECT_FALSE(UnattendedSending::watchingWasOnAtLastRun());
    const std::pair<const char*, bool> files[] = { { "<key>PrefEnableWatchFolder 1</key><false/>\r", true },
        { "<key>prefenablewatchfolder 1</key><false/>\r", true },
        { "<key>PrefEnableWatchFolder 0</key><false/>\r", false },
        { "<key>PrefEnableWatchFolders 1</key><false/>\r", false } };
    for (const auto& [text, on] : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_EQ(UnattendedSending::watchingWasOnAtLastRun(), on) << text;
    }
    Paths::setApplicationDataFolderOverride(QString());
}

class UnattendedSendingRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are needed";
        m_folder = TestSupport::testFolder(QStringLiteral("unattendedsend"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        QDir().mkpath(out());
        Properties::applyStartupValues(FileRef(out()));
        Properties::FFmpegPath = FileRef(ffmpeg);
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        RecentItems::clear();
        EncodeFunctions::sectionCompilers() = EncodeFunctions::SectionCompilers::defaults();
        MainEngine::installBatchScheduler();
        UnattendedSending::installHooks();
        UnattendedSending::sendingPauseMs = 0;
        FormWindow::instance<MainWindowForm>().show();
        m_clip = TestSupport::makeMedia(QStringLiteral("unattended source.mp4"),
            { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libx264", "-c:a", "aac", "-shortest" });
        ASSERT_FALSE(m_clip.isEmpty());
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        TestSupport::waitFor([] { return !anyConverting(); }, 120000);
        FormWindow::destroyAllInstances();
        DropZonePage::shared().reset();
        UnattendedRun::reset();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    QString out() const { return m_folder + QStringLiteral("/out"); }

    static bool anyConverting()
    {
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (item->isConverting() || item->currentStatus() != batchObject::kStatusIdle)
                return true;
        }
        return false;
    }

    static bool allConverted(int count)
    {
        if (Properties::batchList.size() != count)
            return false;
        for (const BatchItem& item : std::as_const(Properties::batchList)) {
            if (!item->IsConverted)
                return false;
        }
        return true;
    }

    // The codec names of the file's streams, video first.
    static QStringList codecs(const QString& path)
    {
        const QString said = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "stream=codec_name", "-of", "json", path });
        QStringList names;
        for (const QJsonValue& stream : QJsonDocument::fromJson(said.toUtf8()).object().value("streams").toArray())
            names << stream.toObject().value("codec_name").toString();
        return names;
    }

    ScriptedDialogService m_dialogs;
    QString m_folder;
    QString m_clip;
};

} // namespace

TEST_F(UnattendedSendingRun, AClipCopiedSlowlyIntoAWatchedFolderIsConvertedOnceAfterItSettled)
{
    // The same-folder switch would put the output into the watched folder:
    // the output folder takes it instead.
    Preferences::shared().PrefOutputFolderSameAsSource = true;
    Preferences::shared().PrefEditCommandLine = true;
    const QString inbox = m_folder + QStringLiteral("/Inbox");
    QDir().mkpath(inbox);
    WindowwatchFolder& window = FormWindow::instance<WindowwatchFolder>();
    ASSERT_TRUE(window.addFolder(inbox));
    window.watchFolderItem[0]->WatchFolderPreset = QStringLiteral("MP4 Container [.mp4]");
    window.PrefEnableWatchFolder.setState(true);

    QFile source(m_clip);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString copy = inbox + QStringLiteral("/arrived clip.mp4");
    {
        QFile target(copy);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        const qsizetype third = bytes.size() / 3;
        for (int part = 0; part < 3; ++part) {
            target.write(part < 2 ? bytes.mid(part * third, third) : bytes.mid(2 * third));
            target.flush();
            // Seconds pass with the file still open for writing: nothing
            // may be taken yet.
            TestSupport::waitFor([] { return false; }, part < 2 ? 1000 : 5000);
            EXPECT_TRUE(Properties::batchList.isEmpty()) << "taken while being written, after part " << part + 1;
        }
    }
    ASSERT_TRUE(TestSupport::waitFor([] { return allConverted(1); }, 180000))
        << m_dialogs.messages().join(u'\n').toStdString();
    // Later looks hand nothing over again.
    TestSupport::waitFor([] { return false; }, 9000);
    ASSERT_EQ(Properties::batchList.size(), 1);
    const BatchItem item = Properties::batchList.first();
    EXPECT_EQ(item->EncodePresetName, "MP4 Container [.mp4]");
    EXPECT_EQ(QFileInfo(item->outputFile.path()).absolutePath(), out());
    EXPECT_EQ(QDir(inbox).entryList(QDir::Files), QStringList { QStringLiteral("arrived clip.mp4") });
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), bytes);
    EXPECT_EQ(codecs(item->outputFile.path()).value(0), "h264");
    EXPECT_TRUE(window.WatchFolderLogArea.text().contains(
        QStringLiteral("Sent to Kivoset for encoding to MP4 Container [.mp4]")));
    EXPECT_TRUE(m_dialogs.records().empty()) << m_dialogs.messages().join(u'\n').toStdString();
    // The switch changed no other preference.
    EXPECT_TRUE(Preferences::shared().PrefOutputFolderSameAsSource);
    EXPECT_TRUE(Preferences::shared().PrefEditCommandLine);
    EXPECT_FALSE(Preferences::shared().PrefStartEncodingAfterAddingFiles);
}

TEST_F(UnattendedSendingRun, AClipDroppedOnATileWithTwoPresetsBecomesTwoOutputs)
{
    QFile zone(Paths::dropContainerFolder() + QStringLiteral("/Two.ffc"));
    ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
    zone.write("Preset1 MP4 Container [.mp4]\rPreset2 Disabled\rPreset3 WAV [.wav]\rPreset4 Disabled\r"
               "Preset5 Disabled\rPreset6 Disabled\rAutoStart 1\r");
    zone.close();
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    dropContainer* tile = page.itemForIndex(0);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(dropContainer::DropZonesendToApp);
    dropContainer::DropZonesendToApp(*tile, { FileRef(m_clip) });
    // The drop's markers are gone once it has been handed on.
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_FALSE(Properties::addFromWatchFolder);
    EXPECT_FALSE(Properties::startEncodingAfterDropzone);
    ASSERT_TRUE(TestSupport::waitFor([] { return allConverted(2); }, 180000))
        << m_dialogs.messages().join(u'\n').toStdString();
    const BatchItem first = Properties::batchList.at(0);
    const BatchItem second = Properties::batchList.at(1);
    EXPECT_EQ(first->EncodePresetName, "MP4 Container [.mp4]");
    EXPECT_EQ(second->EncodePresetName, "WAV [.wav]");
    EXPECT_TRUE(first->outputFile.path().endsWith(QStringLiteral(".mp4")));
    EXPECT_TRUE(second->outputFile.path().endsWith(QStringLiteral(".wav")));
    EXPECT_EQ(codecs(first->outputFile.path()).value(0), "h264");
    EXPECT_EQ(codecs(second->outputFile.path()), QStringList { QStringLiteral("pcm_s16le") });
    EXPECT_FALSE(tile->sending);
}

TEST_F(UnattendedSendingRun, ADropSaysWhatItSkipsAndLeavesNoMarkerBehind)
{
    QFile zone(Paths::dropContainerFolder() + QStringLiteral("/Mixed.ffc"));
    ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
    zone.write("Preset1 Nobody's preset\rPreset2 WAV [.wav]\rAutoStart 0\r");
    zone.close();
    const QString notes = m_folder + QStringLiteral("/notes");
    QFile plain(notes);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("no extension");
    plain.close();
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    FormWindow::instance<MainWindowForm>().PagePanelMainWindow.setPanelIndex(4);
    dropContainer::DropZonesendToApp(*page.itemForIndex(0), { FileRef(notes), FileRef(m_clip) });
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_FALSE(Properties::addFromWatchFolder);
    EXPECT_FALSE(Properties::startEncodingAfterDropzone);
    ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
    const QString missing = QStringLiteral(" Preset file Nobody's preset.prf not found.\n\nSkipped adding to batch.");
    EXPECT_EQ(m_dialogs.messages(),
        QStringList({ missing, QStringLiteral("notes has no extention.\n\nSkipping file."), missing }));
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::batchList[0]->EncodePresetName, "WAV [.wav]");
    EXPECT_FALSE(Properties::batchList[0]->isConverting()); // the tile does not start encoding
    // The batch list comes forward after the drop, once its fade ends.
    EXPECT_TRUE(TestSupport::waitFor(
        [] { return FormWindow::instance<MainWindowForm>().PagePanelMainWindow.panelIndex() == 0; }, 20000));
}

TEST_F(UnattendedSendingRun, TheOtherTilesDimWhileATileHandsFilesOn)
{
    for (const char* name : { "A", "B", "C" }) {
        QFile zone(Paths::dropContainerFolder() + u'/' + QString::fromLatin1(name) + QStringLiteral(".ffc"));
        ASSERT_TRUE(zone.open(QIODevice::WriteOnly));
        zone.write("Preset1 Disabled\rAutoStart 0\r");
    }
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
        page.itemForIndex(i);
    dropContainer& receiving = *page.tileAt(1);
    const dropContainer& addTile = *page.tileAt(3);
    ASSERT_TRUE(addTile.showsNewZonePage);

    // What the page shows while each file waits its pause: the file's name,
    // the progress, and every tile's opacity.
    struct Seen {
        QString file;
        int value;
        int maximum;
        QList<double> opacities;
    };
    QList<Seen> seen;
    QTimer look;
    look.setInterval(40);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!receiving.sending || (!seen.isEmpty() && seen.last().file == receiving.fileNameSend))
            return;
        QList<double> opacities;
        for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
            opacities << page.tileAt(i)->alphaValue;
        seen << Seen { receiving.fileNameSend, receiving.progressValue, receiving.progressMaximum, opacities };
    });
    look.start();
    UnattendedSending::sendingPauseMs = 250;
    const QString second = m_folder + QStringLiteral("/second clip.mov");
    dropContainer::DropZonesendToApp(receiving, { FileRef(m_clip), FileRef(second) });
    look.stop();

    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].file, "unattended source.mp4");
    EXPECT_EQ(seen[1].file, "second clip.mov");
    EXPECT_EQ(seen[0].value, 0);
    EXPECT_EQ(seen[1].value, 1);
    EXPECT_EQ(seen[1].maximum, 1);
    for (const Seen& s : seen)
        EXPECT_EQ(s.opacities, (QList<double> { 0.2, 1.0, 0.2, 0.2 })) << s.file.toStdString();
    // Afterwards every tile is at full opacity again and the receiving tile
    // shows its settings page; all slots disabled, nothing was added.
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
        EXPECT_DOUBLE_EQ(page.tileAt(i)->alphaValue, 1.0) << i;
    EXPECT_FALSE(receiving.sending);
    EXPECT_TRUE(Properties::batchList.isEmpty());

    // A drop on the new-zone tile dims nothing and shows nothing.
    dropContainer::DropZonesendToApp(*page.tileAt(3), { FileRef(m_clip) });
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i)
        EXPECT_DOUBLE_EQ(page.tileAt(i)->alphaValue, 1.0) << i;
    EXPECT_TRUE(Properties::batchList.isEmpty());
}

TEST_F(UnattendedSendingRun, TwoDropsCloseTogetherKeepTheirOwnPresets)
{
    const struct {
        const char* name;
        const char* content;
    } zones[] = { { "Video", "Preset1 MP4 Container [.mp4]\rAutoStart 0\r" },
        { "Sound", "Preset1 WAV [.wav]\rAutoStart 0\r" } };
    for (const auto& zone : zones) {
        QFile file(Paths::dropContainerFolder() + u'/' + QString::fromLatin1(zone.name) + QStringLiteral(".ffc"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(zone.content);
    }
    DropZonePage& page = DropZonePage::shared();
    page.InitiateDropZone();
    dropContainer* video = nullptr;
    dropContainer* sound = nullptr;
    for (int i = 0; i < page.numberOfItemsInSection(0); ++i) {
        dropContainer* tile = page.itemForIndex(i);
        if (tile->dropcontainerName == QStringLiteral("Video"))
            video = tile;
        else if (tile->dropcontainerName == QStringLiteral("Sound"))
            sound = tile;
    }
    ASSERT_TRUE(video && sound);

    // The second drop lands on the other tile while the first one's file
    // waits its pause.
    UnattendedSending::sendingPauseMs = 250;
    bool secondDone = false;
    QTimer::singleShot(60, [&] {
        dropContainer::DropZonesendToApp(*sound, { FileRef(m_clip) });
        secondDone = true;
    });
    dropContainer::DropZonesendToApp(*video, { FileRef(m_clip) });
    ASSERT_TRUE(secondDone);
    ASSERT_TRUE(TestSupport::waitFor(
        [] { return !FileImport::shared().isRunning() && Properties::batchList.size() == 2; }, 120000))
        << m_dialogs.messages().join(u'\n').toStdString();
    QStringList presets;
    for (const BatchItem& item : std::as_const(Properties::batchList))
        presets << item->EncodePresetName;
    EXPECT_EQ(presets, (QStringList { "WAV [.wav]", "MP4 Container [.mp4]" }));
    EXPECT_EQ(Properties::batchList.at(0)->EncodeContainer, "WAV");
    EXPECT_EQ(Properties::batchList.at(1)->EncodeContainer, "MP4");
}
