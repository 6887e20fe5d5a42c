#include "forms/settings/ContainerControladvanced.h"

#include "model/Properties.h"

#include "forms/kit/FormWindow.h"

ContainerControladvanced::ContainerControladvanced(FormWindow* window)
    : AdvancedPanel(window, QStringLiteral("AdvancedPanel"), 23)
    , Convert_DashListbox(window, QStringLiteral("Convert_DashListbox"), 3)
    , Convert_AdvancedTrellis(window, QStringLiteral("Convert_AdvancedTrellis"))
    , Convert_AdvancedLoop(window, QStringLiteral("Convert_AdvancedLoop"))
    , Convert_AdvancedILDCT(window, QStringLiteral("Convert_AdvancedILDCT"))
    , Convert_AdvancedQcompress(window, QStringLiteral("Convert_AdvancedQcompress"))
    , VideoBFrames(window, QStringLiteral("VideoBFrames"))
    , VideoMotionEstimation(window, QStringLiteral("VideoMotionEstimation"))
    , VideoDirectPrediction(window, QStringLiteral("VideoDirectPrediction"))
    , VideoMBD(window, QStringLiteral("VideoMBD"))
    , Convert_AdvancedQDiff(window, QStringLiteral("Convert_AdvancedQDiff"))
    , Convert_AdvancedGOPAutoSet(window, QStringLiteral("Convert_AdvancedGOPAutoSet"))
    , Convert_AdvancedGOPAutoMultiplier(window, QStringLiteral("Convert_AdvancedGOPAutoMultiplier"))
    , VideoGOPSize(window, QStringLiteral("VideoGOPSize"))
    , VideoKeyintMin(window, QStringLiteral("VideoKeyintMin"))
    , VideoRCLookAhead(window, QStringLiteral("VideoRCLookAhead"))
    , Convert_AdvancedCopyTimestamp(window, QStringLiteral("Convert_AdvancedCopyTimestamp"))
    , Videox264ForceConstantFPS(window, QStringLiteral("Videox264ForceConstantFPS"))
    , Videox265Preset(window, QStringLiteral("Videox265Preset"))
    , VideoX265EMRange(window, QStringLiteral("VideoX265EMRange"))
    , VideoX265ME(window, QStringLiteral("VideoX265ME"))
    , VideoX265SUBME(window, QStringLiteral("VideoX265SUBME"))
    , Convert_AV1Encoder(window, QStringLiteral("Convert_AV1Encoder"))
    , Convert_AVHieLevel(window, QStringLiteral("Convert_AVHieLevel"))
    , Convert_AV1Preset(window, QStringLiteral("Convert_AV1Preset"))
    , Convert_WriteMoovAtom(window, QStringLiteral("Convert_WriteMoovAtom"))
    , Convert_H264Bitstream(window, QStringLiteral("Convert_H264Bitstream"))
    , Convert_GIFLoops(window, QStringLiteral("Convert_GIFLoops"))
    , VideoHWVideoToolbox(window, QStringLiteral("VideoHWVideoToolbox"))
    , VideoHWCoreAudio(window, QStringLiteral("VideoHWCoreAudio"))
    , VideoProresEncoder3(window, QStringLiteral("VideoProresEncoder3"))
    , VideoProresEncoder4(window, QStringLiteral("VideoProresEncoder4"))
    , VideoProresEncoder5(window, QStringLiteral("VideoProresEncoder5"))
{
    showHardwareSwitches();
}

void ContainerControladvanced::showHardwareSwitches()
{
    VideoHWVideoToolbox.setVisible(Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport);
    VideoHWCoreAudio.setVisible(Properties::hasAACAudioCoreSuppport);
}
