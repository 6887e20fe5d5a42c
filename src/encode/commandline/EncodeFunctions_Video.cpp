#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/AdvancedTables.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

// The frame of the video compiler: the loop over the output video streams,
// the copy test, the encoder choice, the target, the container extras, the
// input options and the pixel format. Rates and picture geometry are in
// EncodeFunctions_VideoRates.cpp and EncodeFunctions_VideoPicture.cpp.

namespace EncodeFunctions {

namespace {

    const QString kAomAv1 = QStringLiteral("libaom-av1 -strict -2 -b:v 0");

    // An encoder that the program in use lacks would fail the job with
    // ffmpeg's own complaint; the user hears of it before the job instead.
    void refuseAbsentEncoder(const QString& encoder, const QString& key)
    {
        const std::optional<bool> offered = FFmpegCapabilities::hasEncoder(encoder);
        if (encoder.isEmpty() || !offered || *offered || buildRefused)
            return;
        DialogService::message(QStringLiteral("The selected FFmpeg version has no %1 encoder, which the codec %2 "
                                              "needs.\n\nPlease choose another codec, or a FFmpeg version that "
                                              "includes %1.")
                                   .arg(encoder, key));
        buildRefused = true;
    }

    // The encoder text of a stream whose codec key is `key`; appends the
    // strictness option that some encoders need in front of -c:v.
    QString chooseEncoder(VideoStream& s, const QString& key)
    {
        const AdvancedObject& advanced = s.advanced;
        if (TextRules::equals(key, u"AV1") && advanced.EncodeOption_AV1Encoder == 1 && !Properties::Libsvtav1Support) {
            DialogService::message(QStringLiteral("The selected FFmpeg version does not support libsvtav1.\n\n"
                                                  "Falling back to using libaom-av1.\n"
                                                  "It is recommended to use a FFmpeg version with support for "
                                                  "libsvtav1 next time encoding to AV1."));
        }
        s.options += ModelTables::videoStrictOption(key);
        if (const QString refused = hardwareEncoderRefusal(advanced, key); !refused.isEmpty())
            ApplicationLog::addEntry(refused);
        const QString encoder = videoEncoderText(advanced, key);
        refuseAbsentEncoder(encoder.section(QLatin1Char(' '), 0, 0), key);
        return encoder;
    }

    // " -c:v " and the encoder text. The encoders of the table may carry
    // further options behind their name and are written as they are; a key
    // of no table row is one word from the settings and is escaped. An empty
    // key writes nothing, so ffmpeg keeps the container's default encoder
    // rather than reading the next option as an encoder name.
    void writeCodecOption(VideoStream& s, const QString& key)
    {
        if (s.encoder.isEmpty())
            return;
        const bool fromTable = s.encoder != key.toLower() || s.encoder == u"copy";
        s.options += QStringLiteral(" -c:v ") + (fromTable ? s.encoder : ShellWords::escape(s.encoder));
    }

    void writeTarget(VideoStream& s)
    {
        const QString target = ModelTables::targetTypeValue(s.general.EncodeOption_TargetType);
        TargetOption = target.isEmpty() ? QString() : QStringLiteral(" -target ") + ShellWords::escape(target);
    }

    void writePixelFormat(VideoStream& s)
    {
        // An item made before a row was renamed still holds its old text.
        const QString pf = ModelTables::currentPixelFormatRow(s.stream.PixelFormat);
        if (s.advanced.EncodeOption_GIFAlpha)
            return;
        // The profile of the advanced settings decides where it takes only
        // some formats.
        const QString format = pixelFormatForProfile(s.advanced, s.stream.codec, pf);
        if (format.isEmpty())
            return;
        if (format != pf.toLower())
            ApplicationLog::addEntry(
                QStringLiteral("Pixel format %1 written in place of %2, which the chosen "
                               "profile of %3 cannot encode")
                    .arg(format, pf.isEmpty() ? QStringLiteral("the source's") : pf, s.stream.codec));
        const QString written = hardwarePixelFormat(s.encoder, format);
        if (TextRules::equals(s.encoder, u"hevc_videotoolbox") && format == u"yuv420p")
            s.options += QStringLiteral(" -pix_fmt nv12");
        else if (!written.isEmpty())
            s.options += QStringLiteral(" -pix_fmt ") + ShellWords::escape(written);

        if (!TextRules::equals(s.encoder, u"libx265"))
            return;
        if (TextRules::contains(pf, u"p10") && !Properties::x26510bitsupport)
            DialogService::message(QStringLiteral("The selected FFmpeg file does not support HEVC 10bit encoding.\n\n"
                                                  "FFmpeg will encode to 8bit."));
        if (TextRules::contains(pf, u"p12") && !Properties::x26512bitsupport)
            DialogService::message(QStringLiteral("The selected FFmpeg file does not support HEVC 12bit encoding.\n\n"
                                                  "FFmpeg will encode to 8bit."));
    }

    void writeContainerOptions(VideoStream& s)
    {
        if (TextRules::contains(s.item.EncodeContainer, u"OGG"))
            s.options += QStringLiteral(" -f ogg");
        if (TextRules::contains(s.item.EncodeContainer, u"MXF") && TextRules::equals(s.encoder, u"JPEG2000"))
            s.options += QStringLiteral(" -strict -2 -cinema_mode 1");
    }

