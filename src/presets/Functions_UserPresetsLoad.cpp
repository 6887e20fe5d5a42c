#include "presets/Functions_UserPresetsLoad.h"

#include "core/ApplicationLog.h"
#include "core/Functions.h"
#include "core/KeyTextStore.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "presets/Functions_UserPresetsLoadAdvanced.h"
#include "presets/Functions_UserPresetsLoadFilters.h"
#include "presets/GeneralPresetKeys.h"
#include "presets/PresetReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

// The loader's frame and the sections it reads itself: general, metadata,
// trimming, subtitles and chapters. The stream sections are in
// Functions_UserPresetsLoadStreams.cpp.

namespace Functions {

namespace {

    using KeyTextStore::Document;

    // The whole file as UTF-8 text (bytes that are no UTF-8 become
    // replacement characters); nothing when it cannot be found or read. A
    // name holding a slash names no preset: a preset is a file of its own
    // folder, whatever a droplet or a watch folder hands in.
    std::optional<QString> readPresetFile(const QString& name, Integer loadMethod, QString* readPath = nullptr)
    {
        const QString path = findPresetFile(name, loadMethod);
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // A damaged or crafted file of many megabytes is no preset; it is
        // said once, not for every file a droplet hands in with it.
        if (file.size() > PresetReading::kMaxPresetBytes) {
            static QSet<QString> refused;
            if (!refused.contains(path)) {
                refused.insert(path);
                ApplicationLog::addEntry(PresetReading::tooLargeMessage(QFileInfo(path).fileName()));
                DialogService::message(PresetReading::tooLargeMessage(QFileInfo(path).fileName()));
            }
            return std::nullopt;
        }
        const QByteArray bytes = file.read(PresetReading::kMaxPresetBytes);
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (readPath)
            *readPath = path;
        return QString::fromUtf8(bytes);
    }

    // The item is whole enough for every section: its general and advanced
    // settings exist.
    bool itemCanTakePreset(const batchObject* item)
    {
        return item && !item->EncodeGeneralObject.empty() && item->EncodeGeneralObject.front()
            && !item->EncodeAdvancedObject.empty() && item->EncodeAdvancedObject.front();
    }

    bool isOneOf(const char* name, std::initializer_list<const char*> names)
    {
        return std::any_of(names.begin(), names.end(), [name](const char* n) { return qstrcmp(name, n) == 0; });
    }

    // The general section: the item's target and four audio settings, the
    // general options, and the current preset selection.
    void readGeneralSection(const Document& preset, batchObject& item)
    {
        PresetReading::readFields(preset, item, QString(), [](const FieldInfo& field) {
            return isOneOf(field.name,
                { "EncodePreset", "EncodePresetName", "EncodeContainer", "EncodeFileExtension", "EncodeAudioSyncType",
                    "EncodeAudioNormalisation", "EncodeAudioNormalisationTreshold", "EncodeAudioSplitChannels" });
        });
        Properties::CurrentEncodepreset = item.EncodePreset;
        Properties::CurrentEncodepresetName = item.EncodePresetName;
        Properties::CurrentEncodeContainer = item.EncodeContainer;

        // The creation-time mode belongs to the metadata section; the MOV
        // and MP4 muxer options are read where the preset has them.
        PresetReading::readFields(
            preset, *item.EncodeGeneralObject.front(), QString(), [&preset](const FieldInfo& field) {
                return qstrcmp(field.name, "EncodeOption_AlwaysSetEncodeandTagDate") != 0
                    && (!GeneralPresetKeys::isMovMuxerField(field.name)
                        || preset.contains(QLatin1String(field.presetKey) + u' '));
            });
    }

    // The metadata section: the creation-time mode, and a metadata object
    // that follows the count (1: one, 0 or none: none, anything else: as it
    // is) with its tag values and switches.
    void readMetadataSection(const Document& preset, batchObject& item)
    {
        item.EncodeGeneralObject.front()->EncodeOption_AlwaysSetEncodeandTagDate
            = PresetReading::integer(preset, QStringLiteral("AllwaySetEncodeandTagDate"));

        auto& objects = item.EncodeMetadataObjects;
        const Integer count = PresetReading::integer(preset, QLatin1String(MetadataObject::kPresetCountKey));
        if (count == 0 && objects.size() == 1)
            objects.clear();
        else if (count == 1 && objects.empty())
            objects.push_back(std::make_shared<MetadataObject>());

        if (objects.size() == 1 && objects.front())
            PresetReading::readFields(preset, *objects.front(), QString(), [](const FieldInfo&) { return true; });
    }

