#include "support/MediaClips.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QStringList>

namespace MediaClips {

namespace {

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = TestSupport::scratchDir() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

    QStringList testVideo() { return { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1" }; }

} // namespace

QString videoWithTwoAudioLanguages()
{
    return TestSupport::makeMedia("two-languages.mp4",
        testVideo()
            + QStringList { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1", "-f", "lavfi", "-i",
                "sine=frequency=880:sample_rate=48000:duration=1", "-map", "0", "-map", "1", "-map", "2", "-c:v",
                "mpeg4", "-c:a", "aac", "-ac", "2", "-metadata:s:a:0", "language=eng", "-metadata:s:a:1",
                "language=fre" });
}

QString matroskaWithSubtitlesAndChapters()
{
    const QString english = writeFile("english.srt", "1\n00:00:00,000 --> 00:00:00,500\nHello\n\n");
    const QString german = writeFile("german.srt", "1\n00:00:00,500 --> 00:00:01,000\nHallo\n\n");
    const QString chapters = writeFile("chapters.txt",
        ";FFMETADATA1\ntitle=Clip\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=500\ntitle=One\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=500\nEND=1000\ntitle=Two\n");
    if (english.isEmpty() || german.isEmpty() || chapters.isEmpty())
        return QString();
    return TestSupport::makeMedia("subtitles-chapters.mkv",
        testVideo()
            + QStringList { "-i", english, "-i", german, "-i", chapters, "-map", "0", "-map", "1", "-map", "2",
                "-map_metadata", "3", "-map_chapters", "3", "-c:v", "mpeg4", "-c:s", "srt", "-metadata:s:s:0",
                "language=eng", "-metadata:s:s:1", "language=ger" });
}

QString movieWithTimecodeData()
{
    return TestSupport::makeMedia(
        "timecode.mov", testVideo() + QStringList { "-c:v", "mpeg4", "-timecode", "01:00:00:00" });
}

QString audioOnly()
{
    return TestSupport::makeMedia("audio-only.mp3", { "-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame" });
}

QString rotatedVideo()
{
    const QString plain = TestSupport::makeMedia("plain.mp4", testVideo() + QStringList { "-c:v", "mpeg4" });
    if (plain.isEmpty())
        return QString();
    return TestSupport::makeMedia("rotated.mp4", { "-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90" });
}

QString notAMediaFile() { return writeFile("not-a-movie.mp4", "These are not the frames you are looking for.\n"); }

QString tenSecondVideo()
{
    return TestSupport::makeMedia("ten-seconds.mp4",
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=10", "-c:v", "mpeg4", "-q:v", "5", "-g", "25" });
}

QString numberedClip(int number)
{
    return TestSupport::makeMedia(QStringLiteral("clip-%1.mp4").arg(number),
        { "-f", "lavfi", "-i", QStringLiteral("testsrc2=size=160x120:rate=25:duration=1"), "-f", "lavfi", "-i",
            "sine=duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
}

} // namespace MediaClips
