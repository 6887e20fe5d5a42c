#include "presets/Functions_UserPresetsSave.h"

#include "core/AtomicFile.h"
#include "core/KeyTextStore.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "presets/GeneralPresetKeys.h"
#include "presets/PresetWriting.h"

#include <QFileInfo>

#include <algorithm>

// The writer's frame and the sections it writes itself: general, metadata,
// trimming, subtitles and chapters. The advanced section is in
// Functions_UserPresetsSaveAdvanced.cpp, the stream sections in
// Functions_UserPresetsSaveStreams.cpp, the filter section in
// Functions_UserPresetsSaveFilters.cpp.

namespace Functions {

namespace {

    using PresetWriting::kLineEnd;

#define G(name) KIVOSET_PRESET_FIELD(GeneralObject, name)
#define B(name) KIVOSET_PRESET_FIELD(batchObject, name)

    // Every section reads its objects without a test; an item that lacks one
    // is not saved at all rather than half.
    const batchObject* savableItem(Integer index)
    {
        if (index < 0 || index >= Properties::batchList.size())
            return nullptr;
        const batchObject* item = Properties::batchList.at(index).get();
        if (!item || item->EncodeGeneralObject.empty() || !item->EncodeGeneralObject.front()
            || item->EncodeAdvancedObject.empty() || !item->EncodeAdvancedObject.front())
            return nullptr;
        const bool whole = PresetWriting::allPresent(item->EncodeVideoStreamsObjects)
            && PresetWriting::allPresent(item->EncodeAudioStreamsObjects)
            && PresetWriting::allPresent(item->EncodeSubtitleObjects)
            && PresetWriting::allPresent(item->EncodeFilterObjects)
            && PresetWriting::allPresent(item->EncodeChaptersObjects)
            && (item->EncodeMetadataObjects.size() != 1 || item->EncodeMetadataObjects.front());
        return whole ? item : nullptr;
    }

    // The general section: the item's target, four fixed entries, the
    // general options and four audio settings of the item, always all 35,
    // then the MOV and MP4 muxer options (GeneralPresetKeys.h).
    QString generalSection(const batchObject& item)
    {
        static const auto kTarget = PresetWriting::fieldOrder<batchObject>({ B(EncodePreset), B(EncodePresetName) });
        static const auto kContainer
            = PresetWriting::fieldOrder<batchObject>({ B(EncodeContainer), B(EncodeFileExtension) });
        static const auto kOptions = PresetWriting::fieldOrder<GeneralObject>({ G(EncodeOption_XPassEncoding),
            G(EncodeOption_WriteMoovAtom), G(EncodeOption_WriteSeparateMoov), G(CopyMOVtags),
            G(EncodeOption_ForceQTCompatible), G(EncodeOption_DisableChpl), G(EncodeOption_AddRTP),
            G(EncodeOption_MetadataRotate), G(EncodeOption_SetRotationMetadata), G(EncodeOption_ForceKeyFramesChapter),
            G(EncodeOption_AllwayAllStream), G(EncodeOption_CopyAllDataStreams), G(EncodeOption_FinishShortestStream),
            G(EncodeOption_FOURCC), G(EncodeOptionMaxMuxingQueueSize), G(EncodeOption_Brand),
            G(EncodeOption_TargetFileSize), G(EncodeOption_TargetType), G(EncodeOption_Customdecodeoptions),
            G(EncodeOption_CustomEncodeoptions), G(EncodeOption_CustomFilteroptions), G(EncodeOption_ExcludeOptions) });
        static const auto kSync = PresetWriting::fieldOrder<batchObject>({ B(EncodeAudioSyncType) });
        static const auto kBitstream = PresetWriting::fieldOrder<GeneralObject>({ G(EncodeOption_H264Bitstream) });
        static const auto kAudio = PresetWriting::fieldOrder<batchObject>(
            { B(EncodeAudioNormalisation), B(EncodeAudioNormalisationTreshold), B(EncodeAudioSplitChannels) });
        static const auto kMovMuxer = [] {
            std::vector<const FieldAccess<GeneralObject>*> rows;
            for (const char* name : GeneralPresetKeys::kMovMuxerFields)
                rows.push_back(PresetWriting::fieldOrder<GeneralObject>({ name }).front());
            return rows;
        }();

        const GeneralObject& general = *item.EncodeGeneralObject.front();
        QString text = PresetWriting::plainEntries(kTarget, item);
        for (const char* fixed : { "EncodePresetMenuCheckedNumber -1", "EncodePresetSubCheckedNumber1 -1",
                 "EncodePresetSubCheckedNumber2 -1", "EncodePresetSubCheckedNumber3 0" })
            text += QStringLiteral("<key>") + QLatin1String(fixed) + QStringLiteral("</key><false/>") + kLineEnd;
        text += PresetWriting::plainEntries(kContainer, item);
        text += PresetWriting::plainEntries(kOptions, general);
        text += PresetWriting::plainEntries(kSync, item);
        text += PresetWriting::plainEntries(kBitstream, general);
        text += PresetWriting::plainEntries(kAudio, item);
        text += PresetWriting::plainEntries(kMovMuxer, general);
        return text;
    }

