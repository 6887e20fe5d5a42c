// The one-pass encode run.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"

FFmpegEngine::Outcome FFmpegEngine::OnePassCode()
{
    QString line;
    const bool begun = beginStep([&](batchObject& b) {
        if (!TextRules::contains(b.StatusText, u"Cropping"))
            b.StatusText = QStringLiteral("Processing to ") + m_job.presetName;
        b.Encoding_Progress = 0;
        // The cut found by the black-frame measurement goes in front: length,
        // then start, then the compiled line.
        if (!blackDetectionSS.isEmpty())
            b.encode_FFmpegCommandLine = blackDetectionSS + b.encode_FFmpegCommandLine;
        if (!blackDetectionT.isEmpty())
            b.encode_FFmpegCommandLine = blackDetectionT + b.encode_FFmpegCommandLine;
        line = b.encode_FFmpegCommandLine;
        b.EncodeTerminalOutput = commandHeader(line);
    });
    if (!begun)
        return Outcome::Stopped;

    RunOptions options;
    options.outputFile = outputFileOf(line);
    const RunResult result = runFFmpeg(line, options);
    if (result.outcome == Outcome::Succeeded) {
        // The last status line may fall short of the full length by a frame.
        item->withRunLock([](batchObject& b) { b.Encoding_Progress = 100; });
    }
    return result.outcome;
}
