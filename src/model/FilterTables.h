#pragma once

// The data of filter entries that the chain compilers, the filter menu and
// the filter windows share: the filter types with their kinds, and the value
// tables of the parameter fields (the ffmpeg literal of each popup row, the
// values that combo boxes offer, the layouts of the channel map, the order of
// the colour-adjustment steps and its lookup tables, the drawtext fonts).
//
// Literal tables are indexed by the row a field stores; an empty literal adds
// nothing, and so does a row beyond the end of its table (see Rows::literal).

#include "model/FieldTypes.h"
#include "model/Rows.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class FilterObject;

namespace FilterTables {

// ---- Filter types ----------------------------------------------------------

enum class FilterKind { Video, Audio };

// The texts filterKind holds.
inline constexpr char kKindVideo[] = "Video";
inline constexpr char kKindAudio[] = "Audio";

// Every filter the program offers, in the order of kFilterTypes: 77 video
// filters, then 17 audio filters.
enum class FilterType {
    BackgroundBlur,
    Boxblur,
    SmartBlur,
    UnSharpen,
    ColorBalance,
    ColorCurves,
    ColorHistogramEq,
    ColorSpace,
    ConvertColorMatrix,
    Lut3D,
    Normalize,
    SetParams,
    Tonemap,
    PixelFormat,
    Negate,
    BobWeaverDeinterlacing,
    DeinterlaceNeuralNetwork,
    Dejudder,
    Detelecine,
    DeinterleaveFields,
    ExtractField,
    Fieldorder,
    KernelDeinterlacing,
    MotionCompensationDeinterlacing,
    TemporalFieldInterlacing,
    Telecine,
    Telecine2,
    W3fDeinterlacingFilter,
    Yadif,
    Denoise3D,
    AdTempAveragingDenoiser,
    BlockMatchingDenoiser,
    DenoiseFrames2dDct,
    DenoiseNLMeans,
    RemoveGrain,
    OvercomplWaveletDenoiser,
    Vaguedenoiser,
    DrawText,
    RenderTimecode,
    HqMagnification,
    Scale,
    Zscale,
    EdgeDetect,
    Gradfun,
    VideoFadeInOut,
    VideoReverse,
    Vignette,
    VideoNoise,
    ConvertStereo3D,
    Convert360Video,
    FramePack3D,
    Cropping,
    Padding,
    PadFrames,
    Rotate,
    Deblock,
    Deflicker,
    Delogo,
    Deshake,
    VideoStabilization,
    Photosensitivity,
    BlackframeDetection,
    Decimate,
    Framestep,
    FrameRateInterpolating,
    FrameRateMotionInterpolation,
    Fps,
    MpDecimate,
    TimeTrimmer,
    SetDar,
    SetSar,
    SetVideoPts,
    EnhancedLbg,
    Overlay,
    ImageFx,
    ColorEqAdjustment,
    Vibrance,
    AdjustVolume,
    AudioDelay,
    DcShift,
    Declick,
    Exciter,
    AudioFadeInFadeOut,
    AudioMerge,
    AudioTempo,
    AudioReverse,
    BauerStereoToBinaural,
    ChannelMapping,
    DynamicNormalizer,
    Earwax,
    EbuR128,
    LoudnessNormalization,
    Resample,
    SetAudioPts,
};

struct FilterTypeInfo {
    FilterType type;
    const char* name; // what filterType holds; the title of the entry's section
    FilterKind kind; // what filterKind holds for entries of the filter menu
    const char* menuText; // the filter menu's text where it differs from name, else nullptr
};

inline constexpr int kFilterTypeCount = 94;
extern const std::array<FilterTypeInfo, kFilterTypeCount> kFilterTypes;

const FilterTypeInfo& info(FilterType type);
QString nameOf(FilterType type);
QString kindText(FilterKind kind);
// The text the filter menu shows for a type.
QString menuTextOf(FilterType type);
// The type a filterType text names, letter case ignored.
std::optional<FilterType> typeFromName(QStringView name);
// True when the entry's filterType names the type (letter case ignored).
bool isType(const FilterObject& entry, FilterType type);

// The passthru checks: every entry of kind "Video" except a "Time Trimmer"
// counts as a video filter, every entry of kind "Audio" as an audio filter.
// Entries without a kind (made by the trimming button or the disc
// preparation) count as neither.
bool countsAsVideoFilter(const FilterObject& entry);
bool countsAsAudioFilter(const FilterObject& entry);

// ---- Cropping and padding ----------------------------------------------------

// Rows of CropMode.
enum class CropMode { AutoBlackBorders = 0, AutoOpticalCentre = 1, To4By3 = 2, To16By9 = 3, Manual = 4 };
// Rows of CropSquareType.
enum class CropSquareType { Auto = 0, Off = 1 };

// The values the modulus popup offers (the number is stored).
inline constexpr std::array<Integer, 5> kCropModulusValues { 1, 2, 4, 8, 16 };
// Stands in the chain for the crop that the black-border detection finds.
inline constexpr char kDetectedCropPlaceholder[] = "***detectedcropsize***";
// Brings the picture to square pixels first.
inline constexpr char kSquarePixelsScale[] = "scale=iw*sar:ih,";
inline constexpr char kCropTo4By3[] = "crop=min(iw\\,ih*(4/3)):ow/(4/3)";
inline constexpr char kCropTo16By9[] = "crop=min(iw\\,ih*(16/9)):ow/(16/9)";
inline constexpr char kPadTo4By3[] = "pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2";
inline constexpr char kPadTo16By9[] = "pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2";
inline constexpr char kAspect4By3[] = " -aspect 4:3";
inline constexpr char kAspect16By9[] = " -aspect 16:9";

// ---- Scaling ---------------------------------------------------------------

inline constexpr std::array kScaleDither { "", ":sws_dither=none", ":sws_dither=bayer", ":sws_dither=ed",
    ":sws_dither=a_dither", ":sws_dither=x_dither" };
inline constexpr std::array kScaleForceAspect { "", ":force_original_aspect_ratio=decrease",
    ":force_original_aspect_ratio=increase" };
// Values of ScaleInColorMatrix and ScaleOutColorMatrix (after the option name).
inline constexpr std::array kScaleColorMatrix { "", "bt709", "fcc", "bt601", "smpte240m" };
// Values of ScaleInRange and ScaleOutRange; the input popup's empty seventh
// row adds nothing.
inline constexpr std::array kScaleRange { "", "full", "mpeg", "jpeg", "tv", "pc" };
inline constexpr std::array kScaleInterlacing { "", ":interl=1", ":interl=-1" };

// ---- Rotation --------------------------------------------------------------

inline constexpr std::array kRotateAngleOffers { "0", "45", "90", "180", "270" };
inline constexpr std::array kRotateTurn { "", "transpose=1", "transpose=2", "transpose=0", "transpose=3" };

// ---- Zscale ----------------------------------------------------------------

inline constexpr std::array kZscaleChromaLocation { "input", "left", "center", "topleft", "top", "bottomleft",
    "bottom" };
inline constexpr std::array kZscaleDither { "none", "ordered", "random", "error_diffusion" };
inline constexpr std::array kZscaleFilter { "point", "bilinear", "bicubic", "spline16", "spline36", "lanczos" };
inline constexpr std::array kZscaleMatrix { "input", "709", "470bg", "170m", "2020_ncl", "2020_cl" };
inline constexpr std::array kZscalePrimaries { "input", "709", "170m", "240m", "2020" };
inline constexpr std::array kZscaleRange { "input", "limited", "full" };
// ZscaleTransfer offers all rows, ZscaleTransferIn the first six.
inline constexpr std::array kZscaleTransfer { "input", "709", "601", "linear", "2020_10", "2020_12", "smpte2084",
    "iec61966-2-1", "arib-std-b67" };
inline constexpr int kZscaleTransferInRows = 6;

// ---- Aspect ratios ---------------------------------------------------------

inline constexpr std::array kSetDarOffers { "1:1", "3:2", "4:3", "16:9", "2.20:1", "1.37:1", "2.35:1", "2.40:1",
    "1.78:1", "1.85:1" };
inline constexpr std::array kSetSarOffers { "1:1", "8:9", "32:27", "16:15", "64:45", "10:11", "40:33", "12:11",
    "16:11" };
// What the filter menu stores in a new "Set DAR" or "Set SAR" entry.
inline constexpr char kNewAspectRatio[] = "1:1";

// ---- Stereoscopic and 360-degree video ---------------------------------------

inline constexpr std::array kStereo3dInput { "sbsl", "sbsr", "sbs2l", "sbs2r", "abl", "abr", "ab2l", "ab2r", "al", "ar",
    "irl", "irr", "icl", "icr" };
inline constexpr std::array kStereo3dOutput { "sbsl", "sbsr", "sbs2l", "sbs2r", "abl", "abr", "ab2l", "ab2r", "al",
    "ar", "irl", "irr", "arbg", "argg", "arcg", "arch", "arcc", "arcd", "agmg", "agmh", "agmc", "agmd", "aybg", "aybh",
    "aybc", "aybd", "ml", "mr", "chl", "chr", "icl", "icr", "hdmi" };
// The HDMI frame packing row of Stereo3dOutputFormat.
inline constexpr Integer kStereo3dHdmiRow = Integer(kStereo3dOutput.size()) - 1;
// The height in lines of a "WIDTHxHEIGHT" frame size (VideoResolution); 0
// when it names none.
int frameHeight(QStringView resolution);
// Whether ffmpeg's stereo3d can give the output row for a source of
// `resolution` read in the input row: HDMI frame packing takes views of 720
// or 1080 lines only (a view is half the frame in the above-below and
// interleaved-rows inputs, the whole frame in the others); every other
// output fits.
bool stereo3dOutputFits(Integer inputRow, Integer outputRow, QStringView resolution);
// Values of v360Input and v360Output.
inline constexpr std::array kV360Formats { "equirect", "c3x2", "c6x1", "c1x6", "eac", "flat", "gnomonic", "rectilinear",
    "fisheye", "dfisheye", "barrel", "barrelsplit", "sg", "mercator", "ball", "hammer", "sinusoidal", "pannini",
    "cylindrical", "perspective", "tetrahedron", "tsp", "hequirect", "equisolid", "og", "octahedron" };
inline constexpr std::array kV360Stereo { "2d", "sbs", "tb" };
inline constexpr std::array kV360Interpolation { "near", "line", "bilinear", "lagrange9", "cube", "lanc", "sp16",
    "gauss", "mitchell" };
inline constexpr std::array kV360RotationOrder { "ypr", "yrp", "ryp", "rpy", "pyr", "pry" };

// ---- Frame packing, magnification and fields --------------------------------

// Rows of FramePackFormat: 0 and 1 halve the width or the height of both views first.
inline constexpr std::array kFramePackFormats { "framepack=sbs", "framepack=tab", "framepack=lines",
    "framepack=columns", "framepack=frameseq" };
// The factor of an hqxScale row: row 0 magnifies twice.
constexpr Integer hqxFactor(Integer row) { return row + 2; }
// FieldOrder row 0 is top field first, every other row bottom field first.
inline constexpr char kFieldOrderTop[] = "fieldorder=tff";
inline constexpr char kFieldOrderBottom[] = "fieldorder=bff";
// Values of ILluma_mode, ILChroma_mode and ILAlpha_mode.
inline constexpr std::array kInterleaveModes { "none", "deinterleave", "interleave" };

// ---- Overlays and text -------------------------------------------------------

// File types the overlay window accepts; the first four count as images.
inline constexpr std::array kWatermarkFileTypes { "BMP", "PNG", "JPG", "JPEG", "MP4", "MOV", "MKV", "AVI", "MPEG", "TS",
    "WMV", "MXF", "FLV", "MPG", "VOB", "GIF" };
inline constexpr int kWatermarkImageTypeCount = 4;

// The fonts the drawtext page offers. They name fonts, not files: the
// platform layer resolves a name to the best matching installed font file
// (Fonts::fontFileFor). A name outside the list is drawn with the first one.
inline constexpr std::array kDrawTextFonts { "Arial Unicode", "Avenir", "Chalkboard", "Courier New", "MarkerFelt",
    "Monaco", "NewYork", "Times", "Impact", "Papyrus", "Tahoma", "Verdana" };
// The font of the timecode filters.
inline constexpr char kTimecodeFont[] = "Arial Unicode";
// Start patterns of a custom timecode: non drop frame and drop frame.
inline constexpr char kTimecodeStartNonDrop[] = "09:57:00:00";
inline constexpr char kTimecodeStartDrop[] = "09:57:00;00";

// ---- Colour ----------------------------------------------------------------

// The steps of the colour-adjustment chain ("ImageFX") in the order they
// follow one another; each step appears only when its fields differ from
// their neutral values (the class defaults).
enum class ImageFxStep {
    ColourSpace,
    LookupTable,
    Equaliser,
    Unsharp,
    Noise,
    Exposure,
    Vibrance,
    ColourTemperature,
    Vignette,
    Shadows,
    BlackLevel,
    WhiteLevel,
    ColourLevels,
    Curves,
    Straightening,
};
inline constexpr std::array kImageFxStepOrder { ImageFxStep::ColourSpace, ImageFxStep::LookupTable,
    ImageFxStep::Equaliser, ImageFxStep::Unsharp, ImageFxStep::Noise, ImageFxStep::Exposure, ImageFxStep::Vibrance,
    ImageFxStep::ColourTemperature, ImageFxStep::Vignette, ImageFxStep::Shadows, ImageFxStep::BlackLevel,
    ImageFxStep::WhiteLevel, ImageFxStep::ColourLevels, ImageFxStep::Curves, ImageFxStep::Straightening };

// Values of ImageFXColorSpaceIn and ImageFXColorSpaceOut; row 0 is "Disable".
inline constexpr std::array kImageFxColourSpaces { "", "bt470m", "bt470bg", "bt601-6-525", "bt601-6-625", "bt709",
    "smpte170m", "smpte240m", "bt2020" };
// ImageFXColorLUT without a lookup table.
inline constexpr char kImageFxNoLut[] = "Disable";
// The lookup tables the colour-adjustment window offers after "Disable", each
// the base name of a ".cube" file in the program's LUTs folder.
inline constexpr std::array kImageFxLuts {
    "HDR-to-SDR",
    "CANON-C-LOG-V1-LOG-to-709",
    "CANON-C-LOG-V2-LOG-to-709",
    "CANON-C-LOG-V3-LOG-to-709",
    "DJI_Phantom4_DLOG-to-709",
    "DJI-D-LOG-M-to-709",
    "DJI-DLOG-V1-LOG-to-709",
    "DJI-DLOG-V2-LOG-to-709",
    "DJI-Phantom4-LOG-to-709",
    "Fuji-ETERNA-250D-Fuji-3510",
    "Fuji-ETERNA-250D-Kodak-2395",
    "Fuji-F125-Kodak-2393",
    "Fuji-F125-Kodak-2395",
    "Fuji-Pro-400-LOG-FC",
    "Fuji-Pro-400-LOG-FPE",
    "Fuji-Pro-400-LOG-VS",
    "Fuji-REALA-500D-Kodak-2393",
    "Fuji-Superior-200-LOG-FC",
    "Fuji-Superior-200-LOG-FPE",
    "Fuji-Superior-200-LOG-VS",
    "FujiColor-200-LOG-FC",
    "FujiColor-200-LOG-FPE",
    "FujiColor-200-LOG-VS",
    "Generic-V1-709-to-LOG",
    "Generic-V1-LOG-to-709",
    "Generic-V2-709-to-LOG",
    "Generic-V2-LOG-to-709",
    "Generic-V3-709-to-LOG",
    "Generic-V3-LOG-to-709",
    "GOPRO-PROTUNE-LOG-to-709",
    "Kodak-Ektar-100-LOG-FC",
    "Kodak-Ektar-100-LOG-FPE",
    "Kodak-Ektar-100-LOG-VS",
    "Kodak-Elite-Chrome-200-LOG-FC",
    "Kodak-Elite-Chrome-200-LOG-FPE",
    "Kodak-Elite-Chrome-200-LOG-VS",
    "Kodak-Elite-Color-200-LOG-FC",
    "Kodak-Elite-Color-200-LOG-FPE",
    "Kodak-Elite-Color-200-LOG-VS",
    "Kodak-Gold-Gen6-200-LOG-FC",
    "Kodak-Gold-Gen6-200-LOG-FPE",
    "Kodak-Gold-Gen6-200-LOG-VS",
    "Kodak-Ultramax-400-LOG-FC",
    "Kodak-Ultramax-400-LOG-FPE",
    "Kodak-Ultramax-400-LOG-VS",
    "Lomo-Color-Implosion-21-LOG-FC",
    "Lomo-Color-Implosion-21-LOG-FPE",
    "Lomo-Color-Implosion-21-LOG-VS",
    "LPP-Tetrachrome-400-LOG-FC",
    "LPP-Tetrachrome-400-LOG-FPE",
    "LPP-Tetrachrome-400-LOG-VS",
    "Mavic-Pro-D-LOG-to-709",
    "Mavic-Pro-D-LOG-to-sRGB-Enhanced",
    "Mavic-Pro-LOG-to-709",
    "PANASONIC-CINE-D-V1-LOG-to-709",
    "PANASONIC-CINE-D-V2-LOG-to-709",
    "PANASONIC-V-LOG-HDR-LOG-to-709",
    "PANASONIC-V-LOG-V1-LOG-to-709",
    "PANASONIC-V-LOG-V2-LOG-to-709",
    "PANASONIC-V-LOG-V3-LOG-to-709",
    "SONY-S-LOG2-V1-LOG-to-709",
    "SONY-S-LOG2-V2-LOG-to-709",
    "SONY-S-LOG2-V3-LOG-to-709",
    "SONY-S-LOG3-V1-LOG-to-709",
    "SONY-S-LOG3-V2-LOG-to-709",
    "SONY-S-LOG3-V3-LOG-to-709",
    "U-ALEXA-LOG-C-V1-LTR",
    "U-ALEXA-LOG-C-V2-LTR",
    "U-ALEXA-LOG-C-V3-LTR",
    "U-ALEXA-LOG-C-V4-LTR",
    "U-ALEXA-LOG-C-V5-LTR",
    "U-REDLOG-V1-LTR",
    "U-REDLOG-V2-LTR",
    "U-SONY-S-LOG3-V4-LTR",
    "U-SONY-S-LOG3-V5-LTR",
    "U-SONY-S-LOG3-V6-LTR",
    "U-SONY-S-LOG3-V7-LTR",
    "U-SONY-S-LOG3-V8-LTR",
    "U-TECHNICOLOR-CINESTYLE-LTR",
    "NightFromDay",
};

// The texts the pixel-format popup offers (FormatPixelFormat holds the text;
// the chain writes it in lower case).
inline constexpr std::array kPixelFormats {
    "YUV410p",
    "YUV411p",
    "YUV420p",
    "YUV422p",
    "YUV422p10le",
    "YUV440p",
    "YUV444p",
    "YUV444p10le",
    "RGB24",
    "BGR24",
    "RGB48le",
    "BGR48le",
    "Gray",
    "Monow",
    "Monob",
    "YUVJ420p",
    "YUVJ422p",
    "YUVJ444p",
    "UYVY422",
    "ARGB",
    "RGBA",
    "ABGR",
    "BGRA",
    "YUVA420p",
    "YUV420p16le",
    "YUV420p16be",
    "YUV422p16le",
    "YUV422p16be",
    "YUV444p16le",
    "YUV444p16be",
    "YUV420p9be",
    "YUV420p9le",
    "YUV422p9be",
    "YUV422p9le",
    "YUV444p9be",
    "YUV444p9le",
    "YUVA420p9be",
    "YUVA420p9le",
    "YUVA422p9be",
    "YUVA422p9le",
    "YUVA444p9be",
    "YUVA444p9le",
    "YUVA420p10be",
    "YUVA420p10le",
    "YUVA422p10be",
    "YUVA422p10le",
    "YUVA444p10be",
    "YUVA444p10le",
    "YUVA420p16be",
    "YUVA420p16le",
    "YUVA422p16be",
    "YUVA422p16le",
    "YUVA444p16be",
    "YUVA444p16le",
    "RGB565be",
    "RGB565le",
    "RGB555be",
    "RGB555le",
    "BGR565be",
    "BGR565le",
    "BGR555be",
    "BGR555le",
    "RGB444le",
    "RGB444be",
    "BGR444le",
    "BGR444be",
    "RGBA64be",
    "RGBA64le",
    "BGRA64be",
    "BGRA64le ",
    "XYZ12le",
    "XYZ12be",
};
// What the filter menu stores in a new "Pixel Format" entry.
inline constexpr char kNewPixelFormat[] = "yuv420p";

// ---- Audio -----------------------------------------------------------------

// One row of ChannelMappingLayout: the row the filter window shows, ffmpeg's
// name of the output layout, and the slot fields that feed its channels in
// ffmpeg's channel order. A slot's name does not tie it to one channel: the
// third channel of "2.1" comes from the front-centre slot, the fourth of
// "3.1" from the mid-centre slot.
struct ChannelMapLayout {
    const char* name;
    const char* layout;
    std::array<Integer FilterObject::*, 8> slotFields;
    int slotCount;
};
inline constexpr int kChannelMapLayoutCount = 24;
extern const std::array<ChannelMapLayout, kChannelMapLayoutCount> kChannelMapLayouts;

// Rows of AmergeLayOut and AmergeLayOut2, and how many external files the
// second merges for each row (one file a channel).
inline constexpr std::array kAmergeLayouts { "Stereo", "2.1", "3.0", "4.0", "5.0", "5.1", "7", "7.1" };
inline constexpr std::array<int, 8> kAmergeFileCounts { 2, 3, 3, 4, 5, 6, 7, 8 };

// A popup row: the text the settings window shows and the ffmpeg literal it
// stands for.
struct MenuLiteral {
    const char* text;
    const char* literal;
};

// Rows 0 to 2 of bs2bProfile; row 3 ("User Defined") writes the cut
// frequency and the feed level instead of a profile.
inline constexpr std::array kBs2bProfiles { "default", "cmoy", "jmeier" };
inline constexpr Integer kBs2bUserDefined = 3;

// Rows of AResampleDitherMethod and their dither_method values.
inline constexpr std::array<MenuLiteral, 11> kResampleDitherMethods { {
    { "Default", "0" },
    { "Rectangular Dither", "rectangular" },
    { "Triangular Dither", "triangular" },
    { "Triangular Dither with high pass", "triangular_hp" },
    { "Lipshitz noise shaping dither", "lipshitz" },
    { "Shibata noise shaping dither", "shibata" },
    { "Low Shibata noise shaping dither", "low_shibata" },
    { "High Shibata noise shaping dither", "high_shibata" },
    { "F-Weighted noise shaping dither", "f_weighted" },
    { "Modified-e-weighted noise shaping dither", "modified_e_weighted" },
    { "Improved-e-weighted noise shaping dither", "improved_e_weighted" },
} };
// Rows of AResampleFilterType (row 0 keeps the resampler's own filter).
inline constexpr std::array kResampleFilterTypes { "", "cubic", "blackman_nuttall", "kaiser" };
// Rows of AResampleDitherSamples (row 0 sets no sample bits).
inline constexpr std::array kResampleOutputSampleBits { "", "8", "16", "24", "32", "64" };
// The aresample values that the filter leaves out, being the resampler's own.
inline constexpr Integer kResampleDefaultDitherScale = 100; // hundredths
inline constexpr Integer kResampleDefaultFilterSize = 32;
inline constexpr Integer kResampleDefaultPhaseShift = 10;
inline constexpr Integer kResampleDefaultCutoff = 97; // hundredths
// The texts the sync combo box offers; the number each begins with is the
// async value (0: none).
inline constexpr std::array kResampleAsyncOffers { "0 (no compensation is applied)", "1 (enable filling and trimming)",
    "11025Hz", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz" };

// The timestamp expressions the "Set Audio PTS" combo box offers; a label in
// square brackets may follow the expression.
inline constexpr std::array kSetAudioPtsOffers { "0.25*PTS  [Time Lapse x4]", "2.0*PTS  [Slow down x2]",
    "N/(25*TB)  [Fixed rate of 25 FPS]", "PTS-STARTPTS " };

// Placeholders the runner fills after a measuring pass.
inline constexpr char kLufsPlaceholder[] = "***LUFS***";
inline constexpr char kLoudnormPlaceholder[] = "***LOUDNORM***";

} // namespace FilterTables
