// Extra outputs that write each channel of an item's audio to a mono file of
// its own, beside the main output, in the same ffmpeg run.

#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AudioSteps.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

#include <array>

namespace EncodeFunctions {

namespace {

    using TextRules::equals;

    // The channels of a layout, by the names that end their file names.
    struct ChannelLayout {
        const char16_t* name;
        std::array<const char16_t*, 8> channels; // null after the last channel
    };
    constexpr ChannelLayout kLayouts[] = {
        { u"mono", { u"mono" } },
        { u"stereo", { u"left", u"right" } },
        { u"2 channels", { u"channel1", u"channel2" } },
        { u"2.1", { u"FL", u"FR", u"LFE" } },
        { u"3 channels", { u"channel1", u"channel2", u"channel3" } },
        { u"4 channels", { u"channel1", u"channel2", u"channel3", u"channel4" } },
        { u"4.1", { u"FL", u"FR", u"FC", u"LFE", u"BC" } },
        { u"5 channels", { u"channel1", u"channel2", u"channel3", u"channel4", u"channel5" } },
        { u"5.1", { u"FL", u"FR", u"FC", u"LFE", u"BL", u"BR" } },
        { u"6 channels", { u"channel1", u"channel2", u"channel3", u"channel4", u"channel5", u"channel6" } },
        { u"5.1(side)", { u"FL", u"FR", u"FC", u"LFE", u"SL", u"SR" } },
        { u"7.1", { u"FL", u"FR", u"FC", u"LFE", u"BL", u"BR", u"SL", u"SR" } },
        { u"7.1(wide)", { u"FL", u"FR", u"FC", u"LFE", u"BL", u"BR", u"FLC", u"FRC" } },
        { u"7.1(wide-side)", { u"FL", u"FR", u"FC", u"LFE", u"FLC", u"FRC", u"SL", u"SR" } },
        { u"8 channels",
            { u"channel1", u"channel2", u"channel3", u"channel4", u"channel5", u"channel6", u"channel7",
                u"channel8" } },
    };

    const ChannelLayout* layoutNamed(const QString& name)
    {
        for (const ChannelLayout& layout : kLayouts) {
            if (equals(name, layout.name))
                return &layout;
        }
        return nullptr;
    }

    // Encoders of the codec keys that name one directly.
    struct SplitCodec {
        const char16_t* key;
        const char16_t* encoder;
    };
    constexpr SplitCodec kSplitCodecs[] = {
        { u"ac3", u"ac3" },
        { u"eac3", u"eac3" },
        { u"dts", u"dca -strict -2" },
        { u"aac", u"aac -strict -2" },
        { u"flac", u"flac" },
        { u"alac", u"alac" },
        { u"pcm_s16le", u"pcm_s16le" },
        { u"pcm_s24le", u"pcm_s24le" },
        { u"pcm_s32le", u"pcm_s32le" },
    };

    // The encoder of the channel files: a key without a row takes the
    // encoder the stream would have in the main output.
    QString splitEncoder(const batchObject& item, const QString& codecKey)
    {
        for (const SplitCodec& row : kSplitCodecs) {
            if (equals(codecKey, row.key))
                return QString::fromUtf16(row.encoder);
        }
        bool strict = false;
        return selectAudioEncoder(item, advancedSettings(item), codecKey, strict).toLower();
    }

    // Tells the user why the channels are not split and stops the build.
    QString refuse(const batchObject& item, const QString& reason)
    {
        DialogService::message(QStringLiteral("The audio channels of \"%1\" cannot be split into separate files.\n\n")
                                   .arg(item.sourcePath.name())
            + reason);
        buildRefused = true;
        return QString();
    }

} // namespace

QString SplitAudioChannelsCommandline(qint64 itemIndex, const FileRef& outputFile)
{
    const BatchItem item = Properties::batchList.value(itemIndex);
    if (!item || !item->EncodeAudioSplitChannels || item->EncodeAudioStreamsObjects.empty()
        || !item->EncodeAudioStreamsObjects.front() || outputFile.isAbsent())
        return QString();
    const AudioObject& first = *item->EncodeAudioStreamsObjects.front();

    const QString streamLine = lineOfText(item->AudioStreams, first.streamID + 1).trimmed();
    const QString layoutName = getChannelConfiguration(itemIndex, streamLine);
    const QString id = streamIdOfLine(streamLine);
    if (equals(first.codec, u"Passthru"))
        return refuse(*item,
            QStringLiteral("Copied audio cannot be split: please choose an audio codec for the first audio stream, "
                           "or turn off \"Split audio channels into separate files\"."));
    if (id.isEmpty())
        return refuse(*item, QStringLiteral("The source has no audio stream for the first audio stream's choice."));
    const ChannelLayout* layout = layoutNamed(layoutName);
    if (!layout)
        return refuse(
            *item, QStringLiteral("Kivoset does not know the channels of the layout \"%1\".").arg(layoutName));

    const QString encoder = splitEncoder(*item, first.codec);
    const QString extension = audioFileExtension(first.codec, encoder, item->AudioCodec);
    const QString baseName = baseNameOf(outputFile);
    // -map_channel names a channel as input.stream.channel.
    const QString channelStream = QString(id).replace(u':', u'.');

    QString fragment;
    for (int k = 0; k < int(layout->channels.size()) && layout->channels[size_t(k)]; ++k) {
        QString channelName = QString::fromUtf16(layout->channels[size_t(k)]);
        fragment += QStringLiteral(" -map ") + ShellWords::escape(id);
        if (Properties::hasMapChannelSupport) {
            fragment += QStringLiteral(" -map_channel ") + ShellWords::escape(channelStream) + u'.' + QString::number(k)
                + QStringLiteral(" -c:a ") + encoder + QStringLiteral(" -ac 1");
        } else {
            // Without -map_channel the fifth channel of 4.1 is named after its layout.
            if (equals(layoutName, u"4.1") && k == 4)
                channelName += u'4';
            fragment += QStringLiteral(" -c:a ") + encoder + QStringLiteral(" -ac 1  -filter:a \"pan=1c|c0=c")
                + QString::number(k) + u'"';
        }
        const FileRef file = Functions::freeFileName(outputFile.parentPath(), baseName + u'_' + channelName, extension);
        fragment += QStringLiteral(" -vn -y ") + ShellWords::escape(file.path());
    }
    return fragment;
}

} // namespace EncodeFunctions
