// The outputs that encodes are writing, known to the next start after a
// killed run: removed when incomplete, or kept as the preference says, and
// named in the log.

#include "core/OutputsBeingWritten.h"

#include "model/Properties.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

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
        const QString first = folder + QStringLiteral("/first clip.mov");
        const QString second = folder + QStringLiteral("/second.mkv");
        const QString never = folder + QStringLiteral("/never made.mp4");
        for (const QString& path : { finished, first, second }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("partial");
        }
        // Three encodes start; one ends; the program is killed.
        for (const QString& path : { first, finished, second, never })
            OutputsBeingWritten::add(path);
        OutputsBeingWritten::remove(finished);
        EXPECT_EQ(OutputsBeingWritten::list(), (QStringList { first, second, never }));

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

} // namespace
