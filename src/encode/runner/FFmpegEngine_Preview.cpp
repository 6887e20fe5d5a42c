// The preview in an outside player (mpv or VLC), and the prepared line of
// the built-in pipe player.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"
#include "platform/OutsidePlayers.h"
#include "platform/Process.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A player of the preferences and how it is started here.
struct PreviewPlayer {
    const char16_t* code; // the runner's previewPlayer, letter case ignored
    const char16_t* name; // as the user knows it
    const char16_t* options; // in front of the preview file
};

// QuickTime Player and IINA do not exist on this system: they have no
// program and so no options.
constexpr PreviewPlayer kPlayers[] = {
    { u"QT", u"QuickTime Player", nullptr },
    { u"VLC", u"VLC", u"--repeat --video-on-top " },
    { u"mpv", u"mpv", u"--loop " },
    { u"IINA", u"IINA", nullptr },
};

} // namespace

QString FFmpegEngine::PreparedPipePreviewCommand() const
{
    const Text line
        = item ? item->withRunLock([](const batchObject& b) { return b.encode_FFmpegCommandLine; }) : Text();
    return blackDetectionSS + blackDetectionT + line;
}

FFmpegEngine::Outcome FFmpegEngine::PreviewCode()
{
    // The built-in player plays from its own pipe.
    if (TextRules::equals(previewPlayer, u"FFmpeg-Pipe")) {
        setPreviewIsStopped(true);
        return Outcome::Succeeded;
    }

    const PreviewPlayer* player = nullptr;
    for (const PreviewPlayer& each : kPlayers) {
        if (TextRules::equals(previewPlayer, each.code))
            player = &each;
    }
    QString program;
    if (player && TextRules::equals(player->code, u"VLC"))
        program = m_job.previewJob.vlcProgram;
    else if (player && TextRules::equals(player->code, u"mpv"))
        program = m_job.previewJob.mpvProgram;

    const QString& file = m_job.previewJob.file;
    m_previewIsEncoded.store(true, std::memory_order_release);

    // Why nothing is shown; the preview then ends at once instead of
    // waiting for a player that never comes.
    QString why;
    if (!player)
        why = QStringLiteral("No preview player is chosen, so the preview cannot be shown.");
    else if (program.isEmpty())
        why = QStringLiteral("%1 is not installed, so the preview cannot be shown.")
                  .arg(QString::fromUtf16(player->name));
    else if (file.isEmpty() || QFileInfo(file).size() <= 0)
        why = QStringLiteral("The preview was not made, so there is nothing to show.");

    if (why.isEmpty()) {
        Command command;
        command.program = program;
        command.arguments = QString::fromUtf16(player->options) + ShellWords::escape(file);
        if (startCommand(command, &why, false)) {
            std::shared_ptr<Process> running;
            {
                QMutexLocker lock(&m_processLock);
                running = m_process;
            }
            // So that closing the preview window can ask the player to quit.
            OutsidePlayers::add(running);
            while (running->isRunning() && !m_killRequested)
                running->waitForFinished(250);
            releaseProcess();
        }
    }
    if (!why.isEmpty()) {
        item->withRunLock([&](batchObject& b) {
            b.StatusText = why;
            b.EncodeTerminalOutput += QLatin1Char('\n') + why + QLatin1Char('\n');
        });
    }

    QFile::remove(file);
    item->withRunLock([](batchObject& b) {
        b.status = batchObject::kStatusIdle;
        b.IsConverting = false;
    });
    setPreviewIsStopped(true);
    return Outcome::Succeeded;
}
