#pragma once

// Settings cloning: copies of section objects, the rules by which the section
// arrays of one item pass to another, and the default template that newly
// imported items receive.
//
// A section copy is a new object of the source's class that holds every field
// of the source that travels with copied settings (the travels column of the
// class's field list). The fields that do not travel keep the values a new
// object has. File references and pictures are shared values: the copy holds
// the same reference or picture as the source. Apart from that the copy has no
// tie to its source; changing either one later leaves the other as it was.
//
// The paste of one item's settings onto another, which also tests the pasted
// trimming against the target's duration, is Functions::cloneBatchList.

#include "model/batchObject.h"

#include <memory>
#include <vector>

namespace SettingsClone {

template <class T> using Sections = std::vector<std::shared_ptr<T>>;

// ---- Section copies ----------------------------------------------------------

std::shared_ptr<GeneralObject> cloneGeneralObject(const GeneralObject& source);
std::shared_ptr<VideoObject> cloneVideoObject(const VideoObject& source);
// The separate-output mapping of the command-line builder stays empty.
std::shared_ptr<AudioObject> cloneAudioObject(const AudioObject& source);
std::shared_ptr<SubtitleObject> cloneSubtitleObject(const SubtitleObject& source);
std::shared_ptr<MetadataObject> cloneMetadataObject(const MetadataObject& source);
// EncodeOption_VP8Sharpness stays 0. The five colour fields (primaries,
// transfer, space, range, chroma sample location) are copied only when the
// source does not take its colours from the source file
// (EncodeOption_ColorUseSource clear); otherwise they stay 0.
std::shared_ptr<AdvancedObject> cloneAdvancedObject(const AdvancedObject& source);
// The four crop margins (CropTop, CropBottom, CropLeft, CropRight) stay 0;
// every other crop setting is copied.
std::shared_ptr<FilterObject> cloneFilterObject(const FilterObject& source);

// ---- How section arrays pass from one item to another --------------------------
//
// Each element that passes is a copy made by `clone`; the element it replaces
// is dropped whole.

// Element i of `to` becomes a copy of element i of `from`, for every element
// of `from`; copies are appended where `to` is shorter. Elements of `to`
// beyond the length of `from` stay.
template <class T, class Clone> void copyElements(Sections<T>& to, const Sections<T>& from, Clone clone)
{
    for (size_t i = 0; i < from.size(); ++i) {
        auto copy = clone(*from[i]);
        if (i < to.size())
            to[i] = std::move(copy);
        else
            to.push_back(std::move(copy));
    }
}

// When both hold an element, element 0 of `to` becomes a copy of element 0 of
// `from`; the number of elements of `to` never changes.
template <class T, class Clone> void copyFirstElement(Sections<T>& to, const Sections<T>& from, Clone clone)
{
    if (!from.empty() && !to.empty())
        to[0] = clone(*from[0]);
}

// For the arrays that hold at most one element (metadata): when `from` holds
// exactly one, `to` ends with a copy of it as its element 0 (appended when
// `to` is empty) and the result is true; otherwise nothing changes and the
// result is false.
template <class T, class Clone> bool copySingleElement(Sections<T>& to, const Sections<T>& from, Clone clone)
{
    if (from.size() != 1)
        return false;
    auto copy = clone(*from[0]);
    if (to.empty())
        to.push_back(std::move(copy));
    else
        to[0] = std::move(copy);
    return true;
}

// Whether settings can be taken from or given to the item: it holds element 0
// of its general and advanced arrays, and no section array holds an empty
// slot. Every item the import creates can.
bool canCarrySettings(const batchObject& item);

// ---- The default template (Properties::DefaultBatchSettings) ------------------

// Replaces the template with a new item that holds the settings of `item`:
// the item fields that travel, copies of its general and advanced objects,
// of its first video object (when it has one), of its metadata object (when
// it has exactly one) and of all its audio, filter and subtitle objects.
// Chapter settings never pass. False, and the old template kept, when the
// item cannot carry settings.
bool cloneBatchListtoDefaultObject(const batchObject& item);

// Gives `item` the template's settings: the item fields that travel, its
// general and advanced objects, its first video object (only onto an item
// that has video), its metadata object (when the template has one) and its
// audio, filter and subtitle objects element by element (the item's further
// elements stay). False, and the item unchanged, when there is no template
// or either one cannot carry settings.
bool cloneDefaulttoBatchObject(batchObject& item);

// The two steps of the file import. At the start of an import: when an item
// is selected (Properties::selectedBatch), the template is taken from it;
// otherwise the template stays as it was. True when it was taken.
bool takeDefaultTemplateFromSelection();
// For each new item, after its preset was loaded: a file handed over by a
// watch folder or a drop zone (Properties::addFromWatchFolder) keeps what its
// preset gave it, and the flag is cleared; any other item gets the template
// when there is one. True when the template was applied.
bool applyDefaultTemplateToNewItem(batchObject& item);

} // namespace SettingsClone
