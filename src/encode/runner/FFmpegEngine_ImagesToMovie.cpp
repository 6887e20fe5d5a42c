// The images-to-movie run: the compiled line once through ffmpeg, with the
// progress and size of the movie.

#include "encode/runner/FFmpegEngine.h"

FFmpegEngine::Outcome FFmpegEngine::ITMCode()
{
    QString line;
    const bool begun = beginStep([&](batchObject& b) {
        b.StatusText = QStringLiteral("Creating movie from Images..");
        b.Encoding_Progress = 0;
        line = b.encode_FFmpegCommandLine;
        b.EncodeTerminalOutput = commandHeader(line);
    });
    if (!begun)
        return Outcome::Stopped;

    RunOptions options;
    options.pollMs = 200;
    // Only the size and the progress are shown; every piece of output is kept.
    options.rateTexts = false;
    options.dropTimestampChunks = false;
    options.outputFile = outputFileOf(line);
    const RunResult result = runFFmpeg(line, options);
    if (result.outcome == Outcome::Succeeded)
        item->withRunLock([](batchObject& b) { b.Encoding_Progress = 100; });
    return result.outcome;
}
