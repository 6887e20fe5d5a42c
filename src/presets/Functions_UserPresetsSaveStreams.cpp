#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsSave.h"
#include "presets/PresetWriting.h"

#include <algorithm>
#include <optional>

// The video and audio stream sections of a preset: the count entry holds the
// last index (-1 without streams), and every entry of a stream carries the
// stream's index right after its key ("VideoCodec0 H264").

namespace Functions {

namespace {

    const batchObject* itemAt(Integer index)
    {
        if (index < 0 || index >= Properties::batchList.size())
            return nullptr;
        return Properties::batchList.at(index).get();
    }

    // The entries of one stream; `special` gives the value of a field that is
    // not written as it stands, or nothing for the plain entry.
    template <class T, class Special>
    QString streamEntries(
        const std::vector<const FieldAccess<T>*>& rows, const T& stream, const QString& row, Special special)
    {
        QString text;
        for (const FieldAccess<T>* field : rows) {
            const std::optional<QString> value = special(*field, stream);
            text += value ? *value : PresetWriting::plainEntry(field->info, field->get(stream), row);
        }
        return text;
    }

    QString countEntry(const char* key, size_t streams)
    {
        return PresetWriting::entry(QLatin1String(key), PresetWriting::decimal(qint64(streams) - 1));
    }

} // namespace

QString UserPresets_Save_VideoOptions(Integer index)
{
#define V(name) KIVOSET_PRESET_FIELD(VideoObject, name)
    static const auto kRows = PresetWriting::fieldOrder<VideoObject>({ V(codec), V(resolution), V(resolutionX),
        V(resolutionY), V(aspectratio), V(fps), V(PixelFormat), V(arinvert), V(videomode), V(bitratePreset), V(CRF),
        V(CRFx265), V(videoquality), V(CBRMode), V(ForceFrameRate), V(DoNotScaleUpResolution), V(LoopVideo),
        V(bitrateManual), V(bufsize), V(Maxrate), V(VideoRotation), V(FPSMode) });
#undef V
    const batchObject* item = itemAt(index);
    if (!item || !PresetWriting::allPresent(item->EncodeVideoStreamsObjects))
        return QString();
    const auto& streams = item->EncodeVideoStreamsObjects;
    QString text = countEntry(VideoObject::kPresetCountKey, streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        const QString row = QString::number(i);
        text += streamEntries(kRows, *streams[i], row,
            [&row](const FieldAccess<VideoObject>& field, const VideoObject& stream) -> std::optional<QString> {
                // A choice that keeps the source's value is always "Original".
                const QString name = QLatin1String(field.info.name);
                if (name != u"resolution" && name != u"fps" && name != u"PixelFormat")
                    return std::nullopt;
                const QString value = field.get(stream).toString();
                return PresetWriting::entry(QLatin1String(field.info.presetKey),
                    TextRules::equals(value, u"Original") ? QStringLiteral("Original") : value, row);
            });
    }
    return text;
}

QString UserPresets_Save_AudioOptions(Integer index)
{
#define A(name) KIVOSET_PRESET_FIELD(AudioObject, name)
    static const auto kRows = PresetWriting::fieldOrder<AudioObject>({ A(codec), A(sampelrate), A(bitrate), A(channels),
        A(ChannelMapping), A(language), A(ExternalFile), A(AudioExternalFileDisplay), A(AudioItOffset), A(streamID),
        A(EncodeAudioSaveSeperate), A(EncodeAudioSetAsDefault) });
#undef A
    const batchObject* item = itemAt(index);
    if (!item || !PresetWriting::allPresent(item->EncodeAudioStreamsObjects))
        return QString();
    const auto& streams = item->EncodeAudioStreamsObjects;
    QString text = countEntry(AudioObject::kPresetCountKey, streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        const QString row = QString::number(i);
        text += streamEntries(kRows, *streams[i], row,
            [&row](const FieldAccess<AudioObject>& field, const AudioObject& stream) -> std::optional<QString> {
                const QString key = QLatin1String(field.info.presetKey);
                const QString name = QLatin1String(field.info.name);
                if (name == u"ExternalFile") {
                    // Without a file the key and index stand alone.
                    if (stream.ExternalFile.isAbsent())
                        return QStringLiteral("<key>") + key + row + QStringLiteral("</key><false/>")
                            + PresetWriting::kLineEnd;
                    return PresetWriting::entry(key, ShellWords::escape(stream.ExternalFile.path()), row);
                }
                if (name != u"sampelrate" && name != u"channels")
                    return std::nullopt;
                // The source's rate or channels are stored as "0".
                const QString value = field.get(stream).toString();
                const bool source = value.isEmpty() || TextRules::equals(value, u"Original");
                return PresetWriting::entry(key, source ? QStringLiteral("0") : value, row);
            });
    }
    return text;
}

} // namespace Functions
