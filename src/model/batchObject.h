#pragma once

// One entry of the batch list: the source file and what the import learned
// about it, the target and every setting of its conversion, and the state of
// its run. Items are shared by reference (BatchItem): the batch list, the
// default template and the objects working for an item hold the same item.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/FieldList.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/ObjectRef.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <QMutex>

#include <memory>
#include <vector>

// The value fields of an item, in groups.
// clang-format off
#define KIVOSET_BATCHOBJECT_FIELDS(F)                                                                                  \
    /* Source file and probe facts, filled by the import. */                                                           \
    F(AudioBitrate, Text, , "", false)                                                                                 \
    F(AudioChannelCount, Integer, 0, "", false)                                                                        \
    F(AudioChannels, Text, , "", false)                                                                                \
    F(AudioCodec, Text, , "", false)                                                                                   \
    F(AudioDisplayInfo, Text, , "", false)                                                                             \
    F(AudioSampleRate, Text, , "", false)                                                                              \
    F(AudioStreams, Text, , "", false)                                                                                 \
    F(ChaptersStreams, Text, , "", false)                                                                              \
    F(DataStreams, Text, , "", false)                                                                                  \
    F(Filesize, Text, , "", false)                                                                                     \
    F(OriginalCreationDate, Text, , "", false)                                                                         \
    F(PlayTime, Text, , "", false)                                                                                     \
    F(ScanType, Text, , "", false)                                                                                     \
    F(sourcePath, FileRef, , "", false)                                                                                \
    F(SubtitlesStreams, Text, , "", false)                                                                             \
    F(SubtitlesStreamsLanguages, Text, , "", false)                                                                    \
    F(TotalBitRate, Text, , "", false)                                                                                 \
    F(VideoBitrate, Text, , "", false)                                                                                 \
    F(VideoCodec, Text, , "", false)                                                                                   \
    F(VideoColorPrimaries, Text, , "", false)                                                                          \
    F(VideoColorRange, Text, , "", false)                                                                              \
    F(VideoDisplayInfo, Text, , "", false)                                                                             \
    F(VideoFPS, Text, , "", false)                                                                                     \
    F(VideoMatrixCoefficients, Text, , "", false)                                                                      \
    F(VideoPixelFormat, Text, , "", false)                                                                             \
    F(VideoResolution, Text, , "", false)                                                                              \
    F(VideoRotateMetadata, Text, , "", false)                                                                          \
    F(VideoSARDAR, Text, , "", false)                                                                                  \
    F(VideoStreams, Text, , "", false)                                                                                 \
    F(VideoTransferCharacteristics, Text, , "", false)                                                                 \
    /* Target and output. */                                                                                           \
    F(destinationPath, FileRef, , "", false)                                                                           \
    F(EncodeContainer, Text, , "EncodeContainer", true)                                                                \
    F(EncodeFileExtension, Text, , "FileExtension", true)                                                              \
    F(EncodePreset, Text, , "EncodePreset", true)                                                                      \
    F(EncodePresetLoadMethode, Integer, 0, "", true)                                                                   \
    F(EncodePresetName, Text, , "EncodePresetName", true)                                                              \
    F(outputFile, FileRef, , "", false)                                                                                \
    F(outputPreviewFile, FileRef, , "", false)                                                                         \
    F(Prefix, Text, , "", false)                                                                                       \
    F(Suffix, Text, , "", false)                                                                                       \
    /* Item-level audio options. */                                                                                    \
    F(EncodeAudioNormalisation, Boolean, false, "AudioNormalisation", true)                                            \
    F(EncodeAudioNormalisationTreshold, Integer, 0, "AudioNormalisationTreshold", true)                                \
    F(EncodeAudioSplitChannels, Boolean, false, "AudioSplitChannels", true)                                            \
    F(EncodeAudioSyncType, Integer, 0, "AudioSyncType", true)                                                          \
    /* Trimming. */                                                                                                    \
    F(EncodeTrimming, Boolean, false, "encodeTrimming", true)                                                          \
    F(EncodeTrimmingLength, Text, , "EncodeTrimmingLength", true)                                                      \
    F(EncodeTrimmingStart, Text, , "EncodeTrimmingStart", true)                                                        \
    F(EncodeTrimmingStartFrame, Text, , "EncodeTrimmingStartFrame", true)                                              \
    F(EncodeTrimmingStop, Text, , "EncodeTrimmingStop", true)                                                          \
    F(EncodeTrimmingStopFrame, Text, , "EncodeTrimmingStopFrame", true)                                                \
    /* Crop detection and the crop editor's cache. */                                                                  \
    F(checkCropAutoType, Integer, 0, "", false)                                                                        \
    F(checkCropDetectSize, Boolean, false, "", true)                                                                   \
    F(checkCropModulus, Integer, 16, "", false)                                                                        \
    F(checkCropReset, Integer, 0, "", false)                                                                           \
    F(checkCropThreshold, Integer, 36, "", false)                                                                      \
    F(checkMode, Integer, 0, "", false)                                                                                \
    F(checkSquareType, Integer, 0, "", false)                                                                          \
    F(CropImage, Picture, , "", false)                                                                                 \
    F(VideoCropBottom, Integer, 0, "", false)                                                                          \
    F(VideoCropLeft, Integer, 0, "", false)                                                                            \
    F(VideoCropRight, Integer, 0, "", false)                                                                           \
    F(VideoCropTop, Integer, 0, "", false)                                                                             \
    F(VideoCropValuesKnown, Boolean, false, "", false)                                                                 \
    /* Run state and progress (see runLock). */                                                                        \
    F(EncodedFileSize, Text, , "", false)                                                                              \
    F(EncodeElapsedTime, Text, , "", false)                                                                            \
    F(EncodeRemainingTime, Text, , "", false)                                                                          \
    F(EncodeTerminalOutput, Text, , "", false)                                                                         \
    F(Encoding_BITRATE, Text, , "", false)                                                                             \
    F(Encoding_FPS, Text, , "", false)                                                                                 \
    F(Encoding_Progress, Double, 0, "", false)                                                                         \
    F(IsConverted, Boolean, false, "", false)                                                                          \
    F(IsConverting, Boolean, false, "", false)                                                                         \
    F(isPreview, Boolean, false, "", false)                                                                            \
    F(qValue, Integer, 0, "", false)                                                                                   \
    F(status, Integer, 0, "", false)                                                                                   \
    F(StatusText, Text, , "", false)                                                                                   \
    /* Command lines and compile summaries. */                                                                         \
    F(encode_FFmpegCommandLine, Text, , "", false)                                                                     \
    F(encode_FFmpegCommandLinePass1, Text, , "", false)                                                                \
    F(encode_FFmpegCommandLinePass3, Text, , "", false)                                                                \
    F(EncodeNeedsFONTCONFIGPATH, Boolean, false, "", true)                                                             \
    F(StatusAudioText, Text, , "", false)                                                                              \
    F(StatusOutputFileText, Text, , "", false)                                                                         \
    F(StatusOutputText, Text, , "", false)                                                                             \
    F(StatusSubtitlesText, Text, , "", false)                                                                          \
    F(StatusVideoText, Text, , "", false)                                                                              \
    /* Images to movie. */                                                                                             \
    F(ITM, Boolean, false, "", false)                                                                                  \
    F(ITMImageFrameInterPolation, Boolean, false, "", false)                                                           \
    F(ITMImageSourceEnd, Text, , "", false)                                                                            \
    F(ITMImageSourceFrameDuration, Text, , "", false)                                                                  \
    F(ITMImageSourceLength, Text, , "", false)                                                                         \
    F(ITMImageSourceLoop, Boolean, false, "", false)                                                                   \
    F(ITMImageSourceStart, Text, , "", false)                                                                          \
    F(ITMImageSourceTransparancy, Boolean, false, "", false)                                                           \
    F(ITMImportFirstImageNumber, Text, , "", false)                                                                    \
    F(ITMImportLastImageNumber, Text, , "", false)                                                                     \
    F(ITMInputFileForITM, Text, , "", false)                                                                           \
    /* Pictures. */                                                                                                    \
    F(screenshot, Picture, , "", false)                                                                                \
    F(sliderImages, Picture, , "", false)                                                                              \
    /* Declared, but no part of the program sets or reads them. */                                                     \
    F(AttachmentStreams, Text, , "", false)                                                                            \
    F(BatchRow, Integer, 0, "", false)                                                                                 \
    F(FFmpegVideoAudioStreamsAvailable, Boolean, false, "", false)                                                     \
    F(TerminalLine, Text, , "", false)

