// The built-in preset files as data: every entry is found where it stands.

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A reader finds an entry by the first occurrence of its name and a blank
// anywhere in the text. An entry whose name ends another one that comes
// first (as "Loop " ends "APNGLoop ") would be read from the wrong line.
TEST(BuiltInPresetFiles, EveryEntryIsTheFirstOccurrenceOfItsName)
{
    const QDir folder(Paths::resourcesFolder() + QStringLiteral("/Presets"));
    const QStringList files = folder.entryList({ QStringLiteral("*.prf") }, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << folder.path().toStdString();
    const QRegularExpression entry(QStringLiteral("<key>([^ <]+ )"));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString folded = text.toLower();
        int entries = 0;
        for (const QRegularExpressionMatch& match : entry.globalMatch(text)) {
            ++entries;
            const qsizetype first = folded.indexOf(match.captured(1).toLower());
            EXPECT_EQ(first, match.capturedStart(1)) << match.captured(1).toStdString();
        }
        EXPECT_GT(entries, 300);
    }
}

} // namespace
