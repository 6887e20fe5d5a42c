// Stereoscopic filters: builders of the video filter chain.
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/FilterTables.h"
#include "model/Rows.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // Rows of FramePackFormat: how each view is shaped and how the two are
    // packed. Side by side and top and bottom halve each view first, so the
    // packed frame keeps the size of one view.
    struct FramePackRow {
        const char* viewShape; // appended to each view's chain, "" for none
        const char* packing;
    };
    constexpr std::array kFramePackRows {
        FramePackRow { ",scale=iw/2:ih", "sbs" },
        FramePackRow { ",scale=iw:ih/2", "tab" },
        FramePackRow { "", "lines" },
        FramePackRow { "", "columns" },
        FramePackRow { "", "frameseq" },
    };

    // The graph that packs input 0 and input 1. framepack takes two views of
    // one time base only: each view is brought to the first view's frame
    // rate, when the source tells it, and to one time base.
    QString framePackGraph(const FramePackRow& row, const QString& frameRate)
    {
        const double rate = frameRate.toDouble();
        const QString common = (rate > 0 ? QStringLiteral("fps=") + frameRate + u',' : QString())
            + QStringLiteral("settb=AVTB") + QLatin1String(row.viewShape);
        return QStringLiteral("[0:v]%1[left],[1:v]%1[right],[left][right]framepack=%2")
            .arg(common, QLatin1String(row.packing));
    }

} // namespace

BuilderOutcome buildFramePack3D(VideoFilterRun& run, FilterObject& filter)
{
    if (filter.FramePackExternalFile.isEmpty())
        return BuilderOutcome::Done;
    // The second view's plain path; it becomes ffmpeg's input 1, escaped
    // where the inputs are written.
    FramePackSecondInputFile = filter.FramePackExternalFile;
    const Integer row = filter.FramePackFormat;
    if (row >= 0 && row < Integer(kFramePackRows.size())) {
        const QString rate = TextRules::numberText(TextRules::numberValue(run.item.VideoFPS));
        run.complexText = QStringLiteral(" -filter_complex ")
            + FilterEscape::argument(framePackGraph(kFramePackRows[size_t(row)], rate));
    }
    return BuilderOutcome::Done;
}

BuilderOutcome buildConvertStereo3D(VideoFilterRun& run, FilterObject& filter)
{
    // A row outside a popup leaves that format to ffmpeg; the output is then
    // named, as it no longer stands second.
    const QLatin1String in(Rows::literal(FilterTables::kStereo3dInput, filter.Stereo3dInputFormat));
    QLatin1String out(Rows::literal(FilterTables::kStereo3dOutput, filter.Stereo3dOutputFormat));
    // HDMI frame packing that this source's views cannot give would fail the
    // job: ffmpeg's default output is written instead.
    if (!FilterTables::stereo3dOutputFits(
            filter.Stereo3dInputFormat, filter.Stereo3dOutputFormat, run.item.VideoResolution)) {
        ApplicationLog::addEntry(QStringLiteral("Filter stereo3d of the command line: HDMI frame packing takes views "
                                                "of 720 or 1080 lines, which a source of %1 does not give; ffmpeg's "
                                                "default output is used")
                                     .arg(run.item.VideoResolution));
        out = QLatin1String();
    }
    QString text = QStringLiteral("stereo3d");
    if (!in.isEmpty())
        text += u'=' + in + (out.isEmpty() ? QString() : u':' + out);
    else if (!out.isEmpty())
        text += QStringLiteral("=out=") + out;
    run.chain.add(text);
    return BuilderOutcome::Done;
}

} // namespace EncodeFunctions
