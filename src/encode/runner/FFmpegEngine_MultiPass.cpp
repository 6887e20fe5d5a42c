// The two- and three-pass encode run: the earlier passes write the
// rate-control statistics, the final pass writes the output file.

#include "encode/runner/FFmpegEngine.h"

#include <algorithm>

FFmpegEngine::Outcome FFmpegEngine::MultiPassCode()
{
    RunOptions options;
    options.pollMs = 250;
    options.rateTexts = false;
    options.dropTimestampChunks = false;

    // Takes the next pass's line and shows it; false when a stop came first.
    auto beginPass = [&](const QString& statusText, Text batchObject::*lineField, bool first, QString& line) {
        bool stop = false;
        item->withRunLock([&](batchObject& b) {
            if (m_killRequested || b.status == batchObject::kStatusStopRequested) {
                stop = true;
                return;
            }
            b.StatusText = statusText;
            b.Encoding_Progress = 0;
            line = b.*lineField;
            if (first)
                b.EncodeTerminalOutput = commandHeader(line);
            else
                b.EncodeTerminalOutput += commandHeader(line);
        });
        return !stop;
    };

    // 1: pass one, then the final pass; 2 (or more): pass one, pass two, final.
    const Integer earlierPasses = std::min<Integer>(m_job.passes, 2);
    for (Integer pass = 1; pass <= earlierPasses; ++pass) {
        QString line;
        const bool passOne = pass == 1;
        if (!beginPass(passOne ? QStringLiteral("Encoding Pass one..") : QStringLiteral("Encoding Pass two.."),
                passOne ? &batchObject::encode_FFmpegCommandLinePass1 : &batchObject::encode_FFmpegCommandLinePass3,
                passOne, line))
            return Outcome::Stopped;
        const RunResult result = runFFmpeg(line, options);
        if (result.outcome != Outcome::Succeeded)
            return result.outcome;
    }

    QString line;
    if (!beginPass(QStringLiteral("Encoding Final Pass.."), &batchObject::encode_FFmpegCommandLine, false, line))
        return Outcome::Stopped;
    options.outputFile = outputFileOf(line);
    const RunResult result = runFFmpeg(line, options);
    item->withRunLock([](batchObject& b) { b.Encoding_Progress = 100; });
    return result.outcome;
}
