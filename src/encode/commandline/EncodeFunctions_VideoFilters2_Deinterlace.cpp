// Deinterlacing filters: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kNnediFields { ":field=af", ":field=a", ":field=t", ":field=b", ":field=tf", ":field=bf" };
    constexpr std::array kNnediNeighbourhoods { ":nsize=s8x6", ":nsize=s16x6", ":nsize=s32x6", ":nsize=s48x6",
        ":nsize=s8x4", ":nsize=s16x4", ":nsize=s32x4" };
    constexpr std::array kNnediNeurons { ":nns=n16", ":nns=n32", ":nns=n64", ":nns=n128", ":nns=n256" };
    constexpr std::array kNnediWeightSets { ":etype=a", ":etype=s" };
    constexpr std::array kNnediPrescreeners { ":pscrn=none", ":pscrn=original", ":pscrn=new" };

    template <std::size_t N> QLatin1String row(const std::array<const char*, N>& table, Integer value)
    {
        return QLatin1String(Rows::literal(table, value));
    }

} // namespace

void branchBobWeaverDeinterlacing(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    QString text = QStringLiteral("bwdif=mode=") + integerText(filter.bwdifMode);
    // Row 2 lets ffmpeg find the field parity itself.
    if (filter.bwdifParity <= 1)
        text += QStringLiteral(":parity=") + integerText(filter.bwdifParity);
    text += QStringLiteral(":deint=") + integerText(filter.bwdifdeint);
    result.add(text);
}

void branchDeinterlaceNeuralNetwork(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // nnedi cannot work without its weights: no file, no filter.
    if (filter.NnediWeightsFile.isAbsent())
        return;
    logMissingFile(filter.NnediWeightsFile, QStringLiteral("weights file"));
    QString text = QStringLiteral("nnedi=weights=") + FilterEscape::filePath(filter.NnediWeightsFile.path());
    if (filter.NnediDeint == 1)
        text += QStringLiteral(":deint=interlaced");
    text += row(kNnediFields, filter.NnediField) + row(kNnediNeighbourhoods, filter.NnediNsize)
        + row(kNnediNeurons, filter.NnediNNS);
    if (filter.NnediQual == 1)
        text += QStringLiteral(":qual=slow");
    text += row(kNnediWeightSets, filter.NnediEtype) + row(kNnediPrescreeners, filter.NnediPscrn);
    result.add(text);
}

} // namespace EncodeFunctions
