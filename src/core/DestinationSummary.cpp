#include "core/DestinationSummary.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "model/Properties.h"

#include <QFileInfo>

#include <unordered_map>

namespace {

bool isOriginal(const QString& value) { return TextRules::equals(value, u"Original"); }
bool isPassThru(const QString& codec) { return TextRules::equals(codec, u"PassThru"); }

QString withoutFirstBlank(const QString& text) { return TextRules::replaceFirst(text, u" ", u""); }

// The output names the views paint, by item. The weak reference tells a
// live item from a new one made at the address of a removed one.
struct ShownName {
    std::weak_ptr<batchObject> item;
    QString name;
};
std::unordered_map<const batchObject*, ShownName>& shownNames()
{
    static std::unordered_map<const batchObject*, ShownName> names;
    return names;
}

} // namespace

namespace Functions {

QString videoRateText(const VideoObject& video)
{
    switch (video.videomode) {
    case 1:
        return QStringLiteral(" Q ") + QString::number(video.videoquality);
    case 2:
        if (TextRules::equals(video.codec, u"H265"))
            return QStringLiteral(" CRF ") + TextRules::numberText(double(video.CRFx265) / 100.0);
        return QStringLiteral(" CRF ") + QString::number(video.CRF);
    default:
        for (const char16_t* codec : { u"PRORES", u"HAP", u"CINEFORM HD" })
            if (TextRules::equals(video.codec, codec))
                return {};
        return video.bitrateManual + QStringLiteral("Kb/s");
    }
}

DestinationSummary destinationSummary(const batchObject& item)
{
    DestinationSummary s;
    s.outputName = outputNameShown(item);
    if (!item.EncodeVideoStreamsObjects.empty() && item.EncodeVideoStreamsObjects.front()) {
        const VideoObject& video = *item.EncodeVideoStreamsObjects.front();
        s.videoCodec = video.codec;
        if (!isPassThru(video.codec)) {
            s.videoSize = isOriginal(video.resolution) || TextRules::equals(video.resolution, u"Ignore")
                ? item.VideoResolution
                : video.resolutionX + u'x' + video.resolutionY;
            s.videoFPS = isOriginal(video.fps) ? withoutFirstBlank(item.VideoFPS) : video.fps;
            s.videoBitrate = videoRateText(video);
        }
    }
    if (!item.EncodeAudioStreamsObjects.empty() && item.EncodeAudioStreamsObjects.front()) {
        const AudioObject& audio = *item.EncodeAudioStreamsObjects.front();
        s.audioCodec = audio.codec;
        if (!isPassThru(audio.codec)) {
            s.channels = isOriginal(audio.channels) ? item.AudioChannels : audio.channels;
            s.sampleRate = withoutFirstBlank(isOriginal(audio.sampelrate) ? item.AudioSampleRate : audio.sampelrate);
            s.audioBitrate = isOriginal(audio.bitrate)
                ? TextRules::replaceFirst(withoutFirstBlank(item.AudioBitrate), u"(DEFAULT)", u"")
                : withoutFirstBlank(audio.bitrate);
        }
    }
    return s;
}

QString outputFileName(const batchObject& item, Integer index)
{
    FileRef output = item.outputFile;
    if (output.isAbsent())
        output = createOutputFileGlobal(item.sourcePath, index);
    // Without a folder to write to, the output is named after the source.
    const QString name = output.isAbsent() ? item.sourcePath.name() : output.name();
    if (name.isEmpty())
        return {};
    const int dot = int(name.lastIndexOf(u'.'));
    return (dot >= 0 ? name.left(dot) : name) + item.EncodeFileExtension;
}

void updateOutputNameShown(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return;
    const BatchItem& item = Properties::batchList.at(index);
    auto& names = shownNames();
    // Entries of items that are gone are dropped on the way.
    std::erase_if(names, [](const auto& entry) { return entry.second.item.expired(); });
    names[item.get()] = ShownName { item, outputFileName(*item, index) };
}

QString outputNameShown(const batchObject& item)
{
    const auto& names = shownNames();
    const auto found = names.find(&item);
    if (found == names.end() || found->second.item.lock().get() != &item)
        return {};
    return found->second.name;
}

} // namespace Functions
