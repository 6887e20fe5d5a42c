// The DVD-video disc image: every item of the batch encoded with the first
// item's disc line into a VOB file, then dvdauthor builds the DVD-video
// folder (title set, then table of contents) and genisoimage writes it as
// the ISO image. The job works in a folder of its own inside the private
// temporary folder and removes that folder, and only that, at its end.

#include "encode/runner/FFmpegEngine.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr int kToolPollMs = 250;
// Chapter points stop at 18 hours.
constexpr int kLastChapterMinutes = 18 * 60;

QString chapterPoint(int minutes)
{
    return QStringLiteral("%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FFmpegEngine::dvdFormatOption(const QString& palNtsc, const QString& sarForce, const QString& aspectText)
{
    auto video = [](const QString& options) { return QStringLiteral("-v ") + ShellWords::escape(options); };
    if (TextRules::equals(sarForce, u"16:9"))
        return video(palNtsc + QStringLiteral("+16:9+nopanscan"));
    if (TextRules::equals(sarForce, u"4:3"))
        return video(palNtsc + QStringLiteral("+4:3"));
    if (TextRules::equals(sarForce, u"2.35:1"))
        return video(palNtsc + QStringLiteral("+16:9"));
    // Full resolution: dvdauthor takes the picture size from the VOB files
    // (it reads no size from -v); the aspect the video options gave the
    // encode is an option of its own.
    if (TextRules::equals(sarForce, u"Full Resolution") && !aspectText.isEmpty())
        return video(aspectText) + QLatin1Char(' ') + video(palNtsc);
    return video(palNtsc);
}

QString FFmpegEngine::dvdChapterOption(const QString& chapters)
{
    int stepMinutes = 0;
    if (chapters == u"1")
        stepMinutes = 5;
    else if (chapters == u"2")
        stepMinutes = 10;
    else if (chapters == u"3")
        return QStringLiteral(" -c 0");
    else
        return {};
    QStringList points { QStringLiteral("0") };
    for (int minutes = stepMinutes; minutes <= kLastChapterMinutes; minutes += stepMinutes)
        points << chapterPoint(minutes);
    return QStringLiteral(" -c ") + points.join(QLatin1Char(','));
}

bool FFmpegEngine::Deletefolder(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return true;
    // removeRecursively() removes links inside without following them.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

FFmpegEngine::Outcome FFmpegEngine::MakeISOCode()
{
    const DiscJob& disc = m_job.disc;
    QTemporaryDir jobFolder(disc.temporaryFolder + QStringLiteral("/dvdjob-XXXXXX"));
    jobFolder.setAutoRemove(false);
    if (!jobFolder.isValid()) {
        item->appendTerminalOutput(
            QStringLiteral("No working folder can be made for the disc image: %1\n").arg(jobFolder.errorString()));
        return Outcome::Failed;
    }
    auto finish = [&](Outcome outcome) {
        Deletefolder(jobFolder.path());
        return outcome;
    };

    QStringList vobFiles;
    Double progressBase = 0;
    for (qsizetype i = 0; i < disc.sources.size(); ++i) {
        if (stopRequested())
            return finish(Outcome::Stopped);
        const QString name = QStringLiteral("makeisotemp") + QString::number(i);
        // Kept VOB files go beside the first source, never over a file
        // that is there already.
        const QString vob = disc.removeVOBFiles
            ? jobFolder.filePath(name + QStringLiteral(".vob"))
            : Functions::freeFileName(disc.firstSourceFolder, name, QStringLiteral(".vob")).path();

        QString line;
        item->withRunLock([&](batchObject& b) {
            const QString& discLine = b.encode_FFmpegCommandLine;
            if (!discLine.contains(EncodeFunctions::kDiscImageInputPlaceholder))
                return;
            // The line ends with " -y ", ready for the VOB file.
            line = TextRules::replaceFirst(discLine, EncodeFunctions::kDiscImageInputPlaceholder,
                       QStringLiteral(" -i ") + ShellWords::escape(disc.sources.at(i)))
                + ShellWords::escape(vob);
            b.EncodeTerminalOutput = commandHeader(line);
        });
        if (line.isEmpty()) {
            item->appendTerminalOutput(
                QStringLiteral("The disc image's command line has no place for the input files.\n"));
            return finish(Outcome::Failed);
        }
        vobFiles << vob;

        RunOptions options;
        options.pollMs = 250;
        options.progressBase = progressBase;
        options.rateTexts = false;
        options.dropTimestampChunks = false;
        options.outputFile = vob;
        const RunResult result = runFFmpeg(line, options);
        if (result.outcome != Outcome::Succeeded)
            return finish(result.outcome);
        progressBase = Double(TextRules::truncated(item->runSnapshot().Encoding_Progress));
    }

    const QString dvdFolder = jobFolder.filePath(QStringLiteral("dvdfolder"));
    Outcome outcome = startDVDAuthoring(dvdFolder, vobFiles);
    if (outcome == Outcome::Succeeded)
        outcome = startMKISO(dvdFolder);
    if (outcome == Outcome::Succeeded)
        item->withRunLock([](batchObject& b) { b.Encoding_Progress = 100; });
    return finish(outcome);
}

FFmpegEngine::Outcome FFmpegEngine::startDVDAuthoring(const QString& dvdFolder, const QStringList& vobFiles)
{
    Command titleSet;
    titleSet.program = QStringLiteral("dvdauthor");
    titleSet.environment << QStringLiteral("VIDEO_FORMAT=") + DVDPALNTSC;
    titleSet.arguments = QStringLiteral("-t");
    const QString chapters = dvdChapterOption(DVDCHAPTERS);
    for (const QString& vob : vobFiles)
        titleSet.arguments += chapters + QLatin1Char(' ') + ShellWords::escape(vob);
    titleSet.arguments += QStringLiteral(" -o ") + ShellWords::escape(dvdFolder) + QLatin1Char(' ')
        + dvdFormatOption(DVDPALNTSC, DVDSARForce, m_job.disc.aspectText);
    const ToolResult titles = runTool(titleSet);
    if (titles.outcome != Outcome::Succeeded)
        return titles.outcome == Outcome::Stopped ? Outcome::Stopped
                                                  : reportToolFailure(titleSet, titles.output, titles.reason);

    Command contents = titleSet;
    contents.arguments = QStringLiteral("-T -o ") + ShellWords::escape(dvdFolder);
    const ToolResult toc = runTool(contents);
    if (toc.outcome != Outcome::Succeeded)
        return toc.outcome == Outcome::Stopped ? Outcome::Stopped
                                               : reportToolFailure(contents, titles.output + toc.output, toc.reason);
    if (!QFileInfo::exists(dvdFolder + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")))
        return reportToolFailure(
            contents, titles.output + toc.output, QStringLiteral("dvdauthor made no DVD-video folder."));
    return Outcome::Succeeded;
}

FFmpegEngine::Outcome FFmpegEngine::startMKISO(const QString& dvdFolder)
{
    const QString iso = dvdisoFileName.path();
    if (iso.isEmpty()) {
        item->appendTerminalOutput(QStringLiteral("No file is chosen for the disc image.\n"));
        return Outcome::Failed;
    }
    // The image is written beside the chosen file and put in its place only
    // when it is complete, so a failure leaves an earlier image as it was.
    const QFileInfo isoInfo(iso);
    QTemporaryFile partial(
        isoInfo.absolutePath() + QStringLiteral("/.") + isoInfo.fileName() + QStringLiteral("-XXXXXX.part"));
    if (!partial.open()) {
        item->appendTerminalOutput(QStringLiteral("The disc image cannot be written into %1: %2\n")
                                       .arg(isoInfo.absolutePath(), partial.errorString()));
        return Outcome::Failed;
    }
    partial.close();

    Command image;
    image.program = QStringLiteral("genisoimage");
    image.arguments = QStringLiteral("-dvd-video -o ") + ShellWords::escape(partial.fileName())
        + QStringLiteral(" -V video ") + ShellWords::escape(dvdFolder);
    const ToolResult made = runTool(image);
    if (made.outcome != Outcome::Succeeded)
        return made.outcome == Outcome::Stopped ? Outcome::Stopped : reportToolFailure(image, made.output, made.reason);
    if (QFileInfo(partial.fileName()).size() <= 0)
        return reportToolFailure(image, made.output, QStringLiteral("genisoimage wrote no ISO image."));
    if (std::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(iso).constData()) != 0)
        return reportToolFailure(image, made.output, QStringLiteral("The disc image cannot be saved as %1.").arg(iso));
    partial.setAutoRemove(false);
    return Outcome::Succeeded;
}

FFmpegEngine::ToolResult FFmpegEngine::runTool(const Command& command)
{
    ToolResult result;
    QString error;
    if (!startCommand(command, &error, false)) {
        result.outcome = stopRequested() ? Outcome::Stopped : Outcome::Failed;
        result.reason = error;
        return result;
    }
    std::shared_ptr<Process> running;
    {
        QMutexLocker lock(&m_processLock);
        running = m_process;
    }
    bool stopped = false;
    while (running->isRunning()) {
        result.output += running->readOutput();
        if (stopRequested()) {
            stopped = true;
            break;
        }
        running->waitForFinished(kToolPollMs);
    }
    if (stopped)
        QuitFFmpegPID();
    result.output += running->readOutput();
    const bool crashed = running->crashed();
    const int exitCode = running->exitCode();
    releaseProcess();

    const QString name = QFileInfo(command.program).fileName();
    if (stopped || stopRequested())
        result.outcome = Outcome::Stopped;
    else if (crashed)
        result.reason = QStringLiteral("%1 was ended by a signal.").arg(name);
    else if (exitCode != 0)
        result.reason = QStringLiteral("%1 ended with exit status %2.").arg(name).arg(exitCode);
    else
        result.outcome = Outcome::Succeeded;
    if (!result.reason.isEmpty())
        result.outcome = Outcome::Failed;
    return result;
}

FFmpegEngine::Outcome FFmpegEngine::reportToolFailure(
    const Command& command, const QString& output, const QString& reason)
{
    item->appendTerminalOutput(QLatin1Char('\n') + QFileInfo(command.program).fileName() + QLatin1Char(' ')
        + command.arguments + QStringLiteral("\n\n") + output + QLatin1Char('\n') + reason + QLatin1Char('\n'));
    return Outcome::Failed;
}
