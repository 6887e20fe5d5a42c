#pragma once

// The MOV and MP4 muxer options of the general section that presets carry
// after the section's first entries: written in this order at the end of
// the general section, and read only where the preset has their key, so
// that a preset written before them leaves the item's values as they are.

#include "model/GeneralObject.h"
#include "presets/PresetWriting.h"

namespace GeneralPresetKeys {

#define KIVOSET_GENERAL_PRESET_FIELD_(name) KIVOSET_PRESET_FIELD(GeneralObject, name)
inline constexpr const char* kMovMuxerFields[] = {
    KIVOSET_GENERAL_PRESET_FIELD_(EncodeOption_write_colr),
    KIVOSET_GENERAL_PRESET_FIELD_(EncodeOption_writegama),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_mov_gamma),
    KIVOSET_GENERAL_PRESET_FIELD_(EncodeOption_empty_moov),
    KIVOSET_GENERAL_PRESET_FIELD_(EncodeOption_frag_keyframe),
    KIVOSET_GENERAL_PRESET_FIELD_(EncodeOption_frag_every_frame),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_omit_tfhd_offset),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_default_base_moof),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_delay_moov),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_global_sidx),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_skip_sidx),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_empty_hdlr_name),
    KIVOSET_GENERAL_PRESET_FIELD_(Convert_ForceWritingTimecode),
};
#undef KIVOSET_GENERAL_PRESET_FIELD_

// Whether `fieldName` is one of them.
inline bool isMovMuxerField(const char* fieldName)
{
    for (const char* name : kMovMuxerFields) {
        if (qstrcmp(name, fieldName) == 0)
            return true;
    }
    return false;
}

} // namespace GeneralPresetKeys
