#include "codecsetup/SetMP4SettingsAudio.h"

#include "codecsetup/AudioChoices.h"

namespace setCodecWindows {

namespace {

    using namespace AudioChoices;

    const QStringList kH264Codecs { "PassThru", "AAC", "AC3", "EAC3", "MP3", "MP2", "TRUEHD", "ALAC", "FLAC", "DTS" };
    const QStringList kMJPEGCodecs { "PassThru", "AAC", "MP3", "AC3", "EAC3", "MP2", "OPUS", "OGG", "TRUEHD", "ALAC",
        "FLAC", "DTS" };
    constexpr bool kEnable = true;
    constexpr auto kNone = AdvancedReset::None;

    // Tested from the top.
    const std::vector<Row>& audioTable()
    {
        static const std::vector<Row> rows {
            { u"PassThru", { "PassThru", "AAC", "AC3", "EAC3", "MP3", "TRUEHD", "ALAC", "FLAC", "DTS" }, u"AAC", false,
                &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"H264", kH264Codecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"H264RGB", kH264Codecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"H265", kH264Codecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0, kNone,
                kEnable },
            { u"MPEG2VIDEO", { "PassThru", "AAC", "MP3", "MP2", "AC3", "EAC3", "TRUEHD", "ALAC", "FLAC", "DTS" },
                u"AAC", false, &rates192k(), 0, &bitrates13(), 0, &allChannels(), 0, kNone, kEnable },
            { u"MPEG4", kH264Codecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0, kNone,
                kEnable },
            { u"MJPEG", kMJPEGCodecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
            { u"AV1", kMJPEGCodecs, u"AAC", false, &rates96k(), 0, &bitrates15(), 0, &allChannels(), 0 },
        };
        return rows;
    }

} // namespace

bool SetMP4SettingsAudio(const QString& videoCodecKey) { return AudioChoices::apply(audioTable(), videoCodecKey); }

QStringList mp4AudioCodecRows(const QString& videoCodecKey)
{
    const Row* row = find(audioTable(), videoCodecKey);
    return offeredCodecs(row ? *row : *find(audioTable(), QStringLiteral("H264")));
}

} // namespace setCodecWindows
