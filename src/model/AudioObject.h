#pragma once

// One output audio stream of an item, an element of its
// EncodeAudioStreamsObjects array. A new object has every field 0, false,
// empty or absent. Presets store each field under its key with the element's
// index appended.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_AUDIO_OBJECT_FIELDS(F)                                                                                 \
    /* Source stream and external file. */                                                                             \
    F(AudioExternalFileDisplay, Text, , "AudioExternalFileDisplay", true)                                              \
    F(AudioExternalFileFFmpegOutput, Text, , "", true)                                                                 \
    F(AudioItOffset, Text, , "AudioItOffset", true)                                                                    \
    F(ExternalaudioStreams, Text, , "", true)                                                                          \
    F(ExternalFile, FileRef, , "AudioExternalFile", true)                                                              \
    F(streamID, Integer, 0, "streamID", true)                                                                          \
    /* Encoding. */                                                                                                    \
    F(bitrate, Text, , "AudioBitrate", true)                                                                           \
    F(channels, Text, , "AudioChannels", true)                                                                         \
    F(codec, Text, , "AudioCodec", true)                                                                               \
    F(sampelrate, Text, , "SampleRate", true)                                                                          \
    /* Channel selection. */                                                                                           \
    F(ChannelMapping, Integer, 0, "ChannelMapping", true)                                                              \
    /* Output and metadata. The separate-output mapping is a work field of the compiler: copies leave it behind. */    \
    F(EncodeAudioSaveSeperate, Boolean, false, "EncodeAudioSaveSeperate", true)                                        \
    F(EncodeAudioSaveSeperateMapping, Text, , "", false)                                                               \
    F(EncodeAudioSetAsDefault, Boolean, false, "EncodeAudioSetAsDefault", true)                                        \
    F(language, Text, , "AudioLanguage", true)                                                                         \
    F(MetadataName, Text, , "", true)
// clang-format on

class AudioObject {
public:
    // Presets write the number of audio elements under this key first.
    static constexpr const char* kPresetCountKey = "AudioStreamsCount";

    KIVOSET_FIELD_MEMBERS(KIVOSET_AUDIO_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(AudioObject)
};
