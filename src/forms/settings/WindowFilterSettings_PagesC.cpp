#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/PageFields.h"

#include "core/FileTypes.h"
#include "core/StreamLine.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/ChannelMapRows.h"
#include "forms/settings/FilterPageSteps.h"
#include "forms/settings/FilterValueRanges.h"
#include "forms/settings/WindowAudioSettings.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <array>

// The pages from the audio resample to the audio merge. Sliders show the
// number the filter receives: their display divider is set with the row, so
// a page shows the same number however it was reached (the thresholds of the
// averaging denoiser and the gradfun sliders in hundredths, as the filter
// chain passes them).

namespace {

consteval PageField kFilter(const char* name) { return PageFields::filter(name); }

// ---- Resample (49) ----
constexpr const char16_t* kDitherMethodRows[] { u"Default", u"Rectangular Dither", u"Triangular Dither",
    u"Triangular Dither with high pass", u"Lipshitz noise shaping dither", u"Shibata noise shaping dither",
    u"Low Shibata noise shaping dither", u"High Shibata noise shaping dither", u"F-Weighted noise shaping dither",
    u"Modified-e-weighted noise shaping dither", u"Improved-e-weighted noise shaping dither" };
constexpr const char16_t* kResampleFilterRows[] { u"Default", u"Cubic", u"Blackman Nuttall Windowed Sinc",
    u"Kaiser Windowed Sinc" };
constexpr const char16_t* kDitherSampleRows[] { u"Disable", u"8bit", u"16bit", u"24bit", u"32bit", u"64bit" };
constexpr const char16_t* kAsyncRows[] { u"0 (no compensation is applied)", u"1 (enable filling and trimming)",
    u"11025Hz", u"22050Hz", u"32000Hz", u"44100Hz", u"48000Hz", u"96000Hz" };
constexpr PageRow kResampleRows[] {
    { .control = u"Convert_FilterAResampleDitherMethod",
        .kind = RowKind::Popup,
        .caption = u"Dither Method",
        .field = kFilter("AResampleDitherMethod"),
        .rows = kDitherMethodRows },
    { .control = u"Convert_FilterAResampleDitherScale",
        .kind = RowKind::Slider,
        .caption = u"Dither Scale",
        .field = kFilter("AResampleDitherScale"),
        .range = { 1, 100, 1, 100 } },
    { .control = u"Convert_FilterAResampleFilterType",
        .kind = RowKind::Popup,
        .caption = u"Filter Type",
        .field = kFilter("AResampleFilterType"),
        .rows = kResampleFilterRows },
    { .control = u"Convert_FilterAResampleFilterScale",
        .kind = RowKind::Slider,
        .caption = u"Filter Size",
        .field = kFilter("AResampleFilterScale"),
        .range = { 8, 1024, 32, 1 } },
    { .control = u"Convert_FilterAResampleDitherSamples",
        .kind = RowKind::Popup,
        .caption = u"Nr of sample bits for dithering",
        .field = kFilter("AResampleDitherSamples"),
        .rows = kDitherSampleRows },
    { .control = u"Convert_FilterAResamplePhaseShift",
        .kind = RowKind::Slider,
        .caption = u"Phase Shift",
        .field = kFilter("AResamplePhaseShift"),
        .range = { 0, 30, 10, 1 } },
    { .control = u"Convert_FilterAResampleCutoff",
        .kind = RowKind::Slider,
        .caption = u"Cutoff Frequency",
        .field = kFilter("AResampleCutoff"),
        .range = { 0, 100, 97, 100 } },
    { .control = u"Convert_FilterAResampleAsync",
        .kind = RowKind::Combo,
        .caption = u"Audio Sync to Timestamps",
        .field = kFilter("AResampleAsync"),
        .rows = kAsyncRows },
    { .control = u"Convert_FilterAResampleLinInterpolation",
        .kind = RowKind::CheckBox,
        .caption = u"Use Linear Interpolation",
        .field = kFilter("AResampleLinInterpolation") },
    { .control = u"Convert_FilterAResampleRematrixMaxval",
        .kind = RowKind::CheckBox,
        .caption = u"Prevents clipping when rematrixing",
        .field = kFilter("AResamplerRematrixMaxval") },
};

// ---- Video Stabilization (50) ----
constexpr const char16_t* kOptalgoRows[] { u"Gaussian kernel low-pass filter on camera motion",
    u"Averaging on transformations" };
constexpr const char16_t* kVidStabCropRows[] { u"Keep image information from previous frame",
    u"Fill the border black" };
constexpr const char16_t* kOptZoomRows[] { u"Disabled", u"Optimal static zoom value is determined",
    u"Optimal adaptive zoom value is determined" };
constexpr const char16_t* kInterpolRows[] { u"No Interpolation", u"Linear only horizontal",
    u"Linear in both directions (default)", u"Cubic in both directions (slow)" };
constexpr PageRow kVidStabRows[] {
    { .control = u"LabelVidStabPassOne",
        .kind = RowKind::Label,
        .caption = u"Pass One - Analyze video stabilization/deshaking options",
        .place = RowPlace::Wide },
    { .control = u"Convert_FilterVidStabShakiness",
        .kind = RowKind::Slider,
        .caption = u"Shakiness",
        .field = kFilter("VidStabShakiness"),
        .range = { 1, 10, 5, 1 },
        .help = u"Set how shaky the video is and how quick the camera is. It accepts an integer in the range 1- 10, a "
                u"value of 1 means little shakiness, a value of 10 means strong shakiness." },
    { .control = u"Convert_FilterVidStabAccuracy",
        .kind = RowKind::Slider,
        .caption = u"Accuracy of detection process",
        .field = kFilter("VidStabAccuracy"),
        .range = { 1, 15, 15, 1 } },
    { .control = u"Convert_FilterVidStabStepsize",
        .kind = RowKind::Slider,
        .caption = u"Stepsize of the search process",
        .field = kFilter("VidStabStepsize"),
        .range = { 1, 50, 6, 1 } },
    { .control = u"Convert_FilterVidStabMincontrast",
        .kind = RowKind::Slider,
        .caption = u"Minimum Contrast",
        .field = kFilter("VidStabMincontrast"),
        .range = { 1, 100, 30, 100 } },
    { .control = u"Convert_FilterVidStabTripod",
        .kind = RowKind::Slider,
        .caption = u"Reference frame number for tripod",
        .field = kFilter("VidStabTripod"),
        .range = { 0, 10, 0, 1 } },
    { .control = u"LabelVidStabPassTwo",
        .kind = RowKind::Label,
        .caption = u"Pass Two - Video stabilization/deshaking options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_FilterVidStabSmoothing",
        .kind = RowKind::Slider,
        .caption = u"Smoothing",
        .field = kFilter("VidStabSmoothing"),
        .range = { 1, 50, 10, 1 } },
    { .control = u"Convert_FilterVidStabMaxshift",
        .kind = RowKind::Slider,
        .caption = u"Pixels to Translate Frames",
        .field = kFilter("VidStabMaxshift"),
        .range = { -1, 50, -1, 1 } },
    { .control = u"Convert_FilterVidStabMaxangle",
        .kind = RowKind::Slider,
        .caption = u"Max Angle to Rotate Frames",
        .field = kFilter("VidStabMaxangle"),
        .range = { -1, 360, -1, 1 },
        .help = u"Set maximal angle in radians (degree*PI/180) to rotate frames." },
    { .control = u"Convert_FilterVidStabOptalgo",
        .kind = RowKind::Popup,
        .caption = u"Camera Path Optimization",
        .field = kFilter("VidStabOptalgo"),
        .rows = kOptalgoRows,
        .help = u"Set the camera path optimization algorithm." },
    { .control = u"Convert_FilterVidStabCrop",
        .kind = RowKind::Popup,
        .caption = u"How to deal with borders",
        .field = kFilter("VidStabCrop"),
        .rows = kVidStabCropRows,
        .help = u"Specify how to deal with borders that may be visible due to movement compensation." },
    { .control = u"Convert_FilterVidStabZoom",
        .kind = RowKind::SliderCenter,
        .caption = u"Set percentage to zoom",
        .field = kFilter("VidStabZoom"),
        .range = { 0, 200, 100, 1 } },
    { .control = u"Convert_FilterVidStabZoomspeed",
        .kind = RowKind::Slider,
        .caption = u"Percent zoom max. each frame",
        .field = kFilter("VidStabZoomspeed"),
        .range = { 0, 500, 25, 1 } },
    { .control = u"Convert_FilterVidStabOptZoom",
        .kind = RowKind::Popup,
        .caption = u"Optimal zooming to avoid borders",
        .field = kFilter("VidStabOptZoom"),
        .rows = kOptZoomRows,
        .range = { 0, 0, 1, 1 },
        .help = u"Set optimal zooming to avoid borders." },
    { .control = u"Convert_FilterVidStabInterpol",
        .kind = RowKind::Popup,
        .caption = u"Specify type of interpolation",
        .field = kFilter("VidStabInterpol"),
        .rows = kInterpolRows,
        .range = { 0, 0, 2, 1 },
        .help = u"Specify type of interpolation." },
    { .control = u"Convert_FilterVidStabInvert",
        .kind = RowKind::CheckBox,
        .caption = u"Invert transforms",
        .field = kFilter("VidStabInvert") },
    { .control = u"Convert_FilterVidStabRelative",
        .kind = RowKind::CheckBox,
        .caption = u"Consider transforms as relative to previous frame",
        .field = kFilter("VidStabRelative") },
    { .control = u"Convert_FilterVidStabVirtualTripod",
        .kind = RowKind::CheckBox,
        .caption = u"Enable virtual tripod mode",
        .field = kFilter("VidStabVirtualTripod") },
};

// ---- HQX (51), Time Trimmer (52) ----
constexpr const char16_t* kHqxRows[] { u"Scale HQ 2x", u"Scale HQ 3x", u"Scale HQ 4x" };
constexpr PageRow kHqxRows_[] {
    { .control = u"Convert_FilterhqxScale",
        .kind = RowKind::Popup,
        .caption = u"Scale",
        .field = kFilter("hqxScale"),
        .rows = kHqxRows,
        .range = { 0, 0, 1, 1 } },
};

constexpr const char16_t* kCutSecondsRows[] { u"5", u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50",
    u"55", u"60" };
constexpr PageRow kTimeTrimmerRows[] {
    { .control = u"Convert_FilterTimeCutterStart",
        .kind = RowKind::Combo,
        .caption = u"Cut Start (seconds)",
        .field = kFilter("CutTimerStart"),
        .rows = kCutSecondsRows },
    { .control = u"Convert_FilterTimeCutterEnd",
        .kind = RowKind::Combo,
        .caption = u"Cut End (seconds)",
        .field = kFilter("CutTimerEnd"),
        .rows = kCutSecondsRows },
};

// ---- Dynamic Normalizer (53) ----
constexpr PageRow kDynaudnormRows[] {
    { .control = u"Convert_FilterdynaudnormF",
        .kind = RowKind::Slider,
        .caption = u"Frame Length in milliseconds",
        .field = kFilter("DynaudnormF"),
        .range = { 10, 8000, 500, 1 },
        .help = u"The Dynamic Audio Normalizer processes the input audio in small chunks, referred to as frames. A "
                u"peak value has meaning only over a run of samples, so the peak is taken for each frame. The frame "
                u"length is given in milliseconds; the default of 500 ms suits most files. The length in samples "
                u"follows from the input's sampling rate." },
    { .control = u"Convert_FilterdynaudnormG",
        .kind = RowKind::Slider,
        .caption = u"Gaussian filter window size",
        .field = kFilter("DynaudnormG"),
        .range = { 3, 301, 31, 1 },
        .help = u"Probably the most important parameter of the Dynamic Audio Normalizer is the window size of the "
                u"Gaussian smoothing filter. It is counted in frames centred on the current frame and must be odd (31 "
                u"covers the frame and 15 frames on each side). A larger window smooths more and adapts the gain more "
                u"slowly, like a traditional normaliser; a smaller one adapts faster, like a dynamic range "
                u"compressor." },
    { .control = u"Convert_FilterdynaudnormP",
        .kind = RowKind::Slider,
        .caption = u"Target peak value",
        .field = kFilter("DynaudnormP"),
        .range = { 1, 100, 95, 1 },
        .help = u"Set the target peak value. This is the highest magnitude the normalised audio may reach: it is "
                u"approached as closely as possible and never exceeded, and it bounds each frame's local gain. The "
                u"default 0.95 leaves 5% headroom; higher values are not recommended." },
    { .control = u"Convert_FilterdynaudnormM",
        .kind = RowKind::Slider,
        .caption = u"Maximum gain factor",
        .field = kFilter("DynaudnormM"),
        .range = { 1, 100, 10, 1 },
        .help = u"Set the maximum gain factor, from 1.0 to 100.0, default 10.0. This global bound keeps near-silent "
                u"frames from being amplified too much; it rarely needs raising except for very quiet input. It "
                u"acts through a smooth sigmoid threshold, not a hard cut." },
    { .control = u"Convert_FilterdynaudnormR",
        .kind = RowKind::Slider,
        .caption = u"Target RMS",
        .field = kFilter("DynaudnormR"),
        .range = { 0, 100, 0, 1 },
        .help = u"By default, the Dynamic Audio Normalizer performs peak normalisation: each frame's gain follows its "
                u"highest sample. The frame's root mean square (RMS) is a better measure of perceived loudness; with "
                u"a target RMS each frame's gain aims at that RMS, while the peak still limits it to prevent "
                u"clipping." },
    { .control = u"Convert_FilterdynaudnormS",
        .kind = RowKind::Slider,
        .caption = u"Compress factor",
        .field = kFilter("DynaudnormS"),
        .range = { 0, 30, 0, 1 },
        .help = u"By default, the Dynamic Audio Normalizer does not apply compression, so the full dynamic range "
                u"remains. The optional compression is a soft-knee thresholding whose threshold is adjusted for each "
                u"frame and applied before normalisation. Smaller values compress more; values below 3.0 are not "
                u"recommended because of audible distortion." },
    { .control = u"Convert_FilterdynaudnormN",
        .kind = RowKind::CheckBox,
        .caption = u"Enable channels coupling",
        .field = kFilter("DynaudnormN") },
    { .control = u"Convert_FilterdynaudnormB",
        .kind = RowKind::CheckBox,
        .caption = u"Enable alternative boundary mode",
        .field = kFilter("DynaudnormB") },
};

// ---- Deshake (54) ----
constexpr const char16_t* kDeshakeEdgeRows[] { u"Fill zeroes at blank locations", u"Original image at blank locations",
    u"Extruded edge value at blank locations", u"Mirrored edge at blank locations" };
constexpr const char16_t* kDeshakeSearchRows[] { u"Set exhaustive search", u"Set less exhaustive search." };
constexpr PageRow kDeshakeRows[] {
    { .control = u"Convert_FilterDeshakeTop",
        .kind = RowKind::Text,
        .caption = u"Rectange Area Top Position",
        .field = kFilter("DeShakeTop"),
        .help = u"Specify a top position for the rectangular area where to limit the search for motion vectors. (-1 = "
                u"full frame)" },
    { .control = u"Convert_FilterDeshakeLeft",
        .kind = RowKind::Text,
        .caption = u"Rectange Area Left Position",
        .field = kFilter("DeShakeLeft"),
        .help = u"Specify a left position for the rectangular area where to limit the search for motion vectors. (-1 "
                u"= full frame)" },
    { .control = u"Convert_FilterDeshakeWidth",
        .kind = RowKind::Text,
        .caption = u"Rectange Area",
        .field = kFilter("DeShakeWidth"),
        .help = u"Specify a width for the rectangular area where to limit the search for motion vectors. (-1 = full "
                u"frame)" },
    { .control = u"Label204", .kind = RowKind::Label, .caption = u"X", .place = RowPlace::Beside },
    { .control = u"Convert_FilterDeshakeHeight",
        .kind = RowKind::Text,
        .field = kFilter("DeShakeHeight"),
        .help = u"Specify a height for the rectangular area where to limit the search for motion vectors. (-1 = full "
                u"frame)",
        .place = RowPlace::Beside },
    { .control = u"Convert_FilterDeshakeBlockSize",
        .kind = RowKind::Slider,
        .caption = u"Block Size",
        .field = kFilter("DeShakeBlockSize"),
        .range = { 4, 128, 8, 1 },
        .divider = true,
        .help = u"Specify the blocksize to use for motion search. Range 4-128 pixels, default 8" },
    { .control = u"Convert_FilterDeshakeContrast",
        .kind = RowKind::Slider,
        .caption = u"Contrast Threshold for Blocks",
        .field = kFilter("DeShakeContrast"),
        .range = { 1, 255, 125, 1 },
        .help = u"Specify the contrast threshold for blocks. Only blocks with more than the specified contrast "
                u"(difference between darkest and lightest pixels) will be considered. Range 1-255, default 125" },
    { .control = u"Convert_FilterDeshakeEdge",
        .kind = RowKind::Popup,
        .caption = u"Edge",
        .field = kFilter("DeShakeEdge"),
        .rows = kDeshakeEdgeRows,
        .range = { 0, 0, 1, 1 },
        .help = u"Specify how to generate pixels to fill blanks at the edge of the frame" },
    { .control = u"Convert_FilterDeshakeSearchStrategy",
        .kind = RowKind::Popup,
        .caption = u"Search Strategy",
        .field = kFilter("DeShakeSearch"),
        .rows = kDeshakeSearchRows,
        .range = { 0, 0, 1, 1 },
        .help = u"Specify the search strategy" },
};

// ---- Frame Rate (by Interpolating) (55), Framestep (56) ----
constexpr const char16_t* kFpsRows[] { u"12fps", u"15fps", u"20fps", u"23.976fps NTSC", u"25fps PAL", u"29.97fps NTSC",
    u"50fps", u"59.94fps", u"24fps" };
constexpr PageRow kFramerateRows[] {
    { .control = u"Convert_FilterFramerateFPS",
        .kind = RowKind::Combo,
        .caption = u"FPS",
        .field = kFilter("FramerateFPS"),
        .rows = kFpsRows },
    { .control = u"Convert_FilterFramerateInterpStart",
        .kind = RowKind::Slider,
        .caption = u"Start range Linear Interpolation",
        .field = kFilter("FramerateInterpStart"),
        .range = { 0, 255, 15, 1 },
        .help = u"Specify the start of a range where the output frame will be created as a linear interpolation of "
                u"two frames." },
    { .control = u"Convert_FilterFramerateInterpEnd",
        .kind = RowKind::Slider,
        .caption = u"End range Linear Interpolation",
        .field = kFilter("FramerateInterpEnd"),
        .range = { 0, 255, 240, 1 },
        .help = u"Specify the end of a range where the output frame will be created as a linear interpolation of two "
                u"frames." },
    { .control = u"Convert_FilterFramerateScene",
        .kind = RowKind::Slider,
        .caption = u"Scene Change Level",
        .field = kFilter("FramerateScene"),
        .range = { 0, 100, 7, 1 },
        .help = u"Specify the level at which a scene change is detected as a value between 0 and 100 to indicate a "
                u"new scene; a low value reflects a low probability for the current frame to introduce a new scene, "
                u"while a higher value means the current frame is more likely to be one." },
    { .control = u"Convert_FilterFramerateSceneDetect",
        .kind = RowKind::CheckBox,
        .caption = u"Enable Scene Change Detection",
        .field = kFilter("FramerateSceneChange") },
};

constexpr const char16_t* kFramestepRows[] { u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"20", u"30",
    u"40", u"50", u"60", u"70", u"80", u"90", u"100", u"200", u"300", u"400", u"500", u"600", u"700", u"800", u"900",
    u"1000" };
constexpr PageRow kFramestepRows_[] {
    { .control = u"Convert_FilterFramestepStep",
        .kind = RowKind::Combo,
        .caption = u"Select one frame every N-th frame",
        .field = kFilter("FramestepStep"),
        .rows = kFramestepRows,
        .help = u"Select one frame every N-th frame" },
};

// ---- LUT 3D (57) ----
constexpr const char16_t* kLutModeRows[] { u"Use values from the nearest defined point.",
    u"Interpolate values using the 8 points defining a cube.", u"Interpolate values using a tetrahedron." };
constexpr PageRow kLut3dRows[] {
    { .control = u"PushButton11",
        .kind = RowKind::Button,
        .caption = u"Add 3D LUT File",
        .handler = "PushButton11_Pressed" },
    { .control = u"Convert_FilterLUT3DFIle", .kind = RowKind::Text, .shownOnly = true, .place = RowPlace::Beside },
    { .control = u"Convert_FilterLUT3DMode",
        .kind = RowKind::Popup,
        .caption = u"Interpolation Mode",
        .field = kFilter("LUT3DMode"),
        .rows = kLutModeRows,
        .range = { 0, 0, 1, 1 } },
};

// ---- Ad.Temp.Averaging Denoiser (58), Gradfun (59) ----
constexpr PageRow kAtadenoiseRows[] {
    { .control = u"Convert_FilteratadenoiseA1",
        .kind = RowKind::Slider,
        .caption = u"Threshold A for 1st plane",
        .field = kFilter("atadenoiseA1"),
        .range = { 0, 30, 3, 100 } },
    { .control = u"Convert_FilteratadenoiseB1",
        .kind = RowKind::Slider,
        .caption = u"Threshold B for 1st plane",
        .field = kFilter("atadenoiseB1"),
        .range = { 0, 500, 4, 100 } },
    { .control = u"Convert_FilteratadenoiseA2",
        .kind = RowKind::Slider,
        .caption = u"Threshold A for 2nd plane",
        .field = kFilter("atadenoiseA2"),
        .range = { 0, 30, 3, 100 } },
    { .control = u"Convert_FilteratadenoiseB2",
        .kind = RowKind::Slider,
        .field = kFilter("atadenoiseB2"),
        .range = { 0, 500, 4, 100 } },
    { .control = u"Convert_FilteratadenoiseA3",
        .kind = RowKind::Slider,
        .caption = u"Threshold A for 3rd plane",
        .field = kFilter("atadenoiseA3"),
        .range = { 0, 30, 4, 100 } },
    { .control = u"Convert_FilteratadenoiseB3",
        .kind = RowKind::Slider,
        .caption = u"Threshold B for 3rd plane",
        .field = kFilter("atadenoiseB3"),
        .range = { 0, 500, 4, 100 } },
    { .control = u"Convert_FilteratadenoiseS",
        .kind = RowKind::Slider,
        .caption = u"Number frames averaging",
        .field = kFilter("atadenoiseS"),
        .range = { 5, 129, 33, 1 } },
};

constexpr PageRow kGradfunRows[] {
    { .control = u"Convert_FilterGradfunStrength",
        .kind = RowKind::Slider,
        .caption = u"Strength",
        .field = kFilter("GradfunStrength"),
        .range = FilterValueRanges::rowRange("GradfunStrength", 1200, 100) },
    { .control = u"Convert_FilterGradfunRadius",
        .kind = RowKind::Slider,
        .caption = u"Radius",
        .field = kFilter("GradfunRadius"),
        .range = FilterValueRanges::rowRange("GradfunRadius", 1600, 100) },
};

// ---- Set SAR (60), Set DAR (61) ----
constexpr const char16_t* kSarRows[] { u"1:1", u"8:9", u"32:27", u"16:15", u"64:45", u"10:11", u"40:33", u"12:11",
    u"16:11" };
constexpr const char16_t* kDarRows[] { u"1:1", u"3:2", u"4:3", u"16:9", u"2.20:1", u"1.37:1", u"2.35:1", u"2.40:1",
    u"1.78:1", u"1.85:1" };
constexpr PageRow kSetSarRows[] {
    { .control = u"Convert_FilterSetSAR",
        .kind = RowKind::Combo,
        .caption = u"Set SAR",
        .field = kFilter("SetSAR"),
        .rows = kSarRows },
};
constexpr PageRow kSetDarRows[] {
    { .control = u"Convert_FilterSetDAR",
        .kind = RowKind::Combo,
        .caption = u"Set DAR",
        .field = kFilter("SetDAR"),
        .rows = kDarRows },
};

// ---- Channel Mapping (62) ----
constexpr const char16_t* kChannelLayoutRows[] { u"Mono", u"Stereo", u"2.1", u"3.0", u"3.0 (back)", u"4.0", u"Quad",
    u"Quad (side)", u"3.1", u"5.0", u"5.0 (side)", u"4.1", u"5.1", u"5.1 (side)", u"6.0", u"6.0 (front)", u"6.1",
    u"6.1 (front)", u"7.0", u"7.0 (front)", u"7.1", u"7.1 (wide)", u"7.1 (wide-side)", u"Down Mix" };
constexpr PageRow kChannelMapRows[] {
    { .control = u"Convert_FilterChannelMapLayout",
        .kind = RowKind::Popup,
        .caption = u"Set Channel Layout",
        .field = kFilter("ChannelMappingLayout"),
        .handler = "Convert_FilterChannelMapLayout_Change",
        .rows = kChannelLayoutRows,
        .range = { 0, 0, 2, 1 } },
    { .control = u"ChannelMapFrontLeft",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingFL"),
        .place = RowPlace::Wide },
    { .control = u"ChannelMapFrontCenter",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingFC"),
        .place = RowPlace::Beside },
    { .control = u"ChannelMapFrontRight",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingFR"),
        .place = RowPlace::Beside },
    { .control = u"LabelFL", .kind = RowKind::Label, .caption = u"Left", .place = RowPlace::Wide },
    { .control = u"LabelFC", .kind = RowKind::Label, .caption = u"Center", .place = RowPlace::Beside },
    { .control = u"LabelFR", .kind = RowKind::Label, .caption = u"Right", .place = RowPlace::Beside },
    { .control = u"ChannelMapMidLeft",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingML"),
        .place = RowPlace::Wide },
    { .control = u"ChannelMapMidCenter",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingMC"),
        .place = RowPlace::Beside },
    { .control = u"ChannelMapMidRight",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingMR"),
        .place = RowPlace::Beside },
    { .control = u"LabelML", .kind = RowKind::Label, .caption = u"Mid Left", .place = RowPlace::Wide },
    { .control = u"LabelMC", .kind = RowKind::Label, .caption = u"Mid Center", .place = RowPlace::Beside },
    { .control = u"LabelMR", .kind = RowKind::Label, .caption = u"Mid Right", .place = RowPlace::Beside },
    { .control = u"ChannelMapBackLeft",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingBL"),
        .place = RowPlace::Wide },
    { .control = u"ChannelMapBackRight",
        .kind = RowKind::Popup,
        .field = kFilter("ChannelMappingBR"),
        .place = RowPlace::Beside },
    { .control = u"LabelBL", .kind = RowKind::Label, .caption = u"Back Left", .place = RowPlace::Wide },
    { .control = u"LabelBR", .kind = RowKind::Label, .caption = u"Back Right", .place = RowPlace::Beside },
};

// The eight positions: popup, label, field.
struct ChannelPosition {
    const char16_t* popup;
    const char16_t* label;
    const char* field;
};
constexpr ChannelPosition kPositions[] {
    { u"ChannelMapFrontLeft", u"LabelFL", "ChannelMappingFL" },
    { u"ChannelMapFrontCenter", u"LabelFC", "ChannelMappingFC" },
    { u"ChannelMapFrontRight", u"LabelFR", "ChannelMappingFR" },
    { u"ChannelMapMidLeft", u"LabelML", "ChannelMappingML" },
    { u"ChannelMapMidCenter", u"LabelMC", "ChannelMappingMC" },
    { u"ChannelMapMidRight", u"LabelMR", "ChannelMappingMR" },
    { u"ChannelMapBackLeft", u"LabelBL", "ChannelMappingBL" },
    { u"ChannelMapBackRight", u"LabelBR", "ChannelMappingBR" },
};
// Per layout row, the text of each position in kPositions order; null: the
// position is hidden.
using PositionTexts = std::array<const char16_t*, 8>;
constexpr PositionTexts kLayoutPositions[] {
    { nullptr, u"Mono", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },
    { u"Front Left", nullptr, u"Front Right", nullptr, nullptr, nullptr, nullptr, nullptr },
    { u"Front Left", u"Center Sub", u"Front Right", nullptr, nullptr, nullptr, nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", nullptr, nullptr, nullptr, nullptr, nullptr },
    { u"Front Left", nullptr, u"Front Right", nullptr, u"Back Center", nullptr, nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", nullptr, u"Back Center", nullptr, nullptr, nullptr },
    { u"Front Left", nullptr, u"Front Right", u"Back Left", nullptr, u"Back Right", nullptr, nullptr },
    { u"Front Left", nullptr, u"Front Right", u"Side Left", nullptr, u"Side Right", nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", nullptr, u"Sub Center", nullptr, nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Back Left", nullptr, u"Back Right", nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", nullptr, u"Side Right", nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", nullptr, u"Center Sub", nullptr, u"Back Center", nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Back Left", u"Center Sub", u"Back Right", nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", u"Center Sub", u"Side Right", nullptr, nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", u"Back Center", u"Side Right", nullptr, nullptr },
    { u"Front Left", u"Front Left Center", u"Front Right", u"Side Left", u"Front Right Center", u"Side Right", nullptr,
        nullptr },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", u"Center Sub", u"Side Right", u"Back Center",
        nullptr },
    { u"Front Left", u"Sub Center", u"Front Right", u"Front Center Left", nullptr, u"Front Center Right", u"Side Left",
        u"Side Right" },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", nullptr, u"Side Right", u"Back Left",
        u"Back Right" },
    { u"Front Left", u"Front Center", u"Front Right", u"Front Center Left", nullptr, u"Front Center Right",
        u"Side Left", u"Side Right" },
    { u"Front Left", u"Front Center", u"Front Right", u"Side Left", u"Sub Center", u"Side Right", u"Back Left",
        u"Back Right" },
    { u"Front Left", u"Front Center", u"Front Right", u"Front Left Center", u"Sub Center", u"Front Right Center",
        u"Back Left", u"Back Right" },
    { u"Front Left", u"Front Center", u"Front Right", u"Front Left Center", u"Sub Center", u"Front Right Center",
        u"Side Left", u"Side Right" },
    { u"Front Left", nullptr, u"Front Right", nullptr, nullptr, nullptr, nullptr, nullptr },
};

// ---- Background Blur (63), Detelecine (64) ----
constexpr const char16_t* kOrientationRows[] { u"Horizontal 16:9 to Vertical 9:16",
    u"Vertical 9:16 to Horizontal 16:9" };
constexpr PageRow kBackgroundBlurRows[] {
    { .control = u"Convert_FilterBlurredBackgroundOrientation",
        .kind = RowKind::Popup,
        .caption = u"Orientation",
        .field = kFilter("BlurBackgroundOrientation"),
        .rows = kOrientationRows },
    { .control = u"Convert_FilterBlurredBackgroundBlurStrength",
        .kind = RowKind::Slider,
        .caption = u"Blur Strength",
        .field = kFilter("BlurBackgroundBlurStrength"),
        .range = { 1, 100, 40, 1 } },
};

constexpr const char16_t* kFirstFieldRows[] { u"Top Field first", u"Bottom Field first" };
constexpr const char16_t* kPatternRows[] { u"23" };
constexpr PageRow kDetelecineRows[] {
    { .control = u"Convert_FilterDetelecineFirstField",
        .kind = RowKind::Popup,
        .caption = u"First Field",
        .field = kFilter("DeTelecineFirstField"),
        .rows = kFirstFieldRows,
        .range = { 0, 0, 1, 1 } },
    { .control = u"Convert_FilterDetelecineStartField",
        .kind = RowKind::Slider,
        .caption = u"Start Frame",
        .field = kFilter("DeTelecineStartFrame"),
        .range = FilterValueRanges::rowRange("DeTelecineStartFrame", 0),
        .help = u"A number representing position of the first frame with respect to the telecine pattern. This is to "
                u"be used if the stream is cut." },
    { .control = u"Convert_FilterDetelecinePattern",
        .kind = RowKind::Combo,
        .caption = u"Pattern",
        .field = kFilter("DeTelecinePatern"),
        .rows = kPatternRows,
        .help = u"A string of numbers representing the pulldown pattern you wish to apply. The default value is 23" },
};

// ---- Frame Rate Motion Interpolation (65) ----
constexpr const char16_t* kMiModeRows[] { u"Duplicate previous or next frame for interpolating new ones",
    u"Blend source frames. Interpolated frame is mean of previous and next frames",
    u"Motion compensated interpolation" };
constexpr const char16_t* kMcModeRows[] { u"Overlapped block motion compensation",
    u"Adaptive overlapped block motion compensation" };
constexpr const char16_t* kMeModeRows[] { u"Bidirectional motion estimation", u"Bilateral motion estimation" };
constexpr const char16_t* kMeRows[] { u"Exhaustive search algorithm", u"Three step search algorithm",
    u"Two dimensional logarithmic search algorithm", u"New three step search algorithm", u"Four step search algorithm",
    u"Diamond search algorithm", u"Hexagon-based search algorithm", u"Enhanced predictive zonal search algorithm",
    u"Uneven multi-hexagon search algorithm" };
constexpr const char16_t* kMbSizeRows[] { u"4", u"8", u"16" };
constexpr const char16_t* kSearchParamRows[] { u"2", u"4", u"8", u"16", u"32", u"64", u"128", u"256", u"512" };
constexpr const char16_t* kScdRows[] { u"Disable scene change detection", u"Frame difference" };
constexpr PageRow kMInterpolateRows[] {
    { .control = u"Convert_FilterMInterpolateFPS",
        .kind = RowKind::Combo,
        .caption = u"FPS",
        .field = kFilter("minterpolateFPS"),
        .rows = kFpsRows },
    { .control = u"Convert_FilterMInterpolateMiMode",
        .kind = RowKind::Popup,
        .caption = u"Motion interpolation mode",
        .field = kFilter("minterpolatemimode"),
        .handler = "Convert_FilterMInterpolateMiMode_Change",
        .rows = kMiModeRows,
        .range = { 0, 0, 2, 1 } },
    { .control = u"Convert_FilterMInterpolatemcmode",
        .kind = RowKind::Popup,
        .caption = u"Motion compensation mode",
        .field = kFilter("minterpolatemcmode"),
        .rows = kMcModeRows },
    { .control = u"Convert_FilterMInterpolatememode",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation mode",
        .field = kFilter("minterpolatememode"),
        .rows = kMeModeRows,
        .range = { 0, 0, 1, 1 } },
    { .control = u"Convert_FilterMInterpolateme",
        .kind = RowKind::Popup,
        .caption = u"Algorithm for motion estimation",
        .field = kFilter("minterpolatememe"),
        .rows = kMeRows,
        .range = { 0, 0, 7, 1 } },
    { .control = u"Convert_FilterMInterpolatembsize",
        .kind = RowKind::Popup,
        .caption = u"Macroblock Size",
        .field = kFilter("minterpolatembsize"),
        .rows = kMbSizeRows },
    { .control = u"Convert_FilterMInterpolatesearchparam",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation search value",
        .field = kFilter("minterpolatesearchparam"),
        .rows = kSearchParamRows,
        .range = { 0, 0, 4, 1 } },
    { .control = u"Convert_FilterMInterpolatevsmbc",
        .kind = RowKind::CheckBox,
        .caption = u"Enable variable-size block motion comp",
        .field = kFilter("minterpolatevsmbc") },
    { .control = u"Convert_FilterMInterpolatescd",
        .kind = RowKind::Popup,
        .caption = u"Scene change detect method",
        .field = kFilter("minterpolatescd"),
        .rows = kScdRows,
        .range = { 0, 0, 1, 1 } },
    { .control = u"Convert_FilterMInterpolatescdthreshold",
        .kind = RowKind::Slider,
        .caption = u"Scene change detect threshold",
        .field = kFilter("minterpolatescdthreshold"),
        .range = { 0, 50, 5, 1 } },
};
// The controls that matter only for motion compensated interpolation.
constexpr const char16_t* kMotionCompensationControls[] { u"Convert_FilterMInterpolatemcmode",
    u"Convert_FilterMInterpolatememode", u"Convert_FilterMInterpolateme", u"Convert_FilterMInterpolatembsize",
    u"Convert_FilterMInterpolatesearchparam", u"Convert_FilterMInterpolatevsmbc" };
constexpr int kMotionCompensatedRow = 2;

// ---- Audio Merge (66): embedded streams (nested page 0) and external
// files (nested page 1) ----
constexpr const char16_t* kAmergeModeRows[] { u"Embeded Streams", u"External Files" };
constexpr const char16_t* kAmergeLayoutRows[] { u"Stereo", u"2.1", u"3.0", u"4.0", u"5.0", u"5.1", u"7", u"7.1" };
constexpr const char16_t* kDisableRows[] { u"Disable" };
// The nested pages' labels are rows of their own, so they hide with their
// page and the channel labels can change.
#define KIVOSET_STREAM_ROWS_(labelNumber, n, fieldName, captionText)                                                   \
    { .control = u"channelLayoutName" #labelNumber, .kind = RowKind::Label, .caption = captionText },                  \
    {                                                                                                                  \
        .control = u"Convert_FilterAMerge" #n, .kind = RowKind::Popup, .field = kFilter(fieldName),                    \
        .handler = "Convert_FilterAMerge" #n "_Change", .rows = kDisableRows, .place = RowPlace::Beside                \
    }
#define KIVOSET_FILE_ROWS_(n, buttonCaption)                                                                           \
    { .control = u"Convert_FilterAMergeExtAudio" #n,                                                                   \
        .kind = RowKind::Button,                                                                                       \
        .caption = buttonCaption,                                                                                      \
        .handler = "Convert_FilterAMergeExtAudio" #n "_Pressed" },                                                     \
    {                                                                                                                  \
        .control = u"Convert_FilterAMergeExtAudioDisplay" #n, .kind = RowKind::Text, .shownOnly = true,                \
        .place = RowPlace::Beside                                                                                      \
    }
constexpr PageRow kAudioMergeRows[] {
    { .control = u"Convert_FilterAMergeMode",
        .kind = RowKind::Popup,
        .caption = u"Source",
        .field = kFilter("AmergeMode"),
        .handler = "Convert_FilterAMergeMode_Change",
        .rows = kAmergeModeRows },
    { .control = u"Label262", .kind = RowKind::Label, .caption = u"Channel Layout" },
    { .control = u"Convert_FilterAMergeLayout",
        .kind = RowKind::Popup,
        .field = kFilter("AmergeLayOut"),
        .handler = "Convert_FilterAMergeLayout_Change",
        .rows = kAmergeLayoutRows,
        .place = RowPlace::Beside },
    KIVOSET_STREAM_ROWS_(1, 0, "AMerge0", u"Audio Stream 1"),
    KIVOSET_STREAM_ROWS_(2, 1, "AMerge1", u"Audio Stream 2"),
    KIVOSET_STREAM_ROWS_(3, 2, "AMerge2", u"Audio Stream 3"),
    KIVOSET_STREAM_ROWS_(4, 3, "Amerge3", u"Audio Stream 4"),
    KIVOSET_STREAM_ROWS_(5, 4, "Amerge4", u"Audio Stream 5"),
    KIVOSET_STREAM_ROWS_(6, 5, "Amerge5", u"Audio Stream 6"),
    KIVOSET_STREAM_ROWS_(7, 6, "Amerge6", u"Audio Stream 7"),
    KIVOSET_STREAM_ROWS_(8, 7, "Amerge7", u"Audio Stream 8"),
    { .control = u"Label282", .kind = RowKind::Label, .caption = u"Channel Layout" },
    { .control = u"Convert_FilterAMergeLayout2",
        .kind = RowKind::Popup,
        .field = kFilter("AmergeLayOut2"),
        .handler = "Convert_FilterAMergeLayout2_Change",
        .rows = kAmergeLayoutRows,
        .place = RowPlace::Beside },
    KIVOSET_FILE_ROWS_(0, u"Set Audio 1"),
    KIVOSET_FILE_ROWS_(1, u"Set Audio 2"),
    KIVOSET_FILE_ROWS_(2, u"Set Audio 3"),
    KIVOSET_FILE_ROWS_(3, u"Set Audio 4"),
    KIVOSET_FILE_ROWS_(4, u"Set Audio 5"),
    KIVOSET_FILE_ROWS_(5, u"Set Audio 6"),
    KIVOSET_FILE_ROWS_(6, u"Set Audio 7"),
    KIVOSET_FILE_ROWS_(7, u"Set Audio 8"),
};
#undef KIVOSET_FILE_ROWS_
#undef KIVOSET_STREAM_ROWS_

// One embedded-stream input: its popup, the label that names its channel,
// its row field and the text field that keeps the chosen stream's line.
struct MergeInput {
    const char16_t* popup;
    Integer FilterObject::*row;
    Text FilterObject::*line;
};
constexpr MergeInput kMergeInputs[] {
    { u"Convert_FilterAMerge0", &FilterObject::AMerge0, &FilterObject::AmergeStr0 },
    { u"Convert_FilterAMerge1", &FilterObject::AMerge1, &FilterObject::AmergeStr1 },
    { u"Convert_FilterAMerge2", &FilterObject::AMerge2, &FilterObject::AmergeStr2 },
    { u"Convert_FilterAMerge3", &FilterObject::Amerge3, &FilterObject::AmergeStr3 },
    { u"Convert_FilterAMerge4", &FilterObject::Amerge4, &FilterObject::AmergeStr4 },
    { u"Convert_FilterAMerge5", &FilterObject::Amerge5, &FilterObject::AmergeStr5 },
    { u"Convert_FilterAMerge6", &FilterObject::Amerge6, &FilterObject::AmergeStr6 },
    { u"Convert_FilterAMerge7", &FilterObject::Amerge7, &FilterObject::AmergeStr7 },
};
constexpr FileRef FilterObject::*kMergeFiles[] { &FilterObject::AMergeExtFile0, &FilterObject::AMergeExtFile1,
    &FilterObject::AMergeExtFile2, &FilterObject::AMergeExtFile3, &FilterObject::AMergeExtFile4,
    &FilterObject::AMergeExtFile5, &FilterObject::AMergeExtFile6, &FilterObject::AMergeExtFile7 };
// Per layout row: its channels, which name the inputs in order.
constexpr std::array<std::array<const char16_t*, 8>, 8> kMergeChannels { {
    { u"FL", u"FR" },
    { u"FL", u"FR", u"LFE" },
    { u"FL", u"FR", u"FC" },
    { u"FL", u"FR", u"FC", u"BC" },
    { u"FL", u"FR", u"FC", u"BL", u"BR" },
    { u"FL", u"FR", u"FC", u"LFE", u"BL", u"BR" },
    { u"FL", u"FR", u"FC", u"BL", u"BR", u"SL", u"SR" },
    { u"FL", u"FR", u"FC", u"LFE", u"BL", u"BR", u"SL", u"SR" },
} };
int channelCount(int layoutRow)
{
    if (layoutRow < 0 || layoutRow >= int(kMergeChannels.size()))
        return 0;
    int count = 0;
    for (const char16_t* name : kMergeChannels[size_t(layoutRow)])
        count += name ? 1 : 0;
    return count;
}

// The description of the source audio stream that the audio settings window
// has chosen: its stream popup's selected row, else (a window not loaded
// yet) the source line
// of the audio stream it edits.
QString sourceAudioDescription()
{
    const auto& audioWindow = FormWindow::instance<WindowAudioSettings>();
    if (const auto* popup = dynamic_cast<const PopupMenu*>(audioWindow.control(QStringLiteral("Convert_AudioStream")));
        popup && popup->SelectedRowIndex() >= 0)
        return popup->text();
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return {};
    Integer streamID = 0;
    const Integer stream = Properties::selectedAudioStream;
    if (stream >= 0 && stream < Integer(item->EncodeAudioStreamsObjects.size()))
        streamID = item->EncodeAudioStreamsObjects[size_t(stream)]->streamID;
    return item->AudioStreams.split(u'\n').value(qsizetype(streamID));
}

using FilterPageSteps::loadBoundRows;

// A filter without a table shows an empty path, not the last filter's.
void loadLutPath(const FilterLoadContext& c)
{
    c.window.control<TextField>(QStringLiteral("Convert_FilterLUT3DFIle"))->setText(c.filter.LUT3DFile.path());
}

// The layout first: it refills the channel popups and selects their stored
// rows; run also when its row does not change.
void loadChannelMapping(const FilterLoadContext& c)
{
    c.window.control<PopupMenu>(QStringLiteral("Convert_FilterChannelMapLayout"))
        ->setSelectedRowIndex(int(c.filter.ChannelMappingLayout));
    c.window.Convert_FilterChannelMapLayout_Change();
}

// The mode enables its controls also when its row does not change.
void loadInterpolationMode(const FilterLoadContext& c)
{
    c.window.control<PopupMenu>(QStringLiteral("Convert_FilterMInterpolateMiMode"))
        ->setSelectedRowIndex(int(c.filter.minterpolatemimode));
    c.window.Convert_FilterMInterpolateMiMode_Change();
}

void loadAudioMerge(const FilterLoadContext& c) { c.window.loadAudioMergePage(c.filter); }

constexpr LoadStatement kResampleLoad[] { { .special = loadBoundRows<kResampleRows> } };
constexpr LoadStatement kVidStabLoad[] { { .special = loadBoundRows<kVidStabRows> } };
constexpr LoadStatement kHqxLoad[] { { .special = loadBoundRows<kHqxRows_> } };
constexpr LoadStatement kTimeTrimmerLoad[] { { .special = loadBoundRows<kTimeTrimmerRows> } };
constexpr LoadStatement kDynaudnormLoad[] { { .special = loadBoundRows<kDynaudnormRows> } };
constexpr LoadStatement kDeshakeLoad[] { { .special = loadBoundRows<kDeshakeRows> } };
constexpr LoadStatement kFramerateLoad[] { { .special = loadBoundRows<kFramerateRows> } };
constexpr LoadStatement kFramestepLoad[] { { .special = loadBoundRows<kFramestepRows_> } };
constexpr LoadStatement kLut3dLoad[] { { .special = loadBoundRows<kLut3dRows> }, { .special = loadLutPath } };
constexpr LoadStatement kAtadenoiseLoad[] { { .special = loadBoundRows<kAtadenoiseRows> } };
constexpr LoadStatement kGradfunLoad[] { { .special = loadBoundRows<kGradfunRows> } };
constexpr LoadStatement kSetSarLoad[] { { .special = loadBoundRows<kSetSarRows> } };
constexpr LoadStatement kSetDarLoad[] { { .special = loadBoundRows<kSetDarRows> } };
constexpr LoadStatement kChannelMapLoad[] { { .special = loadChannelMapping } };
constexpr LoadStatement kBackgroundBlurLoad[] { { .special = loadBoundRows<kBackgroundBlurRows> } };
constexpr LoadStatement kDetelecineLoad[] { { .special = loadBoundRows<kDetelecineRows> } };
constexpr LoadStatement kMInterpolateLoad[] { { .special = loadBoundRows<kMInterpolateRows> },
    { .special = loadInterpolationMode } };
constexpr LoadStatement kAudioMergeLoad[] { { .special = loadAudioMerge } };

} // namespace

const FilterPage WindowFilterSettings::kPageResample { kResampleRows, kResampleLoad };
const FilterPage WindowFilterSettings::kPageVideoStabilization { kVidStabRows, kVidStabLoad };
const FilterPage WindowFilterSettings::kPageHqMagnification { kHqxRows_, kHqxLoad };
const FilterPage WindowFilterSettings::kPageTimeTrimmer { kTimeTrimmerRows, kTimeTrimmerLoad };
const FilterPage WindowFilterSettings::kPageDynamicNormalizer { kDynaudnormRows, kDynaudnormLoad };
const FilterPage WindowFilterSettings::kPageDeshake { kDeshakeRows, kDeshakeLoad };
const FilterPage WindowFilterSettings::kPageFrameRateInterpolating { kFramerateRows, kFramerateLoad };
const FilterPage WindowFilterSettings::kPageFramestep { kFramestepRows_, kFramestepLoad };
const FilterPage WindowFilterSettings::kPageLut3D { kLut3dRows, kLut3dLoad };
const FilterPage WindowFilterSettings::kPageAdTempAveragingDenoiser { kAtadenoiseRows, kAtadenoiseLoad };
const FilterPage WindowFilterSettings::kPageGradfun { kGradfunRows, kGradfunLoad };
const FilterPage WindowFilterSettings::kPageSetSar { kSetSarRows, kSetSarLoad };
const FilterPage WindowFilterSettings::kPageSetDar { kSetDarRows, kSetDarLoad };
const FilterPage WindowFilterSettings::kPageChannelMapping { kChannelMapRows, kChannelMapLoad };
const FilterPage WindowFilterSettings::kPageBackgroundBlur { kBackgroundBlurRows, kBackgroundBlurLoad };
const FilterPage WindowFilterSettings::kPageDetelecine { kDetelecineRows, kDetelecineLoad };
const FilterPage WindowFilterSettings::kPageFrameRateMotionInterpolation { kMInterpolateRows, kMInterpolateLoad };
const FilterPage WindowFilterSettings::kPageAudioMerge { kAudioMergeRows, kAudioMergeLoad };

void WindowFilterSettings::wirePagesC()
{
    control<PopupMenu>(QStringLiteral("Convert_FilterChannelMapLayout"))->setChangeHandler([this] {
        Convert_FilterChannelMapLayout_Change();
    });
    control<PopupMenu>(QStringLiteral("Convert_FilterMInterpolateMiMode"))->setChangeHandler([this] {
        Convert_FilterMInterpolateMiMode_Change();
    });
    control<PopupMenu>(QStringLiteral("Convert_FilterAMergeMode"))->setChangeHandler([this] {
        Convert_FilterAMergeMode_Change();
    });
    control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout"))->setChangeHandler([this] {
        Convert_FilterAMergeLayout_Change();
    });
    control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout2"))->setChangeHandler([this] {
        Convert_FilterAMergeLayout2_Change();
    });
    control<PushButton>(QStringLiteral("PushButton11"))->setChangeHandler([this] { PushButton11_Pressed(); });
    for (const MergeInput& input : kMergeInputs) {
        auto* popup = control<PopupMenu>(QString::fromUtf16(input.popup));
        popup->setChangeHandler([popup, input] {
            FilterObject* filter = FilterPageSteps::editedFilter();
            if (Properties::dontChange || !filter)
                return;
            filter->*input.row = popup->SelectedRowIndex();
            filter->*input.line = popup->text();
        });
    }
    for (int i = 0; i < 8; ++i) {
        control<PushButton>(QStringLiteral("Convert_FilterAMergeExtAudio%1").arg(i))->setChangeHandler([this, i] {
            amergeExternalAudioPressed(i);
        });
    }
    // The two nested pages show by the source popup; the design starts on
    // embedded streams.
    Convert_FilterAMergeMode_Change();
}

