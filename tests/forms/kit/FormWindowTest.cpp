// Shared window instances, a loader that fills a window under the editing
// guard, and the messages a window sends through the dialog service.

#include "forms/kit/FormWindow.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/SliderHUD.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A small settings window as the program's windows are built: controls that
// store their value unless a loader is filling them, and a handler that asks
// the user first.
struct Settings {
    qint64 codec = 0;
    qint64 quality = 23;
    bool fastStart = false;
};

class DemoSettingsWindow : public FormWindow {
public:
    DemoSettingsWindow()
        : FormWindow(QStringLiteral("DemoSettingsWindow"))
    {
        ++constructed;
        VideoCodec.addRows({ "H264", "H265", "PRORES" });
        VideoQuality.setMinimum(0);
        VideoQuality.setMaximum(51);
        VideoCodec.setChangeHandler([this] { VideoCodecChanged(); });
        VideoQuality.setChangeHandler([this] {
            if (!Properties::dontChange)
                settings.quality = VideoQuality.value();
        });
        FastStart.setChangeHandler([this] {
            if (!Properties::dontChange)
                settings.fastStart = FastStart.value();
        });
    }

    PopupMenu VideoCodec { this, QStringLiteral("VideoCodec") };
    SliderHUD VideoQuality { this, QStringLiteral("VideoQuality") };
    CheckBox FastStart { this, QStringLiteral("FastStart") };

    Settings settings;
    int opened = 0;
    static inline int constructed = 0;

    void load(const Settings& from, bool failHalfway = false)
    {
        const DontChangeGuard guard;
        VideoCodec.setSelectedRowIndex(int(from.codec));
        if (failHalfway)
            throw std::runtime_error("unreadable item");
        VideoQuality.setValue(from.quality);
        FastStart.setValue(from.fastStart);
    }

protected:
    void Event_Open() override { ++opened; }

private:
    void VideoCodecChanged()
    {
        if (Properties::dontChange)
            return;
        if (VideoCodec.text() == "PRORES"
            && !DialogService::question("ProRes files are large.", "Do you want to use ProRes?", "Use ProRes")) {
            VideoCodec.setSelectedRowIndex(int(settings.codec));
            return;
        }
        settings.codec = VideoCodec.SelectedRowIndex();
    }
};

class FormWindowTest : public ::testing::Test {
protected:
    void TearDown() override { FormWindow::destroyAllInstances(); }
};

} // namespace

TEST_F(FormWindowTest, OneSharedInstanceCreatedHiddenOnFirstUse)
{
    DemoSettingsWindow::constructed = 0;
    EXPECT_FALSE(FormWindow::hasInstance<DemoSettingsWindow>());
    DemoSettingsWindow& w = FormWindow::instance<DemoSettingsWindow>();
    EXPECT_EQ(&w, &FormWindow::instance<DemoSettingsWindow>());
    EXPECT_EQ(DemoSettingsWindow::constructed, 1);
    EXPECT_EQ(w.opened, 1);
    EXPECT_FALSE(w.shown());

    int shownChanges = 0;
    w.addObserver([&](FormWindowChange c) { shownChanges += c == FormWindowChange::Shown; });
    w.show();
    w.show();
    w.close(); // a shared window is only hidden
    EXPECT_EQ(shownChanges, 2);
    EXPECT_EQ(&w, &FormWindow::instance<DemoSettingsWindow>());

    EXPECT_EQ(w.controls().size(), 3u);
    EXPECT_EQ(w.control("VideoQuality"), &w.VideoQuality);
    EXPECT_EQ(w.control("NoSuchControl"), nullptr);

    FormWindow::destroyAllInstances();
    EXPECT_FALSE(FormWindow::hasInstance<DemoSettingsWindow>());
}

TEST_F(FormWindowTest, LoaderFillsControlsWithoutStoringAndRestoresTheGuard)
{
    DemoSettingsWindow& w = FormWindow::instance<DemoSettingsWindow>();
    w.load({ 1, 30, true });
    EXPECT_FALSE(Properties::dontChange);
    EXPECT_EQ(w.VideoCodec.text(), "H265");
    EXPECT_EQ(w.VideoQuality.value(), 30);
    EXPECT_EQ(w.settings.quality, 23); // the handlers ran but stored nothing

    // A loader that fails half-way still clears the flag.
    EXPECT_THROW(w.load({ 0, 10, false }, true), std::runtime_error);
    EXPECT_FALSE(Properties::dontChange);
    // Nested loaders restore the outer value, not false.
    {
        const DontChangeGuard outer;
        w.load({ 2, 40, false });
        EXPECT_TRUE(Properties::dontChange);
    }
    EXPECT_FALSE(Properties::dontChange);

    // The user's own change, also while the window is hidden, is stored.
    w.VideoQuality.setValue(60);
    EXPECT_EQ(w.settings.quality, 51);
    w.FastStart.setEnabled(false);
    w.FastStart.setValue(false);
    EXPECT_FALSE(w.settings.fastStart);
}

TEST_F(FormWindowTest, QuestionsAreScriptedAndRecorded)
{
    DemoSettingsWindow& w = FormWindow::instance<DemoSettingsWindow>();
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Cancel);
    dialogs.answer(DialogButton::Action);

    w.VideoCodec.setString("prores"); // refused: back to the stored codec
    EXPECT_EQ(w.VideoCodec.SelectedRowIndex(), 0);
    EXPECT_EQ(w.settings.codec, 0);
    w.VideoCodec.setSelectedRowIndex(2);
    EXPECT_EQ(w.settings.codec, 2);

    ASSERT_EQ(dialogs.records().size(), 2u);
    const auto& asked = dialogs.records().front();
    EXPECT_EQ(asked.dialog.message, "ProRes files are large.");
    EXPECT_EQ(asked.dialog.explanation, "Do you want to use ProRes?");
    EXPECT_EQ(asked.dialog.actionCaption, "Use ProRes");
    EXPECT_TRUE(asked.dialog.cancelVisible);
    EXPECT_EQ(asked.dialog.icon, DialogIcon::Caution);
    EXPECT_FALSE(dialogs.answersLeft());
}

TEST(DialogServiceTest, RecorderInstallsItselfAndFallbackCancels)
{
    {
        ScriptedDialogService dialogs;
        DialogService::message("FFmpeg could not read file clip.mov");
        dialogs.answerFile("/tmp/out.mov");
        dialogs.answerFiles({});
        FileChooserRequest save;
        save.kind = FileChooserKind::SaveFile;
        save.title = "Save As";
        save.proposedName = "clip.mov";
        EXPECT_EQ(DialogService::chooseFile(save), "/tmp/out.mov");
        EXPECT_EQ(DialogService::chooseFile(save), ""); // cancelled
        EXPECT_EQ(dialogs.messages(), QStringList { "FFmpeg could not read file clip.mov" });
        EXPECT_EQ(dialogs.records().at(1).chooser.proposedName, "clip.mov");
    }
    // Nothing installed: questions are answered as cancelled, choosers give nothing.
    EXPECT_FALSE(DialogService::question("Remove all?", "", "Remove"));
    EXPECT_TRUE(DialogService::current().chooseFiles({}).isEmpty());
}
