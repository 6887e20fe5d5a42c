// The main window's places, resize rules, fades, busy ring, splitter and
// drops, without a display.

#include "forms/kit/FadeModule.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/BatchListCells.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/SideBarHeader.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"

#include <gtest/gtest.h>

namespace {

class MainWindowLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Kleuren::resetToStartValues();
    }
    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
};

} // namespace

TEST_F(MainWindowLayoutTest, HomeScreenTargetIsPlacedFromItsOldSize)
{
    MainWindowForm& w = main();
    w.updateHomeScreen();
    EXPECT_EQ(w.frontscreenCanvas1.Left(), 475);
    EXPECT_EQ(w.frontscreenCanvas1.Top(), 281);
    EXPECT_EQ(w.frontscreenCanvas1.Width(), 234);
    EXPECT_EQ(w.frontscreenCanvas1.Height(), 234);
    // The second call places it from the new size.
    w.updateHomeScreen();
    EXPECT_EQ(w.frontscreenCanvas1.Left(), 418);
    EXPECT_EQ(w.frontscreenCanvas1.Top(), 224);
}

TEST_F(MainWindowLayoutTest, ResizeMovesTheRightColumnAndRecentresTheHomeScreen)
{
    MainWindowForm& w = main();
    w.PagePanelMainWindow.setPanelIndex(1);
    w.Event_Resizing(1450, 802);
    // The column keeps its width and follows the right edge; its pages grow.
    EXPECT_EQ(w.PagePanelRight.Left(), 1170);
    EXPECT_EQ(w.PagePanelRight.Width(), 280);
    EXPECT_EQ(w.PagePanelRight.Height(), 754);
    EXPECT_EQ(w.CanvasProgress8.Left(), 1218);
    EXPECT_EQ(w.filecountLabel.Left(), 1241);
    EXPECT_EQ(w.filecountLabel.Top(), 773);
    // The details pane and the splitter keep their distance from the bottom.
    EXPECT_EQ(w.ContainerDetails1.Top(), 382);
    EXPECT_EQ(w.ContainerDetails1.Height(), 420);
    EXPECT_EQ(w.CanvasHorizontalSplitter.Top(), 374);
    EXPECT_EQ(w.PagePanelThickAndThin.Height(), 374);
    // Home screen shown: the target follows the drag.
    EXPECT_EQ(w.frontscreenCanvas1.Width(), 267);
    // Never below the minimum size.
    w.Event_Resized(100, 100);
    EXPECT_EQ(w.WindowWidth(), 1240);
    EXPECT_EQ(w.WindowHeight(), 600);
}

// At the least size the batch list still shows a whole thick row above the
// details pane at its full height, the sidebar has room, and the divider
// moves both ways.
TEST_F(MainWindowLayoutTest, AtTheLeastSizeListSidebarAndDetailsAreUsable)
{
    MainWindowForm& w = main();
    w.Event_Resized(MainWindowForm::kMinimumWidth, MainWindowForm::kMinimumHeight);
    EXPECT_GE(w.PagePanelThickAndThin.Height(), BatchListCells::kThickRowHeight);
    EXPECT_EQ(w.ContainerDetails1.Height(), 420);
    EXPECT_EQ(w.ContainerDetails1.Top() + w.ContainerDetails1.Height(), MainWindowForm::kMinimumHeight);
    EXPECT_GE(w.filterStackView.Height(), 3 * SideBarHeader::kDesignedHeight);
    imSplitter& s = w.CanvasHorizontalSplitter;
    const qint64 top = s.Top();
    s.MoveSplitter(0, 40);
    EXPECT_EQ(s.Top(), top + 40);
    EXPECT_EQ(w.PagePanelThickAndThin.Height(), top + 40);
    s.MoveSplitter(0, -40);
    EXPECT_EQ(s.Top(), top);
}

TEST_F(MainWindowLayoutTest, ResizeKeepsTheRingAtAThirdOfTheColumn)
{
    MainWindowForm& w = main();
    w.Event_Resized(1350, 802);
    EXPECT_EQ(w.PagePanelRight.Height(), 754);
    EXPECT_EQ(w.CanvasProgress1.Top(), 251);
    EXPECT_EQ(w.CanvasProgress5.Top(), 375);
}

