// The buttons of the details view: reveal, media information, preview, the
// ffmpeg output and start/unqueue/cancel, on the selected item.

#include "encode/support/EncodeTestFixture.h"

#include "forms/main/ContainerDetails.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/tools/WindowPreview.h"
#include "forms/tools/WindowTrimmingNew.h"
#include "support/ScriptedDialogService.h"
#include "support/SystemActionsRecorder.h"
#include "tools/DetailsActions.h"

namespace {

class DetailsActionsTest : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        for (const char* name : { "a.mov", "b.mov" }) {
            BatchItem item = addItem(QString::fromLatin1(name));
            touch(item->sourcePath.path());
            item->PlayTime = QStringLiteral("00:00:10");
            item->VideoFPS = QStringLiteral("25 fps");
            auto* terminal = new TerminalWindow();
            item->newTerminalWindows = ObjectRef::adopt(terminal);
        }
        main().populateBatchListbox();
        DetailsActions::install();
        Properties::selectedBatch = 1;
    }

    static MainWindowForm& main() { return FormWindow::instance<MainWindowForm>(); }
    static ContainerDetails& details() { return FormWindow::instance<ContainerDetails>(); }
    static BatchItem item(int i) { return Properties::batchList.at(i); }

    SystemActionsRecorder system;
};

} // namespace

TEST_F(DetailsActionsTest, RevealSourceAndOutput)
{
    details().PushButtonFinder.press();
    EXPECT_EQ(system.calls, QStringList { QStringLiteral("reveal ") + item(1)->sourcePath.path() });
    EXPECT_EQ(main().NSTableViewThin.SelectedRowIndex(), 1);

    // No output file yet, then one that does not exist: nothing.
    system.calls.clear();
    details().ButtonFindConvertedFile.press();
    item(1)->outputFile = FileRef(folder + QStringLiteral("/out/b.mp4"));
    details().ButtonFindConvertedFile.press();
    EXPECT_TRUE(system.calls.isEmpty());
    touch(item(1)->outputFile.path());
    details().ButtonFindConvertedFile.press();
    EXPECT_EQ(system.calls, QStringList { QStringLiteral("reveal ") + folder + QStringLiteral("/out/b.mp4") });

    // A converting item is left alone.
    system.calls.clear();
    item(1)->setConverting(true);
    details().PushButtonFinder.press();
    details().ButtonFindConvertedFile.press();
    EXPECT_TRUE(system.calls.isEmpty());
}

TEST_F(DetailsActionsTest, MoreInfoOpensTheSourceReport)
{
    const size_t before = WindowMediaInfo::openWindows().size();
    details().PushButtonDetailsMoreInfo.press();
    ASSERT_EQ(WindowMediaInfo::openWindows().size(), before + 1);
    EXPECT_EQ(WindowMediaInfo::openWindows().back()->title(), ShellWords::escape(item(1)->sourcePath.path()));

    item(1)->setConverting(true);
    details().PushButtonDetailsMoreInfo.press();
    EXPECT_EQ(WindowMediaInfo::openWindows().size(), before + 1);
}

TEST_F(DetailsActionsTest, PreviewDeletesTheOldFrameAndLoadsTheItem)
{
    const QString frame = QDir(Paths::temporaryFolder()).filePath(QStringLiteral("thumbnail.bmp"));
    touch(frame);
    details().PushButtonDetailsPreview.press();
    EXPECT_FALSE(QFile::exists(frame));
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    EXPECT_TRUE(preview.shown());
    EXPECT_EQ(preview.previewBatchnumber, 1);
    // The timeline covers the item's source: 10 s at 25 fps.
    EXPECT_EQ(preview.ContainerSlider5.mVideoPath, ShellWords::escape(item(1)->sourcePath.path()));
    EXPECT_EQ(preview.ContainerSlider5.mFrameRate, 25);
    EXPECT_EQ(preview.ContainerSlider5.mDuration, 250);
}

