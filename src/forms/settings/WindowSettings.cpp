#include "forms/settings/WindowSettings.h"

#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

namespace {

const PageTable kPages[] {
    WindowSettings::kGeneralTable,
    WindowSettings::kChaptersTable,
    WindowSettings::kSoftSubtitleTable,
    WindowSettings::kHardSubtitleTable,
};

} // namespace

WindowSettings::WindowSettings()
    : SettingsWindow(QStringLiteral("WindowSettings"))
{
    ResizeWindow(540, 800);
    buildPages();
    wireGeneralPage();
    wireSubtitlePages();
    wireChaptersPage();
}

std::span<const PageTable> WindowSettings::pageTables() const { return kPages; }

GeneralObject* WindowSettings::selectedGeneral()
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeGeneralObject.empty() ? item->EncodeGeneralObject.front().get() : nullptr;
}

bool WindowSettings::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    // Whatever page shows, edits of the chapter list reach its file.
    if (!writeChapterList())
        DialogService::message(QStringLiteral("The chapter list could not be saved.\n\n"
                                              "Please check that the temporary folder can be written."));
    hide();
    if (FormWindow::hasInstance<MainWindowForm>())
        FormWindow::instance<MainWindowForm>().updateCells();
    return true;
}
