#pragma once

// One output video stream of an item, an element of its
// EncodeVideoStreamsObjects array. A new object has videoquality 35 and every
// other field 0, false or empty. Presets store each field under its key with
// the element's index appended.
#include "model/FieldList.h"

// clang-format off
#define KIVOSET_VIDEO_OBJECT_FIELDS(F)                                                                                 \
    /* Source stream. */                                                                                               \
    F(SelectedstreamID, Integer, 0, "", true)                                                                          \
    F(streamID, Text, , "", true)                                                                                      \
    /* Codec. */                                                                                                       \
    F(codec, Text, , "VideoCodec", true)                                                                               \
    /* Rate control. */                                                                                                \
    F(bitrate, Integer, 0, "", true)                                                                                   \
    F(bitrateManual, Text, , "BitrateManual", true)                                                                    \
    F(bitratePreset, Integer, 0, "VideoBitratePreset", true)                                                           \
    F(bufsize, Text, , "VideoBufsize", true)                                                                           \
    F(CBRMode, Boolean, false, "CBRMode", true)                                                                        \
    F(CRF, Integer, 0, "CRF", true)                                                                                    \
    F(CRFx265, Integer, 0, "CRFx265", true)                                                                            \
    F(Maxrate, Text, , "VideoMaxrate", true)                                                                           \
    F(videomode, Integer, 0, "VideoMode", true)                                                                        \
    F(videoquality, Integer, 35, "VideoQuality", true)                                                                 \
    /* Frame rate. */                                                                                                  \
    F(ForceFrameRate, Boolean, false, "ForceFrameRate", true)                                                          \
    F(fps, Text, , "FPS", true)                                                                                        \
    F(FPSMode, Integer, 0, "FPSMode", true)                                                                            \
    /* Size and shape. */                                                                                              \
    F(arinvert, Boolean, false, "arinvert", true)                                                                      \
    F(aspectratio, Integer, 0, "AspectRatio", true)                                                                    \
    F(DoNotScaleUpResolution, Boolean, false, "DonotscalResolution", true)                                             \
    F(resolution, Text, , "Resolution", true)                                                                          \
    F(resolutionX, Text, , "ResolutionX", true)                                                                        \
    F(resolutionY, Text, , "ResolutionY", true)                                                                        \
    /* Picture format, rotation and looping. */                                                                        \
    F(LoopVideo, Boolean, false, "LoopVideo", true)                                                                    \
    F(PixelFormat, Text, , "PixelFormat", true)                                                                        \
    F(VideoRotation, Integer, 0, "VideoRotation", true)
// clang-format on

class VideoObject {
public:
    // Presets write the number of video elements under this key first.
    static constexpr const char* kPresetCountKey = "VideoStreamsCount";

    KIVOSET_FIELD_MEMBERS(KIVOSET_VIDEO_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(VideoObject)
};
