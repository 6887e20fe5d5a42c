// The subtitle and filter menus of the add-section buttons.

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace Functions {

using FilterTables::FilterKind;
using FilterTables::FilterType;
using FilterTables::FilterTypeInfo;

void showMenuSubtitles(Integer x, Integer y)
{
    const BatchItem item = selectedItem();
    if (!item)
        return;
    PopupMenuRequest request;
    request.entries = { { QStringLiteral("Hardburn Subtitles") }, { QStringLiteral("Soft Subtitles") },
        PopupMenuEntry::separatorEntry() };
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.isEmpty())
        return;
    const bool hard = chosen.last() == QLatin1String("Hardburn Subtitles");
    if (!hard && chosen.last() != QLatin1String("Soft Subtitles"))
        return;
    if (item->EncodeVideoStreamsObjects.empty()) {
        DialogService::message(QStringLiteral(
            "There is no video stream available.\n\nSubtitles can only added when a video stream is present."));
        return;
    }
    const QString charset
        = Preferences::subsCharsetEncodings().value(int(Preferences::shared().PrefSubsCharsetEncoding));
    auto subtitle = std::make_shared<SubtitleObject>();
    if (hard) {
        // Both checks run, so the user hears of every reason at once.
        bool refused = false;
        if (TextRules::equals(item->EncodeVideoStreamsObjects.front()->codec, u"PassThru")) {
            DialogService::message(QStringLiteral(
                "Video Passthru is enabled.\n\nYou cannot hard burn a subtitle when video passthru is enabled."));
            refused = true;
        }
        for (const auto& existing : item->EncodeSubtitleObjects) {
            if (existing && TextRules::equals(existing->Type, u"Hard")) {
                DialogService::message(QStringLiteral("There is already a hardburning subtitle."));
                refused = true;
                break;
            }
        }
        if (refused)
            return;
        subtitle->Type = QStringLiteral("Hard");
        subtitle->HardburningUseExternalFile = true;
        subtitle->CharsetEncoding = charset;
    } else {
        subtitle->Type = QStringLiteral("Soft");
        subtitle->ExternalSubtitleCharEncoding = charset;
    }
    item->EncodeSubtitleObjects.push_back(subtitle);
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return;
    // The new subtitle's row is the last subtitle row.
    for (Integer i = main.filterStackView.count() - 1; i >= 0; --i) {
        const StackViewItem* row = main.filterStackView.item(i);
        if (!row->tag.startsWith(u'S', Qt::CaseInsensitive))
            continue;
        Properties::selectedSubtitleStream = TextRules::integerValue(QStringView(row->tag).mid(1));
        auto& window = FormWindow::instance<WindowSettings>();
        window.setTitle(row->title);
        if (TextRules::contains(row->title, u"(Hard)")) {
            Load_WindowHardSubtitleOptions(Properties::selectedBatch, Properties::selectedSubtitleStream);
            window.PagePanel1.setPanelIndex(WindowSettings::kHardSubtitlePage);
            window.ResizeWindow(540, 605);
        } else {
            Load_WindowSoftSubtitleOptions(Properties::selectedBatch, Properties::selectedSubtitleStream);
            window.PagePanel1.setPanelIndex(WindowSettings::kSoftSubtitlePage);
            window.ResizeWindow(540, 475);
        }
        window.show();
        break;
    }
}

namespace {

    using T = FilterType;

    struct FilterMenuGroup {
        const char16_t* caption; // a submenu's caption; nullptr: entries of the menu itself
        std::initializer_list<FilterType> entries;
    };

