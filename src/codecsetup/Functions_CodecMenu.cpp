#include "codecsetup/Functions_CodecMenu.h"

#include "codecsetup/CodecMenuRows.h"
#include "codecsetup/setCodecWindows.h"

#include "core/TextRules.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDir>

#include <algorithm>
#include <initializer_list>

namespace Functions {

namespace {

    struct Group {
        const char* header;
        std::initializer_list<const char*> entries;
    };

    // clang-format off
    const Group kGroups[] = {
        { "Containers/Format", {
            "MP4 Container [.mp4]", "MOV Container [.mov]", "MATROSKA Container [.mkv]", "AVI Container [.avi]",
            "MPEG Container [.mpg]", "MPEG TS Container [.ts]", "MPEG PS Container [.ps]", "AVCHD Container [.m2ts]",
            "VOB Container [.vob]", "MXF Container [.mxf]", "WEBM Container [.webm]", "WEBP Container [.webp]",
            "GXF Container [.gxf]", "FLV Container [.flv]", "OGG Container [.ogg]", "3GP Container [.3gp]",
            "ASF Container [.asf]", "RealMedia Container [.rm]", "AVS Container [.cavs]" } },
        { "Common Presets", {
            "H264 Baseline Profile [.mp4]", "H264 Main Profile [.mp4]", "H264 High Profile [.mp4]",
            "H265 Main Profile [.mp4]", "H265 Main Profile 10bit [.mp4]", "H265 Main Profile 10bit HDR [.mov]",
            "H265 Main Profile 12bit [.mp4]", "H265 HDR to SDR [.mp4]", "AV1 8bit [.mp4]", "AV1 10bit [.mp4]",
            "WMV2 [.wmv]", "RealMedia [.rm]", "AVS [.cavs]", "Animated GIF [.gif]", "Animated PNG [.apng]",
            "Animated AVIF [.avif]", "Facebook [.mp4]", "Vimeo [.mp4]", "YouTube [.mp4]", "Flickr [.mp4]",
            "TikTok [.mp4]", "Whatsapp [.mp4]" } },
        { "Devices", {
            "Apple TV [.mp4]", "Apple TV2 [.mp4]", "Apple TV3 [.mp4]", "Apple TV4 [.mp4]", "Apple TV4K [.mp4]",
            "iPhone3G iPod Touch [.m4v]", "iPhone4 [.mp4]", "iPhone5 [.mp4]", "iPhone7 [.mp4]",
            "iPhone7Plus [.mp4]", "iPhone8 [.mp4]", "iPhone8Plus [.mp4]", "iPhoneX [.mp4]", "iPhoneXS [.mp4]",
            "iPhoneXS Max [.mp4]", "iPhoneXR [.mp4]", "iPhone11 [.mp4]", "iPhone12 [.mp4]", "iPhone13 [.mp4]",
            "iPhone14 [.mp4]", "iPhone15 [.mp4]", "iPhone16 [.mp4]", "iPhone17 [.mp4]", "iPad Pro [.mp4]",
            "iPad [.mp4]", "iPad Retina [.mp4]", "iPad Mini [.mp4]", "SONY PS3 [.mp4]", "SONY PS4 [.mp4]",
            "SONY PS5 [.mp4]", "SONY VITA [.mp4]", "MS XBOX ONE [.mov]", "Nintendo WiiU [.mp4]",
            "Nintendo Switch [.mp4]" } },
        { "Production", {
            "AVC Standard [.mov]", "AVC Lossless [.mov]", "AVC-Intra 100 [.mxf]", "HEVC 10bit Lossless [.mov]",
            "HAP [.mov]", "HAP-Q [.mov]", "PRORES Proxy Profile [.mov]", "PRORES Light Profile [.mov]",
            "PRORES Standard Profile [.mov]", "PRORES High Profile [.mov]", "PRORES 4444 Profile [.mov]",
            "PRORES 4444XQ Profile [.mov]", "DNxHD [.mov]", "DNxHD 10bit [.mov]", "DNxHR Standard [.mov]",
            "DNxHR High [.mov]", "DNxHR 444 [.mov]", "DV PAL [.mov]", "DV NTSC [.mov]", "XDCAM HD 35 [.mxf]",
            "XDCAM HD 422 [.mxf]" } },
        { "Audio Only", {
            "MP3 [.mp3]", "OGG [.ogg]", "AAC [.m4a]", "WAV [.wav]", "FLAC [.flac]", "ALAC [.m4a]", "AC3 [.ac3]",
            "EAC3 [.eac3]", "WMA2 [.wma]", "CAF [.caf]" } },
    };
    // clang-format on

