// The video options loader: fills the video settings window from an item.

#include "forms/main/FormFunctions.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/StreamRows.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

namespace Functions {

bool Load_WindowVideoOptions(Integer itemIndex, Integer videoStream)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    const auto& streams = item->EncodeVideoStreamsObjects;
    if (streams.empty())
        return false;
    if (videoStream < 0 || videoStream >= Integer(streams.size()))
        videoStream = 0;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowVideoSettings>();
    // The window shows and its handlers write the same stream.
    window.videoStream = videoStream;
    // The window's stores go to this item and element from now on.
    window.retarget();
    const VideoObject& v = *streams[size_t(videoStream)];

    // The codec rows of the item's own container; a stored codec that the
    // ffmpeg in use cannot encode is shown as such.
    if (const QStringList rows = CodecChoices::videoRowsFor(*item); !rows.isEmpty())
        window.Convert_VideoCodec.setRows(rows);
    window.showCodecAvailability(v.codec);
    window.Convert_VideoCodec.setString(v.codec);
    // The size handler fills the width, height and aspect ratio from the
    // size row; the stored values are set after it.
    window.VideoResolution.setString(v.resolution);
    window.VideoResolutionX.setText(v.resolutionX);
    window.VideoResolutionY.setText(v.resolutionY);
    // The text, with its row chosen when the set-ups list it (the DNxHD rule
    // reads the rate by its row).
    if (const int fpsRow = window.VideoFPS.findRow(v.fps); fpsRow >= 0)
        window.VideoFPS.setSelectedRowIndex(fpsRow);
    else
        window.VideoFPS.setText(v.fps);
    window.Convert_ASpectratio.setSelectedRowIndex(int(v.aspectratio));
    window.Convert_ASpectratioInvert.setValue(v.arinvert);
    window.Convert_VideoPixFormat.setString(v.PixelFormat);
    window.offerPixelFormats();
    if (v.videomode == 1)
        window.VideoMode1.setValue(true);
    else if (v.videomode == 2 || (v.videomode == 0 && (v.CRFx265 >= 1 || v.CRF >= 1)))
        window.VideoMode2.setValue(true);
    else if (v.videomode == 3)
        window.VideoMode3.setValue(true);
    window.VideoBitRatePreset.setSelectedRowIndex(int(v.bitratePreset));
    window.VideoBitrateManual.setText(v.bitrateManual);
    window.VideoCRFx265.setValue(v.CRFx265);
    window.VideoCRF.setValue(v.CRF);
    window.VideoQuality.setValue(v.videoquality);
    window.Convert_VideoForceCBR.setValue(v.CBRMode);
    window.Convert_VideoForceFrameRate.setValue(v.ForceFrameRate);
    window.Convert_VideoDoNotScale.setValue(v.DoNotScaleUpResolution);
    window.Convert_VideoLoopVideo.setValue(v.LoopVideo);
    window.VideoBufsize.setText(v.bufsize);
    window.VideoMaxrate.setText(v.Maxrate);
    window.VideoRotation.setSelectedRowIndex(int(v.VideoRotation));
    window.VideoFPSMode.setSelectedRowIndex(int(v.FPSMode));

    window.Convert_VideoConvertStream.setRows(StreamRows::shown(StreamRows::descriptions(item->VideoStreams)));
    // A stored stream the source does not list shows no row.
    window.Convert_VideoConvertStream.setSelectedRowIndex(int(v.SelectedstreamID));

    if (!item->EncodeAdvancedObject.empty())
        window.Convert_VideoHardwareAccelerated.setValue(item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox);
    // The two rotation-metadata switches of the item's general options show
    // what the item holds.
    if (!item->EncodeGeneralObject.empty()) {
        const GeneralObject& general = *item->EncodeGeneralObject.front();
        window.Convert_DisableSetRotationMetadata.setValue(general.EncodeOption_SetRotationMetadata);
        window.Convert_DisableMetadataRotating.setValue(general.EncodeOption_MetadataRotate);
    }
    return true;
}

} // namespace Functions
