#include "tools/WizardPassThru.h"

#include "core/StreamLine.h"
#include "core/TextRules.h"

namespace WizardPassThru {

namespace {

    // The default codecs of the containers without a passthru row, as their
    // codec set-ups choose them (video for the container's own default
    // video codec; audio-only formats have no video).
    struct SetupDefaults {
        const char16_t* key;
        const char16_t* video;
        const char16_t* audio;
    };
    const std::vector<SetupDefaults>& setupDefaults()
    {
        static const std::vector<SetupDefaults> table {
            { u"OGG", u"THEORA", u"OGG" },
            { u"3GP", u"H264", u"AAC" },
            { u"ASF", u"WMV2", u"WMAV2" },
            { u"GXF", u"MPEG2VIDEO", u"PCM_S16LE" },
            { u"RealMedia", u"RV20", u"AC3" },
            { u"AVS", u"AVS", u"AAC" },
            { u"GIF", u"GIF", u"" },
            { u"APNG", u"APNG", u"" },
            { u"AAC", u"", u"AAC" },
            { u"AC3", u"", u"AC3" },
            { u"ALAC", u"", u"ALAC" },
            { u"CAF", u"", u"PCM_S16LE" },
            { u"EAC3", u"", u"EAC3" },
            { u"FLAC", u"", u"FLAC" },
            { u"MP3", u"", u"MP3" },
            { u"WAV", u"", u"PCM_S16LE" },
            { u"WMA2", u"", u"WMA2" },
        };
        return table;
    }

    bool takes(const QStringList& names, const QString& codec)
    {
        if (codec.isEmpty())
            return false;
        for (const QString& name : names) {
            if (TextRules::equals(name, codec))
                return true;
        }
        return false;
    }

    bool rowRuns(const QString& containerKey, const char16_t* key)
    {
        return TextRules::contains(containerKey, QString::fromUtf16(key));
    }

