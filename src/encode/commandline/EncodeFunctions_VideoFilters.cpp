#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"
#include "encode/commandline/FilterEscape.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/settings/FilterValueRanges.h"
#include "model/GeneralObject.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <array>

namespace EncodeFunctions {

namespace {

    // The first half's kinds, in the order filterType is compared with them.
    constexpr std::array<BuilderEntry, 36> kBuilders { {
        { "Padding", buildPadding },
        { "Cropping", buildCropping },
        { "Telecine", buildTelecine },
        { "Telecine2", buildTelecine2 },
        { "Yadif", buildYadif },
        { "Kernel Deinterlacing", buildKernelDeinterlacing },
        { "Temporal Field Interlacing", buildTemporalFieldInterlacing },
        { "(De)interleave Fields", buildDeinterleaveFields },
        { "Denoise Frames (2D DCT)", buildDenoiseFrames2dDct },
        { "Scale", buildScale },
        { "Render Timecode", buildRenderTimecode },
        { "Color Balance", buildColorBalance },
        { "Convert Color Matrix", buildConvertColorMatrix },
        { "Dejudder", buildDejudder },
        { "Boxblur", buildBoxblur },
        { "(Un)Sharpen", buildUnSharpen },
        { "3D Denoise", buildDenoise3D },
        { "Overcompl.Wavelet Denoiser", buildOvercomplWaveletDenoiser },
        { "Overlay", buildOverlay },
        { "Video Fade-In/Out", buildVideoFade },
        { "Rotate", buildRotate },
        { "Motion-compensation Deinterlacing", buildMotionCompensationDeinterlacing },
        { "Enhanced LBG", buildEnhancedLbg },
        { "Edge Detect", buildEdgeDetect },
        { "Draw Text", buildDrawText },
        { "Color Curves", buildColorCurves },
        { "Color Histogram EQ", buildColorHistogramEq },
        { "W3F Deinterlacing Filter", buildW3fDeinterlacing },
        { "Vignette", buildVignette },
        { "Set Video PTS", buildSetVideoPts },
        { "Set Params", buildSetParams },
        { "Fieldorder", buildFieldorder },
        { "FramePack (3D)", buildFramePack3D },
        { "Background Blur", buildBackgroundBlur },
        { "Convert Stereo 3D", buildConvertStereo3D },
        { "Delogo", buildDelogo },
    } };

    // On an ffmpeg without -display_rotation the video compiler writes the
    // rotation chosen for the video as stream metadata, which ffmpeg keeps
    // only for a copied stream. An encoded stream gets the same turn in its
    // chain; the turned frames then take their size from the source.
    QString chosenRotationTurn(const batchObject& item)
    {
        if (Properties::displayRotationSupport || item.EncodeVideoStreamsObjects.empty())
            return {};
        const VideoObject& stream = firstVideoStream(item);
        if (TextRules::equals(stream.codec, u"Passthru"))
            return {};
        const QString degrees = ModelTables::rotationValue(stream.VideoRotation);
        if (degrees == u"90" || degrees == u"270") {
            sizeAndAspectCleanup(item);
            return degrees == u"90" ? QStringLiteral("transpose=1") : QStringLiteral("transpose=2");
        }
        return degrees == u"180" ? QStringLiteral("hflip,vflip") : QString();
    }

