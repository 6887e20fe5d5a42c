#include "core/MediaProbe.h"

#include "core/Preferences.h"
#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "platform/ShellWords.h"

#include <QFile>
#include <QStandardPaths>

#include <atomic>

using namespace StreamLine;

namespace MediaProbe {

namespace {

    // A probe reads the start of a file and ends within seconds, even over a
    // slow network.
    constexpr int kStandardProbeTimeLimitMs = 60000;
    std::atomic<int> g_probeTimeLimitMs { kStandardProbeTimeLimitMs };

    QString afterFirstColon(const QString& line)
    {
        const int colon = line.indexOf(QLatin1Char(':'));
        return colon < 0 ? QString() : line.mid(colon + 1);
    }

    // The codec text before its tag number: "aac (LC) (mp4a / 0x6134706D)"
    // becomes "aac (LC) (mp4a)". A tag that is no text, only bytes in
    // brackets, goes whole: "h264 (High) ([27][0][0][0] / 0x001B)" and
    // "mp3 (U[0][0][0] / 0x0055)" become "h264 (High)" and "mp3".
    QString withoutTagNumber(QString codec)
    {
        const int number = codec.indexOf(QStringLiteral("/ 0x"), 0, Qt::CaseInsensitive);
        if (number < 0)
            return codec;
        const int open = codec.lastIndexOf(QLatin1Char('('), number);
        if (open >= 0 && codec.mid(open, number - open).contains(QLatin1Char('[')))
            return codec.left(open).trimmed();
        return codec.left(std::max(0, number - 1)) + QLatin1Char(')');
    }

    void readVideoLine(ProbeReading& r, QString& line, bool showExtendedInfo)
    {
        r.videoStreams += line + QLatin1Char('\n');
        if (r.videoSeen)
            return;
        const QString id = getFFmpegVideoStreamID(line);
        r.firstVideoStreamId = plainStreamId(id);
        line = TextRules::replaceFirst(line, id, {});

        r.videoCodec = getFFmpegVideoCodec(line);
        line = TextRules::replaceFirst(line, r.videoCodec, {});
        if (!showExtendedInfo) {
            r.videoCodec = withoutTagNumber(r.videoCodec);
            for (const char* tag : { "(AVC1)", "(HVC1)", "(DVH1)" })
                r.videoCodec = TextRules::replaceFirst(r.videoCodec, QString::fromLatin1(tag), {});
            r.videoCodec = r.videoCodec.trimmed();
        }

        r.pixelFormat = getFFmpegVideoPixelFormat(line);
        line = TextRules::replaceFirst(line, r.pixelFormat, {});
        if (!showExtendedInfo && r.pixelFormat.contains(QLatin1Char('(')))
            r.pixelFormat.truncate(r.pixelFormat.indexOf(QLatin1Char('(')));

        r.resolution = getFFmpegVideoResolution(line);
        line = TextRules::replaceFirst(line, r.resolution, {});
        r.aspect = getFFmpegVideoSAR(line);
        line = TextRules::replaceFirst(line, r.aspect, {});
        r.videoBitrate = getFFmpegVideoBitrate(line);
        line = TextRules::replaceFirst(line, r.videoBitrate, {});
        r.frameRate = getFFmpegVideoFPS(line);
        r.videoSeen = true;
    }

    void readAudioLine(ProbeReading& r, QString& line)
    {
        r.audioStreams += getFFmpegAudioStreamID(line) + QLatin1Char('\n');
        if (r.audioCodec.isEmpty())
            r.audioCodec = getFFmpegAudioCodec(line);
        line = TextRules::replaceFirst(line, r.audioCodec, {});
        r.audioCodec = withoutTagNumber(r.audioCodec);

        const int kind = line.indexOf(QStringLiteral("audio:"), 0, Qt::CaseInsensitive);
        if (kind >= 0)
            line = line.mid(kind + 7);
        if (r.sampleRate.isEmpty())
            r.sampleRate = getFFmpegAudioSampelRate(line);
        line = TextRules::replaceFirst(line, r.sampleRate, {});
        line = TextRules::replaceFirst(line, u",", {});
        line = TextRules::replaceFirst(line, u",", {});
        if (r.channelLayout.isEmpty())
            r.channelLayout = getFFmpegAudioChannels(line);
        line = TextRules::replaceFirst(line, r.channelLayout, {});
        if (r.audioBitrate.isEmpty())
            r.audioBitrate = getFFmpegAudioBitrate(line);
        line = TextRules::replaceFirst(line, r.audioBitrate, {});
        r.audioSeen = true;
    }

