#include "model/FilterTables.h"
#include "model/FilterObject.h"

namespace FilterTables {

const std::array<FilterTypeInfo, kFilterTypeCount> kFilterTypes { {
    { FilterType::BackgroundBlur, "Background Blur", FilterKind::Video, nullptr },
    { FilterType::Boxblur, "Boxblur", FilterKind::Video, nullptr },
    { FilterType::SmartBlur, "Smart Blur", FilterKind::Video, nullptr },
    { FilterType::UnSharpen, "(Un)Sharpen", FilterKind::Video, nullptr },
    { FilterType::ColorBalance, "Color Balance", FilterKind::Video, nullptr },
    { FilterType::ColorCurves, "Color Curves", FilterKind::Video, nullptr },
    { FilterType::ColorHistogramEq, "Color Histogram EQ", FilterKind::Video, nullptr },
    { FilterType::ColorSpace, "Color Space", FilterKind::Video, nullptr },
    { FilterType::ConvertColorMatrix, "Convert Color Matrix", FilterKind::Video, nullptr },
    { FilterType::Lut3D, "LUT 3D", FilterKind::Video, nullptr },
    { FilterType::Normalize, "Normalize", FilterKind::Video, nullptr },
    { FilterType::SetParams, "Set Params", FilterKind::Video, nullptr },
    { FilterType::Tonemap, "Tonemap", FilterKind::Video, nullptr },
    { FilterType::PixelFormat, "Pixel Format", FilterKind::Video, nullptr },
    { FilterType::Negate, "Negate", FilterKind::Video, "Negate/Invert" },
    { FilterType::BobWeaverDeinterlacing, "Bob Weaver Deinterlacing", FilterKind::Video, nullptr },
    { FilterType::DeinterlaceNeuralNetwork, "Deinterlace Neural Network", FilterKind::Video, nullptr },
    { FilterType::Dejudder, "Dejudder", FilterKind::Video, nullptr },
    { FilterType::Detelecine, "Detelecine", FilterKind::Video, nullptr },
    { FilterType::DeinterleaveFields, "(De)interleave Fields", FilterKind::Video, nullptr },
    { FilterType::ExtractField, "Extract Field", FilterKind::Video, nullptr },
    { FilterType::Fieldorder, "Fieldorder", FilterKind::Video, nullptr },
    { FilterType::KernelDeinterlacing, "Kernel Deinterlacing", FilterKind::Video, nullptr },
    { FilterType::MotionCompensationDeinterlacing, "Motion-compensation Deinterlacing", FilterKind::Video, nullptr },
    { FilterType::TemporalFieldInterlacing, "Temporal Field Interlacing", FilterKind::Video, nullptr },
    { FilterType::Telecine, "Telecine", FilterKind::Video, nullptr },
    { FilterType::Telecine2, "Telecine2", FilterKind::Video, nullptr },
    { FilterType::W3fDeinterlacingFilter, "W3F Deinterlacing Filter", FilterKind::Video, nullptr },
    { FilterType::Yadif, "Yadif", FilterKind::Video, nullptr },
    { FilterType::Denoise3D, "3D Denoise", FilterKind::Video, nullptr },
    { FilterType::AdTempAveragingDenoiser, "Ad.Temp.Averaging Denoiser", FilterKind::Video,
        "Adapt Temp Averaging Denoiser" },
    { FilterType::BlockMatchingDenoiser, "Block-Matching Denoiser", FilterKind::Video, nullptr },
    { FilterType::DenoiseFrames2dDct, "Denoise Frames (2D DCT)", FilterKind::Video, nullptr },
    { FilterType::DenoiseNLMeans, "Denoise NL Means", FilterKind::Video, nullptr },
    { FilterType::RemoveGrain, "Remove Grain", FilterKind::Video, nullptr },
    { FilterType::OvercomplWaveletDenoiser, "Overcompl.Wavelet Denoiser", FilterKind::Video, nullptr },
    { FilterType::Vaguedenoiser, "Vaguedenoiser", FilterKind::Video, "Vague Denoiser" },
    { FilterType::DrawText, "Draw Text", FilterKind::Video, nullptr },
    { FilterType::RenderTimecode, "Render Timecode", FilterKind::Video, nullptr },
    { FilterType::HqMagnification, "HQ magnification/scaling", FilterKind::Video, nullptr },
    { FilterType::Scale, "Scale", FilterKind::Video, nullptr },
    { FilterType::Zscale, "Zscale", FilterKind::Video, nullptr },
    { FilterType::EdgeDetect, "Edge Detect", FilterKind::Video, nullptr },
    { FilterType::Gradfun, "Gradfun", FilterKind::Video, nullptr },
    { FilterType::VideoFadeInOut, "Video Fade-In/Out", FilterKind::Video, nullptr },
    { FilterType::VideoReverse, "Video Reverse", FilterKind::Video, nullptr },
    { FilterType::Vignette, "Vignette", FilterKind::Video, nullptr },
    { FilterType::VideoNoise, "Video Noise", FilterKind::Video, nullptr },
    { FilterType::ConvertStereo3D, "Convert Stereo 3D", FilterKind::Video, nullptr },
    { FilterType::Convert360Video, "Convert 360 Video", FilterKind::Video, nullptr },
    { FilterType::FramePack3D, "FramePack (3D)", FilterKind::Video, nullptr },
    { FilterType::Cropping, "Cropping", FilterKind::Video, nullptr },
    { FilterType::Padding, "Padding", FilterKind::Video, nullptr },
    { FilterType::PadFrames, "Pad Frames", FilterKind::Video, nullptr },
    { FilterType::Rotate, "Rotate", FilterKind::Video, nullptr },
    { FilterType::Deblock, "Deblock", FilterKind::Video, nullptr },
    { FilterType::Deflicker, "Deflicker", FilterKind::Video, nullptr },
    { FilterType::Delogo, "Delogo", FilterKind::Video, nullptr },
    { FilterType::Deshake, "Deshake", FilterKind::Video, nullptr },
    { FilterType::VideoStabilization, "Video Stabilization", FilterKind::Video, nullptr },
    { FilterType::Photosensitivity, "Photosensitivity", FilterKind::Video, nullptr },
    { FilterType::BlackframeDetection, "Blackframe Detection", FilterKind::Video, nullptr },
    { FilterType::Decimate, "Decimate", FilterKind::Video, nullptr },
    { FilterType::Framestep, "Framestep", FilterKind::Video, nullptr },
    { FilterType::FrameRateInterpolating, "Frame Rate (by Interpolating)", FilterKind::Video, nullptr },
    { FilterType::FrameRateMotionInterpolation, "Frame Rate Motion Interpolation", FilterKind::Video, nullptr },
    { FilterType::Fps, "FPS", FilterKind::Video, nullptr },
    { FilterType::MpDecimate, "MPDecimate", FilterKind::Video, nullptr },
    { FilterType::TimeTrimmer, "Time Trimmer", FilterKind::Video, nullptr },
    { FilterType::SetDar, "Set DAR", FilterKind::Video, nullptr },
    { FilterType::SetSar, "Set SAR", FilterKind::Video, nullptr },
    { FilterType::SetVideoPts, "Set Video PTS", FilterKind::Video, nullptr },
    { FilterType::EnhancedLbg, "Enhanced LBG", FilterKind::Video, nullptr },
    { FilterType::Overlay, "Overlay", FilterKind::Video, nullptr },
    { FilterType::ImageFx, "ImageFX", FilterKind::Video, nullptr },
    { FilterType::ColorEqAdjustment, "Color EQ Adjustment", FilterKind::Video, nullptr },
    { FilterType::Vibrance, "Vibrance", FilterKind::Video, nullptr },
    { FilterType::AdjustVolume, "Adjust Volume", FilterKind::Audio, nullptr },
    { FilterType::AudioDelay, "Audio Delay", FilterKind::Audio, nullptr },
    { FilterType::DcShift, "DC Shift", FilterKind::Audio, nullptr },
    { FilterType::Declick, "Declick", FilterKind::Audio, nullptr },
    { FilterType::Exciter, "Exciter", FilterKind::Audio, nullptr },
    { FilterType::AudioFadeInFadeOut, "Audio Fade-In Fade-Out", FilterKind::Audio, nullptr },
    { FilterType::AudioMerge, "Audio Merge", FilterKind::Audio, nullptr },
    { FilterType::AudioTempo, "Audio Tempo", FilterKind::Audio, nullptr },
    { FilterType::AudioReverse, "Audio Reverse", FilterKind::Audio, nullptr },
    { FilterType::BauerStereoToBinaural, "Bauer stereo to binaural", FilterKind::Audio, nullptr },
    { FilterType::ChannelMapping, "Channel Mapping", FilterKind::Audio, nullptr },
    { FilterType::DynamicNormalizer, "Dynamic Normalizer", FilterKind::Audio, nullptr },
    { FilterType::Earwax, "Earwax", FilterKind::Audio, nullptr },
    { FilterType::EbuR128, "EBU R128", FilterKind::Audio, nullptr },
    { FilterType::LoudnessNormalization, "Loudness Normalization", FilterKind::Audio, nullptr },
    { FilterType::Resample, "Resample", FilterKind::Audio, nullptr },
    { FilterType::SetAudioPts, "Set Audio PTS", FilterKind::Audio, nullptr },
} };

namespace {

