// The import run on real folders with lavfi clips: drops, folders, the
// template, sidecar subtitles, droplet requests, cancelling, auto start and
// files that arrive while a run works.

#include "core/ApplicationLog.h"
#include "core/MediaProbe.h"
#include "core/Preferences.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RecentItems.h"
#include "support/MediaClips.h"
#include "presets/PresetReading.h"
#include "support/NotificationsRecorder.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "tools/FileImport.h"
#include "tools/Functions_Import.h"
#include "tools/WindowSubtitlesWizard.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class Import : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        m_folder = TestSupport::testFolder(QStringLiteral("import"));
        Paths::setTemporaryRootOverride(m_folder + QStringLiteral("/tmp"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Properties::resetToProgramStart();
        Properties::applyStartupValues(FileRef(m_folder + QStringLiteral("/out")));
        Properties::FFmpegPath = FileRef(ffmpeg);
        Preferences::shared() = Preferences();
        Preferences::shared().PrefSubsAutoAdding = 0;
        RecentItems::clear();
        m_clip = MediaClips::numberedClip(1);
        ASSERT_FALSE(m_clip.isEmpty());
    }
    void TearDown() override
    {
        TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000);
        // A run of presets alone ends before the capability probe it began:
        // the probe is joined here, as the program joins it before it ends,
        // so no worker runs on while the test program's statics go.
        FileImport::shared().stopWorkers();
        QThreadPool::globalInstance()->waitForDone();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Preferences::shared() = Preferences();
        Paths::setTemporaryRootOverride(QString());
        Paths::setApplicationDataFolderOverride(QString());
    }

    // A copy of the test clip at `relative` in the test's folder.
    QString clipAt(const QString& relative)
    {
        const QString path = m_folder + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(m_clip, path));
        return path;
    }
    QString textFileAt(const QString& relative, const QByteArray& content = "1\n00:00:00,000 --> 00:00:01,000\nHi\n")
    {
        const QString path = m_folder + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static bool waitForRuns()
    {
        return TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 120000);
    }
    // Imports the files as the add-files dialog and the watch folders do.
    static void importFiles(const QStringList& paths)
    {
        Properties::bestanden.clear();
        for (const QString& p : paths)
            Properties::bestanden.append(FileRef(p));
        Functions::ProcesDroppedFiles();
        ASSERT_TRUE(waitForRuns());
    }
    // A fresh round of a table: no messages, notifications or log yet, and
    // the main window shown or hidden.
    static void beginRound(ScriptedDialogService& dialogs, NotificationsRecorder& notifications, bool windowShown)
    {
        dialogs.clear();
        notifications.posts.clear();
        Properties::KivosetLog.clear();
        if (windowShown)
            FormWindow::instance<MainWindowForm>().show();
        else
            FormWindow::instance<MainWindowForm>().hide();
    }
    static QStringList sources()
    {
        QStringList paths;
        for (const BatchItem& item : Properties::batchList)
            paths << item->sourcePath.path();
        return paths;
    }

    QString m_folder;
    QString m_clip;
};

TEST_F(Import, DropOfFilesAndANestedFolderInOrder)
{
    const QString first = clipAt(QStringLiteral("drop/first.mp4"));
    const QString a = clipAt(QStringLiteral("drop/top/a.mp4"));
    const QString b = clipAt(QStringLiteral("drop/top/sub/b.mov"));
    const QString c = clipAt(QStringLiteral("drop/top/sub/deeper/c.mp4"));
    textFileAt(QStringLiteral("drop/top/readme.txt"));
    textFileAt(QStringLiteral("drop/top/noextension"));
    ASSERT_TRUE(QFile::link(m_folder + QStringLiteral("/drop/top"), m_folder + QStringLiteral("/drop/top/sub/loop")));
    const QString later = clipAt(QStringLiteral("drop/later.mp4"));

    ScriptedDialogService dialogs;
    int runs = 0;
    const auto connection = QObject::connect(&FileImport::shared(), &FileImport::runFinished, [&runs] { ++runs; });
    Properties::mouserowDrag = -1;
    Functions::ProccesDragItem({ FileRef(first), FileRef(m_folder + QStringLiteral("/drop/top")) });
    EXPECT_EQ(FormWindow::instance<MainWindowForm>().filecountLabel.text(), "Importing..");
    // A second drop within the wait joins the first run.
    Functions::ProccesDragItem({ FileRef(later) });
    ASSERT_TRUE(TestSupport::waitFor([&runs] { return runs > 0; }, 120000));
    ASSERT_TRUE(waitForRuns());
    QObject::disconnect(connection);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sources(), QStringList({ first, a, b, c, later }));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Properties::selectedBatch, 4);
    EXPECT_EQ(FormWindow::instance<MainWindowForm>().NSTableViewThick.rowCount(), 5);
    EXPECT_EQ(FormWindow::instance<MainWindowForm>().filecountLabel.text(), "5 Files     0 Queued");
    EXPECT_FALSE(Properties::isImportingFiles);
    // Registered in the log and in Open Recent, in order.
    EXPECT_EQ(RecentItems::entries().first(), later);
    EXPECT_EQ(Properties::KivosetLog.count(QStringLiteral("Added source file : ")), 5);
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Added source file : ") + b));
    // Every item is whole: sections, terminal window, the run's preset.
    for (const BatchItem& item : Properties::batchList) {
        EXPECT_EQ(item->EncodeGeneralObject.size(), 1u);
        EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
        EXPECT_FALSE(item->newTerminalWindows.isAbsent());
        EXPECT_EQ(item->EncodeContainer, "MOV");
        EXPECT_EQ(item->destinationPath.path(), m_folder + QStringLiteral("/out"));
    }
}

