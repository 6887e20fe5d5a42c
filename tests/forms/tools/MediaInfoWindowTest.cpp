// The media info window and the import from the mediainfo report, on clips
// made with lavfi.

#include "core/MediaProbe.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/MediaInfoImport.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowMediaInfo.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class MediaInfoForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (MediaProbe::mediaInfoToolPath().isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "mediainfo or ffmpeg is not installed";
        Paths::setTemporaryRootOverride(TestSupport::scratchDir());
        Properties::resetToProgramStart();
    }
    void TearDown() override
    {
        // Media info windows are not shared instances: closing them lets the
        // next test's first window let them go.
        for (const auto& window : WindowMediaInfo::openWindows())
            window->close();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Paths::setTemporaryRootOverride(QString());
    }

    // A copy of `clip` under a name with a blank, given in shell form.
    static QString shellCopy(const QString& clip, const QString& name)
    {
        const QString path = TestSupport::scratchDir() + QLatin1Char('/') + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(clip, path));
        return ShellWords::escape(path);
    }
};

} // namespace

TEST_F(MediaInfoForms, WindowShowsTheCompactReport)
{
    const QString shellPath = shellCopy(MediaClips::videoWithTwoAudioLanguages(), QStringLiteral("two languages.mp4"));
    ASSERT_TRUE(shellPath.contains(QStringLiteral("two\\ languages")));
    Properties::selectedBatch = 3;

    WindowMediaInfo& window = WindowMediaInfo::ReadMediaFile(shellPath, false);
    EXPECT_TRUE(window.shown());
    EXPECT_EQ(window.title(), shellPath);
    EXPECT_EQ(window.batchnumber, 3);
    const QString text = window.MediaTextArea.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("General\nComplete name : "))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("\nVideo\nID : 1\nFormat : MPEG-4 Visual\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nAudio #2\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nAudio #1\n")));
    EXPECT_EQ(window.textbuffer, text);
    EXPECT_FALSE(QFile::exists(MediaProbe::mediaInfoLogPath()));

    // The search keeps the headings and the lines that hold its text.
    window.SearchField1.setText(QStringLiteral("ENGLISH"));
    EXPECT_EQ(window.MediaTextArea.text(), "General\nVideo\nAudio #1\nLanguage : English\nAudio #2\n");
    window.SearchField1.setText(QString());
    EXPECT_EQ(window.MediaTextArea.text(), text);

    // A second call opens a second window.
    WindowMediaInfo& second = WindowMediaInfo::ReadMediaFile(shellPath, false);
    EXPECT_NE(&second, &window);
    EXPECT_EQ(WindowMediaInfo::openWindows().size(), 2u);
}

TEST_F(MediaInfoForms, ModeMenuReadsTheItemsSourceAgain)
{
    const QString clip = MediaClips::videoWithTwoAudioLanguages();
    auto item = std::make_shared<batchObject>();
    item->sourcePath = FileRef(clip);
    Properties::batchList.append(item);
    Properties::selectedBatch = 0;

    WindowMediaInfo& window = WindowMediaInfo::ReadMediaFile(QStringLiteral("title\\ only"), false);
    EXPECT_EQ(window.MediaTextArea.text(), "");
    EXPECT_EQ(window.PopupMenuMode.text(), "Basic Information");

    window.PopupMenuMode.setSelectedRowIndex(1);
    EXPECT_TRUE(window.textbuffer.contains(QStringLiteral("Kind of stream : General")));
    EXPECT_EQ(window.title(), "title\\ only");
    EXPECT_EQ(window.batchnumber, 0);

    window.PopupMenuMode.setSelectedRowIndex(0);
    EXPECT_FALSE(window.textbuffer.contains(QStringLiteral("Kind of stream")));
    EXPECT_TRUE(window.textbuffer.contains(QStringLiteral("Format : AAC LC")));
}

TEST_F(MediaInfoForms, ClosedWindowsAreLetGo)
{
    WindowMediaInfo& first = WindowMediaInfo::ReadMediaFile(QStringLiteral("a"), false);
    WindowMediaInfo::ReadMediaFile(QStringLiteral("b"), false);
    first.close();
    WindowMediaInfo::ReadMediaFile(QStringLiteral("c"), false);
    ASSERT_EQ(WindowMediaInfo::openWindows().size(), 2u);
    EXPECT_EQ(WindowMediaInfo::openWindows().front()->title(), "b");
}

