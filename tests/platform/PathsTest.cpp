#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Points HOME, the XDG folders and TMPDIR at a fresh scratch folder for one
// test, so nothing here touches the real home folder.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_base = m_dir.path();
        for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR" })
            m_saved.push_back({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
        setEnv("HOME", m_base + QStringLiteral("/home"));
        setEnv("XDG_DATA_HOME", m_base + QStringLiteral("/data"));
        setEnv("XDG_CONFIG_HOME", m_base + QStringLiteral("/config"));
        setEnv("TMPDIR", m_base + QStringLiteral("/tmp"));
        QDir().mkpath(m_base + QStringLiteral("/home"));
        QDir().mkpath(m_base + QStringLiteral("/config"));
        QDir().mkpath(m_base + QStringLiteral("/tmp"));
    }

    void TearDown() override
    {
        for (const auto& saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
        Paths::setApplicationDataFolderOverride({});
        Paths::setTemporaryRootOverride({});
        Paths::setResourcesFolderOverride({});
    }

    static void setEnv(const char* name, const QString& value) { qputenv(name, QFile::encodeName(value)); }

    void writeUserDirs(const QString& videosLine)
    {
        QFile file(m_base + QStringLiteral("/config/user-dirs.dirs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(videosLine.toUtf8());
    }

    QString privateName() const { return QStringLiteral("kivoset-%1").arg(geteuid()); }

    static unsigned modeOf(const QString& path)
    {
        struct stat info { };
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            return 0;
        return info.st_mode & 07777;
    }

    struct SavedVariable {
        const char* name;
        QByteArray value;
        bool wasSet;
    };

    QTemporaryDir m_dir { TestSupport::scratchDir() + QStringLiteral("/paths-XXXXXX") };
    QString m_base;
    std::vector<SavedVariable> m_saved;
};

TEST_F(PathsTest, ApplicationDataFollowsXdgDataHomeAndMakesItsFolders)
{
    const QString data = m_base + QStringLiteral("/data/Kivoset");
    EXPECT_EQ(Paths::applicationDataFolder(), data);
    EXPECT_EQ(Paths::ffmpegToolsFolder(), data + QStringLiteral("/FFmpegTools"));
    EXPECT_EQ(Paths::dropContainerFolder(), data + QStringLiteral("/DropContainer"));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/FFmpegTools")).isDir());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/DropContainer")).isDir());

    // Without XDG_DATA_HOME the folder sits under ~/.local/share.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::applicationDataFolder(), m_base + QStringLiteral("/home/.local/share/Kivoset"));

    Paths::setApplicationDataFolderOverride(m_base + QStringLiteral("/elsewhere"));
    EXPECT_EQ(Paths::dropContainerFolder(), m_base + QStringLiteral("/elsewhere/DropContainer"));
    EXPECT_TRUE(QFileInfo(m_base + QStringLiteral("/elsewhere/DropContainer")).isDir());
}

TEST_F(PathsTest, TemporaryFolderIsPrivateAndInsideItsPrivateParent)
{
    const QString parent = Paths::temporaryParentFolder();
    const QString temporary = Paths::temporaryFolder();
    EXPECT_EQ(parent, m_base + QStringLiteral("/tmp/") + privateName());
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), parent);
    EXPECT_EQ(modeOf(parent), 0700u);
    EXPECT_EQ(modeOf(temporary), 0700u);
    EXPECT_EQ(QFileInfo(temporary).ownerId(), geteuid());

    // The override replaces TMPDIR as the root.
    Paths::setTemporaryRootOverride(m_base + QStringLiteral("/other"));
    EXPECT_EQ(Paths::temporaryParentFolder(), m_base + QStringLiteral("/other/") + privateName());
}

TEST_F(PathsTest, TemporaryFolderComesBackAfterRemoval)
{
    const QString temporary = Paths::temporaryFolder();
    ASSERT_TRUE(QDir(Paths::temporaryParentFolder()).removeRecursively());
    EXPECT_EQ(Paths::temporaryFolder(), temporary);
    EXPECT_EQ(modeOf(temporary), 0700u);
}

