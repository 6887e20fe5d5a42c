#include "forms/tools/WindowCatalogue.h"

#include "core/TextRules.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/main/DropZonePage.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/tools/FFmpegInstaller.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowAbout.h"
#include "forms/tools/WindowAddFFmpeg.h"
#include "forms/tools/WindowBitrateAnalyser.h"
#include "forms/tools/WindowCheckIntegrity.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "model/FilterObject.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowDiscl.h"
#include "forms/tools/WindowDropletCreator.h"
#include "forms/tools/WindowEditMetadata.h"
#include "forms/tools/WindowExtractSubtitles.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowFFmpegManager.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowIMT.h"
#include "forms/tools/WindowIntroduction.h"
#include "forms/tools/WindowLog.h"
#include "forms/tools/WindowMTI.h"
#include "forms/tools/WindowMakeISO.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/tools/WindowMerging.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreferences.h"
#include "forms/tools/WindowPreview.h"
#include "forms/tools/WindowSheetCreator.h"
#include "forms/tools/WindowSparkleDownloading.h"
#include "forms/tools/WindowSparkleShowUpdate.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "forms/tools/WindowVMAF.h"
#include "forms/tools/WindowwatchFolder.h"
#include "forms/tools/WindowAskDropZoneName.h"
#include "model/Properties.h"

#include <algorithm>
#include <memory>

namespace WindowCatalogue {

namespace {

    using namespace WindowOpeners;

    // ---- The openers, one function per window ----

    void settingsOpeners()
    {
        loadGeneral = Functions::Load_WindowGeneralOptions;
        editGeneral = [](Integer item) {
            auto& window = FormWindow::instance<WindowSettings>();
            window.PagePanel1.setPanelIndex(1);
            window.ResizeWindow(540, 640);
            window.setTitle(QStringLiteral("General"));
            window.show();
            Functions::Load_WindowGeneralOptions(item);
        };
        editChapters = [](Integer item) {
            Functions::Load_WindowChaptersOptions(item);
            auto& window = FormWindow::instance<WindowSettings>();
            window.PagePanel1.setPanelIndex(WindowSettings::kChaptersPage);
            window.ResizeWindow(540, 520);
            window.setTitle(QStringLiteral("Chapters"));
            window.show();
        };
        editSubtitle = [](Integer item, const QString& caption) {
            auto& window = FormWindow::instance<WindowSettings>();
            if (TextRules::contains(caption, u"(Soft)")) {
                Functions::Load_WindowSoftSubtitleOptions(item, Properties::selectedSubtitleStream);
                window.PagePanel1.setPanelIndex(6);
                window.ResizeWindow(540, 475);
                window.setTitle(caption);
            }
            if (TextRules::contains(caption, u"(Hard)")) {
                Functions::Load_WindowHardSubtitleOptions(item, Properties::selectedSubtitleStream);
                window.PagePanel1.setPanelIndex(7);
                window.ResizeWindow(540, 605);
                window.setTitle(caption);
            }
            window.show();
        };
        showGeneralPage = [] {
            auto& window = FormWindow::instance<WindowSettings>();
            window.PagePanel1.setPanelIndex(1);
            window.ResizeWindow(540, 620);
            window.setTitle(QStringLiteral("General"));
            window.show();
        };
    }

    void videoOpeners()
    {
        loadVideo = Functions::Load_WindowVideoOptions;
        showVideoWindow = [] {
            auto& window = FormWindow::instance<WindowVideoSettings>();
            window.updateVideoBitrateInWindowSettings();
            window.show();
        };
        chooseVideoCodecRow
            = [](int row) { FormWindow::instance<WindowVideoSettings>().Convert_VideoCodec.setSelectedRowIndex(row); };
        fitQualitySlider = [](bool x265) {
            auto& video = FormWindow::instance<WindowVideoSettings>();
            video.VideoCRF.setVisible(!x265);
            video.VideoCRFx265.setVisible(x265);
        };
    }

    void audioOpeners()
    {
        loadAudio = Functions::Load_WindowAudioOptions;
        showAudioWindow = [] { FormWindow::instance<WindowAudioSettings>().show(); };
        chooseAudioCodecRow
            = [](int row) { FormWindow::instance<WindowAudioSettings>().Convert_AudioCodec.setSelectedRowIndex(row); };
    }

