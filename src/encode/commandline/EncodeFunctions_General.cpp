#include "core/Preferences.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

namespace {

    // The codec key of the item's first output video stream; empty without video.
    QString firstVideoCodec(const batchObject& item)
    {
        return item.EncodeVideoStreamsObjects.empty() ? QString() : item.EncodeVideoStreamsObjects.front()->codec;
    }

    // " -probesize " or " -analyzeduration " with the leading number of a
    // preference in millions; nothing when that number is 0.
    QString probingOption(const char* option, const QString& preference)
    {
        const double millions = TextRules::numberValue(preference);
        if (millions == 0)
            return QString();
        return QLatin1String(option) + TextRules::numberText(millions) + u'M';
    }

    // Switches of the general settings and the options they write, in the
    // order of the section.
    constexpr OptionSwitch<GeneralObject> kGeneralSwitches[] = {
        { &GeneralObject::Convert_empty_hdlr_name, " -empty_hdlr_name 1 " },
        { &GeneralObject::Convert_ForceWritingTimecode, " -write_tmcd 1 " },
        { &GeneralObject::EncodeOption_ForceKeyFramesChapter, " -force_key_frames chapters-0.1" },
        { &GeneralObject::EncodeOption_AllwayAllStream, " -map 0 -c:s copy" },
        { &GeneralObject::EncodeOption_CopyAllDataStreams, " -c:d copy" },
        { &GeneralObject::EncodeOption_FinishShortestStream, " -shortest" },
    };

    // The -strict value of each row of the strictness popup; row 0 writes none.
    constexpr const char* kStrictValues[] = { nullptr, "1", "2", "4", "5" };

} // namespace

QString compileGeneralOptions(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    const batchObject& item = *found;
    if (item.EncodeGeneralObject.empty())
        return QString();
    const GeneralObject& general = *item.EncodeGeneralObject.front();
    const AdvancedObject* advanced
        = item.EncodeAdvancedObject.empty() ? nullptr : item.EncodeAdvancedObject.front().get();
    const QString videoCodec = firstVideoCodec(item);
    QString section;

    // Annex B start codes for an H.264 encode of an H.264 or HEVC source. The
    // filter works on the encoded stream, which is H.264 either way.
    if (general.EncodeOption_H264Bitstream && TextRules::equals(videoCodec, u"H264")
        && (TextRules::contains(item.VideoCodec, u"264") || TextRules::contains(item.VideoCodec, u"hevc")))
        section += QStringLiteral(" -bsf:v h264_mp4toannexb");

    QString movFlags = ModelTables::movFlagsValue(general);
    const bool colourChosen = advanced
        && (advanced->EncodeOption_ColorPrimaries > 0 || advanced->EncodeOption_ColorTransfert > 0
            || advanced->EncodeOption_ColorSpace > 0);
    if (TextRules::equals(videoCodec, u"PRORES") && colourChosen)
        movFlags += movFlags.isEmpty() ? QStringLiteral("write_colr") : QStringLiteral("+write_colr");
    if (!movFlags.isEmpty())
        section += QStringLiteral(" -movflags ") + movFlags;

    const QString gamma = ModelTables::movGammaValue(general.Convert_mov_gamma);
    if (!gamma.isEmpty())
        section += QStringLiteral(" -mov_gamma ") + gamma;
    section += switchedOptions(general, kGeneralSwitches);
    if (general.EncodeOption_AllwayAllStream)
        isOverlayHardburningSubtitles = true; // the section maps every stream itself

    // Options that ffmpeg must read before the input.
    if (general.EncodeOption_MetadataRotate)
        preOptionSection += QStringLiteral(" -noautorotate");
    if (general.EncodeOption_SetRotationMetadata)
        section += addDisplayRotation(QStringLiteral("0"), -1);
    const Preferences& preferences = Preferences::shared();
    preOptionSection += probingOption(" -probesize ", preferences.PrefProbeSize);
    preOptionSection += probingOption(" -analyzeduration ", preferences.PrefAnalyzeduration);
    const Integer strict = general.EncodeOption_Strict;
    if (strict > 0 && strict < Integer(std::size(kStrictValues)))
        preOptionSection += QStringLiteral(" -strict ") + QLatin1String(kStrictValues[strict]);

    if (advanced && advanced->EncodeOption_SegmentsUse)
        section += compileSegmentOptions(item);
    return section;
}

QString compileMiscOptions(qint64 itemIndex)
{
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    const batchObject& item = *found;
    const GeneralObject* general = item.EncodeGeneralObject.empty() ? nullptr : item.EncodeGeneralObject.front().get();
    const AdvancedObject* advanced
        = item.EncodeAdvancedObject.empty() ? nullptr : item.EncodeAdvancedObject.front().get();
    const bool segments = advanced && advanced->EncodeOption_SegmentsUse;
    const QString& container = item.EncodeContainer;
    const QString& extension = item.EncodeFileExtension;
    QString options;

    // Muxers that the container key or the extension alone does not choose.
    if (TextRules::equals(container, u"ASF")) {
        if (!TextRules::equals(extension, u".wmv"))
            options += QStringLiteral(" -f asf");
    } else if (TextRules::equals(container, u"AVCHD") || TextRules::equals(container, u"MPEG TS")) {
        if (!segments)
            options += QStringLiteral(" -f mpegts");
    } else if (TextRules::equals(container, u"MPEG PS")) {
        options += QStringLiteral(" -f vob");
    } else if (TextRules::equals(container, u"MXF")) {
        if (advanced && advanced->EncodeOption_DNXHDOPAtom && item.EncodeAudioStreamsObjects.empty())
            options += QStringLiteral(" -f mxf_opatom");
        else if (advanced && advanced->EncodeOption_DNXHDNitrisCompatibility)
            options += QStringLiteral(" -f mxf");
    } else if (TextRules::equals(container, u"OGG")) {
        options += QStringLiteral(" -f ogg");
    } else if (TextRules::equals(container, u"MP4")) {
        if (TextRules::equals(extension, u".m4v"))
            options += QStringLiteral(" -f mp4");
    }

    if (general) {
        const QString& fourcc = general->EncodeOption_FOURCC;
        // A copied HEVC stream gets its hvc1 tag below, once.
        if (!fourcc.isEmpty() && !(isVideoPassthru && TextRules::contains(fourcc, u"hvc1")))
            options += QStringLiteral(" -tag:v ") + ShellWords::escape(fourcc);
        if (!general->EncodeOptionMaxMuxingQueueSize.isEmpty())
            options += QStringLiteral(" -max_muxing_queue_size ")
                + ShellWords::escape(general->EncodeOptionMaxMuxingQueueSize);
    }
    if (isVideoPassthru && TextRules::contains(item.VideoCodec, u"HEVC"))
        options += QStringLiteral(" -tag:v hvc1");
    if (general && !general->EncodeOption_Brand.isEmpty())
        options += QStringLiteral(" -brand ") + ShellWords::escape(general->EncodeOption_Brand);
    if (TextRules::equals(extension, u".m4r"))
        options += QStringLiteral(" -f ipod");

    // With a metadata section the metadata compiler writes the creation time.
    if (item.EncodeMetadataObjects.empty())
        options += creationTimeOption(item);
    return options;
}

} // namespace EncodeFunctions