    void useSetupDefaults(const QString& containerKey, Verdict& verdict)
    {
        for (const SetupDefaults& row : setupDefaults()) {
            if (TextRules::equals(containerKey, QString::fromUtf16(row.key))) {
                verdict.defaultVideoCodec = QString::fromUtf16(row.video);
                verdict.defaultAudioCodec = QString::fromUtf16(row.audio);
                return;
            }
        }
    }

} // namespace

const std::vector<ContainerRow>& containerTable()
{
    static const std::vector<ContainerRow> table {
        { u"mp4", u"H264", u"AAC", { "h264", "h265", "hevc", "mpeg2video", "mpeg4", "mjpeg", "av1" },
            { "aac", "ac3", "eac3", "mp3", "mp2", "truehd", "flac" } },
        { u"mkv", u"H264", u"AAC",
            { "h264", "h265", "hevc", "mpeg1video", "mpeg2video", "mpeg4", "vp8", "vp9", "theora", "xvid", "prores",
                "rawvideo", "jpegls" },
            { "aac", "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "pcm_s32be",
                "pcm_s64le", "pcm_s64be", "dts", "mp3", "ogg", "opus", "flac", "vorbis" } },
        { u"mov", u"H264", u"AAC",
            { "h264", "h265", "hevc", "mpeg1video", "mpeg2video", "mpeg4", "vp8", "vp9", "prores", "dvvideo", "dnxhd",
                "dnxhr", "mjpeg", "hap", "jpegls", "cfhd", "jpeg2000" },
            { "aac", "ac3", "eac3", "mp3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le",
                "pcm_s32be", "dts" } },
        { u"avi", u"MSMPEG4", u"AC3", { "msmpeg4", "h264", "h265", "hevc", "mpeg4", "xvid", "mjpeg", "rawvideo", "prores" },
            { "aac", "mp3", "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le",
                "pcm_s32be" } },
        { u"mpeg", u"MPEG2VIDEO", u"MP3", { "mpeg1video", "mpeg2video" },
            { "mp3", "mp2", "ac3", "eac3", "pcm_s16be", "pcm_dvd" } },
        { u"avchd", u"h264", u"ac3", { "h264", "mpeg2video" },
            { "ac3", "eac3", "aac", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "pcm_s32be" } },
        { u"vob", u"mpeg2video", u"ac3", { "mpeg1video", "mpeg2video" },
            { "ac3", "eac3", "dts", "pcm_s16le", "pcm_s16be", "mp2" } },
        { u"mpeg ts", u"mpeg2video", u"aac", { "mpeg1video", "mpeg2video", "mpeg4", "h264", "h264rgb", "h265", "hevc" },
            { "ac3", "eac3", "aac", "mp3", "mp2", "smpte 302m", "opus" } },
        { u"mpeg ps", u"mpeg2video", u"aac", { "mpeg1video", "mpeg2video", "mpeg4", "h264", "h264rgb", "h265", "hevc" },
            { "ac3", "eac3", "aac", "mp3", "mp2", "smpte 302m" } },
        { u"web", u"vp8", u"ogg", { "vp8", "vp9" }, { "ogg", "opus" } },
        { u"mxf", u"mpeg2video", u"pcm_s16le", { "mpeg2video", "dnxhd", "jpeg2000" },
            { "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be" } },
        { u"flv", u"SORENSON", u"AAC", { "h264", "flv1", "flashsv", "flashsv2" },
            { "aac", "mp3", "pcm_s16le", "pcm_s16be", "ADPCM_swf", "speex" } },
    };
    return table;
}

const std::vector<AudioRow>& audioRecheckTable()
{
    static const std::vector<AudioRow> table {
        { u"mp4", u"AAC", { "aac", "ac3", "eac3", "mp3", "mp2", "truehd", "flac", "alac" } },
        { u"mkv", u"AAC",
            { "aac", "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "pcm_s32be",
                "pcm_s64le", "pcm_s64be", "dts", "mp3", "ogg", "opus", "flac", "vorbis" } },
        { u"mov", u"AAC",
            { "aac", "ac3", "eac3", "mp3", "mp2", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le",
                "pcm_s32be", "dts", "alac" } },
        { u"avi", u"AC3",
            { "aac", "mp3", "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le",
                "pcm_s32be" } },
        { u"mpeg", u"MP3", { "mp3", "mp2", "ac3", "eac3", "pcm_s16be", "pcm_dvd" } },
        { u"avchd", u"ac3",
            { "ac3", "eac3", "aac", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be", "pcm_s32le", "pcm_s32be" } },
        { u"vob", u"ac3", { "ac3", "eac3", "dts", "pcm_s16le", "pcm_s16be", "mp2" } },
        { u"mpeg ts", u"aac", { "ac3", "eac3", "aac", "mp3", "mp2", "smpte 302m", "opus" } },
        { u"mpeg ps", u"aac", { "ac3", "eac3", "aac", "mp3", "mp2", "smpte 302m" } },
        { u"web", u"ogg", { "ogg", "opus" } },
        { u"mxf", u"pcm_s16le", { "ac3", "eac3", "pcm_s16le", "pcm_s16be", "pcm_s24le", "pcm_s24be" } },
        { u"flv", u"AAC", { "aac", "mp3", "pcm_s16le", "pcm_s16be", "ADPCM_swf", "speex" } },
    };
    return table;
}

const QStringList& containerPresetNames()
{
    static const QStringList names { "MP4 Container [.mp4]", "MOV Container [.mov]", "MATROSKA Container [.mkv]",
        "AVI Container [.avi]", "MPEG Container [.mpg]", "MPEG TS Container [.ts]", "MPEG PS Container [.ps]",
        "AVCHD Container [.m2ts]", "VOB Container [.vob]", "MXF Container [.mxf]", "WEBM Container [.webm]",
        "WEBP Container [.webp]", "GXF Container [.gxf]", "FLV Container [.flv]", "OGG Container [.ogg]",
        "3GP Container [.3gp]", "ASF Container [.asf]", "RealMedia Container [.rm]", "AVS Container [.cavs]" };
    return names;
}

QString codecName(const QString& description)
{
    const QString trimmed = description.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed.at(end).isSpace() && trimmed.at(end) != u'(' && trimmed.at(end) != u',')
        ++end;
    return trimmed.left(end).toLower();
}

Verdict judgeContainer(const QString& containerKey, const QString& videoCodec, const QString& audioCodec)
{
    Verdict verdict;
    bool anyRow = false;
    const QString video = codecName(videoCodec);
    const QString audio = codecName(audioCodec);
    for (const ContainerRow& row : containerTable()) {
        if (!rowRuns(containerKey, row.key))
            continue;
        anyRow = true;
        verdict.defaultVideoCodec = QString::fromUtf16(row.defaultVideoCodec);
        verdict.defaultAudioCodec = QString::fromUtf16(row.defaultAudioCodec);
        verdict.videoCopyable = verdict.videoCopyable || takes(row.videoCodecs, video);
        verdict.audioCopyable = verdict.audioCopyable || takes(row.audioCodecs, audio);
    }
    if (!anyRow)
        useSetupDefaults(containerKey, verdict);
    return verdict;
}

Verdict judgeAudioRow(const QString& containerKey, const QString& streamRow)
{
    Verdict verdict;
    bool anyRow = false;
    QString audio = StreamLine::audioCodecName(streamRow);
    if (audio.isEmpty())
        audio = codecName(streamRow);
    for (const AudioRow& row : audioRecheckTable()) {
        if (!rowRuns(containerKey, row.key))
            continue;
        anyRow = true;
        verdict.defaultAudioCodec = QString::fromUtf16(row.defaultAudioCodec);
        verdict.audioCopyable = verdict.audioCopyable || takes(row.audioCodecs, audio);
    }
    if (!anyRow)
        useSetupDefaults(containerKey, verdict);
    return verdict;
}

} // namespace WizardPassThru
