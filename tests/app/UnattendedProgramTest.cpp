// The real program (the built kivoset executable), started the way droplets,
// logouts and file managers start it, with a scratch home, XDG folders and
// temporary folder of its own: what it converts, what it leaves behind and
// how it ends. Judged from outside: the files, the processes, the exit.

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

class UnattendedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg is not installed";
        // A short root: the program's socket lives below it.
        m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvu-XXXXXX"));
        ASSERT_TRUE(m_root->isValid());
        for (const char* sub :
            { "home", "home/Documents", "config", "data/Kivoset", "cache", "tmp", "run", "clips", "out" })
            ASSERT_TRUE(QDir().mkpath(path(QLatin1String(sub))));
        QFile::setPermissions(
            path(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(10000);
        }
        if (m_root) {
            for (const qint64 pid : ffmpegWriting(m_root->path()))
                ::kill(pid_t(pid), SIGKILL);
        }
    }

    QString path(const QString& relative) const { return m_root->path() + u'/' + relative; }
    QString outFolder() const { return path(QStringLiteral("out")); }
    QString presetsFolder() const { return path(QStringLiteral("data/Kivoset")); }

    // A one-second clip with picture and sound.
    QString clip(const QString& name, const QString& size = QStringLiteral("320x240"))
    {
        const QString file = path(QStringLiteral("clips/") + name);
        int exitCode = -1;
        const QString output = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            { "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                QStringLiteral("testsrc2=size=%1:rate=50:duration=1").arg(size), "-f", "lavfi", "-i",
                "sine=frequency=440:duration=1", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest",
                file },
            &exitCode);
        EXPECT_EQ(exitCode, 0) << output.toStdString();
        return file;
    }

    // A droplet's request: convert `source` with `preset`, start at once,
    // outputs into `folder`.
    static QString dropletRequest(const QString& source, const QString& preset, QString folder)
    {
        folder.replace(u'/', QStringLiteral("°°°"));
        return source + QStringLiteral(" +-+") + preset + QStringLiteral("+-+0+-+1+-+") + folder
            + QStringLiteral("+-+0");
    }

    void start(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", path(QStringLiteral("home")));
        env.insert("XDG_CONFIG_HOME", path(QStringLiteral("config")));
        env.insert("XDG_DATA_HOME", path(QStringLiteral("data")));
        env.insert("XDG_CACHE_HOME", path(QStringLiteral("cache")));
        env.insert("XDG_RUNTIME_DIR", path(QStringLiteral("run")));
        env.insert("TMPDIR", path(QStringLiteral("tmp")));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(path(QStringLiteral("home")));
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(QStringLiteral(KIVOSET_BINARY_DIR "/bin/kivoset"), arguments);
        ASSERT_TRUE(m_program.waitForStarted(10000));
    }

    bool running() { return m_program.state() != QProcess::NotRunning; }

    // The ffmpeg processes whose command line names something below `folder`.
    static QList<qint64> ffmpegWriting(const QString& folder)
    {
        QList<qint64> pids;
        for (const QFileInfo& entry : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const qint64 pid = entry.fileName().toLongLong(&number);
            QFile cmdline(entry.filePath() + QStringLiteral("/cmdline"));
            if (!number || !cmdline.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = cmdline.readAll();
            if ((line.startsWith("ffmpeg") || line.contains("/ffmpeg\0")) && line.contains(folder.toUtf8()))
                pids << pid;
        }
        return pids;
    }

    QStringList outputs() const
    {
        QStringList files;
        QDirIterator it(outFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    // The stream types of a media file, as ffprobe sees them.
    static QStringList streamTypes(const QString& file)
    {
        return TestSupport::runProgram(
            QStringLiteral("ffprobe"), { "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", file })
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // Waits until the program has written one output and no ffmpeg works on it.
    bool waitForOneOutput()
    {
        return TestSupport::waitFor(
                   [this] { return !running() || (outputs().size() == 1 && ffmpegWriting(outFolder()).isEmpty()); },
                   180000)
            && running();
    }

    // SIGTERM, as a logout sends it; true when the program then ends by
    // itself with status 0.
    bool terminateAndWait()
    {
        m_program.terminate();
        return m_program.waitForFinished(60000) && m_program.exitStatus() == QProcess::NormalExit
            && m_program.exitCode() == 0;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_program;
};

} // namespace

// A user preset whose audio codec carries more options (an output format,
// "-y" and a file of the user) converts with those as one encoder name at
// most: the user's file stays as it is. The program's own key replaces the
// value it refuses, and the conversion succeeds.
TEST_F(UnattendedProgram, APresetsCodecValueCannotAddOptions)
{
    const QString letter = path(QStringLiteral("home/Documents/letter.txt"));
    {
        QFile file(letter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Dear reader,\n");
    }
    QFile builtIn(QStringLiteral(KIVOSET_BINARY_DIR "/share/kivoset/Presets/MOV Container [.mov].prf"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    QByteArray preset = builtIn.readAll();
    ASSERT_TRUE(preset.contains("<key>AudioCodec0 AAC</key>"));
    preset.replace("<key>AudioCodec0 AAC</key>", "<key>AudioCodec0 aac -f matroska -y " + letter.toUtf8() + "</key>");
    preset.replace("<key>EncodePresetName MOV Container [.mov]</key>", "<key>EncodePresetName Crafted</key>");
    {
        QFile file(presetsFolder() + QStringLiteral("/Crafted.prf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(preset);
    }

    start({ dropletRequest(clip(QStringLiteral("source.mp4")), QStringLiteral("Crafted"), outFolder()) });
    ASSERT_TRUE(waitForOneOutput()) << m_program.readAll().toStdString();

    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Dear reader,\n"));
    EXPECT_EQ(streamTypes(outputs().value(0)), (QStringList { "video", "audio" }));
    EXPECT_TRUE(terminateAndWait()) << m_program.readAll().toStdString();
}

// SIGTERM while an item converts: the program stops the encode, removes what
// it wrote (as Cancel does, the preference being on by default), and ends
// with status 0; no ffmpeg of it runs on. The encode is held with SIGSTOP, as
// a slow machine would hold it, so that the signal comes in its middle.
TEST_F(UnattendedProgram, TerminationSignalDuringAnEncodeStopsItAndQuits)
{
    start({ dropletRequest(clip(QStringLiteral("big.mp4"), QStringLiteral("1920x1080")),
        QStringLiteral("MOV Container [.mov]"), outFolder()) });
    QList<qint64> encoders;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            encoders = ffmpegWriting(outFolder());
            return !encoders.isEmpty() || !running();
        },
        120000));
    ASSERT_TRUE(running()) << m_program.readAll().toStdString();
    for (const qint64 pid : encoders)
        ::kill(pid_t(pid), SIGSTOP);

    EXPECT_TRUE(terminateAndWait()) << m_program.readAll().toStdString();
    EXPECT_TRUE(TestSupport::waitFor([&] { return ffmpegWriting(outFolder()).isEmpty(); }, 10000));
    EXPECT_EQ(outputs(), QStringList());
}

// A FIFO handed over with the files (reading it would wait for ever) does
// not hold the import up: the droplet's clip after it is converted.
TEST_F(UnattendedProgram, AFifoAmongTheFilesDoesNotWedgeTheImport)
{
    const QString fifo = path(QStringLiteral("clips/pipe.mov"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString source = clip(QStringLiteral("after the pipe.mp4"));
    start({ fifo, dropletRequest(source, QStringLiteral("MOV Container [.mov]"), outFolder()) });
    ASSERT_TRUE(waitForOneOutput()) << m_program.readAll().toStdString();
    EXPECT_EQ(streamTypes(outputs().value(0)), (QStringList { "video", "audio" }));
    EXPECT_TRUE(terminateAndWait()) << m_program.readAll().toStdString();
}
