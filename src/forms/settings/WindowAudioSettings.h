#pragma once

// The audio settings window: the output audio stream
// Properties::selectedAudioStream of the selected batch item, and the audio
// settings of the item as a whole (sync, normalisation, channel splitting).
//
// The codec set-ups (codecsetup/) fill the codec, sample-rate, bitrate and
// channel lists for the item's container; choosing a row, also from code,
// writes it into the edited stream unless Properties::dontChange is set.
// Controls that only store their value are rows of the page table
// (WindowAudioSettings_Pages.cpp). An external audio file is probed by
// ffmpeg off the main thread; its audio streams then take the place of the
// source's in the stream popup.

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/PushButton.h"
#include "forms/kit/TextField.h"
#include "forms/settings/SettingsWindow.h"

#include "model/AudioObject.h"
#include "model/batchObject.h"

#include <memory>

class WindowAudioSettings : public SettingsWindow {
public:
    WindowAudioSettings();
    ~WindowAudioSettings() override;

    std::span<const PageTable> pageTables() const override;

    // Shows the rate and channel rows the chosen codec's encoder takes (the
    // ffmpeg in use says which); a chosen row it does not take gives way to
    // the nearest one it does, with a log line. The codec set-ups call it
    // after they fill the lists.
    void offerEncoderRows();

    // "Add External File", the file's name (or "Drag Audio File Here"; a
    // file dropped on it is taken), "C" to remove it, and its time offset in
    // milliseconds.
    PushButton PushButton4 { this, QStringLiteral("PushButton4") };
    TextField Convert_AudioExternalFileDisplay { this, QStringLiteral("Convert_AudioExternalFileDisplay") };
    PushButton PushButton7 { this, QStringLiteral("PushButton7") };
    TextField Convert_Audioitoffset { this, QStringLiteral("Convert_Audioitoffset") };
    // The source streams the output stream can take (the source's, or the
    // external file's), and the whole stream or one channel of it.
    PopupMenu Convert_AudioStream { this, QStringLiteral("Convert_AudioStream") };
    PopupMenu Convert_AudioMapChannelMapping { this, QStringLiteral("Convert_AudioMapChannelMapping") };

    // The audio codec choices of the selected item's container, "PassThru"
    // first. Whatever Properties::dontChange says, a choice first sets which
    // other controls are enabled (row 0 copies the stream and so disables the
    // encoding controls), the hardware-encoding boxes, the MP2 bitrate and the
    // DTS channels; then, unless dontChange is set, it writes the codec into
    // the edited stream.
    PopupMenu Convert_AudioCodec { this, QStringLiteral("Convert_AudioCodec") };
    // Follows the CoreAudio box of the advanced settings, which sets it;
    // shown only where the ffmpeg in use has the CoreAudio encoders.
    CheckBox Convert_AudioHardwareAccelerated { this, QStringLiteral("Convert_AudioHardwareAccelerated") };
    PushButton PushButton1 { this, QStringLiteral("PushButton1") };
    PopupMenu Convert_AudioSampleRate { this, QStringLiteral("Convert_AudioSampleRate") };
    // Rows to choose from, or a bitrate the user types; disabled, with the
    // note under it, for a codec that takes no bitrate.
    ComboBox Convert_AudioBitrate { this, QStringLiteral("Convert_AudioBitrate") };
    Label LabelBitrateNote { this, QStringLiteral("LabelBitrateNote") };
    PopupMenu Convert_AudioChannels { this, QStringLiteral("Convert_AudioChannels") };
    PopupMenu Convert_AudioLanguage { this, QStringLiteral("Convert_AudioLanguage") };
    TextField Convert_AudioMetaDataName { this, QStringLiteral("Convert_AudioMetaDataName") };
    CheckBox Convert_AudioSetAsDefault { this, QStringLiteral("Convert_AudioSetAsDefault") };
    // The two exclude each other.
    CheckBox Convert_AudioSaveSeperate { this, QStringLiteral("Convert_AudioSaveSeperate") };
    CheckBox Convert_AudioSplitChannels { this, QStringLiteral("Convert_AudioSplitChannels") };
    // One choice per item: the row number is its EncodeAudioSyncType.
    PopupMenu Convert_AudioSync { this, QStringLiteral("Convert_AudioSync") };
    CheckBox Convert_AudioNormalisation { this, QStringLiteral("Convert_AudioNormalisation") };
    PopupMenu Convert_AudioNormalisationTreshold { this, QStringLiteral("Convert_AudioNormalisationTreshold") };

    // Gives the edited stream of item `itemIndex` the external file: its
    // name shows at once, ffmpeg reads the file off the main thread (within
    // a time limit) and, back on the main thread, its audio streams become the
    // stream rows, or the user hears that it has none and the file is let go.
    void ProcessExternalAudioFile(const FileRef& file, Integer itemIndex);
    // Whether a probe of an external file is still running.
    bool probingExternalFile() const;
    // A drop on the file field: the first file is taken.
    void Convert_AudioExternalFileDisplay_DropObject(const QStringList& paths);

    // The text shown for a stream without an external file.
    static QString noFileText() { return QStringLiteral("Drag Audio File Here"); }

private:
    void Convert_AudioCodec_Change();
    void Convert_AudioStream_SelectionChanged();
    void Convert_AudioHardwareAccelerated_ValueChanged();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void PushButton7_Pressed();
    void Convert_AudioSaveSeperate_ValueChanged();
    void Convert_AudioSplitChannels_ValueChanged();
    // The enabled states and hardware boxes that follow the chosen codec.
    void applyCodecStates();
    // The probe's report has come back for the file `file` of stream
    // `stream` of `item`.
    void externalFileProbed(const std::weak_ptr<batchObject>& item, Integer stream, const FileRef& file,
        const QString& report);
    // Unless Properties::dontChange is set, `store` writes the edited stream.
    template <class Store> void storeAudio(Store store) const;

    // The stream the window edits; none when the selected item lacks it.
    static AudioObject* editedStream();

    struct Probe;
    std::unique_ptr<Probe> m_probe;
};
