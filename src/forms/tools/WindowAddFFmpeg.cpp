#include "forms/tools/WindowAddFFmpeg.h"

#include "forms/kit/DialogService.h"
#include "forms/tools/FFmpegInstaller.h"
#include "platform/SystemActions.h"

#include <QStandardPaths>

const QString WindowAddFFmpeg::kDownloadPage = QStringLiteral("https://ffmpeg.org/download.html#build-linux");
const QString WindowAddFFmpeg::kScriptsPage = QStringLiteral("https://trac.ffmpeg.org/wiki/CompilationGuide/Ubuntu");
const QString WindowAddFFmpeg::kDebianPackagePage = QStringLiteral("https://packages.debian.org/stable/ffmpeg");

WindowAddFFmpeg::WindowAddFFmpeg()
    : FormWindow(QStringLiteral("WindowAddFFmpeg"))
{
    Label1.setText(QStringLiteral("Installing a FFmpeg File."));
    Label2.setText(QStringLiteral(
        "• To extend the functionality of Kivoset so that you can also edit/convert media files, you need an FFmpeg "
        "file."));
    Label5.setText(QStringLiteral("• You can use the ffmpeg of your system's packages, download a ready compiled "
                                  "version or compile FFmpeg yourself."));
    PushButton8.setCaption(QStringLiteral("Download"));
    PushButton6.setCaption(QStringLiteral("Scripts"));
    PushButton1.setCaption(QStringLiteral("Add FFmpeg (Recommended)"));
    PushButton2.setCaption(QStringLiteral("Use the system ffmpeg"));
    PushButton11.setCaption(QStringLiteral("?"));
    PushButton4.setCaption(QStringLiteral("Cancel"));

    PushButton8.setChangeHandler([] { SystemActions::current().openWebPage(kDownloadPage); });
    PushButton6.setChangeHandler([] { SystemActions::current().openWebPage(kScriptsPage); });
    PushButton11.setChangeHandler([] { SystemActions::current().openWebPage(kDebianPackagePage); });
    PushButton1.setChangeHandler([] { FFmpegInstaller::AddFFmpegBinary(); });
    PushButton2.setChangeHandler([] {
        const QString program = systemProgram();
        if (program.isEmpty()) {
            DialogService::message(QStringLiteral("No ffmpeg was found on this system.\n\n"
                                                  "Install the package \"ffmpeg\" with your package manager."));
            return;
        }
        FFmpegInstaller::AddFFmpegFile(FileRef(program));
    });
    PushButton4.setChangeHandler([this] { close(); });
}

namespace {

WindowAddFFmpeg::ModalPresenter& presenter()
{
    static WindowAddFFmpeg::ModalPresenter installed;
    return installed;
}

} // namespace

WindowAddFFmpeg::ModalPresenter WindowAddFFmpeg::setModalPresenter(ModalPresenter replacement)
{
    ModalPresenter previous = std::move(presenter());
    presenter() = std::move(replacement);
    return previous;
}

void WindowAddFFmpeg::ShowModal()
{
    show();
    if (presenter())
        presenter()(*this);
}

QString WindowAddFFmpeg::systemProgram() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }
