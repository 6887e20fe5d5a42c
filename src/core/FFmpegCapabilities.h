#pragma once

// What the ffmpeg program in use supports. The probe asks the program
// (Properties::FFmpegPath) a few questions and records the answers in the
// capability flags of Properties, which the command-line compilers, the
// filter menu and the advanced settings read:
//
//   hasSTVParamsAvailable      the program accepts -svtav1-params
//   x26510bitsupport           libx265 encodes yuv420p10le
//   x26512bitsupport           libx265 encodes yuv420p12le
//   LibXvidAvailable, LibVorbisAvailable, libopusAvailable,
//   LibVidStabAvailable, HardburnSupport (libass), zscalesupport (libzimg)
//                              the configuration line names the library
//   Libsvtav1Support           the codec listing names libsvtav1
//   drawtextsupport            the filter listing names drawtext
//   mcdeintsupport             the filter listing names mcdeint (gone from
//                              current ffmpeg)
//   hasMapChannelSupport       the program still accepts -map_channel
//   displayRotationSupport     the program accepts -display_rotation
//   setparamsChromaLocationSupport, curvesInterpSupport
//                              the filter's help names chroma_location /
//                              interp
//   ffmpegEncoders             the names of the encoder listing ("libx264",
//                              "aac", ...): what the codec boxes may offer;
//                              empty while no probe has run
//   ffmpegHwaccels             the names of the "-hwaccels" listing ("vaapi",
//                              "cuda", ...)
//   hardwareRenderNode, nvidiaDevicePresent
//                              the machine's devices for hardware decoding
//                              and encoding (HardwareAcceleration.h)
//   hasAACAudioCoreSuppport, hash264videotoolboxSupport,
//   hash265videotoolboxSupport the AudioToolbox and VideoToolbox encoders,
//                              which no Linux build has: always false here
//
// Answers are judged by their text, letter case ignored, never by an exit
// status. The flags are false at program start, are not saved, and change only
// when the probe's answers are applied: it does not run at start-up, but
// whenever the program in use is set or changed, when the ffmpeg manager
// opens and when an import starts, each time off the main thread
// (probeInBackground, applyWhenProbed).
//
// The probe (eleven short runs of the program, all at once) may run on any thread;
// its answers are kept per program file (path, size, time of change), so a
// program is probed once as long as its file stays the same. The flags of
// Properties are set on the main thread only, by apply().

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>

class batchObject;
class QObject;
class QThreadPool;

#include <optional>

namespace FFmpegCapabilities {

// The answers of one probe of one program.
struct Capabilities {
    bool hasSTVParamsAvailable = false;
    // Known only when the program has libx265; otherwise the flags stay as
    // they were.
    std::optional<bool> x26510bitsupport;
    std::optional<bool> x26512bitsupport;
    bool LibXvidAvailable = false;
    bool LibVorbisAvailable = false;
    bool libopusAvailable = false;
    bool LibVidStabAvailable = false;
    bool Libsvtav1Support = false;
    bool HardburnSupport = false;
    bool zscalesupport = false;
    bool drawtextsupport = false;
    bool mcdeintsupport = false;
    bool hasMapChannelSupport = false;
    bool displayRotationSupport = false;
    bool setparamsChromaLocationSupport = false;
    bool curvesInterpSupport = false;
    // The encoder names of the program's encoder listing.
    QStringList encoders;
    // The hardware acceleration methods of the program's "-hwaccels" listing,
    // and the machine's devices for them.
    QStringList hwaccels;
    QString renderNode;
    bool nvidiaDevice = false;
    // The version banner with the codec listing, as GetFFmpegInfo returns it.
    QString info;
};

// Probes `program` now, on the calling thread; changes nothing.
Capabilities probe(const QString& program);
// The kept answers for `program` while its file is the one probed; none
// otherwise. Cheap: no program runs.
std::optional<Capabilities> cachedProbe(const QString& program);
// The kept answers, or a probe now whose answers are kept. Any thread.
Capabilities probeCached(const QString& program);
// The answers without waiting for them: a finished future holding the kept
// answers, or probeCached on a worker of `pool` (the global pool when none).
QFuture<Capabilities> probeInBackground(const QString& program, QThreadPool* pool = nullptr);
// Main thread: the answers for `program` are applied once they are in,
// unless another program has come into use meanwhile, and `then` receives
// them. With kept answers that happens before the call returns. The wait
// ends with `context`.
void applyWhenProbed(const QString& program, QObject* context, std::function<void(const Capabilities&)> then = {});
// Sets the capability flags of Properties from the answers. Main thread.
void apply(const Capabilities& answers);

// With `fullProbe` true: probes the program in use (or takes its kept
// answers), sets the flags and returns
// the program's version banner with its codec listing (empty when the answer
// does not hold a second banner to end it). With `fullProbe` false: returns the
// whole answer to "-version" and changes no flag. When no program is set or
// its file does not exist, returns empty text at once and changes nothing.
QString GetFFmpegInfo(bool fullProbe);

// The encoder names of the program in use, as its last probe listed them
// (Properties::ffmpegEncoders); empty before any probe. setEncoders replaces
// them (tests).
const QStringList& encoders();
void setEncoders(const QStringList& names);
// The encoder names of an "-encoders" listing: the second word of each line
// after the " ------" rule.
QStringList encoderNames(const QString& listing);
// Whether the program in use can encode with the encoder that `encoderText`
// names (the text after -c:v or -c:a; options may follow the name). "copy"
// always can; so can everything while no listing is known.
bool canEncode(const QString& encoderText);

// The picture the two libx265 test encodes read: No_image.png among the
// built-in resources.
QString testPicturePath();

// Whether the program in use has the encoder that a video or audio codec key
// ("H264", "DXV", "AAC", "PassThru" ...) is written with. Every key counts as
// encodable while no probe has listed the encoders.
bool canEncodeVideo(const QString& codecKey);
// The audio encoder of some keys depends on the container (`containerKey`,
// as the compilers choose it); empty takes the general choice.
bool canEncodeAudio(const QString& codecKey, const QString& containerKey = QString());
// Whether quality mode (1) or constant quality mode (2) reaches the encoder
// of a video codec key: the mode writes an option for it, and the program's
// encoder takes that option (while its options are not known, it is taken
// to). `encoder` is the encoder's name; empty takes the general choice.
bool videoQualityApplies(
    const QString& codecKey, qint64 mode, bool hardwareEncoding, const QString& encoder = QString());
// The window's and the log's note on quality mode (1) or constant quality
// mode (2) not applying to a codec.
QString videoQualityNote(const QString& codecKey, qint64 mode);
// The rows of a codec list that the program can encode, in their order.
QStringList encodableVideoRows(const QStringList& codecKeys);
QStringList encodableAudioRows(const QStringList& codecKeys, const QString& containerKey = QString());
// The first codec key of the item's output streams (video, then audio) that
// the program cannot encode; empty when it can encode them all.
QString firstUnencodableCodec(const batchObject& item);

} // namespace FFmpegCapabilities

