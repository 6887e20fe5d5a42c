// The measuring passes that run between the start-up and the job: each one
// runs ffmpeg over the source and writes what it found into the item's
// compiled lines (or, for black frames, into the cut in front of the line).
// Every pass of every kind of job runs here, the pipe preview's preparation
// included. A stop ends the running measurement at once and starts no
// further pass.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"
#include "model/FilterTables.h"

#include <QFileInfo>

#include <algorithm>

using namespace FFmpegAnalysis;

FFmpegEngine::Outcome FFmpegEngine::analysisPasses()
{
    using Pass = Outcome (FFmpegEngine::*)();
    static constexpr Pass kPasses[] = { &FFmpegEngine::blackFramesPass, &FFmpegEngine::ebuR128Pass,
        &FFmpegEngine::loudNormPass, &FFmpegEngine::cropDetectionPass, &FFmpegEngine::peakNormalisationPass,
        &FFmpegEngine::stabilisationPass };
    for (const Pass pass : kPasses) {
        if (stopRequested())
            return Outcome::Stopped;
        if (const Outcome outcome = (this->*pass)(); outcome != Outcome::Running)
            return outcome;
    }
    return Outcome::Running;
}

FFmpegEngine::RunResult FFmpegEngine::runMeasurement(
    const QString& arguments, const std::function<void(QStringView line)>& onLine, bool showProgress, bool showSize)
{
    m_lastMeasuringLines.clear();
    RunOptions options;
    options.pollMs = 100;
    options.measuring = true;
    options.onLine = [&](QStringView line) {
        if (!line.trimmed().isEmpty()) {
            m_lastMeasuringLines << line.toString();
            if (m_lastMeasuringLines.size() > 5)
                m_lastMeasuringLines.removeFirst();
        }
        if (onLine)
            onLine(line);
    };
    options.showProgress = showProgress;
    options.showSize = showSize;
    return runFFmpeg(arguments, options);
}

FFmpegEngine::Outcome FFmpegEngine::measure(const QString& what, const QString& arguments,
    const std::function<void(QStringView line)>& onLine, bool showProgress, bool showSize)
{
    const RunResult result = runMeasurement(arguments, onLine, showProgress, showSize);
    if (result.outcome == Outcome::Failed)
        return measurementFailed(what, result.reason);
    return result.outcome == Outcome::Succeeded ? Outcome::Running : result.outcome;
}

FFmpegEngine::Outcome FFmpegEngine::measurementFailed(const QString& what, const QString& reason)
{
    // Going on without the figures would make a wrong file and call it done.
    QString text = QStringLiteral("\n%1 failed: %2\nThe job does not run without its result.\n").arg(what, reason);
    if (!m_lastMeasuringLines.isEmpty())
        text += m_lastMeasuringLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    item->appendTerminalOutput(text);
    return Outcome::Failed;
}

bool FFmpegEngine::linesHold(const char* placeholder) const
{
    const QString wanted = QString::fromLatin1(placeholder);
    return item->withRunLock([&](const batchObject& b) {
        return b.encode_FFmpegCommandLinePass1.contains(wanted) || b.encode_FFmpegCommandLinePass3.contains(wanted)
            || b.encode_FFmpegCommandLine.contains(wanted);
    });
}

void FFmpegEngine::showStep(const QString& statusText)
{
    item->withRunLock([&](batchObject& b) {
        if (b.status != batchObject::kStatusStopRequested)
            b.StatusText = statusText;
    });
}

void FFmpegEngine::patchLines(const std::function<QString(const QString& line, bool main)>& patch)
{
    item->withRunLock([&](batchObject& b) {
        b.encode_FFmpegCommandLinePass1 = patch(b.encode_FFmpegCommandLinePass1, false);
        // The middle line of a three-pass encode is a pass line like the
        // first; left unpatched its placeholders would make ffmpeg fail.
        b.encode_FFmpegCommandLinePass3 = patch(b.encode_FFmpegCommandLinePass3, false);
        b.encode_FFmpegCommandLine = patch(b.encode_FFmpegCommandLine, true);
    });
}

