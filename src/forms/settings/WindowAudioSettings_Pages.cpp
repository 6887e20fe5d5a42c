#include "forms/settings/WindowAudioSettings.h"

#include "core/Functions.h"

// The audio settings window's one page. The codec set-ups fill the codec,
// sample-rate, bitrate and channel rows.

namespace {

constexpr PageField kAudio(const char* name) { return { Section::Audio, name }; }
constexpr PageField kItem(const char* name) { return { Section::Item, name }; }

constexpr const char16_t* kTresholdRows[] { u"0 dB", u"-1 dB", u"-2 dB", u"-3 dB", u"-4 dB", u"-5 dB" };

constexpr PageRow kAudioRows[] {
    { .control = u"Convert_AudioCodec",
        .kind = RowKind::Popup,
        .caption = u"Codec",
        .field = kAudio("codec"),
        .handler = "Convert_AudioCodecChanged" },
    { .control = u"Convert_AudioHardwareAccelerated",
        .kind = RowKind::CheckBox,
        .caption = u"Use hardware accelerated encoding",
        .shownOnly = true },
    { .control = u"Convert_AudioSampleRate",
        .kind = RowKind::Popup,
        .caption = u"Samplerate",
        .field = kAudio("sampelrate"),
        .handler = "Convert_AudioSampleRateChanged" },
    { .control = u"Convert_AudioBitrate",
        .kind = RowKind::Combo,
        .caption = u"Bitrate (KB)",
        .field = kAudio("bitrate"),
        .handler = "Convert_AudioBitrateChanged" },
    { .control = u"Convert_AudioChannels",
        .kind = RowKind::Popup,
        .caption = u"Channels",
        .field = kAudio("channels"),
        .handler = "Convert_AudioChannelsChanged" },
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
    { .control = u"Convert_AudioSync",
        .kind = RowKind::Popup,
        .caption = u"Audio Sync",
        .field = kItem("EncodeAudioSyncType"),
        .handler = "Convert_AudioSyncChanged",
        .divider = true,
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
        .help = u"Enable this for saving every audio channel into seperate files." },
};
constexpr PageField kAudioEdits[] { kAudio("codec"), kAudio("sampelrate"), kAudio("bitrate"), kAudio("channels"),
    kAudio("language"), kAudio("MetadataName"), kItem("EncodeAudioSyncType"), kItem("EncodeAudioNormalisation"),
    kItem("EncodeAudioNormalisationTreshold"), kItem("EncodeAudioSplitChannels") };

constexpr PageTable kPages[] {
    { .title = u"Audio options", .height = 615, .rows = kAudioRows, .edits = kAudioEdits },
};

} // namespace

std::span<const PageTable> WindowAudioSettings::pageTables() const { return kPages; }
