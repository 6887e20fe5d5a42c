// The Preview buttons of the four editors (crop, overlay, logo removal,
// colour), end to end with the real ffmpeg: a press plays the editor's item
// from the editor's time in the built-in player, releasing the editor's time
// slider restarts the playback at the new time, and closing the editor ends
// every program of it. The refusals are the same in every editor, and the
// button is only offered with the built-in player.

#include "core/Preferences.h"
#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowFFmpegPlayer.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "model/FilterObject.h"
#include "platform/AudioOutput.h"
#include "platform/Process.h"
#include "support/ScriptedDialogService.h"
#include "tools/PreviewRunFixture.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

// One editor as the tests drive it.
struct Editor {
    const char* name;
    FormWindow* window = nullptr;
    PushButton* button = nullptr;
    std::function<bool()> press;
    // Moves the time slider to `frame` and lets go of it.
    std::function<void(double frame)> release;
    std::function<QString()> timeCode;
};

class EditorPreviewRunTest : public PreviewRunFixture {
protected:
    // The four editors, each opened (shown) for `item`.
    std::vector<Editor> editors(const BatchItem& item)
    {
        std::vector<Editor> all;
        {
            auto& w = FormWindow::instance<WindowCropping>();
            w.show();
            w.loadFilter(item, -1);
            all.push_back({ "crop", &w, &w.ButtonPreview, [&w] { return w.ButtonPreview_MouseDown(); },
                [&w](double frame) {
                    w.ContainerSlider3.mFrameRate = 25;
                    w.ContainerSlider3.mStartTime = frame;
                    w.ContainerSlider3_MouseRelease();
                },
                [&w] { return w.timeCode; } });
        }
        auto rectEditor = [&](const char* name, RectEditorWindow& w) {
            w.show();
            w.setTarget(item, -1);
            all.push_back({ name, &w, &w.ButtonPreview, [&w] { return w.ButtonPreview_MouseDown(); },
                [&w](double frame) {
                    w.ContainerSlider4.mFrameRate = 25;
                    w.ContainerSlider4.mStartTime = frame;
                    w.ContainerSlider4_MouseRelease();
                },
                [&w] { return w.timeCode; } });
        };
        rectEditor("overlay", FormWindow::instance<WindowOverlay>());
        rectEditor("logo", FormWindow::instance<WindowDelogo>());
        {
            // The colour window is the item's own, editing its colour row.
            auto filter = std::make_shared<FilterObject>();
            filter->filterType = QStringLiteral("ImageFX");
            item->EncodeFilterObjects.push_back(filter);
            item->ColorAdjustmentWindow = ObjectRef::adopt(new WindowColorAdjustments);
            auto* w = item->ColorAdjustmentWindow.as<WindowColorAdjustments>();
            w->setEditedFilter(item, qint64(item->EncodeFilterObjects.size()) - 1);
            w->show();
            all.push_back({ "colour", w, &w->ButtonPreview, [w] { return w->ButtonPreview_MouseDown(); },
                [w](double frame) {
                    w->ContainerSlider2.mFrameRate = 25;
                    w->ContainerSlider2.mStartTime = frame;
                    w->ContainerSlider2_MouseRelease();
                },
                [w] { return w->timeCode; } });
        }
        return all;
    }
};

// Waits for the first frame of the built-in player; the process group of its
// two programs, or 0 when it did not play.
qint64 waitForFrame(WindowFFmpegPlayer& player)
{
    qint64 group = 0;
    TestSupport::waitFor(
        [&] {
            if (player.player() && player.player()->processGroup() > 0)
                group = player.player()->processGroup();
            return player.picture() == WindowFFmpegPlayer::Picture::Frame || !player.IsPlaying();
        },
        60000);
    return player.picture() == WindowFFmpegPlayer::Picture::Frame ? group : 0;
}

} // namespace

