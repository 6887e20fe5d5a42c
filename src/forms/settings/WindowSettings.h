#pragma once

// The item settings window: general, muxing, target-size, chapter and
// subtitle settings of the selected batch item. Each control's handler
// writes its value into the item unless Properties::dontChange is set.
//
// Each page has its own file with its table and handlers:
// WindowSettings_General.cpp (general and muxing, target size, target type
// and pass count), WindowSettings_Subtitles.cpp (one soft or burnt-in
// subtitle stream), WindowSettings_Chapters.cpp (the chapter settings and
// the chapter list with its file).

#include "forms/kit/CheckBox.h"
#include "forms/kit/ColourSwatch.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioButton.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

#include <memory>

class GeneralObject;
class SubtitleObject;
class batchObject;

class WindowSettings : public SettingsWindow {
public:
    WindowSettings();

    // The pages by the panel's value: 1 general options, 5 chapters, 6 one
    // soft subtitle stream, 7 one burnt-in subtitle stream; 0, 2, 3 and 4
    // are empty and never shown.
    static constexpr int kGeneralPage = 1;
    static constexpr int kChaptersPage = 5;
    static constexpr int kSoftSubtitlePage = 6;
    static constexpr int kHardSubtitlePage = 7;
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), 8 };

    std::span<const PageTable> pageTables() const override;
    PagePanel* pagePanel() override { return &PagePanel1; }

    // --- General and muxing page ------------------------------------------

    // "1 Pass encoding", "2 Pass encoding", "3 Pass encoding". Two or three
    // passes for an H.264 or H.265 stream in constant rate factor mode are
    // refused unless the user agrees to leave that mode.
    PopupMenu Convert_XPassEncodig { this, QStringLiteral("Convert_XPassEncodig") };
    // "Container Extension": the output extensions of the item's container,
    // which the codec set-ups fill without choosing one. A choice, also from
    // code, becomes the item's EncodeFileExtension unless
    // Properties::dontChange is set.
    PopupMenu Convert_FileExtension { this, QStringLiteral("Convert_FileExtension") };
    CheckBox Convert_ForceQTCompatibility { this, QStringLiteral("Convert_ForceQTCompatibility") };
    CheckBox Convert_ForceKeyFramesChapter { this, QStringLiteral("Convert_ForceKeyFramesChapter") };
    CheckBox Convert_AllwayAllStream { this, QStringLiteral("Convert_AllwayAllStream") };
    CheckBox Convert_CopyAllDataStreams { this, QStringLiteral("Convert_CopyAllDataStreams") };
    CheckBox Convert_FinishShortestStream { this, QStringLiteral("Convert_FinishShortestStream") };
    PopupMenu Convert_Strict { this, QStringLiteral("Convert_Strict") };
    PopupMenu Convert_SetEncodeandTagedDate { this, QStringLiteral("Convert_SetEncodeandTagedDate") };
    // The FOURCC tag given to ffmpeg as -tag:v; any text, the empty one too.
    // The selector beside it only puts its row into the field.
    TextField VideoFOURCC { this, QStringLiteral("VideoFOURCC") };
    PopupMenu VideofourccSelector { this, QStringLiteral("VideofourccSelector") };
    TextField VideoBrand { this, QStringLiteral("VideoBrand") };
    PopupMenu VideobrandSelector { this, QStringLiteral("VideobrandSelector") };
    // Target size in megabytes, stored as typed; the presets put disc sizes
    // into it and switch the video settings window to bitrate mode.
    TextField VideoFileSize { this, QStringLiteral("VideoFileSize") };
    PopupMenu VideoFileSizePresets { this, QStringLiteral("VideoFileSizePresets") };
    // The video bitrate the target size gives the selected item, or why it
    // gives none.
    Label VideoFileSizeNote { this, QStringLiteral("VideoFileSizeNote") };
    // "Disable" or one of the ten ffmpeg -target names.
    PopupMenu VideoTargetsType { this, QStringLiteral("VideoTargetsType") };
    TextField VideoMaxMuxingQueueSize { this, QStringLiteral("VideoMaxMuxingQueueSize") };
    // The user's own ffmpeg options. The encode and decode texts join the
    // command line as words; a text that cannot be split into words is not
    // taken (the item keeps its last good text) and the note says why.
    TextArea VideoUserencodeOptions { this, QStringLiteral("VideoUserencodeOptions") };
    TextArea VideoUserDecodeOptions { this, QStringLiteral("VideoUserDecodeOptions") };
    TextArea VideoUserFilterOptions { this, QStringLiteral("VideoUserFilterOptions") };
    Label VideoUserOptionsNote { this, QStringLiteral("VideoUserOptionsNote") };
    PopupMenu Convert_ExcludeOptions { this, QStringLiteral("Convert_ExcludeOptions") };

    // --- Soft subtitle page: the stream Properties::selectedSubtitleStream --

    // Copy a stream of the source, or read an external file; the two radio
    // buttons record the choice in the stream.
    RadioButton Convert_SubtitleCopyEmbendedSubtitleFile { this,
        QStringLiteral("Convert_SubtitleCopyEmbendedSubtitleFile") };
    // "None", then one row per subtitle stream of the source.
    PopupMenu Convert_SubtitleStreams { this, QStringLiteral("Convert_SubtitleStreams") };
    RadioButton Convert_SubtitleAddExternalSubtitleFile { this,
        QStringLiteral("Convert_SubtitleAddExternalSubtitleFile") };
    // "Set Subtitle": chooses the external file.
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };
    // The chosen file, shell-escaped as command lines hold it.
    TextField Convert_SubtitleExternalFile { this, QStringLiteral("Convert_SubtitleExternalFile") };
    TextField Convert_Subtitleitoffset { this, QStringLiteral("Convert_Subtitleitoffset") };
    CheckBox Convert_SubtitleFixDuration { this, QStringLiteral("Convert_SubtitleFixDuration") };
    PopupMenu Convert_SubtitleExternalCharsetEncoding { this,
        QStringLiteral("Convert_SubtitleExternalCharsetEncoding") };
    TextField Convert_SubtitleMetaDataName { this, QStringLiteral("Convert_SubtitleMetaDataName") };
    PopupMenu Convert_SubtitleLanguage { this, QStringLiteral("Convert_SubtitleLanguage") };
    CheckBox Convert_SubtitleSetAsDefault { this, QStringLiteral("Convert_SubtitleSetAsDefault") };
    CheckBox Convert_SubtitleSetAsForced { this, QStringLiteral("Convert_SubtitleSetAsForced") };
    CheckBox Convert_SubtitleForcedOnly { this, QStringLiteral("Convert_SubtitleForcedOnly") };

    // --- Burnt-in subtitle page: source, then styling ----------------------

    RadioButton Convert_HardburningUseExternalFile { this, QStringLiteral("Convert_HardburningUseExternalFile") };
    PushButton PushButton2 { this, QStringLiteral("PushButton2") };
    TextField Convert_HardburningSubtitleExternalFile { this,
        QStringLiteral("Convert_HardburningSubtitleExternalFile") };
    PopupMenu Convert_SubtitleCharsetEncoding { this, QStringLiteral("Convert_SubtitleCharsetEncoding") };
    RadioButton Convert_HardburningUseEmbedded { this, QStringLiteral("Convert_HardburningUseEmbedded") };
    // One row per subtitle stream of the source.
    PopupMenu Convert_HardburningSubtitleStream { this, QStringLiteral("Convert_HardburningSubtitleStream") };
    CheckBox Convert_HardburningScaler { this, QStringLiteral("Convert_HardburningScaler") };
    // Turns the five style controls on or off, also while a loader fills.
    CheckBox Convert_HardburningForceStyle { this, QStringLiteral("Convert_HardburningForceStyle") };
    PopupMenu Convert_HardburningFont { this, QStringLiteral("Convert_HardburningFont") };
    PopupMenu Convert_HardburningFontSize { this, QStringLiteral("Convert_HardburningFontSize") };
    ColourSwatch Convert_HardburningFontColor { this, QStringLiteral("Convert_HardburningFontColor") };
    CheckBox Convert_HardburningForceBackground { this, QStringLiteral("Convert_HardburningForceBackground") };
    ColourSwatch Convert_HardburningOutlineColor { this, QStringLiteral("Convert_HardburningOutlineColor") };
    SliderHUD Convert_HardburningTransparency { this, QStringLiteral("Convert_HardburningTransparency") };
    PopupMenu Convert_HardburningAlignment { this, QStringLiteral("Convert_HardburningAlignment") };
    // Where the burn-in filter stands in the item's video filter chain; one
    // value per item, in its general section.
    PopupMenu Convert_HardburningChainPosition { this, QStringLiteral("Convert_HardburningChainPosition") };

    // --- Chapters page ------------------------------------------------------

    CheckBox Convert_NotCopyChapters { this, QStringLiteral("Convert_NotCopyChapters") };
    // Enabled when the source has chapters to choose from.
    CheckBox Convert_ChaptersEncodeSelectedChapter { this, QStringLiteral("Convert_ChaptersEncodeSelectedChapter") };
    // The source's chapter lines, as the probe reported them.
    PopupMenu Convert_ChapterSelector { this, QStringLiteral("Convert_ChapterSelector") };
    CheckBox Convert_CreateChapterMarkers { this, QStringLiteral("Convert_CreateChapterMarkers") };
    // The chapter list of the item it was loaded for: number, title, start,
    // end (hh:mm:ss.mmm) and time base. Title, start and end are edited in
    // place. Its rows reach the item's chapter metadata file when they
    // differ from the file's (see writeChapterList).
    ListBox Convert_ChapterListbox { this, QStringLiteral("Convert_ChapterListbox"), 5 };
    // "+": splits the selected chapter (or the last) at its midpoint.
    PushButton Canvas1 { this, QStringLiteral("Canvas1") };
    // "-": removes the selected chapter.
    PushButton Canvas2 { this, QStringLiteral("Canvas2") };
    // "Add Chapter": replaces the list by chapters at an interval.
    PopupMenu Convert_ChapterSelector1 { this, QStringLiteral("Convert_ChapterSelector1") };
    // "Edit Chapters Metadata": the chapter file in the text editor.
    PushButton PushButton10 { this, QStringLiteral("PushButton10") };

    // Fills the chapter list from the chapter metadata file of `item`; the
    // list belongs to that item from then on. Edits still pending for the
    // list's previous item are written first.
    void loadChapterList(const std::shared_ptr<batchObject>& item);
    // Writes the chapter list into its item's chapter metadata file when the
    // rows differ from what the file held; false when that write failed.
    // Runs when the window closes (on any page), before the list is filled
    // for another item, and before the item is encoded.
    bool writeChapterList();
    // Writes the list first when it belongs to `item`.
    void writeChapterListFor(const batchObject& item);

    // Shows in VideoFileSizeNote what the target size makes of the selected
    // item's video bitrate.
    void showTargetSizeBitrate();

    // The page tables, each defined with its page.
    static const PageTable kGeneralTable;
    static const PageTable kSoftSubtitleTable;
    static const PageTable kHardSubtitleTable;
    static const PageTable kChaptersTable;

