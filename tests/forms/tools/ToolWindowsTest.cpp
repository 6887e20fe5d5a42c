// The tool windows without a display: the command-line editor's buttons and
// its refusal of lines the splitter does not take, the media info window's
// search and mode menu on a real mediainfo report, and the chapter metadata
// editor's save.

#include "core/ChapterMetadata.h"
#include "core/MediaInfoReport.h"
#include "core/MediaProbe.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowEditMetadata.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowMediaInfo.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "support/MediaClips.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ToolWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::setTemporaryRootOverride(TestSupport::testFolder(QStringLiteral("toolwindows")));
        Properties::resetToProgramStart();
    }
    void TearDown() override
    {
        WindowFFMPGLineEdit::setModalPresenter(previousPresenter);
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
        Paths::setTemporaryRootOverride(QString());
    }

    static BatchItem addItem(const QString& source)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(source);
        Properties::batchList.append(item);
        return item;
    }

    // Shows the line editor for item 0 with `line`; `user` acts in it.
    static void editLine(const QString& line, std::function<void(WindowFFMPGLineEdit&)> user)
    {
        WindowFFMPGLineEdit::setModalPresenter(std::move(user));
        WindowFFMPGLineEdit& editor = FormWindow::instance<WindowFFMPGLineEdit>();
        editor.FFmpegCommandLineText.setText(line);
        editor.batchnumber = 0;
        Properties::abortFFmpegEdit = false;
        editor.ShowModal();
    }

    WindowFFMPGLineEdit::ModalPresenter previousPresenter = WindowFFMPGLineEdit::setModalPresenter({});
};

const QString kLine = QStringLiteral(" -i /media/a\\ clip.mov -c:v libx264 -y /out/a\\ clip.mp4");

} // namespace

TEST_F(ToolWindows, LineEditorRunCancelAndRevert)
{
    const BatchItem item = addItem(QStringLiteral("/media/a clip.mov"));
    item->encode_FFmpegCommandLine = kLine;

    // Run takes the edited line, quoted names and all.
    const QString edited = QStringLiteral(" -i '/media/a clip.mov' -vf \"scale=320:-2\" -y /out/b.mp4");
    editLine(kLine, [&](WindowFFMPGLineEdit& editor) {
        EXPECT_TRUE(editor.shown());
        EXPECT_FALSE(editor.PushButtonRevert.visible());
        editor.FFmpegCommandLineText.setText(edited);
        editor.PushButtonRun.press();
        EXPECT_FALSE(editor.shown());
    });
    EXPECT_EQ(item->encode_FFmpegCommandLine, edited);
    EXPECT_FALSE(Properties::abortFFmpegEdit);

    // Revert shows after a change and puts the item's line back.
    editLine(edited, [&](WindowFFMPGLineEdit& editor) {
        editor.FFmpegCommandLineText.setText(QStringLiteral("typed"));
        EXPECT_TRUE(editor.PushButtonRevert.visible());
        editor.PushButtonRevert.press();
        EXPECT_EQ(editor.FFmpegCommandLineText.text(), edited);
        editor.PushButtonCancel.press();
    });
    EXPECT_TRUE(Properties::abortFFmpegEdit);
    EXPECT_EQ(item->encode_FFmpegCommandLine, edited);

    // A window closed without its buttons (the window manager's close) is a
    // cancel too: the job must not start with an unconfirmed line.
    editLine(edited, [](WindowFFMPGLineEdit& editor) {
        editor.FFmpegCommandLineText.setText(QStringLiteral(" -i x.mov y.mp4"));
        editor.close();
    });
    EXPECT_TRUE(Properties::abortFFmpegEdit);
    EXPECT_EQ(item->encode_FFmpegCommandLine, edited);
}