TEST_F(DetailsActionsTest, FFmpegLogShowsTheTerminalAlsoWhileConverting)
{
    item(1)->setConverting(true);
    details().PushButton2.press();
    EXPECT_TRUE(item(1)->newTerminalWindows.as<TerminalWindow>()->shown());
    EXPECT_FALSE(item(0)->newTerminalWindows.as<TerminalWindow>()->shown());
}

TEST_F(DetailsActionsTest, StartUnqueueAndCancel)
{
    // Idle: the start timer is armed once; the Option key asks for the editor.
    details().OptionKeyHeld = true;
    details().PushButtonDetailStart.press();
    EXPECT_EQ(main().StartEncodingTimer.RunMode(), TimerMode::Single);
    EXPECT_TRUE(Properties::showCommandlineEditing);
    main().StartEncodingTimer.setRunMode(TimerMode::Off);

    // Queued: back to idle at once, nothing started.
    details().OptionKeyHeld = false;
    item(1)->setStatus(batchObject::kStatusQueued);
    details().PushButtonDetailStart.press();
    EXPECT_FALSE(Properties::showCommandlineEditing);
    EXPECT_EQ(item(1)->currentStatus(), batchObject::kStatusIdle);
    EXPECT_EQ(main().StartEncodingTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(main().filecountLabel.text(), QStringLiteral("2 Files     0 Queued"));

    // Encoding: asked to stop, the settings page comes back.
    item(1)->setStatus(batchObject::kStatusEncoding);
    item(1)->setConverting(true);
    main().PagePanelRight.setPanelIndex(2);
    details().PushButtonDetailStart.press();
    EXPECT_EQ(item(1)->currentStatus(), batchObject::kStatusStopRequested);
    EXPECT_EQ(item(1)->statusText(), QStringLiteral("Canceling.."));
    EXPECT_EQ(main().PagePanelRight.panelIndex(), 1);
    EXPECT_EQ(details().PushButtonDetailStart.caption(), QStringLiteral("Cancel"));

    // A stop still pending: no second start while the engine ends.
    details().PushButtonDetailStart.press();
    EXPECT_EQ(main().StartEncodingTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(item(1)->currentStatus(), batchObject::kStatusStopRequested);
}

TEST_F(DetailsActionsTest, WithoutSelectionOnlyTheSelectionIsRefreshed)
{
    FormWindow::instance<WindowTrimmingNew>().show();
    main().NSTableViewThin.setSelectedRowIndex(0);
    Properties::selectedBatch = -1;
    const size_t infos = WindowMediaInfo::openWindows().size();
    for (PushButton* button : { &details().PushButtonDetailsPreview, &details().PushButtonFinder,
             &details().PushButton2, &details().PushButtonDetailStart, &details().PushButtonDetailsMoreInfo,
             &details().ButtonFindConvertedFile })
        button->press();
    EXPECT_FALSE(FormWindow::instance<WindowTrimmingNew>().shown());
    EXPECT_EQ(main().NSTableViewThin.SelectedRowIndex(), -1);
    EXPECT_FALSE(FormWindow::hasInstance<WindowPreview>() && FormWindow::instance<WindowPreview>().shown());
    EXPECT_EQ(main().StartEncodingTimer.RunMode(), TimerMode::Off);
    EXPECT_EQ(WindowMediaInfo::openWindows().size(), infos);
    EXPECT_TRUE(system.calls.isEmpty());
}

TEST_F(DetailsActionsTest, PresetFieldOpensTheMenuAtItsPlace)
{
    QList<QList<Integer>> calls;
    details().Show_Codec_Menu = [&](Integer offset, Integer x, Integer y) { calls << QList<Integer> { offset, x, y }; };
    details().CanvasDetailedPreset_MouseUp();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][0], 1);
    EXPECT_EQ(calls[0][1], details().CanvasDetailedPreset.Left());
    EXPECT_EQ(calls[0][2], main().ContainerDetails1.Top() + details().CanvasDetailedPreset.Top());
}