FFmpegEngine::Outcome FFmpegEngine::blackFramesPass()
{
    if (!m_analysis.blackFrames)
        return Outcome::Running;
    const BlackFrames& settings = *m_analysis.blackFrames;
    showStep(QStringLiteral("Detecting blackframes.."));
    const bool atStart = settings.mode == 0 || settings.mode == 1;
    const bool atEnd = settings.mode == 0 || settings.mode == 2;
    const QString what = QStringLiteral("The black frame detection");

    // The first report of `marker` in a run, counted from the run's start.
    auto firstReport = [&](const QString& arguments, QStringView marker, std::optional<double>* report) {
        return measure(what, arguments, [&](QStringView line) {
            if (!*report)
                *report = markedNumber(line, marker);
        });
    };

    // On a short source the tail run starts before the end of the first
    // frames, and would take black at the start for black at the end: it
    // then starts where that black ends, which the start run measures.
    const Integer tailSeekSeconds
        = atEnd ? blackTailSeekSeconds(m_analysis.playTime, m_analysis.videoFPS, settings.framesCount) : 0;
    const bool windowsOverlap
        = atEnd && double(tailSeekSeconds) < blackHeadSeconds(m_analysis.videoFPS, settings.framesCount);

    double leadingBlackEnd = 0; // where the black frames at the start end; 0: none found
    if (atStart || windowsOverlap) {
        std::optional<double> report;
        if (const Outcome o = firstReport(blackStartArguments(m_analysis.source, settings), u"black_end:", &report);
            o != Outcome::Running)
            return o;
        leadingBlackEnd = report.value_or(0);
    }
    const double start = atStart ? leadingBlackEnd : 0;
    double end = 0; // where the black frames of the tail begin; 0: none found
    if (atEnd) {
        const double seekSeconds
            = windowsOverlap ? std::max(double(tailSeekSeconds), leadingBlackEnd) : double(tailSeekSeconds);
        std::optional<double> report;
        if (const Outcome o
            = firstReport(blackEndArguments(m_analysis.source, settings, seekSeconds), u"black_start:", &report);
            o != Outcome::Running)
            return o;
        if (report)
            end = *report + seekSeconds; // the run counts from its seek point
    }

    if (start != 0)
        blackDetectionSS = QStringLiteral(" -ss ") + numberText(start);
    if (end != 0)
        blackDetectionT = QStringLiteral(" -t ") + numberText(end - start);
    return Outcome::Running;
}

FFmpegEngine::Outcome FFmpegEngine::ebuR128Pass()
{
    if (!m_analysis.ebuR128Row)
        return Outcome::Running;
    // Without audio in the lines there is nothing to measure for.
    if (!linesHold(FilterTables::kLufsPlaceholder))
        return Outcome::Running;
    showStep(QStringLiteral("Retrieving LUFS values.."));
    const QString what = QStringLiteral("The EBU R128 loudness measurement");
    EbuR128Reader reader;
    if (const Outcome o
        = measure(what, ebuR128Arguments(m_analysis.source), [&](QStringView line) { reader.readLine(line); });
        o != Outcome::Running)
        return o;
    if (!reader.integrated())
        return measurementFailed(what, QStringLiteral("ffmpeg reported no integrated loudness."));
    const double gain = double(ebuR128TargetLufs(*m_analysis.ebuR128Row)) - *reader.integrated();
    const QString volume = QStringLiteral("volume=") + numberText(gain) + QStringLiteral("dB");
    // The pass lines encode no audio; a filter that changes nothing keeps
    // their chain whole where the placeholder was all of it (" -af  -an"
    // would take "-an" for the chain) or its last filter.
    patchLines([&](const QString& line, bool main) {
        return TextRules::replaceFirst(
            line, QString::fromLatin1(FilterTables::kLufsPlaceholder), main ? volume : QStringLiteral("anull"));
    });
    return Outcome::Running;
}

FFmpegEngine::Outcome FFmpegEngine::loudNormPass()
{
    if (!m_analysis.loudNorm)
        return Outcome::Running;
    if (!linesHold(FilterTables::kLoudnormPlaceholder))
        return Outcome::Running;
    showStep(QStringLiteral("Retrieving Loudness values.."));
    const QString what = QStringLiteral("The loudness measurement");
    LoudNormReader reader;
    if (const Outcome o = measure(
            what, loudNormArguments(m_analysis.source, *m_analysis.loudNorm),
            [&](QStringView line) { reader.readLine(line); }, true);
        o != Outcome::Running)
        return o;
    if (!reader.complete())
        return measurementFailed(what, QStringLiteral("ffmpeg reported no complete loudness summary."));
    const QString measured = reader.measuredOptions();
    patchLines([&](const QString& line, bool main) {
        return TextRules::replaceFirst(
            line, QString::fromLatin1(FilterTables::kLoudnormPlaceholder), main ? measured : QString());
    });
    return Outcome::Running;
}