bool WindowFilterSettings::setChannelMappingDropDownMenus()
{
    const QStringList names = ChannelMapRows::channelNames(sourceAudioDescription());
    for (const ChannelPosition& position : kPositions) {
        auto* popup = control<PopupMenu>(QString::fromUtf16(position.popup));
        popup->setRows(names);
        // A row the list lacks leaves the popup without a selection.
        popup->setSelectedRowIndex(popup == control<PopupMenu>(QStringLiteral("ChannelMapFrontRight")) ? 1 : 0);
    }
    return true;
}

void WindowFilterSettings::Convert_FilterChannelMapLayout_Change()
{
    auto* layout = control<PopupMenu>(QStringLiteral("Convert_FilterChannelMapLayout"));
    const int row = layout->SelectedRowIndex();
    const bool known = row >= 0 && row < int(std::size(kLayoutPositions));
    for (std::size_t i = 0; i < std::size(kPositions); ++i) {
        const char16_t* text = known ? kLayoutPositions[size_t(row)][i] : nullptr;
        auto* label = control<Label>(QString::fromUtf16(kPositions[i].label));
        if (text)
            label->setText(QString::fromUtf16(text));
        label->setVisible(text != nullptr);
        control<PopupMenu>(QString::fromUtf16(kPositions[i].popup))->setVisible(text != nullptr);
    }
    setChannelMappingDropDownMenus();
    // Back to the rows the filter holds; a row the refilled list lacks
    // leaves that popup without a selection.
    for (const ChannelPosition& position : kPositions) {
        const QVariant stored = fieldValue(PageField { Section::Filter, position.field });
        if (stored.isValid())
            control<PopupMenu>(QString::fromUtf16(position.popup))->setSelectedRowIndex(stored.toInt());
    }
    if (!Properties::dontChange)
        storeField(kFilter("ChannelMappingLayout"), Integer(layout->SelectedRowIndex()));
}