TEST_F(EditorPreviewRunTest, EachEditorPlaysFromItsTimeRestartsOnReleaseAndEndsEverythingOnClose)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const QString source = twoSecondClip();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = probedItem(source);
    WindowFFmpegPlayer& player = FormWindow::instance<WindowFFmpegPlayer>();
    player.setPlayerParts({}, [] { return AudioOutput::createSilent(); });
    ScriptedDialogService dialogs;
    // The preview window's mute is off: only the colour window mutes.
    FormWindow::instance<WindowPreview>().CheckBoxMuteAudio.setValue(false);

    for (const Editor& editor : editors(item)) {
        SCOPED_TRACE(editor.name);
        Properties::DonUseAudioForPreview = false;

        // A release with nothing playing only moves the editor's time.
        editor.release(10);
        EXPECT_EQ(editor.timeCode(), "0.4");
        EXPECT_FALSE(player.IsPlaying());

        EXPECT_TRUE(editor.press());
        EXPECT_EQ(editor.button->caption(), "Stop");
        EXPECT_TRUE(item->isPreview);
        EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -ss 0.4 -i "))
            << item->encode_FFmpegCommandLine.toStdString();
        const qint64 first = waitForFrame(player);
        ASSERT_GT(first, 0) << item->EncodeTerminalOutput.toStdString();
        ASSERT_TRUE(dialogs.records().empty()) << dialogs.records().front().message.toStdString();
        EXPECT_FALSE(player.currentFrame().isNull());
        EXPECT_EQ(item->encode_FFmpegCommandLine.contains(" -an "), std::string(editor.name) == "colour")
            << "the colour window's playback is silent";

        // Letting go of the slider plays from the new time; the programs of
        // the earlier run are gone.
        editor.release(25);
        EXPECT_EQ(editor.timeCode(), "1");
        EXPECT_EQ(editor.button->caption(), "Stop");
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -ss 1 -i "))
            << item->encode_FFmpegCommandLine.toStdString();
        EXPECT_FALSE(Process::processGroupExists(first));
        const qint64 second = waitForFrame(player);
        ASSERT_GT(second, 0) << item->EncodeTerminalOutput.toStdString();
        EXPECT_TRUE(Process::processGroupExists(second));

        editor.window->close();
        EXPECT_FALSE(editor.window->shown());
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_FALSE(player.shown());
        EXPECT_FALSE(Process::processGroupExists(second)) << "closing the editor ends both programs";
        EXPECT_EQ(editor.button->caption(), "Preview");
        EXPECT_FALSE(item->isPreview);
        EXPECT_FALSE(Properties::DonUseAudioForPreview);
    }
    EXPECT_TRUE(QDir(folder + QStringLiteral("/out")).isEmpty(QDir::Files)) << "nothing in the user's folder";
}

TEST_F(EditorPreviewRunTest, AnotherEditorsPlaybackIsStoppedByAPressAndNothingNewStarts)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const QString source = twoSecondClip();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = probedItem(source);
    WindowFFmpegPlayer& player = FormWindow::instance<WindowFFmpegPlayer>();
    player.setPlayerParts({}, [] { return AudioOutput::createSilent(); });
    const std::vector<Editor> all = editors(item);
    const Editor& overlay = all.at(1);
    const Editor& colour = all.at(3);

    // A slider that has reported no time yet plays from the start.
    ASSERT_TRUE(overlay.timeCode().isEmpty());
    EXPECT_TRUE(overlay.press());
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -ss 0 -i ")) << item->encode_FFmpegCommandLine.toStdString();
    const qint64 group = waitForFrame(player);
    ASSERT_GT(group, 0) << item->EncodeTerminalOutput.toStdString();
    EXPECT_TRUE(colour.press());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Process::processGroupExists(group));
    EXPECT_EQ(overlay.button->caption(), "Preview");
    EXPECT_EQ(colour.button->caption(), "Preview");
    EXPECT_FALSE(item->isPreview);
}

