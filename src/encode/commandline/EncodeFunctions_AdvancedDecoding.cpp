#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/HardwareAcceleration.h"
#include "core/TextRules.h"
#include "model/AdvancedTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

// The first families of the advanced compiler: what the decoder and the
// demuxer of the main input are told (into preOptionSection), and the
// bitstream filters of the output.

namespace EncodeFunctions {

namespace {

    // The decoders' error detection: ffmpeg knows it as -err_detect, whose
    // strictest level is "aggressive".
    const RowFragments<5> kErrorDetection { nullptr, " -err_detect careful", " -err_detect compliant",
        " -err_detect aggressive", " -err_detect aggressive" };
    // The channel layout a decoder is asked to mix down to, by channel count.
    const RowFragments<9> kRequestedLayouts { nullptr, "mono", "stereo", "3.0", "4.0", "5.0", "5.1", "6.1", "7.1" };
    const RowFragments<3> kErrorConcealment { nullptr, " -ec guess_mvs", " -ec deblock" };
    // The frame classes a decoder may skip, after " -skip_loop_filter ",
    // " -skip_idct " or " -skip_frame ".
    const RowFragments<6> kFrameClasses { nullptr, "none", "noref", "bidir", "nokey", "all" };

    void appendSkip(QString& options, const char* option, Integer row)
    {
        const QString frameClass = rowFragment(kFrameClasses, row);
        if (!frameClass.isEmpty())
            options += QLatin1String(option) + frameClass;
    }

    // The hardware decoder exists only where the platform's hardware video
    // framework does; elsewhere ffmpeg would refuse the whole job.
    bool videoToolboxDecoderAvailable()
    {
        return Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport;
    }

    // The hardware decoding of the hardware page where this machine has it;
    // the log says when it does not, and the input is decoded in software.
    // VAAPI is told its render node; the decoded pictures come back to the
    // processor, so that every filter of the item still applies.
    QString hardwareDecoding(const AdvancedObject& a)
    {
        const qint64 row = a.EncodeOption_HWDecodeMethod;
        const QString method = HardwareAcceleration::hwaccelName(row);
        if (method.isEmpty())
            return {};
        if (const QString why = HardwareAcceleration::decodingUnavailable(row); !why.isEmpty()) {
            ApplicationLog::addEntry(
                QStringLiteral("Hardware decoding through %1 is not available here (%2): the input is decoded in "
                               "software")
                    .arg(QString::fromUtf16(HardwareAcceleration::kDecodingRows[size_t(row)]), why));
            return {};
        }
        QString options = QStringLiteral(" -hwaccel ") + method;
        if (method == u"vaapi")
            options += QStringLiteral(" -hwaccel_device ") + ShellWords::escape(Properties::hardwareRenderNode);
        return options;
    }

    const OptionSwitch<AdvancedObject> kAudioBitstreamFilters[] = {
        { &AdvancedObject::EncodeOption_AACADTSBitstream, "aac_adtstoasc" },
        { &AdvancedObject::EncodeOption_EAC3CoreBitstream, "eac3_core" },
    };
    const OptionSwitch<AdvancedObject> kVideoBitstreamFilters[] = {
        { &AdvancedObject::EncodeOption_imxdumpBitstream, "imxdump" },
        { &AdvancedObject::EncodeOptionMpeg4_unpack_bframesBitstream, "mpeg4_unpack_bframes" },
    };

    // The names of the switches that are on, joined by commas.
    template <size_t N>
    QString filterList(const AdvancedObject& advanced, const OptionSwitch<AdvancedObject> (&table)[N])
    {
        QStringList names;
        for (const OptionSwitch<AdvancedObject>& filter : table) {
            if (advanced.*filter.field)
                names << QLatin1String(filter.text);
        }
        return names.join(QLatin1Char(','));
    }

} // namespace

void writeDecoderOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    QString options;
    if (a.EncodeOption_DecodeHardwareVideoToolbox && videoToolboxDecoderAvailable())
        options += QStringLiteral(" -hwaccel videotoolbox");
    else
        options += hardwareDecoding(a);
    if (a.EncodeOption_DecodeSeekToAny)
        options += QStringLiteral(" -seek2any 1");
    if (a.EncodeOption_DecodeForceDecodeFPS)
        options += QStringLiteral(" -r ") + run.decodingFrameRate;
    options += rowFragment(kErrorDetection, a.EncodeOption_DecodeErrorDetectionAgressivity);
    options += rowFragment(kErrorConcealment, a.EncodeOption_DecodeErrorConcealment);
    appendSkip(options, " -skip_loop_filter ", a.EncodeOption_DecodeSkipLoopFilter);
    appendSkip(options, " -skip_idct ", a.EncodeOption_DecodeIDCTFilter);
    appendSkip(options, " -skip_frame ", a.EncodeOption_DecodeFrameFilter);
    if (a.EncodeOption_DecodeRequestAudioChannels >= 1) {
        const int channels = AdvancedTables::requestAudioChannels(a.EncodeOption_DecodeRequestAudioChannels);
        const QString layout = rowFragment(kRequestedLayouts, channels);
        if (!layout.isEmpty())
            options += QStringLiteral(" -request_channel_layout ") + layout;
    }
    if (a.EncodeOption_DecodeExternalTracks)
        options += QStringLiteral(" -enable_drefs 1");
    if (a.EncodeOption_DecodeAbsolutePath)
        options += QStringLiteral(" -use_absolute_path 1");
    if (!a.EncodeOption_InputTSScale.isEmpty())
        options += QStringLiteral("  -itsscale ") + typedNumber(a.EncodeOption_InputTSScale);
    preOptionSection += options;
}

