#include "forms/tools/FFmpegDiagnostics.h"

#include "core/TextRules.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace FFmpegDiagnostics {

namespace {

    constexpr int kLabelWidth = 46;
    constexpr int kCouldNotTestWidth = 49;
    constexpr int kRunTimeoutMs = 60000;

    const QString kSupported = QStringLiteral("Supported");
    const QString kNotSupported = QStringLiteral("Not Supported");
    const QString kCouldNotTest = QStringLiteral("Could not test");

    bool has(const QString& output, const QString& key) { return TextRules::contains(output, key); }

    enum class Kind { Presence, BitDepth, AppleHardware };

    struct Entry {
        const char* label;
        Kind kind;
        const char* key;
        const char* secondKey = nullptr; // presence: both keys are needed
    };

    const Entry kEntries[] = {
        { "H264 AVC Encoding", Kind::BitDepth, "libx264" },
        { "H264 AVC Hardware Accelerated Encoding", Kind::AppleHardware, "h264_videotoolbox" },
        { "H265 HEVC Encoding", Kind::BitDepth, "libx265" },
        { "H265 HEVC Hardware Accelerated Encoding", Kind::AppleHardware, "hevc_videotoolbox" },
        { "ProRes Hardware Accelerated Encoding", Kind::AppleHardware, "prores_videotoolbox" },
        { "MPEG4 Encoding", Kind::Presence, "MPEG4" },
        { "ProRes Encoding", Kind::Presence, "prores" },
        { "VC3/DNxHD Encoding", Kind::Presence, "dnxhd" },
        { "DV (Digital Video) Encoding", Kind::Presence, "dvvideo" },
        { "Hap Encoding", Kind::Presence, "hap" },
        { "HuffYUV Encoding", Kind::Presence, "huffyuv" },
        { "jpeg2000 Encoding", Kind::Presence, "jpeg2000" },
        { "Motion JPEG Encoding", Kind::Presence, "mjpeg" },
        { "MPEG-2 video Encoding", Kind::Presence, "mpeg2video" },
        { "QuickTime Animation (RLE) video Encoding", Kind::Presence, "qtrle" },
        { "AAC Hardware Accelerated Encoding", Kind::AppleHardware, "aac_at" },
        { "ALAC Hardware Accelerated Encoding", Kind::AppleHardware, "alac_at" },
        { "MP3 Lame Encoding", Kind::Presence, "enable-libmp3lame" },
        { "VP8 Encoding", Kind::Presence, "libvpx" },
        { "VP9 Encoding", Kind::Presence, "libvpx-vp9" },
        { "CAVS Encoding", Kind::Presence, "libxavs" },
        { "Xvid Encoding", Kind::Presence, "enable-libxvid" },
        { "Hardburn Subtitles", Kind::Presence, "enable-libass", "libfreetype" },
        { "Opus Encoding", Kind::Presence, "enable-libopus" },
        { "Vorbis Encoding", Kind::Presence, "enable-libvorbis" },
        { "Theora Encoding", Kind::Presence, "libtheora" },
        { "libfdk_aac Encoding", Kind::Presence, "libfdk_aac" },
        { "AOM AV1 Encoding", Kind::Presence, "libaom" },
        { "SVT-AV1 Encoding", Kind::Presence, "libsvtav1" },
        { "WEBP", Kind::Presence, "libwebp" },
        { "OpenJPEG2000", Kind::Presence, "libopenjpeg" },
        { "VMAF", Kind::Presence, "enable-libvmaf" },
        { "Video Stabilisation Filter", Kind::Presence, "enable-libvidstab" },
        { "Zscale Filter", Kind::Presence, "enable-libzimg" },
    };

