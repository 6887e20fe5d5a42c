// The audio options loader: fills the audio settings window with one output
// audio stream of an item and the item's own audio settings.

#include "forms/main/FormFunctions.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/StreamRows.h"
#include "forms/settings/WindowAudioSettings.h"
#include "model/AdvancedObject.h"
#include "model/Properties.h"

namespace Functions {

bool Load_WindowAudioOptions(Integer itemIndex, Integer audioStream)
{
    if (itemIndex < 0 || itemIndex >= Properties::batchList.size())
        return false;
    const BatchItem item = Properties::batchList.at(itemIndex);
    if (item->EncodeAudioStreamsObjects.empty())
        return false;
    if (audioStream < 0 || audioStream >= Integer(item->EncodeAudioStreamsObjects.size()))
        audioStream = 0;
    Properties::selectedAudioStream = audioStream;
    DontChangeGuard guard;
    auto& window = FormWindow::instance<WindowAudioSettings>();
    // The window's stores go to this item and element from now on.
    window.retarget();
    const AudioObject& stream = *item->EncodeAudioStreamsObjects[size_t(audioStream)];

    // The codec set-ups fill the lists for the item's container; the
    // container's own codec rows stand in when the window's rows lack the
    // stream's codec (another item's lists, or none yet).
    if (window.Convert_AudioCodec.findRow(stream.codec) < 0) {
        if (const QStringList rows = CodecChoices::audioRowsFor(*item); !rows.isEmpty())
            window.Convert_AudioCodec.setRows(rows);
    }
    // A codec the rows lack shows no row rather than another codec.
    window.Convert_AudioCodec.setSelectedRowIndex(window.Convert_AudioCodec.findRow(stream.codec));
    window.Convert_AudioChannels.setString(stream.channels);
    window.Convert_AudioSampleRate.setString(stream.sampelrate);
    // The rows the codec's encoder takes; the stored choice shows as it is.
    window.offerEncoderRows();
    window.Convert_AudioBitrate.setText(stream.bitrate);

    // The source rows: the external file's audio streams, else the source's.
    window.Convert_AudioStream.removeAllRows();
    window.Convert_AudioMapChannelMapping.removeAllRows();
    const QStringList descriptions = stream.ExternalFile.isAbsent()
        ? StreamRows::descriptions(item->AudioStreams)
        : StreamRows::audioStreamsOfReport(stream.AudioExternalFileFFmpegOutput);
    window.Convert_AudioStream.addRows(StreamRows::shown(descriptions));
    window.Convert_AudioStream.setSelectedRowIndex(int(stream.streamID));
    Load_ChannelLayout(window.Convert_AudioStream.text());
    window.Convert_AudioMapChannelMapping.setSelectedRowIndex(int(stream.ChannelMapping));

    window.Convert_AudioLanguage.setString(stream.language);
    window.Convert_AudioExternalFileDisplay.setText(
        stream.ExternalFile.isAbsent() ? WindowAudioSettings::noFileText() : stream.AudioExternalFileDisplay);
    window.Convert_Audioitoffset.setText(stream.AudioItOffset);
    window.Convert_AudioNormalisation.setValue(item->EncodeAudioNormalisation);
    window.Convert_AudioNormalisationTreshold.setSelectedRowIndex(int(item->EncodeAudioNormalisationTreshold));
    window.Convert_AudioSync.setSelectedRowIndex(int(item->EncodeAudioSyncType));
    window.Convert_AudioSplitChannels.setValue(item->EncodeAudioSplitChannels);
    window.Convert_AudioSaveSeperate.setValue(stream.EncodeAudioSaveSeperate);
    window.Convert_AudioMetaDataName.setText(stream.MetadataName);
    window.Convert_AudioSetAsDefault.setValue(stream.EncodeAudioSetAsDefault);
    if (!item->EncodeAdvancedObject.empty())
        window.Convert_AudioHardwareAccelerated.setValue(item->EncodeAdvancedObject.front()->EncodeOption_HWCoreAudio);
    return true;
}

} // namespace Functions
