#include "codecsetup/AudioOnlySetups.h"

#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"

#include <QStringList>

namespace setCodecWindows {

namespace {

    QStringList commonRates() { return { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz" }; }
    QStringList ratesTo192k() { return commonRates() << "192000Hz"; }

    // Up to "512kbit/s"; the full list goes on to "768kbit/s".
    QStringList shortBitrates()
    {
        return { "Original", "64kbit/s", "96kbit/s", "128kbit/s", "160kbit/s", "192kbit/s", "256kbit/s", "320kbit/s",
            "384kbit/s", "448kbit/s", "512kbit/s" };
    }
    QStringList fullBitrates()
    {
        return shortBitrates() << "640kbit/s"
                               << "768kbit/s";
    }

    QStringList allChannels()
    {
        // The ninth row is seven channels, "7".
        return { "Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II", "4.0", "5.0", "5.1", "7",
            "7.1" };
    }

    struct AudioOnlyFormat {
        QStringList extensions;
        QStringList codecs; // "PassThru" first
        int codecRow;
        QStringList rates;
        int rateRow;
        QStringList bitrates; // "Original" first, which is selected
        bool enableBitrate;
        QStringList channels;
        int channelRow;
        bool loopOff; // switch the advanced loop filter off
    };

    bool setUp(const AudioOnlyFormat& format)
    {
        const BatchItem item = Functions::selectedItem();
        if (!item || item->EncodeAudioStreamsObjects.empty())
            return false;

        auto& extensions = FormWindow::instance<WindowSettings>().Convert_FileExtension;
        extensions.setRows(format.extensions);

        auto& window = FormWindow::instance<WindowAudioSettings>();
        window.Convert_AudioSync.setSelectedRowIndex(1);
        if (format.loopOff)
            FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.Convert_AdvancedLoop.setValue(
                false);

        window.Convert_AudioCodec.setRows(format.codecs);
        window.Convert_AudioCodec.setSelectedRowIndex(format.codecRow);
        window.Convert_AudioSampleRate.setRows(format.rates);
        window.Convert_AudioSampleRate.setSelectedRowIndex(format.rateRow);
        window.Convert_AudioBitrate.setRows(format.bitrates);
        window.Convert_AudioBitrate.setSelectedRowIndex(0);
        if (format.enableBitrate)
            window.Convert_AudioBitrate.setEnabled(true);
        window.Convert_AudioChannels.setRows(format.channels);
        window.Convert_AudioChannels.setSelectedRowIndex(format.channelRow);
        window.offerEncoderRows();
        return true;
    }

    constexpr bool kEnable = true;
    constexpr bool kLoopOff = true;

} // namespace

bool SetAACSettingsAudio()
{
    return setUp({ { ".m4a", ".aac", ".m4r", ".mka" }, { "PassThru", "AAC" }, 1, commonRates(), 0, fullBitrates(),
        false, allChannels(), 0, false });
}

bool SetAC3SettingsAudio()
{
    return setUp(
        { { ".ac3" }, { "PassThru", "AC3" }, 1, commonRates(), 0, fullBitrates(), kEnable, allChannels(), 0, false });
}

bool SetALACSettingsAudio()
{
    return setUp({ { ".m4a", ".caf" }, { "PassThru", "ALAC" }, 1, commonRates(), 0, fullBitrates(), false,
        allChannels(), 0, false });
}

bool SetCAFAUDIOSettingsAudio()
{
    return setUp({ { ".caf" }, { "PassThru", "PCM_S16LE", "PCM_S24LE", "ALAC" }, 1, commonRates(), 0, shortBitrates(),
        false, allChannels(), 0, false });
}

bool SetEAC3SettingsAudio()
{
    return setUp(
        { { ".eac3" }, { "PassThru", "EAC3" }, 1, commonRates(), 0, fullBitrates(), kEnable, allChannels(), 0, false });
}

bool SetFLACSettingsAudio()
{
    return setUp({ { ".flac", ".mka" }, { "PassThru", "FLAC" }, 1, ratesTo192k(), 0, fullBitrates(), false,
        allChannels(), 0, false });
}

bool SetMP3SettingsAudio()
{
    return setUp({ { ".mp3", ".mka" }, { "PassThru", "MP3" }, 1, commonRates(), 0, shortBitrates(), kEnable,
        allChannels(), 0, false });
}

bool SetOGGAUDIOSettingsAudio()
{
    return setUp({ { ".ogg", ".oga", ".opus", ".mka" }, { "PassThru", "OGG", "OPUS" }, 1, commonRates(), 0,
        shortBitrates(), false, allChannels(), 0, false });
}

bool SetWAVSettingsAudio()
{
    return setUp(
        { { ".wav", ".aiff", ".mka" }, { "PassThru", "PCM_U8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE" }, 2,
            ratesTo192k(), 0, fullBitrates(), false, allChannels(), 0, kLoopOff });
}

bool SetWMASettingsAudio()
{
    return setUp({ { ".wma", ".mka" }, { "PassThru", "WMA2" }, 1, commonRates(), 3, fullBitrates(), kEnable,
        { "Original", "Mono", "Stereo" }, 2, false });
}

} // namespace setCodecWindows
