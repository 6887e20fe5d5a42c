// The two-way bindings of the headless controls to their widgets: what the
// code assigns shows in the widget without raising the handler twice, what
// the user does becomes one assignment, and a change touches only its widget.

#include "ui/kit/FormBinding.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/FormWindow.h"
#include "forms/kit/Label.h"
#include "forms/kit/ListBox.h"
#include "forms/kit/PagePanel.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/RadioGroup.h"
#include "forms/kit/SegmentedControl.h"
#include "forms/kit/SliderHUD.h"
#include "forms/kit/SliderHUDCenter.h"
#include "forms/kit/Switch.h"
#include "forms/kit/TextArea.h"
#include "forms/kit/TextField.h"
#include "ui/kit/WindowViews.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page to put widgets on, so that visibility works as in a window.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = std::make_unique<QWidget>();
        new QVBoxLayout(page.get());
    }
    template <class W, class... Args> W* place(Args&&... args)
    {
        auto* w = new W(std::forward<Args>(args)..., page.get());
        page->layout()->addWidget(w);
        return w;
    }
    std::unique_ptr<QWidget> page;
};

int countCalls(Control& c, int& counter)
{
    c.setChangeHandler([&counter] { ++counter; });
    return 0;
}

} // namespace

TEST_F(BindingTest, PopupMenuBothWaysWithoutEcho)
{
    PopupMenu popup;
    popup.addRows({ "H264", "H265", "PRORES" });
    popup.setSelectedRowIndex(1);
    int raised = 0;
    countCalls(popup, raised);
    auto* combo = place<QComboBox>();
    FormBinding::bind(popup, combo);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "H265");

    popup.setSelectedRowIndex(2); // code: the widget follows, one handler call
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(raised, 1);

    combo->setCurrentIndex(0); // as the user's choice arrives
    EXPECT_EQ(popup.SelectedRowIndex(), 0);
    EXPECT_EQ(raised, 2);

    // A handler that refuses the choice puts the widget back.
    popup.setChangeHandler([&] {
        if (popup.SelectedRowIndex() == 2)
            popup.setSelectedRowIndex(0);
    });
    combo->setCurrentIndex(2);
    EXPECT_EQ(popup.SelectedRowIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);

    // New rows replace the widget's rows; removing all shows no selection.
    QComboBox* before = combo;
    popup.removeAllRows();
    popup.addRows({ "AAC", "MP3" });
    EXPECT_EQ(combo, before);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(BindingTest, EnabledVisibleAndRowsTouchOnlyTheirWidget)
{
    PopupMenu first, second;
    first.addRows({ "a", "b" });
    second.addRows({ "x", "y" });
    second.setSelectedRowIndex(1);
    auto* firstCombo = place<QComboBox>();
    auto* secondCombo = place<QComboBox>();
    FormBinding::bind(first, firstCombo);
    FormBinding::bind(second, secondCombo);
    page->show();

    first.setEnabled(false);
    first.setVisible(false);
    first.addRow("c");
    EXPECT_FALSE(firstCombo->isEnabled());
    EXPECT_FALSE(firstCombo->isVisible());
    EXPECT_EQ(firstCombo->count(), 3);
    EXPECT_TRUE(secondCombo->isEnabled());
    EXPECT_TRUE(secondCombo->isVisible());
    EXPECT_EQ(secondCombo->currentIndex(), 1);

    first.setVisible(true);
    first.setEnabled(true);
    EXPECT_TRUE(firstCombo->isVisible());
    EXPECT_TRUE(firstCombo->isEnabled());
}

TEST_F(BindingTest, ComboBoxTypingAndPicking)
{
    ComboBox combo;
    combo.addRows({ "25", "29.97", "30" });
    int raised = 0;
    countCalls(combo, raised);
    auto* widget = place<QComboBox>();
    FormBinding::bind(combo, widget);
    page->show();

    widget->setCurrentIndex(1); // picked: one change
    EXPECT_EQ(combo.text(), "29.97");
    EXPECT_EQ(raised, 1);

    widget->lineEdit()->clear();
    QTest::keyClicks(widget->lineEdit(), "24");
    EXPECT_EQ(combo.text(), "24");
    EXPECT_EQ(combo.SelectedRowIndex(), -1);
    EXPECT_EQ(raised, 3); // one per keystroke

    combo.setText("50");
    EXPECT_EQ(widget->currentText(), "50");
    EXPECT_EQ(raised, 4);
}

