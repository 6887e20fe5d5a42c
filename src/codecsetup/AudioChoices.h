#pragma once

// The audio choices the container set-ups put into the audio settings
// window for a video codec: the shared rate, bitrate and channel lists, one
// table row per video codec, and the steps that apply a row.
//
// A row is applied in a fixed order: the sync row, the advanced option the
// video codec resets, the codec list and its row, the sample rates, the
// bitrates (enabled afterwards where the row says so) and the channels. Each
// selection raises its control's handler, which writes into the edited audio
// stream unless Properties::dontChange is set; the codec handler also sets
// the enabled states the later lists keep.

#include <QString>
#include <QStringList>

#include <vector>

namespace setCodecWindows::AudioChoices {

// Sample rates, "Original" first: up to 192000, 96000 and 48000 Hz.
const QStringList& rates192k(); // R7
const QStringList& rates96k(); // R6
const QStringList& rates48k(); // R5
// Bitrates, "Original" first.
const QStringList& bitrates15(); // "64kbit/s" to "1536kbit/s"
const QStringList& bitrates13(); // to "768kbit/s"
const QStringList& bitrates11(); // to "512kbit/s"
const QStringList& bitrates8(); // "96kbit/s" to "512kbit/s", fewer steps
// Channel layouts: all ten ("7" is seven channels), and mono or stereo.
const QStringList& allChannels(); // C10
const QStringList& monoStereo(); // C2

// The advanced video option a video codec's audio choices reset.
enum class AdvancedReset { None, LoopOff, MotionEstimationFirst };

struct Row {
    const char16_t* videoCodec;
    QStringList codecs;
    // The codec chosen when the edited stream's own codec is not in the list.
    const char16_t* defaultCodec;
    // The default codec is chosen whatever the stream holds.
    bool alwaysDefault = false;
    const QStringList* rates = nullptr;
    int rateRow = 0;
    const QStringList* bitrates = nullptr;
    int bitrateRow = 0;
    const QStringList* channels = nullptr;
    int channelRow = 0;
    AdvancedReset reset = AdvancedReset::None;
    bool enableBitrate = false;
    int syncRow = 1; // "Only on start"
};

// The row of `videoCodecKey` (letter case ignored), or none.
const Row* find(const std::vector<Row>& table, const QString& videoCodecKey);
// The codec rows a row offers: those the program in use can encode.
QStringList offeredCodecs(const Row& row);

// The codec rows offered beside `videoCodecKey`: those of its row, else those
// of the row of `fallbackKey`.
QStringList codecRows(const std::vector<Row>& table, const QString& videoCodecKey, const char16_t* fallbackKey);

// Applies one row to the audio window as it stands, Properties::dontChange
// included.
void fill(const Row& row);

// The audio set-up of a container: applies the row of `videoCodecKey` to the
// audio window (nothing for a key without a row). For an item without audio
// streams the handlers are kept quiet meanwhile, and Properties::dontChange
// is as before afterwards. False without a selected item.
bool apply(const std::vector<Row>& table, const QString& videoCodecKey);

} // namespace setCodecWindows::AudioChoices