    // The metadata section: the count of metadata objects and the
    // creation-time mode; the tag values and switches only for exactly one
    // object.
    QString metadataSection(const batchObject& item)
    {
#define M(name) KIVOSET_PRESET_FIELD(MetadataObject, name)
        static const auto kDate
            = PresetWriting::fieldOrder<GeneralObject>({ G(EncodeOption_AlwaysSetEncodeandTagDate) });
        static const auto kTags = PresetWriting::fieldOrder<MetadataObject>({ M(Title), M(Album), M(Author), M(Comment),
            M(Composer), M(Copyright), M(Date), M(Description), M(EpisodeID), M(Genre), M(Language), M(ServiceName),
            M(ServiceProvider), M(Show), M(Tracknumber), M(Copy), M(Remove) });
#undef M
        const auto& objects = item.EncodeMetadataObjects;
        QString text = PresetWriting::entry(
            QLatin1String(MetadataObject::kPresetCountKey), PresetWriting::decimal(qint64(objects.size())));
        text += PresetWriting::plainEntries(kDate, *item.EncodeGeneralObject.front());
        if (objects.size() == 1)
            text += PresetWriting::plainEntries(kTags, *objects.front());
        return text;
    }

    // The trimming section: the marker alone when trimming is off; when on,
    // the marker split over two lines and the five times.
    QString trimmingSection(const batchObject& item)
    {
        static const auto kMarker = PresetWriting::fieldOrder<batchObject>({ B(EncodeTrimming) });
        static const auto kTimes = PresetWriting::fieldOrder<batchObject>({ B(EncodeTrimmingStart),
            B(EncodeTrimmingStop), B(EncodeTrimmingLength), B(EncodeTrimmingStartFrame), B(EncodeTrimmingStopFrame) });
        const QString marker = QLatin1String(kMarker.front()->info.presetKey);
        if (!item.EncodeTrimming)
            return KeyTextStore::setKey(false, marker);
        return QStringLiteral("<key>") + marker + QStringLiteral(" 1</key>") + kLineEnd + QStringLiteral(" <false/>")
            + kLineEnd + PresetWriting::plainEntries(kTimes, item);
    }

    // The subtitle section: eight entries per subtitle object, no count.
    QString subtitleSection(const batchObject& item)
    {
#define S(name) KIVOSET_PRESET_FIELD(SubtitleObject, name)
        static const auto kRow = PresetWriting::fieldOrder<SubtitleObject>({ S(CharsetEncoding), S(StreamLangauge),
            S(HardburningScaler), S(HardburnForceStyle), S(HardburningForceBackground), S(HardburnForceFont),
            S(HardburnForceSize), S(HardburnForceTransparency) });
#undef S
        QString text;
        for (size_t i = 0; i < item.EncodeSubtitleObjects.size(); ++i)
            text += PresetWriting::plainEntries(kRow, *item.EncodeSubtitleObjects[i], QString::number(i));
        return text;
    }

    // The chapter section: the count entry without a line end of its own,
    // then two flags per chapter object.
    QString chapterSection(const batchObject& item)
    {
#define C(name) KIVOSET_PRESET_FIELD(ChaptersObject, name)
        static const auto kFlags = PresetWriting::fieldOrder<ChaptersObject>(
            { C(ChaptersNotCopyChapters), C(ChaptersCreateChapterMarkers) });
#undef C
        QString text = PresetWriting::entry(QLatin1String(ChaptersObject::kPresetCountKey),
            PresetWriting::decimal(qint64(item.EncodeChaptersObjects.size())));
        text.chop(1);
        for (const auto& chapters : item.EncodeChaptersObjects)
            text += PresetWriting::plainEntries(kFlags, *chapters);
        return text;
    }

#undef G
#undef B

} // namespace

QString userPresetFileName(const QString& name)
{
    QString cleaned = name;
    cleaned.remove(u':');
    cleaned.remove(u'/');
    return cleaned + QStringLiteral(".prf");
}

QString userPresetNameRefusal(const QString& name)
{
    const bool control = std::any_of(name.begin(), name.end(),
        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control; });
    if (name.contains(u'/') || name.contains(QStringLiteral("..")) || control)
        return QStringLiteral("A preset name cannot contain a slash (/), two dots (..) or control characters.");
    return QString();
}

QString userPresetText(Integer index)
{
    const batchObject* item = savableItem(index);
    if (!item)
        return QString();
    // The header's line and an empty one.
    QString text = KeyTextStore::header() + kLineEnd;
    text += generalSection(*item);
    text += metadataSection(*item);
    text += trimmingSection(*item);
    text += UserPresets_Save_AdvancedOptions(index);
    text += UserPresets_Save_VideoOptions(index);
    text += UserPresets_Save_AudioOptions(index);
    text += subtitleSection(*item);
    text += UserPresets_Save_FilterOptions(index);
    text += chapterSection(*item);
    text += KeyTextStore::footer() + u'\n';
    return text;
}

bool UserPresets_Save(const QString& name, Integer index)
{
    if (Properties::isSaving)
        return false;
    const QString refusal = userPresetNameRefusal(name);
    if (!refusal.isEmpty()) {
        DialogService::message(refusal);
        return false;
    }
    const QString text = userPresetText(index);
    if (text.isEmpty())
        return false;
    Properties::isSaving = true;

    const QString folder = Paths::applicationDataFolder();
    const QString path = folder + u'/' + userPresetFileName(name);
    const QFileInfo existing(path);
    bool written = false;
    if (!QFileInfo(folder).isDir()) {
        DialogService::message(QStringLiteral("Could not write plist file!"));
    } else if (existing.exists() && !existing.isWritable()) {
        // A preset the user protected stays as it is.
        DialogService::message(QStringLiteral("You do not have the permission to write the plist file"));
    } else {
        written = AtomicFile::write(path, text.toUtf8());
        if (!written)
            DialogService::message(QStringLiteral("Could not write plist file!"));
    }
    if (FormWindow::hasInstance<MainWindowForm>())
        FormWindow::instance<MainWindowForm>().updateCells();
    Properties::isSaving = false;
    return written;
}

} // namespace Functions