TEST_F(BindingTest, CheckBoxSwitchAndRadioGroup)
{
    CheckBox check;
    check.setCaption("Fast start");
    Switch toggle;
    RadioGroup group;
    group.setCaptions({ "Bitrate", "Quality" });
    int checkRaised = 0, toggleRaised = 0;
    std::vector<int> radioRaised;
    countCalls(check, checkRaised);
    countCalls(toggle, toggleRaised);
    group.setChangeHandler([&] { radioRaised.push_back(group.selectedIndex()); });

    auto* box = place<QCheckBox>();
    auto* switchBox = place<QCheckBox>();
    auto* r0 = place<QRadioButton>();
    auto* r1 = place<QRadioButton>();
    FormBinding::bind(check, box);
    FormBinding::bind(toggle, switchBox);
    FormBinding::bind(group, { r0, r1 });
    page->show();
    EXPECT_EQ(box->text(), "Fast start");
    EXPECT_EQ(r1->text(), "Quality");

    box->click();
    EXPECT_TRUE(check.value());
    check.setValue(false);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(checkRaised, 2);

    toggle.setState(true);
    EXPECT_TRUE(switchBox->isChecked());
    EXPECT_EQ(toggleRaised, 1);

    r1->click();
    r0->click();
    EXPECT_EQ(group.selectedIndex(), 0);
    EXPECT_EQ(radioRaised, (std::vector<int> { 1, 0 })); // only the buttons turned on
    group.setSelectedIndex(-1); // code may turn all off
    EXPECT_FALSE(r0->isChecked());
    EXPECT_FALSE(r1->isChecked());
}

TEST_F(BindingTest, TextFieldAreaAndLabel)
{
    TextField field;
    TextArea area;
    Label label;
    int fieldRaised = 0;
    countCalls(field, fieldRaised);
    auto* edit = place<QLineEdit>();
    auto* plain = place<QPlainTextEdit>();
    auto* text = place<QLabel>();
    FormBinding::bind(field, edit);
    FormBinding::bind(area, plain);
    FormBinding::bind(label, text);
    page->show();

    QTest::keyClicks(edit, "-crf");
    EXPECT_EQ(field.text(), "-crf");
    EXPECT_EQ(fieldRaised, 4);
    field.setText("-preset slow");
    EXPECT_EQ(edit->text(), "-preset slow");
    EXPECT_EQ(fieldRaised, 5);

    area.appendText("frame=1\n");
    area.appendText("frame=2\n");
    EXPECT_EQ(plain->toPlainText(), "frame=1\nframe=2\n");
    plain->setPlainText("edited");
    EXPECT_EQ(area.text(), "edited");
    area.setReadOnly(true);
    EXPECT_TRUE(plain->isReadOnly());

    label.setText("Ready");
    EXPECT_EQ(text->text(), "Ready");
}

TEST_F(BindingTest, SliderShowsItsNumberAndTakesTheUsersMoves)
{
    SliderHUD slider;
    slider.setMinimum(0);
    slider.setMaximum(500);
    slider.setValue(150);
    int raised = 0;
    slider.setChangeHandler([&] {
        ++raised;
        slider.DisplayDeler = 100; // a handler may change the divider; the view shows it
    });
    auto* widget = place<QSlider>(Qt::Horizontal);
    auto* number = place<QLabel>();
    FormBinding::bind(slider, widget, number);
    EXPECT_EQ(widget->maximum(), 500);
    EXPECT_EQ(widget->value(), 150);

    slider.setValue(900);
    EXPECT_EQ(widget->value(), 500);
    EXPECT_EQ(number->text(), "5");
    EXPECT_EQ(raised, 1);

    widget->triggerAction(QAbstractSlider::SliderSingleStepSub); // a key press
    EXPECT_EQ(slider.value(), 499);
    EXPECT_EQ(number->text(), "4.99");
    EXPECT_EQ(raised, 2);

    SliderHUDCenter balance;
    balance.setMaximum(200);
    balance.setValue(40);
    balance.setSliderName("Balance");
    auto* centred = place<QSlider>(Qt::Horizontal);
    auto* centredNumber = place<QLabel>();
    FormBinding::bind(balance, centred, centredNumber);
    EXPECT_EQ(centredNumber->text(), "Balance -60");
}

TEST_F(BindingTest, ListBoxOnTreeAndListWidgets)
{
    ListBox list(nullptr, "batch", 2);
    list.setHeadings({ "File", "Status" });
    list.addRow({ "clip.mov", "Ready" });
    list.addRow({ "song.wav", "" });
    int raised = 0;
    countCalls(list, raised);
    auto* tree = place<QTreeWidget>();
    FormBinding::bind(list, tree);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->headerItem()->text(1), "Status");

    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(list.SelectedRowIndex(), 1);
    EXPECT_EQ(raised, 1);

    // A cell change keeps the items (and with them selection and scrolling).
    QTreeWidgetItem* item = tree->topLevelItem(1);
    list.setCellText(1, 1, "Encoding");
    EXPECT_EQ(tree->topLevelItem(1), item);
    EXPECT_EQ(item->text(1), "Encoding");
    EXPECT_EQ(tree->currentItem(), item);

    list.setSelectedRowIndex(0);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    list.removeAllRows();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(raised, 2);

    ListBox names;
    names.addRow({ "MOV" });
    names.addRow({ "MP4" });
    auto* listWidget = place<QListWidget>();
    FormBinding::bind(names, listWidget);
    listWidget->setCurrentRow(1);
    EXPECT_EQ(names.SelectedRowIndex(), 1);
    names.setCellText(0, 0, "MKV");
    EXPECT_EQ(listWidget->item(0)->text(), "MKV");
}

