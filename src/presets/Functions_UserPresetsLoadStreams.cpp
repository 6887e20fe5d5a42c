#include "presets/Functions_UserPresetsLoad.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/ModelTables.h"
#include "presets/PresetReading.h"

#include <algorithm>

// The video and audio stream sections of a preset. Every entry of a stream
// carries the stream's index right after its key ("VideoCodec0 H264").

namespace Functions {

namespace {

    using KeyTextStore::Document;

    // The most audio streams a preset can give an item; a larger count, which
    // only a damaged or hand-made file holds, is cut to it.
    constexpr Integer kMaxPresetAudioStreams = 1000;

    bool isOneOf(const char* name, std::initializer_list<const char*> names)
    {
        return std::any_of(names.begin(), names.end(), [name](const char* n) { return qstrcmp(name, n) == 0; });
    }

    // A choice that keeps the source's value is always stored as "Original".
    QString originalRule(const QString& value)
    {
        return TextRules::equals(value, u"Original") ? QStringLiteral("Original") : value;
    }

    // A stored bitrate a line can use: "Original", "Auto", empty or a
    // number of kb/s. Any other text gives the section's default, logged as
    // a value not used.
    QString usableBitrate(const QString& key, const QString& row, const QString& value, const QString& fallback)
    {
        if (value.trimmed().isEmpty() || TextRules::equals(value, u"Original") || TextRules::equals(value, u"Auto")
            || TextRules::bitrateKbps(value))
            return value;
        ApplicationLog::addEntry(QStringLiteral("Preset value not used : ") + key + row, value.left(200) + u'\n');
        return fallback;
    }

    void readVideoStream(const Document& preset, VideoObject& v, const QString& row, const AdvancedObject& advanced)
    {
        // The fields with a rule of their own are read below.
        PresetReading::readFields(preset, v, row, [](const FieldInfo& field) {
            return !isOneOf(field.name, { "resolution", "fps", "aspectratio", "PixelFormat", "CRFx265" });
        });

        static const VideoObject kNewStream;
        v.bitrateManual = usableBitrate(QStringLiteral("BitrateManual"), row, v.bitrateManual, kNewStream.bitrateManual);
        v.bufsize = usableBitrate(QStringLiteral("VideoBufsize"), row, v.bufsize, kNewStream.bufsize);
        v.Maxrate = usableBitrate(QStringLiteral("VideoMaxrate"), row, v.Maxrate, kNewStream.Maxrate);

        // Missing entries leave these four as they are.
        if (const auto value = PresetReading::position(preset, QStringLiteral("Resolution"), row))
            v.resolution = originalRule(*value);
        if (const auto value = PresetReading::position(preset, QStringLiteral("FPS"), row))
            v.fps = originalRule(*value);
        if (const auto value = PresetReading::position(preset, QStringLiteral("AspectRatio"), row))
            v.aspectratio = TextRules::integerValue(*value);
        if (const auto value = PresetReading::position(preset, QStringLiteral("PixelFormat"), row)) {
            v.PixelFormat = ModelTables::currentPixelFormatRow(originalRule(*value));
            if (v.PixelFormat != originalRule(*value))
                ApplicationLog::addEntry(QStringLiteral("Preset pixel format %1 read as %2, the name ffmpeg knows")
                                             .arg(*value, v.PixelFormat));
        }

        // Files without the x265 factor hold it only as CRF, in whole units;
        // the field keeps hundredths.
        if (preset.contains(u"CRFx265"))
            v.CRFx265 = PresetReading::integer(preset, QStringLiteral("CRFx265"), row);
        else
            v.CRFx265 = TextRules::truncated(
                TextRules::numberValue(PresetReading::keyed(preset, QStringLiteral("CRF"), row)) * 100);

        // No stored mode: bitrate mode for a negative rate factor or the
        // hardware encoder, else constant quality.
        if (v.videomode == 0) {
            v.videomode = v.CRF < 0 || advanced.EncodeOption_HWVideoToolbox ? ModelTables::kVideoModeBitrate
                                                                            : ModelTables::kVideoModeConstantQuality;
        }
    }

    void readAudioStream(const Document& preset, AudioObject& a, const QString& row)
    {
        PresetReading::readFields(preset, a, row, [](const FieldInfo& field) {
            return !isOneOf(field.name, { "sampelrate", "bitrate", "channels", "language", "ExternalFile" });
        });

        // A "0" rate or channel count keeps the source's.
        const auto keepSource = [](const QString& value) { return value == u"0" ? QStringLiteral("Original") : value; };
        if (const auto value = PresetReading::position(preset, QStringLiteral("SampleRate"), row))
            a.sampelrate = keepSource(*value);
        if (const auto value = PresetReading::position(preset, QStringLiteral("AudioBitrate"), row))
            a.bitrate = usableBitrate(QStringLiteral("AudioBitrate"), row, *value, AudioObject().bitrate);
        if (const auto value = PresetReading::position(preset, QStringLiteral("AudioChannels"), row))
            a.channels = keepSource(*value);
        if (const auto value = PresetReading::position(preset, QStringLiteral("AudioLanguage"), row))
            a.language = value->isEmpty() ? QStringLiteral("Default") : *value;
        if (const auto value = PresetReading::position(preset, QStringLiteral("AudioExternalFile"), row))
            a.ExternalFile = PresetReading::shellPathFile(*value);
    }

} // namespace

bool UserPresets_Load_VideoOptions(const QString& presetText)
{
    batchObject* item = PresetReading::selectedItem();
    if (!item)
        return false;
    const Document preset(presetText);
    auto& streams = item->EncodeVideoStreamsObjects;
    const Integer count = PresetReading::integer(preset, QLatin1String(VideoObject::kPresetCountKey));

    // -1: the preset has no video; the first stream goes.
    if (count == -1) {
        if (!streams.empty())
            streams.erase(streams.begin());
        return true;
    }
    if (streams.empty())
        streams.push_back(std::make_shared<VideoObject>());
    if (count < 0)
        return true;

    // The item's own streams take the rows of their indexes; rows beyond
    // them are not read.
    static const AdvancedObject kNewAdvanced;
    const bool hasAdvanced = !item->EncodeAdvancedObject.empty() && item->EncodeAdvancedObject.front();
    const AdvancedObject& advanced = hasAdvanced ? *item->EncodeAdvancedObject.front() : kNewAdvanced;
    const bool rotated = !item->VideoRotateMetadata.isEmpty();
    for (size_t i = 0; i < streams.size(); ++i) {
        if (!streams[i])
            streams[i] = std::make_shared<VideoObject>();
        readVideoStream(preset, *streams[i], QString::number(i), advanced);
        // A source turned by metadata is not turned again by ffmpeg.
        if (rotated && !item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front())
            item->EncodeGeneralObject.front()->EncodeOption_MetadataRotate = true;
    }
    return true;
}

bool UserPresets_Load_AudioOptions(const QString& presetText)
{
    batchObject* item = PresetReading::selectedItem();
    if (!item)
        return false;
    const Document preset(presetText);
    const Integer count = std::min(
        PresetReading::integer(preset, QLatin1String(AudioObject::kPresetCountKey)), kMaxPresetAudioStreams - 1);
    // A source without audio keeps its streams, whatever the preset holds.
    if (item->AudioStreams.isEmpty())
        return true;

    auto& streams = item->EncodeAudioStreamsObjects;
    streams.clear();
    for (Integer i = 0; i <= count; ++i) {
        auto stream = std::make_shared<AudioObject>();
        readAudioStream(preset, *stream, QString::number(i));
        streams.push_back(stream);
    }
    return true;
}

} // namespace Functions