    // A complex graph replaced the chain: the user hears which filters that
    // left out, in a message and in the log.
    void tellLeftOut(const QString& complexFilter, const QStringList& leftOut)
    {
        if (leftOut.isEmpty())
            return;
        const QString names = leftOut.join(QStringLiteral(", "));
        DialogService::message(QStringLiteral("The video filter \"%1\" replaces the whole video filter chain and "
                                              "cannot be combined with other video filters.\n\n"
                                              "Left out: %2.")
                                   .arg(complexFilter, names));
        ApplicationLog::addEntry(QStringLiteral("Video filters left out because \"%1\" replaces the chain: %2")
                                     .arg(complexFilter, names));
    }

} // namespace

void FilterChainText::add(const QString& description)
{
    if (description.isEmpty())
        return;
    const QString kept = keepFilterValuesInRange(description);
    if (kept.isEmpty())
        return;
    if (!m_text.isEmpty())
        m_text += QLatin1Char(',');
    m_text += kept;
}

FilterBuilder builderFor(const QString& filterType)
{
    for (const BuilderEntry& entry : kBuilders) {
        if (TextRules::equals(filterType, QString::fromLatin1(entry.filterType)))
            return entry.builder;
    }
    return nullptr;
}

QStringList firstHalfFilterTypes()
{
    QStringList names;
    for (const BuilderEntry& entry : kBuilders)
        names << QLatin1String(entry.filterType);
    return names;
}

QString compileVideoFilterOptions(qint64 itemIndex)
{
    addLaterText.clear();
    videoFilterChain.clear();
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return {};
    VideoFilterRun run { itemIndex, *found, {}, {}, {}, {}, {} };
    batchObject& item = *found;

    const QString& custom = generalSettings(item).EncodeOption_CustomFilteroptions;
    run.chain.set(chosenRotationTurn(item));
    // The user's own text is joined as it is, even when it starts or ends
    // with blanks.
    if (run.chain.isEmpty())
        run.chain.set(custom);
    else if (!custom.isEmpty())
        run.chain.addDirect(QLatin1Char(',') + custom);
    // What each filter added, for telling the user what a complex graph
    // replaced.
    QStringList contributors;
    if (!custom.isEmpty())
        contributors << QStringLiteral("custom filter options");

    // The list is read afresh on every pass: a builder may not change it, but
    // the index stays valid whatever it holds.
    for (size_t i = 0; i < item.EncodeFilterObjects.size(); ++i) {
        const auto filterPointer = item.EncodeFilterObjects[i];
        // A row whose editor has not been used yet holds no choice.
        if (!filterPointer || !filterPointer->filterEnabled || filterPointer->EditorUnused)
            continue;
        FilterObject& filter = *filterPointer;
        FilterValueRanges::keepInRange(filter);
        const QString chainBefore = run.chain.text();
        const QString sourceStepsBefore = run.sourceSteps.text();
        const QString overlayBefore = run.overlayGraph;
        const QString complexBefore = run.complexText;

        if (const FilterBuilder builder = builderFor(filter.filterType)) {
            if (builder(run, filter) == BuilderOutcome::Abandoned)
                continue;
        }
        run.chain.add(compileVideoFilterOptions2(itemIndex, qint64(i)));

        if (run.complexText != complexBefore) {
            if (!complexBefore.isEmpty())
                contributors << run.complexFilterName;
            run.complexFilterName = filter.filterType;
        } else if (run.chain.text() != chainBefore || run.sourceSteps.text() != sourceStepsBefore
            || run.overlayGraph != overlayBefore) {
            contributors << filter.filterType;
        }
    }

    return finishVideoFilterRun(run, contributors);
}

QString finishVideoFilterRun(VideoFilterRun& run, QStringList contributors)
{
    videoFilterChain.clear();
    if (!run.complexText.isEmpty()) {
        contributors.removeAll(run.complexFilterName);
        tellLeftOut(run.complexFilterName, contributors);
        return run.complexText;
    }
    if (!run.overlayGraph.isEmpty()) {
        const QString rest = run.chain.text();
        run.chain.set(run.overlayGraph);
        run.chain.add(rest);
    }
    if (!run.sourceSteps.isEmpty()) {
        const QString rest = run.chain.text();
        run.chain.set(run.sourceSteps.text());
        run.chain.add(rest);
    }
    if (run.chain.isEmpty())
        return {};
    run.chain.set(stateUntaggedColours(run.item, run.chain.text()));
    videoFilterChain = run.chain.text();
    return QStringLiteral(" -vf ") + FilterEscape::argument(videoFilterChain);
}

} // namespace EncodeFunctions