    const char kUserPresets[] = "User Presets";

    // A row whose container's codec the program in use cannot encode is
    // shown, unavailable, with the reason.
    PopupMenuEntry menuEntry(const QString& text)
    {
        PopupMenuEntry entry;
        entry.text = text;
        if (const CodecMenuRows::Row* row = CodecMenuRows::find(text); row && !row->containerKey.isEmpty()) {
            const QString missing = setCodecWindows::unencodableDefaultCodec(row->containerKey);
            if (!missing.isEmpty()) {
                entry.text = QStringLiteral("%1 (this ffmpeg cannot encode %2)").arg(text, missing);
                entry.enabled = false;
            }
        }
        return entry;
    }

    PopupMenuEntry groupEntry(const QString& header, const QStringList& texts)
    {
        PopupMenuEntry group;
        group.text = header;
        for (const QString& text : texts)
            group.submenu << menuEntry(text);
        return group;
    }

    PopupMenuEntry groupEntry(const Group& group)
    {
        QStringList texts;
        for (const char* text : group.entries)
            texts << QString::fromLatin1(text);
        const QString header = QLatin1String(group.header) == QLatin1String("Containers/Format")
            ? codecMenuContainersHeader()
            : QString::fromLatin1(group.header);
        return groupEntry(header, texts);
    }

    // A chosen header gives no entry; "Audio Only" is not among them.
    bool isGroupHeader(const QString& text)
    {
        for (const QString& header : { codecMenuContainersHeader(), QStringLiteral("Common Presets"),
                 QStringLiteral("Devices"), QString::fromLatin1(kUserPresets), QStringLiteral("Production") }) {
            if (TextRules::equals(text, header))
                return true;
        }
        return false;
    }

    // The display name of a user preset file: without its first "preset "
    // and its first ".prf".
    QString userPresetName(QString fileName)
    {
        for (const QString& part : { QStringLiteral("preset "), QStringLiteral(".prf") }) {
            const qsizetype at = fileName.indexOf(part, 0, Qt::CaseInsensitive);
            if (at >= 0)
                fileName.remove(at, part.size());
        }
        return fileName;
    }

} // namespace

QString codecMenuContainersHeader() { return QStringLiteral("Containers/Format").leftJustified(30, u' '); }

QList<PopupMenuEntry> codecMenuEntries()
{
    QList<PopupMenuEntry> entries;
    entries << groupEntry(kGroups[0]) << PopupMenuEntry::separatorEntry();
    for (size_t i = 1; i < std::size(kGroups); ++i)
        entries << groupEntry(kGroups[i]);
    entries << PopupMenuEntry::separatorEntry();
    entries << groupEntry(QString::fromLatin1(kUserPresets), Properties::presetlijst);
    return entries;
}

void refreshUserPresetNames()
{
    const QString folderPath = Paths::applicationDataFolder();
    const QDir folder(folderPath);
    if (folderPath.isEmpty() || !folder.exists())
        return;
    const QStringList names
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    const Integer count = names.size();
    if (count == Properties::presetmenuCache)
        return;
    Properties::presetmenuCache = count;
    if (count < 2)
        return;
    QStringList list;
    for (const QString& name : names) {
        if (name.right(4).compare(QLatin1String(".prf"), Qt::CaseInsensitive) == 0)
            list << userPresetName(name);
    }
    std::sort(list.begin(), list.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    Properties::presetlijst = list;
}

QPoint codecMenuPosition(Integer relativeToWindow, Integer x, Integer y)
{
    const qint64 left = relativeToWindow != 0 ? FormWindow::instance<MainWindowForm>().Left() : 0;
    return QPoint(int(x + left), int(y));
}

std::optional<QString> Show_Base_Codec_Menu(Integer relativeToWindow, Integer x, Integer y)
{
    refreshUserPresetNames();
    PopupMenuRequest request;
    request.entries = codecMenuEntries();
    request.screenPosition = codecMenuPosition(relativeToWindow, x, y);
    const QStringList chosen = DialogService::current().showPopupMenu(request);
    if (chosen.isEmpty() || isGroupHeader(chosen.last()))
        return std::nullopt;
    return chosen.last();
}

} // namespace Functions
