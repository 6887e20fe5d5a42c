// Deinterlacers: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

BuilderOutcome buildYadif(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildKernelDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildMotionCompensationDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildW3fDeinterlacing(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