    void openColour(const BatchItem& item)
    {
        if (item->ColorAdjustmentWindow.isAbsent())
            item->ColorAdjustmentWindow = ObjectRef::adopt(new WindowColorAdjustments);
        auto* window = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
        // An item holds one colour adjustment filter; the window edits it.
        const auto& filters = item->EncodeFilterObjects;
        for (size_t i = 0; i < filters.size(); ++i) {
            if (TextRules::equals(filters[i]->filterType, u"ImageFX")) {
                window->setEditedFilter(item, qint64(i));
                break;
            }
        }
        window->show();
        window->Initialise();
    }

    void openOverlay(const QString& caption)
    {
        auto& window = FormWindow::instance<WindowOverlay>();
        if (!caption.isEmpty())
            window.LabelTitle.setText(caption);
        window.show();
        window.Initialise();
    }

    void openDelogo()
    {
        auto& window = FormWindow::instance<WindowDelogo>();
        window.show();
        window.Initialise();
    }

    void filterOpeners()
    {
        loadFilter = Functions::Load_WindowFilterOptions;
        editMetadata = [](Integer item) {
            Functions::Load_WindowMetadataOptions(item);
            auto& window = FormWindow::instance<WindowFilterSettings>();
            window.PagePanel1.setPanelIndex(38);
            window.ResizeWindow(540, 590);
            window.setTitle(QStringLiteral("Metadata"));
            window.show();
        };
        setFilterWindowTitle
            = [](const QString& title) { FormWindow::instance<WindowFilterSettings>().setTitle(title); };
        showMenuSubtitles = [] { Functions::showMenuSubtitles(0, 0); };
        showMenuFilters = [] { Functions::showMenuFilters(0, 0); };
        // The sidebar's filter rows: the editors have windows of their own,
        // every other filter a page of the filter window.
        editFilter = [](Integer item, Integer filter, const QString& caption) {
            Functions::Load_WindowFilterOptions(item, filter);
            if (TextRules::contains(caption, u"cropping")) {
                auto& window = FormWindow::instance<WindowCropping>();
                window.getMovieImage();
                window.show();
                window.updateDisplay(true);
            } else if (TextRules::contains(caption, u"imagefx")) {
                if (const BatchItem selected = Functions::selectedItem())
                    openColour(selected);
            } else if (TextRules::contains(caption, u"overlay")) {
                openOverlay(QString());
            } else if (TextRules::contains(caption, u"delogo")) {
                openDelogo();
            } else {
                Functions::showWindowFilter(caption);
                FormWindow::instance<WindowFilterSettings>().show();
            }
        };
    }

    void advancedOpeners()
    {
        loadAdvanced = Functions::Load_WindowAdvancedOptions;
        editAdvanced = [](Integer item) {
            auto& window = FormWindow::instance<WindowAdvancedSettings>();
            window.setTitle(QStringLiteral("Advanced"));
            window.show();
            window.active1 = true;
            Functions::Load_WindowAdvancedOptions(item);
        };
        showAdvancedPage = [](int page, const QString& title) {
            auto& window = FormWindow::instance<WindowAdvancedSettings>();
            window.AdvancedPageSelector.setSelectedRowIndex(page);
            if (!title.isEmpty())
                window.setTitle(title);
            window.show();
        };
    }

    void trimmingOpeners()
    {
        editTrimming = [] {
            auto& window = FormWindow::instance<WindowTrimmingNew>();
            if (!window.shown()) {
                window.show();
                window.initiate();
            }
        };
    }

    void cropOpeners()
    {
        openCropEditor = [](bool added) {
            auto& window = FormWindow::instance<WindowCropping>();
            if (added) {
                // The item's crop row, when the window edits another.
                const BatchItem item = Functions::selectedItem();
                for (size_t i = 0; item && window.item() != item && i < item->EncodeFilterObjects.size(); ++i) {
                    if (TextRules::equals(item->EncodeFilterObjects[i]->filterType, u"Cropping"))
                        Functions::Load_WindowFilterOptions(Properties::selectedBatch, Integer(i));
                }
                window.updateDisplay(true);
                window.show();
                return;
            }
            window.show();
            window.getMovieImage();
            window.updateDisplay(true);
        };
        showCropEditor = [] { FormWindow::instance<WindowCropping>().show(); };
        loadCropEditor = [](const BatchItem& item, Integer filter) {
            FormWindow::instance<WindowCropping>().loadFilter(item, filter);
        };
    }

