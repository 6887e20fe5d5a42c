#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/TextRules.h"
#include "forms/settings/FilterValueRanges.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // The second half's kinds, in the order filterType is compared with them.
    constexpr std::array<BranchEntry, 40> kBranches { {
        { "Color EQ Adjustment", branchColorEqAdjustment },
        { "Smart Blur", branchSmartBlur },
        { "Video Stabilization", branchVideoStabilization },
        { "HQ magnification/scaling", branchHqMagnification },
        { "Time Trimmer", branchTimeTrimmer },
        { "Deshake", branchDeshake },
        { "Frame Rate (by Interpolating)", branchFrameRateInterpolating },
        { "Framestep", branchFramestep },
        { "LUT 3D", branchLut3D },
        { "Ad.Temp.Averaging Denoiser", branchAdTempAveragingDenoiser },
        { "Gradfun", branchGradfun },
        { "Set SAR", branchSetSar },
        { "Set DAR", branchSetDar },
        { "Detelecine", branchDetelecine },
        { "Frame Rate Motion Interpolation", branchFrameRateMotionInterpolation },
        { "FPS", branchFps },
        { "Color Space", branchColorSpace },
        { "Video Reverse", branchVideoReverse },
        { "Pixel Format", branchPixelFormat },
        { "Extract Field", branchExtractField },
        { "Deblock", branchDeblock },
        { "Denoise NL Means", branchDenoiseNLMeans },
        { "Normalize", branchNormalize },
        { "MPDecimate", branchMpDecimate },
        { "Zscale", branchZscale },
        { "Tonemap", branchTonemap },
        { "Deflicker", branchDeflicker },
        { "Vibrance", branchVibrance },
        { "Bob Weaver Deinterlacing", branchBobWeaverDeinterlacing },
        { "Remove Grain", branchRemoveGrain },
        { "Deinterlace Neural Network", branchDeinterlaceNeuralNetwork },
        { "vaguedenoiser", branchVaguedenoiser },
        { "Pad Frames", branchPadFrames },
        { "Block-Matching Denoiser", branchBlockMatchingDenoiser },
        { "Convert 360 Video", branchConvert360Video },
        { "Decimate", branchDecimate },
        { "Negate", branchNegate },
        { "Photosensitivity", branchPhotosensitivity },
        { "Video Noise", branchVideoNoise },
        { "ImageFX", branchImageFx },
    } };

} // namespace

FilterBranch branchFor(const QString& filterType)
{
    for (const BranchEntry& entry : kBranches) {
        if (TextRules::equals(filterType, QString::fromLatin1(entry.filterType)))
            return entry.branch;
    }
    return nullptr;
}

QStringList secondHalfFilterTypes()
{
    QStringList names;
    for (const BranchEntry& entry : kBranches)
        names << QLatin1String(entry.filterType);
    return names;
}

QString compileVideoFilterOptions2(qint64 itemIndex, qint64 filterIndex)
{
    const BatchItem item = batchItemAt(itemIndex);
    if (!item || filterIndex < 0 || filterIndex >= qint64(item->EncodeFilterObjects.size()))
        return {};
    const auto filter = item->EncodeFilterObjects[size_t(filterIndex)];
    if (!filter)
        return {};
    FilterValueRanges::keepInRange(*filter);
    FilterChainText result;
    if (const FilterBranch branch = branchFor(filter->filterType))
        branch(itemIndex, *item, *filter, result);
    return result.text();
}

} // namespace EncodeFunctions
