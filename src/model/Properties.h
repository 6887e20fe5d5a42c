#pragma once

// The program-wide state that every part reads and writes: the batch list and
// the selection, the editing guard, the ffmpeg program in use and what it
// supports, the current presets, the hand-over state of imports, droplets,
// drop zones and watch folders, counters of running jobs and interface state.
//
// Every variable is declared once in the list below, as
// V(name, C++ type, initial value); the list gives the variables, their
// program-start values (resetToProgramStart()) and the table variables().
//
// Threads: the main thread owns these variables. Worker threads may read
// FFmpegPath, removeVOBFiles and the player paths, which do not change while a
// job runs, and write only Mergeprogressmax and MTIprogressmax (atomic) and
// VOBAspectratio (only the disc-image job, which runs alone, after the video
// compiler set it). A worker never indexes batchList: it keeps the BatchItem
// of its own item, because the main thread may add or remove rows meanwhile.

#include "model/FieldTypes.h"
#include "model/ObjectRef.h"
#include "model/batchObject.h"

#include <QList>
#include <QStringList>

#include <atomic>
#include <vector>

// clang-format off
#define KIVOSET_PROPERTIES(V)                                                                                          \
    /* Batch list and selection. */                                                                                    \
    V(batchList, QList<BatchItem>, )                                                                                   \
    V(selectedBatch, Integer, -1)                                                                                      \
    V(CopyPasteBuffer, Integer, 0)                                                                                     \
    V(CopyPasteItem, BatchItem, )                                                                                      \
    V(DefaultBatchSettings, BatchItem, )                                                                               \
    V(mouserowDrag, Integer, 0)                                                                                        \
    /* Editing state of the settings windows. */                                                                       \
    V(dontChange, Boolean, false)                                                                                      \
    V(selectedAudioStream, Integer, 0)                                                                                 \
    V(selectedFilterStream, Integer, 0)                                                                                \
    V(selectedSubtitleStream, Integer, 0)                                                                              \
    V(selectedFolderItemCache, FileRef, )                                                                              \
    /* The ffmpeg program and what it supports. */                                                                     \
    V(FFmpegPath, FileRef, )                                                                                           \
    V(x26510bitsupport, Boolean, false)                                                                                \
    V(x26512bitsupport, Boolean, false)                                                                                \
    V(zscalesupport, Boolean, false)                                                                                   \
    V(drawtextsupport, Boolean, false)                                                                                 \
    V(mcdeintsupport, Boolean, false)                                                                                  \
    V(HardburnSupport, Boolean, false)                                                                                 \
    V(hasAACAudioCoreSuppport, Boolean, false)                                                                         \
    V(hash264videotoolboxSupport, Boolean, false)                                                                      \
    V(hash265videotoolboxSupport, Boolean, false)                                                                      \
    V(hasMapChannelSupport, Boolean, false)                                                                            \
    V(displayRotationSupport, Boolean, false)                                                                          \
    V(setparamsChromaLocationSupport, Boolean, false)                                                                  \
    V(curvesInterpSupport, Boolean, false)                                                                             \
    V(hasSTVParamsAvailable, Boolean, false)                                                                           \
    V(libopusAvailable, Boolean, false)                                                                                \
    V(Libsvtav1Support, Boolean, false)                                                                                \
    V(LibVidStabAvailable, Boolean, false)                                                                             \
    V(LibVorbisAvailable, Boolean, false)                                                                              \
    V(LibXvidAvailable, Boolean, false)                                                                                \
    V(ffmpegEncoders, QStringList, )                                                                                   \
    V(ffmpegHwaccels, QStringList, )                                                                                   \
    V(hardwareRenderNode, Text, )                                                                                      \
    V(nvidiaDevicePresent, Boolean, false)                                                                             \
    V(TestMode, Boolean, false)                                                                                        \
    /* Current presets. */                                                                                             \
    V(CurrentEncodeContainer, Text, )                                                                                  \
    V(CurrentEncodepreset, Text, )                                                                                     \
    V(CurrentEncodepresetName, Text, )                                                                                 \
    V(currentEncodeLoadMethode, Integer, 0)                                                                            \
    V(WatchFolderEncodeContainer, Text, )                                                                              \
    V(WatchFolderEncodepreset, Text, )                                                                                 \
    V(WatchFolderEncodepresetName, Text, )                                                                             \
    V(WatchFolderEncodeLoadMethode, Integer, 0)                                                                        \
    V(presetlijst, QStringList, )                                                                                      \
    V(presetmenuCache, Integer, 0)                                                                                     \
    /* Import, wizard and hand-over state. */                                                                          \
    V(bestanden, QList<FileRef>, )                                                                                     \
    V(bestandextenties, Text, )                                                                                        \
    V(isImportingFiles, Boolean, false)                                                                                \
    V(cancelImportingFiles, Boolean, false)                                                                            \
    V(defaultSourceFolder, FileRef, )                                                                                  \
    V(OutputPath, FileRef, )                                                                                           \
    V(doAudioPassThru, Boolean, false)                                                                                 \
    V(doVideoPassThru, Boolean, false)                                                                                 \
    V(doforAllFiles, Boolean, false)                                                                                   \
    V(PassthruForAllNextItems, Integer, 0)                                                                             \
    V(defaultAudioCodec, Text, )                                                                                       \
    V(defaultVideoCodec, Text, )                                                                                       \
    V(AddAsSoftSubtitle, Boolean, false)                                                                               \
    V(AddAsHardSubtitle, Boolean, false)                                                                               \
    V(ConvertChaptersMode, Integer, 0)                                                                                 \
    /* Open documents, droplets, drop zones and watch folders. */                                                      \
    V(globalFolderItem, QList<FileRef>, )                                                                              \
    V(globalArguments, Text, )                                                                                         \
    V(addFromDroplet, Boolean, false)                                                                                  \
    V(addFromWatchFolder, Boolean, false)                                                                              \
    V(startEncodingAfterDroplet, Boolean, false)                                                                       \
    V(startEncodingAfterDropzone, Boolean, false)                                                                      \
    V(DropletOutputPath, FileRef, )                                                                                    \
    V(dropzoneName, Text, )                                                                                            \
    V(volumetoWatch, FileRef, )                                                                                        \
    /* Jobs and run state. */                                                                                          \
    V(BatchThreadCounter, Integer, 0)                                                                                  \
    V(isMakeISOorMerging, Boolean, false)                                                                              \
    V(isPaused, Boolean, false)                                                                                        \
    V(showCommandlineEditing, Boolean, false)                                                                          \
    V(abortFFmpegEdit, Boolean, false)                                                                                 \
    V(DonUseAudioForPreview, Boolean, false)                                                                           \
    V(removeVOBFiles, Boolean, false)                                                                                  \
    V(VOBAspectratio, Text, )                                                                                          \
    V(Mergeprogressmax, std::atomic<Integer>, 0)                                                                       \
    V(MTIprogressmax, std::atomic<Integer>, 0)                                                                         \
    V(isSaving, Boolean, false)                                                                                        \
    V(isUpdating, Boolean, false)                                                                                      \
    V(ProcessInfo, ObjectRef, )                                                                                        \
    V(Token, ObjectRef, )                                                                                              \
    /* Preview players. */                                                                                             \
    V(vlcFolder, FileRef, )                                                                                            \
    V(iinaFolder, FileRef, )                                                                                           \
    V(MPVFolder, FileRef, )                                                                                            \
    /* Appearance and interface state. */                                                                              \
    V(AppearanceMode, Integer, 0)                                                                                      \
    V(ThickOrThin, Integer, 0)                                                                                         \
    V(showContainerDetails, Boolean, false)                                                                            \
    V(subsExtractToFormat, Integer, 0)                                                                                 \
    V(PrefClearLogAfterQuittingCache, Boolean, false)                                                                  \
    /* "Reset Settings" was pressed: nothing writes the preferences back at a close or at the end. */                  \
    V(preferencesReset, Boolean, false)                                                                                \
    V(changetoPage, Integer, 0)                                                                                        \
    V(animCounter, Integer, 0)                                                                                         \
    V(IsDrawingDockIcon, Boolean, false)                                                                               \
    V(DockIconpic, Picture, )                                                                                          \
    V(DockIconmask, Picture, )                                                                                         \
    V(iconPicture, Picture, )                                                                                          \
    V(ButtonStartImage, Picture, )                                                                                     \
    V(ButtonMonitorImage, Picture, )                                                                                   \
    V(winVMAF, ObjectRef, )                                                                                            \
    V(optionDatabase, QStringList, )                                                                                   \
    /* Application log. */                                                                                             \
    V(KivosetLog, Text, )
