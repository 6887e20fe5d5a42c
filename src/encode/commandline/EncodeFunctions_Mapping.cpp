#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

namespace EncodeFunctions {

namespace {

    // The id with every ":" turned into ".", as -map_channel names a stream.
    QString channelForm(const QString& id) { return QString(id).replace(u':', u'.'); }

    // One-channel selection of an audio stream in the main output. The output
    // stream number counts the streams mapped into the main output before it.
    QString channelStep(
        const QString& channelInput, qint64 channelMapping, qint64 outputStreamNumber, qint64 outputAudioNumber)
    {
        if (channelMapping < 1)
            return QString();
        const QString channel = QString::number(channelMapping - 1);
        if (Properties::hasMapChannelSupport)
            return QStringLiteral(" -map_channel ") + ShellWords::escape(channelInput) + u'.' + channel
                + QStringLiteral(":0.") + QString::number(outputStreamNumber);
        return QStringLiteral(" -filter:a:") + QString::number(outputAudioNumber) + QStringLiteral(" \"pan=1c|c0=c")
            + channel + u'"';
    }

} // namespace

QString lineOfText(const QString& text, qint64 lineNumber)
{
    if (lineNumber < 1)
        return QString();
    qsizetype start = 0;
    for (qint64 line = 1; line < lineNumber; ++line) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            return QString();
        start = end + 1;
    }
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0)
        end = text.size();
    QString line = text.mid(start, end - start);
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

QString streamIdOfLine(const QString& probeLine)
{
    // The head is the line up to the colon that ends the stream's name.
    const int colon = TextRules::position(probeLine, u": ");
    if (colon == 0)
        return QString();
    QString head = probeLine.left(colon);
    const int start = TextRules::position(head, u"#") + 1;
    int end = TextRules::position(head, u"[");
    if (end == 0)
        end = TextRules::position(head, u"(");
    if (end == 0) {
        head += u' ';
        end = TextRules::position(head, u": ");
    }
    return end > start ? TextRules::mid(head, start, end - start) : QString();
}

QString compileMapping(qint64 itemIndex)
{
    inputCounter = 1;
    mappingWithoutAudio.clear();
    const BatchItem found = batchItemAt(itemIndex);
    if (!found)
        return QString();
    batchObject& item = *found;
    QString mapping;
    // The same without the audio streams, for an audio filter graph that
    // supplies the output's audio itself.
    QString withoutAudio;
    qint64 mappedStreams = 0; // streams of the main output so far
    qint64 mappedAudio = 0; // audio streams of the main output so far

    // Every output video stream takes the stream chosen for the first one.
    if (!item.VideoStreams.isEmpty() && !item.EncodeVideoStreamsObjects.empty()) {
        const qint64 selected = item.EncodeVideoStreamsObjects.front()->SelectedstreamID;
        const QString id = streamIdOfLine(lineOfText(item.VideoStreams, selected + 1));
        if (!id.isEmpty()) {
            for (size_t i = 0; i < item.EncodeVideoStreamsObjects.size(); ++i) {
                mapping += QStringLiteral(" -map ") + ShellWords::escape(id);
                ++mappedStreams;
            }
            withoutAudio = mapping;
        }
    }

    for (const auto& audio : item.EncodeAudioStreamsObjects) {
        audio->EncodeAudioSaveSeperateMapping.clear();
        QString id;
        if (!audio->ExternalFile.isAbsent()) {
            // Further input number `inputCounter`, its stream from the external file's own list.
            const QString fileId = streamIdOfLine(lineOfText(audio->ExternalaudioStreams, audio->streamID + 1));
            const qsizetype colon = fileId.indexOf(u':');
            const QString input = QString::number(inputCounter);
            ++inputCounter;
            if (!fileId.isEmpty())
                id = input + u':' + (colon < 0 ? fileId : fileId.mid(colon + 1));
        } else {
            id = streamIdOfLine(lineOfText(item.AudioStreams, audio->streamID + 1));
        }
        if (id.isEmpty())
            continue;
        if (audio->EncodeAudioSaveSeperate) {
            // The mapping goes in front of the stream's own output file,
            // for a stream of the source and of an external file alike.
            QString separate = QStringLiteral(" -map ") + ShellWords::escape(id);
            if (audio->ChannelMapping >= 1) {
                const QString channel = QString::number(audio->ChannelMapping - 1);
                if (Properties::hasMapChannelSupport)
                    separate += QStringLiteral(" -map_channel ") + ShellWords::escape(channelForm(id)) + u'.' + channel;
                else
                    separate += QStringLiteral(" -filter:a \"pan=1c|c0=c") + channel + u'"';
            }
            audio->EncodeAudioSaveSeperateMapping = separate;
            continue;
        }
        mapping += QStringLiteral(" -map ") + ShellWords::escape(id);
        mapping += channelStep(channelForm(id), audio->ChannelMapping, mappedStreams, mappedAudio);
        ++mappedStreams;
        ++mappedAudio;
    }

    // Soft subtitles; a preview leaves them out.
    const qsizetype subtitlesStart = mapping.size();
    if (!item.isPreview) {
        for (const auto& subtitle : item.EncodeSubtitleObjects) {
            if (!TextRules::equals(subtitle->Type, u"soft"))
                continue;
            if (subtitle->StreamCopy >= 1) {
                const QString id = streamIdOfLine(lineOfText(item.SubtitlesStreams, subtitle->StreamCopy));
                if (!id.isEmpty())
                    mapping += QStringLiteral(" -map ") + ShellWords::escape(id);
            } else if (subtitle->SoftUseExternalFile) {
                mapping += QStringLiteral(" -map ") + QString::number(inputCounter) + QStringLiteral(":0");
                ++inputCounter;
            }
        }
    }

    withoutAudio += mapping.mid(subtitlesStart);

    if (mapping.contains(QStringLiteral(" -map ")))
        useMapping = true;

    QString chapterMapping;
    for (const auto& chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters) {
            chapterMapping += QStringLiteral(" -map_chapters -1");
            break;
        }
        if (chapters->ChaptersCreateChapterMarkers)
            chapterMapping += QStringLiteral(" -map_chapters ") + QString::number(inputCounter);
    }
    mappingWithoutAudio = withoutAudio + chapterMapping;
    return mapping + chapterMapping;
}

} // namespace EncodeFunctions
