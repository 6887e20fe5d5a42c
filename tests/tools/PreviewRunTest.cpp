// The encode preview window with the built-in player, end to end: the item's
// compiled preview line of a two-second clip, prepared by the runner, piped
// into the decoder and played; closing the window ends every program of it.
// An outside player is run by argv on the preview file in the temporary
// folder and ended through its own process. And the window's refusals and
// its place on the timeline.

#include "core/Preferences.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowPreview.h"
#include "platform/AudioOutput.h"
#include "platform/Process.h"
#include "support/ScriptedDialogService.h"
#include "tools/PreviewRunFixture.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

class PreviewRunTest : public PreviewRunFixture {};

} // namespace

TEST_F(PreviewRunTest, TheCompiledLinePlaysInTheBuiltInPlayerAndClosingEndsIt)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const QString source = twoSecondClip();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = probedItem(source);

    WindowFFmpegPlayer& player = FormWindow::instance<WindowFFmpegPlayer>();
    player.setPlayerParts({}, [] { return AudioOutput::createSilent(); });
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    preview.show();
    preview.previewBatchnumber = 0;
    preview.Initiate();
    EXPECT_EQ(preview.timeCode, "0.2") << "the handle stands on frame 5";
    preview.CheckBoxMuteAudio.setValue(false);

    ScriptedDialogService dialogs;
    preview.PushButtonPreview.press();
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Stop");
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.shown());
    EXPECT_TRUE(item->isPreview);
    // The preview line writes to the pipe in a streamable format and never
    // beside the user's files.
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -ss 0.2 -i "))
        << item->encode_FFmpegCommandLine.toStdString();
    EXPECT_TRUE(item->encode_FFmpegCommandLine.endsWith(" -f nut pipe:1"));

    qint64 group = 0;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            if (player.player() && player.player()->processGroup() > 0)
                group = player.player()->processGroup();
            return player.picture() == WindowFFmpegPlayer::Picture::Frame || !player.IsPlaying();
        },
        60000))
        << item->EncodeTerminalOutput.toStdString();
    ASSERT_TRUE(dialogs.records().empty()) << dialogs.records().front().message.toStdString();
    EXPECT_FALSE(player.currentFrame().isNull());
    EXPECT_TRUE(item->EncodeTerminalOutput.contains(QStringLiteral(" | ")));
    EXPECT_TRUE(item->EncodeTerminalOutput.endsWith(QStringLiteral("pipe:1\n")));
    TestSupport::waitFor([&] { return player.player() && player.player()->audioBytes() > 0; }, 10000);
    ASSERT_TRUE(player.player());
    EXPECT_GT(player.player()->audioBytes(), 0u);
    ASSERT_GT(group, 0);
    EXPECT_TRUE(Process::processGroupExists(group));

    preview.close();
    EXPECT_FALSE(preview.shown());
    EXPECT_FALSE(player.shown());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Process::processGroupExists(group)) << "closing the window ends both programs";
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Preview");
    EXPECT_FALSE(item->isPreview);
    EXPECT_EQ(item->currentStatus(), batchObject::kStatusIdle);
    EXPECT_TRUE(QDir(Paths::temporaryFolder()).entryList({ "kivoset-preview-*.log" }).isEmpty());
    EXPECT_TRUE(QDir(folder + QStringLiteral("/out")).isEmpty(QDir::Files)) << "nothing in the user's folder";
}

TEST_F(PreviewRunTest, ThePreviewButtonRefusesWhatCannotBePreviewed)
{
    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    ScriptedDialogService dialogs;
    Properties::selectedBatch = -1;
    preview.PushButtonPreview.press();
    const BatchItem item = addItem();
    Properties::selectedBatch = 0;
    item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 1;
    preview.PushButtonPreview.press();
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records().at(0).message, "No batch file selected to preview\n\nPlease select a batchfile.");
    EXPECT_EQ(dialogs.records().at(1).message, "Preview is not available when 2-pass or 3-pass encoding is enabled.");
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Preview");
    EXPECT_FALSE(
        FormWindow::hasInstance<WindowFFmpegPlayer>() && FormWindow::instance<WindowFFmpegPlayer>().IsPlaying());
}

TEST_F(PreviewRunTest, TheStartFollowsTheHandleInSecondsWithAPoint)
{
    const struct {
        double frame;
        double rate;
        const char* text;
    } cases[] = {
        { 5, 25, "0.2" }, { 1537.9, 25, "61.48" }, { 1, 29.97, "0.033367" },
        { 100, 23.976, "4.166834" }, // 4 s and the 4th frame of the 5th
        { 5, 0, "0.2" }, // no frame rate: timed at 25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WindowPreview::timeCodeText(c.frame, c.rate), c.text);
    }
}

TEST_F(PreviewRunTest, AnOutsidePlayerIsStartedByArgvAndStoppedByItsProcess)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const QString source = twoSecondClip();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = probedItem(source);
    // A stand-in for mpv: notes its process id and what it was given, then
    // plays on until it is ended.
    const QString marker = folder + QStringLiteral("/player.txt");
    const QString mpv = TestSupport::writeScript(
        folder + QStringLiteral("/bin/mpv"), QStringLiteral("echo $$ \"$@\" > '%1'\nexec sleep 100\n").arg(marker));
    Properties::MPVFolder = FileRef(mpv);
    Preferences::shared().PrefPreviewPlayer = 4; // "MPV Player"

    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    preview.show();
    preview.Initiate();
    preview.PushButtonPreview.press();
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Stop");
    EXPECT_TRUE(preview.ProgressBar1.visible()) << "the preview is being encoded";
    preview.PushButtonPreview.press(); // ignored while it is encoded
    ASSERT_TRUE(TestSupport::waitFor([&] { return QFile::exists(marker) && !preview.ProgressBar1.visible(); }, 60000));
    TestSupport::waitFor([&] { return QFile(marker).size() > 0; }, 5000);
    QFile noted(marker);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const QStringList words = QString::fromUtf8(noted.readAll()).trimmed().split(QLatin1Char(' '));
    ASSERT_GE(words.size(), 3);
    const pid_t pid = words.first().toInt();
    const QString file = words.last();
    EXPECT_EQ(words.at(1), "--loop");
    EXPECT_TRUE(file.startsWith(Paths::temporaryFolder())) << "the preview file is not in the user's folder";
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(::kill(pid, 0), 0);

    // The second press stops the player the preview started, and its file.
    preview.PushButtonPreview.press();
    EXPECT_EQ(preview.PushButtonPreview.caption(), "Preview");
    EXPECT_TRUE(TestSupport::waitFor([&] { return ::kill(pid, 0) != 0; }, 10000)) << "the player still runs";
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(item->Engine.isAbsent());
    EXPECT_FALSE(item->isPreview);
    // The stopped preview's engine let go of the item at once: it can be
    // previewed or encoded again.
    EXPECT_FALSE(EncodeFunctions::itemIsBusy(*item));
    EXPECT_TRUE(QDir(folder + QStringLiteral("/out")).isEmpty(QDir::Files));
}
