// Denoise, blur, sharpen and edge filters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

namespace {

    QString option(const char* name, qint64 value) { return QLatin1String(name) + integerText(value); }
    QString option(const char* name, double value) { return QLatin1String(name) + realText(value); }

    // The unsharp amounts are kept as 10 × amount + 50.
    double unsharpAmount(Integer stored) { return double(stored - 50) / 10; }

    // dctdnoiz's own overlap and the stored chroma amount that writes no chroma.
    constexpr Integer kDctOverlapDefault = 15;
    constexpr Integer kUnsharpNoChroma = 15;

} // namespace

BuilderOutcome buildDenoiseFrames2dDct(VideoFilterRun& run, FilterObject& filter)
{
    QString description = option("dctdnoiz=", filter.dctdnoizSigma);
    if (filter.dctdnoizOverlap != kDctOverlapDefault)
        description += option(":overlap=", filter.dctdnoizOverlap);
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildBoxblur(VideoFilterRun& run, FilterObject& filter)
{
    QString description
        = option("boxblur=luma_radius=", filter.BoxBlurLumaRadius) + option(":luma_power=", filter.BoxBlurLumaPower);
    if (filter.BoxBlurChromaRadius >= 1)
        description += option(":chroma_radius=", filter.BoxBlurChromaRadius)
            + option(":chroma_power=", filter.BoxBlurChromaPower);
    if (filter.BoxBlurAlphaRadius >= 1)
        description
            += option(":alpha_radius=", filter.BoxBlurAlphaRadius) + option(":alpha_power=", filter.BoxBlurAlphaPower);
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildUnSharpen(VideoFilterRun& run, FilterObject& filter)
{
    QString description = option("unsharp=luma_msize_x=", filter.Unsharpenlumamsizex)
        + option(":luma_msize_y=", filter.Unsharpenlumamsizey)
        + option(":luma_amount=", unsharpAmount(filter.UnsharpenLumaAmount));
    if (filter.UnsharpenChromaAmount != kUnsharpNoChroma)
        description += option(":chroma_msize_x=", filter.UnsharpenChromamsizex)
            + option(":chroma_msize_y=", filter.UnsharpenChromamsizey)
            + option(":chroma_amount=", unsharpAmount(filter.UnsharpenChromaAmount));
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildDenoise3D(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(option("hqdn3d=luma_spatial=", filter.hqdn3dLumaSpatial)
        + option(":chroma_spatial=", filter.hqdn3dChromaSpatial) + option(":luma_tmp=", filter.hqdn3dLumatmp)
        + option(":chroma_tmp=", filter.hqdn3dchromatmp));
    return BuilderOutcome::Done;
}

BuilderOutcome buildOvercomplWaveletDenoiser(VideoFilterRun& run, FilterObject& filter)
{
    // ffmpeg 5.1's filter corrupts its memory with a chroma strength of 0;
    // 0 is also what a new filter holds, so it leaves the filter's own.
    QString description = option("owdenoise=depth=", filter.OwDenoiseDepth)
        + option(":luma_strength=", filter.OwDenoiseLumaStrength);
    if (filter.OwDenoiseChromaStrength >= 1)
        description += option(":chroma_strength=", filter.OwDenoiseChromaStrength);
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildEnhancedLbg(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(option("elbg=codebook_length=", filter.elbgLength) + option(":nb_steps=", filter.elbgSteps)
        + option(":seed=", filter.elbgSeed));
    return BuilderOutcome::Done;
}

BuilderOutcome buildEdgeDetect(VideoFilterRun& run, FilterObject& filter)
{
    // The thresholds are kept in hundredths.
    run.chain.add(option("edgedetect=low=", double(filter.EdgeDetectLow) / 100)
        + option(":high=", double(filter.EdgeDetectHigh) / 100) + option(":mode=", filter.EdgeDetectMode));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