TEST_F(ToolWindows, LineEditorRefusesWhatTheSplitterRefuses)
{
    const BatchItem item = addItem(QStringLiteral("/media/a clip.mov"));
    item->encode_FFmpegCommandLine = kLine;
    const QStringList unsafe = {
        kLine + QStringLiteral("; rm -rf ~"),
        kLine + QStringLiteral(" | tee log"),
        QStringLiteral(" -i $(whoami).mov out.mp4"),
        QStringLiteral(" -i `id`.mov out.mp4"),
        QStringLiteral(" -i 'unclosed.mov out.mp4"),
        kLine + QStringLiteral(" > /etc/passwd"),
        kLine + QStringLiteral(" && reboot"),
    };
    for (const QString& line : unsafe) {
        SCOPED_TRACE(line.toStdString());
        ScriptedDialogService dialogs;
        dialogs.answer(DialogButton::Action);
        editLine(kLine, [&](WindowFFMPGLineEdit& editor) {
            editor.FFmpegCommandLineText.setText(line);
            editor.PushButtonRun.press();
            // Refused: the window stays open with the typed line, and says why.
            EXPECT_TRUE(editor.shown());
            EXPECT_EQ(editor.FFmpegCommandLineText.text(), line);
            ASSERT_EQ(dialogs.records().size(), 1u);
            EXPECT_EQ(dialogs.records().at(0).message, ShellWords::split(line).error);
            EXPECT_TRUE(dialogs.records().at(0).message.startsWith(QStringLiteral("This command line is not run: ")));
            // Mended, the line is taken.
            editor.FFmpegCommandLineText.setText(kLine + QStringLiteral(" -metadata title='a;b|c'"));
            editor.PushButtonRun.press();
            EXPECT_FALSE(editor.shown());
        });
        EXPECT_FALSE(Properties::abortFFmpegEdit);
        EXPECT_EQ(item->encode_FFmpegCommandLine, kLine + QStringLiteral(" -metadata title='a;b|c'"));
    }
}