TEST_F(MainWindowLayoutTest, ResizeOnTheBatchPageLeavesTheHomeScreenAlone)
{
    MainWindowForm& w = main();
    w.PagePanelMainWindow.setPanelIndex(0);
    const qint64 side = w.frontscreenCanvas1.Width();
    w.Event_Resizing(1400, 900);
    EXPECT_EQ(w.frontscreenCanvas1.Width(), side);
}

TEST_F(MainWindowLayoutTest, RingRowsFollowThePanelHeight)
{
    struct Case {
        qint64 h, top, middle, bottom;
    };
    for (const Case& c : { Case { 654, 218, 280, 342 }, Case { 400, 133, 195, 257 } }) {
        SCOPED_TRACE(c.h);
        MainWindowForm& w = main();
        w.PagePanelRight.setHeight(c.h);
        w.placeProgressRing();
        for (int n : { 1, 2, 8 })
            EXPECT_EQ(w.CanvasProgress(n).Top(), c.top);
        for (int n : { 3, 7 })
            EXPECT_EQ(w.CanvasProgress(n).Top(), c.middle);
        for (int n : { 4, 5, 6 })
            EXPECT_EQ(w.CanvasProgress(n).Top(), c.bottom);
    }
}

TEST_F(MainWindowLayoutTest, SplitterMovesOnlyWithinItsLimits)
{
    MainWindowForm& w = main();
    imSplitter& s = w.CanvasHorizontalSplitter;
    ASSERT_TRUE(s.IsHorizontalSplitter());
    // It rises no further than where the window opens it: 702 − 428.
    s.setTop(277);
    s.MoveSplitter(0, -4);
    EXPECT_EQ(s.Top(), 277);
    s.MoveSplitter(0, -3);
    EXPECT_EQ(s.Top(), 274);
    s.setTop(299);
    s.MoveSplitter(0, 404); // beyond 702 + 20 − 20
    EXPECT_EQ(s.Top(), 299);
    s.MoveSplitter(0, 403);
    EXPECT_EQ(s.Top(), 702);
    s.setTop(690);
    s.MoveSplitter(0, 20); // no partial move
    EXPECT_EQ(s.Top(), 690);
}

TEST_F(MainWindowLayoutTest, SplitterCarriesTheTablesAndTheDetailsPane)
{
    MainWindowForm& w = main();
    imSplitter& s = w.CanvasHorizontalSplitter;
    QList<qint64> movedTo;
    s.SplitterMoved = [&](qint64, qint64 top) {
        movedTo << top;
        EXPECT_EQ(w.ContainerDetails1.Top(), 282); // the panes follow afterwards
    };
    s.MoveSplitter(0, 400);
    EXPECT_EQ(movedTo, QList<qint64> { 674 });
    EXPECT_EQ(w.PagePanelThickAndThin.Height(), 674);
    EXPECT_EQ(w.ContainerDetails1.Top(), 682);
    EXPECT_EQ(w.ContainerDetails1.Height(), 20);
    s.SplitterMoved = nullptr;
    s.MoveSplitter(0, -377);
    EXPECT_EQ(w.ContainerDetails1.Top(), 305);
    EXPECT_EQ(w.ContainerDetails1.Height(), 397);
    // A pointer that stands still moves nothing.
    s.MoveSplitter(0, 0);
    EXPECT_EQ(s.Top(), 297);
}

