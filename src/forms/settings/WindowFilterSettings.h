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

#include <memory>

class FilterObject;
class PaddingPreview;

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

    // Pages 9 to 33, padding to draw text (WindowFilterSettings_PagesA.cpp).
    static std::span<const PageTable> pagesA();
    // The loader's statements for those pages, in its order, from `filter`
    // into the controls, with Properties::dontChange set: the telecine to
    // render timecode pages, then the colour balance to draw text pages.
    void loadTelecineToTimecodePages(const FilterObject& filter);
    void loadColourBalanceToDrawTextPages(const FilterObject& filter);
    // The padding page's preview (made off the main thread).
    PaddingPreview& paddingPreview() { return *m_paddingPreview; }

    ~WindowFilterSettings() override;

private:
    // Wires the handlers that the rows of pages 9 to 33 name and sets the
    // design values that rows do not hold.
    void wirePagesA();

    std::unique_ptr<PaddingPreview> m_paddingPreview;
};
