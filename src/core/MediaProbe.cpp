#include "core/MediaProbe.h"

#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "model/batchObject.h"

using namespace StreamLine;

namespace MediaProbe {

namespace {

    QString afterFirstColon(const QString& line)
    {
        const int colon = line.indexOf(QLatin1Char(':'));
        return colon < 0 ? QString() : line.mid(colon + 1);
    }

    // The codec text before its tag: "h264 (High) ([27][0][0][0] / 0x001B)" and
    // "aac (LC) (mp4a / 0x6134706D)" become "h264 (High)" and "aac (LC) (mp4a)".
    QString withoutTagNumber(QString codec)
    {
        const int bracketTag = codec.indexOf(QStringLiteral("(["), 0, Qt::CaseInsensitive);
        if (bracketTag >= 0)
            codec = codec.left(std::max(0, bracketTag - 1));
        const int number = codec.indexOf(QStringLiteral("/ 0x"), 0, Qt::CaseInsensitive);
        if (number >= 0)
            codec = codec.left(std::max(0, number - 1)) + QLatin1Char(')');
        return codec;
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
    item.VideoBitrate = r.videoBitrate.toUpper();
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
    item.AudioBitrate = r.audioBitrate.toUpper();
    item.SubtitlesStreams = r.subtitleStreams;
    item.SubtitlesStreamsLanguages = r.subtitleLanguages;
    item.ChaptersStreams = r.chapters;
    item.DataStreams = r.dataStreams;
}

QString unreadableFileMessage(const QString& fileName)
{
    return QStringLiteral("FFmpeg could not read file ") + fileName
        + QStringLiteral("\n\nThis is not a media file or the file is damaged.");
}

} // namespace MediaProbe
