#pragma once

#include <optional>

// The fixed value tables of the settings sections: the rows of their menus as
// stored, and what the command-line compilers make of a stored value
// (encoders per codec key, rate-control modes, frame-rate snapping, aspect
// ratios, muxer flag order, subtitle alignment, metadata order).
//
// Menu rows are given as shown; a field edited by a popup holds the row index,
// a field edited by a combo box holds the row text. Codec keys and the words
// "PassThru", "Original" and "Auto" are compared without regard to letter case.

#include "model/GeneralObject.h"
#include "model/MetadataObject.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

namespace ModelTables {

// True when two keys are the same, letter case ignored ("PassThru", "Passthru").
bool sameKey(QAnyStringView a, QAnyStringView b);

// ---------------------------------------------------------------- general

// The MOV/MP4 muxer flags in the order their words join one -movflags value.
struct MovFlag {
    Boolean GeneralObject::*field;
    const char* word;
};
inline constexpr MovFlag kMovFlags[] = {
    { &GeneralObject::CopyMOVtags, "use_metadata_tags" },
    { &GeneralObject::EncodeOption_WriteMoovAtom, "faststart" },
    { &GeneralObject::EncodeOption_WriteSeparateMoov, "separate_moof" },
    { &GeneralObject::EncodeOption_DisableChpl, "disable_chpl" },
    { &GeneralObject::EncodeOption_AddRTP, "rtphint" },
    { &GeneralObject::EncodeOption_write_colr, "write_colr" },
    { &GeneralObject::EncodeOption_writegama, "write_gama" },
    { &GeneralObject::EncodeOption_empty_moov, "empty_moov" },
    { &GeneralObject::EncodeOption_frag_keyframe, "frag_keyframe" },
    { &GeneralObject::EncodeOption_frag_every_frame, "frag_every_frame" },
    { &GeneralObject::Convert_omit_tfhd_offset, "omit_tfhd_offset" },
    { &GeneralObject::Convert_default_base_moof, "default_base_moof" },
    { &GeneralObject::Convert_delay_moov, "delay_moov" },
    { &GeneralObject::Convert_global_sidx, "global_sidx" },
    { &GeneralObject::Convert_skip_sidx, "skip_sidx" },
};

// The words of the set flags joined by "+", in the order above; empty when none is set.
QString movFlagsValue(const GeneralObject& general);

// Convert_mov_gamma: row 0 "Disable", rows 1 to 16 "1.0" to "4.0" in steps of 0.2.
inline constexpr const char* kMovGammaRows[] = { "Disable", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4",
    "2.6", "2.8", "3.0", "3.2", "3.4", "3.6", "3.8", "4.0" };
// The -mov_gamma value of a row; empty for row 0 and rows outside the list.
QString movGammaValue(Integer row);

// EncodeOption_AlwaysSetEncodeandTagDate.
inline constexpr const char* kEncodeDateRows[] = { "Disabled", "Current Time", "Original Time" };
inline constexpr Integer kEncodeDateCurrent = 1;
inline constexpr Integer kEncodeDateOriginal = 2;

// EncodeOption_Strict: row 0 writes nothing.
inline constexpr const char* kStrictRows[] = {
    "Normal",
    "Strictly conform to an older, stricter version of the standard or the reference software",
    "Strictly conform to everything the standard says, whatever the consequences",
    "Allow unofficial extensions",
    "Allow non-standardized experimental things",
};

// A row of a list that puts a value into a text field. value nullptr: the row
// leaves the field as it is ("Manual").
struct TextChoice {
    const char* text;
    const char* value;
};

// EncodeOption_Brand: the major brand list.
inline constexpr TextChoice kBrandRows[] = {
    { "Disable", "" },
    { "Manual", "" },
    { "MP42 (MP4 v2 ISO 14496-14)", "mp42" },
    { "MP43", "MP43" },
    { "ISOM", "ISOM" },
    { "QT", "QT" },
};

// EncodeOption_FOURCC: the video tag list.
inline constexpr TextChoice kFourccRows[] = {
    { "Disable", "" },
    { "Manual", "" },
    { "XVID", "XVID" },
    { "DIVX", "DIVX" },
    { "DX50", "DX50" },
    { "DV25", "DV25" },
    { "DV50", "DV50" },
    { "FMP4", "FMP4" },
    { "MP2T", "MP2T" },
    { "MP2V", "MP2V" },
    { "MP4T", "MP4T" },
    { "MP4V", "MP4V" },
    { "MPEG", "MPEG" },
    { "MPG4", "MPG4" },
    { "MX5N", "MX5N" },
    { "MX5P", "MX5P" },
    { "XDV9", "XDV9" },
    { "hvc1", "hvc1" },
};

// EncodeOption_TargetFileSize: the size list in megabytes. "Manual" leaves the
// typed size; "Same as original" puts the item's Filesize.
inline constexpr TextChoice kTargetFileSizeRows[] = {
    { "Disable", "" },
    { "Manual", nullptr },
    { "Same as original", nullptr },
    { "CD", "700" },
    { "DVD", "4700" },
    { "DVD-DL", "9400" },
    { "BLU-RAY", "25000" },
    { "BLU-RAY DL", "50000" },
    { "BLU-RAY TL", "100000" },
};

// EncodeOption_TargetType holds the row text.
inline constexpr const char* kTargetTypeRows[] = { "Disable", "PAL-DVD", "NTSC-DVD", "PAL-VCD", "NTSC-VCD", "PAL-SVCD",
    "NTSC-SVCD", "PAL-DV", "NTSC-DV", "PAL-DV50", "NTSC-DV50" };
// The -target value of a stored target type: the text in lower case when it
// contains "-", else empty ("Disable", empty text).
QString targetTypeValue(const QString& targetType);

// EncodeOption_XPassEncoding: the number of passes is the row plus 1.
inline constexpr const char* kPassRows[] = { "1 Pass encoding", "2 Pass encoding", "3 Pass encoding" };
inline Integer passCount(Integer row) { return row + 1; }

// EncodeOption_ExcludeOptions: which compiled sections are left empty.
inline constexpr const char* kExcludeRows[]
    = { "Nothing", "Exclude only Video Options", "Exclude only Audio Options", "Exclude Audio and Video Options" };
inline bool excludesVideo(Integer row) { return row == 1 || row == 3; }
inline bool excludesAudio(Integer row) { return row == 2 || row == 3; }

// HardburnChainPosition: where the burnt-in subtitle filter stands in the video chain.
inline constexpr const char* kChainPositionRows[] = { "Start of filter chain", "End of filter chain" };

// ---------------------------------------------------------------- video

// VideoObject.videomode. 0 means no mode was stored; it compiles as bitrate mode.
inline constexpr Integer kVideoModeQuality = 1;
inline constexpr Integer kVideoModeConstantQuality = 2;
inline constexpr Integer kVideoModeBitrate = 3;
// The mode the compiler works in: 1 and 2 as stored, every other value bitrate mode.
inline Integer effectiveVideoMode(Integer videomode)
{
    return videomode == kVideoModeQuality || videomode == kVideoModeConstantQuality ? videomode : kVideoModeBitrate;
}

// VideoObject.bitratePreset: row 0 uses bitrateManual, row 1 the source's
// bitrate, rows 2 to 7 a bitrate by bits per pixel.
inline constexpr const char* kBitratePresetRows[] = { "Manual", "Same as Source", "Very Low Quality", "Low Quality",
    "Medium Quality", "High Quality", "Very High Quality", "Extreme High Quality" };

// VideoObject.fps: the frame rate written after -r for a rate in frames per
// second (above 0): rates just below 24, 30 and 60 become their NTSC
// fractions, rates just below 25 become "25"; other rates are written as numbers.
QString frameRateValue(Double fps);

// VideoObject.aspectratio. value nullptr: computed ("Auto" from the target or
// source size, "Original" from the source's aspect ratio); inverted is what
// arinvert writes instead.
struct AspectRow {
    const char* text;
    const char* value;
    const char* inverted;
};
inline constexpr AspectRow kAspectRows[] = {
    { "Auto", nullptr, nullptr },
    { "Original", nullptr, nullptr },
    { "1:1", "1:1", "1:1" },
    { "3:2", "3:2", "2:3" },
    { "2.20:1", "2.20", "0.45" },
    { "1.37:1", "1.37", "0.73" },
    { "2.35:1", "2.35", "0.43" },
    { "2.40:1", "2.40", "0.42" },
    { "1.78:1", "1.78", "0.56" },
    { "1.85:1", "1.85", "0.54" },
    { "16:9", "16:9", "9:16" },
    { "4:3", "4:3", "3:4" },
    { "16:10", "16:10", "10:16" },
    { "5:4", "5:4", "4:5" },
};
// "A:B" becomes "B:A"; a text without ":" is returned unchanged.
QString invertedRatio(const QString& ratio);

// VideoObject.VideoRotation: the -display_rotation value of a row; empty for
// row 0 "Disable" and rows outside the list.
inline constexpr TextChoice kRotationRows[] = {
    { "Disable", "" },
    { "Rotate 0°", "0" },
    { "Rotate 90°", "90" },
    { "Rotate 180°", "180" },
    { "Rotate 270°", "270" },
};
QString rotationValue(Integer row);

// What the video compiler's encoder choice depends on besides the codec key.
struct VideoEncoderInputs {
    bool libXvidAvailable = false; // Properties::LibXvidAvailable
    bool svtAv1Supported = false; // Properties::Libsvtav1Support
    Integer av1Encoder = 1; // row of the AV1 encoder choice: 0 AOM, 1 SVT (AOM when unsupported)
    bool hardwareEncoding = false; // hardware encoding chosen in the advanced settings
    QString proresEncoder; // "prores", "prores_ks", "prores_aw" or "prores_videotoolbox"
};
// The text written after -c:v for a video codec key: "copy" for "PassThru";
// keys without a table entry in lower case (also "AV1" with an AV1 encoder
// row other than 0 and 1).
QString videoEncoder(const QString& codecKey, const VideoEncoderInputs& inputs);
// The strictness option that stands before -c:v for the keys whose encoder
// needs it ("AMV", "AVUI"); empty for every other key.
QString videoStrictOption(const QString& codecKey);
// The option that quality mode (1) or constant quality mode (2) writes for a
// video codec key: "-q:v", "-qp" or "-crf"; empty where the mode writes none
// and the encoder keeps its own rate control.
QString videoQualityOption(const QString& codecKey, Integer mode, bool hardwareEncoding);

// The values the software encoder of a codec key takes for the option of
// quality mode (1) or constant quality mode (2), where it takes fewer than
// the sliders offer: x265 stops at 51, the AV1, VP8 and VP9 encoders at 63.
// The x265 factor's slider counts hundredths of these.
struct QualityRange {
    Integer lowest = 0;
    Integer highest = 0;
};
struct QualityRangeRow {
    const char* codecKey;
    Integer mode;
    QualityRange range;
};
inline constexpr QualityRangeRow kVideoQualityRanges[] = {
    { "H264", 1, { 0, 69 } },
    { "H264", 2, { 0, 51 } },
    { "H265", 1, { 0, 51 } },
    { "H265", 2, { 0, 51 } },
    { "H266", 1, { 0, 63 } },
    { "H266", 2, { 0, 63 } },
    { "AV1", 2, { 0, 63 } },
    { "VP8", 2, { 0, 63 } },
    { "VP9", 2, { 0, 63 } },
};
// The row of the table for the codec key and mode; nothing where the
// encoder takes what the slider offers, and for hardware encoding.
std::optional<QualityRange> videoQualityRange(const QString& codecKey, Integer mode, bool hardwareEncoding);
// Whether an audio codec key takes a bitrate: the lossless and PCM codecs do
// not.
bool audioTakesBitrate(const QString& codecKey);
// Whether a text read from outside (a preset) is a video codec key of the
// program: a key of its encoder table, or an encoder's name (letters,
// digits, '_', '-', '.'), which the compiler writes in lower case. Empty
// texts and texts with blanks, quotes or other signs are no keys.
bool isVideoCodecKey(const QString& text);

// ---------------------------------------------------------------- audio

// What the audio compiler's encoder choice depends on besides the codec key.
struct AudioEncoderInputs {
    bool hardwareEncoding = false; // hardware encoding chosen in the advanced settings
    bool libopusChosen = false; // the advanced settings choose libopus
    bool libvorbisChosen = false; // the advanced settings choose libvorbis
    bool libopusAvailable = false; // Properties::libopusAvailable
    bool libvorbisAvailable = false; // Properties::LibVorbisAvailable
    QString aacEncoder; // AAC encoder chosen in the advanced settings; empty: "aac"
    QString containerKey; // the item's EncodeContainer
};
// The stream's -c:a value for an audio codec key: "copy" for "PassThru";
// keys without a table entry in lower case.
QString audioEncoder(const QString& codecKey, const AudioEncoderInputs& inputs);
// The same for an audio codec key.
bool isAudioCodecKey(const QString& text);

// AudioObject.channels: the row text and the stream's -ac value ("" keeps the source).
inline constexpr TextChoice kAudioChannelRows[] = {
    { "Original", "" },
    { "Mono", "1" },
    { "Stereo", "2" },
    { "Dolby Surround", "2 -matrix_encoding dolby" },
    { "Dolby Pro Logic II", "2 -matrix_encoding dplii" },
    { "4.0", "4" },
    { "5.0", "5" },
    { "5.1", "6" },
    { "7", "7" },
    { "7.1", "8" },
};
// The -ac value of a stored channel text; empty for "Original" and unknown texts.
QString audioChannelsValue(const QString& channels);

// Pixel-format rows earlier versions offered under names ffmpeg does not
// know, and the row that stands for each now. Presets keep the row text,
// so a stored old name still loads as its new row.
inline constexpr TextChoice kRenamedPixelFormatRows[] = {
    { "YUV4444p10le", "YUVA444p10le" },
    { "UYVA", "YUVA444p" },
    { "VYU444", "YUV444p" },
    { "V30X", "YUV444p10le" },
    { "AYUV", "YUVA444p" },
    { "YUV440p ", "YUV440p" },
};
// The row a stored pixel-format text stands for now: the text itself unless
// it is an old name (compared without regard to case).
QString currentPixelFormatRow(const QString& stored);

// Containers that hold only a fixed set of audio codecs, and the codecs (as
// ffmpeg names them in a stream line) that a copied stream may bring into
// each, as ffmpeg 5.1's muxers take them. Other containers take what comes.
inline constexpr TextChoice kAudioCopyContainers[] = {
    { "WEBM", "opus vorbis" },
    { "OGG", "opus vorbis flac speex" },
    { "FLV", "aac mp3 pcm_s16le nellymoser speex adpcm_swf" },
    { "RealMedia", "aac ac3 pcm_s16le cook real_144 ra_144 real_288 ra_288" },
    { "3GP", "aac amr_nb amr_wb" },
    { "MP4", "aac ac3 eac3 mp3 mp2 opus vorbis alac dts truehd" },
    { "MPEG PS", "ac3 mp1 mp2 mp3 dts pcm_dvd pcm_s16be" },
    { "VOB", "ac3 mp1 mp2 mp3 dts pcm_dvd pcm_s16be" },
    { "MPEG", "ac3 mp1 mp2 mp3 dts pcm_dvd pcm_s16be" },
    { "MXF", "pcm_s16le pcm_s24le" },
};
// Whether a copied audio stream of `sourceCodec` ("aac", "ac3", ...; letter
// case ignored) may go into the container; true for an unknown codec text.
bool audioCopyFits(const QString& containerKey, const QString& sourceCodec);
// The same for an audio codec key of the rows ("AC3", "OGG", "SMPTE 302M"),
// as the codec it encodes; PassThru always fits here.
bool audioCodecFits(const QString& containerKey, const QString& codecKey);
// The sample rates a container takes for an encoded codec where it takes
// only some: MXF's PCM at 48 kHz, FLV's PCM at 44.1 kHz and its halves.
// Empty where it takes any.
QList<int> containerSampleRates(const QString& containerKey, const QString& codecKey);

// AudioObject.sampelrate rows; the compiler writes the number as -ar.
inline constexpr const char* kSampleRateRows[]
    = { "Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz" };

// ---------------------------------------------------------------- subtitles

// SubtitleObject.HardburnForceAlignment: the row text and the legacy SSA
// alignment number written as ",Alignment=" (0: nothing is written).
struct AlignmentRow {
    const char* text;
    int ssaAlignment;
};
inline constexpr AlignmentRow kSubtitleAlignmentRows[] = {
    { "Default", 0 },
    { "Bottom left", 1 },
    { "Bottom center", 2 },
    { "Bottom right", 3 },
    { "Top left", 5 },
    { "Top center", 6 },
    { "Top right", 7 },
    { "Middle left", 9 },
    { "Middle center", 10 },
    { "Middle right", 11 },
};
// The SSA alignment number of a row; 0 for row 0 and rows outside the list.
int ssaAlignment(Integer row);

// SubtitleObject.HardburnForceFont rows; the compiler puts the first in an empty field.
inline constexpr const char* kSubtitleFontRows[] = { "Arial Unicode", "Avenir", "Courier New", "Helvetica", "Impact",
    "Lucida Grande", "Menlo", "Tahoma", "Times", "Verdana" };

// SubtitleObject.HardburnForceSize rows: "4" to "100" in steps of 2.
QStringList subtitleFontSizeRows();

// Codec texts of the subtitle streams that are pictures, laid over the video
// instead of being burnt in with the subtitles filter.
inline constexpr const char* kImageSubtitleCodecs[] = { "pgs_subtitle", "dvd_subtitle", "dvb_subtitle" };

// A colour in the order a forced SSA style writes it: blue, green and red in
// hexadecimal, two upper-case digits each.
QString ssaBgr(const Colour& colour);

// ---------------------------------------------------------------- metadata

// The tags of a MetadataObject in the order the metadata compiler writes them;
// each is written under its key field, in lower case.
struct MetadataTag {
    Text MetadataObject::*value;
    Text MetadataObject::*key;
};
inline constexpr MetadataTag kMetadataOrder[] = {
    { &MetadataObject::Title, &MetadataObject::TitleKeyName },
    { &MetadataObject::Genre, &MetadataObject::GenreKeyName },
    { &MetadataObject::Author, &MetadataObject::AuthorKeyName },
    { &MetadataObject::Composer, &MetadataObject::ComposerKeyName },
    { &MetadataObject::Comment, &MetadataObject::CommentKeyName },
    { &MetadataObject::Date, &MetadataObject::DateKeyName },
    { &MetadataObject::Copyright, &MetadataObject::CopyrightKeyName },
    { &MetadataObject::Album, &MetadataObject::AlbumKeyName },
    { &MetadataObject::Language, &MetadataObject::LanguageKeyName },
    { &MetadataObject::Description, &MetadataObject::DescriptionKeyName },
    { &MetadataObject::Tracknumber, &MetadataObject::TracknumberKeyName },
    { &MetadataObject::Show, &MetadataObject::ShowKeyName },
    { &MetadataObject::EpisodeID, &MetadataObject::EpisodeIDKeyName },
};

} // namespace ModelTables
