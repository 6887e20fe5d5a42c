// The "Audio Options" page of the advanced settings window (container page 11):
// the encoders that serve AAC, Vorbis and Opus and the options of the AAC,
// AC-3, FLAC, MP3, DTS and WAV encoders and muxers, with the cover picture
// added to the finished output.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/CoverArtPicture.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/TextField.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "model/Properties.h"

#include <QStandardPaths>

namespace {

constexpr const char16_t* kAacEncoderRows[] { u"FFmpeg build-in AAC encoder", u"LibFaac", u"LibVo-AACenc",
    u"Libfdk_AAC (AAC HE)" };
constexpr const char16_t* kAacProfileRows[] { u"Auto", u"AAC-MAIN", u"AAC-LOW", u"AAC-SSR", u"AAC-LTP", u"AAC-HE",
    u"AAC-HE_V2", u"AAC-LD", u"AAC-ELD" };
constexpr const char16_t* kAacMethodRows[] { u"Two loop searching (TLS) method", u"ANMR method",
    u"Default fast search" };
constexpr const char16_t* kVorbisRows[] { u"FFmpeg native Vorbis encoder", u"LibVorbis encoder" };
constexpr const char16_t* kOpusRows[] { u"FFmpeg native Opus encoder", u"LibOpus encoder" };
constexpr const char16_t* kStartBandRows[] { u"Auto", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10",
    u"11", u"12", u"13", u"14", u"15" };
constexpr const char16_t* kFlacBitsRows[] { u"32bit", u"24bit" };
constexpr const char16_t* kDtsProfileRows[] { u"Auto", u"DTS ES", u"DTS 96 24", u"DTS HD HRA", u"DTS HD MA" };

constexpr PageRow kRows[] {
    { .control = u"Label6", .kind = RowKind::Label, .caption = u"AAC Options", .place = RowPlace::Wide },
    { .control = u"Convert_AudioAACEncoder",
        .kind = RowKind::Popup,
        .caption = u"AAC Encoder Library",
        .field = kAdvanced("EncodeOption_AudioAACEncoder"),
        .rows = kAacEncoderRows,
        .load = { .order = 247 } },
    { .control = u"Convert_AudioAACProfile",
        .kind = RowKind::Popup,
        .caption = u"AAC Profile",
        .field = kAdvanced("EncodeOption_AudioAACProfile"),
        .rows = kAacProfileRows,
        .load = { .order = 248 } },
    { .control = u"Convert_AudioAACEncoderMethod",
        .kind = RowKind::Popup,
        .caption = u"FFmpeg AAC encoder method",
        .field = kAdvanced("EncodeOption_AudioAACEncoderMethod"),
        .rows = kAacMethodRows,
        .load = { .order = 260 } },
    { .control = u"Convert_AudioAACForceMS",
        .kind = RowKind::CheckBox,
        .caption = u"Force M/S stereo coding (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACForceMS"),
        .place = RowPlace::Wide,
        .load = { .order = 249 } },
    { .control = u"Convert_AudioAACIntensity",
        .kind = RowKind::CheckBox,
        .caption = u"Intensity stereo coding (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACIntensityStereo"),
        .place = RowPlace::Wide,
        .load = { .order = 250 } },
    { .control = u"Convert_AudioAACPerceptualNoise",
        .kind = RowKind::CheckBox,
        .caption = u"Perceptual noise substitution (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACPerceptualNoise"),
        .place = RowPlace::Wide,
        .load = { .order = 251 } },
    { .control = u"Convert_AudioAACTemporalNoise",
        .kind = RowKind::CheckBox,
        .caption = u"Temporal noise shaping (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACTemporalNoise"),
        .place = RowPlace::Wide,
        .load = { .order = 252 } },
    { .control = u"Convert_AudioAACMainPrediction",
        .kind = RowKind::CheckBox,
        .caption = u"AAC-Main prediction (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACMainPrediction"),
        .place = RowPlace::Wide,
        .load = { .order = 253 } },
    { .control = u"Convert_AudioAACCutoff",
        .kind = RowKind::CheckBox,
        .caption = u"Use cutoff bandwidth when encoding (FFmpeg build-in AAC)",
        .field = kAdvanced("EncodeOption_AudioAACCutoff"),
        .place = RowPlace::Wide,
        .load = { .order = 255 } },
    { .control = u"Convert_AudioAACImprovedEH",
        .kind = RowKind::CheckBox,
        .caption = u"Improved quality for HE-AAC (LibFDK-aac)",
        .field = kAdvanced("EncodeOption_AudioAACImprovedEH"),
        .place = RowPlace::Wide,
        .load = { .order = 254 } },

    { .control = u"Label7",
        .kind = RowKind::Label,
        .caption = u"VORBIS options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioVorbisLib",
        .kind = RowKind::Popup,
        .caption = u"Vorbis encoder library",
        .field = kAdvanced("EncodeOption_AudioVorbisEncoder"),
        .rows = kVorbisRows,
        .range = { .initial = 1 },
        .load = { .order = 256 } },

    { .control = u"Label8",
        .kind = RowKind::Label,
        .caption = u"OPUS options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioOpusLib",
        .kind = RowKind::Popup,
        .caption = u"Opus encoder library",
        .field = kAdvanced("EncodeOption_AudioOpusEncoder"),
        .rows = kOpusRows,
        .load = { .order = 257 } },

    { .control = u"Label9",
        .kind = RowKind::Label,
        .caption = u"AC3 options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioAC3ChannelCoupling",
        .kind = RowKind::CheckBox,
        .caption = u"Use channel coupling",
        .field = kAdvanced("EncodeOption_AudioAC3ChannelCoupling"),
        .help = u"FFmpeg command : -channel_coupling\nChannel coupling is an optional AC-3 feature that raises "
                u"quality by joining the high-frequency information of several channels into one channel. That "
                u"channel is sent with less accuracy in frequency and time, which leaves more bits for the lower "
                u"frequencies. It is on by default in the floating-point encoder; leave it on unless you are "
                u"testing or want a faster encode.",
        .place = RowPlace::Wide,
        .load = { .order = 261 } },
    { .control = u"Convert_AudioAC3cplStartBand",
        .kind = RowKind::Popup,
        .caption = u"AC3 coupling start band",
        .field = kAdvanced("EncodeOption_AudioAC3cplStartBand"),
        .rows = kStartBandRows,
        .load = { .order = 262 } },

    { .control = u"Label10",
        .kind = RowKind::Label,
        .caption = u"FLAC options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioFLACCompLvl",
        .kind = RowKind::Slider,
        .caption = u"FLAC compression level",
        .field = kAdvanced("EncodeOption_AudioFLACCompLvl"),
        .range = { .minimum = 0, .maximum = 12, .initial = 5 },
        .load = { .order = 263 } },
    { .control = u"Convert_AudioFLACBits",
        .kind = RowKind::Popup,
        .caption = u"FLAC bits",
        .field = kAdvanced("EncodeOption_AudioFLACBits"),
        .rows = kFlacBitsRows,
        .load = { .order = 264 } },

    { .control = u"Label11",
        .kind = RowKind::Label,
        .caption = u"MP3 options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioMP3ABR",
        .kind = RowKind::CheckBox,
        .caption = u"Use average bitrate",
        .field = kAdvanced("EncodeOption_AudioMP3ABR"),
        .place = RowPlace::Wide,
        .load = { .order = 265 } },
    { .control = u"Convert_AudioMP3Bitreserovir",
        .kind = RowKind::CheckBox,
        .caption = u"Disable bit reservoir",
        .field = kAdvanced("EncodeOption_AudioMP3BitReservoir"),
        .place = RowPlace::Wide,
        .load = { .order = 266 } },
    { .control = u"Convert_AudioMP3AddCoverart",
        .kind = RowKind::CheckBox,
        .caption = u"Add cover art",
        .field = kAdvanced("EncodeOption_AudioMPAddCoverArt"),
        .handler = "Convert_AudioMP3AddCoverart_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 267 } },
    { .control = u"PushButton2",
        .kind = RowKind::Button,
        .caption = u"Select Image File",
        .handler = "PushButton2_Action",
        .place = RowPlace::Wide },
    // The picture in use, as stored; the user cannot type into it.
    { .control = u"TextFieldCoverArtFile",
        .kind = RowKind::Text,
        .field = kAdvanced("EncodeOption_AudioMPAddCoverArtPath"),
        .shownOnly = true,
        .place = RowPlace::Beside,
        .load = { .order = 268 } },

    { .control = u"Label12",
        .kind = RowKind::Label,
        .caption = u"DTS options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioDTSProfile",
        .kind = RowKind::Popup,
        .caption = u"DTS profile",
        .field = kAdvanced("EncodeOption_AudioDTSProfile"),
        .rows = kDtsProfileRows,
        .load = { .order = 314 } },

    { .control = u"Label13",
        .kind = RowKind::Label,
        .caption = u"WAV options",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"Convert_AudioWAVWriteBEXTchunk",
        .kind = RowKind::CheckBox,
        .caption = u"Write BEXT chunk",
        .field = kAdvanced("EncodeOption_AudioWAVWriteBEXTChunk"),
        .place = RowPlace::Wide,
        .load = { .order = 364 } },
};

