#include "core/PresetEntryTable.h"

#include "core/ApplicationLog.h"
#include "core/KeyTextStore.h"
#include "core/TextRules.h"
#include "model/Properties.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PresetEntryTable {

namespace {

    struct RowSpec {
        const char* entryText;
        const char* containerKey;
        const char* presetName; // null: the entry text
    };

    // The menu's built-in entries, in its order, each with the preset file
    // that is installed for it. (The menu's "iPhone7Plus [.mp4]" has no
    // preset file and is no row.)
    // clang-format off
    const RowSpec kRows[] = {
        { "MP4 Container [.mp4]", "MP4", nullptr },
        { "MOV Container [.mov]", "MOV", nullptr },
        { "MATROSKA Container [.mkv]", "MKV", nullptr },
        { "AVI Container [.avi]", "AVI", nullptr },
        { "MPEG Container [.mpg]", "MPEG", nullptr },
        { "MPEG TS Container [.ts]", "MPEG TS", nullptr },
        { "MPEG PS Container [.ps]", "MPEG PS", nullptr },
        { "AVCHD Container [.m2ts]", "AVCHD", nullptr },
        { "VOB Container [.vob]", "VOB", nullptr },
        { "MXF Container [.mxf]", "MXF", nullptr },
        { "WEBM Container [.webm]", "WEBM", nullptr },
        { "WEBP Container [.webp]", "WEBP", nullptr },
        { "GXF Container [.gxf]", "GXF", nullptr },
        { "FLV Container [.flv]", "FLV", nullptr },
        { "OGG Container [.ogg]", "OGG", nullptr },
        { "3GP Container [.3gp]", "3GP", nullptr },
        { "ASF Container [.asf]", "ASF", nullptr },
        { "RealMedia Container [.rm]", "RealMedia", nullptr },
        { "AVS Container [.cavs]", "AVS", nullptr },
        { "Animated GIF [.gif]", "GIF", nullptr },
        { "Animated PNG [.apng]", "APNG", "Animated PNG [.APNG]" },
        { "Animated AVIF [.avif]", "AVIF", "Animated AVIF [.AVIF]" },
        { "Apple TV [.mp4]", "MP4", nullptr },
        { "Apple TV2 [.mp4]", "MP4", nullptr },
        { "Apple TV3 [.mp4]", "MP4", nullptr },
        { "Apple TV4 [.mp4]", "MP4", nullptr },
        { "Apple TV4K [.mp4]", "MP4", nullptr },
        { "iPhone3G iPod Touch [.m4v]", "MP4", nullptr },
        { "iPhone4 [.mp4]", "MP4", nullptr },
        { "iPhone4s [.mp4]", "MP4", nullptr },
        { "iPhone5 [.mp4]", "MP4", nullptr },
        { "iPhone7 [.mp4]", "MP4", nullptr },
        { "iPhone8 [.mp4]", "MP4", nullptr },
        { "iPhoneX [.mp4]", "MP4", nullptr },
        { "iPhoneXS [.mp4]", "MP4", nullptr },
        { "iPhoneXS Max [.mp4]", "MP4", nullptr },
        { "iPhoneXR [.mp4]", "MP4", nullptr },
        { "iPhone11 [.mp4]", "MP4", nullptr },
        { "iPhone12 [.mp4]", "MP4", nullptr },
        { "iPhone13 [.mp4]", "MP4", nullptr },
        { "iPhone14 [.mp4]", "MP4", nullptr },
        { "iPhone15 [.mp4]", "MP4", nullptr },
        { "iPhone16 [.mp4]", "MP4", nullptr },
        { "iPhone17 [.mp4]", "MP4", nullptr },
        { "iPhone6Plus [.mp4]", "MP4", nullptr },
        { "iPhone8Plus [.mp4]", "MP4", nullptr },
        { "iPad Pro [.mp4]", "MP4", nullptr },
        { "iPad [.mp4]", "MP4", nullptr },
        { "iPad Retina [.mp4]", "MP4", nullptr },
        { "iPad Mini [.mp4]", "MP4", nullptr },
        { "SONY PS3 [.mp4]", "MP4", nullptr },
        { "SONY PS4 [.mp4]", "MP4", nullptr },
        { "SONY PS5 [.mp4]", "MP4", nullptr },
        { "SONY PSP [.mp4]", "MP4", nullptr },
        { "SONY VITA [.mp4]", "MP4", nullptr },
        { "MS X360 [.mov]", "MOV", nullptr },
        { "MS XBOX ONE [.mov]", "MOV", nullptr },
        { "Nintendo Wii [.avi]", "AVI", nullptr },
        { "Nintendo WiiU [.mp4]", "MP4", nullptr },
        { "Nintendo Switch [.mp4]", "MP4", nullptr },
        { "Facebook [.mp4]", "MP4", nullptr },
        { "Vimeo [.mp4]", "MP4", nullptr },
        { "YouTube [.mp4]", "MP4", nullptr },
        { "Flickr [.mp4]", "MP4", nullptr },
        { "TikTok [.mp4]", "MP4", nullptr },
        { "Whatsapp [.mp4]", "MP4", nullptr },
        { "H264 Baseline Profile [.mp4]", "MP4", nullptr },
        { "H264 Main Profile [.mp4]", "MP4", nullptr },
        { "H264 High Profile [.mp4]", "MP4", nullptr },
        { "H265 Main Profile [.mp4]", "MP4", nullptr },
        { "H265 Main Profile 10bit [.mp4]", "MP4", nullptr },
        { "H265 Main Profile 10bit HDR [.mov]", "MOV", nullptr },
        { "H265 Main Profile 12bit [.mp4]", "MP4", nullptr },
        { "H265 HDR to SDR [.mp4]", "MP4", nullptr },
        { "AV1 8bit [.mp4]", "MP4", nullptr },
        { "AV1 10bit [.mp4]", "MP4", nullptr },
        { "PRORES Proxy Profile [.mov]", "MOV", nullptr },
        { "PRORES Light Profile [.mov]", "MOV", nullptr },
        { "PRORES Standard Profile [.mov]", "MOV", nullptr },
        { "PRORES High Profile [.mov]", "MOV", nullptr },
        { "PRORES 4444 Profile [.mov]", "MOV", nullptr },
        { "PRORES 4444XQ Profile [.mov]", "MOV", nullptr },
        { "DV PAL [.mov]", "MOV", nullptr },
        { "DV NTSC [.mov]", "MOV", nullptr },
        { "AVC Standard [.mov]", "MOV", nullptr },
        { "AVC Lossless [.mov]", "MOV", nullptr },
        { "HEVC 10bit Lossless [.mov]", "MOV", nullptr },
        { "XDCAM HD 35 [.mxf]", "MXF", nullptr },
        { "XDCAM HD 422 [.mxf]", "MXF", nullptr },
        { "AVC-Intra 100 [.mxf]", "MXF", nullptr },
        { "HAP [.mov]", "MOV", nullptr },
        { "HAP-Q [.mov]", "MOV", nullptr },
        { "DNxHD [.mov]", "MOV", nullptr },
        { "DNxHD 10bit [.mov]", "MOV", nullptr },
        { "DNxHR Standard [.mov]", "MOV", nullptr },
        { "DNxHR High [.mov]", "MOV", nullptr },
        { "DNxHR 444 [.mov]", "MOV", nullptr },
        { "WMV2 [.wmv]", "ASF", nullptr },
        { "RealMedia [.rm]", "RealMedia", nullptr },
        { "AVS [.cavs]", "AVS", nullptr },
        { "AAC [.m4a]", "AAC", nullptr },
        { "MP3 [.mp3]", "MP3", nullptr },
        { "AC3 [.ac3]", "AC3", nullptr },
        { "EAC3 [.eac3]", "EAC3", nullptr },
        { "OGG [.ogg]", "OGG", nullptr },
        { "WAV [.wav]", "WAV", nullptr },
        { "FLAC [.flac]", "FLAC", nullptr },
        { "ALAC [.m4a]", "ALAC", nullptr },
        { "WMA2 [.wma]", "WMA2", nullptr },
        { "CAF [.caf]", "CAF", nullptr },
    };
    // clang-format on

