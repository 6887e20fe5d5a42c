// Stereoscopic filters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "model/FilterTables.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // Rows of FramePackFormat: side by side and top and bottom halve each
    // view first, so the packed frame keeps the size of one view.
    constexpr std::array kFramePackGraphs {
        "[0:v]scale=iw/2:ih[left],[1:v]scale=iw/2:ih[right],[left][right]framepack=sbs",
        "[0:v]scale=iw:ih/2[left],[1:v]scale=iw:ih/2[right],[left][right]framepack=tab",
        "framepack=lines",
        "framepack=columns",
        "framepack=frameseq",
    };

} // namespace

BuilderOutcome buildFramePack3D(VideoFilterRun& run, FilterObject& filter)
{
    if (filter.FramePackExternalFile.isEmpty())
        return BuilderOutcome::Done;
    // The second view's plain path; it becomes ffmpeg's input 1, escaped
    // where the inputs are written.
    FramePackSecondInputFile = filter.FramePackExternalFile;
    const QLatin1String graph(Rows::literal(kFramePackGraphs, filter.FramePackFormat));
    if (!graph.isEmpty())
        run.complexText = QStringLiteral(" -filter_complex ") + FilterEscape::argument(graph);
    return BuilderOutcome::Done;
}

BuilderOutcome buildConvertStereo3D(VideoFilterRun& run, FilterObject& filter)
{
    run.chain.add(QStringLiteral("stereo3d=")
        + QLatin1String(Rows::literal(FilterTables::kStereo3dInput, filter.Stereo3dInputFormat)) + u':'
        + QLatin1String(Rows::literal(FilterTables::kStereo3dOutput, filter.Stereo3dOutputFormat)));
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