    void introductionOpeners()
    {
        showInstallFFmpegPage = WindowIntroduction::showInstallFFmpegPage;
        runIntroduction = [](std::function<void()> afterwards) {
            WindowIntroduction& wizard = FormWindow::instance<WindowIntroduction>();
            wizard.PagePanelIntroduction.setPanelIndex(0);
            auto id = std::make_shared<int>(0);
            *id = wizard.addObserver([&wizard, id, afterwards = std::move(afterwards)](FormWindowChange change) {
                if (change != FormWindowChange::Shown || wizard.shown())
                    return;
                wizard.removeObserver(*id);
                afterwards();
            });
            wizard.show();
        };
    }

    void addFFmpegOpeners()
    {
        addFFmpegBinary = [] { FFmpegInstaller::AddFFmpegBinary(); };
        showAddFFmpeg = [] { FormWindow::instance<WindowAddFFmpeg>().show(); };
    }

    // ---- Made, shown and closing ----

    template <class W> bool madeShared() { return FormWindow::hasInstance<W>(); }
    template <class W> bool shownShared() { return madeShared<W>() && FormWindow::instance<W>().shown(); }
    template <class W> void closeShared() { FormWindow::instance<W>().close(); }

    // The colour window belongs to its item: the selected item's.
    WindowColorAdjustments* selectedColourWindow()
    {
        const BatchItem item = Functions::selectedItem();
        return item ? item->ColorAdjustmentWindow.as<WindowColorAdjustments>() : nullptr;
    }
    bool colourMade() { return selectedColourWindow() != nullptr; }
    bool colourShown() { return colourMade() && selectedColourWindow()->shown(); }
    void colourClose() { selectedColourWindow()->close(); }

    template <class W>
    constexpr Window shared(const char16_t* className, void (*fillOpeners)(), const char* viewComesWith,
        std::array<int, kCloseLists> closeOrder = {})
    {
        return { className, fillOpeners, &madeShared<W>, &shownShared<W>, &closeShared<W>, viewComesWith, closeOrder };
    }

    constexpr const char* kBuilt = nullptr;

