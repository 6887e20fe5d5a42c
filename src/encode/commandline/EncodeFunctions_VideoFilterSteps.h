#pragma once

// The video filter chain compiler, shared by its source files
// (EncodeFunctions_VideoFilters*.cpp).
//
// compileVideoFilterOptions walks the item's filter list. For every enabled
// filter it runs the builder of the filter's kind (first half, dispatched by
// filterType) and then asks compileVideoFilterOptions2 (second half, its own
// dispatch) for that filter's text. Each kind has one function below; the
// families live in their own files so that each can grow on its own:
//
//   first half  EncodeFunctions_VideoFilters_<Family>.cpp   builders
//   second half EncodeFunctions_VideoFilters2_<Family>.cpp  branches
//
// Texts inside a description: every number goes through integerText or
// realText; every typed text, stored text and path through
// FilterEscape::filterValue / filePath. The chain itself is bare filtergraph
// text (no shell quotes); the frame quotes it as one word of the command line.

#include "core/ApplicationLog.h"
#include "model/FilterObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QString>
#include <QStringList>

namespace EncodeFunctions {

// Filter descriptions joined by ",": an empty description adds nothing, any
// other one is preceded by "," when the text already holds something.
class FilterChainText {
public:
    void add(const QString& description);
    // Appends directly, without a separator (a description's own tail, such as
    // the scale behind a crop).
    void addDirect(const QString& text) { m_text += text; }
    void set(const QString& text) { m_text = text; }
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

// One run of compileVideoFilterOptions over one item.
struct VideoFilterRun {
    qint64 itemIndex;
    batchObject& item;
    FilterChainText chain;
    // A complete " -filter_complex ..." option that replaces the whole result
    // (only the frame-pack and background blur builders set it).
    QString complexText;
    // The filter that set complexText, for telling the user what it replaced.
    QString complexFilterName;
    // A graph the overlay builder writes; it goes in front of the chain.
    QString overlayGraph;
    // Steps drawn on the source picture as the editors show it (the logo
    // areas): they go in front of everything else, so that no crop, scale,
    // pad or turn earlier in the list moves the picture under them.
    FilterChainText sourceSteps;
};

// The end of a run: the complex graph when a filter set one (telling the
// user which of `contributors`, the names of the other filters that wrote
// something, it leaves out), else the source steps, then the overlay graph in
// front of the chain and " -vf " with the chain as one word; empty for an
// empty chain. Sets videoFilterChain.
QString finishVideoFilterRun(VideoFilterRun& run, QStringList contributors);

// What a first-half builder tells the frame.
enum class BuilderOutcome {
    Done,
    // The filter cannot be used (a missing ffmpeg feature, already told to
    // the user): the second half is not asked for it either.
    Abandoned,
};

using FilterBuilder = BuilderOutcome (*)(VideoFilterRun& run, FilterObject& filter);
// A second-half branch appends its descriptions to `result` (chain rule).
using FilterBranch = void (*)(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result);

// The dispatch tables, in the order their names are compared (letter case
// ignored). The two halves know disjoint names.
struct BuilderEntry {
    const char* filterType;
    FilterBuilder builder;
};
struct BranchEntry {
    const char* filterType;
    FilterBranch branch;
};
// The builder (first half) or branch (second half) for a filterType; null
// when that half does not know the name.
FilterBuilder builderFor(const QString& filterType);
FilterBranch branchFor(const QString& filterType);
// Every name of each table, in table order.
QStringList firstHalfFilterTypes();
QStringList secondHalfFilterTypes();

// ---- Shared helpers ----

// Decimal digits with "-" before a negative value.
QString integerText(qint64 value);
// Plain decimal notation, "." as separator, no exponent, no trailing zeros
// (1, 0.5, -0.25); up to 15 significant digits.
QString realText(double value);
// Nearest whole number, halves away from zero, as integerText.
QString roundedText(double value);
// Red, green and blue as two upper-case hexadecimal digits each ("FF8000").
QString colourHex(const Colour& colour);
// Element 0 of the item's video streams; a new stream's settings when the
// item has none.
const VideoObject& firstVideoStream(const batchObject& item);
// Cuts the frame-size option (ScreenSizeBuffer, when at least 2 characters)
// and, for the "Original" aspect row of the first video stream, the aspect
// option (ScreenAspectRatioBuffer) out of videoSection; first occurrences,
// letter case ignored.
void sizeAndAspectCleanup(const batchObject& item);
// The source's frame size as "width:height" for a scale option (the first
// "x" of VideoResolution becomes ":"), escaped as a filter value.
QString sourceSizeForScale(const batchObject& item);
// The chain with the colour properties that the source does not say (its
// transfer, primaries or matrix; the probe read none) stated on its frames
// just before the first zscale, which finds no way between colour spaces
// otherwise. Unchanged when the source says them all, when no zscale is in
// the chain, or when a setparams before it already states them.
QString stateUntaggedColours(const batchObject& item, const QString& chain);
// The output size of the first video stream as "width:height", escaped as a
// filter value; empty when its width does not start with a number.
QString outputSizeForScale(const batchObject& item);
// Frames per second of the frames that reach `filter` (an element of the
// item's filter list): the source's rate, or the rate an enabled frame-rate
// filter before it in the list sets; 0 when none is known.
double frameRateAt(const batchObject& item, const FilterObject& filter);
// The message for a filter the installed ffmpeg lacks, in two sentences:
// "The installed FFmpeg does not support the <feature> video filter." and
// "Process will continue without using the <filterName> video filter.".
void missingFeatureMessage(const QString& feature, const QString& filterName);
// The rotation (degrees clockwise, 0, 90, 180 or 270) that the source's
// probe reports; 0 when it reports none or another angle.
int sourceRotationDegrees(const batchObject& item);

// ---- First half: one builder per kind ----
// Geometry (pad, crop, scale, rotate)
BuilderOutcome buildPadding(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildCropping(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildScale(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildRotate(VideoFilterRun& run, FilterObject& filter);
// Logo removal
BuilderOutcome buildDelogo(VideoFilterRun& run, FilterObject& filter);
// Fades and timestamps
BuilderOutcome buildVideoFade(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildSetVideoPts(VideoFilterRun& run, FilterObject& filter);
// Stream parameters
BuilderOutcome buildSetParams(VideoFilterRun& run, FilterObject& filter);
// Telecine and fields
BuilderOutcome buildTelecine(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildTelecine2(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildTemporalFieldInterlacing(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildDeinterleaveFields(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildDejudder(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildFieldorder(VideoFilterRun& run, FilterObject& filter);
// Deinterlacers
BuilderOutcome buildYadif(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildKernelDeinterlacing(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildMotionCompensationDeinterlacing(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildW3fDeinterlacing(VideoFilterRun& run, FilterObject& filter);
// mcdeint's description; the builder writes it only where ffmpeg has the
// filter (Properties::mcdeintsupport) and otherwise tells the user.
QString motionCompensationDeinterlacing(const FilterObject& filter);
// Render timecode
BuilderOutcome buildRenderTimecode(VideoFilterRun& run, FilterObject& filter);
// Colour balance and colour matrix
BuilderOutcome buildColorBalance(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildConvertColorMatrix(VideoFilterRun& run, FilterObject& filter);
// Curves, histogram equalisation, vignette
BuilderOutcome buildColorCurves(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildColorHistogramEq(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildVignette(VideoFilterRun& run, FilterObject& filter);
// Draw text
BuilderOutcome buildDrawText(VideoFilterRun& run, FilterObject& filter);
// A typed text as drawtext's text value: drawtext's own "\" and "%" get a
// backslash, then the option and graph levels are escaped, so the text is
// drawn exactly as typed.
QString drawTextLiteral(const QString& text);
// Overlay
BuilderOutcome buildOverlay(VideoFilterRun& run, FilterObject& filter);
// Denoise, blur, sharpen, edges
BuilderOutcome buildDenoiseFrames2dDct(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildBoxblur(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildUnSharpen(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildDenoise3D(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildOvercomplWaveletDenoiser(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildEnhancedLbg(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildEdgeDetect(VideoFilterRun& run, FilterObject& filter);
// Background blur
BuilderOutcome buildBackgroundBlur(VideoFilterRun& run, FilterObject& filter);
// Stereoscopic
BuilderOutcome buildFramePack3D(VideoFilterRun& run, FilterObject& filter);
BuilderOutcome buildConvertStereo3D(VideoFilterRun& run, FilterObject& filter);

// ---- Second half: one branch per kind ----
#define KIVOSET_BRANCH(name)                                                                                           \
    void name(qint64 itemIndex, batchObject& item, FilterObject& filter, FilterChainText& result)
// Equaliser, smart blur, hqx, frame-rate interpolation
KIVOSET_BRANCH(branchColorEqAdjustment);
KIVOSET_BRANCH(branchSmartBlur);
KIVOSET_BRANCH(branchHqMagnification);
KIVOSET_BRANCH(branchFrameRateInterpolating);
// Stabilisation and deshake
KIVOSET_BRANCH(branchVideoStabilization);
KIVOSET_BRANCH(branchDeshake);
// Time trimmer
KIVOSET_BRANCH(branchTimeTrimmer);
// Frame-rate filters
KIVOSET_BRANCH(branchFramestep);
KIVOSET_BRANCH(branchFrameRateMotionInterpolation);
KIVOSET_BRANCH(branchFps);
// Aspect ratio and telecine
KIVOSET_BRANCH(branchSetSar);
KIVOSET_BRANCH(branchSetDar);
KIVOSET_BRANCH(branchDetelecine);
// 3D LUT, temporal averaging denoiser, debanding
KIVOSET_BRANCH(branchLut3D);
KIVOSET_BRANCH(branchAdTempAveragingDenoiser);
KIVOSET_BRANCH(branchGradfun);
// Colour space
KIVOSET_BRANCH(branchColorSpace);
// Reverse, pixel format, field extraction
KIVOSET_BRANCH(branchVideoReverse);
KIVOSET_BRANCH(branchPixelFormat);
KIVOSET_BRANCH(branchExtractField);
// Deblock, nlmeans, normalize, mpdecimate
KIVOSET_BRANCH(branchDeblock);
KIVOSET_BRANCH(branchDenoiseNLMeans);
KIVOSET_BRANCH(branchNormalize);
KIVOSET_BRANCH(branchMpDecimate);
// Zscale and tone mapping
KIVOSET_BRANCH(branchZscale);
KIVOSET_BRANCH(branchTonemap);
// Deflicker, vibrance, frame padding
KIVOSET_BRANCH(branchDeflicker);
KIVOSET_BRANCH(branchVibrance);
KIVOSET_BRANCH(branchPadFrames);
// Deinterlacing
KIVOSET_BRANCH(branchBobWeaverDeinterlacing);
KIVOSET_BRANCH(branchDeinterlaceNeuralNetwork);
// Denoising
KIVOSET_BRANCH(branchRemoveGrain);
KIVOSET_BRANCH(branchVaguedenoiser);
KIVOSET_BRANCH(branchBlockMatchingDenoiser);
// 360-degree video
KIVOSET_BRANCH(branchConvert360Video);
// Decimation, negation, photosensitivity, noise
KIVOSET_BRANCH(branchDecimate);
KIVOSET_BRANCH(branchNegate);
KIVOSET_BRANCH(branchPhotosensitivity);
KIVOSET_BRANCH(branchVideoNoise);
// The colour-adjustment chain
KIVOSET_BRANCH(branchImageFx);
#undef KIVOSET_BRANCH
// The built-in LUT file of a name of the colour adjustment window's LUT popup.
QString imageFxLutFile(const QString& name);
// Whether a stored text has the form the curves editor writes:
// ",curves=interp=pchip:" and one or more terms key='x/y x/y ...' (keys m, r,
// g, b, all) joined by ":". Only such a text joins the chain.
bool isCurvesEditorText(const QString& text);
// A file a filter names that is not there (a preset may bring a path of
// another machine) is logged; the path stays in the filter and the line.
inline void logMissingFile(const FileRef& file, const QString& what)
{
    if (!file.isAbsent() && !file.exists())
        ApplicationLog::addEntry(QStringLiteral("The %1 \"%2\" does not exist").arg(what, file.path()));
}

} // namespace EncodeFunctions
