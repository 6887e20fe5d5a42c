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

FFmpegEngine::Outcome FFmpegEngine::measure(
    const QString& arguments, const std::function<void(QStringView line)>& onLine, bool showProgress, bool showSize)
{
    RunOptions options;
    options.pollMs = 100;
    options.measuring = true;
    options.onLine = onLine;
    options.showProgress = showProgress;
    options.showSize = showSize;
    const RunResult result = runFFmpeg(arguments, options);
    return result.outcome == Outcome::Succeeded ? Outcome::Running : result.outcome;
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

    // The first report of `marker` in a run, counted from the run's start.
    auto firstReport = [this](const QString& arguments, QStringView marker, std::optional<double>* report) {
        return measure(arguments, [&](QStringView line) {
            if (!*report)
                *report = markedNumber(line, marker);
        });
    };

    double start = 0; // where the black frames at the start end; 0: none found
    if (atStart) {
        std::optional<double> report;
        if (const Outcome o = firstReport(blackStartArguments(m_analysis.source, settings), u"black_end:", &report);
            o != Outcome::Running)
            return o;
        start = report.value_or(0);
    }
    double end = 0; // where the black frames of the tail begin; 0: none found
    if (atEnd) {
        const Integer seekSeconds
            = blackTailSeekSeconds(m_analysis.playTime, m_analysis.videoFPS, settings.framesCount);
        std::optional<double> report;
        if (const Outcome o
            = firstReport(blackEndArguments(m_analysis.source, settings, seekSeconds), u"black_start:", &report);
            o != Outcome::Running)
            return o;
        if (report)
            end = *report + double(seekSeconds); // the run counts from its seek point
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
    showStep(QStringLiteral("Retrieving LUFS values.."));
    EbuR128Reader reader;
    if (const Outcome o
        = measure(ebuR128Arguments(m_analysis.source), [&](QStringView line) { reader.readLine(line); });
        o != Outcome::Running)
        return o;
    const double gain = double(ebuR128TargetLufs(*m_analysis.ebuR128Row)) - reader.integrated().value_or(0);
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
    showStep(QStringLiteral("Retrieving Loudness values.."));
    LoudNormReader reader;
    if (const Outcome o = measure(
            loudNormArguments(m_analysis.source, *m_analysis.loudNorm),
            [&](QStringView line) { reader.readLine(line); }, true);
        o != Outcome::Running)
        return o;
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
    QString detection; // ffmpeg's last suggestion
    if (const Outcome o = measure(cropDetectArguments(m_analysis.source, *m_analysis.crop, m_analysis.videoFPS),
            [&](QStringView line) {
                if (QString suggestion = cropSuggestion(line); !suggestion.isEmpty())
                    detection = std::move(suggestion);
            });
        o != Outcome::Running)
        return o;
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
    showStep(QStringLiteral("Scanning audio streams for Audio Normalisation.."));
    std::optional<double> gain;
    if (const Outcome o = measure(
            volumeDetectArguments(m_analysis.source),
            [&](QStringView line) {
                if (const std::optional<double> report = maxVolumeGain(line))
                    gain = report;
            },
            true);
        o != Outcome::Running)
        return o;
    const QString normalisation = normalisationText(gain.value_or(0), *m_analysis.peakTargetBelowFullScale);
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
    QStringList lastLines;
    if (const Outcome o = measure(
            vidStabDetectArguments(m_analysis.source, *m_analysis.vidStabDetect),
            [&](QStringView line) {
                if (line.trimmed().isEmpty())
                    return;
                lastLines << line.toString();
                if (lastLines.size() > 5)
                    lastLines.removeFirst();
            },
            true, false);
        o != Outcome::Running)
        return o;
    if (QFileInfo(motionFile).size() > 0)
        return Outcome::Running;

    // Without the motion data an encode whose transform filter reads it
    // cannot run; an encode that does not read it goes on unstabilised.
    bool needed = false;
    item->withRunLock([&](const batchObject& b) {
        for (const Text* line :
            { &b.encode_FFmpegCommandLinePass1, &b.encode_FFmpegCommandLinePass3, &b.encode_FFmpegCommandLine })
            needed = needed || line->contains(motionFile);
    });
    if (!needed)
        return Outcome::Running;
    item->appendTerminalOutput(
        QStringLiteral("The video stabilization analysis wrote no motion data, so the encode cannot be stabilized.\n")
        + lastLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return Outcome::Failed;
}
