#include "forms/tools/WindowExtractSubtitles.h"

#include "model/Properties.h"

WindowExtractSubtitles::WindowExtractSubtitles()
    : FormWindow(QStringLiteral("WindowExtractSubtitles"))
{
    setTitle(QStringLiteral("Extract Subtitles"));
    ExtractToFormat.addRows({ QStringLiteral("ASS"), QStringLiteral("SRT"), QStringLiteral("SRT Without Styling Info"),
        QStringLiteral("DVD_SUBTITLE") });
    ExtractToFormat.setChangeHandler(
        [this] { Properties::subsExtractToFormat = Integer(ExtractToFormat.SelectedRowIndex()); });
}

void WindowExtractSubtitles::Event_Open() { ExtractToFormat.setSelectedRowIndex(int(Properties::subsExtractToFormat)); }