TEST_F(ToolWindows, MediaInfoSearchAndModeOnTwoAudioStreamsAndASubtitle)
{
    if (MediaProbe::mediaInfoToolPath().isEmpty() || !TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "mediainfo or ffmpeg is not installed";
    const QString srt = TestSupport::scratchDir() + QStringLiteral("/toolwindows-hello.srt");
    QFile subtitle(srt);
    ASSERT_TRUE(subtitle.open(QIODevice::WriteOnly));
    subtitle.write("1\n00:00:00,000 --> 00:00:00,800\nHello\n\n");
    subtitle.close();
    const QString clip = TestSupport::makeMedia(QStringLiteral("two audio and a subtitle.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-f", "lavfi", "-i", "sine=frequency=880:duration=1", "-i", srt, "-map",
            "0", "-map", "1", "-map", "2", "-map", "3", "-c:v", "mpeg4", "-c:a", "aac", "-c:s", "srt",
            "-metadata:s:a:0", "language=eng", "-metadata:s:a:1", "language=fre" });
    ASSERT_FALSE(clip.isEmpty());
    addItem(clip);
    Properties::selectedBatch = 0;

    WindowMediaInfo& window = WindowMediaInfo::ReadMediaFile(ShellWords::escape(clip), false);
    const QString report = window.textbuffer;
    ASSERT_TRUE(report.startsWith(QStringLiteral("General\n"))) << qPrintable(report);

    // The headings stay (plain ones only as whole lines, numbered ones as
    // part of a line); other lines only when they hold the text, in any case.
    const QString headings = QStringLiteral("General\nVideo\nAudio #1\nAudio #2\nText\n");
    struct Case {
        const char* search;
        QString shown;
    };
    const Case cases[] = {
        { "FRENCH", "General\nVideo\nAudio #1\nAudio #2\nLanguage : French\nText\n" },
        { "sampling RATE",
            "General\nVideo\nAudio #1\nSampling rate : 44.1 kHz\nAudio #2\nSampling rate : 44.1 kHz\nText\n" },
        { "utf", "General\nVideo\nAudio #1\nAudio #2\nText\nFormat : UTF-8\nCodec ID : S_TEXT/UTF8\n"
                 "Codec ID/Info : UTF-8 Plain Text\n" },
        { "no such words", headings },
        { "", report },
    };
    for (const Case& c : cases) {
        window.SearchField1.setText(QString::fromUtf8(c.search));
        EXPECT_EQ(window.MediaTextArea.text(), c.shown) << c.search;
        EXPECT_EQ(window.textbuffer, report);
    }

    // The mode menu reads the item's source again, complete, in the same
    // window, and the search in force applies to the new report.
    const size_t windowsBefore = WindowMediaInfo::openWindows().size();
    window.SearchField1.setText(QStringLiteral("french"));
    window.PopupMenuMode.setSelectedRowIndex(1);
    EXPECT_EQ(WindowMediaInfo::openWindows().size(), windowsBefore);
    EXPECT_EQ(window.title(), ShellWords::escape(clip));
    EXPECT_TRUE(window.textbuffer.contains(QStringLiteral("\nKind of stream : Text\n")));
    EXPECT_TRUE(window.textbuffer.contains(QStringLiteral("\nAudio #2\n")));
    EXPECT_EQ(window.MediaTextArea.text(), MediaInfoReport::filterReport(window.textbuffer, QStringLiteral("french")));
    EXPECT_FALSE(QFile::exists(MediaProbe::mediaInfoLogPath()));

    window.SearchField1.setText(QString());
    window.PopupMenuMode.setSelectedRowIndex(0);
    EXPECT_EQ(window.MediaTextArea.text(), report);
}

TEST_F(ToolWindows, ChapterEditorSavesAndStartsAfreshAfterClosing)
{
    if (!TestSupport::haveProgram(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QString clip = MediaClips::matroskaWithSubtitlesAndChapters();
    ASSERT_FALSE(clip.isEmpty());
    Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    addItem(clip);
    Properties::selectedBatch = 0;
    const QString file = Paths::chapterMetadataFile(clip);
    QFile::remove(file);

    // The chapters are exported from the source and shown.
    WindowEditMetadata::EditChapters(0);
    WindowEditMetadata& editor = WindowEditMetadata::shared();
    EXPECT_TRUE(editor.shown());
    const QString exported = editor.TextArea1.text();
    ASSERT_TRUE(exported.startsWith(QStringLiteral(";FFMETADATA1\n"))) << qPrintable(exported);
    ASSERT_TRUE(exported.contains(QStringLiteral("title=Two\n")));

    // Save writes the text, ending in one line end, and closes the editor.
    QString edited = exported;
    edited.replace(QStringLiteral("title=Two\n"), QStringLiteral("title=Zwei\\=2"));
    editor.TextArea1.setText(edited);
    editor.PushButtonSave.press();
    EXPECT_FALSE(editor.shown());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), edited + QLatin1Char('\n'));
    saved.close();
    const QList<ChapterMetadata::ChapterRow> rows = ChapterMetadata::readRows(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).title, "Zwei=2");

    // The next use gets a fresh editor; the saved file is used as it is,
    // and saving it unchanged leaves it unchanged.
    EXPECT_FALSE(WindowEditMetadata::exists());
    WindowEditMetadata::EditChapters(0);
    WindowEditMetadata& second = WindowEditMetadata::shared();
    EXPECT_EQ(second.TextArea1.text(), edited + QLatin1Char('\n'));
    second.PushButtonSave.press();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), edited + QLatin1Char('\n'));
    saved.close();

    // "Reset from Source" brings the source's chapters back into the text;
    // the file changes only on Save.
    WindowEditMetadata::EditChapters(0);
    WindowEditMetadata& third = WindowEditMetadata::shared();
    third.PushButtonReset.press();
    EXPECT_TRUE(third.TextArea1.text().contains(QStringLiteral("title=Two\n")));
    EXPECT_EQ(ChapterMetadata::readRows(file).at(1).title, "Zwei=2");
    third.PushButtonSave.press();
    EXPECT_EQ(ChapterMetadata::readRows(file).at(1).title, "Two");
}

TEST_F(ToolWindows, ChapterEditorKeepsTheTextWhenTheFileCannotBeWritten)
{
    addItem(QStringLiteral("/media/film.mkv"));
    Properties::selectedBatch = 0;
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir().mkpath(Paths::chapterMetadataFile(QStringLiteral("/media/film.mkv"))));
    ScriptedDialogService dialogs;
    WindowEditMetadata& editor = WindowEditMetadata::shared();
    editor.show();
    editor.TextArea1.setText(QStringLiteral(";FFMETADATA1\ntitle=Film\n"));
    editor.PushButtonSave.press();
    EXPECT_TRUE(editor.shown());
    EXPECT_EQ(editor.TextArea1.text(), ";FFMETADATA1\ntitle=Film\n");
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().at(0).startsWith(QStringLiteral("The chapter metadata could not be saved")));
}
