// The preset row of the item settings page.

#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "model/Properties.h"

QString MainWindowForm::CanvasPresetText() const
{
    if (Properties::FFmpegPath.isAbsent())
        return QString();
    const BatchItem item = Functions::selectedItem();
    return item ? item->EncodePresetName : QString();
}

void MainWindowForm::CanvasPreset_MouseUp()
{
    if (Show_Codec_Menu)
        Show_Codec_Menu(1, CanvasPreset.Left(), Top() + CanvasPreset.Top());
}

qint64 MainWindowForm::Left() const { return contentScreenOrigin ? contentScreenOrigin().x() : 0; }

qint64 MainWindowForm::Top() const { return contentScreenOrigin ? contentScreenOrigin().y() : 0; }
