#pragma once

// The general and muxer settings of an item: element 0 of its
// EncodeGeneralObject array. A new object has every field 0, false or empty.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_GENERAL_OBJECT_FIELDS(F)                                                                               \
    /* MOV and MP4 muxer flags (their -movflags order is kMovFlags in ModelTables.h). */                               \
    F(Convert_default_base_moof, Boolean, false, "MovDefaultBaseMoof", true)                                           \
    F(Convert_delay_moov, Boolean, false, "MovDelayMoov", true)                                                        \
    F(Convert_empty_hdlr_name, Boolean, false, "MovEmptyHdlrName", true)                                               \
    F(Convert_ForceWritingTimecode, Boolean, false, "MovWriteTimecodeTrack", true)                                     \
    F(Convert_global_sidx, Boolean, false, "MovGlobalSidx", true)                                                      \
    F(Convert_mov_gamma, Integer, 0, "MovGamma", true)                                                                 \
    F(Convert_omit_tfhd_offset, Boolean, false, "MovOmitTfhdOffset", true)                                             \
    F(Convert_skip_sidx, Boolean, false, "MovSkipSidx", true)                                                          \
    F(CopyMOVtags, Boolean, false, "CopyMOVtags", true)                                                                \
    F(EncodeOption_AddRTP, Boolean, false, "AddRTP", true)                                                             \
    F(EncodeOption_DisableChpl, Boolean, false, "Disablechpl", true)                                                   \
    F(EncodeOption_empty_moov, Boolean, false, "MovEmptyMoov", true)                                                   \
    F(EncodeOption_frag_every_frame, Boolean, false, "MovFragEveryFrame", true)                                        \
    F(EncodeOption_frag_keyframe, Boolean, false, "MovFragKeyframe", true)                                             \
    F(EncodeOption_writegama, Boolean, false, "MovWriteGama", true)                                                    \
    F(EncodeOption_WriteMoovAtom, Boolean, false, "WriteMoovAtom", true)                                               \
    F(EncodeOption_WriteSeparateMoov, Boolean, false, "WriteSeparateMoov", true)                                       \
    F(EncodeOption_write_colr, Boolean, false, "MovWriteColr", true)                                                   \
    /* Streams, tags and timing. */                                                                                    \
    F(EncodeOptionMaxMuxingQueueSize, Text, , "MaxMuxingQueueSize", true)                                              \
    F(EncodeOption_AllwayAllStream, Boolean, false, "AllwayAllStream", true)                                           \
    F(EncodeOption_AlwaysSetEncodeandTagDate, Integer, 0, "AllwaySetEncodeandTagDate", true)                           \
    F(EncodeOption_Brand, Text, , "GeneralVideoBrand", true)                                                           \
    F(EncodeOption_CopyAllDataStreams, Boolean, false, "CopyAllDataStreams", true)                                     \
    F(EncodeOption_FinishShortestStream, Boolean, false, "FinishShortestStream", true)                                 \
    F(EncodeOption_ForceKeyFramesChapter, Boolean, false, "ForceKeyFramesChapter", true)                               \
    F(EncodeOption_ForceQTCompatible, Boolean, false, "ForceQTCompatible", true)                                       \
    F(EncodeOption_FOURCC, Text, , "GeneralVideoFOURCC", true)                                                         \
    F(EncodeOption_H264Bitstream, Boolean, false, "VideoH264Bitstream", true)                                          \
    F(EncodeOption_MetadataRotate, Boolean, false, "MetadataRotate", true)                                             \
    F(EncodeOption_SetRotationMetadata, Boolean, false, "SetRotationMetadata", true)                                   \
    F(EncodeOption_Strict, Integer, 0, "", true)                                                                       \
    /* Rate targets and passes. */                                                                                     \
    F(EncodeOption_TargetFileSize, Text, , "GeneralVideoTargetFileSize", true)                                         \
    F(EncodeOption_TargetType, Text, , "GeneralVideoTargetType", true)                                                 \
    F(EncodeOption_XPassEncoding, Integer, 0, "XPassEncoding", true)                                                   \
    /* User option texts and exclusions. */                                                                            \
    F(EncodeOption_Customdecodeoptions, Text, , "VideoUserDecodeOptions", true)                                        \
    F(EncodeOption_CustomEncodeoptions, Text, , "VideoUserEncodeOptions", true)                                        \
    F(EncodeOption_CustomFilteroptions, Text, , "VideoUserFilterOptions", true)                                        \
    F(EncodeOption_ExcludeOptions, Integer, 0, "GeneralExcludeOptions", true)                                          \
    F(HardburnChainPosition, Integer, 0, "", true)
// clang-format on

class GeneralObject {
public:
    KIVOSET_FIELD_MEMBERS(KIVOSET_GENERAL_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(GeneralObject)
};