    // The trimming section: on only where the text says "encodeTrimming 1";
    // then the five times, the stop kept within the source's duration. Off
    // leaves the times as they are.
    void readTrimmingSection(const Document& preset, batchObject& item)
    {
        if (!preset.contains(u"encodeTrimming 1")) {
            item.EncodeTrimming = false;
            return;
        }
        item.EncodeTrimming = true;
        item.EncodeTrimmingStart = PresetReading::keyed(preset, QStringLiteral("EncodeTrimmingStart"));
        item.EncodeTrimmingStop = PresetReading::keyed(preset, QStringLiteral("EncodeTrimmingStop"));
        item.EncodeTrimmingLength = PresetReading::keyed(preset, QStringLiteral("EncodeTrimmingLength"));
        item.EncodeTrimmingStartFrame = PresetReading::keyed(preset, QStringLiteral("EncodeTrimmingStartFrame"));
        item.EncodeTrimmingStopFrame = PresetReading::keyed(preset, QStringLiteral("EncodeTrimmingStopFrame"));

        // Whole seconds; the stored stop has no decimals.
        const Integer durationSeconds = TimeToSeconds(item.PlayTime);
        const Integer stopSeconds = TimeToSeconds(item.EncodeTrimmingStop + QStringLiteral(".00"));
        if (durationSeconds < stopSeconds) {
            const qsizetype point = item.PlayTime.indexOf(u'.');
            item.EncodeTrimmingStop = point < 0 ? item.PlayTime : item.PlayTime.left(point);
        }
    }

    // The subtitle section: each subtitle object the item holds takes the
    // row of its index; the number of objects never changes.
    void readSubtitleSection(const Document& preset, batchObject& item)
    {
        for (size_t i = 0; i < item.EncodeSubtitleObjects.size(); ++i) {
            if (!item.EncodeSubtitleObjects[i])
                continue;
            PresetReading::readFields(
                preset, *item.EncodeSubtitleObjects[i], QString::number(i), [](const FieldInfo&) { return true; });
        }
    }

    // The chapter section: a count of 1 or more gives an item without chapter
    // settings new ones, read from the entries after the count; a missing
    // count or one below 1 takes the item's chapter settings away. Settings
    // the item has keep their flags.
    void readChapterSection(Document preset, batchObject& item)
    {
        const QString countKey = QLatin1String(ChaptersObject::kPresetCountKey) + u' ';
        QString value;
        Integer count = 0;
        if (preset.cutReadFrom(countKey, countKey.size(), &value))
            count = TextRules::integerValue(value);

        auto& objects = item.EncodeChaptersObjects;
        if (count >= 1) {
            if (!objects.empty())
                return;
            auto chapters = std::make_shared<ChaptersObject>();
            PresetReading::readFields(preset, *chapters, QString(), [](const FieldInfo&) { return true; });
            objects.push_back(chapters);
        } else if (objects.size() == 1) {
            objects.clear();
        }
    }

} // namespace

QString presetFilePath(const QString& name, Integer loadMethod)
{
    const QString folder
        = loadMethod == 1 ? Paths::resourcesFolder() + QStringLiteral("/Presets") : Paths::applicationDataFolder();
    return folder + u'/' + name + QStringLiteral(".prf");
}

QString findPresetFile(const QString& name, Integer loadMethod)
{
    if (name.contains(u'/'))
        return QString();
    const QString path = presetFilePath(name, loadMethod);
    if (QFileInfo(path).isFile())
        return path;
    // Preset names are matched without regard to letter case, as droplets
    // and watch folders may spell them otherwise.
    const QFileInfo wanted(path);
    const QStringList files = wanted.dir().entryList(QDir::Files, QDir::Name);
    const auto same = std::find_if(files.begin(), files.end(),
        [&wanted](const QString& file) { return TextRules::equals(file, wanted.fileName()); });
    return same == files.end() ? QString() : wanted.dir().filePath(*same);
}

bool UserPresets_Load(const QString& name, Integer loadMethod)
{
    QString text;
    QString path;
    if (loadMethod == 0 || loadMethod == 1) {
        const std::optional<QString> read = readPresetFile(name, loadMethod, &path);
        if (!read) {
            if (loadMethod == 1) {
                Properties::CurrentEncodeContainer = QStringLiteral("MOV");
                Properties::CurrentEncodepreset = QStringLiteral("MOV Container [.mov]");
                Properties::CurrentEncodepresetName = QStringLiteral("MOV Container [.mov]");
                Properties::currentEncodeLoadMethode = 1;
            }
            return false;
        }
        text = *read;
    }
    Properties::currentEncodeLoadMethode = loadMethod;

    // Every section writes into the selected item: without one (or with one
    // that lacks its general or advanced settings) nothing is applied,
    // rather than half a preset.
    batchObject* item = PresetReading::selectedItem();
    if (!itemCanTakePreset(item))
        return false;

    const Document preset(text);
    // The built-in presets are the program's own: their filter chains are
    // part of what they stand for.
    if (loadMethod != 1)
        PresetReading::announceOwnOptions(preset, path);
    readGeneralSection(preset, *item);
    readMetadataSection(preset, *item);
    readTrimmingSection(preset, *item);
    UserPresets_Load_AdvancedOptions(text);
    UserPresets_Load_VideoOptions(text);
    UserPresets_Load_AudioOptions(text);
    readSubtitleSection(preset, *item);
    UserPresets_Load_FiltersOptions(text);
    readChapterSection(preset, *item);
    return true;
}

} // namespace Functions