    // The "Add Video Filter" menu: submenus by purpose, then five entries of
    // its own.
    const FilterMenuGroup kVideoFilterMenu[] {
        { u"Blur/Sharpen", { T::BackgroundBlur, T::Boxblur, T::SmartBlur, T::UnSharpen } },
        { u"Color Adjustments",
            { T::ColorBalance, T::ColorCurves, T::ColorHistogramEq, T::ColorSpace, T::ConvertColorMatrix, T::Lut3D,
                T::Normalize, T::SetParams, T::Tonemap, T::PixelFormat, T::Negate } },
        { u"Deinterlace/Telecine",
            { T::BobWeaverDeinterlacing, T::DeinterlaceNeuralNetwork, T::Dejudder, T::Detelecine,
                T::DeinterleaveFields, T::ExtractField, T::Fieldorder, T::KernelDeinterlacing,
                T::MotionCompensationDeinterlacing, T::TemporalFieldInterlacing, T::Telecine, T::Telecine2,
                T::W3fDeinterlacingFilter, T::Yadif } },
        { u"Denoise",
            { T::Denoise3D, T::AdTempAveragingDenoiser, T::BlockMatchingDenoiser, T::DenoiseFrames2dDct,
                T::DenoiseNLMeans, T::RemoveGrain, T::OvercomplWaveletDenoiser, T::Vaguedenoiser } },
        { u"Draw", { T::DrawText, T::RenderTimecode } },
        { u"Scale", { T::HqMagnification, T::Scale, T::Zscale } },
        { u"Effects", { T::EdgeDetect, T::Gradfun, T::VideoFadeInOut, T::VideoReverse, T::Vignette, T::VideoNoise } },
        { u"3D/360", { T::ConvertStereo3D, T::Convert360Video, T::FramePack3D } },
        { u"Edit",
            { T::Cropping, T::Padding, T::PadFrames, T::Rotate, T::Deblock, T::Deflicker, T::Delogo, T::Deshake,
                T::VideoStabilization, T::Photosensitivity } },
        { u"Frames",
            { T::BlackframeDetection, T::Decimate, T::Framestep, T::FrameRateInterpolating,
                T::FrameRateMotionInterpolation, T::Fps, T::MpDecimate, T::TimeTrimmer } },
        { nullptr, { T::SetDar, T::SetSar, T::SetVideoPts, T::EnhancedLbg, T::Overlay } },
    };

    const FilterMenuGroup kAudioFilterMenu[] {
        { nullptr,
            { T::AdjustVolume, T::AudioDelay, T::DcShift, T::Declick, T::Exciter, T::AudioFadeInFadeOut,
                T::AudioMerge, T::AudioTempo, T::AudioReverse, T::BauerStereoToBinaural, T::ChannelMapping,
                T::DynamicNormalizer, T::Earwax, T::EbuR128, T::LoudnessNormalization, T::Resample,
                T::SetAudioPts } },
    };

    PopupMenuEntry filterMenu(const QString& caption, std::span<const FilterMenuGroup> groups)
    {
        PopupMenuEntry menu { caption, {} };
        for (const FilterMenuGroup& group : groups) {
            QList<PopupMenuEntry> entries;
            for (const FilterType type : group.entries)
                entries << PopupMenuEntry { FilterTables::menuTextOf(type), {} };
            if (group.caption)
                menu.submenu << PopupMenuEntry { QString::fromUtf16(group.caption), entries };
            else
                menu.submenu << entries;
        }
        return menu;
    }

    // The values a new filter of a kind starts with, where they differ from
    // the field's default; the text is read as the field's type.
    struct StartValue {
        FilterType type;
        const char* field;
        const char16_t* value;
    };

