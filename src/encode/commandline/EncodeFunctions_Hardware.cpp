#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"
#include "encode/commandline/EncodeFunctions_VideoSteps.h"

#include "core/HardwareAcceleration.h"
#include "core/TextRules.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/ShellWords.h"

// The hardware encoders of the hardware page (VAAPI, QSV, NVENC): which one
// encodes a stream, the pixel format it is given, and for VAAPI the upload of
// the frames to the GPU at the end of the video filters.

namespace EncodeFunctions {

namespace {

    bool isVaapi(const QString& encoder) { return encoder.endsWith(QLatin1String("_vaapi")); }

    // The VAAPI encoder the video piece writes, or empty.
    QString vaapiEncoderOf(const QString& videoPiece)
    {
        for (const char* name : { "h264_vaapi", "hevc_vaapi" }) {
            if (videoPiece.contains(QStringLiteral("-c:v ") + QLatin1String(name)))
                return QLatin1String(name);
        }
        return {};
    }

    // The surface format of the upload for the stream's chosen pixel format:
    // ten bits go as P010, everything else as NV12.
    QString surfaceFormat(const batchObject& item)
    {
        const bool tenBits = !item.EncodeVideoStreamsObjects.empty() && item.EncodeVideoStreamsObjects.front()
            && TextRules::contains(item.EncodeVideoStreamsObjects.front()->PixelFormat, u"10");
        return tenBits ? QStringLiteral("p010") : QStringLiteral("nv12");
    }

} // namespace

QString hardwareEncoderFor(const AdvancedObject& advanced, const QString& codecKey)
{
    const qint64 row = advanced.EncodeOption_HWEncodeMethod;
    const QString encoder = HardwareAcceleration::encoderName(row, codecKey);
    if (encoder.isEmpty() || !HardwareAcceleration::encodingUnavailable(row).isEmpty()
        || !Properties::ffmpegEncoders.contains(encoder))
        return {};
    if (HardwareAcceleration::needsUpload(row) && advanced.EncodeOption_CreateDash)
        return {};
    return encoder;
}

QString hardwareEncoderRefusal(const AdvancedObject& advanced, const QString& codecKey)
{
    const qint64 row = advanced.EncodeOption_HWEncodeMethod;
    const QString encoder = HardwareAcceleration::encoderName(row, codecKey);
    if (encoder.isEmpty() || !hardwareEncoderFor(advanced, codecKey).isEmpty())
        return {};
    const QString method = QString::fromUtf16(HardwareAcceleration::kEncodingRows[size_t(row)]);
    QString why = HardwareAcceleration::encodingUnavailable(row);
    if (why.isEmpty() && !Properties::ffmpegEncoders.contains(encoder))
        why = QStringLiteral("this FFmpeg has no %1").arg(encoder);
    if (why.isEmpty())
        why = QStringLiteral("DASH renditions are scaled after the upload to the GPU");
    return QStringLiteral("%1 is not encoded through %2 (%3): the software encoder is used").arg(codecKey, method, why);
}

QString hardwarePixelFormat(const QString& encoder, const QString& format)
{
    if (isVaapi(encoder))
        return {};
    const bool semiPlanar = encoder.endsWith(QLatin1String("_qsv")) || encoder.endsWith(QLatin1String("_nvenc"));
    if (semiPlanar && format == u"yuv420p10le")
        return QStringLiteral("p010le");
    if (encoder.endsWith(QLatin1String("_qsv")) && format == u"yuv420p")
        return QStringLiteral("nv12");
    return format;
}

QString hardwareQualityOption(const QString& encoder, qint64 mode)
{
    if (mode != 2)
        return {};
    if (isVaapi(encoder) || encoder.endsWith(QLatin1String("_nvenc")))
        return QStringLiteral("-qp");
    if (encoder.endsWith(QLatin1String("_qsv")))
        return QStringLiteral("-global_quality");
    return {};
}

void applyHardwareUpload(const batchObject& item, CommandLinePieces& pieces)
{
    const QString encoder = vaapiEncoderOf(videoSection);
    if (encoder.isEmpty())
        return;
    // The frame size is scaled before the upload: ffmpeg would scale after
    // it, which the GPU's frames do not take.
    const bool scaleHere = !ScreenSizeBuffer.isEmpty() && videoSection.contains(ScreenSizeBuffer);
    QStringList tail;
    if (scaleHere) {
        const QString size = ScreenSizeBuffer.trimmed().mid(3).trimmed();
        tail << QStringLiteral("scale=") + QString(size).replace(u'x', u':');
    }
    tail << QStringLiteral("format=") + surfaceFormat(item) << QStringLiteral("hwupload");
    const ChainAddition added = addToVideoFilterChain(pieces, tail.join(u','), ChainWrite::Chain,
        QStringLiteral("VAAPI encoding cannot take the filters of this item, which need a filter graph of their "
                       "own.\n\nPlease choose software encoding or another hardware encoder on the hardware page "
                       "of the advanced settings."));
    if (added == ChainAddition::Refused)
        buildRefused = true;
    if (added != ChainAddition::Added)
        return;
    if (scaleHere)
        videoSection = TextRules::replaceFirst(videoSection, ScreenSizeBuffer, u"");
    preOptionSection += QStringLiteral(" -vaapi_device ") + ShellWords::escape(Properties::hardwareRenderNode);
}

} // namespace EncodeFunctions
