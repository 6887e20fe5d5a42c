#include "codecsetup/setCodecWindows.h"

#include "codecsetup/AudioOnlySetups.h"
#include "codecsetup/AudioSetup.h"
#include "codecsetup/ContainerSetups.h"
#include "codecsetup/SetAVISettingsAudio.h"
#include "codecsetup/SetMKVSettingsAudio.h"
#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/SetMP4SettingsAudio.h"

#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/ModelTables.h"
#include "model/Properties.h"

#include <array>

namespace setCodecWindows {

namespace {

    // The MOV codec list; "H266" only in test mode.
    QStringList movVideo()
    {
        QStringList rows { "PassThru", "H264", "H264RGB", "H265", "H266", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4",
            "DVVIDEO", "PRORES", "DNxHD", "DNxHR", "AVRP", "R10K", "V210", "V308", "V408", "V410", "Y41P", "AYUV",
            "YUV4", "HUFFYUV", "MJPEG", "JPEG2000", "QUICKTIME RLE", "SVQ1", "FFV1", "FFVHUFF", "UTVIDEO", "RAWVIDEO",
            "AVUI", "HAP", "JPEG-LS", "CINEFORM HD", "DXV" };
        if (!Properties::TestMode)
            rows.removeAll(QStringLiteral("H266"));
        return rows;
    }

    QStringList mkvVideo()
    {
        QStringList rows { "PassThru", "H264", "H264RGB", "H265", "H266", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "VP8",
            "VP9", "THEORA", "XVID", "HUFFYUV", "PRORES", "QUICKTIME RLE", "RAWVIDEO", "FFV1", "AV1", "HAP", "JPEG-LS",
            "DXV" };
        if (!Properties::TestMode)
            rows.removeAll(QStringLiteral("H266"));
        return rows;
    }

    // The AVI codec list; "H265" only in test mode.
    QStringList aviVideo()
    {
        QStringList rows { "PassThru", "MSMPEG4", "MPEG4", "H264", "H264RGB", "H265", "XVID", "DX50", "MJPEG",
            "HUFFYUV", "UTVIDEO", "DVVIDEO", "RAWVIDEO", "AMV", "FFV1", "HAP", "AV1", "CINEFORM HD", "PRORES", "R10K",
            "V210", "V308", "V408", "V410", "Y41P" };
        if (!Properties::TestMode)
            rows.removeAll(QStringLiteral("H265"));
        return rows;
    }

    // Copying, and the codec the stream has, for a container without its lists.
    QStringList passThruAnd(const QString& current)
    {
        QStringList rows { QStringLiteral("PassThru") };
        if (!current.isEmpty() && !TextRules::equals(current, u"PassThru"))
            rows << current;
        return rows;
    }

    QString firstVideoCodec(const batchObject& item)
    {
        return item.EncodeVideoStreamsObjects.empty() ? QString() : item.EncodeVideoStreamsObjects.front()->codec;
    }

    QString firstAudioCodec(const batchObject& item)
    {
        return item.EncodeAudioStreamsObjects.empty() ? QString() : item.EncodeAudioStreamsObjects.front()->codec;
    }

} // namespace

namespace {

    // Whether the menu shows a row of `text`: the rows the new codec's
    // encoder does not take are hidden.
    bool offered(const PopupMenu& menu, const QString& text)
    {
        const int row = menu.findRow(text);
        return row >= 0 && menu.rowVisible(row);
    }

    // The video codec rows of the containers whose lists need no test mode.
    struct CodecList {
        const char16_t* containerKey;
        QStringList rows;
    };

