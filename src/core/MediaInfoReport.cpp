#include "core/MediaInfoReport.h"

#include "core/StreamLine.h"
#include "core/TextRules.h"
#include "model/batchObject.h"

namespace MediaInfoReport {

namespace {

    bool same(const QString& a, const char* b) { return TextRules::equals(a, QString::fromLatin1(b)); }

    QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

    struct Entry {
        QString key;
        QString value;
    };

    // A field line gives its label and the value behind the first " :" (colons
    // inside the value stay); any other line is a heading, with an empty value.
    Entry cutEntry(const QString& line)
    {
        const int separator = line.indexOf(QStringLiteral(" :"));
        if (separator < 0)
            return { TextRules::replaceFirst(line.trimmed(), u":", {}), QString() };
        return { line.left(separator).trimmed(),
            TextRules::replaceFirst(line.mid(separator + 1).trimmed(), u":", {}).trimmed() };
    }

    enum class Section { General, Video, Audio };

} // namespace

QString compactLine(const QString& line)
{
    const int separator = line.indexOf(QStringLiteral(" :"));
    QString label = separator < 0 ? QString() : line.left(separator + 1).trimmed();
    QString value = line.mid(separator < 0 ? 0 : separator + 1).trimmed();
    if (label.isEmpty()) {
        label = value;
        value.clear();
    }
    return value.isEmpty() ? label : label + QLatin1Char(' ') + value;
}

QString filterReport(const QString& report, const QString& search)
{
    if (search.isEmpty())
        return report;
    QString shown;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        const bool heading = same(line, "General") || same(line, "Video") || same(line, "Audio") || same(line, "Text")
            || same(line, "Other") || TextRules::contains(line, u"Audio #") || TextRules::contains(line, u"Text #")
            || TextRules::contains(line, u"Other #");
        if (heading || TextRules::contains(line, search))
            shown += line + QLatin1Char('\n');
    }
    return shown;
}

ImportFacts readImportFacts(const QStringList& lines)
{
    ImportFacts f;
    Section section = Section::General;
    for (const QString& line : lines) {
        const Entry e = cutEntry(line);
        if (same(e.key, "Video"))
            section = Section::Video;
        if (same(e.key, "Audio") || same(e.key, "Audio #1"))
            section = Section::Audio;
        switch (section) {
        case Section::General:
            if (same(e.key, "File size"))
                f.fileSize = e.value;
            break;
        case Section::Video:
            if (same(e.key, "Format"))
                f.videoCodec = same(e.value, "AVC") ? QStringLiteral("H264") : e.value;
            if (same(e.key, "Bit rate"))
                f.videoBitrate = e.value;
            if (same(e.key, "Width"))
                f.width = withoutBlanks(TextRules::replaceFirst(e.value, u"pixels", {}));
            if (same(e.key, "Height"))
                f.height = withoutBlanks(TextRules::replaceFirst(e.value, u"pixels", {}));
            if (same(e.key, "Display aspect ratio"))
                f.aspect = QStringLiteral("DAR") + e.value;
            if (same(e.key, "Frame rate"))
                f.frameRate = e.value;
            if (same(e.key, "Color space"))
                f.colourSpace = e.value;
            if (same(e.key, "Chroma subsampling")) {
                f.chroma = QString(e.value).remove(QLatin1Char(':'));
                section = Section::General;
            }
            break;
        case Section::Audio:
            if (same(e.key, "Format"))
                f.audioCodec = e.value;
            if (same(e.key, "Bit rate"))
                f.audioBitrate = e.value;
            if (same(e.key, "Channel(s)"))
                f.channels = withoutBlanks(e.value);
            if (same(e.key, "Sampling rate"))
                f.sampleRate = withoutBlanks(e.value);
            break;
        }
    }
    return f;
}

void storeImportFacts(batchObject& item, const ImportFacts& f)
{
    item.VideoStreams.clear();
    item.VideoFPS = f.frameRate.toUpper();
    item.VideoBitrate = StreamLine::storedBitrate(f.videoBitrate);
    item.VideoCodec = f.videoCodec.toUpper();
    item.VideoSARDAR = f.aspect.toUpper();
    item.VideoResolution = (f.width + QLatin1Char('x') + f.height).toUpper();
    item.VideoPixelFormat = (f.colourSpace + f.chroma).toUpper();
    item.Filesize = f.fileSize;
    item.PlayTime = QStringLiteral("    N/A");
    item.TotalBitRate.clear();
    item.AudioStreams.clear();
    item.AudioChannelCount = 1;
    item.AudioCodec = f.audioCodec.toUpper();
    item.AudioSampleRate = f.sampleRate.toUpper();
    item.AudioChannels = f.channels.toUpper();
    item.AudioBitrate = StreamLine::storedBitrate(f.audioBitrate);
    item.SubtitlesStreams.clear();
    item.SubtitlesStreamsLanguages.clear();
    item.ChaptersStreams.clear();

    const QChar blank = QLatin1Char(' ');
    item.AudioDisplayInfo = item.AudioCodec + blank + withoutBlanks(item.AudioSampleRate) + blank + item.AudioChannels
        + blank + withoutBlanks(item.AudioBitrate);
    item.VideoDisplayInfo = item.VideoCodec + blank + item.VideoPixelFormat + blank + item.VideoResolution + blank
        + item.VideoSARDAR + blank + withoutBlanks(item.VideoBitrate) + blank + withoutBlanks(item.VideoFPS);
}

} // namespace MediaInfoReport