// ---- What the program in use offers, learnt on first use ----
//
// The compilers ask these before they write an encoder's option or a filter.
// Each answer is learnt from the program at most once: the listings of
// "-encoders" and "-filters" and the generic options of "-h full" on the
// first question, the options of one encoder ("-h encoder=NAME") or one filter
// ("-h filter=NAME") on the first question about it. The answers are kept for
// the program's path and file date, so another or a replaced program is asked
// afresh. Safe to call from any thread; the first question about a program
// waits for its runs.

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace FFmpegCapabilities {

// The options one help text lists: their names without the leading "-", and
// for each option the named values (flags and constants) listed under it.
struct OptionTable {
    QSet<QString> options;
    QHash<QString, QSet<QString>> namedValues;
    // The type of each option as the help text writes it ("int", "float",
    // "video_rate", ...).
    QHash<QString, QString> types;
    // The numbers each option takes, where the help text says ("from 3 to
    // 23"); the words INT_MAX, DBL_MAX and their kin read as the widest.
    struct Range {
        double lowest = 0;
        double highest = 0;
    };
    QHash<QString, Range> ranges;
    // The options in their order, an alias (the same description as the
    // option before it) left out: the order in which a filter takes values
    // given without names.
    QStringList positional;
    // What an encoder's help text says it takes ("Supported sample rates:
    // ...", "Supported pixel formats: ...", "Supported channel layouts:
    // ..."): empty, and 0 channels, where it says nothing, which leaves the
    // choice open.
    QList<int> sampleRates;
    QStringList pixelFormats;
    int mostChannels = 0;

    bool takes(const QString& option) const { return options.contains(option); }
    // Whether `value` is listed under `option`; true for an option that lists
    // no named values at all.
    bool takesValue(const QString& option, const QString& value) const;
};

// The channels of a layout as ffmpeg names it ("5.1(side)": 6,
// "(FC+LFE)": 2); 0 for a name it does not know.
int layoutChannels(const QString& layout);

// The rate of `rates` nearest to `rate` (the higher of two as near); `rate`
// itself when `rates` is empty.
int nearestSampleRate(const QList<int>& rates, int rate);

// Whether the program in use has the encoder or filter; no answer when no
// program is set or its file does not exist.
std::optional<bool> hasEncoder(const QString& name);
std::optional<bool> hasFilter(const QString& name);

// The private options of an encoder or a filter as the program lists them; no
// answer when no program is set, its file does not exist or it has no such
// encoder or filter.
std::shared_ptr<const OptionTable> encoderOptions(const QString& encoder);
std::shared_ptr<const OptionTable> filterOptions(const QString& filter);

// What an encoder takes of rates, pixel formats and channels, by the name
// its help is asked under (the first word of a -c value, any letter case;
// RealAudio 1.0's "ra_144" is asked as "real_144"). Empty, and 0 channels,
// where its help says nothing or no program answers: the choice stays open.
// ffmpeg's own Vorbis encoder takes stereo at most, which its help leaves out.
struct EncoderLimits {
    QList<int> sampleRates;
    QStringList pixelFormats;
    int mostChannels = 0;
};
EncoderLimits encoderLimits(const QString& encoder);
// The options every output file and stream takes: the program's own, the
// generic codec, format, scaler and resampler options and those of the
// muxers.
std::shared_ptr<const OptionTable> genericOptions();

// Reads one help text ("-h full", "-h encoder=NAME", "-h filter=NAME").
OptionTable readOptionTable(const QString& helpText);
// The names in the second column of an "-encoders" or "-filters" listing,
// below its legend.
QSet<QString> readListing(const QString& listing);

// Whether the generic options and the options of `encoder` (none when empty)
// are learnt, so that questions about them run no program: asked without
// waiting, so false also while another question is being learnt. No answer
// when no program is set or its file does not exist.
std::optional<bool> optionsLearnt(const QString& encoder);
// Learns the generic options and the options of `encoders` on a worker of
// the global pool; the future finishes when they are learnt.
QFuture<void> learnOptionsInBackground(const QStringList& encoders);

// Forgets every learnt answer.
void forgetLearntOptions();

} // namespace FFmpegCapabilities
