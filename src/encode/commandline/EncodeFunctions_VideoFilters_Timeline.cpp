// Fades and timestamps: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

BuilderOutcome buildVideoFade(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

BuilderOutcome buildSetVideoPts(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