    // Letters after a non-letter in upper case, the others in lower case:
    // "stereo" gives "Stereo", "5.1(side)" gives "5.1(Side)".
    QString titleCase(const QString& text)
    {
        QString out = text;
        bool wordStart = true;
        for (QChar& c : out) {
            if (c.isLetter()) {
                c = wordStart ? c.toUpper() : c.toLower();
                wordStart = false;
            } else {
                wordStart = true;
            }
        }
        return out;
    }

} // namespace

ProbeReading readProbeReport(const QString& report, bool showExtendedInfo)
{
    ProbeReading r;
    qsizetype start = 0;
    while (start < report.size()) {
        qsizetype end = report.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = report.size();
        QString line = report.mid(start, end - start);

        if (TextRules::contains(line, QStringLiteral("creation_time")) && r.creationTime.isEmpty())
            r.creationTime = afterFirstColon(line).trimmed();
        if (TextRules::contains(line, QStringLiteral("Duration:"))) {
            r.duration = GetFFmpegFileTime(line);
            r.totalBitrate = GetFFmpegTotalBitrate(line);
        }
        if (TextRules::contains(line, QStringLiteral("stream #"))) {
            if (TextRules::contains(line, QStringLiteral("video:")))
                readVideoLine(r, line, showExtendedInfo);
            if (TextRules::contains(line, QStringLiteral("audio:")))
                readAudioLine(r, line);
            if (TextRules::contains(line, QStringLiteral("subtitle:"))) {
                r.subtitleStreams += getFFmpegSubtitleStream(line) + QLatin1Char('\n');
                const QString language = getFFmpegSubtitleLanguages(line);
                r.subtitleLanguages += r.subtitleLanguages.isEmpty() ? language : QLatin1Char(' ') + language;
            }
            if (TextRules::contains(line, QStringLiteral(" data:"))) {
                // The reader sees the line and the start of what follows it.
                const QString text = report.mid(start, end - start + 1 + 149);
                r.dataStreams += plainStreamId(getFFmpegdataStream(text)) + QLatin1Char('\n');
            }
        }
        if (TextRules::contains(line, QStringLiteral("chapter #")))
            r.chapters += getFFmpegChaptersStreamID(line) + QLatin1Char('\n');
        if (TextRules::contains(line, QStringLiteral("rotation "))
            || TextRules::contains(line, QStringLiteral("rotate ")))
            r.rotation = afterFirstColon(line);

        start = end + 1;
    }
    if (r.chapters.isEmpty())
        r.chapters = kNoChapters;
    if (r.subtitleLanguages.isEmpty())
        r.subtitleLanguages = QStringLiteral("N/A");
    return r;
}

void storeSourceFacts(batchObject& item, const ProbeReading& r)
{
    item.VideoRotateMetadata = r.rotation;
    item.VideoStreams = r.videoStreams;
    item.VideoFPS = r.frameRate.toUpper();
    item.VideoBitrate = StreamLine::storedBitrate(r.videoBitrate);
    item.VideoCodec = r.videoCodec.toUpper();
    item.VideoSARDAR = r.aspect.toUpper();
    item.VideoResolution = r.resolution.toUpper();
    item.VideoPixelFormat = r.pixelFormat.toUpper();
    item.PlayTime = r.duration;
    item.OriginalCreationDate = r.creationTime;
    item.TotalBitRate = r.totalBitrate.trimmed();
    item.AudioStreams = r.audioStreams;
    item.AudioChannelCount = r.audioStreams.count(QLatin1Char('\n'));
    item.AudioCodec = r.audioCodec.toUpper();
    item.AudioSampleRate = r.sampleRate.toUpper();
    item.AudioChannels = titleCase(r.channelLayout);
    item.AudioBitrate = StreamLine::storedBitrate(r.audioBitrate);
    item.SubtitlesStreams = r.subtitleStreams;
    item.SubtitlesStreamsLanguages = r.subtitleLanguages;
    item.ChaptersStreams = r.chapters;
    item.DataStreams = r.dataStreams;
}

int probeTimeLimitMs() { return g_probeTimeLimitMs.load(); }

void setProbeTimeLimitMs(int limitMs) { g_probeTimeLimitMs = limitMs > 0 ? limitMs : kStandardProbeTimeLimitMs; }

QString probeArguments(const QString& probeSizeText, const QString& analyzeDurationText, const QString& sourcePath)
{
    QString arguments;
    const qint64 probeSize = TextRules::integerValue(probeSizeText);
    if (probeSize != 0)
        arguments += QStringLiteral(" -probesize %1M").arg(probeSize);
    const qint64 analyzeDuration = TextRules::integerValue(analyzeDurationText);
    if (analyzeDuration != 0)
        arguments += QStringLiteral(" -analyzeduration %1M").arg(analyzeDuration);
    arguments += QStringLiteral(" -hide_banner -i ") + ShellWords::escape(sourcePath);
    return arguments.mid(1);
}

QString runProbe(const QString& ffmpeg, const QString& probeSizeText, const QString& analyzeDurationText,
    const QString& sourcePath, const std::atomic_bool* cancelled)
{
    if (ffmpeg.isEmpty())
        return QString();
    Command command;
    command.program = ffmpeg;
    command.arguments = probeArguments(probeSizeText, analyzeDurationText, sourcePath);
    const ProcessRunner::RunResult result = ProcessRunner::run(command, probeTimeLimitMs(), cancelled);
    // A program that cannot be started reports why, as a shell would.
    return result.started ? result.output : result.output + result.error;
}

QString getFFmpegdata(const FileRef& source)
{
    const Preferences& prefs = Preferences::shared();
    return runProbe(Properties::FFmpegPath.path(), prefs.PrefProbeSize, prefs.PrefAnalyzeduration, source.path());
}

QString mediaInfoToolPath() { return QStandardPaths::findExecutable(QStringLiteral("mediainfo")); }

QString mediaInfoLogPath() { return Paths::temporaryFolder() + QStringLiteral("/kivosetlog.txt"); }

QStringList getMediaInfo(const QString& nativePath, const std::atomic_bool* cancelled)
{
    Command command;
    command.program = mediaInfoToolPath();
    command.arguments = ShellWords::escape(nativePath);
    if (command.program.isEmpty())
        return {};
    return ProcessRunner::run(command, probeTimeLimitMs(), cancelled).output.split(QLatin1Char('\n'));
}

void storeMediaInfoFacts(batchObject& item, const QStringList& lines)
{
    struct Fact {
        const char* label;
        QString batchObject::*field;
    };
    static const Fact facts[] = {
        { "Scan type", &batchObject::ScanType },
        { "Color range", &batchObject::VideoColorRange },
        { "Color primaries", &batchObject::VideoColorPrimaries },
        { "Transfer characteristics", &batchObject::VideoTransferCharacteristics },
        { "Matrix coefficients", &batchObject::VideoMatrixCoefficients },
    };
    for (const QString& line : lines) {
        for (const Fact& fact : facts) {
            const QString label = QString::fromLatin1(fact.label);
            if (TextRules::equals(line.left(label.size()), label)) {
                const int colon = line.indexOf(QLatin1Char(':'));
                item.*fact.field = colon < 0 ? QString() : line.mid(colon + 2).trimmed();
            }
        }
    }
}

QString mediaInfoLogArguments(const QString& shellPath, bool full)
{
    return (full ? QStringLiteral("-f --logfile=") : QStringLiteral("--logfile="))
        + ShellWords::escape(mediaInfoLogPath()) + QLatin1Char(' ') + shellPath;
}

bool readMediaInfoLog(QStringList& lines)
{
    lines.clear();
    QFile log(mediaInfoLogPath());
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = log.readAll();
    const bool complete = log.error() == QFileDevice::NoError;
    lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return complete;
}

bool writeMediaInfoLog(const QString& shellPath, bool full)
{
    // A log left behind by an earlier run must not pass for this file's report.
    QFile::remove(mediaInfoLogPath());
    Command command;
    command.program = mediaInfoToolPath();
    command.arguments = mediaInfoLogArguments(shellPath, full);
    if (command.program.isEmpty())
        return false;
    return ProcessRunner::run(command, probeTimeLimitMs()).started;
}

QString unreadableFileMessage(const QString& fileName)
{
    return QStringLiteral("FFmpeg could not read file ") + fileName
        + QStringLiteral("\n\nThis is not a media file or the file is damaged.");
}

} // namespace MediaProbe
