#include "forms/settings/WindowAudioSettings.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

WindowAudioSettings::WindowAudioSettings()
    : SettingsWindow(QStringLiteral("WindowAudioSettings"))
{
    ResizeWindow(540, 615);
    buildPages();
    Convert_AudioSync.setRows({ QStringLiteral("Disable"), QStringLiteral("Only on start"),
        QStringLiteral("Only on first timestamp"), QStringLiteral("Match every timestamp") });
    Convert_AudioSync.setSelectedRowIndex(0);
    Convert_AudioHardwareAccelerated.setCaption(QStringLiteral("Use hardware accelerated encoding"));
    Convert_AudioNormalisation.setCaption(QStringLiteral("Perform audio peak normalisation"));
    Convert_AudioSplitChannels.setCaption(QStringLiteral("Split audio channels into separate files"));

    Convert_AudioCodec.setChangeHandler([this] { Convert_AudioCodecChanged(); });
    Convert_AudioSampleRate.setChangeHandler([this] { Convert_AudioSampleRateChanged(); });
    Convert_AudioBitrate.setChangeHandler([this] { Convert_AudioBitrateChanged(); });
    Convert_AudioChannels.setChangeHandler([this] { Convert_AudioChannelsChanged(); });
    Convert_AudioSync.setChangeHandler([this] { Convert_AudioSyncChanged(); });
}

AudioObject* WindowAudioSettings::editedStream()
{
    const BatchItem item = Functions::selectedItem();
    const Integer stream = Properties::selectedAudioStream;
    if (!item || stream < 0 || stream >= Integer(item->EncodeAudioStreamsObjects.size()))
        return nullptr;
    return item->EncodeAudioStreamsObjects[size_t(stream)].get();
}

void WindowAudioSettings::applyCodecStates()
{
    const bool copied = Convert_AudioCodec.SelectedRowIndex() == 0;
    for (Control* control :
        std::initializer_list<Control*> { &Convert_AudioSampleRate, &Convert_AudioBitrate, &Convert_AudioChannels,
            &Convert_AudioSync, &Convert_AudioNormalisation, &Convert_AudioNormalisationTreshold })
        control->setEnabled(!copied);
    for (Control* control : std::initializer_list<Control*> {
             &Convert_AudioLanguage, &Convert_AudioSplitChannels, &Convert_AudioMetaDataName })
        control->setEnabled(true);

    // The CoreAudio encoders of AAC and ALAC. An ffmpeg without them (every
    // ffmpeg on Linux) leaves both boxes off, without a message on every
    // codec choice.
    const QString codec = Convert_AudioCodec.text();
    const bool coreAudio = (TextRules::equals(codec, u"AAC") || TextRules::equals(codec, u"ALAC"))
        && Properties::hasAACAudioCoreSuppport;
    Convert_AudioHardwareAccelerated.setEnabled(coreAudio);
    Convert_AudioHardwareAccelerated.setValue(coreAudio);
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWCoreAudio.setValue(coreAudio);

    if (TextRules::equals(codec, u"mp2"))
        Convert_AudioBitrate.setSelectedRowIndex(3);
    if (TextRules::equals(codec, u"DTS")) {
        // DTS wants a layout it can carry: stereo unless the source's own
        // layout is one.
        const int channelsRow = Convert_AudioChannels.SelectedRowIndex();
        if (channelsRow == 0) {
            const BatchItem item = Functions::selectedItem();
            const QString source = item ? item->AudioChannels : QString();
            const bool sourceFits = TextRules::equals(source, u"Mono") || TextRules::equals(source, u"Stereo")
                || TextRules::contains(source, u"5.0") || TextRules::contains(source, u"5.1");
            if (!sourceFits)
                Convert_AudioChannels.setSelectedRowIndex(2);
        } else if (channelsRow < 1 || channelsRow > 3) {
            Convert_AudioChannels.setSelectedRowIndex(2);
        }
    }
}

void WindowAudioSettings::Convert_AudioCodecChanged()
{
    applyCodecStates();
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    AudioObject* stream = editedStream();
    if (!stream)
        return;
    if (Convert_AudioCodec.SelectedRowIndex() == 0 && Functions::hasAudioFilter(*item)) {
        DialogService::message(QStringLiteral("You cannot set the audio codec to 'Passthru' when audio filters are "
                                              "present.\n\nFirst remove all audio filters in the right pane."));
        return;
    }
    stream->codec = Convert_AudioCodec.text();
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

void WindowAudioSettings::Convert_AudioSampleRateChanged()
{
    if (Properties::dontChange)
        return;
    if (AudioObject* stream = editedStream())
        stream->sampelrate = Convert_AudioSampleRate.text();
}

void WindowAudioSettings::Convert_AudioBitrateChanged()
{
    if (Properties::dontChange)
        return;
    if (AudioObject* stream = editedStream())
        stream->bitrate = Convert_AudioBitrate.text();
}

void WindowAudioSettings::Convert_AudioChannelsChanged()
{
    if (Properties::dontChange)
        return;
    if (AudioObject* stream = editedStream())
        stream->channels = Convert_AudioChannels.text();
}

void WindowAudioSettings::Convert_AudioSyncChanged()
{
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeAudioSyncType = Convert_AudioSync.SelectedRowIndex();
}
