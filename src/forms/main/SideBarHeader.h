#pragma once

// The header of one row of the settings sidebar: the section's icon and
// title with the controls that act on the section of the selected batch
// item: Edit (its settings window), Advanced (the codec's advanced page), the
// codec popup of a video or audio stream, the remove cross and a filter's
// on/off switch. The sidebar filler (MainWindowForm::populateSettingsListbox)
// makes a header per row and shows the controls the section needs; every
// action finds its row again through `pos` in MainWindowForm::filterStackView.
//
// Controls take their values before the row is in the stack; the actions
// answer only once the filler has added the row (armed()).

#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/StackView.h"
#include "forms/kit/Switch.h"
#include "model/FieldTypes.h"

#include <QString>

#include <functional>

// A row's content: an empty container of a named kind, collapsed below the
// header.
class SideBarContent : public StackViewContent {
public:
    SideBarContent(QString kind, QString title, int width = 280, int height = 2)
        : className(std::move(kind))
        , title(std::move(title))
    {
        setBounds(0, 0, width, height);
    }
    QString className; // "ContainerGeneral", "ContainerVideo", ...
    QString title; // "General", "Video", ...
};

class SideBarHeader : public StackViewHeader {
public:
    SideBarHeader();
    // The header of a row of the sidebar.
    static SideBarHeader& of(const StackViewItem& row) { return static_cast<SideBarHeader&>(row.viewHeader()); }
    SideBarHeader(const SideBarHeader&) = delete;
    SideBarHeader& operator=(const SideBarHeader&) = delete;

    // Designed 280 points wide and 68 high; the filler makes most rows lower.
    static constexpr int kDesignedHeight = 68;

    // The picture drawn at 7,4: a name of the program's picture set.
    QString Icon;
    // The row's index in the sidebar when it was filled.
    Integer pos = 0;
    // The section letter, then the element index for per-element sections.
    QString posTag;
    int height = kDesignedHeight;

    Label HeaderTitle;
    PushButton PushButtonEdit;
    PushButton PushButtonAdvanced;
    PopupMenu PopupMenuCodec;
    // The cross at the top right; pressing it removes the section.
    PushButton removeButton;
    Switch CanvasSwitch;

    // Called by the filler once the row is in the stack.
    void arm() { m_armed = true; }
    bool armed() const { return m_armed; }

    void pushbuttonEditMethod();
    void pushbuttonAdvancedMethod();
    void PopupMenuCodec_Change();
    void CanvasSwitch_Action();
    void removeButton_MouseUp();

private:
    // The row at `pos`, or none.
    StackViewItem* row() const;
    void editChapters();
    void editTrimming();

    bool m_armed = false;
};