TEST_F(MediaInfoForms, ImportWithoutFFmpeg)
{
    Properties::CurrentEncodeContainer = QStringLiteral("MKV");
    Properties::CurrentEncodepreset = QStringLiteral("MKV Container [.mkv]");
    Properties::CurrentEncodepresetName = QStringLiteral("MKV");
    Properties::currentEncodeLoadMethode = 1;
    MainWindowForm& main = FormWindow::instance<MainWindowForm>();
    main.PagePanelMainWindow.setPanelIndex(1);

    const QString shellPath = shellCopy(MediaClips::videoWithTwoAudioLanguages(), QStringLiteral("my clip.mp4"));
    ASSERT_TRUE(MediaInfoImport::ReadMediaFile1(shellPath, false));
    ASSERT_EQ(Properties::batchList.size(), 1);
    const batchObject& item = *Properties::batchList.at(0);
    EXPECT_EQ(item.sourcePath.path(), TestSupport::scratchDir() + QStringLiteral("/my clip.mp4"));
    EXPECT_EQ(item.VideoCodec, "MPEG-4 VISUAL");
    EXPECT_EQ(item.VideoResolution, "320X240");
    EXPECT_EQ(item.VideoSARDAR, "DAR4:3");
    EXPECT_EQ(item.VideoFPS, "25.000 FPS");
    EXPECT_EQ(item.VideoPixelFormat, "YUV420");
    EXPECT_EQ(item.AudioCodec, "AAC LC");
    EXPECT_EQ(item.AudioChannels, "2CHANNELS");
    EXPECT_EQ(item.AudioSampleRate, "48.0KHZ");
    EXPECT_EQ(item.PlayTime, "    N/A");
    EXPECT_EQ(item.AudioChannelCount, 1);
    EXPECT_EQ(item.EncodeContainer, "MKV");
    EXPECT_EQ(item.EncodePreset, "MKV Container [.mkv]");
    EXPECT_EQ(item.EncodePresetLoadMethode, 1);
    EXPECT_EQ(item.EncodeGeneralObject.size(), 1u);
    EXPECT_EQ(item.EncodeAdvancedObject.size(), 1u);
    ASSERT_EQ(item.EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(item.EncodeVideoStreamsObjects[0]->streamID, "");
    EXPECT_EQ(item.EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_TRUE(item.destinationPath.isAbsent());
    ASSERT_NE(item.newTerminalWindows.as<TerminalWindow>(), nullptr);
    EXPECT_FALSE(item.newTerminalWindows.as<TerminalWindow>()->shown());
    // A movie is no picture Qt reads: the placeholder stands in.
    EXPECT_EQ(item.screenshot.value<QImage>(), MediaInfoImport::noimageX1());
    EXPECT_FALSE(MediaInfoImport::noimageX1().isNull());

    EXPECT_EQ(Properties::selectedBatch, 0);
    EXPECT_EQ(main.NSTableViewThick.rowCount(), 1);
    EXPECT_EQ(main.NSTableViewThin.rowCount(), 1);
    EXPECT_EQ(main.NSTableViewThick.SelectedRowIndex(), 0);
    EXPECT_EQ(main.ClickedRow, 0);
    // The batch page shows when the fade ends.
    EXPECT_EQ(main.TimerFader.RunMode(), TimerMode::Single);
    main.TimerFader.tick();
    EXPECT_EQ(main.PagePanelMainWindow.panelIndex(), 0);
    EXPECT_FALSE(QFile::exists(MediaProbe::mediaInfoLogPath()));

    // An audio file: no video stream object, a lone X as the resolution; the
    // new last row is selected.
    ASSERT_TRUE(MediaInfoImport::ReadMediaFile1(ShellWords::escape(MediaClips::audioOnly()), false));
    ASSERT_EQ(Properties::batchList.size(), 2);
    const batchObject& audio = *Properties::batchList.at(1);
    EXPECT_TRUE(audio.EncodeVideoStreamsObjects.empty());
    EXPECT_EQ(audio.EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(audio.VideoResolution, "X");
    EXPECT_EQ(audio.AudioCodec, "MPEG AUDIO");
    EXPECT_EQ(Properties::selectedBatch, 1);
    EXPECT_EQ(main.NSTableViewThick.SelectedRowIndex(), 1);
    EXPECT_EQ(main.ClickedRow, 1);
}

TEST_F(MediaInfoForms, ImportOfAPictureAndWithoutAReport)
{
    const QString png = TestSupport::makeMedia(
        QStringLiteral("picture.png"), { "-f", "lavfi", "-i", "testsrc2=size=640x480", "-frames:v", "1" });
    ASSERT_FALSE(png.isEmpty());
    ASSERT_TRUE(MediaInfoImport::ReadMediaFile1(ShellWords::escape(png), false));
    ASSERT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::batchList.at(0)->screenshot.value<QImage>().size(), QSize(280, 210));

    // The tool cannot run on a refused line: no item, and a log left behind
    // by an earlier run does not stand in for the missing report.
    QFile stale(MediaProbe::mediaInfoLogPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("General\nFile size : 1 KiB\n\nAudio\nFormat : Old\n");
    stale.close();
    EXPECT_TRUE(MediaInfoImport::ReadMediaFile1(QStringLiteral("'unbalanced"), false));
    EXPECT_EQ(Properties::batchList.size(), 1);
    EXPECT_EQ(Properties::selectedBatch, 0);
}
