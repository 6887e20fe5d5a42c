#include "forms/tools/WindowFFMPGLineEdit.h"

#include "forms/main/MainWindowForm.h"
#include "forms/kit/DialogService.h"
#include "model/Properties.h"
#include "platform/ShellWords.h"

namespace {

WindowFFMPGLineEdit::ModalPresenter& presenter()
{
    static WindowFFMPGLineEdit::ModalPresenter installed;
    return installed;
}

BatchItem editedItem(Integer index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return {};
    return Properties::batchList.at(index);
}

} // namespace

WindowFFMPGLineEdit::WindowFFMPGLineEdit()
    : FormWindow(QStringLiteral("WindowFFMPGLineEdit"))
{
    setTitle(QStringLiteral("FFmpeg Commandline"));
    PushButtonRun.setCaption(QStringLiteral("Run"));
    PushButtonCancel.setCaption(QStringLiteral("Cancel"));
    PushButtonRevert.setCaption(QStringLiteral("Revert"));
    PushButtonRevert.setVisible(false);
    PushButtonRun.setChangeHandler([this] { runPressed(); });
    PushButtonCancel.setChangeHandler([this] { cancelPressed(); });
    PushButtonRevert.setChangeHandler([this] { revertPressed(); });
    // An edit while the window is shown offers the way back.
    FFmpegCommandLineText.setChangeHandler([this] {
        if (shown())
            PushButtonRevert.setVisible(true);
    });
}

WindowFFMPGLineEdit::ModalPresenter WindowFFMPGLineEdit::setModalPresenter(ModalPresenter replacement)
{
    ModalPresenter previous = std::move(presenter());
    presenter() = std::move(replacement);
    return previous;
}

void WindowFFMPGLineEdit::ShowModal()
{
    PushButtonRevert.setVisible(false);
    m_answered = false;
    show();
    if (presenter())
        presenter()(*this);
    // The window can only be left through its buttons; a presenter that
    // returns with the window still open, or a window closed by other means,
    // leaves the line unconfirmed.
    if (!m_answered)
        PushButtonCancel.press();
}

void WindowFFMPGLineEdit::runPressed()
{
    const QString line = FFmpegCommandLineText.text();
    const ShellWords::SplitResult split = ShellWords::split(line);
    if (!split.ok()) {
        MessageDialogRequest request;
        request.icon = DialogIcon::Caution;
        request.message = split.error;
        DialogService::current().showDialog(request);
        return;
    }
    if (const BatchItem item = editedItem(batchnumber))
        item->withRunLock([&](batchObject& it) { it.encode_FFmpegCommandLine = line; });
    m_answered = true;
    close();
}

void WindowFFMPGLineEdit::cancelPressed()
{
    Properties::abortFFmpegEdit = true;
    FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
    m_answered = true;
    close();
}

void WindowFFMPGLineEdit::revertPressed()
{
    if (const BatchItem item = editedItem(batchnumber)) {
        const QString line = item->withRunLock([](const batchObject& it) { return it.encode_FFmpegCommandLine; });
        FFmpegCommandLineText.setText(line);
    }
}
