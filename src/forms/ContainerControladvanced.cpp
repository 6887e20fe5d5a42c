#include "forms/ContainerControladvanced.h"

#include "forms/DialogService.h"
#include "forms/FormFunctions.h"
#include "forms/FormWindow.h"
#include "forms/WindowAudioSettings.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"

ContainerControladvanced::ContainerControladvanced(FormWindow* window)
    : Convert_DashListbox(window, QStringLiteral("Convert_DashListbox"), 3)
    , Convert_AdvancedLoop(window, QStringLiteral("Convert_AdvancedLoop"))
    , VideoMotionEstimation(window, QStringLiteral("VideoMotionEstimation"))
    , VideoHWCoreAudio(window, QStringLiteral("VideoHWCoreAudio"))
{
    Convert_AdvancedLoop.setCaption(QStringLiteral("Loop filter"));
    VideoMotionEstimation.setRows({ QStringLiteral("EPZS motion estimation"), QStringLiteral("Full motion estimation"),
        QStringLiteral("ESA motion estimation"), QStringLiteral("TESA motion estimation"),
        QStringLiteral("DIA motion estimation"), QStringLiteral("PHODS motion estimation"),
        QStringLiteral("X1 motion estimation"), QStringLiteral("HEX motion estimation"),
        QStringLiteral("UMH motion estimation"), QStringLiteral("ITER motion estimation"),
        QStringLiteral("ZERO motion estimation") });
    VideoMotionEstimation.setSelectedRowIndex(0);
    VideoHWCoreAudio.setCaption(QStringLiteral("CoreAudio (AAC and ALAC)"));

    Convert_AdvancedLoop.setChangeHandler([this] { Convert_AdvancedLoopValueChanged(); });
    VideoMotionEstimation.setChangeHandler([this] { VideoMotionEstimationChanged(); });
    VideoHWCoreAudio.setChangeHandler([this] { VideoHWCoreAudioValueChanged(); });
}

AdvancedObject* ContainerControladvanced::editedOptions()
{
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeAdvancedObject.empty())
        return nullptr;
    return item->EncodeAdvancedObject.front().get();
}

void ContainerControladvanced::Convert_AdvancedLoopValueChanged()
{
    if (Properties::dontChange)
        return;
    if (AdvancedObject* options = editedOptions())
        options->EncodeOption_Loop = Convert_AdvancedLoop.value();
}

void ContainerControladvanced::VideoMotionEstimationChanged()
{
    if (Properties::dontChange)
        return;
    if (AdvancedObject* options = editedOptions())
        options->EncodeOption_MotionEstimation = VideoMotionEstimation.SelectedRowIndex();
}

void ContainerControladvanced::VideoHWCoreAudioValueChanged()
{
    const bool on = VideoHWCoreAudio.value();
    FormWindow::instance<WindowAudioSettings>().Convert_AudioHardwareAccelerated.setValue(on);
    if (Properties::dontChange)
        return;
    if (on && !Properties::hasAACAudioCoreSuppport) {
        DialogService::message(QStringLiteral("The installed FFmpeg version does not support Apple CoreAudio.\n\n"
                                              "The FFmpeg native AAC encoder is used instead."));
    }
    if (AdvancedObject* options = editedOptions())
        options->EncodeOption_HWCoreAudio = on;
}
