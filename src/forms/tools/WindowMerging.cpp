#include "forms/tools/WindowMerging.h"

#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

WindowMerging::WindowMerging()
    : FormWindow(QStringLiteral("WindowMerging"))
{
    MergeModeOptions.setRows(
        { QStringLiteral("No re-encode (Concat passthru)"), QStringLiteral("Re-encode (Complex Filter)") });
    MergeModeOptions.setSelectedRowIndex(0);
    MergingCopySubtitles.setCaption(QStringLiteral("Merge Subtitles"));
    MergingCopySubtitles.setValue(true);
    MergingCopyAllStreams.setCaption(QStringLiteral("Include All Streams"));
    HUDButtonStartMakeISO.setCaption(QStringLiteral("Start"));
    HUDButtonStopMakeISO.setCaption(QStringLiteral("Stop"));
    HUDButtonCancelMakeISO.setCaption(QStringLiteral("Cancel"));
    HUDButtonCancelMakeISO.setChangeHandler([this] {
        Properties::isMakeISOorMerging = false;
        FormWindow::instance<MainWindowForm>().ToolbarFadeIn(0, true);
        close();
    });
    MergingSameFormatAsSource.setCaption(QStringLiteral("Same Format as Source file"));
    MergingSameFormatAsSource.setValue(true);
    HUDButtonStartMakeISO1111.setCaption(QStringLiteral("Choose Format"));
}
