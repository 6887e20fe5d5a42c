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

    // Pages of colour space to exciter (WindowFilterSettings_PagesD.cpp) and
    // of MPDecimate to DC shift (_PagesE.cpp), their behaviour and loading.
    static std::span<const PageTable> pagesD();
    static std::span<const PageTable> pagesE();
    // Fills the controls of those pages from the filter being edited, with
    // Properties::dontChange set, and applies their enabled and shown rules.
    void loadPagesD();
    void loadPagesE();

    // What the tone map, zscale and pad frames pages say when this ffmpeg or
    // this source cannot do what they set.
    static constexpr const char16_t* kNoZimgNote
        = u"This FFmpeg lacks zimg (zscale): the filter is left out.";
    static constexpr const char16_t* kNoFrameRateNote
        = u"The source has no frame rate: its audio is not delayed.";

    // The mask of the delay and size fields: up to eight digits.
    static constexpr const char16_t* kEightDigits = u"########";

    void Convert_FilterColorSpaceInAll_Change();
    void Convert_FilterColorSpaceOutAll_Change();
    void Convert_FiltertpadColor_MouseUp();
    void Convert_FiltertPadAutoAudio_ValueChanged();
    void PushButton1_Pressed();
    void Convert_FilteraexciterBlend_valueChanged();
    void Convert_Filterv360Yaw_valueChanged();
    void Convert_Filterv360Pitch_valueChanged();
    void Convert_Filterv360Roll_valueChanged();

private:
    void wirePagesD();
    void wirePagesE();
    void showColourSpaceGroups();
    void showPadAudioNote();
    // A centred slider whose field holds its value less `offset` (the
    // number it shows).
    void storeCentred(const QString& slider, const char* field, Integer offset);
    void loadCentred(const QString& slider, const char* field, Integer offset);
};