    const std::vector<CodecList>& fixedVideoLists()
    {
        static const std::vector<CodecList> lists {
            { u"MP4", { "PassThru", "H264", "H264RGB", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG", "AV1" } },
            { u"MPEG TS", { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H264RGB", "H265" } },
            { u"AVCHD", { "PassThru", "H264", "H265", "MPEG2VIDEO" } },
            { u"MXF", { "PassThru", "MPEG2VIDEO", "DNxHD", "DNxHR", "PRORES", "JPEG2000", "H264" } },
            { u"MPEG", { "PassThru", "MPEG2VIDEO", "MPEG1VIDEO" } },
            { u"MPEG PS", { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "H264", "H265" } },
            { u"VOB", { "PassThru", "MPEG1VIDEO", "MPEG2VIDEO" } },
            { u"FLV", { "PassThru", "H264", "SORENSON", "SCREEN VIDEO", "SCREEN VIDEO 2" } },
            { u"OGG", { "PassThru", "THEORA", "DIRAC" } },
            { u"WEBM", { "PassThru", "VP8", "VP9", "AV1" } },
            { u"WEBP", { "PassThru", "WEBP" } },
            { u"GIF", { "PassThru", "GIF" } },
            { u"APNG", { "PassThru", "APNG" } },
            { u"3GP", { "PassThru", "H264", "MPEG4" } },
            { u"ASF", { "PassThru", "WMV2", "WMV1", "MPEG2VIDEO" } },
            { u"GXF", { "PassThru", "MPEG2VIDEO", "DVVIDEO" } },
            { u"RealMedia", { "PassThru", "RV20", "RV10" } },
            { u"AVS", { "PassThru", "AVS" } },
        };
        return lists;
    }

    using AudioRows = QStringList (*)(const QString& videoCodecKey);

    struct AudioRowsRoute {
        const char16_t* containerKey;
        AudioRows rows;
    };

    constexpr AudioRowsRoute kAudioRows[] {
        { u"MKV", mkvAudioCodecRows },
        { u"MP4", mp4AudioCodecRows },
        { u"AVI", aviAudioCodecRows },
        { u"MPEG TS", mpegtsAudioCodecRows },
        { u"AVCHD", avchdAudioCodecRows },
        { u"MXF", mxfAudioCodecRows },
        { u"MPEG", mpegAudioCodecRows },
        { u"MPEG PS", mpegpsAudioCodecRows },
        { u"VOB", vobAudioCodecRows },
        { u"FLV", flvAudioCodecRows },
        { u"OGG", oggAudioCodecRows },
        { u"WEBM", webmAudioCodecRows },
        { u"3GP", threeGPAudioCodecRows },
        { u"ASF", asfAudioCodecRows },
        { u"GXF", gxfAudioCodecRows },
        { u"RealMedia", rmAudioCodecRows },
        { u"AVS", avsAudioCodecRows },
    };

} // namespace

QStringList videoCodecRows(const QString& containerKey)
{
    if (TextRules::equals(containerKey, u"MOV"))
        return FFmpegCapabilities::encodableVideoRows(movVideo());
    if (TextRules::equals(containerKey, u"MKV"))
        return FFmpegCapabilities::encodableVideoRows(mkvVideo());
    if (TextRules::equals(containerKey, u"AVI"))
        return FFmpegCapabilities::encodableVideoRows(aviVideo());
    for (const CodecList& list : fixedVideoLists()) {
        if (TextRules::equals(containerKey, list.containerKey))
            return FFmpegCapabilities::encodableVideoRows(list.rows);
    }
    return {};
}

QStringList audioCodecRows(const QString& containerKey, const QString& videoCodecKey)
{
    if (TextRules::equals(containerKey, u"MOV"))
        return FFmpegCapabilities::encodableAudioRows(movAudioCodecRows(videoCodecKey), containerKey);
    for (const AudioRowsRoute& route : kAudioRows) {
        if (TextRules::equals(containerKey, route.containerKey))
            return route.rows(videoCodecKey);
    }
    return {};
}

namespace {

    using VideoSetup = bool (*)(const QString& codecKey, bool refillLists);
    using AudioSetup = bool (*)(const QString& videoCodecKey);
    using AudioOnlySetup = bool (*)();

    // One video container of the dispatcher.
    struct ContainerRoute {
        const char16_t* key;
        VideoSetup video;
        // The codec the video set-up gets; null: the item's own codec.
        const char16_t* videoCodec;
        AudioSetup audio;
        // The codec the audio set-up gets when the item's own is not asked for;
        // null: the container has no audio set-up at all.
        const char16_t* audioCodec;
    };

    // The video containers in the order they are tried.
    const std::array<ContainerRoute, 21> kContainers { {
        { u"MOV", SetMOVSettingsVideo, nullptr, SetMOVSettingsAudio, u"H264" },
        { u"MP4", SetMP4SettingsVideo, u"H264", SetMP4SettingsAudio, u"H264" },
        { u"MKV", SetMKVSettingsVideo, u"H264", SetMKVSettingsAudio, u"H264" },
        { u"MPEG", SetMPEGSettingsVideo, u"MPEG2VIDEO", SetMPEGSettingsAudio, u"MPEG2VIDEO" },
        { u"AVI", SetAVISettingsVideo, nullptr, SetAVISettingsAudio, u"MSMPEG4" },
        { u"MPEG TS", SetMPEGTSSettingsVideo, u"MPEG2VIDEO", SetMPEGTSSettingsAudio, u"MPEG2VIDEO" },
        { u"MPEG PS", SetMPEGPSSettingsVideo, u"MPEG2VIDEO", SetMPEGPSSettingsAudio, u"MPEG2VIDEO" },
        { u"AVCHD", SetAVCHDSettingsVideo, u"MPEG2VIDEO", SetAVCHDSettingsAudio, u"MPEG2VIDEO" },
        { u"VOB", SetVOBSettingsVideo, u"MPEG2VIDEO", SetVOBSettingsAudio, u"MPEG2VIDEO" },
        { u"MXF", SetMXFSettingsVideo, nullptr, SetMXFSettingsAudio, u"MPEG2VIDEO" },
        { u"WEBM", SetWEBMSettingsVideo, u"VP8", SetWEBMSettingsAudio, u"VP8" },
        { u"WEBP", SetWEBPSettingsVideo, u"WEBP", nullptr, nullptr },
        { u"GXF", SetGXFSettingsVideo, u"MPEG2VIDEO", SetGXFSettingsAudio, u"MPEG2VIDEO" },
        // The OGG container's audio set-up gets "THEORA" whatever the caller asks.
        { u"OGG", SetOGGSettingsVideo, u"THEORA", SetOGGSettingsAudio, u"THEORA" },
        { u"FLV", SetFLVSettingsVideo, u"SORENSON", SetFLVSettingsAudio, u"SORENSON" },
        { u"3GP", Set3GPSettingsVideo, u"H264", Set3GPSettingsAudio, u"H264" },
        { u"ASF", SetASFSettingsVideo, u"WMV2", SetASFSettingsAudio, u"WMV2" },
        { u"RealMedia", SetRMSettingsVideo, u"RV20", SetRMSettingsAudio, u"RV20" },
        { u"AVS", SetAVSSettingsVideo, u"AVS", SetAVSSettingsAudio, u"AVS" },
        { u"GIF", SetGIFSettingsVideo, u"GIF", nullptr, nullptr },
        { u"APNG", SetAPNGSettingsVideo, u"APNG", nullptr, nullptr },
    } };

    struct AudioOnlyRoute {
        const char16_t* key;
        AudioOnlySetup setup;
    };

    // The audio-only formats in the order they are tried. Their set-ups come from
    // their own file; until they are there a format gets no set-up.
    const std::array<AudioOnlyRoute, 10> kAudioOnly { {
        { u"MP3", SetMP3SettingsAudio },
        { u"AAC", SetAACSettingsAudio },
        { u"WAV", SetWAVSettingsAudio },
        { u"OGG", SetOGGAUDIOSettingsAudio },
        { u"AC3", SetAC3SettingsAudio },
        { u"EAC3", SetEAC3SettingsAudio },
        { u"ALAC", SetALACSettingsAudio },
        { u"FLAC", SetFLACSettingsAudio },
        { u"WMA2", SetWMASettingsAudio },
        { u"CAF", SetCAFAUDIOSettingsAudio },
    } };

    bool isAudioOnlyKey(const QString& key)
    {
        for (const AudioOnlyRoute& route : kAudioOnly) {
            if (TextRules::equals(key, route.key))
                return true;
        }
        return false;
    }

    const ContainerRoute* containerRoute(const QString& key)
    {
        for (const ContainerRoute& route : kContainers) {
            if (TextRules::equals(key, route.key))
                return &route;
        }
        return nullptr;
    }

    // Shows the quality-factor slider of the codec whose defaults are about to be
    // applied, as the sidebar rebuild after them will: the slider that is hidden
    // does not write into the item, so the defaults' factor would otherwise be
    // lost whenever the previous item or codec was of the other family.
    void showQualitySliderFor(const QString& codecKey)
    {
        auto& video = FormWindow::instance<WindowVideoSettings>();
        const bool x265 = TextRules::contains(codecKey, u"H265");
        video.VideoCRF.setVisible(!x265);
        video.VideoCRFx265.setVisible(x265);
    }

    // The sidebar rebuilt and every settings window filled from the selected item.
    void reloadWindows()
    {
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        DontChangeGuard loading;
        const Integer item = Properties::selectedBatch;
        Functions::Load_WindowGeneralOptions(item);
        Functions::Load_WindowAdvancedOptions(item);
        Functions::Load_WindowMetadataOptions(item);
        Functions::Load_WindowVideoOptions(item);
        Functions::Load_WindowAudioOptions(item, 0);
        Functions::Load_WindowSoftSubtitleOptions(item, 0);
        Functions::Load_WindowHardSubtitleOptions(item, 0);
        Functions::Load_WindowFilterOptions(item, 0);
        Functions::Load_WindowChaptersOptions(item);
    }

    // The codec popup's choice: the set-ups of every container whose key the
    // item's container holds ("MPEG TS" runs the "MPEG" ones first), video then
    // audio, without refilling the extension and codec lists.
    void runVideoCodecSetUps(const batchObject& item, const QString& codecKey);

    // What the user set in an item's streams before a set-up ran: a new
    // video codec's set-up fills every list with its defaults, and what the
    // new codec takes of the old settings is given back.
    struct UserSettings {
        struct Video {
            QString codec, resolution, resolutionX, resolutionY;
            Integer aspectratio = 0, videomode = 0, videoquality = 0, CRF = 0, CRFx265 = 0;
        };
        struct Audio {
            QString bitrate, sampelrate, channels;
        };
        std::vector<Video> video;
        std::vector<Audio> audio;

        static UserSettings of(const batchObject& item)
        {
            UserSettings settings;
            for (const auto& v : item.EncodeVideoStreamsObjects)
                settings.video.push_back(v ? Video { v->codec, v->resolution, v->resolutionX, v->resolutionY, v->aspectratio,
                                                 v->videomode, v->videoquality, v->CRF, v->CRFx265 }
                                           : Video {});
            for (const auto& a : item.EncodeAudioStreamsObjects)
                settings.audio.push_back(
                    a ? Audio { a->bitrate, a->sampelrate, a->channels } : Audio {});
            return settings;
        }

        // Gives the streams back what the new video codec takes, and the
        // windows show it.
        void restore(batchObject& item, const QString& codecKey) const
        {
            auto& videoWindow = FormWindow::instance<WindowVideoSettings>();
            auto& audioWindow = FormWindow::instance<WindowAudioSettings>();
            const bool hardware = videoWindow.Convert_VideoHardwareAccelerated.value();
            DontChangeGuard quiet(true);
            for (size_t i = 0; i < video.size() && i < item.EncodeVideoStreamsObjects.size(); ++i) {
                VideoObject* v = item.EncodeVideoStreamsObjects[i].get();
                if (!v)
                    continue;
                const Video& was = video[i];
                const bool shown = Integer(i) == videoWindow.videoStream;
                // A size the new codec's rows still offer.
                if (!was.resolution.isEmpty() && videoWindow.VideoResolution.findRow(was.resolution) >= 0) {
                    v->resolution = was.resolution;
                    v->resolutionX = was.resolutionX;
                    v->resolutionY = was.resolutionY;
                    v->aspectratio = was.aspectratio;
                    if (shown) {
                        videoWindow.VideoResolution.setString(was.resolution);
                        videoWindow.VideoResolutionX.setText(was.resolutionX);
                        videoWindow.VideoResolutionY.setText(was.resolutionY);
                        videoWindow.Convert_ASpectratio.setSelectedRowIndex(int(was.aspectratio));
                    }
                }
                // The quality values where the new codec's set-up keeps the
                // user's rate mode, within what its encoder takes; a set-up
                // that chooses another mode chooses its values with it.
                if (v->videomode != was.videomode || (was.videomode != 1 && was.videomode != 2))
                    continue;
                const auto capped = [&](Integer mode, Integer value, Integer scale) {
                    const auto range = ModelTables::videoQualityRange(codecKey, mode, hardware);
                    return range ? std::min(value, range->highest * scale) : value;
                };
                v->videoquality = capped(1, was.videoquality, 1);
                // The factor is x265's own slider or the others' one: it
                // carries over within the same one.
                const bool x265Before = TextRules::equals(was.codec, u"H265");
                if (x265Before == TextRules::equals(codecKey, u"H265")) {
                    v->CRF = capped(2, was.CRF, 1);
                    v->CRFx265 = capped(2, was.CRFx265, 100);
                }
                if (shown) {
                    videoWindow.VideoQuality.setValue(v->videoquality);
                    videoWindow.VideoCRF.setValue(v->CRF);
                    videoWindow.VideoCRFx265.setValue(v->CRFx265);
                }
            }
            for (size_t i = 0; i < audio.size() && i < item.EncodeAudioStreamsObjects.size(); ++i) {
                AudioObject* a = item.EncodeAudioStreamsObjects[i].get();
                if (!a)
                    continue;
                const Audio& was = audio[i];
                const bool shown = Integer(i) == Properties::selectedAudioStream;
                // The lists the set-up filled are the new codec's choices.
                if (!was.sampelrate.isEmpty() && offered(audioWindow.Convert_AudioSampleRate, was.sampelrate))
                    a->sampelrate = was.sampelrate;
                if (!was.channels.isEmpty() && offered(audioWindow.Convert_AudioChannels, was.channels))
                    a->channels = was.channels;
                if (!was.bitrate.isEmpty() && ModelTables::audioTakesBitrate(a->codec))
                    a->bitrate = was.bitrate;
                if (shown) {
                    audioWindow.Convert_AudioSampleRate.setString(a->sampelrate);
                    audioWindow.Convert_AudioChannels.setString(a->channels);
                    audioWindow.Convert_AudioBitrate.setText(a->bitrate);
                }
            }
        }
    };

    void applyVideoCodec(const QString& codecKey)
    {
        const BatchItem item = Functions::selectedItem();
        if (!item)
            return;
        const UserSettings before = UserSettings::of(*item);
        runVideoCodecSetUps(*item, codecKey);
        // Only a change of codec gives back: a set-up asked for as such
        // writes its defaults.
        if (!Properties::dontChange)
            before.restore(*item, codecKey);
    }

    void runVideoCodecSetUps(const batchObject& item, const QString& codecKey)
    {
        static constexpr std::array<const char16_t*, 18> kOrder { u"MOV", u"MP4", u"MKV", u"MPEG", u"AVI", u"MPEG TS",
            u"MPEG PS", u"AVCHD", u"VOB", u"MXF", u"WEBM", u"GXF", u"OGG", u"FLV", u"3GP", u"ASF", u"RealMedia",
            u"AVS" };
        const QString container = item.EncodeContainer;
        showQualitySliderFor(codecKey);
        for (const char16_t* key : kOrder) {
            if (!TextRules::contains(container, key))
                continue;
            const ContainerRoute* route = containerRoute(QString::fromUtf16(key));
            if (route && route->video)
                route->video(codecKey, false);
            if (route && route->audio)
                route->audio(codecKey);
        }
    }

} // namespace

QString unencodableDefaultCodec(const QString& containerKey)
{
    const ContainerRoute* route = containerRoute(containerKey);
    if (!route || !route->videoCodec)
        return {};
    const QString codec = QString::fromUtf16(route->videoCodec);
    return FFmpegCapabilities::canEncodeVideo(codec) ? QString() : codec;
}

bool setWindow(const QString& containerKey, Integer useItemCodec)
{
    const BatchItem item = Functions::selectedItem();
    if (!item)
        return false;
    const bool hasVideo = !item->EncodeVideoStreamsObjects.empty();
    // "OGG" with a video stream is the container, without one the audio format.
    const bool audioOnly = isAudioOnlyKey(containerKey) && !(TextRules::equals(containerKey, u"OGG") && hasVideo);
    if (audioOnly) {
        if (!item->EncodeAudioStreamsObjects.empty())
            setWindowAudioOnly(containerKey);
    } else if (const ContainerRoute* route = containerRoute(containerKey); route && hasVideo) {
        showQualitySliderFor(firstVideoCodec(*item));
        if (route->video)
            route->video(route->videoCodec ? QString::fromUtf16(route->videoCodec) : firstVideoCodec(*item), true);
        if (route->audio) {
            // The item's codec as the video set-up left it.
            const bool own = useItemCodec != 0 && !TextRules::equals(containerKey, u"OGG");
            route->audio(own ? firstVideoCodec(*item) : QString::fromUtf16(route->audioCodec));
        }
    }
    reloadWindows();
    return false;
}

bool setWindowAudioOnly(const QString& containerKey)
{
    for (const AudioOnlyRoute& route : kAudioOnly) {
        if (TextRules::equals(containerKey, route.key)) {
            if (route.setup)
                route.setup();
            break;
        }
    }
    reloadWindows();
    return false;
}

void install()
{
    CodecChoices::setAudio = [](const QString& containerKey, Integer mode) { setAudio(containerKey, mode); };
    CodecChoices::setDNxHDOptions = [] { setDNxHDOptions(); };
    CodecChoices::setDVVIDEOSettings = [] { setDVVIDEOSettings(); };
    CodecChoices::setMOVSettingsVideo = [](const QString& codecKey) { SetMOVSettingsVideo(codecKey, false); };
    CodecChoices::applyVideoCodec = applyVideoCodec;
    CodecChoices::videoCodecRows = [](const batchObject& item) {
        QStringList rows = videoCodecRows(item.EncodeContainer);
        return rows.isEmpty() ? passThruAnd(firstVideoCodec(item)) : rows;
    };
    CodecChoices::audioCodecRows = [](const batchObject& item) {
        QStringList rows = audioCodecRows(item.EncodeContainer, firstVideoCodec(item));
        if (rows.isEmpty())
            return passThruAnd(firstAudioCodec(item));
        // PassThru only where the source's audio may go into the container.
        if (!CodecChoices::passThruFits(item))
            rows.removeIf([](const QString& row) { return TextRules::equals(row, u"PassThru"); });
        // Only codecs the container's muxer takes.
        rows.removeIf(
            [&item](const QString& row) { return !ModelTables::audioCodecFits(item.EncodeContainer, row); });
        return rows;
    };
}

} // namespace setCodecWindows