TEST_F(MainWindowLayoutTest, DockRemembersThePlaceAndUndockTellsOnce)
{
    MainWindowForm& w = main();
    imSplitter& s = w.CanvasHorizontalSplitter;
    s.setTop(299);
    QList<bool> docked, undocked;
    s.Docked = [&](bool before) { docked << before; };
    s.Undocked = [&](bool before) { undocked << before; };
    s.Dock(true); // the move to 30 is refused, yet the bar counts as docked
    EXPECT_EQ(s.Top(), 299);
    EXPECT_TRUE(s.IsDocked());
    EXPECT_EQ(s.IsDockedPosition(), imSplitter::DockedBefore);
    EXPECT_EQ(s.PositionBeforeDock(), 299);
    s.Dock(false);
    EXPECT_EQ(s.IsDockedPosition(), imSplitter::DockedBefore);
    s.Undock();
    EXPECT_FALSE(s.IsDocked());
    EXPECT_EQ(docked, QList<bool> { true });
    EXPECT_EQ(undocked, QList<bool> { true });
}

TEST_F(MainWindowLayoutTest, FadeShowsThePageWhenTheFaderFires)
{
    MainWindowForm& w = main();
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    w.PagePanelMainWindow.setPanelIndex(1);
    w.FadeAndChangePanel(0);
    EXPECT_EQ(w.PagePanelMainWindow.AlphaValue(), 0.0);
    EXPECT_EQ(w.PagePanelRight.AlphaValue(), 0.0);
    EXPECT_EQ(w.PagePanelMainWindow.panelIndex(), 1); // not yet
    EXPECT_EQ(w.TimerFader.RunMode(), TimerMode::Single);
    EXPECT_EQ(w.TimerFader.Period(), 500);
    // A later fade overwrites the target before the timer fires.
    w.FadeAndSwitchPanel(4);
    w.FadeAndChangePanel(0);
    w.TimerFader.tick();
    EXPECT_EQ(w.TimerFader.RunMode(), TimerMode::Off);
    EXPECT_EQ(w.PagePanelMainWindow.panelIndex(), 0);
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 1);
    EXPECT_EQ(w.PagePanelMainWindow.AlphaValue(), 1.0);
    EXPECT_EQ(w.PagePanelRight.AlphaValue(), 1.0);

    w.FadeAndChangePanel(1);
    w.TimerFader.tick();
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 0);
    // The drop-zone view leaves the right column on its page.
    w.PagePanelRight.setPanelIndex(2);
    w.FadeAndChangePanel(4);
    w.TimerFader.tick();
    EXPECT_EQ(w.PagePanelMainWindow.panelIndex(), 4);
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 2);
}

TEST_F(MainWindowLayoutTest, WithoutFFmpegTheRightColumnKeepsItsPage)
{
    MainWindowForm& w = main();
    w.PagePanelRight.setPanelIndex(3);
    w.FadeAndChangePanel(0);
    w.TimerFader.tick();
    EXPECT_EQ(w.PagePanelMainWindow.panelIndex(), 0);
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 3);
    // The toggle sends the user to the wizard's install page instead.
    w.PushButtonTBThickThin_Action(1);
    EXPECT_EQ(w.TimerFaderThickThin.RunMode(), TimerMode::Off);
    EXPECT_TRUE(FormWindow::instance<WindowIntroduction>().shown());
    EXPECT_EQ(FormWindow::instance<WindowIntroduction>().PagePanelIntroduction.panelIndex(), 1);
}

TEST_F(MainWindowLayoutTest, CompactOrFullToggleFadesTheTablesOnTheBatchPage)
{
    MainWindowForm& w = main();
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    w.PagePanelMainWindow.setPanelIndex(0);
    w.PushButtonTBThickThin_Action(1);
    EXPECT_EQ(Properties::ThickOrThin, 1);
    EXPECT_EQ(w.PagePanelThickAndThin.AlphaValue(), 0.0);
    EXPECT_EQ(w.HighlightRowLater.RunMode(), TimerMode::Single);
    EXPECT_EQ(w.HighlightRowLater.Period(), 500);
    w.TimerFaderThickThin.tick();
    EXPECT_EQ(w.PagePanelThickAndThin.panelIndex(), 1);
    // The thin rows are the batch list too: the item's settings show on the
    // right, not the welcome page.
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 1);
    w.PushButtonTBThickThin_Action(0);
    w.TimerFaderThickThin.tick();
    EXPECT_EQ(w.PagePanelThickAndThin.panelIndex(), 0);
    EXPECT_EQ(w.PagePanelRight.panelIndex(), 1);
    // Elsewhere only the choice is kept.
    w.PagePanelMainWindow.setPanelIndex(1);
    w.PushButtonTBThickThin_Action(1);
    EXPECT_EQ(w.TimerFaderThickThin.RunMode(), TimerMode::Off);
    EXPECT_EQ(Properties::ThickOrThin, 1);
}

