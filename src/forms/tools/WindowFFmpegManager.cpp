#include "forms/tools/WindowFFmpegManager.h"

#include "core/FFmpegCapabilities.h"
#include "forms/tools/WindowIntroduction.h"
#include "model/Properties.h"

#include <QCoreApplication>
#include <QFileInfo>

WindowFFmpegManager::WindowFFmpegManager()
    : FormWindow(QStringLiteral("WindowFFmpegManager"))
{
}

bool WindowFFmpegManager::showForProgramInUse()
{
    if (Properties::FFmpegPath.isAbsent()) {
        WindowIntroduction::showInstallFFmpegPage();
        return false;
    }
    WindowFFmpegManager& window = FormWindow::instance<WindowFFmpegManager>();
    window.show();
    const QString program = Properties::FFmpegPath.path();
    if (!QFileInfo::exists(program))
        return true;
    if (!FFmpegCapabilities::cachedProbe(program))
        window.TextAreaFFmpegInfo.setText(QString());
    FFmpegCapabilities::applyWhenProbed(
        program, QCoreApplication::instance(), [](const FFmpegCapabilities::Capabilities& answers) {
            WindowFFmpegManager& shown = FormWindow::instance<WindowFFmpegManager>();
            shown.TextAreaFFmpegInfo.setText(QString());
            shown.TextAreaFFmpegInfo.setText(answers.info);
        });
    return true;
}
