// Denoise, blur, sharpen and edge filters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

namespace {

    QString option(const char* name, qint64 value) { return QLatin1String(name) + integerText(value); }
    QString option(const char* name, double value) { return QLatin1String(name) + realText(value); }

    // The unsharp amounts are kept as 10 × amount + 50.
    double unsharpAmount(Integer stored) { return double(stored - 50) / 10; }

    // dctdnoiz's own overlap.
    constexpr Integer kDctOverlapDefault = 15;

    // The compile has kept the matrix sizes to what unsharp takes, each and
    // together (FilterValueRanges).
    QString unsharpMatrix(const char* plane, Integer x, Integer y)
    {
        return QStringLiteral(":%1_msize_x=%2:%1_msize_y=%3").arg(QLatin1String(plane)).arg(x).arg(y);
    }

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
    // boxblur refuses a radius over half the smaller side of its plane, and
    // without a chroma radius of its own the chroma planes take the luma's:
    // each radius is held to its plane, the chroma's also when it follows
    // the luma.
    const auto radius = [](Integer value, const char* sides) {
        return value < 1 ? integerText(value)
                         : QStringLiteral("min(%1\\,min(%2)/2)").arg(integerText(value), QLatin1String(sides));
    };
    QString description = QStringLiteral("boxblur=luma_radius=") + radius(filter.BoxBlurLumaRadius, "w\\,h")
        + option(":luma_power=", filter.BoxBlurLumaPower);
    if (filter.BoxBlurChromaRadius >= 1)
        description += QStringLiteral(":chroma_radius=") + radius(filter.BoxBlurChromaRadius, "cw\\,ch")
            + option(":chroma_power=", filter.BoxBlurChromaPower);
    else if (filter.BoxBlurLumaRadius >= 1)
        description += QStringLiteral(":chroma_radius=") + radius(filter.BoxBlurLumaRadius, "cw\\,ch");
    if (filter.BoxBlurAlphaRadius >= 1)
        description += QStringLiteral(":alpha_radius=") + radius(filter.BoxBlurAlphaRadius, "w\\,h")
            + option(":alpha_power=", filter.BoxBlurAlphaPower);
    run.chain.add(description);
    return BuilderOutcome::Done;
}

BuilderOutcome buildUnSharpen(VideoFilterRun& run, FilterObject& filter)
{
    // A stored chroma amount that meant "no chroma" has become the amount 0
    // (FilterValueRanges), which leaves the chroma as it is.
    const QString description = unsharpMatrix("luma", filter.Unsharpenlumamsizex, filter.Unsharpenlumamsizey)
        + option(":luma_amount=", unsharpAmount(filter.UnsharpenLumaAmount))
        + unsharpMatrix("chroma", filter.UnsharpenChromamsizex, filter.UnsharpenChromamsizey)
        + option(":chroma_amount=", unsharpAmount(filter.UnsharpenChromaAmount));
    run.chain.add(QStringLiteral("unsharp=") + description.mid(1));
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
    QString description
        = option("owdenoise=depth=", filter.OwDenoiseDepth) + option(":luma_strength=", filter.OwDenoiseLumaStrength);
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
