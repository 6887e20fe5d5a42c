// A cover picture embedded into a finished output.
//
// The output is never written over in place: ffmpeg writes the output's
// streams and the picture into a new file beside it, under a name that no
// file has, and only a complete new file replaces the output. When anything
// fails the output stays as it was and the application log says why.

#include "encode/batch/MainEngine.h"

#include "core/ApplicationLog.h"
#include "core/CoverArtPicture.h"
#include "core/Functions.h"
#include "core/OutputsBeingWritten.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The number of streams in ffmpeg's report of a file: one more than the
// highest stream index it lists. 0 when it lists none.
int streamCount(const QString& report)
{
    static const QRegularExpression streamLine(QStringLiteral("Stream #0:(\\d+)"));
    int count = 0;
    for (auto it = streamLine.globalMatch(report); it.hasNext();)
        count = std::max(count, it.next().captured(1).toInt() + 1);
    return count;
}

// The last line ffmpeg printed, as the reason of a failure.
QString lastLine(const QString& output)
{
    const QStringList lines = output.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

void logFailure(const FileRef& output, const QString& reason)
{
    ApplicationLog::addEntry(QStringLiteral("Cover art not added to ") + output.path() + QStringLiteral(": ") + reason);
}

} // namespace

void MainEngine::addCoverArt(std::function<void()> next)
{
    const BatchItem item = ownItem();
    if (!item || item->EncodeAdvancedObject.empty() || !item->EncodeAdvancedObject.front()
        || !item->EncodeAdvancedObject.front()->EncodeOption_AudioMPAddCoverArt) {
        next();
        return;
    }
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    // A picture found once is kept in the settings for later runs.
    if (advanced.EncodeOption_AudioMPAddCoverArtPath.isEmpty())
        advanced.EncodeOption_AudioMPAddCoverArtPath = CoverArtPicture::besideSource(item->sourcePath);
    if (advanced.EncodeOption_AudioMPAddCoverArtPath.isEmpty()) {
        next();
        return;
    }

    const FileRef output = item->outputFile;
    const QString picture = advanced.EncodeOption_AudioMPAddCoverArtPath;
    if (output.isAbsent() || !output.exists()) {
        logFailure(output, QStringLiteral("the output file is missing."));
        next();
        return;
    }
    const QString ffmpeg = Properties::FFmpegPath.path();

    // First ffmpeg tells how many streams the output has: the picture comes
    // after them, and only that stream is marked as the cover.
    Command probe;
    probe.program = ffmpeg;
    probe.arguments = ShellWords::join({ QStringLiteral("-hide_banner"), QStringLiteral("-i"), output.path() });
    ProcessRunner::runAsync(probe, this, [this, output, picture, ffmpeg, next](const ProcessRunner::RunResult& report) {
        const int streams = streamCount(report.output);
        if (streams == 0) {
            logFailure(output, report.started ? lastLine(report.output) : report.error);
            next();
            return;
        }
        const QString extension = u'.' + EncodeFunctions::nameExtension(output.name());
        const FileRef muxed = Functions::freeFileName(
            output.parentPath(), QStringLiteral("tmp") + EncodeFunctions::nameWithoutExtension(output.name()), extension);
        const QString cover = QString::number(streams);
        QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-i"), output.path(),
            QStringLiteral("-i"), picture, QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-map"),
            QStringLiteral("1:0"), QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-disposition:") + cover,
            QStringLiteral("attached_pic"), QStringLiteral("-metadata:s:") + cover, QStringLiteral("title=Album cover"),
            QStringLiteral("-metadata:s:") + cover, QStringLiteral("comment=Cover (Front)") };
        // ID3v2 tags are the MP3 muxer's; other muxers refuse the option.
        if (extension.compare(QStringLiteral(".mp3"), Qt::CaseInsensitive) == 0)
            arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
        // A QuickTime or MP4 output that has its index first keeps it there.
        static const QStringList kQuickTimeExtensions { QStringLiteral(".mp4"), QStringLiteral(".m4a"),
            QStringLiteral(".m4v"), QStringLiteral(".m4b"), QStringLiteral(".mov"), QStringLiteral(".3gp") };
        const BatchItem own = ownItem();
        const bool indexFirst = own && !own->EncodeGeneralObject.empty() && own->EncodeGeneralObject.front()
            && own->EncodeGeneralObject.front()->EncodeOption_WriteMoovAtom;
        if (indexFirst && kQuickTimeExtensions.contains(extension, Qt::CaseInsensitive))
            arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
        // -n: a file that appeared under the new name meanwhile is not replaced.
        arguments << QStringLiteral("-n") << muxed.path();

        Command mux;
        mux.program = ffmpeg;
        mux.arguments = ShellWords::join(arguments);
        // The new file is incomplete until it has replaced the output.
        OutputsBeingWritten::add(muxed.path());
        ProcessRunner::runAsync(mux, this, [output, muxed, next](const ProcessRunner::RunResult& result) {
            OutputsBeingWritten::refresh(muxed.path());
            const bool written = result.succeeded() && QFileInfo(muxed.path()).size() > 0;
            if (written
                && std::rename(QFile::encodeName(muxed.path()).constData(), QFile::encodeName(output.path()).constData())
                    == 0) {
                OutputsBeingWritten::remove(muxed.path());
                next();
                return;
            }
            if (result.started && !result.output.contains(QStringLiteral("already exists")))
                QFile::remove(muxed.path());
            OutputsBeingWritten::remove(muxed.path());
            logFailure(output,
                !result.started       ? result.error
                    : written         ? QStringLiteral("the new file could not replace it.")
                                      : lastLine(result.output));
            next();
        });
    });
}
