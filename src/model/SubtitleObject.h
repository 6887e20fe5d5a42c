#pragma once

// One subtitle an item writes, soft (a stream of the output) or hard (burnt
// into the picture): an element of its EncodeSubtitleObjects array. A new
// object has the character set "Auto", white text on a black box of
// transparency 150, size "20", offset "0" and nothing in the other fields.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_SUBTITLE_OBJECT_FIELDS(F)                                                                              \
    /* Kind and source. */                                                                                             \
    F(SoftCopyEmbededSubtitleStream, Boolean, false, "", true)                                                         \
    F(SoftUseExternalFile, Boolean, false, "", true)                                                                   \
    F(StreamCopy, Integer, 0, "", true)                                                                                \
    F(StreamHardBurnStreamID, Integer, 0, "", true)                                                                    \
    F(StreamID, Integer, 0, "", true)                                                                                  \
    F(Type, Text, , "", true)                                                                                          \
    /* External files. */                                                                                              \
    F(ExternalHardburningSubtitleFile, FileRef, , "", true)                                                            \
    F(ExternalSoftSubtitleFile, FileRef, , "", true)                                                                   \
    F(ExternalSubtitleCharEncoding, Text, "Auto", "", true)                                                            \
    F(SubtitleOffset, Text, "0", "", true)                                                                             \
    /* Soft subtitle stream options. */                                                                                \
    F(FixDuration, Boolean, false, "", true)                                                                           \
    F(ForcedSubsOnly, Boolean, false, "", true)                                                                        \
    F(setasdefault, Boolean, false, "", true)                                                                          \
    F(setasforced, Boolean, false, "", true)                                                                           \
    F(StreamLangauge, Text, , "SubtitleStreamLangauge", true)                                                          \
    F(StreamName, Text, , "", true)                                                                                    \
    /* Hardburn options. */                                                                                            \
    F(CharsetEncoding, Text, , "SubtitleCharsetEncoding", true)                                                        \
    F(HardburnForceAlignment, Integer, 0, "", true)                                                                    \
    F(HardburnForceColor, Colour, {0xFFFFFF}, "", true)                                                                \
    F(HardburnForceFont, Text, , "HardburnForceFont", true)                                                            \
    F(HardburnForceOutlineColor, Colour, {0x000000}, "", true)                                                         \
    F(HardburnForceSize, Text, "20", "HardburnForceSize", true)                                                        \
    F(HardburnForceStyle, Boolean, false, "HardburnForceStyle", true)                                                  \
    F(HardburnForceTransparency, Integer, 150, "HardburnForceTransparency", true)                                      \
    F(HardburningForceBackground, Boolean, false, "HardburningForceBackground", true)                                  \
    F(HardburningScaler, Boolean, false, "SubtitleHardburningScaler", true)                                            \
    F(HardburningUseEmbededStream, Boolean, false, "", true)                                                           \
    F(HardburningUseExternalFile, Boolean, false, "", true)
// clang-format on

class SubtitleObject {
public:
    // Values of Type (compared without regard to letter case).
    static constexpr const char* kTypeSoft = "Soft";
    static constexpr const char* kTypeHard = "Hard";

    KIVOSET_FIELD_MEMBERS(KIVOSET_SUBTITLE_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(SubtitleObject)
};
