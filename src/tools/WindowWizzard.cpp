#include "tools/WindowWizzard.h"

#include "core/Functions.h"
#include "model/Properties.h"

WindowWizzard::WindowWizzard()
    : FormWindow(QStringLiteral("WindowWizzard"))
{
}

void WindowWizzard::Skip()
{
    Properties::doAudioPassThru = false;
    Properties::doVideoPassThru = false;
    hide();
}

bool WindowWizzard::InitialiseWizard(bool show)
{
    if (!show)
        return false;
    const Integer selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size())
        return false;
    const batchObject& item = *Properties::batchList.at(selected);
    if (Functions::IsImageFile(item.sourcePath))
        return true;
    setTitle(item.sourcePath.name() + QStringLiteral(" - ") + item.EncodePresetName);
    if (runModal)
        runModal(*this);
    else
        Skip();
    return true;
}
