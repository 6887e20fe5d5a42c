#include "forms/settings/SettingsWindowOpeners.h"

#include "core/TextRules.h"
#include "forms/kit/WindowOpeners.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowFilterSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"

namespace SettingsWindowOpeners {

namespace {

    template <class W> void closeIfShown()
    {
        if (FormWindow::hasInstance<W>() && FormWindow::instance<W>().shown())
            FormWindow::instance<W>().close();
    }

    void editGeneral(Integer item)
    {
        auto& window = FormWindow::instance<WindowSettings>();
        window.PagePanel1.setPanelIndex(1);
        window.ResizeWindow(540, 640);
        window.setTitle(QStringLiteral("General"));
        window.show();
        Functions::Load_WindowGeneralOptions(item);
    }

    void editAdvanced(Integer item)
    {
        auto& window = FormWindow::instance<WindowAdvancedSettings>();
        window.setTitle(QStringLiteral("Advanced"));
        window.show();
        window.active1 = true;
        Functions::Load_WindowAdvancedOptions(item);
    }

    void editMetadata(Integer item)
    {
        Functions::Load_WindowMetadataOptions(item);
        auto& window = FormWindow::instance<WindowFilterSettings>();
        window.PagePanel1.setPanelIndex(38);
        window.ResizeWindow(540, 590);
        window.setTitle(QStringLiteral("Metadata"));
        window.show();
    }

    void editChapters(Integer item)
    {
        Functions::Load_WindowChaptersOptions(item);
        auto& window = FormWindow::instance<WindowSettings>();
        window.PagePanel1.setPanelIndex(WindowSettings::kChaptersPage);
        window.ResizeWindow(540, 520);
        window.setTitle(QStringLiteral("Chapters"));
        window.show();
    }

    void editSubtitle(Integer item, const QString& caption)
    {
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
    }

    void showGeneralPage()
    {
        auto& window = FormWindow::instance<WindowSettings>();
        window.PagePanel1.setPanelIndex(1);
        window.ResizeWindow(540, 620);
        window.setTitle(QStringLiteral("General"));
        window.show();
    }

    void showAdvancedPage(int page, const QString& title)
    {
        auto& window = FormWindow::instance<WindowAdvancedSettings>();
        window.AdvancedPageSelector.setSelectedRowIndex(page);
        if (!title.isEmpty())
            window.setTitle(title);
        window.show();
    }

    void closeSettingsWindows()
    {
        closeIfShown<WindowSettings>();
        closeIfShown<WindowVideoSettings>();
        closeIfShown<WindowAudioSettings>();
        closeIfShown<WindowFilterSettings>();
        closeIfShown<WindowAdvancedSettings>();
    }

} // namespace

void install()
{
    using namespace WindowOpeners;
    loadGeneral = Functions::Load_WindowGeneralOptions;
    loadAdvanced = Functions::Load_WindowAdvancedOptions;
    loadVideo = Functions::Load_WindowVideoOptions;
    loadAudio = Functions::Load_WindowAudioOptions;
    loadFilter = Functions::Load_WindowFilterOptions;
    WindowOpeners::editGeneral = editGeneral;
    WindowOpeners::editAdvanced = editAdvanced;
    WindowOpeners::editMetadata = editMetadata;
    WindowOpeners::editChapters = editChapters;
    WindowOpeners::editSubtitle = editSubtitle;
    showVideoWindow = [] {
        auto& window = FormWindow::instance<WindowVideoSettings>();
        window.updateVideoBitrateInWindowSettings();
        window.show();
    };
    showAudioWindow = [] { FormWindow::instance<WindowAudioSettings>().show(); };
    WindowOpeners::showGeneralPage = showGeneralPage;
    WindowOpeners::showAdvancedPage = showAdvancedPage;
    setFilterWindowTitle = [](const QString& title) { FormWindow::instance<WindowFilterSettings>().setTitle(title); };
    chooseVideoCodecRow
        = [](int row) { FormWindow::instance<WindowVideoSettings>().Convert_VideoCodec.setSelectedRowIndex(row); };
    chooseAudioCodecRow
        = [](int row) { FormWindow::instance<WindowAudioSettings>().Convert_AudioCodec.setSelectedRowIndex(row); };
    fitQualitySlider = [](bool x265) {
        auto& video = FormWindow::instance<WindowVideoSettings>();
        video.VideoCRF.setVisible(!x265);
        video.VideoCRFx265.setVisible(x265);
    };
    showMenuSubtitles = [] { Functions::showMenuSubtitles(0, 0); };
    showMenuFilters = [] { Functions::showMenuFilters(0, 0); };
    prepareSettingsWindows = [] {
        FormWindow::instance<WindowAudioSettings>();
        FormWindow::instance<WindowVideoSettings>();
        FormWindow::instance<WindowAdvancedSettings>();
    };
    WindowOpeners::closeSettingsWindows = closeSettingsWindows;
}

} // namespace SettingsWindowOpeners
