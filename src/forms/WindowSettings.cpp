#include "forms/WindowSettings.h"

#include "forms/FormFunctions.h"
#include "model/Properties.h"

WindowSettings::WindowSettings()
    : FormWindow(QStringLiteral("WindowSettings"))
{
    Convert_FileExtension.setChangeHandler([this] { Convert_FileExtensionChanged(); });
}

void WindowSettings::Convert_FileExtensionChanged()
{
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeFileExtension = Convert_FileExtension.text();
}