// The objects working for an item, as R(name, "class the owning layer keeps there").
#define KIVOSET_BATCHOBJECT_REFERENCES(R)                                                                              \
    R(ColorAdjustmentWindow, "WindowColorAdjustments")                                                                 \
    R(Engine, "MainEngine")                                                                                            \
    R(MTIEngine, "MTIMainEngine")                                                                                      \
    R(newTerminalWindows, "TerminalWindow")                                                                            \
    R(ThumbnailCreator, "MainEngineThumbnail")                                                                         \
    R(VideoQualityMetrics, "WindowVMAF")

// The eight section arrays, as A(name, element class).
#define KIVOSET_BATCHOBJECT_SECTIONS(A)                                                                                \
    A(EncodeAdvancedObject, AdvancedObject)                                                                            \
    A(EncodeAudioStreamsObjects, AudioObject)                                                                          \
    A(EncodeChaptersObjects, ChaptersObject)                                                                           \
    A(EncodeFilterObjects, FilterObject)                                                                               \
    A(EncodeGeneralObject, GeneralObject)                                                                              \
    A(EncodeMetadataObjects, MetadataObject)                                                                           \
    A(EncodeSubtitleObjects, SubtitleObject)                                                                           \
    A(EncodeVideoStreamsObjects, VideoObject)
