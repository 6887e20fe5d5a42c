#include "forms/tools/WindowPreview.h"

#include "model/Properties.h"
#include "platform/ShellWords.h"

WindowPreview::WindowPreview()
    : FormWindow(QStringLiteral("WindowPreview"))
{
    CheckBoxMuteAudio.setCaption(QStringLiteral("Mute Audio"));
    PushButtonPreview.setCaption(QStringLiteral("Preview"));
}

void WindowPreview::Initiate()
{
    const Integer index = Properties::selectedBatch;
    if (index < 0 || index >= Properties::batchList.size() || !Properties::batchList.at(index))
        return;
    const batchObject& item = *Properties::batchList.at(index);
    sourceShellPath = ShellWords::escape(item.sourcePath.path());
    sourceFPS = item.VideoFPS;
    sourcePlayTime = item.PlayTime;
}
