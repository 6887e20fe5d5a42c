#include "core/FFmpegCapabilities.h"
#include "core/FFmpegCapabilities_Run.h"

#include "core/HardwareAcceleration.h"

#include "core/TextRules.h"
#include "model/AudioObject.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Command.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <mutex>
#include <vector>

namespace FFmpegCapabilities {

ProcessRunner::RunResult detail::run(const QString& program, const QString& arguments)
{
    constexpr int kProbeTimeoutMs = 60000;
    Command command;
    command.program = program;
    command.arguments = arguments;
    command.workingDirectory = Paths::temporaryFolder();
    return ProcessRunner::run(command, kProbeTimeoutMs);
}

namespace {

    // The whole answer of the program to `arguments`, error output included.
    // A program that cannot be started answers with the reason.
    QString answer(const QString& program, const QString& arguments)
    {
        const ProcessRunner::RunResult result = detail::run(program, arguments);
        return result.started ? result.output : result.output + result.error;
    }

    bool has(const QString& text, const char* find) { return TextRules::contains(text, QString::fromLatin1(find)); }

    // The answer to a libx265 test encode of the still picture into nothing:
    // the pixel format is supported unless the picture is missing or ffmpeg
    // falls back to another format.
    bool x265Encodes(const QString& reply)
    {
        return !has(reply, "No such file or directory") && !has(reply, "auto-selecting format");
    }

    // A program file as the cache knows it: a file replaced or rebuilt in
    // place is another program.
    struct FileIdentity {
        QString path;
        qint64 sizeBytes = -1;
        QDateTime modified;
        bool operator==(const FileIdentity&) const = default;

        static FileIdentity of(const QString& program)
        {
            const QFileInfo file(program);
            return { file.absoluteFilePath(), file.size(), file.lastModified() };
        }
    };

    struct CacheEntry {
        FileIdentity identity;
        Capabilities answers;
    };

