// The change semantics of the headless controls: what an assignment raises,
// when, and what the observers (the bound widgets) hear.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioGroup.h"
#include "forms/kit/SegmentedControl.h"
#include "forms/kit/Switch.h"
#include "forms/kit/TextArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts the handler calls of a control and remembers what its observers heard.
struct Spy {
    int raised = 0;
    std::vector<ControlChange> heard;
    Control& control;
    int observerId;
    explicit Spy(Control& c)
        : control(c)
    {
        c.setChangeHandler([this] { ++raised; });
        observerId = c.addObserver([this](ControlChange change) { heard.push_back(change); });
    }
    ~Spy()
    {
        control.setChangeHandler({});
        control.removeObserver(observerId);
    }
};

PopupMenu& fill(PopupMenu& p, const QStringList& rows)
{
    p.addRows(rows);
    return p;
}

} // namespace

TEST(PopupMenuTest, RaisesOnlyOnRealChangeAlsoWhenDisabledOrHidden)
{
    PopupMenu popup;
    fill(popup, { "H264", "H265", "PRORES" });
    Spy spy(popup);
    popup.setEnabled(false);
    popup.setVisible(false);
    spy.heard.clear();

    popup.setSelectedRowIndex(1);
    EXPECT_EQ(spy.raised, 1);
    EXPECT_EQ(popup.text(), "H265");
    popup.setSelectedRowIndex(1); // the same row again
    popup.setListIndex(1);
    EXPECT_EQ(spy.raised, 1);
    EXPECT_EQ(spy.heard, std::vector<ControlChange> { ControlChange::Value });

    popup.setSelectedRowIndex(7); // outside the rows: nothing selected
    EXPECT_EQ(popup.SelectedRowIndex(), -1);
    EXPECT_EQ(popup.text(), "");
    EXPECT_EQ(spy.raised, 2);
}

TEST(PopupMenuTest, HandlerRunsInsideTheAssignmentAndNests)
{
    PopupMenu codec, bitrate;
    fill(codec, { "AAC", "MP3" });
    fill(bitrate, { "128", "192", "256" });
    std::vector<QString> order;
    codec.setChangeHandler([&] {
        order.push_back("codec begins");
        bitrate.setSelectedRowIndex(codec.SelectedRowIndex() == 0 ? 2 : 0);
        order.push_back("codec ends");
    });
    bitrate.setChangeHandler([&] { order.push_back("bitrate " + bitrate.text()); });

    codec.setSelectedRowIndex(0);
    order.push_back("after assignment");
    EXPECT_EQ(order, (std::vector<QString> { "codec begins", "bitrate 256", "codec ends", "after assignment" }));
}

