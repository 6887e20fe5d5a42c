// Stream parameters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

namespace EncodeFunctions {

BuilderOutcome buildSetParams(VideoFilterRun& run, FilterObject& filter)
{
    Q_UNUSED(run);
    Q_UNUSED(filter);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
