#include "core/FFmpegCapabilities.h"

#include "core/TextRules.h"
#include "model/AudioObject.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QFileInfo>

namespace FFmpegCapabilities {

namespace {

    // Every probe run ends by itself within a second or two; a program that
    // hangs is stopped after this long and its answer judged as it stands.
    constexpr int kProbeTimeoutMs = 60000;

    // The whole answer of the program to `arguments`, error output included.
    // A program that cannot be started answers with the reason. The runs take
    // place in the private temporary folder, so the probe's made-up file name
    // "nil" can never meet a file of the user's.
    QString answer(const QString& program, const QString& arguments)
    {
        Command command;
        command.program = program;
        command.arguments = arguments;
        command.workingDirectory = Paths::temporaryFolder();
        const ProcessRunner::RunResult result = ProcessRunner::run(command, kProbeTimeoutMs);
        return result.started ? result.output : result.output + result.error;
    }

    // The names of an encoder listing: the second word of every line after the
    // dashed line that ends the legend (" V....D libx264  libx264 H.264 ...").
    QStringList encoderNames(const QString& listing)
    {
        QStringList names;
        bool legendDone = false;
        for (const QString& line : listing.split(u'\n')) {
            const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
            if (!legendDone) {
                legendDone = words.size() == 1 && words.front().startsWith(QStringLiteral("---"));
                continue;
            }
            if (words.size() >= 2)
                names << words.at(1);
        }
        return names;
    }

    // Whether the encoder text a compiler writes after -c:v or -c:a (its first
    // word names the encoder) is in the listing.
    bool listed(const QString& encoderText)
    {
        if (Properties::ffmpegEncoders.isEmpty())
            return true;
        const QString name = encoderText.section(u' ', 0, 0);
        return name.isEmpty() || name == u"copy" || Properties::ffmpegEncoders.contains(name);
    }

    QStringList encodable(const QStringList& codecKeys, bool (*canEncode)(const QString&))
    {
        QStringList rows;
        for (const QString& key : codecKeys)
            if (canEncode(key))
                rows << key;
        return rows;
    }

    bool has(const QString& text, const char* find) { return TextRules::contains(text, QString::fromLatin1(find)); }

