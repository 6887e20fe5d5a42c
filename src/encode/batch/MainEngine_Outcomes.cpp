// The three ways a job ends: error, success and cancel. Each runs the
// closing steps in its own order with its own steps between them.

#include "encode/batch/MainEngine.h"

#include "core/OutputsBeingWritten.h"
#include "core/Preferences.h"
#include "core/UnattendedRun.h"
#include "encode/runner/FFmpegEngine.h"
#include "forms/kit/DialogService.h"
#include "forms/main/BatchListCells.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "platform/DockTile.h"
#include "platform/SystemActions.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

namespace {

struct Advice {
    const char* found; // looked for in ffmpeg's output, letter case ignored
    const char* message;
};

const Advice kErrorAdvice[] = {
    { "Too many packets buffered for output",
        "'Too many packets buffered for output' error detected!\n\nThis is a known FFmpeg issue.\nSetting the 'Max "
        "Muxing Queue Size' option value to 4000 (General Options) may resolve the issue." },
    { "srt: Invalid data found when processing input",
        "'FFmpeg found invalid data in SRT file.\n\nMake sure the first line starts with '1'.\n\nExample:\n1\n"
        "00:00:14,000 --> 00:00:16,000\nThe first Subtitle." },
};

// The output extensions the music library takes.
const char* const kMusicLibraryExtensions[] = { ".mov", ".mp4", ".mp3", ".m4a", ".ac3", ".wav" };

bool forMusicLibrary(const QString& extension)
{
    return std::any_of(std::begin(kMusicLibraryExtensions), std::end(kMusicLibraryExtensions),
        [&](const char* known) { return extension.contains(QLatin1String(known), Qt::CaseInsensitive); });
}

// The output gets the source's creation and modification dates, as far as
// the file system keeps them.
void copyDates(const FileRef& source, const FileRef& output)
{
    const QFileInfo from(source.path());
    QFile to(output.path());
    if (!from.exists() || !to.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    to.setFileTime(from.birthTime(), QFileDevice::FileBirthTime);
    to.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
}

} // namespace

bool MainEngine::applicationIsActive()
{
    return !qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void MainEngine::showErrorAdvice(const QString& terminalOutput)
{
    for (const Advice& advice : kErrorAdvice) {
        if (terminalOutput.contains(QLatin1String(advice.found), Qt::CaseInsensitive))
            DialogService::message(QString::fromUtf8(advice.message));
    }
}

void MainEngine::errorOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Error, { 1, 2 });
    const QString terminalOutput = m_item->terminalOutput();
    showErrorAdvice(terminalOutput);
    if (!UnattendedRun::active())
        WindowFFmpegLog::showNew(terminalOutput, FFmpegEngine::FFmpegErrorLinePosition(terminalOutput));
    closingSteps(JobEnd::Error, { 3, 4, 5, 6, 7 });
    // Nobody watches an unattended run: the log says why, and its end
    // names the file.
    if (UnattendedRun::active())
        UnattendedRun::noteFailure(m_item->sourcePath.path(),
            BatchListCells::errorLineOf(terminalOutput, FFmpegEngine::FFmpegErrorLinePosition(terminalOutput)));
    if (Preferences::shared().PrefDeleteTargetFileafterError && outputIsThisRuns())
        DeleteDestination(m_item->outputFile);
    closingSteps(JobEnd::Error, { 8, 10, 11, 12, 13, 14, 9, 16, 17 });
}

void MainEngine::successOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Success, { 2 });
    // ffmpeg has ended well and its output was checked: the output is
    // complete, whatever becomes of the finishing steps.
    releaseListedOutput();
    // The cover art goes first; then the pictures of the output.
    addCoverArt([this] { successPictures(); });
}

void MainEngine::successPictures()
{
    // The thumbnail, then the contact sheet, each at 99 percent; each
    // preference is read when its step comes.
    auto setProgress = [this](Double percent) {
        m_item->withRunLock([percent](batchObject& it) { it.Encoding_Progress = percent; });
    };
    auto finish = [this, setProgress] {
        setProgress(100);
        successClosing();
    };
    auto contactSheet = [this, setProgress, finish] {
        if (!Preferences::shared().PrefCreateThumbnailSheet) {
            finish();
            return;
        }
        setProgress(99);
        CreateThumbnailSheet(m_item->outputFile, [finish](bool) { finish(); });
    };
    if (!Preferences::shared().PrefCreateThumbnail) {
        contactSheet();
        return;
    }
    setProgress(99);
    CreateThumbnail(m_item->outputFile, [contactSheet](bool) { contactSheet(); });
}

void MainEngine::successClosing()
{
    const Preferences& prefs = Preferences::shared();
    closingSteps(JobEnd::Success, { 1, 3, 4, 6, 5 });
    if (!applicationIsActive())
        DockTile::requestAttention();
    if (prefs.PrefKeepDate)
        copyDates(m_item->sourcePath, m_item->outputFile);
    closingSteps(JobEnd::Success, { 8, 9, 10, 7 });

    SystemActions& system = SystemActions::current();
    if (prefs.PrefAddToiTunes && forMusicLibrary(m_item->EncodeFileExtension))
        system.addToMusicLibrary(m_item->outputFile.path());
    if (prefs.PrefPlayNotification)
        system.playFinishedSound();
    closingSteps(JobEnd::Success, { 14 });
    // The source goes only when the output is there to take its place.
    const QFileInfo output(m_item->outputFile.path());
    if (prefs.PrefSendtoTrash && output.isFile() && output.size() > 0 && !m_item->sourcePath.isAbsent()
        && QFileInfo(m_item->sourcePath.path()) != output)
        system.moveToTrash(m_item->sourcePath.path());
    closingSteps(JobEnd::Success, { 12, 13 });
    whenFinishedHandling();
    closingSteps(JobEnd::Success, { 16, 17 });
}

void MainEngine::cancelOutcome()
{
    m_ended = true;
    closingSteps(JobEnd::Cancel, { 1, 2 });
    // The rest waits for the runner's thread to end: ffmpeg is stopped and
    // its last output is in the item by then.
    whenRunnerEnded([this] { cancelAfterRunner(); });
}

void MainEngine::cancelAfterRunner()
{
    closingSteps(JobEnd::Cancel, { 3, 4, 5, 6, 7 });
    if (Preferences::shared().PrefDeleteTargetFile && outputIsThisRuns())
        DeleteDestination(m_item->outputFile);
    closingSteps(JobEnd::Cancel, { 8, 9, 10, 11, 12, 14, 13, 15, 16, 17 });
}

void MainEngine::releaseListedOutput()
{
    if (!m_listedOutput.isEmpty())
        OutputsBeingWritten::remove(std::exchange(m_listedOutput, QString()));
}