TEST_F(MainWindowLayoutTest, BusyRingLightsOneSquareAfterTheOther)
{
    MainWindowForm& w = main();
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(w.CanvasProgress(n).AlphaValue(), 0.2);
    w.TimerBlockAnimation_Action();
    EXPECT_EQ(w.CanvasProgress1.AlphaValue(), 1.0);
    Properties::animCounter = 7;
    w.TimerBlockAnimation_Action();
    EXPECT_EQ(w.CanvasProgress8.AlphaValue(), 1.0);
    EXPECT_EQ(w.CanvasProgress7.AlphaValue(), 0.2);
    EXPECT_EQ(Properties::animCounter, 0);
    w.TimerBlockAnimation_Action();
    EXPECT_EQ(w.CanvasProgress1.AlphaValue(), 1.0);
    EXPECT_EQ(w.CanvasProgress8.AlphaValue(), 0.2);
    EXPECT_EQ(w.TimerBlockAnimation.Period(), 700);
}

TEST_F(MainWindowLayoutTest, DropsGoToTheImportExceptOnTheDropZoneView)
{
    MainWindowForm& w = main();
    QList<QList<FileRef>> received;
    w.ProccesDragItem = [&](const QList<FileRef>& items) { received << items; };
    const QList<FileRef> items { FileRef(QStringLiteral("/a/one.mov")), FileRef(QStringLiteral("/a/two.srt")),
        FileRef(QStringLiteral("/a/folder")) };
    Properties::mouserowDrag = 3;
    w.PagePanelMainWindow.setPanelIndex(4);
    w.Event_DropObject(items);
    EXPECT_TRUE(received.isEmpty());
    w.PagePanelMainWindow.setPanelIndex(1);
    EXPECT_TRUE(w.Event_DragEnter());
    w.Event_DropObject({});
    EXPECT_TRUE(received.isEmpty());
    w.Event_DropObject(items);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first(), items);
    EXPECT_EQ(Properties::mouserowDrag, -1);
}

TEST_F(MainWindowLayoutTest, TooltipWaitsAndCanBeCancelled)
{
    MainWindowForm& w = main();
    QStringList shown;
    w.ToolTipMethode = [&](const QString& text) { shown << text; };
    w.PushButtonTBThickThin_MouseEnter();
    EXPECT_EQ(w.ToolTipTimer.Period(), 1500);
    w.PushButtonTBThickThin_MouseExit();
    EXPECT_EQ(w.ToolTipTimer.RunMode(), TimerMode::Off);
    w.PushButtonTBThickThin_MouseEnter();
    w.ToolTipTimer.tick();
    EXPECT_EQ(shown, QStringList { QStringLiteral("Show batch view as compact or full.") });
    // Disabled: no tip.
    w.PushButtonTBThickThin.setEnabled(false);
    w.PushButtonTBThickThin_MouseEnter();
    EXPECT_EQ(w.ToolTipTimer.RunMode(), TimerMode::Off);
}

TEST_F(MainWindowLayoutTest, HomeScreenClickAddsFilesUnlessImporting)
{
    MainWindowForm& w = main();
    int dialogs = 0;
    w.AddFiles = [&] { ++dialogs; };
    Properties::isImportingFiles = true;
    w.frontscreenCanvas1_MouseUp();
    EXPECT_EQ(dialogs, 0);
    Properties::isImportingFiles = false;
    w.frontscreenCanvas1_MouseUp();
    EXPECT_EQ(dialogs, 1);
    w.PushButtonCancelImport.press();
    EXPECT_TRUE(Properties::cancelImportingFiles);
}
