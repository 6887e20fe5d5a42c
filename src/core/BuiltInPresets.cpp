#include "core/BuiltInPresets.h"

#include "core/TextRules.h"

namespace BuiltInPresets {

namespace {

    struct BuiltInPreset {
        const char* container;
        const char* name;
    };

    // clang-format off
    const BuiltInPreset kBuiltInPresets[] = {
        { "MP4", "MP4 Container [.mp4]" }, { "MP4", "Apple TV [.mp4]" }, { "MP4", "Apple TV2 [.mp4]" },
        { "MP4", "Apple TV3 [.mp4]" }, { "MP4", "Apple TV4 [.mp4]" }, { "MP4", "iPhone3G iPod Touch [.m4v]" },
        { "MP4", "iPhone4 [.mp4]" }, { "MP4", "iPhone4s [.mp4]" }, { "MP4", "iPhone5 [.mp4]" },
        { "MP4", "iPhone7 [.mp4]" }, { "MP4", "iPhone8 [.mp4]" }, { "MP4", "iPhoneX [.mp4]" },
        { "MP4", "iPhoneXS [.mp4]" }, { "MP4", "iPhoneXS Max [.mp4]" }, { "MP4", "iPhone11 [.mp4]" },
        { "MP4", "iPhone12 [.mp4]" }, { "MP4", "iPhone13 [.mp4]" }, { "MP4", "iPhone14 [.mp4]" },
        { "MP4", "iPhone6Plus [.mp4]" }, { "MP4", "iPhone8Plus [.mp4]" }, { "MP4", "iPad Pro [.mp4]" },
        { "MP4", "iPad [.mp4]" }, { "MP4", "iPad Retina [.mp4]" }, { "MP4", "iPad Mini [.mp4]" },
        { "MP4", "SONY PS3 [.mp4]" }, { "MP4", "SONY PS4 [.mp4]" }, { "MP4", "SONY PS5 [.mp4]" },
        { "MP4", "SONY PSP [.mp4]" }, { "MP4", "SONY VITA [.mp4]" }, { "MP4", "Nintendo WiiU [.mp4]" },
        { "MP4", "Nintendo Switch [.mp4]" }, { "MP4", "Facebook [.mp4]" }, { "MP4", "Vimeo [.mp4]" },
        { "MP4", "YouTube [.mp4]" }, { "MP4", "Flickr [.mp4]" }, { "MP4", "H264 Baseline Profile [.mp4]" },
        { "MP4", "H264 Main Profile [.mp4]" }, { "MP4", "H264 High Profile [.mp4]" },
        { "MP4", "H265 Main Profile [.mp4]" }, { "MP4", "H265 Main Profile 10bit [.mp4]" },
        { "MP4", "H265 Main Profile 12bit [.mp4]" }, { "MP4", "H265 HDR to SDR [.mp4]" },
        { "MP4", "AV1 8bit [.mp4]" }, { "MP4", "AV1 10bit [.mp4]" },
        { "MOV", "MOV Container [.mov]" }, { "MOV", "MS X360 [.mov]" }, { "MOV", "MS XBOX ONE [.mov]" },
        { "MOV", "PRORES Proxy Profile [.mov]" }, { "MOV", "PRORES Light Profile [.mov]" },
        { "MOV", "PRORES Standard Profile [.mov]" }, { "MOV", "PRORES High Profile [.mov]" },
        { "MOV", "PRORES 4444 Profile [.mov]" }, { "MOV", "HAP [.mov]" }, { "MOV", "HAP-Q [.mov]" },
        { "MOV", "DV PAL [.dv]" }, { "MOV", "DV NTSC [.dv]" }, { "MOV", "AVC Standard [.mov]" },
        { "MOV", "AVC Lossless [.mov]" }, { "MOV", "DNxHD [.mov]" }, { "MOV", "DNxHR Standard [.mov]" },
        { "MOV", "DNxHR High [.mov]" }, { "MOV", "DNxHR 444 [.mov]" },
        { "MKV", "MATROSKA Container [.mkv]" },
        { "AVI", "AVI Container [.avi]" }, { "AVI", "Nintendo Wii [.avi]" },
        { "MPEG", "MPEG Container [.mpg]" },
        { "MPEG TS", "MPEG TS Container [.ts]" },
        { "MPEG PS", "MPEG PS Container [.ps]" },
        { "AVCHD", "AVCHD Container [.m2ts]" },
        { "VOB", "VOB Container [.vob]" },
        { "MXF", "MXF Container [.mxf]" }, { "MXF", "XDCAM HD 35 [.mxf]" },
        { "WEBM", "WEBM Container [.webm]" },
        { "WEBP", "WEBP Container [.webp]" },
        { "GXF", "GXF Container [.gxf]" },
        { "FLV", "FLV Container [.flv]" },
        { "OGG", "OGG Container [.ogg]" }, { "OGG", "OGG [.ogg]" },
        { "3GP", "3GP Container [.3gp]" },
        { "ASF", "ASF Container [.asf]" }, { "ASF", "WMV2 [.wmv]" },
        { "RealMedia", "RealMedia Container [.rm]" }, { "RealMedia", "RealMedia [.rm]" },
        { "AVS", "AVS Container [.cavs]" }, { "AVS", "AVS [.cavs]" },
        { "GIF", "Animated GIF [.gif]" },
        { "AAC", "AAC [.m4a]" },
        { "MP3", "MP3 [.mp3]" },
        { "AC3", "AC3 [.ac3]" },
        { "EAC3", "EAC3 [.eac3]" },
        { "WAV", "WAV [.wav]" },
        { "FLAC", "FLAC [.flac]" },
        { "ALAC", "ALAC [.m4a]" },
        { "CAF", "CAF [.caf]" },
        // The audio-only format is called "WMA2" by the codec setups.
        { "WMA2", "WMA2 [.wma]" },
    };
    // clang-format on

} // namespace

QString containerOf(const QString& presetName)
{
    for (const BuiltInPreset& preset : kBuiltInPresets) {
        if (TextRules::equals(presetName, QString::fromLatin1(preset.name)))
            return QString::fromLatin1(preset.container);
    }
    return QString();
}

QStringList names()
{
    QStringList list;
    for (const BuiltInPreset& preset : kBuiltInPresets)
        list << QString::fromLatin1(preset.name);
    return list;
}

} // namespace BuiltInPresets
