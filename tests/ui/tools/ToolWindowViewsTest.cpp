// The tool windows in Qt: each view is built with its title and sizes, the
// command-line editor runs modally and keeps a refused line open, and the
// separator line paints its two rows.

#include "forms/kit/HUDLine.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowEditMetadata.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowMediaInfo.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"
#include "ui/kit/HUDLineWidget.h"
#include "ui/tools/ToolWindowViews.h"
#include "ui/kit/WindowViews.h"

#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ToolWindowViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        previousPresenter = WindowFFMPGLineEdit::setModalPresenter({});
        ToolWindowViews::install();
        WindowViews::install();
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        FormWindow::setViewMaker({});
        WindowFFMPGLineEdit::setModalPresenter(previousPresenter);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Properties::resetToProgramStart();
    }

    static void savePicture(QWidget* view, const QString& name)
    {
        QImage image(view->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        view->render(&image);
        image.save(QStringLiteral(KIVOSET_BINARY_DIR "/") + name);
    }

    WindowFFMPGLineEdit::ModalPresenter previousPresenter;
};

QPushButton* buttonCaptioned(QWidget* view, const QString& caption)
{
    for (QPushButton* button : view->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

TEST_F(ToolWindowViewsTest, EachWindowIsBuiltWithItsTitleAndSizes)
{
    TerminalWindow terminal;
    terminal.TerminalScreen.setText(QStringLiteral("frame=   25 fps=0.0 q=2.0 size=     128kB time=00:00:01.00\n"));
    WindowFFmpegLog& log = WindowFFmpegLog::showNew(QStringLiteral("Unknown encoder 'libfoo'\n"));
    WindowMediaInfo info;
    info.textbuffer = QStringLiteral("General\nFormat : Matroska\n\nAudio #1\nLanguage : English\n");
    info.SearchField1.setText(QStringLiteral("english"));
    WindowEditMetadata& chapters = WindowEditMetadata::shared();
    chapters.TextArea1.setText(QStringLiteral(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\n"));
    WindowFFMPGLineEdit& editor = FormWindow::instance<WindowFFMPGLineEdit>();
    editor.FFmpegCommandLineText.setText(QStringLiteral(" -i in.mov -c:v libx264 -y out.mp4"));

    struct Expected {
        FormWindow* form;
        const char* title;
        QSize size;
        QSize minimum;
        const char* picture;
    };
    const Expected windows[] = {
        { &terminal, "Terminal FFmpeg Output", { 696, 410 }, { 0, 0 }, "tool-terminal.png" },
        { &log, "FFmpeg Error Log", { 614, 364 }, { 400, 300 }, "tool-ffmpeg-log.png" },
        { &info, "Info", { 686, 458 }, { 600, 300 }, "tool-media-info.png" },
        { &chapters, "Edit Chapters Metadata", { WindowEditMetadata::kWidth, WindowEditMetadata::kHeight },
            { WindowEditMetadata::kMinimumWidth, WindowEditMetadata::kMinimumHeight }, "tool-chapters.png" },
        { &editor, "FFmpeg Commandline", { WindowFFMPGLineEdit::kWidth, WindowFFMPGLineEdit::kHeight },
            { WindowFFMPGLineEdit::kMinimumWidth, WindowFFMPGLineEdit::kMinimumHeight }, "tool-line-editor.png" },
    };
    for (const Expected& w : windows) {
        SCOPED_TRACE(w.title);
        // Hidden windows have no view yet.
        if (!w.form->shown())
            EXPECT_EQ(WindowViews::viewOf(*w.form), nullptr);
        w.form->show();
        QWidget* view = WindowViews::viewOf(*w.form);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->windowTitle(), QString::fromUtf8(w.title));
        EXPECT_EQ(view->size(), w.size);
        if (!w.minimum.isNull())
            EXPECT_EQ(view->minimumSize(), w.minimum);
        auto* text = view->findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        savePicture(view, QString::fromLatin1(w.picture));
        w.form->close();
        EXPECT_FALSE(view->isVisible());
    }
    // The report is shown filtered and read-only; output windows too.
    auto* infoText = WindowViews::viewOf(info)->findChild<QPlainTextEdit*>();
    EXPECT_EQ(infoText->toPlainText(), "General\nAudio #1\nLanguage : English\n");
    EXPECT_TRUE(infoText->isReadOnly());
    EXPECT_TRUE(WindowViews::viewOf(log)->findChild<QPlainTextEdit*>()->isReadOnly());
    EXPECT_TRUE(WindowViews::viewOf(terminal)->findChild<QPlainTextEdit*>()->isReadOnly());
    // The line editor can only be left by its buttons.
    const Qt::WindowFlags flags = WindowViews::viewOf(editor)->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
}

TEST_F(ToolWindowViewsTest, TerminalFollowsTheOutputWhileShown)
{
    TerminalWindow terminal;
    terminal.show();
    auto* text = WindowViews::viewOf(terminal)->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    QString output;
    for (int i = 0; i < 200; ++i)
        output += QStringLiteral("frame=%1 fps=25\n").arg(i);
    terminal.TerminalScreen.setText(output);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->toPlainText(), output);
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);

    // More output keeps the end in view; scrolled up, the view stays.
    terminal.TerminalScreen.appendText(QStringLiteral("video:1kB audio:0kB\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    text->verticalScrollBar()->setValue(10);
    terminal.TerminalScreen.appendText(QStringLiteral("[out#0] done\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->verticalScrollBar()->value(), 10);
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("[out#0] done\n")));
}

TEST_F(ToolWindowViewsTest, LineEditorRunsModallyAndKeepsARefusedLineOpen)
{
    auto item = std::make_shared<batchObject>();
    item->encode_FFmpegCommandLine = QStringLiteral(" -i a.mov -y b.mp4");
    Properties::batchList = { item };
    ScriptedDialogService dialogs;
    dialogs.answer(DialogButton::Action);
    ToolWindowViews::install(); // the presenter, after the fixture's reset

    WindowFFMPGLineEdit& editor = FormWindow::instance<WindowFFMPGLineEdit>();
    editor.FFmpegCommandLineText.setText(item->encode_FFmpegCommandLine);
    editor.batchnumber = 0;
    bool refusedKeptOpen = false;
    // The user types an unsafe line, presses Run, reads why, mends the line
    // and presses Run again.
    QTimer::singleShot(0, [&] {
        QWidget* view = WindowViews::viewOf(editor);
        ASSERT_NE(view, nullptr);
        auto* text = view->findChild<QPlainTextEdit*>();
        text->setPlainText(QStringLiteral(" -i a.mov -y b.mp4; rm b.mp4"));
        EXPECT_TRUE(buttonCaptioned(view, QStringLiteral("Revert"))->isVisible());
        buttonCaptioned(view, QStringLiteral("Run"))->click();
        refusedKeptOpen = view->isVisible() && dialogs.messages().size() == 1;
        text->setPlainText(QStringLiteral(" -i a.mov -y 'b; c.mp4'"));
        buttonCaptioned(view, QStringLiteral("Run"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { editor.close(); });
    guard.start(30000);
    editor.ShowModal();
    EXPECT_TRUE(guard.isActive()) << "the editor did not close by its buttons";
    EXPECT_TRUE(refusedKeptOpen);
    EXPECT_FALSE(editor.shown());
    EXPECT_FALSE(WindowViews::viewOf(editor)->isVisible());
    EXPECT_EQ(item->encode_FFmpegCommandLine, " -i a.mov -y 'b; c.mp4'");
    EXPECT_FALSE(Properties::abortFFmpegEdit);
}

TEST_F(ToolWindowViewsTest, HUDLinePaintsItsTwoRows)
{
    const QRgb white = qRgb(255, 255, 255);
    for (const int height : { 7, 8, 2, 30 }) {
        SCOPED_TRACE(height);
        HUDLineWidget line(nullptr);
        line.resize(50, height);
        QImage image(line.size(), QImage::Format_RGB32);
        image.fill(white);
        line.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const int upper = height / 2 - 1;
        for (int y = 0; y < height; ++y) {
            const QRgb expected = y == upper ? qRgb(0, 0, 0) : y == height / 2 ? qRgb(0x5A, 0x5A, 0x5A) : white;
            for (const int x : { 0, 25, 49 })
                EXPECT_EQ(image.pixel(x, y), expected) << "row " << y << " column " << x;
        }
        if (height == 7)
            image.scaled(200, 28).save(QStringLiteral(KIVOSET_BINARY_DIR "/tool-hudline.png"));
    }
}

// A failed run's log opens at the line that names the error, not at the top
// of a long banner and stream list.
TEST_F(ToolWindowViewsTest, TheErrorLogOpensAtTheError)
{
    QString output;
    for (int i = 0; i < 150; ++i)
        output += QStringLiteral("  configuration line %1\n").arg(i);
    const qsizetype at = output.size();
    output += QStringLiteral("Unknown encoder 'libfoo'\n");
    for (int i = 0; i < 10; ++i)
        output += QStringLiteral("closing line %1\n").arg(i);
    WindowFFmpegLog& log = WindowFFmpegLog::showNew(output, at);
    EXPECT_EQ(log.errorPosition, at);
    auto* text = WindowViews::viewOf(log)->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->textCursor().selectedText(), "Unknown encoder 'libfoo'");
    EXPECT_GT(text->verticalScrollBar()->value(), 100);
    // The line is in view.
    const QRect line = text->cursorRect();
    EXPECT_TRUE(text->viewport()->rect().contains(line.center()));
    savePicture(WindowViews::viewOf(log), QStringLiteral("tool-ffmpeg-log-error.png"));
    log.close();
}