    constexpr StartValue kStartValues[] {
        // Edit
        { T::Rotate, "RotateBilinearInterpolation", u"true" },
        { T::Deblock, "deblockfiltertype", u"1" },
        { T::Deblock, "deblockBlockSize", u"8" },
        { T::Deblock, "deblockAlphaThreshold", u"98" },
        { T::Deblock, "deblockBetaThreshold", u"5" },
        { T::Deblock, "deblockDeltaThreshold", u"5" },
        { T::Deblock, "deblockGammaThreshold", u"5" },
        { T::Deflicker, "DeflickerMode", u"4" },
        { T::Deflicker, "DeflickerSize", u"5" },
        { T::Delogo, "DelogoTop", u"1" },
        { T::Delogo, "DelogoLeft", u"1" },
        { T::Delogo, "DelogoWidth", u"100" },
        { T::Delogo, "DelogoHeight", u"100" },
        { T::Deshake, "DeShakeLeft", u"-1" },
        { T::Deshake, "DeShakeTop", u"-1" },
        { T::Deshake, "DeShakeWidth", u"-1" },
        { T::Deshake, "DeShakeHeight", u"-1" },
        { T::Deshake, "DeShakeBlockSize", u"8" },
        { T::Deshake, "DeShakeContrast", u"125" },
        { T::Deshake, "DeShakeEdge", u"3" },
        { T::VideoStabilization, "VidStabShakiness", u"5" },
        { T::VideoStabilization, "VidStabAccuracy", u"15" },
        { T::VideoStabilization, "VidStabStepsize", u"6" },
        { T::VideoStabilization, "VidStabMincontrast", u"30" },
        { T::VideoStabilization, "VidStabTripod", u"0" },
        { T::VideoStabilization, "VidStabSmoothing", u"10" },
        { T::VideoStabilization, "VidStabOptalgo", u"0" },
        { T::VideoStabilization, "VidStabMaxshift", u"-1" },
        { T::VideoStabilization, "VidStabMaxangle", u"-1" },
        { T::VideoStabilization, "VidStabCrop", u"0" },
        { T::VideoStabilization, "VidStabInvert", u"false" },
        { T::VideoStabilization, "VidStabRelative", u"false" },
        { T::VideoStabilization, "VidStabZoom", u"100" },
        { T::VideoStabilization, "VidStabOptZoom", u"1" },
        { T::VideoStabilization, "VidStabZoomspeed", u"25" },
        { T::VideoStabilization, "VidStabInterpol", u"2" },
        { T::VideoStabilization, "VidStabVirtualTripod", u"false" },
        // Frames, and the entries beside them
        { T::BlackframeDetection, "BlackDetectPixThreshold", u"10" },
        { T::BlackframeDetection, "BlackDetectPicThreshold", u"98" },
        { T::BlackframeDetection, "BlackDetectFramesCount", u"200" },
        { T::Decimate, "decimatecycle", u"5" },
        { T::Decimate, "decimatedupthresh", u"11" },
        { T::Decimate, "decimatescthresh", u"15" },
        { T::Framestep, "FramestepStep", u"1" },
        { T::FrameRateInterpolating, "FramerateInterpStart", u"15" },
        { T::FrameRateInterpolating, "FramerateInterpEnd", u"240" },
        { T::FrameRateInterpolating, "FramerateScene", u"7" },
        { T::FrameRateInterpolating, "FramerateSceneChange", u"true" },
        { T::FrameRateMotionInterpolation, "minterpolatembsize", u"2" },
        { T::FrameRateMotionInterpolation, "minterpolatesearchparam", u"3" },
        { T::FrameRateMotionInterpolation, "minterpolatemimode", u"2" },
        { T::FrameRateMotionInterpolation, "minterpolatememode", u"1" },
        { T::FrameRateMotionInterpolation, "minterpolatememe", u"7" },
        { T::FrameRateMotionInterpolation, "minterpolatescd", u"1" },
        { T::FrameRateMotionInterpolation, "minterpolatescdthreshold", u"5" },
        { T::TimeTrimmer, "CutTimerStart", u"0" },
        { T::TimeTrimmer, "CutTimerEnd", u"60" },
        { T::SetDar, "SetDAR", u"1:1" },
        { T::SetSar, "SetSAR", u"1:1" },
        { T::SetVideoPts, "SetPTSValue", u"0.25*PTS [Time lapse x4]" },
        { T::EnhancedLbg, "elbgLength", u"256" },
        { T::EnhancedLbg, "elbgSteps", u"1" },
        { T::EnhancedLbg, "elbgSeed", u"-1" },
        // Audio
        { T::AdjustVolume, "Volume", u"0" },
        { T::AdjustVolume, "VolumeClipping", u"true" },
        { T::DcShift, "ADCShift", u"0" },
        { T::DcShift, "ADCLimiter", u"0" },
        { T::AudioMerge, "AmergeLayOut", u"0" },
        { T::AudioMerge, "AMerge0", u"0" },
        { T::AudioMerge, "AMerge1", u"0" },
        { T::AudioMerge, "AMerge2", u"0" },
        { T::AudioMerge, "Amerge3", u"0" },
        { T::AudioMerge, "Amerge4", u"0" },
        { T::AudioMerge, "Amerge5", u"0" },
        { T::AudioMerge, "Amerge6", u"0" },
        { T::AudioMerge, "Amerge7", u"0" },
        { T::AudioTempo, "Atempo", u"100" },
        { T::AudioReverse, "AudioReverse", u"true" },
        { T::ChannelMapping, "ChannelMappingLayout", u"1" },
        { T::ChannelMapping, "ChannelMappingFL", u"0" },
        { T::ChannelMapping, "ChannelMappingFR", u"1" },
        { T::DynamicNormalizer, "DynaudnormF", u"500" },
        { T::DynamicNormalizer, "DynaudnormG", u"31" },
        { T::DynamicNormalizer, "DynaudnormP", u"95" },
        { T::DynamicNormalizer, "DynaudnormM", u"10" },
        { T::DynamicNormalizer, "DynaudnormR", u"0" },
        { T::DynamicNormalizer, "DynaudnormN", u"true" },
        { T::DynamicNormalizer, "DynaudnormB", u"false" },
        { T::Earwax, "Earwax", u"true" },
        { T::EbuR128, "EBUR128", u"0" },
        { T::Resample, "AResampleDitherScale", u"100" },
        { T::Resample, "AResampleFilterScale", u"32" },
        { T::Resample, "AResamplePhaseShift", u"10" },
        { T::Resample, "AResampleCutoff", u"97" },
        { T::Resample, "AResampleAsync", u"0 (no compensation is applied)" },
        { T::SetAudioPts, "aSetPTSValue", u"0.25*PTS [Time lapse x4]" },
        // Color Adjustments
        { T::ColorBalance, "ColorBalanceRS", u"0" },
        { T::ColorBalance, "ColorBalanceRM", u"0" },
        { T::ColorBalance, "ColorBalanceRH", u"0" },
        { T::ColorBalance, "ColorBalanceBS", u"0" },
        { T::ColorBalance, "ColorBalanceBM", u"0" },
        { T::ColorBalance, "ColorBalanceBH", u"0" },
        { T::ColorBalance, "ColorBalanceGS", u"0" },
        { T::ColorBalance, "ColorBalanceGM", u"0" },
        { T::ColorBalance, "ColorBalanceGH", u"0" },
        { T::ColorHistogramEq, "HisteqStrength", u"20" },
        { T::ColorHistogramEq, "HisteqIntensity", u"21" },
        { T::ColorSpace, "ColorSpaceInAll", u"1" },
        { T::ColorSpace, "ColorSpaceOutAll", u"1" },
        { T::Lut3D, "LUT3DMode", u"0" },
        { T::Tonemap, "TonemapType", u"1" },
        { T::Tonemap, "TonemapTune", u"100" },
        { T::Tonemap, "TonemapDesaturation", u"200" },
        { T::Tonemap, "TonemapPeak", u"100" },
        { T::PixelFormat, "FormatPixelFormat", u"yuv420p" },
        // 3D/360
        { T::FramePack3D, "FramePackFormat", u"0" },
        // Deinterlace/Telecine
        { T::BobWeaverDeinterlacing, "bwdifMode", u"1" },
        { T::BobWeaverDeinterlacing, "bwdifParity", u"2" },
        { T::BobWeaverDeinterlacing, "bwdifdeint", u"0" },
        { T::DeinterlaceNeuralNetwork, "NnediPscrn", u"2" },
        { T::Detelecine, "DeTelecineFirstField", u"0" },
        { T::Detelecine, "DeTelecinePatern", u"23" },
        { T::Detelecine, "DeTelecineStartFrame", u"0" },
        { T::Fieldorder, "FieldOrder", u"0" },
        { T::MotionCompensationDeinterlacing, "MCDeintQP", u"1" },
        { T::Telecine, "TelecineDecimate", u"true" },
        // Denoise
        { T::Denoise3D, "hqdn3dLumaSpatial", u"4" },
        { T::Denoise3D, "hqdn3dLumatmp", u"3" },
        { T::Denoise3D, "hqdn3dChromaSpatial", u"6" },
        { T::Denoise3D, "hqdn3dchromatmp", u"4" },
        { T::AdTempAveragingDenoiser, "atadenoiseA1", u"2" },
        { T::AdTempAveragingDenoiser, "atadenoiseB1", u"4" },
        { T::AdTempAveragingDenoiser, "atadenoiseA2", u"2" },
        { T::AdTempAveragingDenoiser, "atadenoiseB2", u"4" },
        { T::AdTempAveragingDenoiser, "atadenoiseA3", u"2" },
        { T::AdTempAveragingDenoiser, "atadenoiseB3", u"4" },
        { T::AdTempAveragingDenoiser, "atadenoiseS", u"33" },
        { T::OvercomplWaveletDenoiser, "OwDenoiseDepth", u"8" },
        { T::OvercomplWaveletDenoiser, "OwDenoiseLumaStrength", u"1" },
        { T::OvercomplWaveletDenoiser, "OwDenoiseChromaStrength", u"1" },
        { T::Vaguedenoiser, "VaguedenoiserMethode", u"2" },
        { T::Vaguedenoiser, "VaguedenoiserNsteps", u"6" },
        { T::Vaguedenoiser, "VaguedenoiserPercent", u"85" },
        { T::Vaguedenoiser, "VaguedenoiserPlanes", u"0" },
        { T::Vaguedenoiser, "VaguedenoiserThreshold", u"2" },
        // Blur/Sharpen
        { T::BackgroundBlur, "BlurBackgroundBlurStrength", u"40" },
        { T::Boxblur, "BoxBlurLumaRadius", u"2" },
        { T::Boxblur, "BoxBlurLumaPower", u"2" },
        { T::SmartBlur, "SmartblurLumaRadius", u"0" },
        { T::SmartBlur, "SmartblurLumaStrength", u"100" },
        { T::SmartBlur, "SmartblurLumaThreshold", u"30" },
        { T::SmartBlur, "SmartblurChromaRadius", u"0" },
        { T::SmartBlur, "SmartblurChromaStrength", u"100" },
        { T::SmartBlur, "SmartblurChromaThreshold", u"30" },
        { T::UnSharpen, "Unsharpenlumamsizex", u"5" },
        { T::UnSharpen, "Unsharpenlumamsizey", u"5" },
        { T::UnSharpen, "UnsharpenLumaAmount", u"60" },
        { T::UnSharpen, "UnsharpenChromamsizex", u"5" },
        { T::UnSharpen, "UnsharpenChromamsizey", u"5" },
        { T::UnSharpen, "UnsharpenChromaAmount", u"60" },
        // Scale (the sizes follow from the item, see applyItemStartValues)
        { T::HqMagnification, "hqxScale", u"1" },
        { T::Zscale, "ZscaleFilter", u"1" },
        // Effects
        { T::EdgeDetect, "EdgeDetectLow", u"7" },
        { T::EdgeDetect, "EdgeDetectHigh", u"19" },
        { T::EdgeDetect, "EdgeDetectMode", u"1" },
        { T::Gradfun, "GradfunStrength", u"120" },
        { T::Gradfun, "GradfunRadius", u"1600" },
        { T::VideoReverse, "VideoReverse", u"true" },
        { T::Vignette, "VignetteAngle", u"70" },
        // Draw
        { T::DrawText, "DrawTextText", u"Type here your text" },
        { T::DrawText, "DrawTextAlpha", u"100" },
        { T::DrawText, "DrawTextPosX", u"0" },
        { T::DrawText, "DrawTextPosY", u"0" },
        { T::DrawText, "DrawTextSize", u"22" },
        { T::DrawText, "DrawTextFont", u"Arial Unicode" },
        { T::RenderTimecode, "RenderTimecodeFontSize", u"20" },
        { T::RenderTimecode, "RenderTimeCodeStart", u"09:57:00:00" },
        { T::RenderTimecode, "RenderTimecodeOpacity", u"100" },
    };