TEST_F(Import, WhatADropMeans)
{
    ScriptedDialogService dialogs;
    const QString clip = clipAt(QStringLiteral("kinds/clip.mp4"));
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();

    // An application first: the whole drop is ignored.
    main.filecountLabel.setText(QStringLiteral("No Files"));
    Functions::ProccesDragItem({ FileRef(m_folder + QStringLiteral("/Some.App")), FileRef(clip) });
    EXPECT_EQ(main.filecountLabel.text(), "No Files");
    EXPECT_EQ(FileImport::shared().DropTimer.RunMode(), TimerMode::Off);

    // A file without extension is named and skipped; a subtitle file dropped
    // outside the rows is a side file like any other.
    const QString noExtension = textFileAt(QStringLiteral("kinds/README"));
    const QString subtitle = textFileAt(QStringLiteral("kinds/clip.srt"));
    Properties::mouserowDrag = -1;
    Functions::ProccesDragItem({ FileRef(noExtension), FileRef(subtitle), FileRef(clip) });
    ASSERT_TRUE(TestSupport::waitFor([] { return Properties::batchList.size() == 1; }, 120000));
    ASSERT_TRUE(waitForRuns());
    EXPECT_EQ(dialogs.messages(), QStringList({ "README has no extention.\n\nSkipping File." }));
    EXPECT_EQ(sources(), QStringList({ clip }));
}

