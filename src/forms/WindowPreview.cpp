#include "forms/WindowPreview.h"

WindowPreview::WindowPreview()
    : FormWindow(QStringLiteral("WindowPreview"))
{
    CheckBoxMuteAudio.setCaption(QStringLiteral("Mute Audio"));
    PushButtonPreview.setCaption(QStringLiteral("Preview"));
}
