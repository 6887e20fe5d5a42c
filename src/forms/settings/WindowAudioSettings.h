#pragma once

// The audio settings window: the output audio stream
// Properties::selectedAudioStream of the selected batch item.
//
// The codec set-ups (codecsetup/) fill the codec, sample-rate, bitrate and
// channel lists for the item's container; choosing a row, also from code,
// writes it into the edited stream unless Properties::dontChange is set. The
// language, track name, normalisation and split controls store their values
// through their page rows (WindowAudioSettings_Pages.cpp).

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

#include "model/AudioObject.h"

class WindowAudioSettings : public SettingsWindow {
public:
    WindowAudioSettings();

    std::span<const PageTable> pageTables() const override;

    // The audio codec choices of the selected item's container, "PassThru"
    // first. Whatever Properties::dontChange says, a choice first sets which
    // other controls are enabled (row 0 copies the stream and so disables the
    // encoding controls) and the hardware-encoding boxes; then, unless
    // dontChange is set, it writes the codec into the edited stream.
    PopupMenu Convert_AudioCodec { this, QStringLiteral("Convert_AudioCodec") };
    PopupMenu Convert_AudioSampleRate { this, QStringLiteral("Convert_AudioSampleRate") };
    // Rows to choose from, or a bitrate the user types.
    ComboBox Convert_AudioBitrate { this, QStringLiteral("Convert_AudioBitrate") };
    PopupMenu Convert_AudioChannels { this, QStringLiteral("Convert_AudioChannels") };
    // One choice per item: the row number is its EncodeAudioSyncType.
    PopupMenu Convert_AudioSync { this, QStringLiteral("Convert_AudioSync") };

    PopupMenu Convert_AudioLanguage { this, QStringLiteral("Convert_AudioLanguage") };
    TextField Convert_AudioMetaDataName { this, QStringLiteral("Convert_AudioMetaDataName") };
    CheckBox Convert_AudioNormalisation { this, QStringLiteral("Convert_AudioNormalisation") };
    PopupMenu Convert_AudioNormalisationTreshold { this, QStringLiteral("Convert_AudioNormalisationTreshold") };
    CheckBox Convert_AudioSplitChannels { this, QStringLiteral("Convert_AudioSplitChannels") };
    // Follows the CoreAudio box of the advanced settings, which sets it.
    CheckBox Convert_AudioHardwareAccelerated { this, QStringLiteral("Convert_AudioHardwareAccelerated") };

private:
    void Convert_AudioCodecChanged();
    void Convert_AudioSampleRateChanged();
    void Convert_AudioBitrateChanged();
    void Convert_AudioChannelsChanged();
    void Convert_AudioSyncChanged();
    // The enabled states and hardware boxes that follow the chosen codec.
    void applyCodecStates();

    // The stream the window edits; none when the selected item lacks it.
    static AudioObject* editedStream();
};
