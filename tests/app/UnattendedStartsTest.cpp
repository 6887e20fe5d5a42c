// The real program (build/bin/kivoset) started as droplets and file managers
// start it, with a scratch HOME, XDG folders, runtime folder and TMPDIR: later
// starts that wait for the running program, droplet requests that each keep
// what they asked for, folders and awkward names among the documents, files
// that cannot be read in a hidden drop, a killed program, and a damaged
// preferences file. Judged by what lands in the output folders (ffprobe) and
// by the processes that remain.

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(KIVOSET_BINARY_DIR "/bin/kivoset");

class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !QFileInfo(kProgram).isExecutable())
            GTEST_SKIP() << "ffmpeg or the program is missing";
        // A short root: socket paths must stay under about 100 bytes.
        m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvu-XXXXXX"));
        ASSERT_TRUE(m_root->isValid());
        for (const char* sub : { "home/Videos", "home/Desktop", "config", "data", "cache", "tmp", "run", "clips" })
            ASSERT_TRUE(QDir().mkpath(path(QString::fromLatin1(sub))));
        QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        for (const auto& program : m_programs) {
            if (program->state() != QProcess::NotRunning) {
                ::kill(pid_t(program->processId()), SIGCONT);
                program->kill();
                program->waitForFinished(10000);
            }
        }
        m_programs.clear();
    }

    QString path(const QString& relative) const { return m_root->path() + u'/' + relative; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // A start of the program with `documents` as its arguments.
    QProcess& start(const QStringList& documents) { return start(documents, environment()); }
    QProcess& start(const QStringList& documents, const QProcessEnvironment& env)
    {
        m_programs.push_back(std::make_unique<QProcess>());
        QProcess& program = *m_programs.back();
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(path(QStringLiteral("clips")));
        program.start(kProgram, documents);
        EXPECT_TRUE(program.waitForStarted(30000));
        return program;
    }

    static bool ends(QProcess& program, int timeoutMs = 180000)
    // The socket the running program recorded in its lock file once it
    // listens; empty when it does not within a minute.
    QString waitForListeningSocket(QProcess& program)
    {
        QString socket;
        TestSupport::waitFor(
            [&] {
                QFile lock(path(QStringLiteral("data/Kivoset/Kivoset.lock")));
                if (!lock.open(QIODevice::ReadOnly))
                    return program.state() == QProcess::NotRunning;
                const QList<QByteArray> lines = lock.readAll().split('\n');
                if (lines.size() > 1 && lines.at(1).startsWith("socket "))
                    socket = QString::fromUtf8(lines.at(1).mid(7));
                return !socket.isEmpty() && QFileInfo::exists(socket);
            },
            60000);
        return socket;
    }

    // True once `program` has set up its handler of termination signals.
    static bool handlesTermination(QProcess& program)
    {
        const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
        return TestSupport::waitFor(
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
    }

    {
        return TestSupport::waitFor([&program] { return program.state() == QProcess::NotRunning; }, timeoutMs);
    }

    // A clip of `seconds` made by ffmpeg's test sources at `relative`.
    QString clip(const QString& relative, int seconds = 1, const QString& size = QStringLiteral("160x120"))
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        int status = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds), "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-c:v", "libx264", "-preset",
                "ultrafast", "-c:a", "aac", "-shortest", file },
            &status);
        EXPECT_EQ(status, 0) << said.toStdString();
        return file;
    }

    // A droplet request for `source` into the folder `output`.
    static QString request(const QString& source, const QString& preset, const QString& output, bool hide = true,
        bool autoStart = true)
    {
        QString folder = output;
        folder.replace(u'/', QStringLiteral("°°°"));
        return source + QStringLiteral(" +-+") + preset + QStringLiteral("+-+") + (hide ? u'1' : u'0')
            + QStringLiteral("+-+") + (autoStart ? u'1' : u'0') + QStringLiteral("+-+") + folder
            + QStringLiteral("+-+0");
    }

    QString folder(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return path(relative);
    }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    struct Facts {
        QString format;
        double duration = 0;
        int streams = 0;
    };
    static Facts probe(const QString& file)
    {
        const QString json = TestSupport::runProgram(QStringLiteral("ffprobe"),
            { "-v", "error", "-show_entries", "format=format_name,duration,nb_streams", "-of", "json", file });
        const QJsonObject format = QJsonDocument::fromJson(json.toUtf8()).object().value("format").toObject();
        return { format.value("format_name").toString(), format.value("duration").toString().toDouble(),
            format.value("nb_streams").toInt() };
    }

    // The ffmpeg processes whose command line names `folder`.
    static int ffmpegWriting(const QString& folder)
    {
        int count = 0;
        for (const QFileInfo& entry : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmdline(entry.filePath() + QStringLiteral("/cmdline"));
            QFile stat(entry.filePath() + QStringLiteral("/stat"));
            if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = cmdline.readAll();
            const QByteArray state = stat.readAll();
            const bool zombie = state.mid(state.lastIndexOf(')') + 2, 1) == "Z";
            if (!zombie && line.contains("ffmpeg") && line.contains(folder.toUtf8()))
                ++count;
        }
        return count;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

// A later start waits for the running program as long as it lives, even when
// it does not answer for a while, and never becomes a second program or takes
// its socket away: the documents of every later start are converted by the
// first program.
TEST_F(RealProgram, LaterStartsWaitForTheRunningProgram)
{
    const QString a = clip(QStringLiteral("clips/a.mp4"));
    const QString b = clip(QStringLiteral("clips/b.mp4"));
    const QString outA = folder(QStringLiteral("out a"));
    const QString outB = folder(QStringLiteral("out b"));

    QProcess& first = start({});
    const QString socket = waitForListeningSocket(first);
    ASSERT_FALSE(socket.isEmpty()) << first.readAll().toStdString();
    EXPECT_TRUE(socket.startsWith(path(QStringLiteral("run/kivoset-")))) << socket.toStdString();
    const QFileInfo socketBefore(socket);

    // The running program stops answering (as it did while its main thread
    // probed ffmpeg): a later start waits, longer than it ever gave up.
    ::kill(pid_t(first.processId()), SIGSTOP);
    QProcess& second = start({ request(a, QStringLiteral("MOV Container [.mov]"), outA, false) });
    EXPECT_FALSE(second.waitForFinished(5000)) << second.readAll().toStdString();
    ::kill(pid_t(first.processId()), SIGCONT);
    ASSERT_TRUE(ends(second, 60000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    // The socket is the running program's still, and reaches it.
    EXPECT_EQ(QFileInfo(socket).birthTime(), socketBefore.birthTime());
    QProcess& third = start({ request(b, QStringLiteral("MP4 Container [.mp4]"), outB, false) });
    ASSERT_TRUE(ends(third, 60000));
    EXPECT_EQ(third.exitCode(), 0) << third.readAll().toStdString();

    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return filesIn(outA).size() == 1 && filesIn(outB).size() == 1 && ffmpegWriting(m_root->path()) == 0; },
        180000))
        << filesIn(outA).join(u',').toStdString() << " / " << filesIn(outB).join(u',').toStdString();
    EXPECT_EQ(filesIn(outA), QStringList { "a.mov" });
    EXPECT_EQ(filesIn(outB), QStringList { "b.mp4" });
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    EXPECT_TRUE(ends(first, 30000));
}