void WindowFilterSettings::Convert_FilterMInterpolateMiMode_Change()
{
    auto* mode = control<PopupMenu>(QStringLiteral("Convert_FilterMInterpolateMiMode"));
    const bool compensated = mode->SelectedRowIndex() >= kMotionCompensatedRow;
    for (const char16_t* name : kMotionCompensationControls)
        control<Control>(QString::fromUtf16(name))->setEnabled(compensated);
    if (!Properties::dontChange)
        storeField(kFilter("minterpolatemimode"), Integer(mode->SelectedRowIndex()));
}

void WindowFilterSettings::Convert_FilterAMergeMode_Change()
{
    const int mode = control<PopupMenu>(QStringLiteral("Convert_FilterAMergeMode"))->SelectedRowIndex();
    PagePanelAMerge.setPanelIndex(mode == 0 ? 0 : 1);
    // The nested pages stand in the page's rows: each shows with its panel.
    const bool embedded = PagePanelAMerge.panelIndex() == 0;
    for (const char* name : { "Label262", "Convert_FilterAMergeLayout" })
        control<Control>(QLatin1String(name))->setVisible(embedded);
    for (int i = 0; i < 8; ++i) {
        control<Control>(QString::fromUtf16(kMergeInputs[i].popup))->setVisible(embedded);
        control<Control>(QStringLiteral("channelLayoutName%1").arg(i + 1))->setVisible(embedded);
    }
    for (const char* name : { "Label282", "Convert_FilterAMergeLayout2" })
        control<Control>(QLatin1String(name))->setVisible(!embedded);
    for (int i = 0; i < 8; ++i) {
        control<Control>(QStringLiteral("Convert_FilterAMergeExtAudio%1").arg(i))->setVisible(!embedded);
        control<Control>(QStringLiteral("Convert_FilterAMergeExtAudioDisplay%1").arg(i))->setVisible(!embedded);
    }
    if (!Properties::dontChange)
        storeField(kFilter("AmergeMode"), Integer(mode));
}

