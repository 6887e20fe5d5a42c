#pragma once

// The filter settings window: one page per filter kind of the selected batch
// item's filter chain, and the item's metadata page (38). Every change on a
// page is written at once into the filter being edited: element
// Properties::selectedFilterStream of the selected item's
// EncodeFilterObjects, unless Properties::dontChange is set.
//
// Opening it for a filter (showPageFor) sets the title to the filter's name,
// selects the kind's page and sizes the window to the page's height. A page
// whose rows have not come yet shows its title.

#include "forms/kit/PagePanel.h"
#include "forms/settings/SettingsWindow.h"

class FilterObject;
class TextField;

class WindowFilterSettings : public SettingsWindow {
public:
    WindowFilterSettings();

    static constexpr int kMetadataPage = 38;
    static constexpr int kPageCount = 92;
    PagePanel PagePanel1 { this, QStringLiteral("PagePanel1"), kPageCount };

    std::span<const PageTable> pageTables() const override;
    PagePanel* pagePanel() override { return &PagePanel1; }

    // Tests `name` for the key text of each filter kind, in page order,
    // letter case ignored; on a match sets the title to the whole name,
    // selects the kind's page and resizes the window to 540 × the page's
    // height, and returns true. It does not show the window.
    bool showPageFor(const QString& name);

    // ---- Pages from the colour curves to the smart blur, and metadata
    // (WindowFilterSettings_PagesB.cpp) ----
    static constexpr int kDelogoPage = 46;
    // Fills those pages from the filter being edited (Properties::dontChange
    // held by the caller), and the metadata page from the selected item;
    // false when the item has no metadata.
    void loadPagesB();
    bool loadMetadataPage();
    void PushButton6_Pressed();
    void PushButton8_Pressed();
    void PushButton9_Pressed();

    // ---- Pages from the audio resample to the audio merge
    // (WindowFilterSettings_PagesC.cpp) ----
    static constexpr int kAudioMergePage = 66;
    void loadPagesC();
    // Fills the eight channel popups of the channel-mapping page with the
    // channels of the source audio stream that the audio settings window has
    // chosen, and selects a first row in each.
    bool setChannelMappingDropDownMenus();
    void Convert_FilterChannelMapLayout_Change();
    void Convert_FilterMInterpolateMiMode_Change();
    void Convert_FilterAMergeMode_Change();
    void Convert_FilterAMergeLayout_Change();
    void Convert_FilterAMergeLayout2_Change();
    void PushButton11_Pressed();
    void amergeExternalAudioPressed(int input);
    // The nested panel of the audio merge page: 0 embedded streams, 1
    // external files.
    PagePanel PagePanelAMerge { this, QStringLiteral("PagePanelAMerge"), 2 };

private:
    static std::span<const PageTable> pagesB();
    static std::span<const PageTable> pagesC();
    void wirePagesB();
    void wirePagesC();
    void metadataKeyNameChanged(TextField& field, const char* keyField);
    void loadAudioMergePage(const FilterObject& filter);
};