// Requests a second apart, each with its own preset and folder, go where they
// asked, in the format they asked for; a name with a leading blank beside the
// trimmed name is the file converted; and a folder given as a request is
// walked like a dropped folder (no symbolic link followed).
TEST_F(RealProgram, EachRequestKeepsItsPresetFolderAndFile)
{
    const QString lead = clip(QStringLiteral("clips/ lead.mov"), 1);
    clip(QStringLiteral("clips/lead.mov"), 2);
    const QString other = clip(QStringLiteral("clips/other.mp4"), 1);
    const QString tree = path(QStringLiteral("clips/tree"));
    clip(QStringLiteral("clips/tree/one.mp4"), 1);
    clip(QStringLiteral("clips/tree/deeper/two.mkv"), 1);
    ASSERT_TRUE(QFile::link(tree, tree + QStringLiteral("/deeper/loop")));
    const QString movFolder = folder(QStringLiteral("mov out"));
    const QString mp4Folder = folder(QStringLiteral("mp4 out"));
    const QString treeFolder = folder(QStringLiteral("tree out"));

    QProcess& first = start({ request(lead, QStringLiteral("MOV Container [.mov]"), movFolder) });
    QTest::qWait(1000);
    QProcess& second = start({ request(other, QStringLiteral("MP4 Container [.mp4]"), mp4Folder) });
    QTest::qWait(1000);
    QProcess& third = start({ request(tree, QStringLiteral("MATROSKA Container [.mkv]"), treeFolder) });
    // Hidden droplets: the program quits when their work is done.
    for (QProcess* program : { &first, &second, &third }) {
        ASSERT_TRUE(ends(*program)) << program->readAll().toStdString();
        EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    }

    ASSERT_EQ(filesIn(movFolder), QStringList { " lead.mov" });
    const Facts mov = probe(movFolder + QStringLiteral("/ lead.mov"));
    EXPECT_TRUE(mov.format.contains(QStringLiteral("mov"))) << mov.format.toStdString();
    EXPECT_NEAR(mov.duration, 1.0, 0.3); // the one-second clip, not the two-second "lead.mov"
    ASSERT_EQ(filesIn(mp4Folder), QStringList { "other.mp4" });
    EXPECT_EQ(probe(mp4Folder + QStringLiteral("/other.mp4")).streams, 2);
    EXPECT_EQ(filesIn(treeFolder), (QStringList { "one.mkv", "two.mkv" }));
    EXPECT_TRUE(probe(treeFolder + QStringLiteral("/two.mkv")).format.contains(QStringLiteral("matroska")));
}

