#include "forms/settings/ContainerControladvanced.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

namespace {

AdvancedObject* selectedAdvanced()
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeAdvancedObject.empty() ? item->EncodeAdvancedObject.front().get() : nullptr;
}

// Wires a control's handler to write one field of the advanced options. A
// setting may change what the others write (the AV1 encoder chooses the
// encoder): the rows are judged again.
template <class C, class Write> void writes(C& control, Write write)
{
    control.setChangeHandler([&control, write] {
        if (AdvancedObject* advanced = selectedAdvanced(); advanced && !Properties::dontChange) {
            write(*advanced, control);
            FormWindow::instance<WindowAdvancedSettings>().showSettingsThatCannotApply();
        }
    });
}

QStringList bFrameRows()
{
    QStringList rows { "Default", "Auto Depending on the Encoder", "No B-Frames", "1 Frame" };
    for (int frames = 2; frames <= 16; ++frames)
        rows << QStringLiteral("%1 Frames").arg(frames);
    return rows;
}

} // namespace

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
{
    Convert_AdvancedTrellis.setRows({ QStringLiteral("Disabled"), QStringLiteral("Only on final encode of a MB"),
        QStringLiteral("On all mode decisions") });
    Convert_AdvancedLoop.setCaption(QStringLiteral("Loop filter"));
    Convert_AdvancedILDCT.setCaption(QStringLiteral("Interlaced DCT"));
    Convert_AdvancedQcompress.setMaximum(100);
    Convert_AdvancedQDiff.setMaximum(100);
    VideoBFrames.setRows(bFrameRows());
    VideoMotionEstimation.setRows({ "EPZS motion estimation", "Full motion estimation", "ESA motion estimation",
        "TESA motion estimation", "DIA motion estimation", "PHODS motion estimation", "X1 motion estimation",
        "HEX motion estimation", "UMH motion estimation", "ITER motion estimation", "ZERO motion estimation" });
    VideoMotionEstimation.setSelectedRowIndex(0);
    VideoDirectPrediction.setRows({ "None", "Spatial", "Temporal", "Auto" });
    VideoDirectPrediction.setSelectedRowIndex(0);
    VideoMBD.setRows({ "Simple", "Fewest Bits", "Rate Distortion" });
    VideoMBD.setSelectedRowIndex(0);
    Convert_AdvancedGOPAutoSet.setCaption(QStringLiteral("Auto set GOP size and length"));
    Convert_AdvancedGOPAutoMultiplier.setRows({ "x1", "x2", "x10", "x0.5" });
    VideoKeyintMin.setMaximum(250);
    Convert_AdvancedCopyTimestamp.setCaption(QStringLiteral("Copy timestamps"));
    Videox265Preset.setRows({ "Disable", "Utra Fast", "Super Fast", "Very Fast", "Faster", "Fast", "Medium", "Slow",
        "Slower", "Very Slow", "Placebo" });
    Videox265Preset.setSelectedRowIndex(0);
    VideoX265EMRange.setMaximum(100);
    VideoX265ME.setRows({ "DIA", "HEX", "UMH", "STAR", "FULL" });
    VideoX265SUBME.setRows({ "0", "1", "2", "3", "4", "5", "6", "7" });
    Convert_AV1Encoder.setRows({ "AOM-AV1", "SVT-AV1" });
    Convert_AVHieLevel.setRows({ "3 Level", "4 Level" });
    QStringList presets;
    for (int preset = 0; preset <= 13; ++preset)
        presets << QString::number(preset);
    Convert_AV1Preset.setRows(presets);
    Convert_WriteMoovAtom.setCaption(QStringLiteral("Write Moov Atom at start of file (Optimize video for streaming)"));
    Convert_H264Bitstream.setCaption(
        QStringLiteral("Convert H264 or HEVC bitstream from length to start code prefixed mode"));
    Videox264ForceConstantFPS.setCaption(QStringLiteral("Force constant frame rate"));
    QStringList loops { QStringLiteral("Indefinitely"), QStringLiteral("No loop") };
    for (int count = 2; count <= 20; ++count)
        loops << QString::number(count);
    Convert_GIFLoops.setRows(loops);
    VideoHWVideoToolbox.setCaption(QStringLiteral("VideoToolbox (h264, h265 and Prores)"));
    VideoHWCoreAudio.setCaption(QStringLiteral("CoreAudio (AAC and ALAC)"));

    writes(Convert_AdvancedTrellis,
        [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_Trellis = c.SelectedRowIndex(); });
    writes(Convert_AdvancedLoop, [](AdvancedObject& a, CheckBox& c) { a.EncodeOption_Loop = c.value(); });
    writes(Convert_AdvancedILDCT, [](AdvancedObject& a, CheckBox& c) { a.EncodeOption_ILDCT = c.value(); });
    Convert_AdvancedQcompress.setChangeHandler([this] {
        Convert_AdvancedQcompress.DisplayDeler = 100;
        if (AdvancedObject* advanced = selectedAdvanced(); advanced && !Properties::dontChange)
            advanced->EncodeOption_Qcompress = double(Convert_AdvancedQcompress.value()) / 100;
    });
    writes(VideoBFrames, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_BFrames = c.SelectedRowIndex(); });
    writes(VideoMotionEstimation,
        [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_MotionEstimation = c.SelectedRowIndex(); });
    writes(VideoDirectPrediction,
        [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_DirectPrediction = c.SelectedRowIndex(); });
    writes(VideoMBD, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_MBD = c.SelectedRowIndex(); });
    Convert_AdvancedQDiff.setChangeHandler([this] {
        Convert_AdvancedQDiff.setSliderName(Convert_AdvancedQDiff.value() == 0 ? QStringLiteral("OFF") : QString());
        if (AdvancedObject* advanced = selectedAdvanced(); advanced && !Properties::dontChange)
            advanced->EncodeOption_QDiff = Double(Convert_AdvancedQDiff.value());
    });
    writes(Videox264ForceConstantFPS,
        [](AdvancedObject& a, CheckBox& c) { a.EncodeOption_264ForceConstantFPS = c.value(); });
    writes(Convert_GIFLoops, [](AdvancedObject& a, ComboBox& c) { a.EncodeOption_GIFLoops = c.text(); });
    Convert_AdvancedGOPAutoSet.setChangeHandler([this] { Convert_AdvancedGOPAutoSetChanged(); });
    writes(Convert_AdvancedGOPAutoMultiplier,
        [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_AutoGOPMultiplier = c.SelectedRowIndex(); });
    writes(VideoGOPSize, [](AdvancedObject& a, TextField& c) { a.EncodeOption_GOPSize = c.text(); });
    writes(VideoKeyintMin, [](AdvancedObject& a, SliderHUD& c) { a.EncodeOption_KeyintMin = c.value(); });
    writes(VideoRCLookAhead, [](AdvancedObject& a, TextField& c) { a.EncodeOption_RCLookAhead = c.text(); });
    writes(Convert_AdvancedCopyTimestamp,
        [](AdvancedObject& a, CheckBox& c) { a.EncodeOption_CopyTimestamp = c.value(); });
    writes(Videox265Preset, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_265Preset = c.SelectedRowIndex(); });
    writes(VideoX265EMRange, [](AdvancedObject& a, SliderHUD& c) { a.EncodeOption_265EMRange = c.value(); });
    writes(VideoX265ME, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_265ME = c.SelectedRowIndex(); });
    writes(VideoX265SUBME, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_265SUBME = c.SelectedRowIndex(); });
    writes(
        Convert_AV1Encoder, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOption_AV1Encoder = c.SelectedRowIndex(); });
    writes(
        Convert_AVHieLevel, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOptionAV1HieLevel = c.SelectedRowIndex(); });
    writes(Convert_AV1Preset, [](AdvancedObject& a, PopupMenu& c) { a.EncodeOptionAV1Preset = c.SelectedRowIndex(); });
    Convert_WriteMoovAtom.setChangeHandler([this] {
        const BatchItem item = Functions::selectedItem();
        if (item && !item->EncodeGeneralObject.empty() && !Properties::dontChange)
            item->EncodeGeneralObject.front()->EncodeOption_WriteMoovAtom = Convert_WriteMoovAtom.value();
    });
    Convert_H264Bitstream.setChangeHandler([this] {
        const BatchItem item = Functions::selectedItem();
        if (item && !item->EncodeGeneralObject.empty() && !Properties::dontChange)
            item->EncodeGeneralObject.front()->EncodeOption_H264Bitstream = Convert_H264Bitstream.value();
    });
    VideoHWVideoToolbox.setChangeHandler([this] { VideoHWVideoToolboxChanged(); });
    VideoHWCoreAudio.setChangeHandler([this] { VideoHWCoreAudioValueChanged(); });
    showHardwareSwitches();
}

