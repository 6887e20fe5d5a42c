#include "codecsetup/setCodecWindows.h"

#include "codecsetup/AudioSetup.h"
#include "codecsetup/SetMOVSettingsAudio.h"

#include "core/TextRules.h"
#include "forms/CodecChoices.h"
#include "forms/FormFunctions.h"
#include "forms/MainWindowForm.h"
#include "forms/WindowAudioSettings.h"
#include "model/Properties.h"

namespace setCodecWindows {

namespace {

QStringList movVideo()
{
    QStringList rows { "PassThru", "H264", "H264RGB", "H265", "H266", "MPEG1VIDEO", "MPEG2VIDEO", "MPEG4", "DVVIDEO",
        "PRORES", "DNxHD", "DNxHR", "AVRP", "R10K", "V210", "V308", "V408", "V410", "Y41P", "AYUV", "YUV4", "HUFFYUV",
        "MJPEG", "JPEG2000", "QUICKTIME RLE", "SVQ1", "FFV1", "FFVHUFF", "UTVIDEO", "RAWVIDEO", "AVUI", "HAP",
        "JPEG-LS", "CINEFORM HD", "DXV" };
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

QStringList mp4Video() { return { "PassThru", "H264", "H264RGB", "H265", "MPEG2VIDEO", "MPEG4", "MJPEG", "AV1" }; }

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

QStringList videoCodecRows(const QString& containerKey)
{
    if (TextRules::equals(containerKey, u"MOV"))
        return movVideo();
    if (TextRules::equals(containerKey, u"MKV"))
        return mkvVideo();
    if (TextRules::equals(containerKey, u"MP4"))
        return mp4Video();
    return {};
}

QStringList audioCodecRows(const QString& containerKey, const QString& videoCodecKey)
{
    if (TextRules::equals(containerKey, u"MOV"))
        return movAudioCodecRows(videoCodecKey);
    return {};
}

void setWindow(const QString& container, int mode)
{
    if (Functions::selectedItem()) {
        Functions::Load_WindowVideoOptions(Properties::selectedBatch);
        if (mode != 0)
            Functions::Load_WindowAudioOptions(Properties::selectedBatch, Properties::selectedAudioStream);
    }
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

bool setWindowAudioOnly(const QString& containerKey)
{
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
    return true;
}

void install()
{
    CodecChoices::setAudio = [](const QString& containerKey, Integer mode) { setAudio(containerKey, mode); };
    CodecChoices::videoCodecRows = [](const batchObject& item) {
        QStringList rows = videoCodecRows(item.EncodeContainer);
        return rows.isEmpty() ? passThruAnd(firstVideoCodec(item)) : rows;
    };
    CodecChoices::audioCodecRows = [](const batchObject& item) {
        QStringList rows = audioCodecRows(item.EncodeContainer, firstVideoCodec(item));
        return rows.isEmpty() ? passThruAnd(firstAudioCodec(item)) : rows;
    };
}

} // namespace setCodecWindows
