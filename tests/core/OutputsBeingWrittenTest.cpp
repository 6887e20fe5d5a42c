// The outputs that encodes are writing, known to the next start after a
// killed run: removed when incomplete, or kept as the preference says, and
// named in the log. Only a program that has ended leaves outputs to clean
// up, and only files that are still what it left are removed.

#include "core/OutputsBeingWritten.h"

#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/RunningProcesses.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The list as the program `pid` (started at `started`) left it when it was
// killed: what this process has listed, handed to that program.
void leaveListAsKilledProgram(qint64 pid, qint64 started)
{
    QList<OutputsBeingWritten::Entry> entries = OutputsBeingWritten::entries();
    for (OutputsBeingWritten::Entry& entry : entries) {
        entry.pid = pid;
        entry.started = started;
    }
    OutputsBeingWritten::finishWriting();
    writeFile(OutputsBeingWritten::filePath(), OutputsBeingWritten::fileText(entries));
}

// This process's id with another start time: the process that had the id
// before it, long gone.
qint64 endedProgramStart() { return RunningProcesses::startTimeOf(QCoreApplication::applicationPid()) - 1; }

TEST(OutputsBeingWritten, TheNextStartRemovesOrKeepsWhatAKilledRunLeft)
{
    const struct {
        const char* name;
        bool removeIncomplete;
    } cases[] = { { "removed", true }, { "kept", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = TestSupport::testFolder(QStringLiteral("being-written-") + QLatin1String(c.name));
        Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
        Properties::KivosetLog.clear();
        const QString finished = folder + QStringLiteral("/finished.mov");
        // A line break in a name is a name like any other.
        const QString first = folder + QStringLiteral("/first\nclip.mov");
        const QString second = folder + QStringLiteral("/second.mkv");
        const QString never = folder + QStringLiteral("/never made.mp4");
        for (const QString& path : { finished, first, second })
            writeFile(path, "partial");
        // Three encodes start; one ends; the program is killed.
        for (const QString& path : { first, finished, second, never })
            OutputsBeingWritten::add(path);
        OutputsBeingWritten::remove(finished);
        EXPECT_EQ(OutputsBeingWritten::list(), (QStringList { first, second, never }));
        leaveListAsKilledProgram(QCoreApplication::applicationPid(), endedProgramStart());

        OutputsBeingWritten::cleanUpAfterUnexpectedEnd(c.removeIncomplete);
        EXPECT_TRUE(QFileInfo::exists(finished));
        EXPECT_EQ(QFileInfo::exists(first), !c.removeIncomplete);
        EXPECT_EQ(QFileInfo::exists(second), !c.removeIncomplete);
        const QString entry = c.removeIncomplete ? QStringLiteral("Incomplete output of an earlier run removed : ")
                                                 : QStringLiteral("Incomplete output of an earlier run kept : ");
        EXPECT_TRUE(Properties::KivosetLog.contains(entry + first)) << Properties::KivosetLog.toStdString();
        EXPECT_TRUE(Properties::KivosetLog.contains(entry + second));
        EXPECT_FALSE(Properties::KivosetLog.contains(finished));
        EXPECT_FALSE(Properties::KivosetLog.contains(never));
        EXPECT_TRUE(OutputsBeingWritten::list().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(OutputsBeingWritten::filePath()));
    }
    Paths::setApplicationDataFolderOverride(QString());
}

// What the clean-up leaves alone: the outputs of a program that still runs
// (a second start of Kivoset saw them as leftovers), a file the user put in
// the place of a killed run's output, and the entries of an older version's
// list, which name no program.
TEST(OutputsBeingWritten, OnlyWhatAnEndedProgramLeftIsRemoved)
{
    const QString folder = TestSupport::testFolder(QStringLiteral("being-written-owners"));
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/appdata"));
    Properties::KivosetLog.clear();
    const qint64 ownPid = QCoreApplication::applicationPid();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    // A living program's outputs: this process's own.
    const QString living = folder + QStringLiteral("/living.mov");
    writeFile(living, "being written");
    OutputsBeingWritten::add(living);
    OutputsBeingWritten::refresh(living);
    OutputsBeingWritten::finishWriting();

    // An ended program's outputs as it recorded them, and what became of them.
    struct Case {
        const char* name;
        qint64 sizeNow;
        qint64 modifiedNowMs; // relative to the record
        bool removed;
    };
    const Case cases[] = {
        { "as left", 4096, 0, true },
        { "written a moment after the last record", 8192, 3000, true },
        { "a complete file put there later", 1 << 20, 120000, false },
        { "an older file moved there", 1 << 20, -86400000, false },
        { "a smaller file", 100, 1000, false },
    };
    QList<OutputsBeingWritten::Entry> entries = OutputsBeingWritten::entries();
    for (const Case& c : cases) {
        const QString path = folder + u'/' + QLatin1String(c.name) + QStringLiteral(".mkv");
        writeFile(path, QByteArray(c.sizeNow, 'x'));
        const qint64 recorded = now - 60000;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(
            QDateTime::fromMSecsSinceEpoch(recorded + c.modifiedNowMs), QFileDevice::FileModificationTime));
        entries << OutputsBeingWritten::Entry { path, ownPid, endedProgramStart(), 4096, recorded, recorded };
    }
    QByteArray text = OutputsBeingWritten::fileText(entries);
    writeFile(OutputsBeingWritten::filePath(), text);

    OutputsBeingWritten::cleanUpAfterUnexpectedEnd(true);
    EXPECT_TRUE(QFileInfo::exists(living));
    EXPECT_EQ(OutputsBeingWritten::list(), QStringList { living });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + u'/' + QLatin1String(c.name) + QStringLiteral(".mkv");
        EXPECT_EQ(QFileInfo::exists(path), !c.removed);
        EXPECT_TRUE(Properties::KivosetLog.contains(
            (c.removed ? QStringLiteral("Incomplete output of an earlier run removed : ")
                       : QStringLiteral("Incomplete output of an earlier run kept : "))
            + path));
    }
    OutputsBeingWritten::remove(living);

    // An older version's list: one path a line, no program named.
    const QString old = folder + QStringLiteral("/old list.mov");
    writeFile(old, "partial");
    OutputsBeingWritten::finishWriting();
    writeFile(OutputsBeingWritten::filePath(), old.toUtf8() + '\n');
    OutputsBeingWritten::cleanUpAfterUnexpectedEnd(true);
    EXPECT_TRUE(QFileInfo::exists(old));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Incomplete output of an earlier run kept : ") + old));
    EXPECT_TRUE(OutputsBeingWritten::list().isEmpty());
    Paths::setApplicationDataFolderOverride(QString());
}

} // namespace
