#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/PageFields.h"

#include "core/Functions.h"

// The audio settings window's one page. The codec set-ups fill the codec,
// sample-rate, bitrate and channel rows; the loader and the external-file
// actions the stream and channel rows.

namespace {

consteval PageField kAudio(const char* name) { return PageFields::audio(name); }
consteval PageField kItem(const char* name) { return PageFields::item(name); }

constexpr const char16_t* kSyncRows[] { u"Disable", u"Only on start", u"Only on first timestamp",
    u"Match every timestamp" };
constexpr const char16_t* kTresholdRows[] { u"0 dB", u"-1 dB", u"-2 dB", u"-3 dB", u"-4 dB", u"-5 dB" };

constexpr PageRow kAudioRows[] {
    { .control = u"PushButton4",
        .kind = RowKind::Button,
        .caption = u"Add External File",
        .handler = "PushButton4_Pressed",
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioExternalFileDisplay",
        .kind = RowKind::Text,
        .field = kAudio("AudioExternalFileDisplay"),
        .shownOnly = true,
        .place = RowPlace::Beside },
    { .control = u"PushButton7", .kind = RowKind::Button, .caption = u"Clear", .handler = "PushButton7_Pressed",
        .place = RowPlace::Beside },
    { .control = u"Convert_Audioitoffset",
        .kind = RowKind::Text,
        .caption = u"Time offset (millisecs)",
        .field = kAudio("AudioItOffset") },
    { .control = u"Convert_AudioStream",
        .kind = RowKind::Popup,
        .caption = u"Audio stream",
        .field = kAudio("streamID"),
        .handler = "Convert_AudioStream_SelectionChanged",
        .divider = true },
    { .control = u"Convert_AudioMapChannelMapping",
        .kind = RowKind::Popup,
        .caption = u"Channel specifier",
        .field = kAudio("ChannelMapping") },
    { .control = u"Convert_AudioCodec",
        .kind = RowKind::Popup,
        .caption = u"Codec",
        .field = kAudio("codec"),
        .handler = "Convert_AudioCodec_Change",
        .divider = true },
    { .control = u"Convert_AudioHardwareAccelerated",
        .kind = RowKind::CheckBox,
        .caption = u"Use hardware accelerated encoding",
        .handler = "Convert_AudioHardwareAccelerated_ValueChanged" },
    { .control = u"PushButton1", .kind = RowKind::Button, .caption = u"Advanced", .handler = "PushButton1_Pressed",
        .place = RowPlace::Beside },
    { .control = u"Convert_AudioSampleRate",
        .kind = RowKind::Popup,
        .caption = u"Samplerate",
        .field = kAudio("sampelrate") },
    { .control = u"Convert_AudioBitrate", .kind = RowKind::Combo, .caption = u"Bitrate (KB)", .field = kAudio("bitrate") },
    { .control = u"LabelBitrateNote", .kind = RowKind::Label },
    { .control = u"Convert_AudioChannels", .kind = RowKind::Popup, .caption = u"Channels", .field = kAudio("channels") },
    { .control = u"Convert_AudioLanguage",
        .kind = RowKind::Popup,
        .caption = u"Language",
        .field = kAudio("language"),
        .rowList = &Functions::languageList },
    { .control = u"Convert_AudioMetaDataName",
        .kind = RowKind::Text,
        .caption = u"Track Name",
        .field = kAudio("MetadataName"),
        .help = u"Matroska Container Only" },
    { .control = u"Convert_AudioSetAsDefault",
        .kind = RowKind::CheckBox,
        .caption = u"Set as default audio stream",
        .field = kAudio("EncodeAudioSetAsDefault") },
    { .control = u"Convert_AudioSaveSeperate",
        .kind = RowKind::CheckBox,
        .caption = u"Save audio to separate file",
        .field = kAudio("EncodeAudioSaveSeperate"),
        .handler = "Convert_AudioSaveSeperate_ValueChanged" },
    { .control = u"Label39",
        .kind = RowKind::Label,
        .caption = u"General Audio Settings",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioSync",
        .kind = RowKind::Popup,
        .caption = u"Audio Sync",
        .field = kItem("EncodeAudioSyncType"),
        .rows = kSyncRows,
        .help = u"FFmpeg command: -async\n\nEnabling this can resolve audio sync issues." },
    { .control = u"Convert_AudioNormalisation",
        .kind = RowKind::CheckBox,
        .caption = u"Perform audio peak normalisation",
        .field = kItem("EncodeAudioNormalisation") },
    { .control = u"Convert_AudioNormalisationTreshold",
        .kind = RowKind::Popup,
        .field = kItem("EncodeAudioNormalisationTreshold"),
        .rows = kTresholdRows,
        .help = u"\nEnabling this can resolve audio sync issues.",
        .place = RowPlace::Beside },
    { .control = u"Convert_AudioSplitChannels",
        .kind = RowKind::CheckBox,
        .caption = u"Split audio channels into separate files",
        .field = kItem("EncodeAudioSplitChannels"),
        .handler = "Convert_AudioSplitChannels_ValueChanged",
        .help = u"Enable this for saving every audio channel into seperate files.\n\nFor example : A movie with 5.1 "
                u"audio results in 1 video file, and 6 audio files (left,mid,right,sideleft,sideright and sub." },
};

constexpr PageTable kPages[] {
    { .title = u"Audio options", .height = 615, .rows = kAudioRows },
};

} // namespace

std::span<const PageTable> WindowAudioSettings::pageTables() const { return kPages; }