FFmpegEngine::Outcome FFmpegEngine::cropDetectionPass()
{
    if (!m_analysis.crop)
        return Outcome::Running;
    showStep(QStringLiteral("Detecting crop size.."));
    const QString what = QStringLiteral("The crop detection");
    QString detection; // ffmpeg's last suggestion
    if (const Outcome o = measure(what, cropDetectArguments(m_analysis.source, *m_analysis.crop, m_analysis.videoFPS),
            [&](QStringView line) {
                if (QString suggestion = cropSuggestion(line); !suggestion.isEmpty())
                    detection = std::move(suggestion);
            });
        o != Outcome::Running)
        return o;
    if (detection.isEmpty())
        return measurementFailed(what, QStringLiteral("ffmpeg suggested no crop size."));
    const CropFilter filter = cropFilter(detection, m_analysis.crop->modulus);
    if (filter.bordersFound)
        showStep(QStringLiteral("Processing .. "));
    patchLines([&](const QString& line, bool) {
        return TextRules::replaceFirst(line, QString::fromLatin1(FilterTables::kDetectedCropPlaceholder), filter.text);
    });
    return Outcome::Running;
}

FFmpegEngine::Outcome FFmpegEngine::peakNormalisationPass()
{
    if (!m_analysis.peakTargetBelowFullScale)
        return Outcome::Running;
    if (!linesHold(kPeakNormalisationPlaceholder))
        return Outcome::Running;
    showStep(QStringLiteral("Scanning audio streams for Audio Normalisation.."));
    const QString what = QStringLiteral("The audio peak measurement");
    std::optional<double> gain;
    if (const Outcome o = measure(
            what, volumeDetectArguments(m_analysis.source),
            [&](QStringView line) {
                if (const std::optional<double> report = maxVolumeGain(line))
                    gain = report;
            },
            true);
        o != Outcome::Running)
        return o;
    if (!gain)
        return measurementFailed(what, QStringLiteral("ffmpeg reported no peak level."));
    const QString normalisation = normalisationText(*gain, *m_analysis.peakTargetBelowFullScale);
    patchLines([&](const QString& line, bool) { return withNormalisation(line, normalisation); });
    return Outcome::Running;
}

FFmpegEngine::Outcome FFmpegEngine::stabilisationPass()
{
    if (!m_analysis.vidStabDetect)
        return Outcome::Running;
    showStep(QStringLiteral("Analyzing video stabilization/deshaking (First pass).."));
    const QString& motionFile = m_analysis.stabilisationFile;
    // A file left by an earlier run must not pass for this run's analysis.
    QFile::remove(motionFile);
    // The run is judged by the motion file it leaves, whatever its exit.
    const RunResult run
        = runMeasurement(vidStabDetectArguments(m_analysis.source, *m_analysis.vidStabDetect), {}, true, false);
    if (run.outcome == Outcome::Stopped)
        return run.outcome;
    const QStringList lastLines = m_lastMeasuringLines;
    if (QFileInfo(motionFile).size() > 0)
        return Outcome::Running;

    // Without the motion data an encode whose transform filter reads it
    // cannot run; an encode that does not read it goes on unstabilised.
    // The lines name the file escaped for the filter syntax; its own name is
    // the item's and holds no character that escaping changes.
    const QString motionFileName = QFileInfo(motionFile).fileName();
    bool needed = false;
    item->withRunLock([&](const batchObject& b) {
        for (const Text* line :
            { &b.encode_FFmpegCommandLinePass1, &b.encode_FFmpegCommandLinePass3, &b.encode_FFmpegCommandLine })
            needed = needed || line->contains(motionFileName);
    });
    if (!needed)
        return Outcome::Running;
    item->appendTerminalOutput(
        QStringLiteral("The video stabilization analysis wrote no motion data, so the encode cannot be stabilized.\n")
        + lastLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return Outcome::Failed;
}
