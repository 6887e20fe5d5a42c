#include "forms/settings/WindowSettings.h"

#include "forms/main/FormFunctions.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"

namespace {

GeneralObject* selectedGeneral()
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeGeneralObject.empty() ? item->EncodeGeneralObject.front().get() : nullptr;
}

} // namespace

WindowSettings::WindowSettings()
    : FormWindow(QStringLiteral("WindowSettings"))
{
    Convert_XPassEncodig.setRows(
        { QStringLiteral("1 Pass encoding"), QStringLiteral("2 Pass encoding"), QStringLiteral("3 Pass encoding") });
    Convert_XPassEncodig.setSelectedRowIndex(0);

    Convert_FileExtension.setChangeHandler([this] { Convert_FileExtensionChanged(); });
    VideoFOURCC.setChangeHandler([this] {
        if (GeneralObject* general = selectedGeneral(); general && !Properties::dontChange)
            general->EncodeOption_FOURCC = VideoFOURCC.text();
    });
    Convert_XPassEncodig.setChangeHandler([this] {
        if (GeneralObject* general = selectedGeneral(); general && !Properties::dontChange)
            general->EncodeOption_XPassEncoding = Convert_XPassEncodig.SelectedRowIndex();
    });
}

void WindowSettings::Convert_FileExtensionChanged()
{
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeFileExtension = Convert_FileExtension.text();
}