// clang-format on

#define KIVOSET_PROPERTY_VARIABLE_(name, Type, init) inline Type name { init };

namespace Properties {

// dontChange: true while code fills the controls of a window; change handlers
// of settings controls then leave the selected item alone. Set it only
// through DontChangeGuard.
KIVOSET_PROPERTIES(KIVOSET_PROPERTY_VARIABLE_)

// The values the main window's start-up sets before the preferences are read,
// in this order: the accepted file extensions; an empty batch list with no
// selected item and no copied settings; OutputPath, when it is absent, set to
// defaultOutputFolder (the Movies folder, else the Desktop); the home folder
// as the first source folder; the built-in "MOV Container [.mov]" preset as
// the current selection, copied into the watch-folder selection.
void applyStartupValues(const FileRef& defaultOutputFolder);

// One row per variable, in list order: its name, the kind of value it holds
// in the program's words, and its current value (for lists their length, for
// references whether one is present).
struct VariableInfo {
    const char* name;
    const char* type;
    QVariant (*value)();
};
const std::vector<VariableInfo>& variables();

// Sets every variable back to its program-start value (for tests and for a
// clean start); lists are emptied, never replaced.
void resetToProgramStart();

} // namespace Properties

// Sets Properties::dontChange for its lifetime and restores the previous value
// on every exit path.
class DontChangeGuard {
public:
    explicit DontChangeGuard(bool value = true)
        : m_previous(Properties::dontChange)
    {
        Properties::dontChange = value;
    }
    ~DontChangeGuard() { Properties::dontChange = m_previous; }
    DontChangeGuard(const DontChangeGuard&) = delete;
    DontChangeGuard& operator=(const DontChangeGuard&) = delete;

private:
    bool m_previous;
};
