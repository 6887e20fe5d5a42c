#pragma once

// What the settings windows (item, video, audio, filter and advanced
// settings) share: pages built from page tables (PageTable.h), the
// write-through of table-bound controls into the item, the closing rules and
// the keys of the frame.
//
// A settings window is one shared instance; closing it (its close button,
// Escape or close()) only hides it, so its controls keep what they hold.

#include "forms/kit/FormWindow.h"
#include "forms/settings/PageTable.h"
#include "model/FieldTypes.h"
#include "model/batchObject.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <array>
#include <memory>
#include <span>
#include <vector>

class PagePanel;

class SettingsWindow : public FormWindow {
public:
    explicit SettingsWindow(QString className);
    ~SettingsWindow() override;

    // The window's page tables, in page order.
    virtual std::span<const PageTable> pageTables() const = 0;
    // The table of the page that `page` of the page panel shows, or none.
    const PageTable* pageTable(int page) const;
    // The panel that switches pages, or none for a one-page window.
    virtual PagePanel* pagePanel() { return nullptr; }
    // The control whose change switches the page (the page panel, or a
    // page selector), or none for a one-page window.
    virtual Control* pageSwitch();
    // The page shown now: the panel's value, or -1 without a panel.
    virtual int currentPage() const;

    // Whether the window's page views show a note line under each input row
    // (Control::note).
    virtual bool showsRowNotes() const { return false; }

    // The control of a row, made by buildPages or a member of the window.
    using FormWindow::control;
    template <class T> T* control(const QString& name) const { return dynamic_cast<T*>(FormWindow::control(name)); }

    // The element of a list section that the window edits (the audio
    // stream, the filter being edited, ...). Fields of Section::Item and of
    // one-element sections use element 0.
    virtual Integer editedElement(Section section) const;

    // What the window edits: the item and the element of each section,
    // resolved in this one place when the window is loaded or its element
    // is chosen (retarget()). The settings windows follow the selection: a
    // selection that changed since is a new target. The generation grows
    // with each new target, so work started for an older one can tell, and
    // keeps the item it was started for.
    struct Target {
        BatchItem item;
        std::array<Integer, 10> elements {}; // by Section
        quint64 generation = 0;
        Integer element(Section section) const { return elements[std::size_t(section)]; }
    };
    // The target, resolved again when the selection changed since.
    const Target& target() const;
    // Resolves the target from the selected item and editedElement() of
    // each section. The loaders call it, and whatever chooses the element.
    void retarget();

    // The value of a bound field in the target, invalid when the item or the
    // element is missing.
    QVariant fieldValue(const PageField& field) const;
    // Stores into a bound field of the target; false when the item, the
    // element or the field is missing.
    bool storeField(const PageField& field, const QVariant& value) const;

    // Fills the field-bound rows of a page from the selected item with
    // Properties::dontChange set (restored on every way out). Rows with a
    // handler are left to their loaders, unless `handledRowsToo`.
    void loadPage(const PageTable& table, bool handledRowsToo = false);

    // The one way a field's value reaches a row's control and back: the row's
    // load transform (RowLoad: a centred slider's stored shift, a decimal
    // held times 100, ...) both ways.
    static QVariant shownValue(const PageRow& row, const QVariant& stored);
    static QVariant fieldValueFor(const PageRow& row, const QVariant& shown);
    // The field's value for what the row's control holds (valueOf, then the
    // row's transform).
    static QVariant storedValue(const PageRow& row, const Control& control);
    // Sets the row's control (when the window has it) to show `stored`.
    void loadRow(const PageRow& row, const QVariant& stored);
    // The row of the window's tables whose control is `control`, or null.
    const PageRow* pageRow(const QString& control) const;
    // Stores what the row's control holds into the row's field, as the row
    // transforms it, unless Properties::dontChange is set; whether it stored.
    bool storeRow(const QString& control) const;

    // The frame's keys: Escape released closes (hides) the window, and the
    // keyboard goes back to the batch list; every key that reaches the
    // window itself is taken.
    bool Event_KeyDown(QChar key);
    void Event_KeyUp(QChar key);
    // The user closed the window (Escape, its close button): the keyboard
    // goes back to the main window's batch list, so that keys typed next
    // reach no control that the user cannot see.
    void closedByUser();

    // Where the window opens on the screen, its frame `size`: where the user
    // last left it, else beside the main window's right column; within
    // `available` (the screen's free area) either way.
    QPoint openingPlace(QSize size, QRect available) const;

    // The values a control of a kind holds, as a bound field takes it: a
    // popup's row index for number fields and its row text for text fields,
    // a combo box's or text field's text (its leading number for number
    // fields), a check box's state, a slider's value.
    static QVariant valueOf(const Control& control, RowKind kind, FieldType type);
    static void assign(Control& control, RowKind kind, const QVariant& value);

protected:
    // Makes the controls of every row that has no member of that name,
    // applies the rows' design-time settings (captions, menu rows, ranges,
    // initial values) and wires the write-through of rows bound to a field
    // without a handler. Called first in the window's constructor; the
    // constructor then wires the handlers its rows name.
    void buildPages();

    // Every close: when the program is quitting the window closes and
    // nothing is written; otherwise the window does what it must first (the
    // item settings window writes the chapter list), hides and the close is
    // cancelled. Returns whether the close was cancelled.
    virtual bool Event_CancelClose(bool appQuitting);
    bool closeRequested(bool appQuitting) final { return Event_CancelClose(appQuitting); }

    // Wires the change of a row's control; by default the write-through of
    // a row bound to a field without a handler.
    virtual void wireRow(Control& control, const PageRow& row) { wireWriteThrough(control, row); }
    void wireWriteThrough(Control& control, const PageRow& row);

private:
    void applyRow(Control& control, const PageRow& row);

    std::vector<std::unique_ptr<Control>> m_madeControls;
    Target resolveTarget() const;

    Target m_target;
};
