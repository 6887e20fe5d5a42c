#include "ui/tools/ToolWindowViews.h"

#include "forms/tools/TerminalWindow.h"
#include "forms/tools/WindowEditMetadata.h"
#include "forms/tools/WindowFFMPGLineEdit.h"
#include "forms/tools/WindowFFmpegLog.h"
#include "forms/tools/WindowMediaInfo.h"
#include "forms/kit/TextArea.h"
#include "ui/kit/ControlBinding.h"
#include "ui/kit/FormBinding.h"
#include "ui/kit/WindowViews.h"
#include "ui/tools/MovieToImagesViews.h"
#include "ui/tools/SheetCreatorView.h"
#include "ui/tools/JoinWindowViews.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace ToolWindowViews {

namespace {

    QWidget* newWindow(int width, int height, int minimumWidth, int minimumHeight,
        Qt::WindowFlags flags = Qt::Window)
    {
        auto* window = new QWidget(nullptr, flags);
        window->resize(width, height);
        if (minimumWidth > 0)
            window->setMinimumSize(minimumWidth, minimumHeight);
        return window;
    }

    QPlainTextEdit* newTextArea(QWidget* parent, bool fixedPitch)
    {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (fixedPitch)
            edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        return edit;
    }

    // Shows output that grows at the end. While the user looks at the end,
    // the view follows it; scrolled up, it stays where the user put it.
    void bindOutput(TextArea& area, QPlainTextEdit* edit)
    {
        edit->setReadOnly(true);
        (new ControlBinding(area, { edit }, [&area, edit](ControlChange) {
            const QString shown = edit->toPlainText();
            if (shown == area.text())
                return;
            QScrollBar* bar = edit->verticalScrollBar();
            const bool atEnd = bar->value() >= bar->maximum();
            if (!shown.isEmpty() && area.text().startsWith(shown)) {
                QTextCursor end(edit->document());
                end.movePosition(QTextCursor::End);
                end.insertText(area.text().mid(shown.size()));
            } else {
                edit->setPlainText(area.text());
            }
            if (atEnd) {
                edit->moveCursor(QTextCursor::End);
                edit->ensureCursorVisible();
                bar->setValue(bar->maximum());
            }
        }))->refresh();
    }

} // namespace

QWidget* makeLineEditor(FormWindow& form)
{
    auto& editor = static_cast<WindowFFMPGLineEdit&>(form);
    // Modal and without a close box: the buttons are the only way out.
    QWidget* window = newWindow(WindowFFMPGLineEdit::kWidth, WindowFFMPGLineEdit::kHeight,
        WindowFFMPGLineEdit::kMinimumWidth, WindowFFMPGLineEdit::kMinimumHeight,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(window);
    auto* text = newTextArea(window, true);
    FormBinding::bind(editor.FFmpegCommandLineText, text);
    layout->addWidget(text);

    auto* buttons = new QHBoxLayout();
    auto* revert = new QPushButton(window);
    FormBinding::bind(editor.PushButtonRevert, revert);
    auto* cancel = new QPushButton(window);
    FormBinding::bind(editor.PushButtonCancel, cancel);
    auto* run = new QPushButton(window);
    FormBinding::bind(editor.PushButtonRun, run);
    run->setDefault(true);
    buttons->addWidget(revert);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(run);
    layout->addLayout(buttons);
    return window;
}

QWidget* makeMediaInfo(FormWindow& form)
{
    auto& info = static_cast<WindowMediaInfo&>(form);
    QWidget* window = newWindow(WindowMediaInfo::kWidth, WindowMediaInfo::kHeight, WindowMediaInfo::kMinimumWidth,
        WindowMediaInfo::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);
    auto* bar = new QHBoxLayout();
    auto* mode = new QComboBox(window);
    FormBinding::bind(info.PopupMenuMode, mode);
    auto* search = new QLineEdit(window);
    search->setPlaceholderText(QStringLiteral("Search"));
    search->setClearButtonEnabled(true);
    search->setMaximumWidth(240);
    FormBinding::bind(info.SearchField1, search);
    bar->addWidget(mode);
    bar->addStretch();
    bar->addWidget(search);
    layout->addLayout(bar);
    auto* text = newTextArea(window, true);
    FormBinding::bind(info.MediaTextArea, text);
    layout->addWidget(text);
    return window;
}

QWidget* makeTerminal(FormWindow& form)
{
    auto& terminal = static_cast<TerminalWindow&>(form);
    QWidget* window = newWindow(TerminalWindow::kWidth, TerminalWindow::kHeight, 0, 0);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = newTextArea(window, true);
    text->setFrameShape(QFrame::NoFrame);
    bindOutput(terminal.TerminalScreen, text);
    layout->addWidget(text);
    return window;
}

QWidget* makeFFmpegLog(FormWindow& form)
{
    auto& log = static_cast<WindowFFmpegLog&>(form);
    // Resizable, with a close button only.
    QWidget* window = newWindow(WindowFFmpegLog::kWidth, WindowFFmpegLog::kHeight, WindowFFmpegLog::kMinimumWidth,
        WindowFFmpegLog::kMinimumHeight,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = newTextArea(window, true);
    text->setFrameShape(QFrame::NoFrame);
    FormBinding::bind(log.ffmpegErrorTxt, text);
    layout->addWidget(text);
    // It opens at the error: its line selected in the middle of the view.
    if (log.errorPosition >= 0) {
        QTextCursor cursor(text->document());
        cursor.setPosition(int(std::min<qsizetype>(log.errorPosition, text->document()->characterCount() - 1)));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        QTimer::singleShot(0, text, [text] { text->centerCursor(); });
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    return window;
}

QWidget* makeEditMetadata(FormWindow& form)
{
    auto& editor = static_cast<WindowEditMetadata&>(form);
    QWidget* window = newWindow(WindowEditMetadata::kWidth, WindowEditMetadata::kHeight,
        WindowEditMetadata::kMinimumWidth, WindowEditMetadata::kMinimumHeight);
    auto* layout = new QVBoxLayout(window);
    auto* text = newTextArea(window, true);
    FormBinding::bind(editor.TextArea1, text);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout();
    auto* reset = new QPushButton(window);
    FormBinding::bind(editor.PushButtonReset, reset);
    auto* save = new QPushButton(window);
    FormBinding::bind(editor.PushButtonSave, save);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(save);
    layout->addLayout(buttons);
    return window;
}

void install()
{
    WindowViews::registerView(QStringLiteral("WindowFFMPGLineEdit"), makeLineEditor);
    WindowViews::registerView(QStringLiteral("WindowMediaInfo"), makeMediaInfo);
    WindowViews::registerView(QStringLiteral("TerminalWindow"), makeTerminal);
    WindowViews::registerView(QStringLiteral("WindowFFmpegLog"), makeFFmpegLog);
    WindowViews::registerView(QStringLiteral("WindowEditMetadata"), makeEditMetadata);
    MovieToImagesViews::registerViews();
    SheetCreatorView::registerViews();
    JoinWindowViews::registerViews();
    WindowFFMPGLineEdit::setModalPresenter([](WindowFFMPGLineEdit& editor) {
        if (!editor.shown() || !WindowViews::viewOf(editor))
            return;
        QEventLoop loop;
        const int observer = editor.addObserver([&editor, &loop](FormWindowChange change) {
            if (change == FormWindowChange::Shown && !editor.shown())
                loop.quit();
        });
        loop.exec();
        editor.removeObserver(observer);
    });
}

} // namespace ToolWindowViews
