// The "Decoding Options" page of the advanced settings window (container page 17):
// what the decoder and the demuxer do with the item's source: error
// concealment and detection, skipped loop filter, IDCT and frames, the
// channels asked of the decoder, and the demuxer and timestamp switches.
// Every control stores its own field; row 0 of each popup asks for nothing.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kConcealmentRows[] { u"Disable", u"Iterative motion vector search (slow)",
    u"Strong deblock filter for damaged MBs" };
constexpr const char16_t* kDetectionRows[] { u"Disable", u"Careful", u"Compliant", u"Aggressive",
    u"Very aggressive" };
constexpr const char16_t* kSkipRows[] { u"Disable", u"None", u"Noref", u"Bidir", u"Nokey", u"All" };
constexpr const char16_t* kChannelRows[] { u"Disable", u"Mono", u"Stereo", u"Surround", u"4.0", u"5.0", u"5.1",
    u"7", u"7.1" };

consteval PageRow switchRow(const char16_t* control, const char16_t* caption, const char* field, double order)
{
    return { .control = control,
        .kind = RowKind::CheckBox,
        .caption = caption,
        .field = kAdvanced(field),
        .place = RowPlace::Wide,
        .load = { .order = order } };
}

constexpr PageRow kRows[] {
    { .control = u"VideoDecodeErrorConcealment",
        .kind = RowKind::Popup,
        .caption = u"Error concealment strategy",
        .field = kAdvanced("EncodeOption_DecodeErrorConcealment"),
        .rows = kConcealmentRows,
        .load = { .order = 222 } },
    { .control = u"VideoDecodeErrorDetectionAgressivity",
        .kind = RowKind::Popup,
        .caption = u"Error detection aggressivity",
        .field = kAdvanced("EncodeOption_DecodeErrorDetectionAgressivity"),
        .rows = kDetectionRows,
        .load = { .order = 223 } },
    { .control = u"VideoDecodeSkipLoopFilter",
        .kind = RowKind::Popup,
        .caption = u"Skip Loop Filter",
        .field = kAdvanced("EncodeOption_DecodeSkipLoopFilter"),
        .rows = kSkipRows,
        .load = { .order = 224 } },
    { .control = u"VideoDecodeIDCTFilter",
        .kind = RowKind::Popup,
        .caption = u"Skip IDCT",
        .field = kAdvanced("EncodeOption_DecodeIDCTFilter"),
        .rows = kSkipRows,
        .load = { .order = 225 } },
    { .control = u"VideoDecodeFrameFilter",
        .kind = RowKind::Popup,
        .caption = u"Skip Frame",
        .field = kAdvanced("EncodeOption_DecodeFrameFilter"),
        .rows = kSkipRows,
        .load = { .order = 226 } },
    { .control = u"VideoDecodeRequestAudioChannels",
        .kind = RowKind::Popup,
        .caption = u"Request Channels to decode",
        .field = kAdvanced("EncodeOption_DecodeRequestAudioChannels"),
        .rows = kChannelRows,
        .load = { .order = 227 } },
    switchRow(u"VideoDecodeGenPTS", u"Generate presentation time stamps (PTS)", "EncodeOption_DecodeGenPTS", 228),
    switchRow(u"VideoDecodeIgnoreDTS", u"Ignore decoding time stamps (DTS)", "EncodeOption_DecodeIgnoreDTS", 229),
    switchRow(u"VideoDecodeIgnidx", u"Ignore index", "EncodeOption_DecodeIgnidx", 230),
    switchRow(u"VideoDecodeDisableAVParser", u"Disable AVParsers", "EncodeOption_DecodeDisableAVParser", 231),
    switchRow(u"VideoDecodeDoNotFillVal", u"Do not fill in missing values that can be exactly calculated",
        "EncodeOption_DecodeDoNotFillVal", 232),
    switchRow(u"VideoDecodekeepside", u"Dont merge side data", "EncodeOption_Decodekeepside", 233),
    switchRow(u"VideoDecodesortdts", u"Try to interleave outputted packets by dts", "EncodeOption_Decodesortdts", 234),
    switchRow(u"VideoDecodediscardcorrupt", u"Discard corrupted frames", "EncodeOption_Decodediscardcorrupt", 235),
    switchRow(
        u"VideoDecodeForceDecodeFPS", u"Force decoding with selected FPS", "EncodeOption_DecodeForceDecodeFPS", 236),
    switchRow(u"VideoDecodeSeekAny", u"Allow seeking to non-keyframes on demuxer level", "EncodeOption_DecodeSeekToAny",
        237),
    switchRow(u"VideoDecodeExternaltracks", u"Enable loading of external tracks", "EncodeOption_DecodeExternalTracks",
        238),
    switchRow(u"VideoDecodeAbsolutePath", u"Allows loading of external tracks via absolute paths",
        "EncodeOption_DecodeAbsolutePath", 239),
};

} // namespace

constinit const AdvancedPage AdvancedPages::kDecoding { .table
    = { .title = u"Decoding Options", .page = 17, .width = 494, .height = 630, .rows = kRows } };
