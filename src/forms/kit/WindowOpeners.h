#pragma once

// The windows of the settings and tools rooms as the rooms before them reach
// them. The main window's form asks here for "the video window for item n"
// without knowing the window's class; the window catalogue
// (forms/tools/WindowCatalogue) fills these openers when the program starts,
// each in the row of the window it opens. An opener that nobody filled does
// nothing and answers false; every opener declared here is listed in
// WindowOpeners::all(), and a test checks that the catalogue fills them all.

#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace WindowOpeners {

// What every opener shows of itself: its name and whether it is filled.
class Slot {
public:
    explicit Slot(const char* name)
        : m_name(name)
    {
        all().push_back(this);
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    const char* name() const { return m_name; }
    virtual bool filled() const = 0;

    // Every opener declared below.
    static std::vector<const Slot*>& all()
    {
        static std::vector<const Slot*> list;
        return list;
    }

protected:
    ~Slot() = default;

private:
    const char* m_name;
};

template <class> class Opener;

template <class R, class... Args> class Opener<R(Args...)> final : public Slot {
public:
    using Slot::Slot;
    bool filled() const override { return bool(m_action); }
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
inline Opener<bool(Integer item)> loadGeneral { "loadGeneral" };
inline Opener<bool(Integer item)> loadAdvanced { "loadAdvanced" };
inline Opener<bool(Integer item, Integer stream)> loadVideo { "loadVideo" };
inline Opener<bool(Integer item, Integer stream)> loadAudio { "loadAudio" };
inline Opener<bool(Integer item, Integer filter)> loadFilter { "loadFilter" };

// The sidebar's Edit buttons: the item settings window on the section's page,
// at its size and title, shown and loaded for item `item`.
inline Opener<void(Integer item)> editGeneral { "editGeneral" };
inline Opener<void(Integer item)> editAdvanced { "editAdvanced" };
inline Opener<void(Integer item)> editMetadata { "editMetadata" };
inline Opener<void(Integer item)> editChapters { "editChapters" };
// The soft or burnt-in page of stream Properties::selectedSubtitleStream;
// `caption` is the section's caption and says which.
inline Opener<void(Integer item, const QString& caption)> editSubtitle { "editSubtitle" };

// The video window, showing the bitrate of what it holds, and the audio
// window, shown as their loaders left them.
inline Opener<void()> showVideoWindow { "showVideoWindow" };
inline Opener<void()> showAudioWindow { "showAudioWindow" };
// The general page as the option search opens it.
inline Opener<void()> showGeneralPage { "showGeneralPage" };
// The advanced window on popup row `page`, with `title` unless it is empty.
inline Opener<void(int page, const QString& title)> showAdvancedPage { "showAdvancedPage" };
// The filter window's title.
inline Opener<void(const QString& title)> setFilterWindowTitle { "setFilterWindowTitle" };

// The codec popups of the video and audio windows set to `row`, as a user's
// choice (their handlers write the item).
inline Opener<void(int row)> chooseVideoCodecRow { "chooseVideoCodecRow" };
inline Opener<void(int row)> chooseAudioCodecRow { "chooseAudioCodecRow" };
// The video window's quality slider that fits an x265 codec or another.
inline Opener<void(bool x265)> fitQualitySlider { "fitQualitySlider" };

// The "Add Subtitles" and "Add Filters" menus of the add-section buttons.
inline Opener<void()> showMenuSubtitles { "showMenuSubtitles" };
inline Opener<void()> showMenuFilters { "showMenuFilters" };

// Makes the settings windows that the main window's start-up prepares.
inline Opener<void()> prepareSettingsWindows { "prepareSettingsWindows" };
// Closes the settings windows that are shown, in a fixed order.
inline Opener<void()> closeSettingsWindows { "closeSettingsWindows" };

// ---- The tools room ----

// The editor of the sidebar's filter row `caption` (crop, colour, overlay,
// logo removal or the filter window), loaded with filter `filter` of `item`.
inline Opener<void(Integer item, Integer filter, const QString& caption)> editFilter { "editFilter" };
// The trimming window, when it is not shown yet.
inline Opener<void()> editTrimming { "editTrimming" };
// The chapter list editor of item `item`.
inline Opener<void(Integer item)> editChapterList { "editChapterList" };

// The crop editor from its add button: the filter was there already
// (`added`), or was just added.
inline Opener<void(bool added)> openCropEditor { "openCropEditor" };
// The crop editor as the filter window's page selection shows it.
inline Opener<void()> showCropEditor { "showCropEditor" };
// The crop half of the filter loader: the crop editor edits filter `filter`
// of `item` and shows its values (run with Properties::dontChange set).
inline Opener<void(const BatchItem& item, Integer filter)> loadCropEditor { "loadCropEditor" };
// The overlay editor, with `caption` as its title unless it is empty.
inline Opener<void(const QString& caption)> openOverlayEditor { "openOverlayEditor" };
inline Opener<void()> openDelogoEditor { "openDelogoEditor" };
// The colour adjustment window of item `item`, made on first use.
inline Opener<void(const BatchItem& item)> openColourEditor { "openColourEditor" };

// The first-run window on its page that installs an ffmpeg program.
inline Opener<void()> showInstallFFmpegPage { "showInstallFFmpegPage" };
// The first-run window from its first page; `afterwards` runs once it closes.
inline Opener<void(std::function<void()> afterwards)> runIntroduction { "runIntroduction" };
// Installing an ffmpeg program: the installer, and its window.
inline Opener<void()> addFFmpegBinary { "addFFmpegBinary" };
inline Opener<void()> showAddFFmpeg { "showAddFFmpeg" };

// Whether the preview window is shown; stopping its player.
inline Opener<bool()> previewShown { "previewShown" };
inline Opener<void()> stopPreviewPlayer { "stopPreviewPlayer" };
// Closes the editor and preview windows that are shown, in a fixed order.
inline Opener<void()> closeEditorWindows { "closeEditorWindows" };

} // namespace WindowOpeners
