// Open-document requests and droplet requests reaching the import.

#include "core/DropletRequest.h"
#include "core/Preferences.h"
#include "core/UnattendedRun.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/MediaClips.h"
#include "support/NotificationsRecorder.h"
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

// Requests that come within the wait each keep their own preset, switches
// and folder; requests in a row that ask the same make one run.
TEST_F(OpenDocumentRequests, EachRequestKeepsItsOwnPresetSwitchesAndFolder)
{
    const QString otherFolder = m_folder + QStringLiteral("/other out");
    QDir().mkpath(otherFolder);
    int runs = 0;
    const auto connection = QObject::connect(&FileImport::shared(), &FileImport::runFinished, [&runs] { ++runs; });
    Properties::selectedBatch = 0;
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("a.mp4")), QStringLiteral("MOV Container [.mov]")));
    OpenDocuments::Event_OpenDocument(request(clipAt(QStringLiteral("a2.mp4")), QStringLiteral("MOV Container [.mov]")));
    DropletRequest::Fields other;
    other.preset = QStringLiteral("AVI Container [.avi]");
    other.outputFolder = otherFolder;
    OpenDocuments::Event_OpenDocument(clipAt(QStringLiteral("b c.mp4")) + DropletRequest::tail(other));
    OpenDocuments::Event_OpenDocument(
        request(clipAt(QStringLiteral("d.mp4")), QStringLiteral("mp4 container [.mp4]"), true));
    EXPECT_EQ(Properties::selectedBatch, -1);
    EXPECT_EQ(Properties::defaultSourceFolder.path(), QDir::homePath());
    EXPECT_EQ(Properties::globalFolderItem.size(), 4);
    // Nothing of a request reaches an import before its own run.
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_FALSE(Properties::startEncodingAfterDroplet);
    EXPECT_TRUE(Properties::DropletOutputPath.isAbsent());
    fireTimer();
    QObject::disconnect(connection);

    EXPECT_EQ(runs, 3);
    ASSERT_EQ(Properties::batchList.size(), 4);
    const struct {
        const char* source;
        const char* container;
        const char* presetName;
        QString folder;
        int status;
    } expected[] = {
        { "/a.mp4", "MOV", "MOV Container [.mov]", m_outFolder, batchObject::kStatusIdle },
        { "/a2.mp4", "MOV", "MOV Container [.mov]", m_outFolder, batchObject::kStatusIdle },
        { "/b c.mp4", "AVI", "AVI Container [.avi]", otherFolder, batchObject::kStatusIdle },
        // The built-in preset, found whatever the letter case, names itself;
        // only this request starts encoding.
        { "/d.mp4", "MP4", "MP4 Container [.mp4]", m_outFolder, batchObject::kStatusQueued },
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].source);
        const BatchItem& item = Properties::batchList.at(i);
        EXPECT_TRUE(item->sourcePath.path().endsWith(QString::fromUtf8(expected[i].source)));
        EXPECT_EQ(item->EncodeContainer, expected[i].container);
        EXPECT_EQ(item->EncodePresetName, expected[i].presetName);
        EXPECT_EQ(item->destinationPath.path(), expected[i].folder);
        EXPECT_EQ(item->currentStatus(), expected[i].status);
    }
    // The last request's preset is the current one afterwards.
    EXPECT_EQ(Properties::CurrentEncodeContainer, "MP4");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(Properties::WatchFolderEncodeContainer, "MP4");
    EXPECT_TRUE(Properties::globalFolderItem.isEmpty());
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_FALSE(Properties::startEncodingAfterDroplet);
}

// A folder given as a document stands for its media files at every depth, as
// a dropped folder does; a symbolic link to a folder is not followed.
TEST_F(OpenDocumentRequests, FoldersAreWalkedLikeDroppedFolders)
{
    const QString tree = m_folder + QStringLiteral("/tree");
    QDir().mkpath(tree + QStringLiteral("/deeper"));
    const QString one = clipAt(QStringLiteral("tree/one.mp4"));
    const QString two = clipAt(QStringLiteral("tree/deeper/two.mp4"));
    ASSERT_TRUE(QFile::link(tree, tree + QStringLiteral("/deeper/loop")));
    ScriptedDialogService dialogs;
    OpenDocuments::Event_OpenDocument(request(tree, QStringLiteral("MOV Container [.mov]")));
    OpenDocuments::Event_OpenDocument(tree + QStringLiteral("/deeper"));
    fireTimer();
    QStringList sources;
    for (const BatchItem& item : Properties::batchList)
        sources << item->sourcePath.path();
    EXPECT_EQ(sources, (QStringList { one, two, two }));
    EXPECT_EQ(Properties::batchList.at(0)->destinationPath.path(), m_outFolder);
    EXPECT_EQ(Properties::batchList.at(2)->destinationPath.path(), m_folder + QStringLiteral("/out"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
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
                 "<key>EncodePresetName My Preset</key><false/>\n</dict>\n</plist>\n");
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

// Nobody watches a hidden droplet: when nothing could be imported the
// window stays hidden, nothing is asked, and the file is a failure of the
// unattended run, which then ends.
TEST_F(OpenDocumentRequests, HiddenDropletThatImportsNothingNotesTheFailure)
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
    NotificationsRecorder notifications;
    fireTimer();
    EXPECT_FALSE(main().shown());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(UnattendedRun::failures(), QStringList { broken });
    // One notification names what failed, at the end of the run.
    EXPECT_TRUE(notifications.posts.isEmpty());
    EXPECT_TRUE(UnattendedRun::finish());
    EXPECT_EQ(notifications.posts, QStringList { "Kivoset | Not converted: " + broken + " | " });
    OpenDocuments::reset();
    UnattendedRun::reset();
}

} // namespace
