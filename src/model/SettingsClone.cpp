#include "model/SettingsClone.h"

#include "model/Properties.h"

namespace SettingsClone {

namespace {

    // A new object holding the fields of `source` that travel.
    template <class T> std::shared_ptr<T> sectionCopy(const T& source)
    {
        auto copy = std::make_shared<T>();
        Fields::copyTravelling(*copy, source);
        return copy;
    }

    // The colour fields that travel only while the colours are not taken from
    // the source file.
    constexpr Integer AdvancedObject::*kSourceColourFields[] = {
        &AdvancedObject::EncodeOption_ColorPrimaries,
        &AdvancedObject::EncodeOption_ColorTransfert,
        &AdvancedObject::EncodeOption_ColorSpace,
        &AdvancedObject::EncodeOption_ColorRange,
        &AdvancedObject::EncodeOption_chromasamplelocation,
    };

    template <class T> bool noEmptySlot(const Sections<T>& elements)
    {
        for (const auto& element : elements)
            if (!element)
                return false;
        return true;
    }

} // namespace

std::shared_ptr<GeneralObject> cloneGeneralObject(const GeneralObject& source) { return sectionCopy(source); }
std::shared_ptr<VideoObject> cloneVideoObject(const VideoObject& source) { return sectionCopy(source); }
std::shared_ptr<AudioObject> cloneAudioObject(const AudioObject& source) { return sectionCopy(source); }
std::shared_ptr<SubtitleObject> cloneSubtitleObject(const SubtitleObject& source) { return sectionCopy(source); }
std::shared_ptr<MetadataObject> cloneMetadataObject(const MetadataObject& source) { return sectionCopy(source); }
std::shared_ptr<FilterObject> cloneFilterObject(const FilterObject& source) { return sectionCopy(source); }

std::shared_ptr<AdvancedObject> cloneAdvancedObject(const AdvancedObject& source)
{
    auto copy = sectionCopy(source);
    if (source.EncodeOption_ColorUseSource) {
        const AdvancedObject initial;
        for (auto field : kSourceColourFields)
            (*copy).*field = initial.*field;
    }
    return copy;
}

bool canCarrySettings(const batchObject& item)
{
    return !item.EncodeGeneralObject.empty() && !item.EncodeAdvancedObject.empty()
        && noEmptySlot(item.EncodeGeneralObject) && noEmptySlot(item.EncodeAdvancedObject)
        && noEmptySlot(item.EncodeVideoStreamsObjects) && noEmptySlot(item.EncodeAudioStreamsObjects)
        && noEmptySlot(item.EncodeSubtitleObjects) && noEmptySlot(item.EncodeFilterObjects)
        && noEmptySlot(item.EncodeMetadataObjects) && noEmptySlot(item.EncodeChaptersObjects);
}

bool cloneBatchListtoDefaultObject(const batchObject& item)
{
    if (!canCarrySettings(item))
        return false;

    // The template is built whole before it replaces the old one.
    auto settings = std::make_shared<batchObject>();
    Fields::copyTravelling(*settings, item);
    if (!item.EncodeVideoStreamsObjects.empty())
        settings->EncodeVideoStreamsObjects.push_back(cloneVideoObject(*item.EncodeVideoStreamsObjects[0]));
    settings->EncodeGeneralObject.push_back(cloneGeneralObject(*item.EncodeGeneralObject[0]));
    settings->EncodeAdvancedObject.push_back(cloneAdvancedObject(*item.EncodeAdvancedObject[0]));
    copySingleElement(settings->EncodeMetadataObjects, item.EncodeMetadataObjects, cloneMetadataObject);
    copyElements(settings->EncodeAudioStreamsObjects, item.EncodeAudioStreamsObjects, cloneAudioObject);
    copyElements(settings->EncodeFilterObjects, item.EncodeFilterObjects, cloneFilterObject);
    copyElements(settings->EncodeSubtitleObjects, item.EncodeSubtitleObjects, cloneSubtitleObject);

    Properties::DefaultBatchSettings = std::move(settings);
    return true;
}

bool cloneDefaulttoBatchObject(batchObject& item)
{
    // Held here, so the template lives through the copy even if `item` is it.
    const BatchItem settings = Properties::DefaultBatchSettings;
    if (!settings || !canCarrySettings(*settings) || !canCarrySettings(item))
        return false;

    Fields::copyTravelling(item, *settings);
    copyFirstElement(item.EncodeVideoStreamsObjects, settings->EncodeVideoStreamsObjects, cloneVideoObject);
    item.EncodeGeneralObject[0] = cloneGeneralObject(*settings->EncodeGeneralObject[0]);
    item.EncodeAdvancedObject[0] = cloneAdvancedObject(*settings->EncodeAdvancedObject[0]);
    copySingleElement(item.EncodeMetadataObjects, settings->EncodeMetadataObjects, cloneMetadataObject);
    copyElements(item.EncodeAudioStreamsObjects, settings->EncodeAudioStreamsObjects, cloneAudioObject);
    copyElements(item.EncodeFilterObjects, settings->EncodeFilterObjects, cloneFilterObject);
    copyElements(item.EncodeSubtitleObjects, settings->EncodeSubtitleObjects, cloneSubtitleObject);
    return true;
}

bool takeDefaultTemplateFromSelection()
{
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size() || !Properties::batchList.at(selected))
        return false;
    return cloneBatchListtoDefaultObject(*Properties::batchList.at(selected));
}

bool applyDefaultTemplateToNewItem(batchObject& item)
{
    if (Properties::addFromWatchFolder) {
        Properties::addFromWatchFolder = false;
        return false;
    }
    return Properties::DefaultBatchSettings && cloneDefaulttoBatchObject(item);
}

} // namespace SettingsClone
