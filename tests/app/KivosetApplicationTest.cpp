// Start-up of the program: the main window opens, the file arguments wait
// as open-document requests, and the program ends with status 0.

#include "app/KivosetApplication.h"
#include "app/SingleInstance.h"
#include "forms/kit/DialogService.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "tools/Functions_Import.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/kit/ModalDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(KivosetApplicationTest, OpensTheMainWindowAndKeepsFileArgumentsAsRequests)
{
    DialogService* before = &DialogService::current();
    // The start-up reads and writes the preferences: in a folder of the test.
    Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("appdata")));
    {
        KivosetApplication app({ "kivoset", "clip one.mov", "/media/two.mkv" });
        EXPECT_EQ(KivosetApplication::instance(), &app);
        EXPECT_EQ(app.pendingOpenDocuments(),
            (QStringList { QDir::current().absoluteFilePath("clip one.mov"), "/media/two.mkv" }));

        app.start();
        ASSERT_NE(app.mainWindow(), nullptr);
        EXPECT_TRUE(app.mainWindow()->isVisible());
        EXPECT_EQ(app.mainWindow()->windowTitle(), "Kivoset");
        EXPECT_NE(dynamic_cast<ModalDialogService*>(&DialogService::current()), nullptr);

        QTimer::singleShot(0, app.mainWindow(), &QWidget::close); // the last window closes: the program quits
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(app.mainWindow()->isVisible());

        // The start-up handed them to the import, which waits for more.
        EXPECT_TRUE(app.takePendingOpenDocuments().isEmpty());
        ASSERT_EQ(Properties::globalFolderItem.size(), 2);
        EXPECT_EQ(Properties::globalFolderItem.at(1).path(), "/media/two.mkv");
    }
    EXPECT_EQ(KivosetApplication::instance(), nullptr);
    EXPECT_EQ(&DialogService::current(), before);
    Paths::setApplicationDataFolderOverride(QString());
}

// With the main window hidden (as a hidden droplet's is), a message that is
// closed is the last window to close: the program runs on, and ends only
// when it is told to.
TEST(KivosetApplicationTest, ClosingAMessageWithTheWindowHiddenDoesNotEndTheProgram)
{
    Paths::setApplicationDataFolderOverride(TestSupport::testFolder(QStringLiteral("appdata-hidden")));
    {
        KivosetApplication app({ "kivoset" });
        app.start();
        ASSERT_NE(app.mainWindow(), nullptr);
        app.mainWindow()->form().hide();
        QTimer::singleShot(100, [] { DialogService::message(QStringLiteral("A message nobody waits for.")); });
        // The message is modal: it is closed from inside its own loop.
        QTimer closer;
        closer.setInterval(100);
        QObject::connect(&closer, &QTimer::timeout, [&closer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                closer.stop();
            }
        });
        closer.start();
        QTimer::singleShot(3000, [] { QCoreApplication::exit(42); });
        EXPECT_EQ(QApplication::exec(), 42);
        EXPECT_FALSE(closer.isActive()) << "the message was shown and closed";
    }
    Paths::setApplicationDataFolderOverride(QString());
}

TEST(KivosetApplicationTest, ProgramStartsAndQuitsCleanlyOnTermination)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", TestSupport::testFolder(QStringLiteral("data")));
    // A temporary folder of its own: no other Kivoset takes its documents.
    env.insert("TMPDIR", TestSupport::testFolder(QStringLiteral("terminated")));
    env.insert("XDG_RUNTIME_DIR", TestSupport::testFolder(QStringLiteral("terminated-run")));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(KIVOSET_BINARY_DIR "/bin/kivoset"), { "some file.mov" });
    ASSERT_TRUE(program.waitForStarted(10000));
    // The program takes termination signals once its start-up has set up
    // their handler; on a loaded machine that can take a while.
    const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
    const bool handled = TestSupport::waitFor(
        [&] {
            QFile file(status);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.startsWith("SigCgt:"))
                    return bool((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1);
            }
            return false;
        },
        30000);
    ASSERT_TRUE(handled);
    // Still running after its start-up: the window is up and waits for the user.
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAll().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