void WindowFilterSettings::Convert_FilterAMergeLayout_Change()
{
    auto* layout = control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout"));
    const int row = layout->SelectedRowIndex();
    const int count = channelCount(row);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Convert_FilterAMerge%1").arg(i);
        control<Control>(name)->setEnabled(true);
        control<Label>(QStringLiteral("channelLayoutName%1").arg(i + 1))
            ->setText(QString::fromUtf16(kMergeChannels[size_t(row)][size_t(i)]));
    }
    // The first input always takes part.
    for (int i = std::max(count, 1); i < 8; ++i)
        control<Control>(QStringLiteral("Convert_FilterAMerge%1").arg(i))->setEnabled(false);
    if (!Properties::dontChange)
        storeField(kFilter("AmergeLayOut"), Integer(row));
}

void WindowFilterSettings::Convert_FilterAMergeLayout2_Change()
{
    const int row = control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout2"))->SelectedRowIndex();
    // Files 1 and 2 are always there; the others as the layout has channels.
    const int count = std::max(channelCount(row), 2);
    for (int i = 0; i < 8; ++i) {
        control<Control>(QStringLiteral("Convert_FilterAMergeExtAudio%1").arg(i))->setEnabled(i < count);
        control<Control>(QStringLiteral("Convert_FilterAMergeExtAudioDisplay%1").arg(i))->setEnabled(i < count);
    }
    if (!Properties::dontChange)
        storeField(kFilter("AmergeLayOut2"), Integer(row));
}