void ContainerControladvanced::showHardwareSwitches()
{
    VideoHWVideoToolbox.setVisible(Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport);
    VideoHWCoreAudio.setVisible(Properties::hasAACAudioCoreSuppport);
}

AdvancedObject* ContainerControladvanced::editedOptions() { return selectedAdvanced(); }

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

void ContainerControladvanced::Convert_AdvancedGOPAutoSetChanged()
{
    const bool automatic = Convert_AdvancedGOPAutoSet.value();
    Convert_AdvancedGOPAutoMultiplier.setEnabled(automatic);
    VideoGOPSize.setEnabled(!automatic);
    if (AdvancedObject* advanced = selectedAdvanced(); advanced && !Properties::dontChange)
        advanced->EncodeOption_GOPAutoSet = automatic;
}

void ContainerControladvanced::VideoHWVideoToolboxChanged()
{
    const bool on = VideoHWVideoToolbox.value();
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.Convert_VideoHardwareAccelerated.setValue(on);
    video.VideoMode1.setEnabled(!on);
    video.VideoMode2.setEnabled(!on);
    if (on) {
        // Hardware encoders make one pass.
        auto& passes = FormWindow::instance<WindowSettings>().Convert_XPassEncodig;
        if (passes.SelectedRowIndex() == 1 || passes.SelectedRowIndex() == 2)
            passes.setSelectedRowIndex(0);
    }
    if (Properties::dontChange)
        return;

    if (on) {
        QString missing;
        if (!Properties::hash264videotoolboxSupport)
            missing = QStringLiteral("H264");
        if (!Properties::hash265videotoolboxSupport) {
            if (!missing.isEmpty())
                missing += QStringLiteral(" and ");
            missing += QStringLiteral("HEVC");
        }
        if (!missing.isEmpty()) {
            DialogService::message(QStringLiteral("The installed FFmpeg file does not support ") + missing
                + QStringLiteral(" Hardware Encoding."));
        }
    }

    const BatchItem item = Functions::selectedItem();
    if (item && !item->EncodeVideoStreamsObjects.empty()) {
        VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
        if (on) {
            // Hardware encoders have no constant quality factor.
            if (stream.videomode == 2) {
                video.VideoMode3.setValue(true);
                stream.videomode = 3;
                if (TextRules::equals(stream.codec, u"H265")) {
                    video.VideoQuality.setValue(60);
                    stream.videoquality = 60;
                    stream.bitratePreset = 5;
                }
            }
        } else if ((TextRules::equals(stream.codec, u"H265") || TextRules::equals(stream.codec, u"H264"))
            && video.VideoMode1.value()) {
            video.VideoMode2.setValue(true);
        }
    }
    if (AdvancedObject* advanced = selectedAdvanced())
        advanced->EncodeOption_HWVideoToolbox = on;
}
