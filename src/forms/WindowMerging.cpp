#include "forms/WindowMerging.h"

WindowMerging::WindowMerging()
    : FormWindow(QStringLiteral("WindowMerging"))
{
    MergeModeOptions.setRows({ QStringLiteral("No re-encode (Concat passthru)"),
        QStringLiteral("Re-encode (Complex Filter)") });
    MergeModeOptions.setSelectedRowIndex(0);
    MergingCopySubtitles.setCaption(QStringLiteral("Merge Subtitles"));
    MergingCopySubtitles.setValue(true);
    MergingCopyAllStreams.setCaption(QStringLiteral("Include All Streams"));
    HUDButtonStartMakeISO.setCaption(QStringLiteral("Start"));
}
