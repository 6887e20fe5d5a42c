// Background blur: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

// Not built yet: these kinds add nothing to the chain.

BuilderOutcome buildBackgroundBlur(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
