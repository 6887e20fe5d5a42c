#pragma once

// The chapter handling of an item: element 0 of its EncodeChaptersObjects
// array (the only one used). A new object has every field 0, false or empty.
// ChaptersString is kept for stored data; nothing reads it. Chapter settings
// never travel with copied settings.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_CHAPTERS_OBJECT_FIELDS(F)                                                                              \
    F(ChaptersCreateChapterMarkers, Boolean, false, "CreateChapterMarkers", false)                                     \
    F(ChaptersEncodeSelectedChapter, Boolean, false, "", false)                                                        \
    F(ChaptersNotCopyChapters, Boolean, false, "NotCopyChapters", false)                                               \
    F(ChaptersSelected, Integer, 0, "", false)                                                                         \
    F(ChaptersString, Text, , "", false)
// clang-format on

class ChaptersObject {
public:
    // Presets write the number of chapter elements under this key first.
    static constexpr const char* kPresetCountKey = "ChapterStreamsCount";

    KIVOSET_FIELD_MEMBERS(KIVOSET_CHAPTERS_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(ChaptersObject)
};
