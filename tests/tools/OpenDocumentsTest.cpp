// Open-document requests and droplet requests reaching the import.

#include "core/DropletRequest.h"
#include "core/Preferences.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/OpenDocuments.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class OpenDocumentRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (m_ffmpeg.isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        m_folder = TestSupport::testFolder(QStringLiteral("opendocs"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
        Properties::FFmpegPath = FileRef(m_ffmpeg);
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        OpenDocuments::install();
        m_outFolder = m_folder + QStringLiteral("/droplet out é");
        QDir().mkpath(m_outFolder);
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    QString clipAt(const QString& name)
    {
        const QString path = m_folder + u'/' + name;
        EXPECT_TRUE(QFile::copy(MediaClips::numberedClip(2), path));
        return path;
    }
    QString request(const QString& source, const QString& preset, bool autoStart = false)
    {
        DropletRequest::Fields fields;
        fields.preset = preset;
        fields.autoStart = autoStart;
        fields.outputFolder = m_outFolder;
        return source + DropletRequest::tail(fields);
    }
    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    static void fireTimer()
    {
        ASSERT_EQ(OpenDocuments::OpenDocumentTimer().RunMode(), TimerMode::Single);
        EXPECT_EQ(OpenDocuments::OpenDocumentTimer().Period(), 2500);
        OpenDocuments::OpenDocumentTimer().tick();
        ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000));
    }

    QString m_ffmpeg;
    QString m_folder;
    QString m_outFolder;
};

TEST_F(OpenDocumentRequests, ThreeRequestsMakeOneRunWithTheLastPreset)
{
    int runs = 0;
    const auto connection = QObject::connect(&FileImport::shared(), &FileImport::runFinished, [&runs] { ++runs; });
    Properties::selectedBatch = 0;
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("a.mp4")), QStringLiteral("MOV Container [.mov]")));
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("b c.mp4")), QStringLiteral("AVI Container [.avi]")));
    OpenDocuments::Event_OpenDocument(
        request(clipAt(QStringLiteral("d.mp4")), QStringLiteral("mp4 container [.mp4]"), true));
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::defaultSourceFolder.path(), QDir::homePath());
    EXPECT_EQ(Properties::globalFolderItem.size(), 3);
    fireTimer();
    QObject::disconnect(connection);

    EXPECT_EQ(runs, 1);
    ASSERT_EQ(Properties::batchList.size(), 3);
    EXPECT_TRUE(Properties::batchList.at(1)->sourcePath.path().endsWith(QStringLiteral("/b c.mp4")));
    for (const BatchItem& item : Properties::batchList) {
        EXPECT_EQ(item->EncodeContainer, "MP4");
        // The built-in preset, found whatever the letter case, names itself.
        EXPECT_EQ(item->EncodePresetName, "MP4 Container [.mp4]");
        EXPECT_EQ(item->destinationPath.path(), m_outFolder);
        EXPECT_EQ(item->currentStatus(), batchObject::kStatusQueued); // the last request starts encoding
    }
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MP4");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::WatchFolderEncodeContainer, "MP4");
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_FALSE(Properties::startEncodingAfterDroplet);
}

TEST_F(OpenDocumentRequests, PlainFileKeepsTheCurrentPreset)
{
    OpenDocuments::Event_OpenDocument(clipAt(QStringLiteral("plain.mp4")));
    EXPECT_TRUE(Properties::globalArguments.isEmpty());
    fireTimer();
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::batchList.first()->EncodeContainer, "MOV");
    EXPECT_EQ(Properties::batchList.first()->destinationPath.path(), m_folder + QStringLiteral("/out"));
    EXPECT_EQ(Properties::batchList.first()->currentStatus(), batchObject::kStatusIdle);
}

TEST_F(OpenDocumentRequests, UserPresetsByTheirFile)
{
    QDir().mkpath(Paths::applicationDataFolder());
    QFile preset(Paths::applicationDataFolder() + QStringLiteral("/My Preset.prf"));
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.write("<key>EncodeContainer MKV</key><false/>\n<key>EncodePreset MATROSKA Container [.mkv]</key><false/>\n"
                 "<key>EncodePresetName My Preset</key><false/>\n");
    preset.close();
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("u.mp4")), QStringLiteral("My Preset")));
    fireTimer();
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::batchList.first()->EncodeContainer, "MKV");
    EXPECT_EQ(Properties::CurrentEncodepreset, "MATROSKA Container [.mkv]");
    EXPECT_EQ(Properties::CurrentEncodepresetName, "My Preset");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);

    // A preset that is gone: nothing is imported and the log says why.
    Properties::batchList.clear();
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("v.mp4")), QStringLiteral("Gone Preset")));
    fireTimer();
    EXPECT_TRUE(Properties::batchList.isEmpty());
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Gone Preset")));
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_TRUE(Properties::DropletOutputPath.isAbsent());
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MKV");
}

TEST_F(OpenDocumentRequests, WithoutFFmpegTheDocumentsWait)
{
    Properties::FFmpegPath = FileRef();
    const QString first = clipAt(QStringLiteral("w1.mp4"));
    OpenDocuments::Event_OpenDocument(first);
    fireTimer();
    EXPECT_TRUE(FormWindow::instance<WindowIntroduction>().shown());
    EXPECT_EQ(FormWindow::instance<WindowIntroduction>().PagePanelIntroduction.panelIndex(), 1);
    EXPECT_TRUE(Properties::batchList.isEmpty());
    ASSERT_EQ(Properties::globalFolderItem.size(), 1);

    // Once a program is set, the next document brings the first along.
    Properties::FFmpegPath = FileRef(m_ffmpeg);
    OpenDocuments::Event_OpenDocument(clipAt(QStringLiteral("w2.mp4")));
    fireTimer();
    ASSERT_EQ(Properties::batchList.size(), 2);
    EXPECT_EQ(Properties::batchList.first()->sourcePath.path(), first);
}

TEST_F(OpenDocumentRequests, HiddenDropletShowsTheWindowAgainWhenNothingWasImported)
{
    main().show();
    DropletRequest::Fields fields;
    fields.preset = QStringLiteral("MOV Container [.mov]");
    fields.hideWindow = true;
    fields.autoStart = true;
    fields.outputFolder = m_outFolder;
    ScriptedDialogService dialogs;
    const QString broken = m_folder + QStringLiteral("/broken.mov");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no frames");
    file.close();
    OpenDocuments::Event_OpenDocument(broken + DropletRequest::tail(fields));
    EXPECT_FALSE(main().shown());
    EXPECT_TRUE(OpenDocuments::quitsWhenDone());
    EXPECT_EQ(Preferences::shared().PrefAfterFinished, Preferences().PrefAfterFinished);
    fireTimer();
    EXPECT_TRUE(main().shown());
    EXPECT_FALSE(OpenDocuments::quitsWhenDone());
    EXPECT_EQ(dialogs.messages().size(), 1);
}

} // namespace
