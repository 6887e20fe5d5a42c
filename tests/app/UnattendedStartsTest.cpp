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
#include <functional>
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

    static bool ends(QProcess& program, int timeoutMs = 180000)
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
// readable file is converted and the program quits by itself, its exit
// status saying that a file failed.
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
    EXPECT_EQ(program.exitCode(), 1);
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

// One running program per user: a start on another display, or without a
// runtime folder, hands its documents to the running program instead of
// starting a second one, whose clean-up would take the running program's
// outputs for leftovers of a crash and delete them.
TEST_F(RealProgram, AStartOnAnotherDisplayHandsOverToTheRunningProgram)
{
    const QString longClip = clip(QStringLiteral("clips/long.mp4"), 20, QStringLiteral("640x480"));
    const QString shortClip = clip(QStringLiteral("clips/short.mp4"));
    const QString out = folder(QStringLiteral("display out"));
    QProcessEnvironment firstDisplay = environment();
    firstDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":71"));
    QProcess& first = start({ request(longClip, QStringLiteral("MOV Container [.mov]"), out, false) }, firstDisplay);
    ASSERT_TRUE(TestSupport::waitFor([&] { return ffmpegWriting(out) >= 1 && !filesIn(out).isEmpty(); }, 120000))
        << first.readAll().toStdString();

    QProcessEnvironment otherDisplay = environment();
    otherDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":72"));
    otherDisplay.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess& second = start({ request(shortClip, QStringLiteral("MP4 Container [.mp4]"), out, false) }, otherDisplay);
    ASSERT_TRUE(ends(second, 60000)) << second.readAll().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    // The running program converts both; the long output was never removed.
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return filesIn(out).size() == 2 && ffmpegWriting(m_root->path()) == 0; }, 180000))
        << filesIn(out).join(u',').toStdString();
    EXPECT_EQ(filesIn(out), (QStringList { "long.mov", "short.mp4" }));
    EXPECT_NEAR(probe(out + QStringLiteral("/long.mov")).duration, 20.0, 0.5);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    EXPECT_TRUE(ends(first, 30000));
}

// A running program that cannot listen (its socket path is longer than the
// system takes) says so in its lock file: a later start gives up at once
// with a message instead of waiting for ever. A start that waits for a
// program that does not answer ends on a termination signal.
TEST_F(RealProgram, LaterStartsGiveUpOrEndWhenTheRunningProgramCannotBeReached)
{
    const QString deep = path(QStringLiteral("run/") + QString(110, u'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    QProcessEnvironment longRuntime = environment();
    longRuntime.insert(QStringLiteral("XDG_RUNTIME_DIR"), deep);
    QProcess& first = start({}, longRuntime);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            QFile lock(path(QStringLiteral("data/Kivoset/Kivoset.lock")));
            return lock.open(QIODevice::ReadOnly) && lock.readAll().contains("unreachable");
        },
        60000))
        << first.readAll().toStdString();
    QProcess& second = start({ request(clip(QStringLiteral("clips/a.mp4")), QStringLiteral("MOV Container [.mov]"),
                                 folder(QStringLiteral("unreached")), false) },
        longRuntime);
    ASSERT_TRUE(ends(second, 30000));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(second.readAll().contains("cannot take files from later starts"));
    first.terminate();
    ASSERT_TRUE(ends(first, 30000));

    // A running program that does not answer (held with SIGSTOP).
    QProcess& running = start({});
    ASSERT_FALSE(waitForListeningSocket(running).isEmpty()) << running.readAll().toStdString();
    ::kill(pid_t(running.processId()), SIGSTOP);
    QProcess& waiting = start({});
    ASSERT_TRUE(handlesTermination(waiting));
    EXPECT_FALSE(waiting.waitForFinished(1000));
    waiting.terminate();
    EXPECT_TRUE(ends(waiting, 10000));
    EXPECT_EQ(waiting.exitCode(), 128 + SIGTERM);
    ::kill(pid_t(running.processId()), SIGCONT);
    running.terminate();
    EXPECT_TRUE(ends(running, 30000));
}

namespace {

// The streams of a file as "type:codec" pairs, as ffprobe names them.
QStringList streamsOf(const QString& file)
{
    return TestSupport::runProgram(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "stream=codec_type,codec_name", "-of", "csv=p=0:nk=1", file })
        .split(u'\n', Qt::SkipEmptyParts);
}

