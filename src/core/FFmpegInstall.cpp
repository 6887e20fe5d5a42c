#include "core/FFmpegInstall.h"

#include "core/TextRules.h"
#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

namespace FFmpegInstall {

namespace {

    // ffmpeg answers "-version" or a call without arguments at once; a chosen
    // program that keeps running is stopped after this long.
    constexpr int kCheckTimeoutMs = 30000;

    const char* const kNotValid = "This is not a valid/working FFmpeg file.";

    bool has(const QString& text, const char* find) { return TextRules::contains(text, QString::fromLatin1(find)); }

    QString joined(const QStringList& parts) { return parts.join(QStringLiteral("\n\n")); }

    QString absolutePath(const FileRef& file) { return QFileInfo(file.path()).absoluteFilePath(); }

    bool runnableByUser(const QString& path) { return access(QFile::encodeName(path).constData(), X_OK) == 0; }

    // The whole answer of a program, error output included. A program that
    // cannot be started answers with the reason, as a shell would: a file
    // without its run bit with "Permission denied".
    ProcessRunner::RunResult run(const QString& program, const QString& arguments)
    {
        Command command;
        command.program = program;
        command.arguments = arguments;
        command.workingDirectory = Paths::temporaryFolder();
        ProcessRunner::RunResult result = ProcessRunner::run(command, kCheckTimeoutMs);
        if (!result.started) {
            const QFileInfo file(program);
            result.output += file.isFile() && !runnableByUser(program)
                ? QStringLiteral("%1: Permission denied").arg(program)
                : result.error;
        }
        return result;
    }

    struct ChecksumKind {
        const char* tool;
        const char* suffix;
        int digits;
    };

    // By the row of the checksum popup; any row past these is MD5.
    const ChecksumKind kChecksumKinds[] = {
        { "sha1sum", " with SHA1 ", 40 },
        { "sha256sum", " with SHA256 ", 64 },
        { "sha512sum", " with SHA512 ", 128 },
        { "md5sum", " with MD5 ", 32 },
    };

    const ChecksumKind& checksumKind(Integer row)
    {
        return row >= 0 && row < Integer(std::size(kChecksumKinds)) ? kChecksumKinds[row] : kChecksumKinds[3];
    }

    bool isHex(const QString& text)
    {
        for (QChar c : text) {
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                return false;
        }
        return !text.isEmpty();
    }

    // The checksum tools write the digest first on the line, then blanks and
    // the path; a path they had to escape puts a backslash before the line.
    QString checksumText(const FileRef& file, Integer shaRow)
    {
        const ChecksumKind& kind = checksumKind(shaRow);
        const ProcessRunner::RunResult result = run(QLatin1String(kind.tool), ShellWords::escape(absolutePath(file)));
        QString line = result.output.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (line.startsWith(QLatin1Char('\\')))
            line.remove(0, 1);
        const QString digest = line.section(QLatin1Char(' '), 0, 0).trimmed();
        if (result.succeeded() && digest.size() == kind.digits && isHex(digest))
            return QLatin1String(kind.suffix) + digest;
        const QString reason
            = line.isEmpty() ? QStringLiteral("%1 gave no answer").arg(QLatin1String(kind.tool)) : line;
        return QLatin1String(kind.suffix) + QStringLiteral("(no checksum: %1)").arg(reason);
    }

    bool isElfFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
            && file.read(4)
            == QByteArrayLiteral("\x7f"
                                 "ELF");
    }

    constexpr QFile::Permissions kProgramPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::ExeOther;

    // Runs in a worker: the new copy is written beside the old one and takes
    // its place only when it is complete.
    QString copyFile(const QString& source, const QString& target)
    {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return in.errorString();
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return out.errorString();
        QByteArray chunk;
        while (!(chunk = in.read(1 << 20)).isEmpty()) {
            if (out.write(chunk) != chunk.size())
                return out.errorString();
        }
        if (in.error() != QFileDevice::NoError)
            return in.errorString();
        if (!out.commit())
            return out.errorString();
        QFile::setPermissions(target, kProgramPermissions);
        return {};
    }

} // namespace

bool isSystemProgram(const FileRef& file)
{
    const QFileInfo info(absolutePath(file));
    const QString folder = QDir::cleanPath(info.absolutePath());
    for (const char* systemFolder : { "/usr/bin", "/usr/local/bin", "/bin" }) {
        if (folder == QLatin1String(systemFolder))
            return true;
    }
    return !info.isWritable() && !QFileInfo(folder).isWritable();
}

ChecksumCheck verifyFFmpegBinaryFile(const FileRef& file, Integer shaRow)
{
    if (isSystemProgram(file))
        return { kSystemProgramText, {} };
    if (has(file.name(), "ffprobe"))
        return { {},
            joined({ QStringLiteral("You have selected a ffprobe file."),
                QStringLiteral("Kivoset needs a FFmpeg file.") }) };
    return { checksumText(file, shaRow), {} };
}

bool CheckBinFile(const FileRef& file)
{
    if (file.isAbsent())
        return false;
    const ProcessRunner::RunResult result = run(absolutePath(file), QStringLiteral("-version"));
    return !result.crashed && has(result.output, "ffmpeg version") && !has(result.output, "Simple media player");
}

RunCheck verifyFFmpegBinaryFile2(const FileRef& file)
{
    const QString path = absolutePath(file);
    // A program without its run bit cannot show its banner; the run below then
    // tells the user what is missing.
    const bool lacksRunBit = !runnableByUser(path) && isElfFile(path);
    if (!lacksRunBit && !CheckBinFile(file))
        return { false, QLatin1String(kNotValid) };

    const ProcessRunner::RunResult result = run(path, {});
    const QString& output = result.output;
    if (has(output, "permission denied")) {
        return { false,
            joined({ QStringLiteral("Not a valid FFmpeg file or permission denied to run the selected file."),
                QStringLiteral("Make sure the file has permission to run on your system. Recompiling or "
                               "redownloading the file can help resolve this issue."),
                output }) };
    }
    // A program that dies of a signal (an illegal instruction, a crash) does
    // not work here either, whatever it printed before.
    if (has(output, "instruction") || result.crashed) {
        return { false,
            joined({ QStringLiteral("This FFmpeg file does not work on your system."),
                QStringLiteral("It may be damaged or wrongly compiled.") }) };
    }
    if (has(output, "libavutil") && !result.timedOut)
        return { true, {} };
    return { false, QLatin1String(kNotValid) };
}

QString copyPathFor(const FileRef& file) { return Paths::ffmpegToolsFolder() + QLatin1Char('/') + file.name(); }

QString copyIntoFFmpegTools(const FileRef& file)
{
    const QString source = absolutePath(file);
    const QString target = copyPathFor(file);
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) {
        makeRunnable(target); // the chosen file is the copy itself
        return {};
    }
    QFutureWatcher<QString> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(copyFile, source, target));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

void makeRunnable(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.ownerId() == geteuid() && !info.permission(QFile::ExeOwner))
        QFile::setPermissions(path, info.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

} // namespace FFmpegInstall
