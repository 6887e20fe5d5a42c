#include "forms/main/MainWindowForm.h"

#include "core/Functions.h"

void MainWindowForm::SwitchViewToZone() { PagePanelRight.setPanelIndex(Functions::checkIfEncodingANDCue() ? 2 : 0); }