TextField& coverArtField(WindowAdvancedSettings& window)
{
    return *window.control<TextField>(QStringLiteral("TextFieldCoverArtFile"));
}

// Ticked, the picture beside the source becomes the cover (or the field
// says there is none); unticked, no picture is kept. While a load fills the
// page the field only empties, and the load then shows the stored path.
// The row stores the box's own state after this.
void Convert_AudioMP3AddCoverart_ValueChanged(WindowAdvancedSettings& window)
{
    const bool on = window.control<CheckBox>(QStringLiteral("Convert_AudioMP3AddCoverart"))->value();
    TextField& shown = coverArtField(window);
    if (!on)
        shown.setText(QString());
    if (Properties::dontChange)
        return;
    const BatchItem& item = window.target().item;
    if (!item)
        return;
    QString picture;
    if (on) {
        picture = CoverArtPicture::besideSource(item->sourcePath);
        shown.setText(picture.isEmpty() ? QStringLiteral("No related image file found.") : picture);
    }
    window.storeField(kAdvanced("EncodeOption_AudioMPAddCoverArtPath"), picture);
}

// A picture of the user's choice: shown and stored at once; the cover-art
// box stays as it is.
void PushButton2_Action(WindowAdvancedSettings& window)
{
    FileChooserRequest request;
    request.kind = FileChooserKind::OpenFile;
    request.title = QStringLiteral("Select an cover art image file.");
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.extensions = { QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg") };
    const QString chosen = DialogService::chooseFile(request);
    if (chosen.isEmpty())
        return;
    coverArtField(window).setText(chosen);
    window.storeField(kAdvanced("EncodeOption_AudioMPAddCoverArtPath"), chosen);
}

constexpr AdvancedHook kHooks[] {
    { "Convert_AudioMP3AddCoverart_ValueChanged", Convert_AudioMP3AddCoverart_ValueChanged },
    { "PushButton2_Action", PushButton2_Action },
};

// The boxes that start ticked, before any item is loaded; nothing is stored.
void setUp(WindowAdvancedSettings& window)
{
    coverArtField(window).setReadOnly(true);
    DontChangeGuard guard;
    for (const char* box : { "Convert_AudioAACIntensity", "Convert_AudioAACPerceptualNoise",
             "Convert_AudioAACTemporalNoise", "Convert_AudioAC3ChannelCoupling" })
        window.control<CheckBox>(QLatin1String(box))->setValue(true);
}

} // namespace

constinit const AdvancedPage AdvancedPages::kAudio { .table
    = { .title = u"Audio Options", .page = 11, .width = 494, .height = 855, .rows = kRows },
    .hooks = kHooks,
    .setUp = setUp };