protected:
    // Closing on the chapters page writes the chapter list first; every
    // close that is not the program's quitting hides the window and has the
    // batch list's cells redrawn.
    bool Event_CancelClose(bool appQuitting) override;

private:
    // The general section of the selected item, or none.
    static GeneralObject* selectedGeneral();

    void wireGeneralPage();
    void Convert_XPassEncodig_Change();
    void Convert_FileExtension_Change();
    void VideofourccSelector_Change();
    void VideobrandSelector_Change();
    void VideoFileSizePresets_Change();
    void VideoFileSize_TextChanged();
    bool VideoFileSize_KeyDown(const QString& key);
    void VideoFileSize_FocusLost();
    void VideoTargetsType_Change();
    // The three option texts: stored when they split into words.
    void userOptionsChanged(TextArea& area, QString GeneralObject::*field);
    void userOptionsFocusLost(TextArea& area, QString GeneralObject::*field);
    // Turns the video settings window to bitrate mode with a rate factor of 20.
    static void bitrateModeStep();

    // The subtitle stream the subtitle pages edit, or none.
    static SubtitleObject* editedSubtitle();
    void wireSubtitlePages();
    void Convert_SubtitleCopyEmbendedSubtitleFile_ValueChanged();
    void Convert_SubtitleAddExternalSubtitleFile_Action();
    void Convert_SubtitleStreams_Change();
    void PushButton1_Pressed();
    void Convert_HardburningUseExternalFile_ValueChanged();
    void Convert_HardburningUseEmbedded_ValueChanged();
    void Convert_HardburningSubtitleStream_Change();
    void PushButton2_Pressed();
    void Convert_HardburningForceStyle_ValueChanged();
    // Font, size, background, position and transparency follow the switch.
    void showForceStyleStates();
    // Asks for a colour, shows it and stores it into `field` of the stream.
    void colourRectangleClicked(ColourSwatch& rectangle, const QString& prompt, Colour SubtitleObject::*field);

    void wireChaptersPage();
    void Convert_CreateChapterMarkers_ValueChanged();
    void Canvas1_MouseUp();
    void Canvas2_MouseUp();
    void Convert_ChapterSelector1_Change();
    void PushButton10_Pressed();
    // Adds a row after `after` (-1: at the end) with title, start, end and
    // time base; the numbers of all rows follow their places.
    void insertChapterRow(
        int after, const QString& title, const QString& start, const QString& end, const QString& timeBase);

    // The item the chapter list was filled for, and the rows its file held.
    std::weak_ptr<batchObject> m_chapterListItem;
    QList<QStringList> m_chapterListSaved;
};
