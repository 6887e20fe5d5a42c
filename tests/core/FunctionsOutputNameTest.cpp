#include "core/Functions.h"

#include "core/Preferences.h"
#include "model/Properties.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class FunctionsOutputName : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedList = Properties::batchList;
        m_savedPreference = Preferences::shared().PrefOutputFolderSameAsSource;
        Preferences::shared().PrefOutputFolderSameAsSource = false;
        freshFolders();
    }
    void TearDown() override
    {
        Properties::batchList = m_savedList;
        Preferences::shared().PrefOutputFolderSameAsSource = m_savedPreference;
    }

    // New, empty src/ and out/ folders and an empty batch list.
    void freshFolders()
    {
        m_root = TestSupport::scratchDir() + QStringLiteral("/names-%1").arg(++s_count);
        QDir().mkpath(m_root + QStringLiteral("/out"));
        QDir().mkpath(m_root + QStringLiteral("/src"));
        Properties::batchList.clear();
    }

    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    void touch(const QStringList& relatives) const
    {
        for (const QString& relative : relatives) {
            QFile file(path(relative));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // An item with its source in src/ and its destination folder out/.
    Integer addItem(const QString& sourceName, const QString& extension)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(path(QStringLiteral("src/") + sourceName));
        item->destinationPath = FileRef(path(QStringLiteral("out")));
        item->EncodeFileExtension = extension;
        Properties::batchList.append(item);
        return Properties::batchList.size() - 1;
    }

    QString propose(Integer item) const
    {
        return Functions::createOutputFileGlobal(Properties::batchList.at(item)->sourcePath, item).path();
    }

    QString m_root;
    QList<BatchItem> m_savedList;
    bool m_savedPreference = false;
    static inline int s_count = 0;
};

TEST_F(FunctionsOutputName, NumbersTakenNamesFromZero)
{
    struct Case {
        const char* name;
        const char* source;
        const char* extension;
        QStringList taken;
        const char* expected;
        QStringList takenByFolders = {};
    };
    QStringList all { QStringLiteral("out/clip.mp4") };
    for (int n = 0; n <= 100; ++n)
        all << QStringLiteral("out/clip_%1.mp4").arg(n);
    const Case cases[] = {
        { "free folder", "clip.mov", ".mp4", {}, "out/clip.mp4" },
        { "plain and _0 taken", "clip.mov", ".mp4", { "out/clip.mp4", "out/clip_0.mp4" }, "out/clip_1.mp4" },
        { "only _0 taken", "clip.mov", ".mp4", { "out/clip_0.mp4" }, "out/clip.mp4" },
        { "capital extension", "Holiday.MOV", ".mp4", {}, "out/Holiday.mp4" },
        { "doubled extension", "clip.mov.mov", ".mp4", {}, "out/clip.mov.mp4" },
        { "inner name part kept", "my.movie.mov", ".mkv", {}, "out/my.movie.mkv" },
        { "no extension", "clip", ".mp4", { "out/clip.mp4" }, "out/clip_0.mp4" },
        { "taken by a folder", "clip.mov", ".mp4", {}, "out/clip_0.mp4", { "out/clip.mp4" } },
        { "all 102 names taken", "clip.mov", ".mp4", all, "out/clip_101.mp4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolders();
        touch(c.taken);
        for (const QString& folder : c.takenByFolders)
            QDir().mkpath(path(folder));
        const Integer item = addItem(QString::fromLatin1(c.source), QString::fromLatin1(c.extension));
        EXPECT_EQ(propose(item).toStdString(), path(QString::fromLatin1(c.expected)).toStdString());
        for (const QString& name : c.taken)
            EXPECT_TRUE(QFile::exists(path(name))); // nothing is created or removed
        EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(c.expected))));
    }
}

// A source name at the file system's limit (255 bytes) whose output exists:
// the free name is shortened to fit, by whole characters, keeping its number
// and extension, and can be written.
TEST_F(FunctionsOutputName, NamesAtTheLengthLimitAreShortenedToFit)
{
    struct Case {
        const char* name;
        QString stem; // the source's name without ".mov"
    };
    const Case cases[] = {
        { "plain letters", QString(251, u'a') },
        { "two-byte letters", QString(125, QChar(0xE9)) + u'b' },
        { "four-byte letters", QString::fromUtf8("\xF0\x9F\x8E\xAC").repeated(62) + QStringLiteral("xyz") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolders();
        ASSERT_EQ(QFile::encodeName(c.stem + QStringLiteral(".mov")).size(), 255);
        touch({ QStringLiteral("out/") + c.stem + QStringLiteral(".mov") });
        const Integer item = addItem(c.stem + QStringLiteral(".mov"), QStringLiteral(".mov"));
        const QString proposed = QFileInfo(propose(item)).fileName();
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("_0.mov"))) << proposed.toStdString();
        EXPECT_LE(QFile::encodeName(proposed).size(), 255);
        EXPECT_GE(QFile::encodeName(proposed).size(), 252);
        EXPECT_TRUE(c.stem.startsWith(proposed.chopped(6)));
        EXPECT_FALSE(proposed.contains(QChar::ReplacementCharacter));
        QFile output(path(QStringLiteral("out/") + proposed));
        EXPECT_TRUE(output.open(QIODevice::WriteOnly));
        // The next one counts on, just as short.
        const QString next = QFileInfo(propose(item)).fileName();
        EXPECT_TRUE(next.endsWith(QStringLiteral("_1.mov"))) << next.toStdString();
        EXPECT_LE(QFile::encodeName(next).size(), 255);
    }
}

TEST_F(FunctionsOutputName, DanglingLinkCountsAsTaken)
{
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere/file")), path(QStringLiteral("out/clip.mp4"))));
    const Integer item = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mp4"));
    EXPECT_EQ(propose(item), path(QStringLiteral("out/clip_0.mp4")));
}

TEST_F(FunctionsOutputName, PreferenceSearchesOnlyTheSourceFolder)
{
    touch({ QStringLiteral("out/clip.mp4"), QStringLiteral("src/clip.mp4") });
    const Integer item = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mp4"));
    Preferences::shared().PrefOutputFolderSameAsSource = true;
    EXPECT_EQ(propose(item), path(QStringLiteral("src/clip_0.mp4")));

    touch({ QStringLiteral("src/clip_0.mp4") });
    Preferences::shared().PrefOutputFolderSameAsSource = false;
    EXPECT_EQ(propose(item), path(QStringLiteral("out/clip_0.mp4")));
}

TEST_F(FunctionsOutputName, NoResultWithoutItemOrFolder)
{
    const Integer item = addItem(QStringLiteral("clip.mov"), QStringLiteral(".mp4"));
    const FileRef source = Properties::batchList.at(item)->sourcePath;
    EXPECT_TRUE(Functions::createOutputFileGlobal(source, -1).isAbsent());
    EXPECT_TRUE(Functions::createOutputFileGlobal(source, item + 1).isAbsent());

    Properties::batchList.at(item)->destinationPath = FileRef();
    EXPECT_TRUE(Functions::createOutputFileGlobal(source, item).isAbsent());

    Preferences::shared().PrefOutputFolderSameAsSource = true;
    EXPECT_EQ(Functions::createOutputFileGlobal(source, item).path(), path(QStringLiteral("src/clip.mp4")));
    Properties::batchList.at(item)->sourcePath = FileRef();
    EXPECT_TRUE(Functions::createOutputFileGlobal(source, item).isAbsent());
}

} // namespace
