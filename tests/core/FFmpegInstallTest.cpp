#include "core/FFmpegInstall.h"

#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kNotValid = QStringLiteral("This is not a valid/working FFmpeg file.");
const QString kDoesNotWork
    = QStringLiteral("This FFmpeg file does not work on your system.\n\nIt may be damaged or wrongly compiled.");
const QString kPermission = QStringLiteral(
    "Not a valid FFmpeg file or permission denied to run the selected file.\n\nMake sure the file has permission to "
    "run on your system. Recompiling or redownloading the file can help resolve this issue.\n\n");

QString scratch(const QString& name) { return TestSupport::scratchDir() + QStringLiteral("/install/") + name; }

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(content);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString systemFFmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

} // namespace

TEST(FFmpegInstallTest, ChecksumOfTheKindChosen)
{
    // A name the checksum tools escape in their answer.
    const QByteArray content("not really a program\n");
    const QString file = writeFile(scratch(QStringLiteral("sum/my \"ffmpeg\" 6\\1")), content);
    struct Case {
        Integer row;
        const char* suffix;
        QCryptographicHash::Algorithm algorithm;
    };
    const Case cases[] = {
        { 0, " with SHA1 ", QCryptographicHash::Sha1 },
        { 1, " with SHA256 ", QCryptographicHash::Sha256 },
        { 2, " with SHA512 ", QCryptographicHash::Sha512 },
        { 3, " with MD5 ", QCryptographicHash::Md5 },
        { 7, " with MD5 ", QCryptographicHash::Md5 },
        { -1, " with MD5 ", QCryptographicHash::Md5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const FFmpegInstall::ChecksumCheck check = FFmpegInstall::verifyFFmpegBinaryFile(FileRef(file), c.row);
        EXPECT_EQ(check.refusal, QString());
        EXPECT_EQ(check.text,
            QLatin1String(c.suffix) + QString::fromLatin1(QCryptographicHash::hash(content, c.algorithm).toHex()));
    }
}

TEST(FFmpegInstallTest, WhereTheFileLiesAndItsName)
{
    const QString ffprobe = writeFile(scratch(QStringLiteral("name/FFprobe-6.1")), "ffmpeg version 6.1");
    const FFmpegInstall::ChecksumCheck refused = FFmpegInstall::verifyFFmpegBinaryFile(FileRef(ffprobe), 1);
    EXPECT_EQ(refused.text, QString());
    EXPECT_EQ(refused.refusal, QStringLiteral("You have selected a ffprobe file.\n\nKivoset needs a FFmpeg file."));

    // The system's own program is taken as it is, without a checksum.
    const FFmpegInstall::ChecksumCheck system = FFmpegInstall::verifyFFmpegBinaryFile(FileRef("/usr/bin/ffmpeg"), 1);
    EXPECT_EQ(system.text, FFmpegInstall::kSystemProgramText);
    EXPECT_EQ(system.refusal, QString());
    EXPECT_TRUE(FFmpegInstall::isSystemProgram(FileRef("/usr/local/bin/ffmpeg")));
    EXPECT_FALSE(FFmpegInstall::isSystemProgram(FileRef(ffprobe)));

    // A program in a folder the user cannot write. Root may write anywhere:
    // as root the test runs again in a child test program of an ordinary user.
    if (TestSupport::runsAsRoot()) {
        TestSupport::ChildSettings user;
        user.unprivileged = true;
        const TestSupport::ChildResult child = TestSupport::runThisTestInChild(user);
        EXPECT_TRUE(child.passed) << child.output.toStdString();
    } else {
        const QString locked = writeFile(scratch(QStringLiteral("locked/ffmpeg")), "x");
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(QFileInfo(locked).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(FFmpegInstall::verifyFFmpegBinaryFile(FileRef(locked), 1).text, FFmpegInstall::kSystemProgramText);
        QFile::setPermissions(QFileInfo(locked).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The second check on programs that pretend to be ffmpeg, on files that are
// no program, and on the real one.
TEST(FFmpegInstallTest, TheProgramMustRunAndReportItsLibraries)
{
    const QString banner = QStringLiteral("echo 'ffmpeg version 7.1 Copyright (c) 2000-2024 the FFmpeg developers'");
    auto pretender = [&](const QString& name, const QString& versionAnswer, const QString& plainAnswer) {
        return TestSupport::writeScript(scratch(QStringLiteral("run/") + name),
            QStringLiteral("if [ \"$1\" = -version ]; then %1; else %2; fi").arg(versionAnswer, plainAnswer));
    };
    // A real program without its run bit, as a download often leaves it.
    QString notRunnable;
    if (!systemFFmpeg().isEmpty()) {
        notRunnable = scratch(QStringLiteral("run/ffmpeg-no-run-bit"));
        QDir().mkpath(QFileInfo(notRunnable).absolutePath());
        QFile::remove(notRunnable);
        QFile::copy(systemFFmpeg(), notRunnable);
        QFile::setPermissions(notRunnable, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString permissionOutput = QStringLiteral("ffmpeg version 7.1\nPermission denied: /dev/dri/card0\n");

    struct Case {
        const char* name;
        QString program;
        bool ok;
        QString refusal; // a refusal ending in "..." is checked by its start
        bool banner;
    };
    const Case cases[] = {
        { "works", pretender(QStringLiteral("good"), banner, QStringLiteral("echo '  libavutil      59. 39.100'")),
            true, {}, true },
        { "permission", pretender(QStringLiteral("perm"), banner, QStringLiteral("printf '%1'").arg(permissionOutput)),
            false, kPermission + permissionOutput, true },
        { "illegal instruction",
            pretender(QStringLiteral("ill"), banner, QStringLiteral("echo 'libavutil 59'; echo 'Illegal instruction'")),
            false, kDoesNotWork, true },
        { "crash", pretender(QStringLiteral("crash"), banner, QStringLiteral("echo 'libavutil 59'; kill -SEGV $$")),
            false, kDoesNotWork, true },
        { "no libraries", pretender(QStringLiteral("nolib"), banner, QStringLiteral("echo 'usage: ffmpeg'")), false,
            kNotValid, true },
        { "no banner",
            pretender(QStringLiteral("nobanner"), QStringLiteral("echo 'ffplay version 7.1'"),
                QStringLiteral("echo 'libavutil 59'")),
            false, kNotValid, false },
        { "player",
            pretender(QStringLiteral("player"), banner + QStringLiteral("; echo 'Simple media player'"),
                QStringLiteral("echo 'libavutil 59'")),
            false, kNotValid, false },
        { "text file", writeFile(scratch(QStringLiteral("run/notes.txt")), "ffmpeg version 7.1\nlibavutil 59\n"), false,
            kNotValid, false },
        { "missing file", scratch(QStringLiteral("run/gone")), false, kNotValid, false },
        { "real ffmpeg", systemFFmpeg(), true, {}, true },
        { "real ffmpeg without its run bit", notRunnable, false, kPermission + QStringLiteral("..."), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.program.isEmpty())
            continue; // no ffmpeg on this system
        EXPECT_EQ(FFmpegInstall::CheckBinFile(FileRef(c.program)), c.banner);
        const FFmpegInstall::RunCheck check = FFmpegInstall::verifyFFmpegBinaryFile2(FileRef(c.program));
        EXPECT_EQ(check.ok, c.ok);
        if (c.refusal.endsWith(QStringLiteral("...")))
            EXPECT_TRUE(check.refusal.startsWith(c.refusal.chopped(3))) << check.refusal.toStdString();
        else
            EXPECT_EQ(check.refusal, c.refusal);
    }
}

TEST(FFmpegInstallTest, CopyKeepsTheNameAndGetsTheRunBit)
{
    Paths::setApplicationDataFolderOverride(scratch(QStringLiteral("appdata")));
    const QString chosen = writeFile(scratch(QStringLiteral("downloads/ffmpeg 7.1 'static' $x")), "first build");
    QFile::setPermissions(chosen, QFile::ReadOwner | QFile::WriteOwner);
    const QString copy = Paths::applicationDataFolder() + QStringLiteral("/FFmpegTools/ffmpeg 7.1 'static' $x");
    EXPECT_EQ(FFmpegInstall::copyPathFor(FileRef(chosen)), copy);

    EXPECT_EQ(FFmpegInstall::copyIntoFFmpegTools(FileRef(chosen)), QString());
    EXPECT_EQ(readFile(copy), QByteArray("first build"));
    EXPECT_TRUE(QFileInfo(copy).isExecutable());

    // Over an earlier copy: replaced whole.
    writeFile(chosen, "second, longer build");
    EXPECT_EQ(FFmpegInstall::copyIntoFFmpegTools(FileRef(chosen)), QString());
    EXPECT_EQ(readFile(copy), QByteArray("second, longer build"));

    // The copy chosen again: left as it is.
    EXPECT_EQ(FFmpegInstall::copyIntoFFmpegTools(FileRef(copy)), QString());
    EXPECT_EQ(readFile(copy), QByteArray("second, longer build"));

    // A source that cannot be read: the earlier copy stays.
    QFile::remove(chosen);
    EXPECT_NE(FFmpegInstall::copyIntoFFmpegTools(FileRef(chosen)), QString());
    EXPECT_EQ(readFile(copy), QByteArray("second, longer build"));
    EXPECT_EQ(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    Paths::setApplicationDataFolderOverride({});
}