TEST_F(BindingTest, ButtonsSegmentsAndPages)
{
    PushButton button;
    button.setCaption("Start");
    int pressed = 0;
    countCalls(button, pressed);
    auto* push = place<QPushButton>();
    FormBinding::bind(button, push);
    page->show();
    EXPECT_EQ(push->text(), "Start");
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);

    SegmentedControl view;
    view.setSegments({ "Thin", "Thick" });
    view.setSelectedSegmentIndex(0);
    int viewRaised = 0;
    countCalls(view, viewRaised);
    auto* tabs = place<QTabBar>();
    FormBinding::bind(view, tabs);
    EXPECT_EQ(tabs->count(), 2);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(view.selectedSegmentIndex(), 1);
    EXPECT_EQ(viewRaised, 1);

    SegmentedControl mode;
    mode.setSegments({ "List", "Grid" });
    auto* b0 = place<QPushButton>();
    auto* b1 = place<QPushButton>();
    FormBinding::bind(mode, { b0, b1 });
    b1->click();
    EXPECT_EQ(mode.selectedSegmentIndex(), 1);
    mode.setSelectedSegmentIndex(0);
    EXPECT_TRUE(b0->isChecked());
    EXPECT_FALSE(b1->isChecked());

    PagePanel pages(nullptr, "pages", 3);
    auto* stack = place<QStackedWidget>();
    for (int i = 0; i < 3; ++i)
        stack->addWidget(new QWidget);
    FormBinding::bind(pages, stack);
    pages.setPanelIndex(2);
    EXPECT_EQ(stack->currentIndex(), 2);
}

TEST_F(BindingTest, EitherSideMayGoFirst)
{
    // The widget goes first: the control no longer reaches it.
    PopupMenu popup;
    popup.addRows({ "a", "b" });
    {
        QComboBox combo;
        FormBinding::bind(popup, &combo);
    }
    popup.setSelectedRowIndex(1);

    // The control goes first: the user's edits reach nothing.
    auto* edit = place<QLineEdit>();
    {
        TextField field;
        FormBinding::bind(field, edit);
    }
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(BindingTest, WindowViewFollowsItsForm)
{
    FormWindow form(QStringLiteral("WindowPreferences"));
    form.setTitle("Preferences");
    auto view = std::make_unique<QWidget>();
    FormBinding::bind(form, view.get());
    EXPECT_EQ(view->windowTitle(), "Preferences");
    EXPECT_FALSE(view->isVisible());
    form.show();
    EXPECT_TRUE(view->isVisible());
    view->close(); // the user closes it: the form is hidden, not gone
    EXPECT_FALSE(form.shown());
    EXPECT_FALSE(view->isVisible());
}

TEST_F(BindingTest, AViewStaysOpenWhenItsFormRefusesToClose)
{
    struct AskingWindow : FormWindow {
        AskingWindow()
            : FormWindow(QStringLiteral("AskingWindow"))
        {
        }
        bool refuse = false;
        int asked = 0;
        bool closeRequested(bool) override
        {
            ++asked;
            return refuse;
        }
    };
    const struct {
        const char* name;
        bool refuse;
        bool open; // form and view after the user's close
    } cases[] = { { "Cancel", true, true }, { "closed", false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AskingWindow form;
        form.refuse = c.refuse;
        auto view = std::make_unique<QWidget>();
        FormBinding::bind(form, view.get());
        form.show();
        ASSERT_TRUE(view->isVisible());
        EXPECT_EQ(view->close(), !c.open);
        EXPECT_EQ(form.asked, 1);
        EXPECT_EQ(form.shown(), c.open);
        EXPECT_EQ(view->isVisible(), c.open);
        // A later close the form allows hides both.
        form.refuse = false;
        view->close();
        EXPECT_FALSE(form.shown());
        EXPECT_FALSE(view->isVisible());
    }
}

TEST_F(BindingTest, ViewIsBuiltWhenTheWindowIsFirstShown)
{
    struct ExportWindow : FormWindow {
        ExportWindow()
            : FormWindow(QStringLiteral("ExportWindow"))
        {
        }
        CheckBox Overwrite { this, QStringLiteral("Overwrite") };
    };
    int built = 0;
    WindowViews::registerView("ExportWindow", [&built](FormWindow& form) {
        ++built;
        auto& w = static_cast<ExportWindow&>(form);
        auto* view = new QWidget;
        auto* box = new QCheckBox(view);
        box->setObjectName("Overwrite");
        FormBinding::bind(w.Overwrite, box);
        return view;
    });
    WindowViews::install();

    ExportWindow& form = FormWindow::instance<ExportWindow>();
    form.Overwrite.setValue(true); // headless until shown
    EXPECT_EQ(built, 0);
    EXPECT_EQ(WindowViews::viewOf(form), nullptr);

    form.show();
    form.hide();
    form.show();
    EXPECT_EQ(built, 1);
    QPointer<QWidget> view = WindowViews::viewOf(form);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->findChild<QCheckBox*>("Overwrite")->isChecked());

    FormWindow::destroyAllInstances();
    FormWindow::setViewMaker({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
}