    std::mutex& cacheMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    QHash<QString, CacheEntry>& cache()
    {
        static QHash<QString, CacheEntry> entries;
        return entries;
    }

} // namespace

const QStringList& encoders() { return Properties::ffmpegEncoders; }

void setEncoders(const QStringList& names) { Properties::ffmpegEncoders = names; }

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

bool canEncode(const QString& encoderText)
{
    if (Properties::ffmpegEncoders.isEmpty())
        return true;
    const QString name = encoderText.simplified().section(u' ', 0, 0);
    return name.isEmpty() || name == u"copy" || Properties::ffmpegEncoders.contains(name);
}

QString testPicturePath() { return Paths::resourcesFolder() + QStringLiteral("/No_image.png"); }

Capabilities probe(const QString& program)
{
    // The questions do not depend on one another: they are all asked at once,
    // each run on a thread of its own, and the answers judged when every one
    // is in. The libx265 test encodes count only when the codec listing names
    // libx265.
    enum Question {
        Codecs,
        SvtAv1Params,
        Encoders,
        TenBit,
        TwelveBit,
        Filters,
        MapChannel,
        DisplayRotation,
        SetparamsHelp,
        CurvesHelp,
        Hwaccels,
        QuestionCount
    };
    const QString picture = ShellWords::escape(testPicturePath());
    const QString x265 = QStringLiteral("-i %1 -c:v libx265 -crf 40 -pix_fmt %2 -an -sn -y -f rawvideo /dev/null");
    QStringList questions(QuestionCount);
    questions[Codecs] = QStringLiteral("-codecs");
    // A program that does not know the SVT-AV1 parameter option names it in
    // its complaint; one that knows it only complains about the input.
    questions[SvtAv1Params] = QStringLiteral("-i nil -svtav1-params hierarchical-levels=4 nil");
    questions[Encoders] = QStringLiteral("-hide_banner -encoders");
    questions[TenBit] = x265.arg(picture, QStringLiteral("yuv420p10le"));
    questions[TwelveBit] = x265.arg(picture, QStringLiteral("yuv420p12le"));
    questions[Filters] = QStringLiteral("-filters");
    questions[MapChannel] = QStringLiteral("-map_channel");
    // One frame of a null source: older programs reject the option before
    // they open anything.
    questions[DisplayRotation]
        = QStringLiteral("-hide_banner -display_rotation 90 -f lavfi -i nullsrc=d=0.04 -frames:v 1 -f null -");
    questions[SetparamsHelp] = QStringLiteral("-hide_banner -h filter=setparams");
    questions[CurvesHelp] = QStringLiteral("-hide_banner -h filter=curves");
    questions[Hwaccels] = QStringLiteral("-hide_banner -hwaccels");

    QThreadPool runs;
    runs.setMaxThreadCount(int(QuestionCount));
    std::vector<QFuture<QString>> pending;
    for (const QString& question : std::as_const(questions))
        pending.push_back(QtConcurrent::run(&runs, [program, question] { return answer(program, question); }));
    QStringList replies;
    for (QFuture<QString>& reply : pending)
        replies << reply.result();

    Capabilities c;
    QString probeText = replies[Codecs] + replies[SvtAv1Params];
    const bool isFFmpeg = has(probeText, "ffmpeg");
    if (!isFFmpeg)
        probeText = QStringLiteral("The found file is not a FFmpeg file");

    c.hasSTVParamsAvailable = !has(probeText, "svtav1-params");
    c.encoders = isFFmpeg ? encoderNames(replies[Encoders]) : QStringList();
    c.hwaccels = isFFmpeg ? HardwareAcceleration::hwaccelNames(replies[Hwaccels]) : QStringList();
    c.renderNode = HardwareAcceleration::renderNodeIn();
    c.nvidiaDevice = HardwareAcceleration::nvidiaDeviceIn();

    if (has(probeText, "libx265")) {
        c.x26510bitsupport = x265Encodes(replies[TenBit]);
        c.x26512bitsupport = x265Encodes(replies[TwelveBit]);
    }

    c.LibXvidAvailable = has(probeText, "enable-libxvid");
    c.LibVorbisAvailable = has(probeText, "enable-libvorbis");
    c.libopusAvailable = has(probeText, "enable-libopus");
    c.LibVidStabAvailable = has(probeText, "enable-libvidstab");
    c.Libsvtav1Support = has(probeText, "libsvtav1");
    c.HardburnSupport = has(probeText, "enable-libass");
    c.zscalesupport = has(probeText, "enable-libzimg");

    c.drawtextsupport = has(replies[Filters], "drawtext");
    c.mcdeintsupport = has(replies[Filters], "mcdeint");
    // An ffmpeg that still has -map_channel complains about the missing
    // argument, one that dropped it about an unrecognised option.
    c.hasMapChannelSupport = !has(replies[MapChannel], "Unrecognized");
    c.displayRotationSupport = isFFmpeg && !has(replies[DisplayRotation], "Unrecognized option")
        && !has(replies[DisplayRotation], "Option not found");
    // The setparams filter learnt to set the chroma location after 5.1, the
    // curves filter to choose its interpolation.
    c.setparamsChromaLocationSupport = has(replies[SetparamsHelp], "chroma_location");
    c.curvesInterpSupport = has(replies[CurvesHelp], "interp");

    // The banner and codec listing of the first call end where the banner of
    // the second call begins.
    const int secondBanner = TextRules::position(probeText, u"ffmpeg version", 10);
    c.info = secondBanner > 0 ? probeText.left(secondBanner - 1) : QString();
    return c;
}

std::optional<Capabilities> cachedProbe(const QString& program)
{
    const FileIdentity identity = FileIdentity::of(program);
    std::lock_guard lock(cacheMutex());
    const auto found = cache().constFind(identity.path);
    if (found == cache().constEnd() || found->identity != identity)
        return std::nullopt;
    return found->answers;
}

Capabilities probeCached(const QString& program)
{
    if (std::optional<Capabilities> known = cachedProbe(program))
        return *known;
    // Several threads may probe the same new program at once; each gets the
    // same answers, and the last one stays.
    const FileIdentity identity = FileIdentity::of(program);
    const Capabilities answers = probe(program);
    std::lock_guard lock(cacheMutex());
    cache().insert(identity.path, { identity, answers });
    return answers;
}

QFuture<Capabilities> probeInBackground(const QString& program, QThreadPool* pool)
{
    if (std::optional<Capabilities> known = cachedProbe(program))
        return QtFuture::makeReadyFuture(*known);
    return QtConcurrent::run(pool ? pool : QThreadPool::globalInstance(), [program] { return probeCached(program); });
}

void applyWhenProbed(const QString& program, QObject* context, std::function<void(const Capabilities&)> then)
{
    auto done = [program, then = std::move(then)](const Capabilities& answers) {
        if (Properties::FFmpegPath.path() != program)
            return;
        apply(answers);
        if (then)
            then(answers);
    };
    const QFuture<Capabilities> answers = probeInBackground(program);
    if (answers.isFinished()) {
        done(answers.result());
        return;
    }
    auto* watcher = new QFutureWatcher<Capabilities>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(answers);
}

void apply(const Capabilities& c)
{
    Properties::hasSTVParamsAvailable = c.hasSTVParamsAvailable;
    Properties::ffmpegEncoders = c.encoders;
    Properties::ffmpegHwaccels = c.hwaccels;
    Properties::hardwareRenderNode = c.renderNode;
    Properties::nvidiaDevicePresent = c.nvidiaDevice;
    if (c.x26510bitsupport)
        Properties::x26510bitsupport = *c.x26510bitsupport;
    if (c.x26512bitsupport)
        Properties::x26512bitsupport = *c.x26512bitsupport;
    Properties::LibXvidAvailable = c.LibXvidAvailable;
    Properties::LibVorbisAvailable = c.LibVorbisAvailable;
    Properties::libopusAvailable = c.libopusAvailable;
    Properties::LibVidStabAvailable = c.LibVidStabAvailable;
    // AudioToolbox and VideoToolbox exist on macOS only; a listing that names
    // them anyway does not make them usable here.
    Properties::hasAACAudioCoreSuppport = false;
    Properties::hash264videotoolboxSupport = false;
    Properties::hash265videotoolboxSupport = false;
    Properties::Libsvtav1Support = c.Libsvtav1Support;
    Properties::HardburnSupport = c.HardburnSupport;
    Properties::zscalesupport = c.zscalesupport;
    Properties::drawtextsupport = c.drawtextsupport;
    Properties::mcdeintsupport = c.mcdeintsupport;
    Properties::hasMapChannelSupport = c.hasMapChannelSupport;
    Properties::displayRotationSupport = c.displayRotationSupport;
    Properties::setparamsChromaLocationSupport = c.setparamsChromaLocationSupport;
    Properties::curvesInterpSupport = c.curvesInterpSupport;
}

QString GetFFmpegInfo(bool fullProbe)
{
    if (Properties::FFmpegPath.isAbsent() || !QFileInfo::exists(Properties::FFmpegPath.path()))
        return {};
    const QString program = Properties::FFmpegPath.path();
    if (!fullProbe)
        return answer(program, QStringLiteral("-version"));
    const Capabilities answers = probeCached(program);
    apply(answers);
    return answers.info;
}

bool canEncodeVideo(const QString& codecKey)
{
    ModelTables::VideoEncoderInputs inputs;
    inputs.libXvidAvailable = Properties::LibXvidAvailable;
    inputs.svtAv1Supported = Properties::Libsvtav1Support;
    return canEncode(ModelTables::videoEncoder(codecKey, inputs));
}

bool canEncodeAudio(const QString& codecKey, const QString& containerKey)
{
    ModelTables::AudioEncoderInputs inputs;
    inputs.containerKey = containerKey;
    inputs.libopusAvailable = Properties::libopusAvailable;
    inputs.libvorbisAvailable = Properties::LibVorbisAvailable;
    return canEncode(ModelTables::audioEncoder(codecKey, inputs));
}

bool videoQualityApplies(const QString& codecKey, Integer mode, bool hardwareEncoding, const QString& encoder)
{
    const QString option = ModelTables::videoQualityOption(codecKey, mode, hardwareEncoding);
    if (option.isEmpty())
        return false;
    // -q:v is every encoder's global quality.
    if (option.startsWith(QLatin1String("-q:")))
        return true;
    QString name = encoder;
    if (name.isEmpty()) {
        ModelTables::VideoEncoderInputs inputs;
        inputs.libXvidAvailable = Properties::LibXvidAvailable;
        inputs.svtAv1Supported = Properties::Libsvtav1Support;
        inputs.hardwareEncoding = hardwareEncoding;
        name = ModelTables::videoEncoder(codecKey, inputs).section(u' ', 0, 0);
    }
    const std::shared_ptr<const OptionTable> own = encoderOptions(name);
    return !own || own->takes(option.mid(1));
}

QString videoQualityNote(const QString& codecKey, Integer mode)
{
    return QStringLiteral("%1 does not apply to %2: the encoder keeps its own rate control.")
        .arg(mode == 1 ? QStringLiteral("Quality mode") : QStringLiteral("Constant quality factor mode"), codecKey);
}

QStringList encodableVideoRows(const QStringList& codecKeys)
{
    QStringList rows;
    for (const QString& key : codecKeys)
        if (canEncodeVideo(key))
            rows << key;
    return rows;
}

QStringList encodableAudioRows(const QStringList& codecKeys, const QString& containerKey)
{
    QStringList rows;
    for (const QString& key : codecKeys)
        if (canEncodeAudio(key, containerKey))
            rows << key;
    return rows;
}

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