TEST_F(EditorPreviewRunTest, ClosingAnEditorEndsItsPreviewInAnOutsidePlayer)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")) || !TestSupport::haveProgram(QStringLiteral("ffprobe")))
        GTEST_SKIP() << "ffmpeg and ffprobe are needed";
    const QString source = twoSecondClip();
    ASSERT_FALSE(source.isEmpty());
    const BatchItem item = probedItem(source);
    // A stand-in for mpv: notes its process id and what it was given, then
    // plays on until it is ended.
    const QString marker = folder + QStringLiteral("/player.txt");
    Properties::MPVFolder = FileRef(TestSupport::writeScript(
        folder + QStringLiteral("/bin/mpv"), QStringLiteral("echo $$ \"$@\" > '%1'\nexec sleep 100\n").arg(marker)));
    const std::vector<Editor> all = editors(item);
    const Editor& logo = all.at(2);
    logo.release(10);
    // The preferences chose the outside player while the window was up.
    Preferences::shared().PrefPreviewPlayer = 4; // "MPV Player"

    EXPECT_FALSE(logo.press()) << "an outside player's press is not the built-in player's";
    EXPECT_EQ(logo.button->caption(), "Stop");
    EXPECT_TRUE(item->encode_FFmpegCommandLine.contains(" -ss 0.4 -i "))
        << item->encode_FFmpegCommandLine.toStdString();
    ASSERT_TRUE(TestSupport::waitFor([&] { return QFile(marker).size() > 0; }, 60000));
    QFile noted(marker);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const QStringList words = QString::fromUtf8(noted.readAll()).trimmed().split(QLatin1Char(' '));
    ASSERT_GE(words.size(), 2);
    const pid_t pid = words.first().toInt();
    const QString file = words.last();
    ASSERT_EQ(::kill(pid, 0), 0);

    logo.window->close();
    EXPECT_TRUE(TestSupport::waitFor([&] { return ::kill(pid, 0) != 0; }, 10000)) << "the player still runs";
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(item->Engine.isAbsent());
    EXPECT_FALSE(item->isPreview);
    EXPECT_EQ(logo.button->caption(), "Preview");
    EXPECT_TRUE(QDir(folder + QStringLiteral("/out")).isEmpty(QDir::Files));
}

TEST_F(EditorPreviewRunTest, EveryEditorRefusesWhatCannotBePreviewedAndFollowsThePlayerChoice)
{
    const BatchItem item = addItem();
    Properties::selectedBatch = 0;
    const std::vector<Editor> all = editors(item);
    ScriptedDialogService dialogs;
    for (const Editor& editor : all) {
        SCOPED_TRACE(editor.name);
        item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 2;
        EXPECT_FALSE(editor.press());
        // An item that has left the list cannot be previewed.
        Properties::batchList.clear();
        EXPECT_FALSE(editor.press());
        Properties::batchList = { item };
        item->EncodeGeneralObject.front()->EncodeOption_XPassEncoding = 0;
        EXPECT_EQ(editor.button->caption(), "Preview");
        EXPECT_FALSE(item->isPreview);

        // The button is offered with the built-in player only.
        editor.window->hide();
        Preferences::shared().PrefPreviewPlayer = 4;
        editor.window->show();
        EXPECT_FALSE(editor.button->visible());
        editor.window->hide();
        Preferences::shared().PrefPreviewPlayer = 0;
        editor.button->setEnabled(false);
        editor.window->show();
        EXPECT_TRUE(editor.button->visible());
        EXPECT_TRUE(editor.button->enabled());
    }
    ASSERT_EQ(dialogs.messages().size(), 8);
    for (int i = 0; i < 8; i += 2) {
        EXPECT_EQ(dialogs.messages().at(i), "Preview is not available when 2-pass or 3-pass encoding is enabled.");
        EXPECT_EQ(dialogs.messages().at(i + 1), "No batch file selected to preview\n\nPlease select a batchfile.");
    }
    EXPECT_FALSE(
        FormWindow::hasInstance<WindowFFmpegPlayer>() && FormWindow::instance<WindowFFmpegPlayer>().IsPlaying());
}