void WindowFilterSettings::amergeExternalAudioPressed(int input)
{
    static QString lastChosen;
    const QString start = lastChosen.isEmpty() ? Paths::desktopFolder() : QFileInfo(lastChosen).absolutePath();
    const QString path = FilterPageSteps::chooseFile(
        input == 0 ? QStringLiteral("Select media file") : QStringLiteral("Select Audio file"), start,
        FileTypes1::extensions());
    FilterObject* filter = FilterPageSteps::editedFilter();
    if (path.isEmpty() || !filter)
        return;
    filter->*kMergeFiles[input] = FileRef(path);
    control<TextField>(QStringLiteral("Convert_FilterAMergeExtAudioDisplay%1").arg(input))
        ->setText((filter->*kMergeFiles[input]).name());
    lastChosen = path;
}

void WindowFilterSettings::PushButton11_Pressed()
{
    // Opens among the built-in look-up tables; the user may pick one of them
    // or a table of their own anywhere.
    QStringList extensions;
    for (const FileType& type : FileTypes11::pAllFileTypes()) {
        for (const QString& extension : type.Extensions.split(u';', Qt::SkipEmptyParts))
            extensions << extension.mid(1);
    }
    const QString path = FilterPageSteps::chooseFile(
        QStringLiteral("Select LUT file (.dat, .cube, .m3d and .3dl)"), Paths::lutsFolder(), extensions);
    FilterObject* filter = FilterPageSteps::editedFilter();
    if (path.isEmpty() || !filter)
        return;
    // Kept as the plain path: the chain escapes it where it writes the filter.
    filter->LUT3DFile = FileRef(path);
    control<TextField>(QStringLiteral("Convert_FilterLUT3DFIle"))->setText(path);
}

