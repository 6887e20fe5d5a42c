// The subtitle and filter menus of the add-section buttons.

#include "core/Preferences.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <initializer_list>
#include <optional>
#include <span>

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
        { T::DrawText, "DrawTextText", u"Type here your text" },
        { T::DrawText, "DrawTextAlpha", u"100" },
        { T::DrawText, "DrawTextPosX", u"0" },
        { T::DrawText, "DrawTextPosY", u"0" },
        { T::DrawText, "DrawTextSize", u"22" },
        { T::DrawText, "DrawTextFont", u"Arial Unicode" },
        { T::Rotate, "RotateBilinearInterpolation", u"true" },
        { T::HqMagnification, "hqxScale", u"1" },
        { T::RenderTimecode, "RenderTimecodeFontSize", u"20" },
        { T::RenderTimecode, "RenderTimeCodeStart", u"09:57:00:00" },
        { T::RenderTimecode, "RenderTimecodeOpacity", u"100" },
        { T::Deshake, "DeShakeLeft", u"-1" },
        { T::Deshake, "DeShakeTop", u"-1" },
        { T::Deshake, "DeShakeWidth", u"-1" },
        { T::Deshake, "DeShakeHeight", u"-1" },
        { T::Deshake, "DeShakeBlockSize", u"8" },
        { T::Deshake, "DeShakeContrast", u"125" },
        { T::Deshake, "DeShakeEdge", u"3" },
        { T::Tonemap, "TonemapType", u"1" },
        { T::Tonemap, "TonemapTune", u"100" },
        { T::Tonemap, "TonemapDesaturation", u"200" },
        { T::Tonemap, "TonemapPeak", u"100" },
        { T::ColorHistogramEq, "HisteqStrength", u"20" },
        { T::ColorHistogramEq, "HisteqIntensity", u"21" },
        { T::Vignette, "VignetteAngle", u"70" },
        { T::Gradfun, "GradfunStrength", u"120" },
        { T::Gradfun, "GradfunRadius", u"1600" },
        { T::EdgeDetect, "EdgeDetectLow", u"7" },
        { T::EdgeDetect, "EdgeDetectHigh", u"19" },
        { T::EdgeDetect, "EdgeDetectMode", u"1" },
        { T::ColorSpace, "ColorSpaceInAll", u"1" },
        { T::ColorSpace, "ColorSpaceOutAll", u"1" },
        { T::Delogo, "DelogoWidth", u"100" },
        { T::Delogo, "DelogoHeight", u"100" },
    };

    void applyStartValues(FilterObject& filter, FilterType type, const batchObject& item)
    {
        for (const StartValue& start : kStartValues) {
            if (start.type == type)
                Fields::set(filter, QString::fromLatin1(start.field), QVariant(QString::fromUtf16(start.value)));
        }
        // A new scale keeps the source's size ("1920X1080") until the user changes it.
        if (type == T::Scale) {
            const QStringList size = item.VideoResolution.split(u'X', Qt::KeepEmptyParts, Qt::CaseInsensitive);
            filter.ScaleWidth = TextRules::integerValue(size.value(0));
            filter.ScaleHeight = TextRules::integerValue(size.value(1));
        }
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
    applyStartValues(*filter, *type, *item);
    item->EncodeFilterObjects.push_back(filter);
    if (TextRules::contains(name, u"Delogo")) {
        main.OpenDelogoWindow();
        return;
    }
    main.populateSettingsListbox();
    if (!Preferences::shared().PrefOpenOptionWindow)
        return;
    Properties::selectedFilterStream = Integer(item->EncodeFilterObjects.size()) - 1;
    Load_WindowFilterOptions(Properties::selectedBatch, Properties::selectedFilterStream);
    showWindowFilter(name);
    auto& window = FormWindow::instance<WindowFilterSettings>();
    window.setTitle(QStringLiteral("Filter %1 %2").arg(item->EncodeFilterObjects.size()).arg(name));
    window.show();
}

} // namespace Functions
