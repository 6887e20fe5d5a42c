#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"

// Animated pictures in the advanced compiler: the GIF encoder's flags, its
// palette graph, loops and final delay; the APNG play count; the WebP
// encoder's options.

namespace EncodeFunctions {

namespace {

    constexpr RowFragments<7> kWebpPresets { " -preset -1", " -preset 0", " -preset 1", " -preset 2", " -preset 3",
        " -preset 4", " -preset 5" };

    // Splits the input video in two, builds a palette from one copy and maps
    // the other through it.
    const QString kPaletteGraph = QStringLiteral("split [a][b];[a] palettegen [p];[b][p] paletteuse");

} // namespace

void writeGifOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    // Both flags are on in the encoder unless told otherwise; a switch that
    // is off is what a settings object holds before anyone chose, so it
    // leaves the encoder's own flag.
    QString flags;
    if (a.EncodeOption_GIFpictureOffsetting)
        flags += QStringLiteral("+offsetting");
    if (a.EncodeOption_GIFtransparencyDetection)
        flags += QStringLiteral("+transdiff");
    if (!flags.isEmpty())
        run.text += QStringLiteral(" -gifflags ") + flags;
    // The graph takes the place of the video filter chain when the line is
    // put together (applyGifPalette).
    gifPaletteGraph = a.EncodeOption_GIFAlpha;

    const QString& loops = a.EncodeOption_GIFLoops;
    if (TextRules::numberValue(loops) > 0)
        run.text += QStringLiteral(" -loop ") + typedNumber(loops);
    else if (TextRules::equals(loops, u"Indefinitely"))
        run.text += QStringLiteral(" -loop 0");
    else if (TextRules::equals(loops, u"No loop"))
        run.text += QStringLiteral(" -loop -1");

    const QString& delay = a.EncodeOption_GIFLoopDelay;
    if (TextRules::numberValue(delay) > 0)
        run.text += QStringLiteral(" -final_delay ") + typedNumber(delay);
}

void writeApngOptions(AdvancedRun& run)
{
    // An empty choice is what the settings show as "Indefinitely".
    const QString& plays = run.advanced.EncodeOption_APNGLoop;
    if (plays.trimmed().isEmpty() || TextRules::equals(plays, u"Indefinitely"))
        run.text += QStringLiteral(" -plays 0");
    else
        run.text += QStringLiteral(" -plays ") + typedNumber(plays);
}

void writeWebpOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += a.EncodeOptionWebpLossless ? QStringLiteral(" -lossless 1") : QStringLiteral(" -lossless 0");
    // The muxer's loop count: 0 plays for ever, 1 once. "Enable Loop"
    // ticked is the first.
    run.text += a.EncodeOptionWebpLoop ? QStringLiteral(" -loop 0") : QStringLiteral(" -loop 1");
    run.text += QStringLiteral(" -compression_level ") + integerText(a.EncodeOptionWebpCompressionLevel);
    run.text += rowFragment(kWebpPresets, a.EncodeOptionWebpPreset);
}

void applyGifPalette(CommandLinePieces& pieces)
{
    // The user's own options that replace the advanced part take the graph
    // with it (applyExclusion).
    if (!gifPaletteGraph)
        return;
    addToVideoFilterChain(pieces, kPaletteGraph, ChainWrite::GraphOfFirstVideo,
        QStringLiteral("The palette of the animated GIF cannot be combined with the filters of this item, which "
                       "need a filter graph of their own.\n\nThe GIF is made without its own palette."));
}

} // namespace EncodeFunctions