// A built-in preset file, changed by `edit`, saved as a user preset.
void writeUserPreset(const QString& folder, const QString& fileName, const QString& builtIn,
    const std::function<void(QByteArray&)>& edit = {})
{
    QFile source(QStringLiteral(KIVOSET_BINARY_DIR "/share/kivoset/Presets/") + builtIn + QStringLiteral(".prf"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    if (edit)
        edit(text);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Every preset of the container menu works by its name in a droplet, as do
// the older droplets' "[.dv]" names and user presets that were copied and
// renamed (found by their file name, or by the name inside them that older
// droplets hold).
TEST_F(RealProgram, DropletsNameAnyPresetOfTheMenu)
{
    const QString source = clip(QStringLiteral("clips/any.mp4"));
    const QString data = folder(QStringLiteral("data/Kivoset"));
    writeUserPreset(data, QStringLiteral("My Copy.prf"), QStringLiteral("MP4 Container [.mp4]"));
    writeUserPreset(data, QStringLiteral("Renamed.prf"), QStringLiteral("MATROSKA Container [.mkv]"),
        [](QByteArray& text) {
            text.replace("<key>EncodePresetName MATROSKA Container [.mkv]</key>", "<key>EncodePresetName Old Name</key>");
        });
    const struct {
        const char* preset;
        const char* file;
        const char* videoCodec; // empty: no video stream
    } cases[] = {
        { "Whatsapp [.mp4]", "any.mp4", "h264" },
        { "DV PAL [.dv]", "any.mov", "dvvideo" },
        { "XDCAM HD 422 [.mxf]", "any.mxf", "mpeg2video" },
        { "Animated PNG [.apng]", "any.apng", "apng" },
        { "WMA2 [.wma]", "any.wma", "" },
        { "My Copy", "any.mp4", "h264" },
        { "Old Name", "any.mkv", "h264" },
    };
    QStringList requests;
    for (const auto& c : cases)
        requests << request(source, QString::fromUtf8(c.preset), folder(QStringLiteral("out/") + QLatin1String(c.preset)));
    QProcess& program = start(requests);
    ASSERT_TRUE(ends(program, 300000)) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const QString out = path(QStringLiteral("out/") + QLatin1String(c.preset));
        ASSERT_EQ(filesIn(out), QStringList { QString::fromLatin1(c.file) });
        const QStringList streams = streamsOf(out + u'/' + QLatin1String(c.file));
        if (*c.videoCodec)
            EXPECT_TRUE(streams.join(u' ').contains(QStringLiteral("%1,video").arg(QLatin1String(c.videoCodec))))
                << streams.join(u' ').toStdString();
        else
            EXPECT_FALSE(streams.join(u' ').contains(QStringLiteral("video"))) << streams.join(u' ').toStdString();
    }
}

// Unattended work waits for nobody: a hidden droplet whose preset cannot be
// used (no such preset, a file that is no preset) ends by itself with a
// failure status and a log line that says why; a preset that brings its own
// ffmpeg options converts without a message that would wait for an answer.
TEST_F(RealProgram, AHiddenDropletNeverWaitsAndSaysWhatFailed)
{
    const QString source = clip(QStringLiteral("clips/unattended.mp4"));
    const QString data = folder(QStringLiteral("data/Kivoset"));
    writeUserPreset(data, QStringLiteral("Own Options.prf"), QStringLiteral("MOV Container [.mov]"),
        [](QByteArray& text) {
            text.replace("<key>VideoUserEncodeOptions </key>", "<key>VideoUserEncodeOptions -g 12</key>");
            ASSERT_TRUE(text.contains("-g 12"));
        });
    {
        QFile empty(data + QStringLiteral("/Empty.prf"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    writeUserPreset(data, QStringLiteral("Huge.prf"), QStringLiteral("MOV Container [.mov]"),
        [](QByteArray& text) { text.append(QByteArray(1100 * 1024, ' ')); });
    writeUserPreset(data, QStringLiteral("Unclosed.prf"), QStringLiteral("MOV Container [.mov]"),
        [](QByteArray& text) { text.truncate(text.indexOf("<key>VideoStreamsCount")); });
    writeUserPreset(data, QStringLiteral("Long Codec.prf"), QStringLiteral("MOV Container [.mov]"),
        [](QByteArray& text) {
            text.replace("<key>VideoCodec0 ", "<key>VideoCodec0 " + QByteArray(100 * 1024, 'x'));
        });
    const struct {
        const char* preset;
        bool converts;
    } cases[] = {
        { "Own Options", true },
        { "No Such Preset", false },
        { "Empty", false },
        { "Huge", false },
        { "Unclosed", false },
        { "Long Codec", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const QString out = folder(QStringLiteral("unattended/") + QLatin1String(c.preset));
        QProcess& program = start({ request(source, QString::fromUtf8(c.preset), out) });
        ASSERT_TRUE(ends(program, 120000)) << program.readAll().toStdString();
        EXPECT_EQ(program.exitCode(), c.converts ? 0 : 1);
        EXPECT_EQ(filesIn(out).size(), c.converts ? 1 : 0) << filesIn(out).join(u',').toStdString();
        QFile log(data + QStringLiteral("/Kivoset5Log.log"));
        if (!c.converts) {
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(log.readAll());
            EXPECT_TRUE(text.contains(QStringLiteral("Not converted : ") + source)) << text.toStdString();
        }
    }
}

// A hidden droplet whose encode fails (here the disk takes no more than a
// few kilobytes) ends with a failure status; the log names the file and
// ffmpeg's reason.
TEST_F(RealProgram, AFailedEncodeOfAHiddenDropletIsLoggedWithItsReason)
{
    if (!TestSupport::haveProgram(QStringLiteral("prlimit")))
        GTEST_SKIP() << "prlimit is not installed";
    const QString source = clip(QStringLiteral("clips/full.mp4"), 2, QStringLiteral("640x480"));
    const QString out = folder(QStringLiteral("full out"));
    m_programs.push_back(std::make_unique<QProcess>());
    QProcess& program = *m_programs.back();
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral("prlimit"),
        { QStringLiteral("--fsize=60000"), kProgram, request(source, QStringLiteral("MOV Container [.mov]"), out) });
    ASSERT_TRUE(ends(program, 120000)) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 1) << program.readAll().toStdString();
    QFile log(path(QStringLiteral("data/Kivoset/Kivoset5Log.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("Not converted : ") + source + QStringLiteral(" --- "));
    ASSERT_GE(at, 0) << text.toStdString();
    EXPECT_GT(text.mid(at).section(u'\n', 0, 0).size(), (QStringLiteral("Not converted : ") + source).size() + 8);
}

} // namespace