// Whatever stands at the usual place, the program ends up in a folder that
// only this user can enter, and it never changes what it found there.
TEST_F(PathsTest, UnsafeTemporaryFolderIsNeverUsed)
{
    struct Case {
        const char* name;
        std::function<void(const QString& usual, const QString& victim)> prepare;
        bool usualIsKept; // an own folder that only needs a tighter mode
        bool needsRoot;
    };
    const Case cases[] = {
        { "own folder open to everybody",
            [](const QString& usual, const QString&) {
                QDir().mkpath(usual);
                chmod(QFile::encodeName(usual).constData(), 0777);
            },
            true, false },
        { "symbolic link to a folder elsewhere",
            [](const QString& usual, const QString& victim) { QFile::link(victim, usual); }, false, false },
        { "plain file",
            [](const QString& usual, const QString&) {
                QFile file(usual);
                file.open(QIODevice::WriteOnly);
            },
            false, false },
        { "folder of another user",
            [](const QString& usual, const QString&) {
                QDir().mkpath(usual);
                chmod(QFile::encodeName(usual).constData(), 0777);
                if (chown(QFile::encodeName(usual).constData(), 65534, 65534) != 0)
                    ADD_FAILURE() << "chown failed";
            },
            false, true },
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0)
            continue;
        const QString root = m_base + QStringLiteral("/root%1").arg(++round);
        const QString usual = root + QLatin1Char('/') + privateName();
        const QString victim = m_base + QStringLiteral("/victim%1").arg(round);
        QDir().mkpath(victim);
        QDir().mkpath(root);
        chmod(QFile::encodeName(victim).constData(), 0755);
        c.prepare(usual, victim);
        const unsigned usualModeBefore = modeOf(usual);
        ASSERT_NE(usualModeBefore, 0u);

        Paths::setTemporaryRootOverride(root);
        const QString parent = Paths::temporaryParentFolder();
        const QString temporary = Paths::temporaryFolder();

        EXPECT_EQ(parent == usual, c.usualIsKept) << parent.toStdString();
        EXPECT_TRUE(parent.startsWith(root + QLatin1Char('/') + privateName()));
        EXPECT_EQ(modeOf(parent), 0700u);
        EXPECT_EQ(modeOf(temporary), 0700u);
        EXPECT_EQ(QFileInfo(parent).ownerId(), geteuid());
        EXPECT_FALSE(QFileInfo(parent).isSymLink());
        EXPECT_EQ(modeOf(victim), 0755u);
        EXPECT_TRUE(QDir(victim).isEmpty());
        if (!c.usualIsKept)
            EXPECT_EQ(modeOf(usual), usualModeBefore);
        // The choice holds for later calls instead of making a new folder each time.
        EXPECT_EQ(Paths::temporaryParentFolder(), parent);
    }
}

// The Movies folder is the XDG videos folder (the user-dirs file, else
// ~/Videos), made when it is missing; never the Desktop or the home folder
// in its place.
TEST_F(PathsTest, MoviesIsTheVideosFolderMadeWhenMissing)
{
    const QString home = m_base + QStringLiteral("/home");
    writeUserDirs(QStringLiteral(
        "XDG_VIDEOS_DIR=\"$HOME/Filme\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n"));
    QDir().mkpath(home + QStringLiteral("/Schreibtisch"));
    EXPECT_EQ(Paths::moviesFolder(), home + QStringLiteral("/Filme")) << "not there yet";
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/Filme")).isDir());
    EXPECT_EQ(Paths::desktopFolder(), home + QStringLiteral("/Schreibtisch"));
    EXPECT_EQ(Paths::musicFolder(), home + QStringLiteral("/Musik"));

    // Without an entry: ~/Videos.
    writeUserDirs(QStringLiteral("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"));
    EXPECT_EQ(Paths::moviesFolder(), home + QStringLiteral("/Videos"));
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/Videos")).isDir());
}

TEST_F(PathsTest, ResourcesFolderIsFoundBesideTheProgram)
{
    const QString resources = Paths::resourcesFolder();
    EXPECT_TRUE(resources.endsWith(QStringLiteral("/share/kivoset"))) << resources.toStdString();
    EXPECT_TRUE(QFileInfo(resources).isDir()) << resources.toStdString();

    Paths::setResourcesFolderOverride(m_base);
    EXPECT_EQ(Paths::resourcesFolder(), m_base);
}

} // namespace