    // The name of the encoder for the item's summary: the first word of the
    // encoder text, marked when it is a hardware encoder.
    QString encoderSummary(const QString& encoder)
    {
        QString name = encoder.section(QLatin1Char(' '), 0, 0);
        if (name.contains(QLatin1String("videotoolbox")) || name.endsWith(QLatin1String("_vaapi"))
            || name.endsWith(QLatin1String("_qsv")) || name.endsWith(QLatin1String("_nvenc")))
            name += QStringLiteral(" (Hardware Accelerated)");
        return name;
    }

} // namespace

QString videoEncoderText(const AdvancedObject& advanced, const QString& key)
{
    if (QString hardware = hardwareEncoderFor(advanced, key); !hardware.isEmpty())
        return hardware;
    ModelTables::VideoEncoderInputs inputs;
    inputs.libXvidAvailable = Properties::LibXvidAvailable;
    inputs.svtAv1Supported = Properties::Libsvtav1Support;
    inputs.av1Encoder = advanced.EncodeOption_AV1Encoder;
    inputs.hardwareEncoding = videoToolboxEncodingFor(advanced, key);
    if (TextRules::equals(key, u"Prores")) {
        const Integer row = advanced.EncodeOption_ProresEncoder;
        if (row >= 0 && row < Integer(AdvancedTables::kProresEncoders.size()))
            inputs.proresEncoder = QLatin1String(AdvancedTables::kProresEncoders[size_t(row)]);
        if (inputs.hardwareEncoding)
            inputs.proresEncoder = QStringLiteral("prores_videotoolbox");
    }
    return ModelTables::videoEncoder(key, inputs);
}

bool hardwareEncodingFor(const VideoStream& s, const QString& codecKey)
{
    return hardwareEncodingFor(s.advanced, codecKey);
}

bool hardwareEncodingFor(const AdvancedObject& advanced, const QString& codecKey)
{
    return videoToolboxEncodingFor(advanced, codecKey) || !hardwareEncoderFor(advanced, codecKey).isEmpty();
}

bool videoToolboxEncodingFor(const AdvancedObject& advanced, const QString& codecKey)
{
    if (!advanced.EncodeOption_HWVideoToolbox)
        return false;
    if (TextRules::equals(codecKey, u"H264"))
        return Properties::hash264videotoolboxSupport;
    if (TextRules::equals(codecKey, u"H265"))
        return Properties::hash265videotoolboxSupport;
    // The other hardware encoders come with the same platform framework.
    return Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport;
}

QString addDisplayRotation(const QString& degrees, qint64 outputStream)
{
    if (Properties::displayRotationSupport) {
        preOptionSection += QStringLiteral(" -display_rotation ") + degrees;
        return {};
    }
    const QString streams = outputStream < 0 ? QStringLiteral("v") : QStringLiteral("v:%1").arg(outputStream);
    return QStringLiteral(" -metadata:s:") + streams + QStringLiteral(" rotate=") + degrees;
}

QString compileVideoOptions(qint64 itemIndex)
{
    ScreenSizeBuffer.clear();
    const BatchItem item = batchItemAt(itemIndex);
    if (!item)
        return {};
    item->StatusVideoText.clear();
    if (item->EncodeVideoStreamsObjects.empty() || item->VideoStreams.isEmpty())
        return QStringLiteral(" -vn");

    const GeneralObject& general = generalSettings(*item);
    const AdvancedObject& advanced = advancedSettings(*item);
    static const VideoObject kNewStream;
    const auto objectAt = [&](size_t k) -> const VideoObject& {
        const auto& object = item->EncodeVideoStreamsObjects[k];
        return object ? *object : kNewStream;
    };
    const VideoObject& first = objectAt(0);

    QString options;
    QString rotationOutputOptions; // rotation written as stream metadata, kept with the input options
    QStringList summary;
    for (size_t k = 0; k < item->EncodeVideoStreamsObjects.size(); ++k) {
        VideoStream s { *item, itemIndex, first, objectAt(k), qint64(k), general, advanced, QString(), options };
        const QString& key = s.stream.codec;

        const bool copied = TextRules::equals(key, u"Passthru");
        if (copied) {
            s.encoder = QStringLiteral("copy");
            isVideoPassthru = true;
        } else {
            s.encoder = chooseEncoder(s, key);
        }
        writeCodecOption(s, key);
        writeTarget(s);
        if (!copied) {
            useCRF = false;
            if (s.encoder == kAomAv1 || s.encoder == u"libsvtav1")
                useCRF = s.stream.CRFx265 >= 0;
            if (!advanced.EncodeOption_CreateDash)
                writeRateControl(s);
            writeFrameRate(s);
            writeFrameSize(s);
        }
        writeAspectRatio(s);
        if (!copied)
            writePixelFormat(s);
        writeContainerOptions(s);

        const QString degrees = ModelTables::rotationValue(s.stream.VideoRotation);
        if (!degrees.isEmpty())
            rotationOutputOptions += addDisplayRotation(degrees, s.streamIndex);
        if (s.stream.LoopVideo)
            preOptionSection += QStringLiteral(" -stream_loop -1");

        if (!s.encoder.isEmpty())
            summary << encoderSummary(s.encoder);
    }
    item->StatusVideoText = summary.join(QStringLiteral(", "));

    if (ModelTables::excludesVideo(general.EncodeOption_ExcludeOptions)) {
        options.clear();
        TargetOption.clear();
    }
    return options + rotationOutputOptions;
}

} // namespace EncodeFunctions