    // The hardware encoders of this system's families, tested after the
    // Apple entries when the program lists them.
    struct HardwareEncoder {
        const char* label;
        const char* encoder;
        const char* family;
        QStringList tail;
    };
    const std::vector<HardwareEncoder>& hardwareEncoders()
    {
        static const std::vector<HardwareEncoder> table {
            { "H264 VAAPI Encoding", "h264_vaapi", "vaapi",
                { "-vaapi_device", "/dev/dri/renderD128", "-vf", "format=nv12,hwupload", "-c:v", "h264_vaapi", "-an",
                    "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
            { "H265 HEVC VAAPI Encoding", "hevc_vaapi", "vaapi",
                { "-vaapi_device", "/dev/dri/renderD128", "-vf", "format=nv12,hwupload", "-c:v", "hevc_vaapi", "-an",
                    "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
            { "H264 Quick Sync Encoding", "h264_qsv", "qsv",
                { "-c:v", "h264_qsv", "-pix_fmt", "nv12", "-an", "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
            { "H265 HEVC Quick Sync Encoding", "hevc_qsv", "qsv",
                { "-c:v", "hevc_qsv", "-pix_fmt", "nv12", "-an", "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
            { "H264 NVENC Encoding", "h264_nvenc", "nvenc",
                { "-c:v", "h264_nvenc", "-an", "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
            { "H265 HEVC NVENC Encoding", "hevc_nvenc", "nvenc",
                { "-c:v", "hevc_nvenc", "-an", "-sn", "-y", "-f", "rawvideo", "/dev/null" } },
        };
        return table;
    }

    QString bitDepthOutcome(const QString& output)
    {
        if (has(output, QStringLiteral("No such file or directory")))
            return kCouldNotTest;
        if (has(output, QStringLiteral("auto-selecting format")))
            return kNotSupported;
        return kSupported;
    }

    QStringList softwareTail(const char* encoder, const char* pixelFormat)
    {
        return { "-c:v", encoder, "-pix_fmt", pixelFormat, "-an", "-sn", "-y", "-f", "rawvideo", "/dev/null" };
    }

    QString runText(const QString& program, const QStringList& arguments)
    {
        Command command;
        command.program = program;
        command.arguments = ShellWords::join(arguments);
        return ProcessRunner::run(command, kRunTimeoutMs).output;
    }

    // The test picture: drawn here, saved once per folder.
    QString testPicture(const QString& folder)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("No_image.png"));
        if (QFileInfo::exists(path))
            return path;
        QDir().mkpath(folder);
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(QColor(40, 40, 40));
        // Shapes only: no fonts are needed, so a worker without a GUI may draw it.
        QPainter painter(&picture);
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(picture.rect().adjusted(10, 10, -11, -11));
        painter.drawLine(10, 10, 629, 349);
        painter.drawLine(10, 349, 629, 10);
        painter.end();
        picture.save(path, "PNG");
        return path;
    }

} // namespace

QString resultLine(const QString& label, const QString& outcome)
{
    const int width = outcome == kCouldNotTest ? kCouldNotTestWidth : kLabelWidth;
    return label.leftJustified(width, u' ') + outcome + u'\n';
}

QString buildReport(const Outputs& outputs, const TestEncode& encode, const DeviceCheck& deviceExists)
{
    QString architecture;
    if (has(outputs.fileOutput, QStringLiteral("arm64")) || has(outputs.fileOutput, QStringLiteral("aarch64")))
        architecture = QStringLiteral("ARM");
    else if (has(outputs.fileOutput, QStringLiteral("x86_64")) || has(outputs.fileOutput, QStringLiteral("x86-64")))
        architecture = QStringLiteral("Intel");

    QString report = QStringLiteral("Diagnostic results for the selected FFmpeg file (") + outputs.programName
        + QStringLiteral(")\n\nFFmpeg build architecture : ") + architecture + QStringLiteral("\n\n");
    const QString& codecs = outputs.codecs;
    int entryNumber = 0;
    for (const Entry& entry : kEntries) {
        ++entryNumber;
        const QString label = QString::fromUtf8(entry.label);
        const QString key = QString::fromUtf8(entry.key);
        switch (entry.kind) {
        case Kind::Presence: {
            bool found = has(codecs, key);
            if (entry.secondKey)
                found = found && has(codecs, QString::fromUtf8(entry.secondKey));
            report += resultLine(label, found ? kSupported : kNotSupported);
            break;
        }
        case Kind::AppleHardware:
            report += resultLine(label, kNotSupported);
            break;
        case Kind::BitDepth: {
            if (!has(codecs, key)) {
                report += resultLine(label, kNotSupported);
                break;
            }
            const QString output10 = encode(softwareTail(entry.key, "yuv420p10le"));
            report += resultLine(label, kSupported);
            const bool hevc = entryNumber == 3;
            report += resultLine(hevc ? QStringLiteral("H265 HEVC 10bit") : QStringLiteral("H264 AVC 10bit"),
                bitDepthOutcome(output10));
            if (hevc)
                report += resultLine(
                    QStringLiteral("H265 HEVC 12bit"), bitDepthOutcome(encode(softwareTail(entry.key, "yuv420p12le"))));
            break;
        }
        }
        if (entryNumber == 5) {
            // This system's hardware encoders, where the program has them.
            for (const HardwareEncoder& hardware : hardwareEncoders()) {
                if (!has(codecs, QString::fromUtf8(hardware.encoder)))
                    continue;
                const QString label = QString::fromUtf8(hardware.label);
                if (!deviceExists(QString::fromUtf8(hardware.family))) {
                    report += resultLine(label, kCouldNotTest);
                    continue;
                }
                const QString output = encode(hardware.tail);
                report += resultLine(label,
                    has(output, QStringLiteral("Conversion failed")) || has(output, QStringLiteral("Error"))
                        ? QStringLiteral("Supported (But not by the hardware)")
                        : kSupported);
            }
        }
    }
    report += resultLine(
        QStringLiteral("Drawtext Filter"), has(outputs.filters, QStringLiteral("drawtext")) ? kSupported : kNotSupported);
    return report;
}

QString run(const QString& program, const QString& pictureFolder)
{
    if (program.isEmpty() || !QFileInfo(program).isFile())
        return QString();
    const QString picture = testPicture(pictureFolder);
    Outputs outputs;
    outputs.programName = QFileInfo(program).fileName();
    outputs.fileOutput = runText(QStringLiteral("file"), { QStringLiteral("-L"), program });
    outputs.codecs = runText(program, { QStringLiteral("-hide_banner"), QStringLiteral("-codecs") })
        + runText(program, { QStringLiteral("-version") });
    outputs.filters = runText(program, { QStringLiteral("-hide_banner"), QStringLiteral("-filters") });
    const auto encode = [&](const QStringList& tail) {
        QStringList arguments { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin") };
        // A hardware tail names its device before the input.
        QStringList rest = tail;
        if (rest.value(0) == QStringLiteral("-vaapi_device")) {
            arguments << rest.mid(0, 2);
            rest = rest.mid(2);
        }
        arguments << QStringLiteral("-i") << picture << rest;
        return runText(program, arguments);
    };
    const auto deviceExists = [](const QString& family) {
        if (family == QStringLiteral("nvenc"))
            return QFileInfo::exists(QStringLiteral("/dev/nvidia0"));
        return QFileInfo::exists(QStringLiteral("/dev/dri/renderD128"));
    };
    return buildReport(outputs, encode, deviceExists);
}

} // namespace FFmpegDiagnostics
