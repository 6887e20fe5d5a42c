// The manifest of a DASH encode: ffmpeg copies the streams of the encode's
// files into its DASH muxer (for WebM: reads them into its WebM DASH manifest
// muxer), which writes the manifest into the item's destination folder.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kListSeparator = QStringLiteral("***");

QStringList dashFiles(const QString& outputFiles)
{
    QStringList files = outputFiles.split(kListSeparator);
    files.removeAll(QString());
    return files;
}

} // namespace

QString FFmpegEngine::dashManifestArguments(
    const QString& dashOutputFiles, bool webm, const QString& minTimeMs, bool separateChunks, const QString& manifest)
{
    const QStringList files = dashFiles(dashOutputFiles);
    const qsizetype n = files.size();
    const QString inputFormat = webm ? QStringLiteral(" -f webm_dash_manifest") : QString();
    QString inputs;
    QString maps;
    QStringList videoStreams;
    for (qsizetype k = 0; k < n; ++k) {
        // The list holds the paths escaped already.
        inputs += inputFormat + QStringLiteral(" -i ") + files.at(k);
        maps += QStringLiteral(" -map ") + QString::number(k);
        if (k < n - 1)
            videoStreams << QString::number(k);
    }
    // The renditions form the first adaptation set, the audio file the second.
    QString arguments = inputs + QStringLiteral(" -c copy") + maps
        + (webm ? QStringLiteral(" -f webm_dash_manifest") : QStringLiteral(" -f dash"))
        + QStringLiteral(" -adaptation_sets \"id=0,streams=") + videoStreams.join(QLatin1Char(','))
        + QStringLiteral(" id=1,streams=") + QString::number(std::max<qsizetype>(n - 1, 0)) + QLatin1Char('"');

    // The DASH muxer takes the segment length in seconds; the WebM files
    // carry their own, set by their encode.
    if (!webm && !TextRules::equals(minTimeMs, u"Default")) {
        const double milliseconds = TextRules::numberValue(minTimeMs);
        arguments += QStringLiteral(" -seg_duration ")
            + (milliseconds > 0 ? TextRules::numberText(milliseconds / 1000) : ShellWords::escape(minTimeMs));
    }
    if (!separateChunks) {
        arguments += QStringLiteral(" -single_file 1");
    } else if (!webm) {
        // The chunks carry the manifest's name, so that the chunks of
        // another manifest in the same folder are not written over.
        const QString base = EncodeFunctions::nameWithoutExtension(QFileInfo(manifest).fileName());
        arguments += QStringLiteral(" -init_seg_name ")
            + ShellWords::escape(base + QStringLiteral("-init-stream$RepresentationID$.$ext$"))
            + QStringLiteral(" -media_seg_name ")
            + ShellWords::escape(base + QStringLiteral("-chunk-stream$RepresentationID$-$Number%05d$.$ext$"));
    }
    return arguments + QLatin1Char(' ') + ShellWords::escape(manifest);
}

FFmpegEngine::Outcome FFmpegEngine::createDashManifest()
{
    const DashJob& dash = m_job.dash;
    const QString arguments
        = dashManifestArguments(dash.outputFiles, dash.webm, dash.minTime, dash.separateChunks, dash.manifestFile);
    const bool begun = beginStep([&](batchObject& b) {
        b.StatusText = QStringLiteral("Creating DASH Manifest file..");
        b.Encoding_Progress = 0;
        b.EncodeTerminalOutput += QLatin1Char('\n') + commandHeader(arguments);
    });
    if (!begun)
        return Outcome::Stopped;
    if (dashFiles(dash.outputFiles).isEmpty()) {
        item->appendTerminalOutput(QStringLiteral("The DASH encode names no files, so no manifest can be made.\n"));
        return Outcome::Failed;
    }

    RunOptions options;
    options.pollMs = 250;
    options.rateTexts = false;
    // The job has succeeded only once the manifest is there.
    options.outputFile = dash.manifestFile;
    const RunResult result = runFFmpeg(arguments, options);
    if (result.outcome != Outcome::Succeeded)
        return result.outcome;
    item->withRunLock([](batchObject& b) { b.Encoding_Progress = 100; });
    removeDashFiles();
    return Outcome::Succeeded;
}

void FFmpegEngine::removeDashFiles()
{
    // The manifest's single-file segments hold the streams now. A WebM
    // manifest points into the encode's own files, which therefore stay, and
    // with separate chunks the user keeps them too.
    const DashJob& dash = m_job.dash;
    if (!dash.create || dash.separateChunks || !dash.removeFiles || dash.webm)
        return;
    for (const QString& escaped : dashFiles(dash.outputFiles)) {
        const ShellWords::SplitResult words = ShellWords::split(escaped);
        if (!words.ok() || words.words.size() != 1)
            continue;
        const QString& path = words.words.first();
        if (path != dash.manifestFile && QFileInfo(path).isFile())
            QFile::remove(path);
    }
}
