#include "forms/tools/WindowSheetCreator.h"

WindowSheetCreator::WindowSheetCreator()
    : FormWindow(QStringLiteral("WindowSheetCreator"))
{
    setTitle(QStringLiteral("Sheet Creator"));
    PushButtonCreate.setCaption(QStringLiteral("Create"));
    PushButtonSet.setCaption(QStringLiteral("Set"));
    LabelCreateFile.setText(QStringLiteral("File"));
    ProgressBarCreator.setVisible(false);
}
