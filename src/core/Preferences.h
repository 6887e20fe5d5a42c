#pragma once

// The preferences: one value per control that holds a preference, named as
// the control, holding what the control holds (a popup's selected row index,
// a switch's on/off state, a field's text). Every part of the program reads
// its preferences from the shared instance; the windows bind their controls
// to it. The preferences file keeps all of it (PreferencesFile).
//
// Besides the controls of the preferences window, the object holds the other
// values the preferences file keeps: the ffmpeg manager's program list and
// checksum popup, the watch-folder switch and the contact-sheet settings.
// Encoding selections, appearance, output folder, test mode and view state
// are program-wide variables (Properties); the main window's layout is in
// MainWindowState.

#include "model/FieldList.h"

#include <QList>
#include <QStringList>

// clang-format off
#define KIVOSET_PREFERENCES_FIELDS(F)                                                                              \
    /* Preferences window: general and output. */                                                                 \
    F(PrefEditCommandLine, Boolean, false, "", false)                                                              \
    F(PrefAutoShowFFmpegLog, Boolean, false, "", false)                                                            \
    F(RadioButtonAppearanceLight, Boolean, true, "", false)                                                        \
    F(RadioButtonAppearanceDark, Boolean, false, "", false)                                                        \
    F(PrefMaxBatchThreads, Integer, 0, "", false)                                                                  \
    F(PrefCoreSelecting, Integer, 0, "", false)                                                                    \
    F(PrefNotifications, Integer, 0, "", false)                                                                    \
    F(PrefUpdateFrequency, Integer, 1, "", false)                                                                  \
    F(PrefPreviewPlayer, Integer, 0, "", false)                                                                    \
    F(PrefShowDockIconProgress, Boolean, true, "", false)                                                          \
    F(PrefSCloseSettingsWindowWhenConverting, Boolean, true, "", false)                                            \
    F(PrefStartEncodingAfterAddingFiles, Boolean, false, "", false)                                                \
    F(PrefOutputFolderSameAsSource, Boolean, false, "", false)                                                     \
    F(PrefOverwriteFiles, Boolean, false, "", false)                                                               \
    F(PrefDeleteTargetFile, Boolean, true, "", false)                                                              \
    F(PrefDeleteTargetFileafterError, Boolean, true, "", false)                                                    \
    F(PrefKeepDate, Boolean, false, "", false)                                                                     \
    F(PrefAddToiTunes, Boolean, false, "", false)                                                                  \
    F(PrefAfterFinished, Integer, 2, "", false)                                                                    \
    F(PrefOutputFolder, Text, , "", false)                                                                         \
    F(PrefPlayNotification, Boolean, false, "", false)                                                             \
    F(PrefDVDRegion, Integer, 0, "", false)                                                                        \
    F(PrefSubsCharsetEncoding, Integer, 1, "", false)                                                              \
    /* Preferences window: naming, probing and preview. */                                                        \
    F(PrefSendtoTrash, Boolean, false, "", false)                                                                  \
    F(PrefCreateThumbnail, Boolean, false, "", false)                                                              \
    F(PrefCreateThumbnailSheet, Boolean, false, "", false)                                                         \
    F(PrefCreateThumbnailWidth, Text, "200", "", false)                                                            \
    F(PrefCreateThumbnailHeight, Text, "120", "", false)                                                           \
    F(PrefSubsAutoAdding, Integer, 1, "", false)                                                                   \
    F(PrefStartEncodingSystemsleeps, Boolean, true, "", false)                                                     \
    F(PrefEditMessageMetadataRotate, Boolean, true, "", false)                                                     \
    F(PrefOpenOptionWindow, Boolean, true, "", false)                                                              \
    F(PrefShowPassthruWizard, Boolean, false, "", false)                                                           \
    F(PrefPrefix, Boolean, false, "", false)                                                                       \
    F(PrefPrefixText, Text, , "", false)                                                                           \
    F(PrefSuffix, Boolean, false, "", false)                                                                       \
    F(PrefSuffixText, Text, , "", false)                                                                           \
    F(PrefAskForFileName, Boolean, false, "", false)                                                               \
    F(PrefProbeSize, Text, "50", "", false)                                                                        \
    F(PrefAnalyzeduration, Text, "100", "", false)                                                                 \
    F(PrefHideScreenshot, Boolean, false, "", false)                                                               \
    F(PrefUseSubFolder, Boolean, false, "", false)                                                                 \
    F(PrefSubFolderName, Text, "Converted", "", false)                                                             \
    F(PrefSwitchtoBatchView, Boolean, true, "", false)                                                             \
    F(PrefClearLogAfterQuitting, Boolean, false, "", false)                                                        \
    F(PrefShowExtendendInfo, Boolean, false, "", false)                                                            \
    F(PrefBatchColorSet, Integer, 0, "", false)                                                                    \
    F(Prefffplaysettings, Integer, 1, "", false)                                                                   \
    F(PrefffPlayWidth, Text, "800", "", false)                                                                     \
    F(PrefSwitchShowPreviewBorder, Boolean, true, "", false)                                                       \
    /* The update feed's address; empty: no update check. */                                                     \
    F(PrefUpdateFeedAddress, Text, , "", false)                                                                    \
    /* FFmpeg manager window: checksum of a newly chosen program. */                                              \
    F(PrefSHACheck, Integer, 1, "", false)                                                                         \
    /* Watch-folder window. */                                                                                    \
    F(PrefEnableWatchFolder, Boolean, false, "", false)                                                            \
    /* Contact-sheet window. */                                                                                   \
    F(PopupMenuThumbnailMode, Integer, 0, "", false)                                                               \
    F(PopupMenuTimePostion, Integer, 0, "", false)                                                                 \
    F(ComboBoxCanvasSize, Text, "800x600", "", false)                                                              \
    F(TextFieldThumbnailWidth, Text, "200", "", false)                                                             \
    F(TextFieldThumbnailHeight, Text, , "", false)                                                                 \
    F(CheckBoxShowThumbnailTime, Boolean, true, "", false)                                                         \
    F(CheckBoxFileName, Boolean, true, "", false)                                                                  \
    F(CheckBoxFileSize, Boolean, true, "", false)                                                                  \
    F(CheckBoxDuration, Boolean, true, "", false)                                                                  \
    F(CheckBoxResolution, Boolean, true, "", false)                                                                \
    F(CheckBoxVideoCodec, Boolean, true, "", false)                                                                \
    F(CheckBoxAudioCodec, Boolean, true, "", false)                                                                \
    F(SliderRows, Integer, 6, "", false)                                                                           \
    F(SliderColumns, Integer, 6, "", false)                                                                        \
    F(SliderGaps, Integer, 0, "", false)                                                                           \
    F(PopupMenuImageFormat, Integer, 0, "", false)                                                                 \
    F(ThumbsTextColor, Colour, {0xFFFFFF}, "", false)                                                              \
    F(ThumbsBackgroundColor, Colour, {0x000000}, "", false)                                                        \
    F(ThumbsBackShadowColor, Colour, {0x666666}, "", false)                                                        \
    F(CheckBoxShadows, Boolean, false, "", false)
// clang-format on

// One row of the ffmpeg manager's program list: the display name and the
// full path as plain text (no quoting or escapes).
struct FFmpegProgramRow {
    QString name;
    QString path;
    bool operator==(const FFmpegProgramRow&) const = default;
};

// The ffmpeg manager's program list; the selected row is the program in use.
struct FFmpegProgramList {
    QList<FFmpegProgramRow> rows;
    Integer SelectedRowIndex = -1;
    bool operator==(const FFmpegProgramList&) const = default;
};

struct Preferences {
    KIVOSET_FIELD_MEMBERS(KIVOSET_PREFERENCES_FIELDS)
    KIVOSET_FIELD_ACCESSORS(Preferences)

    FFmpegProgramList FFmpegVersionList;

    // The instance every part reads.
    static Preferences& shared();

    // Rows of the popup PrefSubsCharsetEncoding (98), in the order the
    // preferences file counts them.
    static const QStringList& subsCharsetEncodings();
};
