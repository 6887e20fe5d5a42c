#pragma once

// Which source streams a target container takes unchanged, as the import
// wizard judges it: the container passthru table (video and audio, from the
// item's probed codec descriptions) and the audio recheck table (audio, from
// the stream row the user picks in the wizard).
//
// A container key is matched against a row's key by containment ("MPEG TS"
// runs the rows "mpeg" and "mpeg ts"; the last one sets the defaults). A
// codec is matched by its name: the first word of its description, lower
// case, compared whole with the row's names, so "mpeg4" never takes
// "msmpeg4"; where a row takes a codec family it lists each member ("ac3"
// and "eac3"). A container without a row gets the default codecs its codec
// set-up chooses, never those an earlier item left behind.

#include <QString>
#include <QStringList>

#include <vector>

namespace WizardPassThru {

struct ContainerRow {
    const char16_t* key;
    const char16_t* defaultVideoCodec;
    const char16_t* defaultAudioCodec;
    QStringList videoCodecs;
    QStringList audioCodecs;
};

// The container passthru table, in the order its rows run.
const std::vector<ContainerRow>& containerTable();

struct AudioRow {
    const char16_t* key;
    const char16_t* defaultAudioCodec;
    QStringList audioCodecs;
};

// The audio recheck table (its "mp4" and "mov" rows take more codecs).
const std::vector<AudioRow>& audioRecheckTable();

// The 19 plain container preset names ("MP4 Container [.mp4]" ...).
const QStringList& containerPresetNames();

// The codec name of a description: its first word, lower case ("H264
// (High)" gives "h264", "PCM_DVD" gives "pcm_dvd").
QString codecName(const QString& description);

struct Verdict {
    bool videoCopyable = false;
    bool audioCopyable = false;
    QString defaultVideoCodec;
    QString defaultAudioCodec;
};

// The container table's verdict for an item's container key and its probed
// video and audio codec descriptions.
Verdict judgeContainer(const QString& containerKey, const QString& videoCodec, const QString& audioCodec);

// The recheck table's verdict (audio only) for a stream row of the wizard's
// audio popup ("Stream #0:1(eng): Audio: aac (LC), ...").
Verdict judgeAudioRow(const QString& containerKey, const QString& streamRow);

} // namespace WizardPassThru