TEST_F(Import, SubtitleDroppedOnARow)
{
    ScriptedDialogService dialogs;
    importFiles({ clipAt(QStringLiteral("row/movie.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 1);
    batchObject& item = *Properties::batchList.first();
    const QString srt = textFileAt(QStringLiteral("row/words.srt"));
    const QString idx = textFileAt(QStringLiteral("row/pictures.idx"));
    const QString sub = textFileAt(QStringLiteral("row/pictures.sub"));
    Properties::mouserowDrag = 0;

    // Text subtitles may be burnt in; a second burn-in is refused.
    dialogs.answer(DialogButton::Alternate);
    Functions::ProccesDragItem({ FileRef(srt), FileRef(m_clip) });
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 1u);
    EXPECT_EQ(item.EncodeSubtitleObjects[0]->Type, "Hard");
    EXPECT_EQ(item.EncodeSubtitleObjects[0]->ExternalHardburningSubtitleFile.path(), srt);
    EXPECT_TRUE(item.EncodeSubtitleObjects[0]->HardburningUseExternalFile);
    EXPECT_EQ(item.EncodeSubtitleObjects[0]->CharsetEncoding, "UTF-8");
    EXPECT_EQ(dialogs.records().at(0).message,
        "Subtitles file dropped on movie.mp4\nDo you want to use this as Hardburning subtitles or Soft Subtitles?");
    EXPECT_TRUE(dialogs.records().at(0).dialog.alternateVisible);
    dialogs.answer(DialogButton::Alternate);
    Functions::ProccesDragItem({ FileRef(srt) });
    EXPECT_EQ(item.EncodeSubtitleObjects.size(), 1u);
    EXPECT_EQ(dialogs.messages().last(), "There is already a hardburning subtitle.");

    // Image subtitles are offered as soft ones only.
    dialogs.clear();
    dialogs.answer(DialogButton::Action);
    Functions::ProccesDragItem({ FileRef(idx) });
    EXPECT_FALSE(dialogs.records().at(0).dialog.alternateVisible);
    ASSERT_EQ(item.EncodeSubtitleObjects.size(), 2u);
    EXPECT_EQ(item.EncodeSubtitleObjects[1]->Type, "Soft");
    EXPECT_EQ(item.EncodeSubtitleObjects[1]->ExternalSoftSubtitleFile.path(), idx);
    EXPECT_TRUE(item.EncodeSubtitleObjects[1]->SoftUseExternalFile);

    // A VOB target takes a .sub file as soft subtitles, no text subtitles.
    item.EncodeContainer = QStringLiteral("VOB");
    dialogs.clear();
    dialogs.answer(DialogButton::Action);
    Functions::ProccesDragItem({ FileRef(srt) });
    EXPECT_EQ(dialogs.messages().last(),
        "FFmpeg (and Kivoset) does not support adding text based soft subtitles for VOB containers.\n\n"
        "Please use hardburn subtitles instead.");
    EXPECT_EQ(item.EncodeSubtitleObjects.size(), 2u);
    dialogs.answer(DialogButton::Action);
    Functions::ProccesDragItem({ FileRef(sub) });
    EXPECT_EQ(item.EncodeSubtitleObjects.size(), 3u);

    // "Ignore" adds nothing; no import follows a subtitle drop.
    dialogs.answer(DialogButton::Cancel);
    Functions::ProccesDragItem({ FileRef(srt) });
    EXPECT_EQ(item.EncodeSubtitleObjects.size(), 3u);
    EXPECT_EQ(FileImport::shared().DropTimer.RunMode(), TimerMode::Off);
    EXPECT_FALSE(dialogs.answersLeft());
}

TEST_F(Import, SideFilesPresetsAndUnreadableFiles)
{
    ScriptedDialogService dialogs;
    FormWindow::instance<MainWindowForm>().show();
    const QString one = clipAt(QStringLiteral("mixed/one.mp4"));
    const QString two = clipAt(QStringLiteral("mixed/two.mp4"));
    const QString broken = textFileAt(QStringLiteral("mixed/broken.mov"), "no frames here\n");
    const QString preset = textFileAt(QStringLiteral("mixed/My Preset.prf"), "<key>EncodeContainer MKV</key>\n");
    const QString preset2 = textFileAt(QStringLiteral("mixed/Other.PRF"), "<key>EncodeContainer MP4</key>\n");
    QStringList files = { one, preset, broken, preset2, two };
    for (const char* side : { "MOVIE.SRT", "notes.TXT", "data.json", "index.db", "clip.DS_Store.mov", "a.rar" })
        files << textFileAt(QStringLiteral("mixed/") + QLatin1String(side));
    importFiles(files);

    EXPECT_EQ(sources(), QStringList({ one, two }));
    EXPECT_TRUE(QFile::exists(Paths::applicationDataFolder() + QStringLiteral("/My Preset.prf")));
    EXPECT_TRUE(QFile::exists(Paths::applicationDataFolder() + QStringLiteral("/Other.PRF")));
    EXPECT_EQ(dialogs.messages(),
        QStringList({ "Found Kivoset .prf files !\n\nThe presets files are copied to ../Application Support/Kivoset/ "
                      "folder and are now available in the preset menu.",
            "1 file could not be read: broken.mov" }));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("File could not be read : ") + broken));
}

// Files that cannot be read, and a FIFO among them (never probed: it is no
// regular file): the run waits on no question and no probe for one file,
// names each in the log and the unreadable ones in one notice at its end;
// with the window hidden (an unattended drop) the notice is a desktop
// notification.
TEST_F(Import, UnreadableFilesMakeOneNoticeAndStopNothing)
{
    // Long enough for a real probe on a loaded machine.
    MediaProbe::setProbeTimeLimitMs(8000);
    ScriptedDialogService dialogs;
    NotificationsRecorder notifications;
    const QString broken = textFileAt(QStringLiteral("unread/broken.mov"), "no frames here\n");
    const QString empty = textFileAt(QStringLiteral("unread/empty.mp4"), QByteArray());
    const QString fifo = m_folder + QStringLiteral("/unread/stalled.mkv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString good = clipAt(QStringLiteral("unread/good.mp4"));

    const struct {
        const char* name;
        bool windowShown;
        QStringList files;
        QString notice;
    } cases[] = {
        { "unattended", false, { broken, fifo, good, empty },
            QStringLiteral("2 files could not be read: broken.mov, empty.mp4") },
        { "at the window", true, { broken, good }, QStringLiteral("1 file could not be read: broken.mov") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beginRound(dialogs, notifications, c.windowShown);
        importFiles(c.files);
        ASSERT_FALSE(sources().isEmpty()) << Properties::KivosetLog.toStdString();
        EXPECT_EQ(sources().last(), good);
        const QString& notice = c.notice;
        if (c.windowShown) {
            EXPECT_EQ(dialogs.messages(), QStringList { notice });
            EXPECT_TRUE(notifications.posts.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
            EXPECT_EQ(notifications.posts, QStringList { QStringLiteral("Kivoset | ") + notice + QStringLiteral(" | ") });
        }
        for (const QString& file : c.files) {
            if (file == fifo)
                EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Not imported (not a regular file) : ") + file));
            else
                EXPECT_EQ(Properties::KivosetLog.contains(QStringLiteral("File could not be read : ") + file), file != good);
        }
    }
    MediaProbe::setProbeTimeLimitMs(0);
}

// The capability probe of a new ffmpeg program runs on a worker: the event
// loop goes on while it runs (later starts and drops are served), the first
// item waits for its answers, and a program file is probed once as long as
// it stays the same file.
TEST_F(Import, CapabilitiesAreProbedBesideTheEventLoopOncePerProgramFile)
{
    const QString calls = m_folder + QStringLiteral("/caps/calls");
    const QString started = m_folder + QStringLiteral("/caps/started");
    const QString release = m_folder + QStringLiteral("/caps/release");
    const QString answered = m_folder + QStringLiteral("/caps/answered");
    // The codec listing waits until the test lets it answer (at most 30 s).
    const QString program = TestSupport::writeScript(m_folder + QStringLiteral("/caps/bin/ffmpeg"),
        QStringLiteral("if [ \"$1\" = -codecs ]; then\n"
                       "  echo x >> '%1'; touch '%2'; n=0\n"
                       "  while [ ! -e '%3' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                       "  touch '%4'\n"
                       "fi\n"
                       "exec '%5' \"$@\"")
            .arg(calls, started, release, answered, Properties::FFmpegPath.path()));
    Properties::FFmpegPath = FileRef(program);
    Properties::drawtextsupport = false;

    Properties::bestanden = { FileRef(clipAt(QStringLiteral("caps/one.mp4"))) };
    Functions::ProcesDroppedFiles();
    ASSERT_TRUE(TestSupport::waitFor([&] { return QFile::exists(started); }, 60000));
    // Back in the event loop while the probe still runs.
    EXPECT_FALSE(QFile::exists(answered));
    EXPECT_TRUE(FileImport::shared().isRunning());
    EXPECT_TRUE(Properties::batchList.isEmpty());
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitForRuns());
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_TRUE(Properties::drawtextsupport);

    const auto probes = [&calls] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('x') : 0;
    };
    Properties::drawtextsupport = false;
    importFiles({ clipAt(QStringLiteral("caps/two.mp4")) });
    EXPECT_EQ(probes(), 1);
    EXPECT_TRUE(Properties::drawtextsupport); // the kept answers apply again

    // The file changes: another program, probed anew.
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    importFiles({ clipAt(QStringLiteral("caps/three.mp4")) });
    EXPECT_EQ(probes(), 2);
    EXPECT_EQ(Properties::batchList.size(), 3);
}

// A dropped preset that cannot be written whole (here a file-size limit
// stands in for a full disk) keeps the user's preset of that name and is
// reported; it is not announced as copied.
TEST_F(Import, APresetThatCannotBeCopiedKeepsTheOldOne)
{
    ScriptedDialogService dialogs;
    const QString appData = Paths::applicationDataFolder();
    QDir().mkpath(appData);
    const QByteArray old = "<key>EncodeContainer MKV</key>\n";
    {
        QFile file(appData + QStringLiteral("/Mine.prf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString dropped
        = textFileAt(QStringLiteral("full/Mine.prf"), "<key>EncodeContainer MP4</key>\n" + QByteArray(64 * 1024, 'x'));
    const QString tooLarge = textFileAt(QStringLiteral("full/Huge.prf"), QByteArray(1024 * 1024 + 1, 'x'));

    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    importFiles({ dropped, tooLarge });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    QFile kept(appData + QStringLiteral("/Mine.prf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_EQ(QDir(appData).entryList(QDir::Files), QStringList { "Mine.prf" });
    ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString message = dialogs.messages().first();
    EXPECT_TRUE(message.startsWith(QStringLiteral(
        "These presets could not be copied; the presets of the same name are kept as they were:\n\nMine.prf: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\nHuge.prf: The preset file \"Huge.prf\" is too large")))
        << message.toStdString();

    // Without the limit the same drop replaces it.
    importFiles({ dropped });
    EXPECT_EQ(QFileInfo(appData + QStringLiteral("/Mine.prf")).size(), QFileInfo(dropped).size());
}

TEST_F(Import, TemplateForNewItemsButNotForWatchFolders)
{
    importFiles({ clipAt(QStringLiteral("template/first.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 1);
    batchObject& selected = *Properties::batchList.first();
    selected.EncodeAudioNormalisation = true;
    selected.EncodeTrimming = true;
    selected.EncodeTrimmingStop = QStringLiteral("00:00:00.500");
    Properties::selectedBatch = 0;

    importFiles({ clipAt(QStringLiteral("template/second.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 2);
    const batchObject& second = *Properties::batchList.at(1);
    EXPECT_TRUE(second.EncodeAudioNormalisation);
    EXPECT_FALSE(second.EncodeTrimming);
    EXPECT_EQ(second.EncodeTrimmingStop, "00:00:00.500");

    // A watch folder: its preset only.
    Properties::selectedBatch = 0;
    Properties::addFromWatchFolder = true;
    Properties::CurrentEncodeContainer = QStringLiteral("MKV");
    Properties::CurrentEncodepresetName = QStringLiteral("MATROSKA Container [.mkv]");
    importFiles({ clipAt(QStringLiteral("template/watched.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 3);
    const batchObject& watched = *Properties::batchList.at(2);
    EXPECT_FALSE(watched.EncodeAudioNormalisation);
    EXPECT_EQ(watched.EncodeTrimmingStop, "");
    EXPECT_EQ(watched.EncodeContainer, "MKV");
    EXPECT_FALSE(Properties::addFromWatchFolder);
}

// A watch folder's import while the audio settings are open on the first
// item: the window's later edits still go to that item, not to the new one.
TEST_F(Import, AnOpenSettingsWindowKeepsItsItemThroughABackgroundImport)
{
    importFiles({ clipAt(QStringLiteral("edited/first.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 1);
    const BatchItem first = Properties::batchList.first();
    Properties::selectedBatch = 0;
    WindowAudioSettings& audio = FormWindow::instance<WindowAudioSettings>();
    audio.show();

    Properties::addFromWatchFolder = true;
    importFiles({ clipAt(QStringLiteral("edited/watched.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 2);
    const BatchItem watched = Properties::batchList.at(1);
    EXPECT_EQ(Properties::selectedBatch, 0);

    audio.Convert_AudioSync.setSelectedRowIndex(2);
    EXPECT_EQ(first->EncodeAudioSyncType, 2);
    EXPECT_EQ(watched->EncodeAudioSyncType, 0);

    // Closed, the next import selects its item as before.
    audio.hide();
    importFiles({ clipAt(QStringLiteral("edited/third.mp4")) });
    EXPECT_EQ(Properties::selectedBatch, 2);
}

TEST_F(Import, SidecarSubtitlesFollowThePreference)
{
    const QString clip = clipAt(QStringLiteral("side/clip.mp4"));
    const QString srt = textFileAt(QStringLiteral("side/clip.srt"));
    textFileAt(QStringLiteral("side/clip.ass"));
    const QString other = clipAt(QStringLiteral("side/other.mp4"));
    const QString otherAss = textFileAt(QStringLiteral("side/other.ass"));
    clipAt(QStringLiteral("side/lang.mp4"));
    textFileAt(QStringLiteral("side/lang.en.srt")); // not this source's name
    Preferences& prefs = Preferences::shared();
    const auto subtitlesOf = [](qsizetype index) {
        QStringList kinds;
        for (const auto& s : Properties::batchList.at(index)->EncodeSubtitleObjects)
            kinds << s->Type + u':'
                    + QFileInfo((s->Type == "Hard" ? s->ExternalHardburningSubtitleFile : s->ExternalSoftSubtitleFile)
                                    .path())
                          .fileName();
        return kinds;
    };

    struct Case {
        const char* name;
        int row;
        std::vector<DialogButton> answers;
        QStringList clipSubtitles;
        QStringList otherSubtitles;
    };
    const std::vector<Case> cases = {
        { "ignore", 0, {}, {}, {} },
        { "soft", 2, {}, { "Soft:clip.srt" }, { "Soft:other.ass" } },
        { "hard", 3, {}, { "Hard:clip.srt" }, { "Hard:other.ass" } },
        { "ask: soft, then hard", 1, { DialogButton::Action, DialogButton::Alternate }, { "Soft:clip.srt" },
            { "Hard:other.ass" } },
        { "ask: ignore goes on with the next file", 1, { DialogButton::Cancel, DialogButton::Action }, {},
            { "Soft:other.ass" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        prefs.PrefSubsAutoAdding = c.row;
        prefs.PrefSubsCharsetEncoding = 0; // "Auto"
        ScriptedDialogService dialogs;
        for (DialogButton b : c.answers)
            dialogs.answer(b);
        // A subtitle named otherwise than the source ("lang.en.srt") is none
        // of its sidecars; one run looks for it.
        const bool withLang = c.row == 2;
        QStringList files = { clip, other };
        if (withLang)
            files << m_folder + QStringLiteral("/side/lang.mp4");
        importFiles(files);
        ASSERT_EQ(Properties::batchList.size(), files.size());
        EXPECT_EQ(subtitlesOf(0), c.clipSubtitles);
        EXPECT_EQ(subtitlesOf(1), c.otherSubtitles);
        if (withLang)
            EXPECT_EQ(subtitlesOf(2), QStringList());
        EXPECT_FALSE(dialogs.answersLeft());
        for (const auto& record : dialogs.records())
            EXPECT_EQ(record.message,
                "Associated subtitle file found.\nDo you want to use this as Hardburning subtitles or Soft Subtitles?");
        if (!c.clipSubtitles.isEmpty()) {
            const auto& s = *Properties::batchList.at(0)->EncodeSubtitleObjects.at(0);
            EXPECT_EQ(s.Type == "Hard" ? s.CharsetEncoding : s.ExternalSubtitleCharEncoding, "Auto");
        }
    }

    // "Don't show anymore": this file gets its answer, later ones no question.
    Properties::batchList.clear();
    prefs.PrefSubsAutoAdding = 1;
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Action);
    dialogs.answerCheckBox(true);
    importFiles({ clip, other });
    EXPECT_EQ(subtitlesOf(0), QStringList({ "Soft:clip.srt" }));
    EXPECT_EQ(subtitlesOf(1), QStringList());
    EXPECT_EQ(prefs.PrefSubsAutoAdding, 0);
    EXPECT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records().at(0).dialog.checkBoxCaption, "Don't show anymore");
    EXPECT_EQ(dialogs.records().at(0).dialog.defaultButton, DialogButton::Cancel);
    Q_UNUSED(srt);
    Q_UNUSED(otherAss);
}

// The sidecar question never comes over the first-run window: the run waits
// at that file until the window has closed, then asks. A file without a
// sidecar is added while the window shows.
TEST_F(Import, SidecarQuestionWaitsForTheFirstRunWindow)
{
    const QString plain = clipAt(QStringLiteral("first-run/plain.mp4"));
    const QString clip = clipAt(QStringLiteral("first-run/clip.mp4"));
    textFileAt(QStringLiteral("first-run/clip.srt"));
    Preferences::shared().PrefSubsAutoAdding = 1;
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Action);
    WindowIntroduction& introduction = FormWindow::instance<WindowIntroduction>();
    introduction.show();

    Properties::bestanden = { FileRef(plain), FileRef(clip) };
    Functions::ProcesDroppedFiles();
    ASSERT_TRUE(TestSupport::waitFor([] { return Properties::batchList.size() == 1; }, 60000));
    // Long enough for the second probe to end and the run to reach it.
    TestSupport::waitFor([] { return false; }, 1500);
    EXPECT_TRUE(FileImport::shared().isRunning());
    EXPECT_EQ(Properties::batchList.size(), 1);
    EXPECT_TRUE(dialogs.records().empty());

    introduction.hide();
    ASSERT_TRUE(waitForRuns());
    ASSERT_EQ(Properties::batchList.size(), 2);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_TRUE(dialogs.records().at(0).message.startsWith("Associated subtitle file found."));
    const auto& subtitles = Properties::batchList.at(1)->EncodeSubtitleObjects;
    ASSERT_EQ(subtitles.size(), 1u);
    EXPECT_EQ(subtitles[0]->Type, "Soft");
}

TEST_F(Import, SidecarReplacesThePresetsSubtitles)
{
    const QString clip = clipAt(QStringLiteral("replace/clip.mp4"));
    textFileAt(QStringLiteral("replace/clip.srt"));
    importFiles({ clipAt(QStringLiteral("replace/first.mp4")) });
    // The selected item's subtitles travel with the template.
    batchObject& selected = *Properties::batchList.first();
    for (const char* type : { "Soft", "Soft", "Hard" }) {
        auto s = std::make_shared<SubtitleObject>();
        s->Type = QLatin1String(type);
        selected.EncodeSubtitleObjects.push_back(s);
    }
    Properties::selectedBatch = 0;
    Preferences::shared().PrefSubsAutoAdding = 2;
    importFiles({ clip });
    const auto& subtitles = Properties::batchList.at(1)->EncodeSubtitleObjects;
    ASSERT_EQ(subtitles.size(), 1u);
    EXPECT_EQ(subtitles[0]->Type, "Soft");
    EXPECT_TRUE(subtitles[0]->ExternalSoftSubtitleFile.path().endsWith(QStringLiteral("replace/clip.srt")));
}

TEST_F(Import, CancelStopsBetweenFiles)
{
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << clipAt(QStringLiteral("cancel/%1.mp4").arg(i));
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    const auto connection = QObject::connect(&FileImport::shared(), &FileImport::itemAdded, [&main](qsizetype index) {
        EXPECT_TRUE(main.PushButtonCancelImport.visible());
        EXPECT_TRUE(main.ImportProgressBar.visible());
        if (index == 1)
            main.PushButtonCancelImport.press();
    });
    importFiles(files);
    QObject::disconnect(connection);
    EXPECT_EQ(sources(), files.mid(0, 2));
    EXPECT_FALSE(main.PushButtonCancelImport.visible());
    EXPECT_FALSE(main.ImportProgressBar.visible());
    EXPECT_EQ(Properties::selectedBatch, 1);

    // One file shows no cancel button.
    bool cancelShown = true;
    const auto single = QObject::connect(&FileImport::shared(), &FileImport::itemAdded,
        [&main, &cancelShown](qsizetype) { cancelShown = main.PushButtonCancelImport.visible(); });
    importFiles({ files.last() });
    QObject::disconnect(single);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(Properties::batchList.size(), 3);
}

// A FIFO among the files (reading it would wait for ever) is passed over and
// logged; the files around it are imported.
TEST_F(Import, AFifoDoesNotHoldTheImportUp)
{
    ScriptedDialogService dialogs;
    const QString before = clipAt(QStringLiteral("fifo/before.mp4"));
    const QString fifo = m_folder + QStringLiteral("/fifo/pipe.mp4");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString after = clipAt(QStringLiteral("fifo/after.mp4"));
    importFiles({ before, fifo, after });
    EXPECT_EQ(sources(), QStringList({ before, after }));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Not imported (not a regular file) : ") + fifo));
}

// Probes that do not end (a stalled network mount) are ended by Cancel at
// once, each with its process group; the run then finishes.
TEST_F(Import, CancelEndsTheRunningProbes)
{
    const QString children = m_folder + QStringLiteral("/stalled-children");
    // The real ffmpeg, except on the stalled files, where it waits in a child
    // of its own, as a hung read would.
    Properties::FFmpegPath = FileRef(TestSupport::writeScript(m_folder + QStringLiteral("/bin/ffmpeg"),
        QStringLiteral("for a in \"$@\"; do case \"$a\" in *stalled*) sleep 600 & echo $! >> '%1'; wait; exit 1;; "
                       "esac; done\nexec '%2' \"$@\"")
            .arg(children, QStandardPaths::findExecutable(QStringLiteral("ffmpeg")))));
    const QStringList files { clipAt(QStringLiteral("stall/stalled-1.mp4")),
        clipAt(QStringLiteral("stall/stalled-2.mp4")) };
    Properties::bestanden.clear();
    for (const QString& path : files)
        Properties::bestanden.append(FileRef(path));
    Functions::ProcesDroppedFiles();
    const auto started = [&children] {
        QFile file(children);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n').size() - 1 : 0;
    };
    ASSERT_TRUE(TestSupport::waitFor([&] { return started() == 2; }, 60000));
    EXPECT_TRUE(FileImport::shared().isRunning());

    FormWindow::instance<MainWindowForm>().PushButtonCancelImport.press();
    ASSERT_TRUE(TestSupport::waitFor([] { return !FileImport::shared().isRunning(); }, 60000));
    EXPECT_TRUE(Properties::batchList.isEmpty());
    QFile file(children);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QByteArray& pid : file.readAll().split('\n')) {
        if (!pid.isEmpty())
            EXPECT_TRUE(TestSupport::waitFor([&pid] { return !QFile::exists("/proc/" + pid); }, 10000)) << pid.data();
    }
}

TEST_F(Import, DropletRequestGivesEveryFileItsFolderAndPreset)
{
    const QString outFolder = m_folder + QStringLiteral("/droplet out");
    QDir().mkpath(outFolder);
    Preferences::shared().PrefShowPassthruWizard = true;
    FormWindow::instance<MainWindowForm>().show();
    Properties::addFromDroplet = true;
    Properties::DropletOutputPath = FileRef(outFolder);
    Properties::CurrentEncodeContainer = QStringLiteral("MP4");
    Properties::CurrentEncodepresetName = QStringLiteral("MP4 Container [.mp4]");
    importFiles({ clipAt(QStringLiteral("droplet/1.mp4")), clipAt(QStringLiteral("droplet/2.mp4")),
        clipAt(QStringLiteral("droplet/3.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 3);
    for (const BatchItem& item : Properties::batchList) {
        EXPECT_EQ(item->destinationPath.path(), outFolder);
        EXPECT_EQ(item->EncodeContainer, "MP4");
    }
    EXPECT_FALSE(Properties::addFromDroplet);
    EXPECT_TRUE(Properties::DropletOutputPath.isAbsent());

    // The next plain import takes the default folder again.
    importFiles({ clipAt(QStringLiteral("droplet/4.mp4")) });
    EXPECT_EQ(Properties::batchList.last()->destinationPath.path(), m_folder + QStringLiteral("/out"));
}

// A request whose preset has no file adds nothing: its items would have no
// codecs and no extension. It is refused before any probe, logged with its
// files and told to the user at the window, else by a desktop notification.
// A preset that is found but cannot be read takes its item back. The selected
// item's settings stand in for the preset of a plain import.
TEST_F(Import, ARequestWhosePresetIsMissingAddsNothing)
{
    ScriptedDialogService dialogs;
    NotificationsRecorder notifications;
    const QString appData = Paths::applicationDataFolder();
    ASSERT_TRUE(QDir().mkpath(appData));
    {
        // Found by its name, too large to be read as a preset.
        QFile huge(appData + QStringLiteral("/Huge.prf"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(PresetReading::kMaxPresetBytes + 1));
    }
    const struct {
        const char* name;
        bool droplet;
        bool watchFolder;
        bool windowShown;
        const char* preset;
        Integer loadMethod;
    } cases[] = {
        { "unattended droplet, built-in preset without its file", true, false, false, "iPhone7Plus [.mp4]", 1 },
        { "watch folder, user preset deleted", false, true, true, "Gone", 0 },
        { "plain import into an empty list", false, false, true, "Gone", 0 },
        { "droplet, preset that cannot be read", true, false, true, "Huge", 0 },
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        Properties::selectedBatch = -1;
        Properties::DefaultBatchSettings.reset();
        beginRound(dialogs, notifications, c.windowShown);
        Properties::addFromDroplet = c.droplet;
        Properties::addFromWatchFolder = c.watchFolder;
        Properties::CurrentEncodepresetName = QString::fromUtf8(c.preset);
        Properties::currentEncodeLoadMethode = c.loadMethod;
        const QString file = clipAt(QStringLiteral("refused/%1.mp4").arg(++number));
        importFiles({ file });

        EXPECT_TRUE(Properties::batchList.isEmpty());
        const QString refusal = QStringLiteral("The preset \"%1\" is not installed.").arg(QLatin1String(c.preset));
        const QString log = Properties::KivosetLog;
        EXPECT_TRUE(log.contains(refusal)) << log.toStdString();
        EXPECT_TRUE(log.contains(file)) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Added source file"))) << log.toStdString();
        if (c.windowShown && !c.watchFolder) {
            EXPECT_TRUE(dialogs.messages().contains(refusal)) << dialogs.messages().join(u'|').toStdString();
            EXPECT_TRUE(notifications.posts.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
            EXPECT_EQ(
                notifications.posts, QStringList { QStringLiteral("Kivoset | ") + refusal + QStringLiteral(" | ") });
        }
    }

    // A plain import with an item selected: its settings make the new item.
    Properties::CurrentEncodepresetName = QStringLiteral("MP4 Container [.mp4]");
    Properties::currentEncodeLoadMethode = 1;
    importFiles({ clipAt(QStringLiteral("refused/template.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 1);
    Properties::selectedBatch = 0;
    dialogs.clear();
    Properties::CurrentEncodepresetName = QStringLiteral("Gone");
    Properties::currentEncodeLoadMethode = 0;
    importFiles({ clipAt(QStringLiteral("refused/templated.mp4")) });
    ASSERT_EQ(Properties::batchList.size(), 2);
    const batchObject& added = *Properties::batchList.at(1);
    EXPECT_EQ(added.EncodeContainer, "MP4");
    EXPECT_EQ(added.EncodeFileExtension, ".mp4");
    ASSERT_EQ(added.EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(added.EncodeVideoStreamsObjects.front()->codec, "H264");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

TEST_F(Import, AutoStartQueuesOnlyThisRunsItems)
{
    importFiles({ clipAt(QStringLiteral("auto/old.mp4")) });
    const QString picture = TestSupport::makeMedia(
        QStringLiteral("still.png"), { "-f", "lavfi", "-i", "testsrc2=size=64x48:duration=1", "-frames:v", "1" });
    ASSERT_FALSE(picture.isEmpty());
    Preferences::shared().PrefStartEncodingAfterAddingFiles = true;
    importFiles({ clipAt(QStringLiteral("auto/new.mp4")), picture });
    ASSERT_EQ(Properties::batchList.size(), 3);
    EXPECT_EQ(Properties::batchList.at(0)->currentStatus(), batchObject::kStatusIdle);
    EXPECT_EQ(Properties::batchList.at(1)->currentStatus(), batchObject::kStatusQueued);
    EXPECT_EQ(Properties::batchList.at(2)->currentStatus(), batchObject::kStatusIdle);

    // A drop zone asks for a start of its own files.
    Preferences::shared().PrefStartEncodingAfterAddingFiles = false;
    Properties::startEncodingAfterDropzone = true;
    importFiles({ clipAt(QStringLiteral("auto/zone.mp4")) });
    EXPECT_EQ(Properties::batchList.at(3)->currentStatus(), batchObject::kStatusQueued);
    importFiles({ clipAt(QStringLiteral("auto/plain.mp4")) });
    EXPECT_EQ(Properties::batchList.at(4)->currentStatus(), batchObject::kStatusIdle);
}

TEST_F(Import, FilesArrivingDuringARunWaitForTheNext)
{
    QStringList files;
    for (int i = 1; i <= 3; ++i)
        files << clipAt(QStringLiteral("during/%1.mp4").arg(i));
    const QString late = clipAt(QStringLiteral("during/late.mp4"));
    bool sent = false;
    const auto connection
        = QObject::connect(&FileImport::shared(), &FileImport::itemAdded, [&sent, late](qsizetype) {
              if (sent)
                  return;
              sent = true;
              Properties::mouserowDrag = -1;
              Functions::ProccesDragItem({ FileRef(late) });
              // The add-files dialog stays closed while a run works.
              Functions::AddFiles();
          });
    ScriptedDialogService dialogs; // a chooser opened now would fail the test
    Properties::bestanden.clear();
    for (const QString& p : files)
        Properties::bestanden.append(FileRef(p));
    Functions::ProcesDroppedFiles();
    // The late file's run starts as the first one ends, so "no run" alone
    // can be seen between the two: wait for the four items and no run.
    ASSERT_TRUE(TestSupport::waitFor(
        [] { return Properties::batchList.size() == 4 && !FileImport::shared().isRunning(); }, 120000));
    QObject::disconnect(connection);
    EXPECT_EQ(sources(), files + QStringList { late });
}

TEST_F(Import, AddFilesDialog)
{
    ScriptedDialogService dialogs;
    Properties::defaultSourceFolder = FileRef(m_folder);
    dialogs.answerFiles({});
    Functions::AddFiles();
    EXPECT_FALSE(FileImport::shared().isRunning());
    EXPECT_TRUE(Properties::batchList.isEmpty());
    ASSERT_EQ(dialogs.records().size(), 1u);
    const FileChooserRequest& request = dialogs.records().at(0).chooser;
    EXPECT_EQ(request.kind, FileChooserKind::OpenFiles);
    EXPECT_EQ(request.initialFolder, m_folder);
    EXPECT_TRUE(request.extensions.contains(QStringLiteral("mov")));

    const QString a = clipAt(QStringLiteral("add/a.mp4"));
    const QString b = clipAt(QStringLiteral("add/deeper/b.mp4"));
    dialogs.answerFiles({ a, b });
    Functions::AddFiles();
    ASSERT_TRUE(waitForRuns());
    EXPECT_EQ(sources(), QStringList({ a, b }));
    EXPECT_EQ(Properties::defaultSourceFolder.path(), m_folder + QStringLiteral("/add/deeper"));
}

TEST_F(Import, WithoutFFmpegTheFirstFileIsReadByMediaInfo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mediainfo")).isEmpty())
        GTEST_SKIP() << "mediainfo is not installed";
    Properties::FFmpegPath = FileRef();
    const QString preset = textFileAt(QStringLiteral("plain/late.prf"), "<key>EncodeContainer MKV</key>\n");
    importFiles({ clipAt(QStringLiteral("plain/1.mp4")), clipAt(QStringLiteral("plain/2.mp4")), preset });
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_TRUE(Properties::batchList.first()->sourcePath.path().endsWith(QStringLiteral("plain/1.mp4")));
    EXPECT_FALSE(QFile::exists(Paths::applicationDataFolder() + QStringLiteral("/late.prf")));
}

} // namespace