    // Adding a window is one row here: its class and class name, the
    // function that fills its openers (declare them in
    // forms/kit/WindowOpeners.h; nullptr when it has none), kBuilt once
    // ui/ registers its view under the class name (until then the issue or
    // feature that brings it), and its place in each close list, 0 for the
    // lists it is not in. The places are spaced by ten so that a new window
    // goes between two others without renumbering them.
    //
    // Close lists: { SettingsWindows, EditorWindows, BeforeStart, ItemWindows, ItemEditors }
    const std::vector<Window> kWindows {
        // The settings room
        shared<WindowSettings>(u"WindowSettings", settingsOpeners, kBuilt, { 10, 0, 10, 10, 0 }),
        shared<WindowVideoSettings>(u"WindowVideoSettings", videoOpeners, kBuilt, { 20, 0, 50, 40, 0 }),
        shared<WindowAudioSettings>(u"WindowAudioSettings", audioOpeners, kBuilt, { 30, 0, 60, 100, 0 }),
        shared<WindowFilterSettings>(u"WindowFilterSettings", filterOpeners, kBuilt, { 40, 0, 30, 20, 50 }),
        shared<WindowAdvancedSettings>(u"WindowAdvancedSettings", advancedOpeners, kBuilt, { 50, 0, 40, 50, 0 }),
        // The editors
        shared<WindowTrimmingNew>(u"WindowTrimmingNew", trimmingOpeners, kBuilt, { 0, 0, 20, 110, 0 }),
        shared<WindowCropping>(u"WindowCropping", cropOpeners, kBuilt, { 0, 10, 70, 60, 10 }),
        { u"WindowColorAdjustments", [] { openColourEditor = openColour; }, &colourMade,
            &colourShown, &colourClose, kBuilt, { 0, 20, 80, 70, 40 } },
        shared<WindowOverlay>(
            u"WindowOverlay", [] { openOverlayEditor = openOverlay; }, kBuilt,
            { 0, 30, 90, 80, 20 }),
        shared<WindowDelogo>(
            u"WindowDelogo", [] { openDelogoEditor = openDelogo; }, kBuilt,
            { 0, 40, 100, 90, 30 }),
        shared<WindowEditMetadata>(u"WindowEditMetadata",
            [] { editChapterList = [](Integer item) { WindowEditMetadata::EditChapters(item); }; }, kBuilt),
        // The preview
        shared<WindowPreview>(
            u"WindowPreview",
            [] {
                previewShown = [] { return shownShared<WindowPreview>(); };
            },
            kBuilt, { 0, 50, 0, 30, 0 }),
        shared<WindowFFmpegPlayer>(
            u"WindowFFmpegPlayer",
            [] {
                stopPreviewPlayer = [] {
                    if (madeShared<WindowFFmpegPlayer>())
                        FormWindow::instance<WindowFFmpegPlayer>().StopPreview();
                };
            },
            kBuilt),
        // First run and ffmpeg programs
        shared<WindowIntroduction>(u"WindowIntroduction", introductionOpeners, kBuilt),
        shared<WindowAddFFmpeg>(u"WindowAddFFmpeg", addFFmpegOpeners, kBuilt),
        shared<WindowFFmpegManager>(u"WindowFFmpegManager", nullptr, kBuilt),
        // The update check's offer and download
        shared<WindowSparkleShowUpdate>(u"WindowSparkleShowUpdate", nullptr, kBuilt),
        shared<WindowSparkleDownloading>(u"WindowSparkleDownloading", nullptr, kBuilt),
        // The tool windows
        shared<WindowAbout>(u"WindowAbout", nullptr, kBuilt),
        shared<WindowDiscl>(u"WindowDiscl", nullptr, kBuilt),
        shared<WindowLog>(u"WindowLog", nullptr, kBuilt),
        shared<WindowFFmpegLog>(u"WindowFFmpegLog", nullptr, kBuilt),
        shared<WindowFFMPGLineEdit>(u"WindowFFMPGLineEdit", nullptr, kBuilt),
        shared<WindowMediaInfo>(u"WindowMediaInfo", nullptr, kBuilt),
        shared<TerminalWindow>(u"TerminalWindow", nullptr, kBuilt),
        shared<WindowDropletCreator>(u"WindowDropletCreator", nullptr, kBuilt),
        // No opener: the preferences load brings about its popups' effects.
        shared<WindowPreferences>(u"WindowPreferences", [] { WindowPreferences::installHooks(); }, kBuilt),
        shared<WindowwatchFolder>(u"WindowwatchFolder", nullptr, kBuilt),
        shared<WindowAskDropZoneName>(u"WindowAskDropZoneName",
            [] { DropZonePage::openNewZoneDialog = [] { FormWindow::instance<WindowAskDropZoneName>().Open(); }; },
            kBuilt),
        shared<WindowVMAF>(u"WindowVMAF", nullptr, kBuilt),
        shared<WindowCheckIntegrity>(u"WindowCheckIntegrity", nullptr, kBuilt),
        shared<WindowBitrateAnalyser>(u"WindowBitrateAnalyser", nullptr, kBuilt),
        shared<WindowSheetCreator>(u"WindowSheetCreator", nullptr, kBuilt),
        shared<WindowIMT>(u"WindowIMT", nullptr, kBuilt),
        shared<WindowMerging>(u"WindowMerging", nullptr, kBuilt),
        shared<WindowMakeISO>(u"WindowMakeISO", nullptr, kBuilt),
        shared<WindowMTI>(u"WindowMTI", nullptr, kBuilt),
        shared<WindowExtractSubtitles>(u"WindowExtractSubtitles", nullptr, kBuilt),
    };

    // The windows of `list` in their closing order.
    std::vector<const Window*> inOrder(CloseList list)
    {
        const auto at = static_cast<std::size_t>(list);
        std::vector<const Window*> found;
        for (const Window& window : kWindows) {
            if (window.closeOrder[at] > 0)
                found.push_back(&window);
        }
        std::stable_sort(found.begin(), found.end(),
            [at](const Window* a, const Window* b) { return a->closeOrder[at] < b->closeOrder[at]; });
        return found;
    }

} // namespace

const std::vector<Window>& windows() { return kWindows; }

void install()
{
    for (const Window& window : kWindows) {
        if (window.fillOpeners)
            window.fillOpeners();
    }
    // The openers of more than one window.
    prepareSettingsWindows = [] {
        FormWindow::instance<WindowAudioSettings>();
        FormWindow::instance<WindowVideoSettings>();
        FormWindow::instance<WindowAdvancedSettings>();
    };
    closeSettingsWindows = [] { close(CloseList::SettingsWindows); };
    closeEditorWindows = [] { close(CloseList::EditorWindows); };
}

void close(CloseList list)
{
    const bool everyMade = list == CloseList::BeforeStart || list == CloseList::ItemWindows;
    for (const Window* window : inOrder(list)) {
        if (everyMade ? window->made() : window->shown())
            window->close();
    }
}

QStringList closeOrder(CloseList list)
{
    QStringList names;
    for (const Window* window : inOrder(list))
        names << QString::fromUtf16(window->className);
    return names;
}

} // namespace WindowCatalogue
