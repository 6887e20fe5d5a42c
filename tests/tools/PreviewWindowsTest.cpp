// The preview window's button and timeline with the built-in player, and
// the player window's phases: preparing, playing and stopped, a preview of
// another item replacing a running one, and the failures of the preparation
// as the user sees them.

#include "core/Preferences.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/support/EncodeTestFixture.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "platform/AudioOutput.h"
#include "platform/Process.h"
#include "support/ScriptedDialogService.h"

namespace {

// A preparation whose state the test sets.
struct ScriptedPreparation : PreviewPreparation {
    struct Script {
        State state = State::Prepared;
        QString failure;
        int starts = 0;
    };
    explicit ScriptedPreparation(std::shared_ptr<Script> script)
        : m_script(std::move(script))
    {
    }
    void start() override { ++m_script->starts; }
    State state() const override { return m_script->state; }
    QString preparedCommand() const override
    {
        // Endless pictures into the pipe.
        return QStringLiteral("-f lavfi -i testsrc2=size=160x120:rate=25 -c:v mpeg4 -f nut pipe:1");
    }
    QString failureText() const override { return m_script->failure; }
    std::shared_ptr<Script> m_script;
};

class PreviewWindows : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg is needed";
        Properties::FFmpegPath = FileRef(QStringLiteral("ffmpeg"));
        WindowFFmpegPlayer::setPreparationMaker(
            [this](Integer) { return std::make_unique<ScriptedPreparation>(script); });
        WindowPreview::EncodeHooks hooks;
        hooks.startEncodingPreview = [this](Integer index) {
            ++starts;
            player().StartPreview(index, EncodeFunctions::previewDecoderCommand());
        };
        WindowPreview::setEncodeHooks(hooks);
        player().setPlayerParts([this] { return now; }, [] { return AudioOutput::createSilent(); });
    }
    void TearDown() override
    {
        if (FormWindow::hasInstance<WindowFFmpegPlayer>())
            player().StopPreview();
        WindowFFmpegPlayer::setPreparationMaker({});
        WindowPreview::setEncodeHooks({});
        EncodeTest::TearDown();
    }

    static WindowFFmpegPlayer& player() { return FormWindow::instance<WindowFFmpegPlayer>(); }
    // Ticks the player's timer until a frame shows.
    bool tickUntilAFrame()
    {
        return TestSupport::waitFor(
                   [] {
                       player().PlaybackTimer_Action();
                       return player().picture() == WindowFFmpegPlayer::Picture::Frame || !player().IsPlaying();
                   },
                   30000)
            && player().IsPlaying();
    }

    std::shared_ptr<ScriptedPreparation::Script> script = std::make_shared<ScriptedPreparation::Script>();
    int starts = 0;
    qint64 now = 1000000;
};

} // namespace

TEST_F(PreviewWindows, ThePreviewButtonStartsAndStopsTheBuiltInPlayer)
{
    const BatchItem item = addItem();
    Properties::selectedBatch = 0;
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    FormWindow::instance<WindowCropping>().ButtonPreview.setCaption(QStringLiteral("Preview"));
    preview.PushButtonPreview.press();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Stop");
    // Playing from the start, before any program runs.
    EXPECT_TRUE(player().IsPlaying());
    EXPECT_TRUE(player().preparing());
    EXPECT_EQ(player().picture(), WindowFFmpegPlayer::Picture::Black);
    EXPECT_EQ(item->StatusText, "Previewing");
    ASSERT_TRUE(tickUntilAFrame());
    EXPECT_EQ(script->starts, 1);
    const qint64 group = player().player()->processGroup();

    // Releasing the handle restarts the preview at the new place, once.
    preview.ContainerSlider5_MouseRelease();
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(Process::processGroupExists(group));
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Stop");
    EXPECT_TRUE(player().IsPlaying());
    ASSERT_TRUE(tickUntilAFrame());

    // The second press stops.
    preview.PushButtonPreview.press();
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(player().IsPlaying());
    EXPECT_FALSE(player().shown());
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Preview");
    EXPECT_EQ(FormWindow::instance<WindowCropping>().ButtonPreview.caption(), "Preview");
    EXPECT_FALSE(item->isPreview);

    // A release with nothing playing only moves the start.
    preview.ContainerSlider5_MouseRelease();
    EXPECT_EQ(starts, 2);
}

TEST_F(PreviewWindows, APreviewOfAnotherItemReplacesTheRunningOne)
{
    const BatchItem first = addItem(QStringLiteral("a.mov"));
    const BatchItem second = addItem(QStringLiteral("b.mov"));
    Preferences::shared().PrefSwitchShowPreviewBorder = false;
    player().StartPreview(0, EncodeFunctions::previewDecoderCommand());
    EXPECT_FALSE(player().borderless);
    ASSERT_TRUE(tickUntilAFrame());
    const qint64 group = player().player()->processGroup();
    FormWindow::instance<WindowPreview>().PushButtonPreview.setCaption(QStringLiteral("Stop"));

    Preferences::shared().PrefSwitchShowPreviewBorder = true;
    player().StartPreview(1, EncodeFunctions::previewDecoderCommand());
    EXPECT_TRUE(player().borderless) << "read at every start";
    EXPECT_FALSE(Process::processGroupExists(group));
    EXPECT_FALSE(first->isPreview);
    EXPECT_EQ(first->currentStatus(), batchObject::kStatusIdle);
    EXPECT_TRUE(second->isPreview);
    EXPECT_EQ(player().mBatchNumber, 1);
    EXPECT_EQ(FormWindow::instance<WindowPreview>().PushButtonPreview.caption(), "Stop") << "captions are kept";

    // Escape stops it; other keys are left alone.
    EXPECT_FALSE(player().VideoCanvas_KeyDown('a'));
    EXPECT_TRUE(player().IsPlaying());
    EXPECT_TRUE(player().VideoCanvas_KeyDown(27));
    EXPECT_FALSE(player().IsPlaying());
    EXPECT_EQ(player().mBatchNumber, -1);
    EXPECT_FALSE(second->isPreview);
}

TEST_F(PreviewWindows, APreparationThatFailsOrTakesTooLongEndsWithAMessage)
{
    const BatchItem item = addItem();
    const struct {
        const char* name;
        std::function<void()> happen;
        const char* message;
    } cases[] = {
        { "the analysis failed",
            [this] {
                script->state = PreviewPreparation::State::Failed;
                script->failure = QStringLiteral("Black detection failed");
            },
            "FFmpeg could not play this preview.\nBlack detection failed" },
        { "more than 60 s",
            [this] {
                script->state = PreviewPreparation::State::Running;
                now += WindowFFmpegPlayer::kPreparationLimitMicroseconds + 1;
            },
            "FFmpeg did not produce preview media within 60 seconds." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script->state = PreviewPreparation::State::Running;
        ScriptedDialogService dialogs;
        FormWindow::instance<WindowPreview>().PushButtonPreview.setCaption(QStringLiteral("Stop"));
        player().StartPreview(0, EncodeFunctions::previewDecoderCommand());
        player().PlaybackTimer_Action();
        EXPECT_TRUE(player().IsPlaying());
        c.happen();
        player().PlaybackTimer_Action();
        EXPECT_FALSE(player().IsPlaying());
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records().front().message, c.message);
        EXPECT_EQ(FormWindow::instance<WindowPreview>().PushButtonPreview.caption(), "Preview");
        EXPECT_FALSE(item->isPreview);
    }
}
