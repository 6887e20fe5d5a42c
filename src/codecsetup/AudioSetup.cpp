#include "codecsetup/AudioSetup.h"

#include "codecsetup/SetAVISettingsAudio.h"
#include "codecsetup/SetMKVSettingsAudio.h"
#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/SetMP4SettingsAudio.h"
#include "core/TextRules.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

namespace setCodecWindows {

namespace {

    // Tested from the top. The other containers' audio set-ups take their
    // places here as they are built; until then their routes run none.
    constexpr ContainerAudioRoute kAudioRoutes[] = {
        { u"MOV", &SetMOVSettingsAudio, u"H264" },
        { u"MP4", &SetMP4SettingsAudio, u"H264" },
        { u"MKV", &SetMKVSettingsAudio, u"H264" },
        { u"MPEG", nullptr, u"MPEG2VIDEO" },
        { u"AVI", &SetAVISettingsAudio, u"MSMPEG4" },
        { u"MPEG TS", nullptr, u"MPEG2VIDEO" },
        { u"MPEG PS", nullptr, u"MPEG2VIDEO" },
        { u"AVCHD", nullptr, u"MPEG2VIDEO" },
        { u"VOB", nullptr, u"MPEG2VIDEO" },
        { u"MXF", nullptr, u"MPEG2VIDEO" },
        { u"WEBM", nullptr, u"VP8" },
        { u"GXF", nullptr, u"MPEG2VIDEO" },
        // The OGG video container: its set-up always takes "THEORA".
        { u"OGG", nullptr, u"THEORA" },
        { u"FLV", nullptr, u"SORENSON" },
        { u"3GP", nullptr, u"H264" },
        { u"ASF", nullptr, u"WMV2" },
        { u"RealMedia", nullptr, u"RV20" },
        { u"AVS", nullptr, u"AVS" },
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