    void applyStartValues(FilterObject& filter, FilterType type)
    {
        for (const StartValue& start : kStartValues) {
            if (start.type == type)
                Fields::set(filter, QString::fromLatin1(start.field), QVariant(QString::fromUtf16(start.value)));
        }
    }

    // The start values that follow from the item: the frame rate of the rate
    // changers, the frame size of the scalers. Only the passthru check has let
    // these video kinds through, so the item has a first output video stream.
    void applyItemStartValues(FilterObject& filter, FilterType type, batchObject& item)
    {
        const VideoObject* stream
            = item.EncodeVideoStreamsObjects.empty() ? nullptr : item.EncodeVideoStreamsObjects.front().get();
        // The output rate where one is set, else the source's; a unit after
        // the number is not copied.
        const auto frameRate = [&] {
            const double output = stream ? TextRules::numberValue(stream->fps) : 0.0;
            return TextRules::numberText(output > 0 ? output : TextRules::numberValue(item.VideoFPS));
        };
        // Width and height of a "1920X1080" text: the number before the first
        // x (either case) and the one after it.
        const auto size = [](const QString& text) {
            const qsizetype x = text.indexOf(u'x', 0, Qt::CaseInsensitive);
            return std::pair { x < 0 ? Integer(0) : TextRules::integerValue(QStringView(text).left(x)),
                TextRules::integerValue(QStringView(text).mid(x + 1)) };
        };
        switch (type) {
        case FilterType::FrameRateInterpolating:
            filter.FramerateFPS = frameRate();
            break;
        case FilterType::FrameRateMotionInterpolation:
            filter.minterpolateFPS = frameRate();
            break;
        case FilterType::Fps:
            filter.FPS = frameRate();
            break;
        case FilterType::Scale:
            std::tie(filter.ScaleWidth, filter.ScaleHeight) = size(item.VideoResolution);
            break;
        case FilterType::Zscale:
            if (!stream || TextRules::equals(stream->resolution, u"Original")
                || TextRules::equals(stream->resolution, u"Ignore")) {
                std::tie(filter.ZscaleWidth, filter.ZscaleHeight) = size(item.VideoResolution);
            } else {
                filter.ZscaleWidth = TextRules::integerValue(stream->resolutionX);
                filter.ZscaleHeight = TextRules::integerValue(stream->resolutionY);
            }
            break;
        case FilterType::ColorBalance:
        case FilterType::ColorCurves:
        case FilterType::ColorHistogramEq:
        case FilterType::EdgeDetect:
            // These filters work on planar 8-bit YUV; a pixel format the user
            // chose is kept ("Default", the first row of the video window's
            // popup, and a preset's "Original" choose none).
            if (stream
                && (stream->PixelFormat.isEmpty() || TextRules::equals(stream->PixelFormat, u"Default")
                    || TextRules::equals(stream->PixelFormat, u"Original")))
                item.EncodeVideoStreamsObjects.front()->PixelFormat = QStringLiteral("YUV420P");
            break;
        default:
            break;
        }
    }