    constexpr auto FL = &FilterObject::ChannelMappingFL;
    constexpr auto FR = &FilterObject::ChannelMappingFR;
    constexpr auto FC = &FilterObject::ChannelMappingFC;
    constexpr auto ML = &FilterObject::ChannelMappingML;
    constexpr auto MR = &FilterObject::ChannelMappingMR;
    constexpr auto MC = &FilterObject::ChannelMappingMC;
    constexpr auto BL = &FilterObject::ChannelMappingBL;
    constexpr auto BR = &FilterObject::ChannelMappingBR;

} // namespace

const std::array<ChannelMapLayout, kChannelMapLayoutCount> kChannelMapLayouts { {
    { "Mono", "mono", { FC }, 1 },
    { "Stereo", "stereo", { FL, FR }, 2 },
    { "2.1", "2.1", { FL, FR, FC }, 3 },
    { "3.0", "3.0", { FL, FR, FC }, 3 },
    { "3.0 (back)", "3.0(back)", { FL, FR, MC }, 3 },
    { "4.0", "4.0", { FL, FR, FC, MC }, 4 },
    { "Quad", "quad", { FL, FR, ML, MR }, 4 },
    { "Quad (side)", "quad(side)", { FL, FR, ML, MR }, 4 },
    { "3.1", "3.1", { FL, FR, FC, MC }, 4 },
    { "5.0", "5.0", { FL, FR, FC, ML, MR }, 5 },
    { "5.0 (side)", "5.0(side)", { FL, FR, FC, ML, MR }, 5 },
    { "4.1", "4.1", { FL, FR, FC, MC, BL }, 5 },
    { "5.1", "5.1", { FL, FR, FC, MC, ML, MR }, 6 },
    { "5.1 (side)", "5.1(side)", { FL, FR, FC, MC, ML, MR }, 6 },
    { "6.0", "6.0", { FL, FR, FC, MC, ML, MR }, 6 },
    { "6.0 (front)", "6.0(front)", { FL, FR, FC, MC, ML, MR }, 6 },
    { "6.1", "6.1", { FL, FR, FC, MC, BL, ML, MR }, 7 },
    { "6.1 (front)", "6.1(front)", { FL, FR, FC, ML, MR, BL, BR }, 7 },
    { "7.0", "7.0", { FL, FR, FC, BL, BR, ML, MR }, 7 },
    { "7.0 (front)", "7.0(front)", { FL, FR, FC, ML, MR, BL, BR }, 7 },
    { "7.1", "7.1", { FL, FR, FC, MC, BL, BR, ML, MR }, 8 },
    { "7.1 (wide)", "7.1(wide)", { FL, FR, FC, MC, BL, BR, ML, MR }, 8 },
    { "7.1 (wide-side)", "7.1(wide-side)", { FL, FR, FC, MC, ML, MR, BL, BR }, 8 },
    { "Down Mix", "downmix", { FL, FR }, 2 },
} };

const FilterTypeInfo& info(FilterType type) { return kFilterTypes[std::size_t(type)]; }

QString nameOf(FilterType type) { return QString::fromLatin1(info(type).name); }

QString kindText(FilterKind kind) { return QString::fromLatin1(kind == FilterKind::Video ? kKindVideo : kKindAudio); }

QString menuTextOf(FilterType type)
{
    const auto& row = info(type);
    return QString::fromLatin1(row.menuText ? row.menuText : row.name);
}

std::optional<FilterType> typeFromName(QStringView name)
{
    for (const auto& row : kFilterTypes)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.type;
    return std::nullopt;
}

bool isType(const FilterObject& entry, FilterType type)
{
    return entry.filterType.compare(QLatin1String(info(type).name), Qt::CaseInsensitive) == 0;
}

bool countsAsVideoFilter(const FilterObject& entry)
{
    return entry.filterKind.compare(QLatin1String(kKindVideo), Qt::CaseInsensitive) == 0
        && !isType(entry, FilterType::TimeTrimmer);
}

bool countsAsAudioFilter(const FilterObject& entry)
{
    return entry.filterKind.compare(QLatin1String(kKindAudio), Qt::CaseInsensitive) == 0;
}

int frameHeight(QStringView resolution)
{
    const qsizetype x = resolution.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return 0;
    bool number = false;
    const int height = resolution.mid(x + 1).trimmed().toInt(&number);
    return number && height > 0 ? height : 0;
}

bool stereo3dOutputFits(Integer inputRow, Integer outputRow, QStringView resolution)
{
    if (outputRow != kStereo3dHdmiRow)
        return true;
    const QLatin1String input(Rows::literal(kStereo3dInput, inputRow));
    const bool halfHeight = input.startsWith(QLatin1String("ab")) || input.startsWith(QLatin1String("ir"));
    const int viewHeight = frameHeight(resolution) / (halfHeight ? 2 : 1);
    return viewHeight == 720 || viewHeight == 1080;
}

} // namespace FilterTables
