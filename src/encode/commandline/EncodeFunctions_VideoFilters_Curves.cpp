// Curves, histogram equalisation and vignette: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

BuilderOutcome buildColorCurves(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildColorHistogramEq(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildVignette(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