void WindowFilterSettings::loadAudioMergePage(const FilterObject& filter)
{
    // The stream rows: "Disable", then for every output audio stream the
    // audio streams of its external file, or the source's.
    const BatchItem item = Functions::selectedItem();
    QStringList rows { QStringLiteral("Disable") };
    for (const auto& stream : item ? item->EncodeAudioStreamsObjects : decltype(item->EncodeAudioStreamsObjects) {}) {
        if (!stream->ExternalFile.isAbsent()) {
            for (const QString& line : stream->AudioExternalFileFFmpegOutput.split(u'\n')) {
                if (line.contains(QLatin1String("audio:"), Qt::CaseInsensitive))
                    rows << StreamLine::getFFmpegAudioStreamID(line);
            }
        } else {
            QStringList lines = item->AudioStreams.split(u'\n');
            lines.removeLast(); // the text after the last line end is no line
            for (const QString& line : lines)
                rows << line.trimmed();
        }
    }

    auto* mode = control<PopupMenu>(QStringLiteral("Convert_FilterAMergeMode"));
    mode->setSelectedRowIndex(int(filter.AmergeMode));
    Convert_FilterAMergeMode_Change();
    control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout"))->setSelectedRowIndex(int(filter.AmergeLayOut));
    Convert_FilterAMergeLayout_Change();
    control<PopupMenu>(QStringLiteral("Convert_FilterAMergeLayout2"))->setSelectedRowIndex(int(filter.AmergeLayOut2));
    Convert_FilterAMergeLayout2_Change();
    for (int i = 0; i < 8; ++i) {
        const FileRef& file = filter.*kMergeFiles[i];
        if (!file.isAbsent())
            control<TextField>(QStringLiteral("Convert_FilterAMergeExtAudioDisplay%1").arg(i))->setText(file.name());
    }

    // Each input is selected by the stream it keeps, not by its row number:
    // the rows are rebuilt at every load and move when the item's audio
    // streams change. A filter that keeps no stream text yet uses its row.
    for (const MergeInput& input : kMergeInputs) {
        auto* popup = control<PopupMenu>(QString::fromUtf16(input.popup));
        popup->setRows(rows);
        const QString& kept = filter.*input.line;
        int row = kept.isEmpty() ? int(filter.*input.row) : rows.indexOf(kept);
        if (!kept.isEmpty() && row < 0)
            row = -1; // the kept stream is gone: none is chosen
        popup->setSelectedRowIndex(row);
    }
}