TEST(PopupMenuTest, SelectsByText)
{
    struct Case {
        const char* name;
        QStringList rows;
        int before;
        QString text;
        int expected;
    };
    const Case cases[] = {
        { "letter case ignored", { "Stereo", "Mono" }, 0, "MONO", 1 },
        { "unknown text selects the first row", { "Stereo", "Mono", "5.1" }, 2, "7.1", 0 },
        { "first of two equal rows", { "A", "Same", "same" }, -1, "same", 1 },
        { "blanks count", { "Original ", "Original" }, -1, "Original", 1 },
        { "trailing blank not matched", { "x", "Original " }, -1, "Original", 0 },
        { "no rows: nothing selected", {}, -1, "Original", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMenu popup;
        fill(popup, c.rows);
        popup.setSelectedRowIndex(c.before);
        popup.setString(c.text);
        EXPECT_EQ(popup.SelectedRowIndex(), c.expected);
    }
}

TEST(PopupMenuTest, RemovingRowsClearsOrKeepsTheSelectionWithoutHandler)
{
    PopupMenu popup;
    fill(popup, { "a", "b", "c", "d" });
    popup.setSelectedRowIndex(2);
    Spy spy(popup);

    popup.insertRow(0, "first");
    EXPECT_EQ(popup.text(), "c"); // still the same row
    popup.removeRow(0);
    EXPECT_EQ(popup.SelectedRowIndex(), 2);
    popup.removeRow(2);
    EXPECT_EQ(popup.SelectedRowIndex(), -1);
    popup.setSelectedRowIndex(0);
    popup.removeAllRows();
    EXPECT_EQ(popup.SelectedRowIndex(), -1);
    EXPECT_EQ(popup.rowCount(), 0);
    EXPECT_EQ(spy.raised, 1); // only the explicit selection
    EXPECT_EQ(spy.heard.back(), ControlChange::Rows);

    popup.addRow("tagged", 42);
    EXPECT_EQ(popup.rowTag(0).toInt(), 42);
    EXPECT_FALSE(popup.rowTag(5).isValid());
}

TEST(ComboBoxTest, RowsAndEditableText)
{
    ComboBox combo;
    fill(combo, { "25", "29.97", "30" });
    Spy spy(combo);

    combo.setSelectedRowIndex(1);
    EXPECT_EQ(combo.text(), "29.97");
    EXPECT_EQ(spy.raised, 1);

    combo.setText("24000/1001"); // typed: no row stands for it
    EXPECT_EQ(combo.SelectedRowIndex(), -1);
    EXPECT_EQ(spy.raised, 2);
    combo.setText("24000/1001");
    EXPECT_EQ(spy.raised, 2);

    combo.setString("30");
    EXPECT_EQ(combo.text(), "30");
    EXPECT_EQ(spy.raised, 3);

    combo.removeAllRows(); // the typed text stays, no handler
    EXPECT_EQ(combo.text(), "30");
    EXPECT_EQ(combo.SelectedRowIndex(), -1);
    EXPECT_EQ(spy.raised, 3);
}

TEST(CheckBoxTest, ValueAndStateRaiseOnChange)
{
    CheckBox check;
    Switch toggle;
    Spy checkSpy(check), toggleSpy(toggle);
    check.setValue(false);
    toggle.setState(false);
    EXPECT_EQ(checkSpy.raised + toggleSpy.raised, 0);
    check.setValue(true);
    toggle.setState(true);
    EXPECT_EQ(checkSpy.raised, 1);
    EXPECT_EQ(toggleSpy.raised, 1);
    EXPECT_TRUE(toggle.state());
    check.setCaption("Fast start");
    EXPECT_EQ(checkSpy.heard.back(), ControlChange::Appearance);
    EXPECT_EQ(checkSpy.raised, 1);
}

TEST(RadioGroupTest, RaisesOnlyForTheButtonTurnedOn)
{
    RadioGroup group;
    group.setCaptions({ "Bitrate", "Quality", "Size" });
    std::vector<int> raisedFor;
    group.setChangeHandler([&] { raisedFor.push_back(group.selectedIndex()); });

    group.setValue(0, true);
    group.setValue(2, true); // button 0 goes off without an event
    group.setValue(2, true);
    group.setValue(0, false); // not the one that is on: nothing
    group.setValue(2, false); // the one that is on goes off: no event
    EXPECT_EQ(group.selectedIndex(), -1);
    EXPECT_EQ(raisedFor, (std::vector<int> { 0, 2 }));
    EXPECT_FALSE(group.value(2));
}

TEST(TextControlsTest, TextFieldAreaAndLabel)
{
    TextField field;
    TextArea area;
    Label label;
    Spy fieldSpy(field), areaSpy(area), labelSpy(label);
    field.setText("-preset slow");
    field.setText("-preset slow");
    area.appendText("frame=1\n");
    area.appendText("");
    area.appendText("frame=2\n");
    label.setText("Ready");
    EXPECT_EQ(fieldSpy.raised, 1);
    EXPECT_EQ(areaSpy.raised, 2);
    EXPECT_EQ(area.text(), "frame=1\nframe=2\n");
    EXPECT_EQ(labelSpy.raised, 0); // labels have no handler to raise
    EXPECT_EQ(labelSpy.heard, std::vector<ControlChange> { ControlChange::Value });
}

TEST(OtherControlsTest, ButtonSegmentsAndPages)
{
    PushButton button;
    SegmentedControl segments;
    PagePanel pages(nullptr, "pages", 3);
    Spy buttonSpy(button), segmentSpy(segments), pageSpy(pages);

    button.setEnabled(false);
    button.press();
    button.press();
    EXPECT_EQ(buttonSpy.raised, 2); // every press, enabled or not

    segments.setSegments({ "Thin", "Thick" });
    segments.setSelectedSegmentIndex(1);
    segments.setSelectedSegmentIndex(1);
    segments.setSelectedSegmentIndex(5);
    EXPECT_EQ(segments.selectedSegmentIndex(), -1);
    EXPECT_EQ(segmentSpy.raised, 2);

    pages.setPanelIndex(2);
    pages.setPanelIndex(2);
    pages.setPanelIndex(3); // no such page
    EXPECT_EQ(pages.panelIndex(), 2);
    EXPECT_EQ(pageSpy.raised, 1);
}

TEST(ListBoxTest, RowsCellsTagsAndSelection)
{
    ListBox list(nullptr, "batch", 3);
    Spy spy(list);
    list.addRow({ "clip.mov", "MOV" }, QStringLiteral("id-1"));
    list.addRow({ "song.wav", "MP3", "Ready", "extra cell dropped" });
    EXPECT_EQ(list.lastAddedRowIndex(), 1);
    EXPECT_EQ(list.cellText(0, 2), "");
    EXPECT_EQ(list.rowCells(1), (QStringList { "song.wav", "MP3", "Ready" }));
    EXPECT_EQ(list.rowTag(0).toString(), "id-1");

    list.setSelectedRowIndex(1);
    list.setSelectedRowIndex(1);
    EXPECT_EQ(spy.raised, 1);
    list.setCellText(1, 2, "Encoding");
    list.setCellText(1, 9, "no such column");
    EXPECT_EQ(list.cellText(1, 2), "Encoding");

    list.insertRow(0, { "new.mkv" });
    EXPECT_EQ(list.SelectedRowIndex(), 2);
    EXPECT_EQ(list.rowTag(1).toString(), "id-1");
    list.removeRow(2);
    EXPECT_EQ(list.SelectedRowIndex(), -1);
    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(spy.raised, 1);
}

TEST(ControlTest, ObserversHearTheFinalStateAndMayLeave)
{
    PopupMenu popup;
    fill(popup, { "a", "b", "c" });
    // The handler moves the selection on; observers see only where it ends.
    popup.setChangeHandler([&] {
        if (popup.SelectedRowIndex() == 1)
            popup.setSelectedRowIndex(2);
    });
    std::vector<int> seen;
    int id = 0;
    id = popup.addObserver([&](ControlChange) {
        seen.push_back(popup.SelectedRowIndex());
        if (popup.SelectedRowIndex() == 0)
            popup.removeObserver(id);
    });
    popup.setSelectedRowIndex(1);
    popup.setSelectedRowIndex(0);
    popup.setSelectedRowIndex(1);
    EXPECT_EQ(seen, (std::vector<int> { 2, 2, 0 }));

    bool destroyedHeard = false;
    {
        CheckBox box;
        box.addObserver([&](ControlChange c) { destroyedHeard = c == ControlChange::Destroyed; });
    }
    EXPECT_TRUE(destroyedHeard);
}

TEST(ListBoxTest, SeveralSelectedRowsKeepTheFirstAsSelectedRowIndex)
{
    ListBox list(nullptr, "batch");
    Spy spy(list);
    for (const char* name : { "a", "b", "c", "d" })
        list.addRow({ name });
    list.setSelected(2, true);
    list.setSelected(1, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_EQ(list.SelectedRowIndex(), 1);
    EXPECT_EQ(list.selectedRows(), QList<int>({ 1, 2 }));
    EXPECT_EQ(spy.raised, 2);

    // Removing the first selected row hands the part on; rows move with
    // their selection.
    list.removeRow(1);
    EXPECT_EQ(list.selectedRows(), QList<int>({ 1 }));
    EXPECT_EQ(list.SelectedRowIndex(), 1);
    list.insertRow(0, { "new" });
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.SelectedRowIndex(), 2);

    // Selecting one row alone clears the others.
    list.setSelected(0, true);
    list.setSelectedRowIndex(3);
    EXPECT_EQ(list.selectedRows(), QList<int>({ 3 }));
    list.setSelectedRowIndex(-1);
    EXPECT_EQ(list.SelCount(), 0);
}
