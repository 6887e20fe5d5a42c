// Colour balance and colour matrix: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/ApplicationLog.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    struct BalanceSetting {
        Integer FilterObject::*field;
        const char* prefix;
    };
    // By band (shadows, midtones, highlights), within a band red, green, blue.
    constexpr BalanceSetting kBalanceSettings[] = {
        { &FilterObject::ColorBalanceRS, "colorbalance=rs=" },
        { &FilterObject::ColorBalanceGS, "colorbalance=gs=" },
        { &FilterObject::ColorBalanceBS, "colorbalance=bs=" },
        { &FilterObject::ColorBalanceRM, "colorbalance=rm=" },
        { &FilterObject::ColorBalanceGM, "colorbalance=gm=" },
        { &FilterObject::ColorBalanceBM, "colorbalance=bm=" },
        { &FilterObject::ColorBalanceRH, "colorbalance=rh=" },
        { &FilterObject::ColorBalanceGH, "colorbalance=gh=" },
        { &FilterObject::ColorBalanceBH, "colorbalance=bh=" },
    };

    // Rows of ColorMatrixSource and ColorMatrixDestination ("BT.709" to "FCC").
    constexpr std::array kColourMatrices { "bt709", "bt601", "bt470", "bt470bg", "smpte170m", "smpte240m", "bt2020",
        "fcc" };

} // namespace

BuilderOutcome buildColorBalance(VideoFilterRun& run, FilterObject& filter)
{
    // One description for each setting that shifts anything, in hundredths.
    for (const BalanceSetting& setting : kBalanceSettings) {
        const Integer value = filter.*setting.field;
        if (value != 0)
            run.chain.add(QLatin1String(setting.prefix) + realText(double(value) / 100));
    }
    return BuilderOutcome::Done;
}

BuilderOutcome buildConvertColorMatrix(VideoFilterRun& run, FilterObject& filter)
{
    // A row the window does not offer names no matrix: no description.
    const QLatin1String source(Rows::literal(kColourMatrices, filter.ColorMatrixSource));
    const QLatin1String destination(Rows::literal(kColourMatrices, filter.ColorMatrixDestination));
    if (source.isEmpty() || destination.isEmpty())
        return BuilderOutcome::Done;
    // One matrix to itself changes nothing, and colormatrix refuses it.
    if (source == destination) {
        ApplicationLog::addEntry(
            QStringLiteral("Convert Color Matrix left out of the command line: source and destination are both ")
            + source);
        return BuilderOutcome::Done;
    }
    run.chain.add(QStringLiteral("colormatrix=") + source + u':' + destination);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
