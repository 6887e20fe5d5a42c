// The error messages of ffmpeg that mark a failed run.

#include "encode/runner/FFmpegEngine.h"

#include "core/TextRules.h"

#include <array>

namespace {

// Any one of them found marks the run as failed. Letter case is ignored,
// so "Unable to find" also covers "unable to find a suitable output".
constexpr std::array<const char16_t*, 43> kErrorTexts { {
    u"r/-fpsmax was specified together",
    u"file does not contain any stream",
    u"Cannot allocate memory",
    u"Invalid metadata type",
    u"Operation not permitted",
    u"Decoder (codec none) not found",
    u"dimensions too large for",
    u"Invalid framerate value",
    u"Error initializing complex filters",
    u"srt: Invalid data found when processing input",
    u"Cannot find a matching stream",
    u"Error initializing bitstream filter",
    u"Unknown pixel format req",
    u"unrecognized hwaccel",
    u"not a suitable output format",
    u"No such file or directory",
    u"Filtering and streamcopy cannot be used together",
    u"Invalid input file index",
    u"Conversion failed",
    u"invalid audio channel",
    u"Could not load font",
    u"cannot be used together for the same stream",
    u"Error configuring filters",
    u"is only allowed to be set",
    u"not an encoding option",
    u"Unable to find",
    u"error opening filters",
    u"not found for output",
    u"expected number for async",
    u"matches no streams",
    u"failed to set value",
    u"permission denied",
    u"invalid frame size",
    u"unable to find a suitable output",
    u"incorrect codec parameter",
    u"encoding failed",
    u"resampling with input",
    u"No such filter: 'drawtext'",
    u"not within the main",
    u"Error while opening encoder",
    u"Can not resample",
    u"Unrecognized option",
    u"Unknown encoder",
} };

} // namespace

bool FFmpegEngine::FFmpegErrorChecking(const QString& text)
{
    for (const char16_t* errorText : kErrorTexts) {
        if (TextRules::contains(text, QStringView(errorText)))
            return true;
    }
    // The last two texts count only together: "Invalid value" with "for
    // option" anywhere in the text.
    return TextRules::contains(text, u"Invalid value") && TextRules::contains(text, u"for option");
}

qsizetype FFmpegEngine::FFmpegErrorLinePosition(const QString& text)
{
    const bool invalidValue = TextRules::contains(text, u"Invalid value") && TextRules::contains(text, u"for option");
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(start, end - start);
        for (const char16_t* errorText : kErrorTexts) {
            if (TextRules::contains(line, QStringView(errorText)))
                return start;
        }
        if (invalidValue && TextRules::contains(line, u"Invalid value"))
            return start;
        start = end + 1;
    }
    return -1;
}
