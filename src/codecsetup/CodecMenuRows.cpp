#include "codecsetup/CodecMenuRows.h"

#include "codecsetup/AudioOnlySetups.h"
#include "core/TextRules.h"

namespace CodecMenuRows {

namespace {

    struct VideoRowSpec {
        const char* menuText;
        Steps steps;
        const char* containerKey;
        const char* presetName; // null: the menu text
        const char* codecKey; // null: none
    };

    constexpr Steps kVideo = Steps::Video;
    constexpr Steps kWizard = Steps::VideoWithWizard;

    // clang-format off
    const VideoRowSpec kVideoRows[] = {
        // Containers and animated images.
        { "MP4 Container [.mp4]", kWizard, "MP4", nullptr, nullptr },
        { "MOV Container [.mov]", kWizard, "MOV", nullptr, nullptr },
        { "MATROSKA Container [.mkv]", kWizard, "MKV", nullptr, nullptr },
        { "AVI Container [.avi]", kWizard, "AVI", nullptr, nullptr },
        { "MPEG Container [.mpg]", kWizard, "MPEG", nullptr, nullptr },
        { "MPEG TS Container [.ts]", kWizard, "MPEG TS", nullptr, nullptr },
        { "MPEG PS Container [.ps]", kWizard, "MPEG PS", nullptr, nullptr },
        { "AVCHD Container [.m2ts]", kWizard, "AVCHD", nullptr, nullptr },
        { "VOB Container [.vob]", kWizard, "VOB", nullptr, nullptr },
        { "MXF Container [.mxf]", kWizard, "MXF", nullptr, nullptr },
        { "WEBM Container [.webm]", kWizard, "WEBM", nullptr, nullptr },
        { "WEBP Container [.webp]", kWizard, "WEBP", nullptr, nullptr },
        { "GXF Container [.gxf]", kVideo, "GXF", nullptr, nullptr },
        { "FLV Container [.flv]", kVideo, "FLV", nullptr, nullptr },
        { "OGG Container [.ogg]", kVideo, "OGG", nullptr, nullptr },
        { "3GP Container [.3gp]", kVideo, "3GP", nullptr, nullptr },
        { "ASF Container [.asf]", kVideo, "ASF", nullptr, nullptr },
        { "RealMedia Container [.rm]", kVideo, "RealMedia", nullptr, nullptr },
        { "AVS Container [.cavs]", kVideo, "AVS", nullptr, nullptr },
        { "Animated GIF [.gif]", kVideo, "GIF", nullptr, nullptr },
        { "Animated PNG [.apng]", kVideo, "APNG", "Animated PNG [.APNG]", nullptr },
        { "Animated AVIF [.avif]", kVideo, "AVIF", "Animated AVIF [.AVIF]", nullptr },
        // Devices.
        { "Apple TV [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Apple TV2 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Apple TV3 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Apple TV4 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Apple TV4K [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone3G iPod Touch [.m4v]", Steps::PresetFirst, "MP4", nullptr, nullptr },
        { "iPhone4 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone4s [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone5 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone7 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        // The menu offers it among the phones; it is a device like its neighbours.
        { "iPhone7Plus [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone8 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhoneX [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhoneXS [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhoneXS Max [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhoneXR [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone11 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone12 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone13 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone14 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone15 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone16 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone17 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone6Plus [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPhone8Plus [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPad Pro [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPad [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPad Retina [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "iPad Mini [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "SONY PS3 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "SONY PS4 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "SONY PS5 [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "SONY PSP [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "SONY VITA [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "MS X360 [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "MS XBOX ONE [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "Nintendo Wii [.avi]", kVideo, "AVI", nullptr, nullptr },
        { "Nintendo WiiU [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Nintendo Switch [.mp4]", kVideo, "MP4", nullptr, nullptr },
        // Web services.
        { "Facebook [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Vimeo [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "YouTube [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Flickr [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "TikTok [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "Whatsapp [.mp4]", kVideo, "MP4", nullptr, nullptr },
        // Codec profiles.
        { "H264 Baseline Profile [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H264 Main Profile [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H264 High Profile [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H265 Main Profile [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H265 Main Profile 10bit [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H265 Main Profile 10bit HDR [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "H265 Main Profile 12bit [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "H265 HDR to SDR [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "AV1 8bit [.mp4]", kVideo, "MP4", nullptr, nullptr },
        { "AV1 10bit [.mp4]", kVideo, "MP4", nullptr, nullptr },
        // Production.
        { "PRORES Proxy Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "PRORES Light Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "PRORES Standard Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "PRORES High Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "PRORES 4444 Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "PRORES 4444XQ Profile [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "DV PAL [.mov]", kVideo, "MOV", nullptr, "DVVideo" },
        { "DV NTSC [.mov]", kVideo, "MOV", nullptr, "DVVideo" },
        { "AVC Standard [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "AVC Lossless [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "HEVC 10bit Lossless [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "XDCAM HD 35 [.mxf]", kVideo, "MXF", nullptr, nullptr },
        { "XDCAM HD 422 [.mxf]", kVideo, "MXF", nullptr, nullptr },
        { "AVC-Intra 100 [.mxf]", kVideo, "MXF", nullptr, nullptr },
        { "HAP [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "HAP-Q [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "DNxHD [.mov]", kVideo, "MOV", nullptr, "DNxHD" },
        { "DNxHD 10bit [.mov]", kVideo, "MOV", nullptr, "DNxHD" },
        { "DNxHR Standard [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "DNxHR High [.mov]", kVideo, "MOV", nullptr, nullptr },
        { "DNxHR 444 [.mov]", kVideo, "MOV", nullptr, nullptr },
        // Other formats.
        { "WMV2 [.wmv]", kVideo, "ASF", nullptr, nullptr },
        { "RealMedia [.rm]", kVideo, "RealMedia", nullptr, nullptr },
        { "AVS [.cavs]", kVideo, "AVS", nullptr, nullptr },
    };
    // clang-format on

    struct AudioRowSpec {
        const char* menuText;
        bool (*setup)();
    };

    const AudioRowSpec kAudioRows[] = {
        { "AAC [.m4a]", setCodecWindows::SetAACSettingsAudio },
        { "MP3 [.mp3]", setCodecWindows::SetMP3SettingsAudio },
        { "AC3 [.ac3]", setCodecWindows::SetAC3SettingsAudio },
        { "EAC3 [.eac3]", setCodecWindows::SetEAC3SettingsAudio },
        { "OGG [.ogg]", setCodecWindows::SetOGGAUDIOSettingsAudio },
        { "WAV [.wav]", setCodecWindows::SetWAVSettingsAudio },
        { "FLAC [.flac]", setCodecWindows::SetFLACSettingsAudio },
        { "ALAC [.m4a]", setCodecWindows::SetALACSettingsAudio },
        { "WMA2 [.wma]", setCodecWindows::SetWMASettingsAudio },
        { "CAF [.caf]", setCodecWindows::SetCAFAUDIOSettingsAudio },
    };

    std::vector<Row> makeRows()
    {
        std::vector<Row> made;
        for (const VideoRowSpec& entry : kVideoRows) {
            Row row;
            row.menuText = QString::fromLatin1(entry.menuText);
            row.steps = entry.steps;
            row.containerKey = QString::fromLatin1(entry.containerKey);
            row.presetName = entry.presetName ? QString::fromLatin1(entry.presetName) : row.menuText;
            row.codecKey = QString::fromLatin1(entry.codecKey);
            made.push_back(row);
        }
        for (const AudioRowSpec& entry : kAudioRows) {
            Row row;
            row.menuText = row.presetName = QString::fromLatin1(entry.menuText);
            row.steps = Steps::AudioOnly;
            row.audioOnlySetup = entry.setup;
            made.push_back(row);
        }
        return made;
    }

} // namespace

const std::vector<Row>& rows()
{
    static const std::vector<Row> all = makeRows();
    return all;
}

const Row* find(const QString& menuText)
{
    for (const Row& row : rows()) {
        if (TextRules::equals(menuText, row.menuText))
            return &row;
    }
    return nullptr;
}

} // namespace CodecMenuRows