    // A libx265 test encode of the still picture into nothing: the pixel format
    // is supported unless the picture is missing or ffmpeg falls back to
    // another format.
    bool x265Encodes(const QString& program, const QString& picture, const char* pixelFormat)
    {
        const QString reply = answer(program,
            QStringLiteral("-i %1 -c:v libx265 -crf 40 -pix_fmt %2 -an -sn -y -f rawvideo /dev/null")
                .arg(ShellWords::escape(picture), QLatin1String(pixelFormat)));
        return !has(reply, "No such file or directory") && !has(reply, "auto-selecting format");
    }

} // namespace

QString testPicturePath() { return Paths::resourcesFolder() + QStringLiteral("/No_image.png"); }

QString GetFFmpegInfo(bool fullProbe)
{
    if (Properties::FFmpegPath.isAbsent() || !QFileInfo::exists(Properties::FFmpegPath.path()))
        return {};
    const QString program = Properties::FFmpegPath.path();
    if (!fullProbe)
        return answer(program, QStringLiteral("-version"));

    // The codec listing, then a call with the SVT-AV1 parameter option on a
    // missing input: a program that does not know the option names it in its
    // complaint, one that knows it only complains about the input.
    QString probeText = answer(program, QStringLiteral("-codecs"))
        + answer(program, QStringLiteral("-i nil -svtav1-params hierarchical-levels=4 nil"));
    const bool isFFmpeg = has(probeText, "ffmpeg");
    if (!isFFmpeg)
        probeText = QStringLiteral("The found file is not a FFmpeg file");

    Properties::hasSTVParamsAvailable = !has(probeText, "svtav1-params");
    Properties::ffmpegEncoders
        = isFFmpeg ? encoderNames(answer(program, QStringLiteral("-hide_banner -encoders"))) : QStringList();

    if (has(probeText, "libx265")) {
        const QString picture = testPicturePath();
        Properties::x26510bitsupport = x265Encodes(program, picture, "yuv420p10le");
        Properties::x26512bitsupport = x265Encodes(program, picture, "yuv420p12le");
    }

    Properties::LibXvidAvailable = has(probeText, "enable-libxvid");
    Properties::LibVorbisAvailable = has(probeText, "enable-libvorbis");
    Properties::libopusAvailable = has(probeText, "enable-libopus");
    Properties::LibVidStabAvailable = has(probeText, "enable-libvidstab");
    // AudioToolbox and VideoToolbox exist on macOS only; a listing that names
    // them anyway does not make them usable here.
    Properties::hasAACAudioCoreSuppport = false;
    Properties::hash264videotoolboxSupport = false;
    Properties::hash265videotoolboxSupport = false;
    Properties::Libsvtav1Support = has(probeText, "libsvtav1");
    Properties::HardburnSupport = has(probeText, "enable-libass");
    Properties::zscalesupport = has(probeText, "enable-libzimg");

    const QString filters = answer(program, QStringLiteral("-filters"));
    Properties::drawtextsupport = has(filters, "drawtext");
    Properties::mcdeintsupport = has(filters, "mcdeint");
    // An ffmpeg that still has -map_channel complains about the missing
    // argument, one that dropped it about an unrecognised option.
    Properties::hasMapChannelSupport = !has(answer(program, QStringLiteral("-map_channel")), "Unrecognized");

    // -display_rotation on one frame of a null source: older programs reject
    // the option before they open anything.
    const QString rotationReply = answer(
        program, QStringLiteral("-hide_banner -display_rotation 90 -f lavfi -i nullsrc=d=0.04 -frames:v 1 -f null -"));
    Properties::displayRotationSupport
        = isFFmpeg && !has(rotationReply, "Unrecognized option") && !has(rotationReply, "Option not found");

    // The setparams filter learnt to set the chroma location after 5.1.
    Properties::setparamsChromaLocationSupport
        = has(answer(program, QStringLiteral("-hide_banner -h filter=setparams")), "chroma_location");
    // The curves filter learnt to choose its interpolation after 5.1.
    Properties::curvesInterpSupport = has(answer(program, QStringLiteral("-hide_banner -h filter=curves")), "interp");

    // The banner and codec listing of the first call end where the banner of
    // the second call begins.
    const int secondBanner = TextRules::position(probeText, u"ffmpeg version", 10);
    return secondBanner > 0 ? probeText.left(secondBanner - 1) : QString();
}

bool canEncodeVideo(const QString& codecKey)
{
    ModelTables::VideoEncoderInputs inputs;
    inputs.libXvidAvailable = Properties::LibXvidAvailable;
    inputs.svtAv1Supported = Properties::Libsvtav1Support;
    return listed(ModelTables::videoEncoder(codecKey, inputs));
}

bool canEncodeAudio(const QString& codecKey)
{
    ModelTables::AudioEncoderInputs inputs;
    inputs.libopusAvailable = Properties::libopusAvailable;
    inputs.libvorbisAvailable = Properties::LibVorbisAvailable;
    return listed(ModelTables::audioEncoder(codecKey, inputs));
}

QStringList encodableVideoRows(const QStringList& codecKeys) { return encodable(codecKeys, canEncodeVideo); }

QStringList encodableAudioRows(const QStringList& codecKeys) { return encodable(codecKeys, canEncodeAudio); }

QString firstUnencodableCodec(const batchObject& item)
{
    for (const auto& stream : item.EncodeVideoStreamsObjects)
        if (stream && !stream->codec.isEmpty() && !canEncodeVideo(stream->codec))
            return stream->codec;
    for (const auto& stream : item.EncodeAudioStreamsObjects)
        if (stream && !stream->codec.isEmpty() && !canEncodeAudio(stream->codec))
            return stream->codec;
    return {};
}

} // namespace FFmpegCapabilities
