// The "MOV/MP4 Options" page of the advanced settings window (container page 21):
// the MOV and MP4 muxer flags, the gamma of the gama atom and the timecode
// track (fields of the general settings).
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/PopupMenu.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

namespace {

constexpr const char16_t* kGammaRows[] { u"Disable", u"1.0", u"1.2", u"1.4", u"1.6", u"1.8", u"2.0", u"2.2", u"2.4",
    u"2.6", u"2.8", u"3.0", u"3.2", u"3.4", u"3.6", u"3.8", u"4.0" };

constexpr PageRow kRows[] {
    { .control = u"Convert_WriteMoovAtom",
        .kind = RowKind::CheckBox,
        .caption = u"Write Moov Atom at start of file (Optimize video for streaming)",
        .field = kGeneralOption("EncodeOption_WriteMoovAtom"),
        .help = u"FFmpeg option: -movflags +faststart\nWrites the moov Atom data at the beginning of the stream.\n"
                u"Improves streaming movie playback.",
        .place = RowPlace::Wide,
        .load = { .order = 365 } },
    { .control = u"Convert_WriteSeparateMoov",
        .kind = RowKind::CheckBox,
        .caption = u"Write a separate Moov Atom for each track",
        .field = kGeneralOption("EncodeOption_WriteSeparateMoov"),
        .help = u"FFmpeg option: -movflags +separate_moof\nWrite a separate moof (movie fragment) atom for each "
                u"track. Normally, packets for all tracks are written in a moof atom (which is slightly more "
                u"efficient), but with this option set, the muxer writes one moof/mdat pair for each track, making "
                u"it easier to separate tracks.\n\nThis option is implicitly set when writing ismv (Smooth "
                u"Streaming) files.",
        .place = RowPlace::Wide,
        .load = { .order = 366 } },
    { .control = u"Convert_MetadataMOVTags",
        .kind = RowKind::CheckBox,
        .caption = u"Copy MOV Metadata Tags",
        .field = kGeneralOption("CopyMOVtags"),
        .help = u"movflags : use_metadata_tags\nUse mdta atom for metadata.\n"
                u"This copies all Apple metadata to MOV and MP4 containers.",
        .place = RowPlace::Wide,
        .load = { .order = 367 } },
    { .control = u"Convert_AddRTP",
        .kind = RowKind::CheckBox,
        .caption = u"Add RTP hinting tracks to the output file",
        .field = kGeneralOption("EncodeOption_AddRTP"),
        .help = u"FFmpeg option: -movflags +rtphint",
        .place = RowPlace::Wide,
        .load = { .order = 369 } },
    { .control = u"Convert_Disable_chpl",
        .kind = RowKind::CheckBox,
        .caption = u"Disable Nero chapter markers (chpl atom)",
        .field = kGeneralOption("EncodeOption_DisableChpl"),
        .help = u"FFmpeg option: -movflags +disable_chpl\nDisable Nero chapter markers (chpl atom). Normally, both "
                u"Nero chapters and a QuickTime chapter track are written to the file. With this option set, only "
                u"the QuickTime chapter track will be written. Nero chapters can cause failures when the file is "
                u"reprocessed with certain tagging programs, like mp3Tag 2.61a and iTunes 11.3, most likely other "
                u"versions are affected as well.",
        .place = RowPlace::Wide,
        .load = { .order = 368 } },
    { .control = u"Convert_write_colr",
        .kind = RowKind::CheckBox,
        .caption = u"Write colr atom even if the color info is unspecified",
        .field = kGeneralOption("EncodeOption_write_colr"),
        .help = u"FFmpeg option: -movflags +write_colr",
        .place = RowPlace::Wide,
        .load = { .order = 371 } },
    { .control = u"Convert_write_writegama",
        .kind = RowKind::CheckBox,
        .caption = u"Write deprecated gama atom",
        .field = kGeneralOption("EncodeOption_writegama"),
        .help = u"FFmpeg option: -movflags +write_gama",
        .place = RowPlace::Wide,
        .load = { .order = 372 } },
    { .control = u"Convert_mov_gamma",
        .kind = RowKind::Popup,
        .caption = u"Gamma value for gama atom",
        .field = kGeneralOption("Convert_mov_gamma"),
        .handler = "Convert_mov_gamma_Change",
        .rows = kGammaRows,
        .load = { .order = 377 } },
    { .control = u"Convert_empty_moov",
        .kind = RowKind::CheckBox,
        .caption = u"Make the initial moov atom empty",
        .field = kGeneralOption("EncodeOption_empty_moov"),
        .help = u"FFmpeg option: -movflags +empty_moov",
        .place = RowPlace::Wide,
        .load = { .order = 370 } },
    { .control = u"Convert_frag_keyframe",
        .kind = RowKind::CheckBox,
        .caption = u"Fragment at video keyframes",
        .field = kGeneralOption("EncodeOption_frag_keyframe"),
        .help = u"FFmpeg option: -movflags +frag_keyframe",
        .place = RowPlace::Wide,
        .load = { .order = 373 } },
    { .control = u"Convert_frag_frag_every_frame",
        .kind = RowKind::CheckBox,
        .caption = u"Fragment at every frame",
        .field = kGeneralOption("EncodeOption_frag_every_frame"),
        .help = u"FFmpeg option: -movflags +frag_every_frame",
        .place = RowPlace::Wide,
        .load = { .order = 374 } },
    { .control = u"Convert_omit_tfhd_offset",
        .kind = RowKind::CheckBox,
        .caption = u"Omit the base data offset in tfhd atoms",
        .field = kGeneralOption("Convert_omit_tfhd_offset"),
        .help = u"FFmpeg option: -movflags +omit_tfhd_offset",
        .place = RowPlace::Wide,
        .load = { .order = 375 } },
    { .control = u"Convert_default_base_moof",
        .kind = RowKind::CheckBox,
        .caption = u"Set the default-base-is-moof flag in tfhd atoms",
        .field = kGeneralOption("Convert_default_base_moof"),
        .help = u"FFmpeg option: -movflags +default_base_moof",
        .place = RowPlace::Wide,
        .load = { .order = 376 } },
    { .control = u"Convert_delay_moov",
        .kind = RowKind::CheckBox,
        .caption = u"Delay writing the initial moov until the first fragment is cut",
        .field = kGeneralOption("Convert_delay_moov"),
        .help = u"FFmpeg option: -movflags +delay_moov",
        .place = RowPlace::Wide,
        .load = { .order = 378 } },
    { .control = u"Convert_global_sidx",
        .kind = RowKind::CheckBox,
        .caption = u"Write a global sidx index at the start of the file",
        .field = kGeneralOption("Convert_global_sidx"),
        .help = u"FFmpeg option: -movflags +global_sidx",
        .place = RowPlace::Wide,
        .load = { .order = 379 } },
    { .control = u"Convert_skip_sidx",
        .kind = RowKind::CheckBox,
        .caption = u"Skip writing of sidx atom",
        .field = kGeneralOption("Convert_skip_sidx"),
        .help = u"FFmpeg option: -movflags +skip_sidx",
        .place = RowPlace::Wide,
        .load = { .order = 380 } },
    { .control = u"Convert_empty_hdlr_name",
        .kind = RowKind::CheckBox,
        .caption = u"Write zero-length name string in hdlr atoms within mdia and minf atoms",
        .field = kGeneralOption("Convert_empty_hdlr_name"),
        .help = u"FFmpeg option: -empty_hdlr_name",
        .place = RowPlace::Wide,
        .load = { .order = 381 } },
    { .control = u"Convert_Forcewritingtimecode",
        .kind = RowKind::CheckBox,
        .caption = u"Force writing a timecode track",
        .field = kGeneralOption("Convert_ForceWritingTimecode"),
        .help = u"FFmpeg option: -write_tmcd",
        .place = RowPlace::Wide,
        .load = { .order = 382 } },
};

// A gamma value is written in the colr and gama atoms: choosing one ticks
// both boxes, whose own rows store them. Only on a change outside a load:
// a load shows the boxes as the item holds them. "Disable" unticks nothing.
void Convert_mov_gamma_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange
        || window.control<PopupMenu>(QStringLiteral("Convert_mov_gamma"))->SelectedRowIndex() < 1)
        return;
    window.control<CheckBox>(QStringLiteral("Convert_write_colr"))->setValue(true);
    window.control<CheckBox>(QStringLiteral("Convert_write_writegama"))->setValue(true);
}

constexpr AdvancedHook kHooks[] {
    { "Convert_mov_gamma_Change", Convert_mov_gamma_Change },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kMov {
    .table = { .title = u"MOV/MP4 Options", .page = 21, .width = 494, .height = 580, .rows = kRows }, .hooks = kHooks
};