TEST(KivosetApplicationTest, ASecondStartHandsItsDocumentsToTheFirst)
{
    // A short folder: socket paths must stay under about 100 bytes.
    QTemporaryDir shortRoot(QDir::tempPath() + QStringLiteral("/kv-XXXXXX"));
    ASSERT_TRUE(shortRoot.isValid());
    const QString root = shortRoot.path();
    Paths::setTemporaryRootOverride(root);
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", root.toUtf8());
    // The lock that decides is in the user's data folder, which both share.
    Paths::setApplicationDataFolderOverride(root + QStringLiteral("/Kivoset"));
    QStringList received;
    {
        QObject owner;
        ASSERT_TRUE(SingleInstance::listen(&owner, [&received](const QStringList& d) { received += d; }));

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", root);
        env.insert("XDG_RUNTIME_DIR", root);
        env.insert("XDG_DATA_HOME", root);
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(root);
        const QString hostile = QStringLiteral("/media/a \"b\" $(touch x).mkv +-+MP3 [.mp3]+-+0+-+1+-+°°°tmp+-+0");
        second.start(QStringLiteral(KIVOSET_BINARY_DIR "/bin/kivoset"), { "clip one.mov", hostile });
        ASSERT_TRUE(second.waitForStarted(10000));
        // The second program ends by itself once the first has the documents.
        ASSERT_TRUE(TestSupport::waitFor([&second] { return second.state() == QProcess::NotRunning; }, 60000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
        EXPECT_EQ(received, (QStringList { root + QStringLiteral("/clip one.mov"), hostile }));
    }
    // Without a first program, a start does not find one.
    EXPECT_FALSE(SingleInstance::forwardToRunningInstance({ QStringLiteral("/a.mov") }, 1000));
    // The socket is in the runtime folder, with the display in its name.
    EXPECT_TRUE(SingleInstance::serverName().startsWith(root + QStringLiteral("/kivoset-")));
    EXPECT_EQ(SingleInstance::lockFilePath(), root + QStringLiteral("/Kivoset/Kivoset.lock"));
    if (runtimeBefore.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    Paths::setTemporaryRootOverride(QString());
    Paths::setApplicationDataFolderOverride(QString());
}

// A later start gives up, with its reason, when the running program does not
// take its documents within the time limit (here it never answers: its event
// loop does not run), or at once when the running program could not listen.
TEST(KivosetApplicationTest, ALaterStartGivesUpOnAProgramItCannotReach)
{
    QTemporaryDir shortRoot(QDir::tempPath() + QStringLiteral("/kv-XXXXXX"));
    ASSERT_TRUE(shortRoot.isValid());
    const QString root = shortRoot.path();
    Paths::setApplicationDataFolderOverride(root + QStringLiteral("/Kivoset"));
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", root.toUtf8());
    {
        QObject owner;
        ASSERT_TRUE(SingleInstance::listen(&owner, [](const QStringList&) { }));
        EXPECT_EQ(SingleInstance::recordedHolder().pid, QCoreApplication::applicationPid());
        EXPECT_EQ(SingleInstance::recordedHolder().server, SingleInstance::serverName());

        QObject later;
        QString message;
        EXPECT_EQ(SingleInstance::becomeRunningProgram(
                      &later, { QStringLiteral("/a.mov") }, [](const QStringList&) { }, &message, 1500),
            SingleInstance::Start::GaveUp);
        EXPECT_TRUE(message.contains(QStringLiteral("did not answer"))) << message.toStdString();
    }
    // A socket path the system cannot take (longer than 107 bytes).
    const QString deep = root + u'/' + QString(120, u'r');
    ASSERT_TRUE(QDir().mkpath(deep));
    qputenv("XDG_RUNTIME_DIR", deep.toUtf8());
    {
        QObject owner;
        ASSERT_TRUE(SingleInstance::listen(&owner, [](const QStringList&) { }));
        EXPECT_TRUE(SingleInstance::recordedHolder().unreachable);
        QObject later;
        QString message;
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(SingleInstance::becomeRunningProgram(
                      &later, { QStringLiteral("/a.mov") }, [](const QStringList&) { }, &message, 60000),
            SingleInstance::Start::GaveUp);
        EXPECT_LT(waited.elapsed(), 30000);
        EXPECT_TRUE(message.contains(QStringLiteral("cannot take files"))) << message.toStdString();
    }
    if (runtimeBefore.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    Paths::setApplicationDataFolderOverride(QString());
}

namespace {

// The threads of this process whose name is `name`.
int threadsNamed(const QByteArray& name)
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace

// The application object goes only after every worker has been stopped and
// joined: here the import's probes of a slow ffmpeg are running when it goes.
TEST(KivosetApplicationTest, NoWorkerOutlivesTheApplicationObject)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("workers"));
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
    Paths::setTemporaryRootOverride(folder + QStringLiteral("/tmp"));
    const QString clip = TestSupport::makeMedia(QStringLiteral("workers.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=64x48:duration=1", "-c:v", "libx264", "-preset", "ultrafast" });
    ASSERT_FALSE(clip.isEmpty());
    const QString started = folder + QStringLiteral("/probing");
    const QString slow = TestSupport::writeScript(folder + QStringLiteral("/bin/ffmpeg"),
        QStringLiteral("touch '%1'; sleep 1; exec ffmpeg \"$@\"").arg(started));
    // Nothing the tests before left waits for the import.
    Properties::globalFolderItem.clear();
    {
        KivosetApplication app({ "kivoset" });
        app.start();
        Properties::FFmpegPath = FileRef(slow);
        for (int i = 0; i < 6; ++i)
            Properties::bestanden.append(FileRef(clip));
        Functions::ProcesDroppedFiles();
        ASSERT_TRUE(TestSupport::waitFor([&] { return QFile::exists(started); }, 60000));
        EXPECT_GT(threadsNamed("Thread (pooled)"), 0);
    }
    // A joined thread can stay listed by the kernel for a moment after its
    // join; a pool's idle thread would stay for its thirty-second expiry.
    const int left = threadsNamed("Thread (pooled)");
    EXPECT_TRUE(TestSupport::waitFor([] { return threadsNamed("Thread (pooled)") == 0; }, 5000))
        << threadsNamed("Thread (pooled)") << " left (" << left << " at once)";
    Paths::setTemporaryRootOverride(QString());
    Paths::setApplicationDataFolderOverride(QString());
}