    // Names that older droplets hold for a row of another name.
    struct Alias {
        const char* name;
        const char* entryText;
    };
    const Alias kAliases[] = {
        { "DV PAL [.dv]", "DV PAL [.mov]" },
        { "DV NTSC [.dv]", "DV NTSC [.mov]" },
    };

    QList<Row> makeRows()
    {
        QList<Row> made;
        for (const RowSpec& rowSpec : kRows) {
            const QString entry = QString::fromLatin1(rowSpec.entryText);
            made.append({ entry, QString::fromLatin1(rowSpec.containerKey),
                rowSpec.presetName ? QString::fromLatin1(rowSpec.presetName) : entry });
        }
        return made;
    }

    // What a user preset file says of itself.
    struct PresetFileFacts {
        QString preset;
        QString presetName;
        QString container;
    };
    PresetFileFacts factsOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const KeyTextStore::Document text(QString::fromUtf8(file.read(kMaxPresetBytes)));
        return { text.getKeyString(u"EncodePreset "), text.getKeyString(u"EncodePresetName "),
            text.getKeyString(u"EncodeContainer ") };
    }

} // namespace

const QList<Row>& rows()
{
    static const QList<Row> all = makeRows();
    return all;
}

const Row* find(const QString& name)
{
    QString wanted = name;
    for (const Alias& alias : kAliases) {
        if (TextRules::equals(name, QString::fromLatin1(alias.name)))
            wanted = QString::fromLatin1(alias.entryText);
    }
    for (const Row& row : rows()) {
        if (TextRules::equals(wanted, row.entryText))
            return &row;
    }
    return nullptr;
}

