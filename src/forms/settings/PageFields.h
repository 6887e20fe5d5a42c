#pragma once

// Field ids for page rows, checked while compiling: `PageFields::filter("ScaleWidth")`
// is a PageField only when the filter's field list has that field (letter case
// ignored, as the by-name access does); a misspelt name does not compile.
// Rows built from a name known only at run time spell PageField { section, name }.

#include "core/Preferences.h"
#include "forms/settings/PageTable.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <cstddef>

namespace PageFields {

namespace detail {

    constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    constexpr bool sameName(const char* a, const char* b)
    {
        for (; *a && *b; ++a, ++b) {
            if (lower(*a) != lower(*b))
                return false;
        }
        return *a == *b;
    }

#define KIVOSET_PAGE_FIELD_NAME_(name, Type, def, key, travels) #name,
    inline constexpr const char* kItem[] { KIVOSET_BATCHOBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kGeneral[] { KIVOSET_GENERAL_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kVideo[] { KIVOSET_VIDEO_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kAudio[] { KIVOSET_AUDIO_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kSubtitle[] { KIVOSET_SUBTITLE_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kChapters[] { KIVOSET_CHAPTERS_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kFilter[] { KIVOSET_FILTER_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kMetadata[] { KIVOSET_METADATA_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kAdvanced[] { KIVOSET_ADVANCED_OBJECT_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
    inline constexpr const char* kPreferences[] { KIVOSET_PREFERENCES_FIELDS(KIVOSET_PAGE_FIELD_NAME_) };
#undef KIVOSET_PAGE_FIELD_NAME_

    // Not a constant expression (so not compiling) when `name` is not in `names`.
    void unknownField(const char* name);

    template <std::size_t N>
    consteval PageField checked(Section section, const char* const (&names)[N], const char* name)
    {
        for (const char* listed : names) {
            if (sameName(listed, name))
                return { section, name };
        }
        unknownField(name);
        return {};
    }

} // namespace detail

consteval PageField item(const char* name) { return detail::checked(Section::Item, detail::kItem, name); }
consteval PageField general(const char* name) { return detail::checked(Section::General, detail::kGeneral, name); }
consteval PageField video(const char* name) { return detail::checked(Section::Video, detail::kVideo, name); }
consteval PageField audio(const char* name) { return detail::checked(Section::Audio, detail::kAudio, name); }
consteval PageField subtitle(const char* name) { return detail::checked(Section::Subtitle, detail::kSubtitle, name); }
consteval PageField chapters(const char* name) { return detail::checked(Section::Chapters, detail::kChapters, name); }
consteval PageField filter(const char* name) { return detail::checked(Section::Filter, detail::kFilter, name); }
consteval PageField metadata(const char* name) { return detail::checked(Section::Metadata, detail::kMetadata, name); }
consteval PageField advanced(const char* name) { return detail::checked(Section::Advanced, detail::kAdvanced, name); }
consteval PageField preferences(const char* name)
{
    return detail::checked(Section::Preferences, detail::kPreferences, name);
}

} // namespace PageFields