// clang-format on

#define KIVOSET_BATCHOBJECT_REFERENCE_MEMBER_(name, cls) ObjectRef name;
#define KIVOSET_BATCHOBJECT_SECTION_MEMBER_(name, Element) std::vector<std::shared_ptr<Element>> name;

class batchObject {
public:
    // Values of `status`.
    static constexpr Integer kStatusIdle = 0; // not queued, or finished
    static constexpr Integer kStatusQueued = 1; // waiting for the batch scheduler
    static constexpr Integer kStatusEncoding = 2; // the runner is working on it
    static constexpr Integer kStatusStopRequested = 3; // the runner is asked to stop

    batchObject() = default;
    batchObject(const batchObject&) = delete;
    batchObject& operator=(const batchObject&) = delete;

    KIVOSET_FIELD_MEMBERS(KIVOSET_BATCHOBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(batchObject)

    // References to the objects working for the item. The item does not
    // close windows or stop engines when it ends; it only lets go.
    KIVOSET_BATCHOBJECT_REFERENCES(KIVOSET_BATCHOBJECT_REFERENCE_MEMBER_)

    // The section arrays, created empty; the item owns their elements.
    KIVOSET_BATCHOBJECT_SECTIONS(KIVOSET_BATCHOBJECT_SECTION_MEMBER_)

    // Names of the references and of the section arrays, in declaration order.
    static const std::vector<const char*>& referenceNames();
    static const std::vector<const char*>& sectionNames();

    // ---- Run state shared with the runner thread ----
    //
    // The runner writes the run-state fields (`status`, `StatusText`,
    // `Encoding_Progress`, `Encoding_FPS`, `Encoding_BITRATE`,
    // `EncodedFileSize`, `qValue`, `EncodeTerminalOutput`,
    // `EncodeElapsedTime`, `EncodeRemainingTime`, `IsConverting`,
    // `IsConverted`) and the three command-line fields of its item while the
    // main thread reads them. Whenever a run of the item may be going on, read
    // and write these fields only with runLock held: through the helpers
    // below, or inside withRunLock(). The lock is not recursive.
    mutable QMutex runLock;

    // Calls f(*this) with runLock held and returns its result.
    template <class Fn> decltype(auto) withRunLock(Fn&& f)
    {
        QMutexLocker lock(&runLock);
        return std::forward<Fn>(f)(*this);
    }
    template <class Fn> decltype(auto) withRunLock(Fn&& f) const
    {
        QMutexLocker lock(&runLock);
        return std::forward<Fn>(f)(*this);
    }

    // A consistent copy of the run-state fields except the terminal output.
    struct RunSnapshot {
        Integer status = 0;
        Text StatusText;
        Double Encoding_Progress = 0;
        Text Encoding_FPS;
        Text Encoding_BITRATE;
        Text EncodedFileSize;
        Text EncodeElapsedTime;
        Text EncodeRemainingTime;
        Integer qValue = 0;
        Boolean IsConverting = false;
        Boolean IsConverted = false;
        bool engineRunning = false;
    };
    RunSnapshot runSnapshot() const;

    Integer currentStatus() const;
    void setStatus(Integer value);
    void setStatusText(const Text& text);
    Text statusText() const;
    bool isConverting() const;
    void setConverting(bool value);
    void appendTerminalOutput(const Text& text);
    Text terminalOutput() const;

    // The stop rule of every stop action: a queued item goes back to idle, an
    // encoding item gets "stop requested" and the status text "Canceling..";
    // any other item is left alone. Returns true when the item changed.
    bool requestStop();

    // Whether an engine of the batch layer runs a job of this item: set by
    // the engine from its start until its job has ended or it lets the item
    // go. Not one of the fields: it is never saved nor copied. Read it
    // through runSnapshot(); the starters and the compilers leave an item
    // with a running engine alone.
    bool engineRunning = false;
};

// Items are shared by reference.
using BatchItem = std::shared_ptr<batchObject>;