QString containerOf(const QString& name)
{
    const Row* row = find(name);
    return row ? row->containerKey : QString();
}

QStringList names()
{
    QStringList list;
    for (const Row& row : rows())
        list << row.entryText;
    return list;
}

QString userPresetFile(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    const QDir folder(Paths::applicationDataFolder());
    const QString fileName = name + QStringLiteral(".prf");
    const QStringList files = folder.entryList({ QStringLiteral("*.prf") }, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (TextRules::equals(file, fileName))
            return folder.filePath(file);
    }
    for (const QString& file : files) {
        if (TextRules::equals(factsOf(folder.filePath(file)).presetName, name))
            return folder.filePath(file);
    }
    return QString();
}

QString notInstalledMessage(const QString& name)
{
    return QStringLiteral("The preset \"%1\" is not installed.").arg(name);
}

bool resolvePresetEntry(const QString& name, QString* refusal)
{
    if (const Row* row = find(name)) {
        Properties::WatchFolderEncodeContainer = row->containerKey;
        Properties::WatchFolderEncodepreset = row->entryText;
        Properties::WatchFolderEncodepresetName = row->entryText;
        Properties::WatchFolderEncodeLoadMethode = 1;
        return true;
    }
    Properties::WatchFolderEncodeLoadMethode = 0;
    const QString path = userPresetFile(name);
    if (path.isEmpty()) {
        if (refusal)
            *refusal = notInstalledMessage(name);
        return false;
    }
    // A file that is no whole preset is refused before anything is read
    // from it: empty, larger than any preset, or ending before the end of
    // its document (a copy or a save that was cut off).
    const QFileInfo info(path);
    QString problem;
    if (info.size() == 0) {
        problem = QStringLiteral("The preset \"%1\" is empty.");
    } else if (info.size() > kMaxPresetBytes) {
        problem = QStringLiteral("The preset \"%1\" is too large to be a preset.");
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            problem = QStringLiteral("The preset \"%1\" cannot be read.");
        else if (!file.readAll().right(64).contains("</plist>"))
            problem = QStringLiteral("The preset \"%1\" is damaged: it ends before its last entry.");
    }
    if (!problem.isEmpty()) {
        if (refusal)
            *refusal = problem.arg(name);
        return false;
    }
    // The file's name is the preset's: a copied and renamed preset keeps the
    // name of its original inside.
    const QString fileName = QFileInfo(path).completeBaseName();
    const PresetFileFacts facts = factsOf(path);
    if (!facts.presetName.isEmpty() && facts.presetName != fileName)
        ApplicationLog::addEntry(QStringLiteral("The preset file \"%1\" calls itself \"%2\"; its file name is used.")
                                     .arg(QFileInfo(path).fileName(), facts.presetName));
    Properties::WatchFolderEncodeContainer = facts.container;
    Properties::WatchFolderEncodepreset = facts.preset;
    Properties::WatchFolderEncodepresetName = fileName;
    return true;
}

} // namespace PresetEntryTable
