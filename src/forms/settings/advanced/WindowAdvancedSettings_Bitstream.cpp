// The "Bitstream Filters" page of the advanced settings window (container page 18):
// bitstream filters, for the video and the audio streams.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kStreamingHelp
    = u"This is required by some streaming formats, typically the MPEG-2 transport stream format ('mpegts').\"";

constexpr PageRow kRows[] {
    // Video: H.264 or HEVC (h264_mp4toannexb, hevc_mp4toannexb).
    { .control = u"Convert_H264Bitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Convert H264 or HEVC bitstream from length to start code prefixed mode",
        .field = kGeneralOption("EncodeOption_H264Bitstream"),
        .help = u"Convert a H264 or HEVC bitstream from length prefixed mode to start code prefixed mode (as defined "
                u"in Annex B of ITU-T H.264).\nThis is required by some streaming formats, "
                u"typically the MPEG-2 transport stream format ('mpegts').\"",
        .place = RowPlace::Wide,
        .load = { .order = 316 } },
    // Audio: AAC (aac_adtstoasc).
    { .control = u"Convert_AACADTSBitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Convert MPEG-2/4 AAC ADTS to an MPEG-4 Audio Specific bitstream",
        .field = kAdvanced("EncodeOption_AACADTSBitstream"),
        .help = kStreamingHelp,
        .place = RowPlace::Wide,
        .load = { .order = 317 } },
    // Audio: E-AC-3 (eac3_core).
    { .control = u"Convert_eac3coreBitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Extract the core from a E-AC-3 stream",
        .field = kAdvanced("EncodeOption_EAC3CoreBitstream"),
        .help = kStreamingHelp,
        .place = RowPlace::Wide,
        .load = { .order = 318 } },
    // Video: MPEG-2 (imxdump).
    { .control = u"Convert_imxdumpBitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Modifies the bitstream to fit in MOV and to be usable by Final Cut Pro",
        .field = kAdvanced("EncodeOption_imxdumpBitstream"),
        .help = u"Modifies the bitstream to fit in MOV and to be usable by the Final Cut Pro decoder. This filter only "
                u"applies to the mpeg2video codec, and is likely not needed for Final Cut Pro 7 and newer with the "
                u"appropriate -tag:v",
        .place = RowPlace::Wide,
        .load = { .order = 319 } },
    // Video: MPEG-4 (mpeg4_unpack_bframes).
    { .control = u"Convert_mpeg4_unpack_bframesBitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Unpack DivX-style packed B-frames",
        .field = kAdvanced("EncodeOptionMpeg4_unpack_bframesBitstream"),
        .help = u"DivX-style packed B-frames are not valid MPEG-4 and were only a workaround for the broken Video for "
                u"Windows subsystem. They use more space, can cause minor AV sync issues, require more CPU power to "
                u"decode (unless the player has some decoded picture queue to compensate the 2,0,2,0 frame per packet "
                u"style) and cause trouble if copied into a standard container like mp4 or mpeg-ps/ts, because "
                u"MPEG-4 decoders may not be able to decode them, since they are not valid MPEG-4.",
        .place = RowPlace::Wide,
        .load = { .order = 320 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kBitstream { .table
    = { .title = u"Bitstream Filters", .page = 18, .width = 494, .height = 580, .rows = kRows } };