// A source at the file system's name limit whose output exists gets a
// shortened free name and is converted.
TEST_F(RealProgram, NameAtTheLengthLimitIsConverted)
{
    const QString stem(251, u'n');
    const QString source = clip(QStringLiteral("clips/") + stem + QStringLiteral(".mp4"));
    const QString out = folder(QStringLiteral("long out"));
    QFile taken(out + u'/' + stem + QStringLiteral(".mov"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    QProcess& program = start({ request(source, QStringLiteral("MOV Container [.mov]"), out) });
    ASSERT_TRUE(ends(program)) << program.readAll().toStdString();
    const QStringList files = filesIn(out);
    ASSERT_EQ(files.size(), 2) << files.join(u',').toStdString();
    const QString made = files.at(0) == taken.fileName().section(u'/', -1) ? files.at(1) : files.at(0);
    EXPECT_TRUE(made.endsWith(QStringLiteral("_0.mov"))) << made.toStdString();
    EXPECT_LE(made.toUtf8().size(), 255);
    EXPECT_EQ(probe(out + u'/' + made).streams, 2);
}

// An unreadable file in a hidden, auto-starting drop stops nothing: the
// readable file is converted and the program quits by itself.
TEST_F(RealProgram, UnreadableFileInAHiddenDropStopsNothing)
{
    const QString good = clip(QStringLiteral("clips/good.mp4"));
    const QString broken = path(QStringLiteral("clips/broken.mov"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no frames here\n");
    file.close();
    const QString out = folder(QStringLiteral("drop out"));
    QProcess& program = start({ request(broken, QStringLiteral("MOV Container [.mov]"), out),
        request(good, QStringLiteral("MOV Container [.mov]"), out) });
    ASSERT_TRUE(ends(program)) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(filesIn(out), QStringList { "good.mov" });
}

// A 0-byte preferences file (what a crash while saving leaves) is set aside;
// the start goes on as a first start with the system's ffmpeg, and a droplet
// request is converted.
TEST_F(RealProgram, EmptyPreferencesFileIsSetAside)
{
    const QString data = folder(QStringLiteral("data/Kivoset"));
    const QString preferences = data + QStringLiteral("/com.quorvex.kivoset5.plist");
    QFile empty(preferences);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString source = clip(QStringLiteral("clips/prefs.mp4"));
    const QString out = folder(QStringLiteral("prefs out"));
    QProcess& program = start({ request(source, QStringLiteral("MOV Container [.mov]"), out) });
    ASSERT_TRUE(ends(program)) << program.readAll().toStdString();
    EXPECT_EQ(filesIn(out), QStringList { "prefs.mov" });
    EXPECT_TRUE(QFileInfo::exists(preferences + QStringLiteral(".damaged")));
    EXPECT_GT(QFileInfo(preferences).size(), 0);
}

// Killed (kill -9) during its encodes, the program takes its ffmpeg programs
// with it; the next start removes the outputs they left incomplete.
TEST_F(RealProgram, KilledProgramLeavesNoEncodeAndTheNextStartCleansUp)
{
    const QString out = folder(QStringLiteral("killed out"));
    QStringList requests;
    for (const char* name : { "k1.mp4", "k2.mp4", "k3.mp4" })
        requests << request(clip(QStringLiteral("clips/") + QLatin1String(name), 30, QStringLiteral("1280x720")),
            QStringLiteral("MOV Container [.mov]"), out);
    QProcess& program = start(requests);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return ffmpegWriting(out) >= 1 && !filesIn(out).isEmpty(); }, 120000))
        << program.readAll().toStdString();
    ::kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(ends(program, 30000));
    // Every ffmpeg ends with the program.
    EXPECT_TRUE(TestSupport::waitFor([&] { return ffmpegWriting(out) == 0; }, 30000)) << ffmpegWriting(out);
    ASSERT_FALSE(filesIn(out).isEmpty());

    // The next start removes what they left.
    QProcess& next = start({});
    EXPECT_TRUE(TestSupport::waitFor([&] { return filesIn(out).isEmpty(); }, 60000))
        << filesIn(out).join(u',').toStdString();
    next.terminate();
    EXPECT_TRUE(ends(next, 30000));
}

} // namespace
