#pragma once

// The windows of the settings and tools rooms as the rooms before them reach
// them. The main window's form asks here for "the video window for item n"
// without knowing the window's class; the settings room
// (SettingsWindowOpeners::install) and the tools room
// (ToolWindowOpeners::install) fill these openers when the program starts.
// An opener that nobody filled does nothing and answers false.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QString>

#include <functional>
#include <utility>

namespace WindowOpeners {

template <class> class Opener;

template <class R, class... Args> class Opener<R(Args...)> {
public:
    Opener& operator=(std::function<R(Args...)> action)
    {
        m_action = std::move(action);
        return *this;
    }
    explicit operator bool() const { return bool(m_action); }
    R operator()(Args... args) const
    {
        if (m_action)
            return m_action(std::forward<Args>(args)...);
        return R();
    }

private:
    std::function<R(Args...)> m_action;
};

// ---- The settings room ----

// The loaders: fill a settings window from item `item` with
// Properties::dontChange set; false when the item has nothing to load.
inline Opener<bool(Integer item)> loadGeneral;
inline Opener<bool(Integer item)> loadAdvanced;
inline Opener<bool(Integer item, Integer stream)> loadVideo;
inline Opener<bool(Integer item, Integer stream)> loadAudio;
inline Opener<bool(Integer item, Integer filter)> loadFilter;

// The sidebar's Edit buttons: the item settings window on the section's page,
// at its size and title, shown and loaded for item `item`.
inline Opener<void(Integer item)> editGeneral;
inline Opener<void(Integer item)> editAdvanced;
inline Opener<void(Integer item)> editMetadata;
inline Opener<void(Integer item)> editChapters;
// The soft or burnt-in page of stream Properties::selectedSubtitleStream;
// `caption` is the section's caption and says which.
inline Opener<void(Integer item, const QString& caption)> editSubtitle;

// The video window, showing the bitrate of what it holds, and the audio
// window, shown as their loaders left them.
inline Opener<void()> showVideoWindow;
inline Opener<void()> showAudioWindow;
// The general page as the option search opens it.
inline Opener<void()> showGeneralPage;
// The advanced window on popup row `page`, with `title` unless it is empty.
inline Opener<void(int page, const QString& title)> showAdvancedPage;
// The filter window's title.
inline Opener<void(const QString& title)> setFilterWindowTitle;

// The codec popups of the video and audio windows set to `row`, as a user's
// choice (their handlers write the item).
inline Opener<void(int row)> chooseVideoCodecRow;
inline Opener<void(int row)> chooseAudioCodecRow;
// The video window's quality slider that fits an x265 codec or another.
inline Opener<void(bool x265)> fitQualitySlider;

// The "Add Subtitles" and "Add Filters" menus of the add-section buttons.
inline Opener<void()> showMenuSubtitles;
inline Opener<void()> showMenuFilters;

// Makes the settings windows that the main window's start-up prepares.
inline Opener<void()> prepareSettingsWindows;
// Closes the settings windows that are shown, in a fixed order.
inline Opener<void()> closeSettingsWindows;

// ---- The tools room ----

// The editor of the sidebar's filter row `caption` (crop, colour, overlay,
// logo removal or the filter window), loaded with filter `filter` of `item`.
inline Opener<void(Integer item, Integer filter, const QString& caption)> editFilter;
// The trimming window, when it is not shown yet.
inline Opener<void()> editTrimming;
// The chapter list editor of item `item`.
inline Opener<void(Integer item)> editChapterList;

// The crop editor from its add button: the filter was there already
// (`added`), or was just added.
inline Opener<void(bool added)> openCropEditor;
// The crop editor as the filter window's page selection shows it.
inline Opener<void()> showCropEditor;
// The overlay editor, with `caption` as its title unless it is empty.
inline Opener<void(const QString& caption)> openOverlayEditor;
inline Opener<void()> openDelogoEditor;
// The colour adjustment window of item `item`, made on first use.
inline Opener<void(const BatchItem& item)> openColourEditor;

// The first-run window on its page that installs an ffmpeg program.
inline Opener<void()> showInstallFFmpegPage;
// The first-run window from its first page; `afterwards` runs once it closes.
inline Opener<void(std::function<void()> afterwards)> runIntroduction;
// Installing an ffmpeg program: the installer, and its window.
inline Opener<void()> addFFmpegBinary;
inline Opener<void()> showAddFFmpeg;

// Whether the preview window is shown; stopping its player.
inline Opener<bool()> previewShown;
inline Opener<void()> stopPreviewPlayer;
// Closes the editor and preview windows that are shown, in a fixed order.
inline Opener<void()> closeEditorWindows;

} // namespace WindowOpeners