void writeBitstreamFilters(AdvancedRun& run)
{
    // Each filter takes one kind of stream and refuses every other: the
    // E-AC-3 core comes only from E-AC-3 audio, the IMX header only off MPEG-2
    // video, packed B-frames only out of MPEG-4 part 2 video.
    AdvancedObject a = run.advanced;
    a.EncodeOption_EAC3CoreBitstream
        = a.EncodeOption_EAC3CoreBitstream && TextRules::contains(run.item.AudioStreams, u"eac3");
    a.EncodeOption_imxdumpBitstream = a.EncodeOption_imxdumpBitstream && codecIs(run, { u"MPEG2VIDEO" });
    a.EncodeOptionMpeg4_unpack_bframesBitstream
        = a.EncodeOptionMpeg4_unpack_bframesBitstream && codecIs(run, { u"MPEG4", u"DX50", u"XVID" });
    const QString audio = filterList(a, kAudioBitstreamFilters);
    if (!audio.isEmpty())
        run.text += QStringLiteral(" -bsf:a ") + audio;
    const QString video = filterList(a, kVideoBitstreamFilters);
    if (!video.isEmpty())
        run.text += QStringLiteral(" -bsf:v ") + video;
}

void writeDemuxerFlags(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    const batchObject& item = run.item;
    QString flags;
    if (a.EncodeOption_DecodeIgnidx)
        flags += QStringLiteral("+ignidx");
    // Transport streams need generated timestamps; so does a VOB whose video is
    // copied into Matroska. The second rule stands on its own.
    if (a.EncodeOption_DecodeGenPTS || TextRules::equals(nameExtension(item.sourcePath.name()), u"ts"))
        flags += QStringLiteral("+genpts");
    if (isVideoPassthru && TextRules::contains(item.EncodeContainer, u"MKV")
        && TextRules::equals(nameExtension(item.sourcePath.name()), u"VOB"))
        flags += QStringLiteral("+genpts");
    const OptionSwitch<AdvancedObject> later[] = {
        { &AdvancedObject::EncodeOption_DecodeDoNotFillVal, "+nofillin" },
        { &AdvancedObject::EncodeOption_DecodeDisableAVParser, "+noparse" },
        { &AdvancedObject::EncodeOption_DecodeIgnoreDTS, "+igndts" },
        { &AdvancedObject::EncodeOption_Decodekeepside, "+keepside" },
        { &AdvancedObject::EncodeOption_Decodesortdts, "+sortdts" },
        { &AdvancedObject::EncodeOption_Decodediscardcorrupt, "+discardcorrupt" },
    };
    flags += switchedOptions(a, later);
    // A flag this program no longer lists (keepside) would stop the job.
    if (const auto generic = FFmpegCapabilities::genericOptions(); generic && !generic->options.isEmpty()) {
        QStringList known;
        for (const QString& flag : flags.split(u'+', Qt::SkipEmptyParts)) {
            if (generic->takesValue(QStringLiteral("fflags"), flag))
                known << flag;
            else
                ApplicationLog::addEntry(
                    QStringLiteral("Left out of the command line: the value %1 of -fflags, which this FFmpeg "
                                   "does not take")
                        .arg(flag));
        }
        flags = known.isEmpty() ? QString() : QStringLiteral("+") + known.join(QLatin1Char('+'));
    }
    if (!flags.isEmpty())
        preOptionSection += QStringLiteral(" -fflags ") + flags;
}

} // namespace EncodeFunctions
