#include "core/NewBatchItem.h"

#include "core/Functions.h"
#include "core/Preferences.h"
#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "model/Properties.h"

#include <QFileInfo>

namespace NewBatchItem {

namespace {

    QString withoutBlanks(QString text) { return text.remove(u' '); }

    // The mediainfo facts up to the first line that is just "Audio": the
    // later sections describe other streams.
    QStringList videoPartOf(const QStringList& lines)
    {
        QStringList part;
        for (const QString& line : lines) {
            part << line;
            if (TextRules::equals(line, u"Audio"))
                break;
        }
        return part;
    }

} // namespace

ProbeSettings currentProbeSettings()
{
    const Preferences& prefs = Preferences::shared();
    ProbeSettings settings;
    settings.ffmpeg = Properties::FFmpegPath.path();
    settings.probeSizeText = prefs.PrefProbeSize;
    settings.analyzeDurationText = prefs.PrefAnalyzeduration;
    settings.showExtendedInfo = prefs.PrefShowExtendendInfo;
    return settings;
}

SourceProbe probeSource(const ProbeSettings& settings, const QString& path, const std::atomic_bool* cancelled)
{
    SourceProbe probe;
    probe.path = path;
    probe.sizeBytes = QFileInfo(path).size();
    probe.report
        = MediaProbe::runProbe(settings.ffmpeg, settings.probeSizeText, settings.analyzeDurationText, path, cancelled);
    if (cancelled && cancelled->load())
        return probe;
    probe.mediaInfoLines = MediaProbe::getMediaInfo(path, cancelled);
    return probe;
}

PresetSelection PresetSelection::current()
{
    PresetSelection s;
    s.container = Properties::CurrentEncodeContainer;
    s.preset = Properties::CurrentEncodepreset;
    s.presetName = Properties::CurrentEncodepresetName;
    s.loadMethod = Properties::currentEncodeLoadMethode;
    return s;
}

BatchItem makeItem(const FileRef& source, const MediaProbe::ProbeReading& reading, qint64 sizeBytes,
    const QStringList& mediaInfoLines, const PresetSelection& selection, const FileRef& destination)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->destinationPath = destination;
    item->status = batchObject::kStatusIdle;
    item->ITM = false;
    item->screenshot = Picture();
    MediaProbe::storeSourceFacts(*item, reading);
    item->Filesize = Functions::ConvertToMBMain(quint64(std::max<qint64>(0, sizeBytes)));
    item->EncodeContainer = selection.container;
    item->EncodePreset = selection.preset;
    item->EncodePresetName = selection.presetName;
    item->EncodePresetLoadMethode = selection.loadMethod;
    addSectionObjects(*item, reading, mediaInfoLines);
    return item;
}

void addSectionObjects(batchObject& item, const MediaProbe::ProbeReading& reading, const QStringList& mediaInfoLines)
{
    item.EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item.EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    item.DataStreams = reading.dataStreams;
    item.EncodeTrimmingStart = QStringLiteral("00:00:00");
    MediaProbe::storeMediaInfoFacts(item, videoPartOf(mediaInfoLines));
    item.AudioDisplayInfo = audioDisplayInfo(item);
    item.VideoDisplayInfo = videoDisplayInfo(item);
    if (!item.VideoStreams.isEmpty()) {
        auto video = std::make_shared<VideoObject>();
        video->streamID = reading.firstVideoStreamId;
        item.EncodeVideoStreamsObjects.push_back(video);
    }
    if (!item.AudioStreams.isEmpty())
        item.EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
}

QString audioDisplayInfo(const batchObject& item)
{
    if (item.AudioChannelCount < 1)
        return QString();
    QString text = item.AudioCodec + u' ' + withoutBlanks(item.AudioSampleRate) + u' ' + item.AudioChannels + u' '
        + withoutBlanks(item.AudioBitrate);
    if (item.AudioChannelCount >= 2)
        text += QStringLiteral(" (Additional %1 Audio Streams)").arg(item.AudioChannelCount - 1);
    return text;
}

QString videoDisplayInfo(const batchObject& item)
{
    if (item.VideoStreams.isEmpty())
        return QString();
    return item.VideoCodec + item.VideoPixelFormat + u' ' + item.VideoResolution + QStringLiteral("  ")
        + withoutBlanks(item.VideoFPS) + u' ' + withoutBlanks(item.VideoBitrate) + u' ' + item.VideoSARDAR;
}

} // namespace NewBatchItem
