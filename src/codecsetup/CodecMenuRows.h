#pragma once

// The fixed rows that a choice of the container and preset menu is matched
// against: the containers and animated images, the devices, the web, common
// and production presets and the audio-only formats, in the order in which
// they are tested. Each row says which steps its choice runs and with what:
// the container key of the set-up, the built-in preset it loads, and for a
// few production rows the codec whose MOV choices replace the container's.
// A menu text that matches no row is a user preset.

#include <QString>

#include <vector>

namespace CodecMenuRows {

enum class Steps {
    // close the windows, ensure a video stream, set up the container, load
    // the built-in preset, rebuild the sidebar
    Video = 0,
    // the same, offering the passthru wizard after the preset load
    VideoWithWizard = 1,
    // the built-in preset loaded before the container set-up
    PresetFirst = 2,
    // close the windows, load the built-in preset, set up the audio-only
    // format, rebuild the sidebar
    AudioOnly = 3,
};

struct Row {
    QString menuText;
    Steps steps = Steps::Video;
    QString containerKey; // empty for the audio-only rows
    QString presetName; // the built-in preset loaded; mostly the menu text
    QString codecKey; // the MOV codec set up after the container; mostly empty
    bool (*audioOnlySetup)() = nullptr; // the audio-only rows' set-up
};

// Every row, in the order in which they are tested.
const std::vector<Row>& rows();

// The first row whose menu text equals `menuText` (letter case ignored);
// null for a user preset.
const Row* find(const QString& menuText);

} // namespace CodecMenuRows