    // Kinds that need a filter the ffmpeg in use may lack: the message that
    // refuses them, empty when the filter is there.
    QString missingFilterMessage(FilterType type)
    {
        if ((type == FilterType::DrawText || type == FilterType::RenderTimecode) && !Properties::drawtextsupport) {
            return QStringLiteral("The selected FFmpeg version does not support the DrawText video filter.\n\n")
                + (type == FilterType::DrawText
                        ? QStringLiteral("If you want to draw text, you need to install a FFmpeg version that "
                                         "support the video DrawText filter.")
                        : QStringLiteral("If you want to Render Timecode, you need to install a FFmpeg version that "
                                         "support the video DrawText filter."));
        }
        if (type == FilterType::MotionCompensationDeinterlacing && !Properties::mcdeintsupport) {
            return QStringLiteral("The selected FFmpeg version does not support the mcdeint video filter.\n\n"
                                  "If you want Motion-compensation Deinterlacing, you need to install a FFmpeg "
                                  "version that supports the video mcdeint filter.");
        }
        return {};
    }

    // After a stabilisation filter: the sharpening that takes back its
    // softness, when the user wants it.
    void offerSharpening(batchObject& item)
    {
        MessageDialogRequest request;
        request.icon = DialogIcon::Caution;
        request.actionCaption = QStringLiteral("Add (Un)sharp filter");
        request.alternateVisible = true;
        request.alternateCaption = QStringLiteral("Do not add");
        request.message = QStringLiteral("The use of the (un)sharp filter is recommended.");
        request.explanation = QStringLiteral("The video stabilization filter can introduce soft blurness.\n"
                                             "The use of the (un)sharp filter can help reducing this.");
        if (DialogService::current().showDialog(request) != DialogButton::Action)
            return;
        auto sharpen = std::make_shared<FilterObject>();
        sharpen->filterKind = QString::fromLatin1(FilterTables::kKindVideo);
        sharpen->filterType = FilterTables::nameOf(FilterType::UnSharpen);
        sharpen->Unsharpenlumamsizex = 5;
        sharpen->Unsharpenlumamsizey = 5;
        sharpen->UnsharpenLumaAmount = 80;
        sharpen->UnsharpenChromamsizex = 3;
        sharpen->UnsharpenChromamsizey = 3;
        sharpen->UnsharpenChromaAmount = 40;
        item.EncodeFilterObjects.push_back(sharpen);
    }

