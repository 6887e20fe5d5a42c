#include "codecsetup/AudioSetup.h"

#include "codecsetup/ContainerSetups.h"
#include "codecsetup/SetAVISettingsAudio.h"
#include "codecsetup/SetMKVSettingsAudio.h"
#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/SetMP4SettingsAudio.h"
#include "core/TextRules.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "model/Properties.h"

namespace setCodecWindows {

namespace {

    // Tested from the top.
    constexpr ContainerAudioRoute kAudioRoutes[] = {
        { u"MOV", &SetMOVSettingsAudio, u"H264" },
        { u"MP4", &SetMP4SettingsAudio, u"H264" },
        { u"MKV", &SetMKVSettingsAudio, u"H264" },
        { u"MPEG", &SetMPEGSettingsAudio, u"MPEG2VIDEO" },
        { u"AVI", &SetAVISettingsAudio, u"MSMPEG4" },
        { u"MPEG TS", &SetMPEGTSSettingsAudio, u"MPEG2VIDEO" },
        { u"MPEG PS", &SetMPEGPSSettingsAudio, u"MPEG2VIDEO" },
        { u"AVCHD", &SetAVCHDSettingsAudio, u"MPEG2VIDEO" },
        { u"VOB", &SetVOBSettingsAudio, u"MPEG2VIDEO" },
        { u"MXF", &SetMXFSettingsAudio, u"MPEG2VIDEO" },
        { u"WEBM", &SetWEBMSettingsAudio, u"VP8" },
        { u"GXF", &SetGXFSettingsAudio, u"MPEG2VIDEO" },
        // The OGG video container: its set-up always takes "THEORA".
        { u"OGG", &SetOGGSettingsAudio, u"THEORA" },
        { u"FLV", &SetFLVSettingsAudio, u"SORENSON" },
        { u"3GP", &Set3GPSettingsAudio, u"H264" },
        { u"ASF", &SetASFSettingsAudio, u"WMV2" },
        { u"RealMedia", &SetRMSettingsAudio, u"RV20" },
        { u"AVS", &SetAVSSettingsAudio, u"AVS" },
    };

} // namespace

const ContainerAudioRoute* audioRouteFor(const QString& containerKey)
{
    for (const ContainerAudioRoute& route : kAudioRoutes) {
        if (TextRules::equals(containerKey, route.containerKey))
            return &route;
    }
    return nullptr;
}

bool setAudio(const QString& containerKey, Integer mode)
{
    const BatchItem item = Functions::selectedItem();
    const ContainerAudioRoute* route = audioRouteFor(containerKey);
    if (item && route && route->setup && !item->EncodeVideoStreamsObjects.empty()) {
        QString videoCodec = QString::fromUtf16(route->defaultVideoCodec);
        if (mode != 0 && !TextRules::equals(containerKey, u"OGG"))
            videoCodec = item->EncodeVideoStreamsObjects.front()->codec;
        route->setup(videoCodec);
    }
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
    {
        // The window shows the stream as the set-up left it.
        DontChangeGuard quiet;
        Functions::Load_WindowAudioOptions(Properties::selectedBatch, 0);
    }
    return false;
}

Integer checkAnfSetAudioCodec(const QStringList& rows, Integer itemIndex, Integer streamIndex, Integer defaultRow)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return defaultRow;
    const auto& streams = Properties::batchList.at(itemIndex)->EncodeAudioStreamsObjects;
    if (streamIndex < 0 || streamIndex >= Integer(streams.size()))
        return defaultRow;
    const QString& codec = streams[size_t(streamIndex)]->codec;
    if (codec.isEmpty())
        return defaultRow;
    for (int row = 0; row < rows.size(); ++row) {
        if (TextRules::equals(rows.at(row), codec))
            return row;
    }
    return defaultRow;
}

} // namespace setCodecWindows
