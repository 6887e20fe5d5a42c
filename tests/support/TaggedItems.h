#pragma once

// Batch items whose section elements carry a tag in one text field, so that a
// test can tell after a settings copy where each element came from:
// makeTaggedItem("S", {...}) gives elements tagged "S0", "S1", ... and
// tags() lists an array's tags in order ("S0,T1,T2").

#include "model/batchObject.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>

namespace TaggedItems {

enum class Section { Video, Audio, Filter, Subtitle, Metadata, Chapters };

inline const char* sectionName(Section s)
{
    static const char* const names[] = { "video", "audio", "filter", "subtitle", "metadata", "chapters" };
    return names[int(s)];
}

// How many elements an item holds in each array, in the order of Section.
using Counts = std::array<int, 6>;

namespace detail {

    template <class T>
    void fill(std::vector<std::shared_ptr<T>>& array, int count, const QString& prefix, QString T::*tag)
    {
        array.clear();
        for (int i = 0; i < count; ++i) {
            auto element = std::make_shared<T>();
            (*element).*tag = prefix + QString::number(i);
            array.push_back(element);
        }
    }

    template <class T> QString list(const std::vector<std::shared_ptr<T>>& array, QString T::*tag)
    {
        QStringList tags;
        for (const auto& element : array)
            tags << (*element).*tag;
        return tags.join(QLatin1Char(','));
    }

    template <class T> bool shares(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b)
    {
        for (const auto& x : a)
            for (const auto& y : b)
                if (x == y)
                    return true;
        return false;
    }

} // namespace detail

// A new item with one general and one advanced object (tagged prefix + "0")
// and `counts` elements in the other arrays.
inline BatchItem makeTaggedItem(const QString& prefix, const Counts& counts)
{
    auto item = std::make_shared<batchObject>();
    detail::fill(item->EncodeGeneralObject, 1, prefix, &GeneralObject::EncodeOption_Brand);
    detail::fill(item->EncodeAdvancedObject, 1, prefix, &AdvancedObject::EncodeOption_265ToneMappingFiledisplay);
    detail::fill(item->EncodeVideoStreamsObjects, counts[0], prefix, &VideoObject::streamID);
    detail::fill(item->EncodeAudioStreamsObjects, counts[1], prefix, &AudioObject::language);
    detail::fill(item->EncodeFilterObjects, counts[2], prefix, &FilterObject::filterKind);
    detail::fill(item->EncodeSubtitleObjects, counts[3], prefix, &SubtitleObject::StreamName);
    detail::fill(item->EncodeMetadataObjects, counts[4], prefix, &MetadataObject::Title);
    detail::fill(item->EncodeChaptersObjects, counts[5], prefix, &ChaptersObject::ChaptersString);
    return item;
}

// The tags of one array of the item, joined by commas.
inline QString tags(const batchObject& item, Section section)
{
    switch (section) {
    case Section::Video:
        return detail::list(item.EncodeVideoStreamsObjects, &VideoObject::streamID);
    case Section::Audio:
        return detail::list(item.EncodeAudioStreamsObjects, &AudioObject::language);
    case Section::Filter:
        return detail::list(item.EncodeFilterObjects, &FilterObject::filterKind);
    case Section::Subtitle:
        return detail::list(item.EncodeSubtitleObjects, &SubtitleObject::StreamName);
    case Section::Metadata:
        return detail::list(item.EncodeMetadataObjects, &MetadataObject::Title);
    case Section::Chapters:
        return detail::list(item.EncodeChaptersObjects, &ChaptersObject::ChaptersString);
    }
    return {};
}

// The expected tags of the six arrays, in the order of Section.
struct ArrayTags {
    const char* video;
    const char* audio;
    const char* filter;
    const char* subtitle;
    const char* metadata;
    const char* chapters;
};

// Checks the six arrays of the item against `want`, naming a failing array.
inline void expectTags(const batchObject& item, const ArrayTags& want)
{
    const std::pair<Section, const char*> rows[] = {
        { Section::Video, want.video },
        { Section::Audio, want.audio },
        { Section::Filter, want.filter },
        { Section::Subtitle, want.subtitle },
        { Section::Metadata, want.metadata },
        { Section::Chapters, want.chapters },
    };
    for (const auto& [section, expected] : rows)
        EXPECT_EQ(tags(item, section), QString::fromLatin1(expected)) << sectionName(section);
}

// The tags of the general and advanced objects: "general,advanced".
inline QString mainTags(const batchObject& item)
{
    return detail::list(item.EncodeGeneralObject, &GeneralObject::EncodeOption_Brand) + QLatin1Char(',')
        + detail::list(item.EncodeAdvancedObject, &AdvancedObject::EncodeOption_265ToneMappingFiledisplay);
}

// Whether any section element of `a` is the very object of one of `b`'s.
inline bool sharesSectionObjects(const batchObject& a, const batchObject& b)
{
    return detail::shares(a.EncodeGeneralObject, b.EncodeGeneralObject)
        || detail::shares(a.EncodeAdvancedObject, b.EncodeAdvancedObject)
        || detail::shares(a.EncodeVideoStreamsObjects, b.EncodeVideoStreamsObjects)
        || detail::shares(a.EncodeAudioStreamsObjects, b.EncodeAudioStreamsObjects)
        || detail::shares(a.EncodeFilterObjects, b.EncodeFilterObjects)
        || detail::shares(a.EncodeSubtitleObjects, b.EncodeSubtitleObjects)
        || detail::shares(a.EncodeMetadataObjects, b.EncodeMetadataObjects)
        || detail::shares(a.EncodeChaptersObjects, b.EncodeChaptersObjects);
}

} // namespace TaggedItems