    // The kind a menu caption names (captions are unique, letter case aside).
    std::optional<FilterType> menuChoice(const QString& caption)
    {
        for (const auto groups : { std::span<const FilterMenuGroup>(kVideoFilterMenu),
                 std::span<const FilterMenuGroup>(kAudioFilterMenu) }) {
            for (const FilterMenuGroup& group : groups) {
                for (const FilterType type : group.entries) {
                    if (TextRules::equals(FilterTables::menuTextOf(type), caption))
                        return type;
                }
            }
        }
        return std::nullopt;
    }

} // namespace

namespace {

    // The tail of every add: the sidebar shows the new filter and, when the
    // preferences ask for it, the settings of the item's last filter open.
    void openLastFilterSettings(MainWindowForm& main, const batchObject& item)
    {
        main.populateSettingsListbox();
        if (!Preferences::shared().PrefOpenOptionWindow || item.EncodeFilterObjects.empty())
            return;
        Properties::selectedFilterStream = Integer(item.EncodeFilterObjects.size()) - 1;
        const QString name = item.EncodeFilterObjects.back()->filterType;
        Load_WindowFilterOptions(Properties::selectedBatch, Properties::selectedFilterStream);
        showWindowFilter(name);
        auto& window = FormWindow::instance<WindowFilterSettings>();
        window.setTitle(QStringLiteral("Filter %1 %2").arg(item.EncodeFilterObjects.size()).arg(name));
        window.show();
    }

} // namespace

void showMenuFilters(Integer x, Integer y)
{
    const BatchItem item = selectedItem();
    if (!item)
        return;
    PopupMenuRequest request;
    request.entries = { PopupMenuEntry::separatorEntry(),
        filterMenu(QStringLiteral("Add Video Filter"), kVideoFilterMenu), PopupMenuEntry::separatorEntry(),
        filterMenu(QStringLiteral("Add Audio Filter"), kAudioFilterMenu) };
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.isEmpty())
        return;
    const std::optional<FilterType> type = menuChoice(chosen.last());
    if (!type)
        return;
    const QString name = FilterTables::nameOf(*type);
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    // The editors of cropping and overlays add their own filter.
    if (*type == FilterType::Cropping) {
        main.OpenCroppingWindow();
        return;
    }
    if (*type == FilterType::Overlay) {
        main.OpenOverlayWindow();
        return;
    }
    // A filter this ffmpeg lacks is refused before anything else is asked;
    // after the text drawers the settings of the item's last filter still
    // open as after an add.
    if (const QString missing = missingFilterMessage(*type); !missing.isEmpty()) {
        DialogService::message(missing);
        if (*type == FilterType::MotionCompensationDeinterlacing)
            return;
        openLastFilterSettings(main, *item);
        return;
    }
    // The trimmer cuts copied streams too.
    const bool videoFilter = FilterTables::info(*type).kind == FilterKind::Video;
    if (*type != FilterType::TimeTrimmer
        && (videoFilter ? checkPassThruForVideoFilter(Properties::selectedBatch)
                        : checkPassThruForAudioFilter(Properties::selectedBatch)))
        return;
    if (checkIfAlreadyAdded(name, true))
        return;
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = FilterTables::kindText(FilterTables::info(*type).kind);
    filter->filterType = name;
    applyStartValues(*filter, *type);
    applyItemStartValues(*filter, *type, *item);
    item->EncodeFilterObjects.push_back(filter);
    if (*type == FilterType::VideoStabilization)
        offerSharpening(*item);
    if (TextRules::contains(name, u"Delogo")) {
        // The logo editor's start area is no choice until it is used.
        filter->EditorUnused = true;
        main.OpenDelogoWindow();
        return;
    }
    openLastFilterSettings(main, *item);
}

} // namespace Functions
