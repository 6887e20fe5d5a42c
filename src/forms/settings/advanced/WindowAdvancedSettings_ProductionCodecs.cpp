// The "Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000" page of the advanced settings window (container
// page 10): ProRes, DNxHD and DNxHR, FFV1, HAP, CineForm and JPEG 2000.
// Its controls are the rows below, in their order on the page.
//
// Beside the page, three popups choose the ProRes encoder too
// (VideoProresEncoder3 to 5): they stand on no page and no load sets them;
// whichever of the four encoder choices changed last decides the item's
// encoder.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/advanced/ProfilePixelFormat.h"
#include "model/Properties.h"

namespace {

constexpr const char16_t* kProresEncoderRows[] { u"Default", u"Prores_ks (iCodec Pro)", u"Prores_aw (Anatoliy)" };
constexpr const char16_t* kProresProfileRows[] { u"Default", u"Proxy (acpo)", u"Light (apcs)", u"Standard (apcn)",
    u"High (apch)", u"4444 (ap4h)", u"4444XQ (ap4x)" };
constexpr const char16_t* kProresMatrixRows[] { u"Auto", u"Proxy (acpo)", u"Light (apcs)", u"Standard (apcn)",
    u"High (apch)", u"Default" };
constexpr const char16_t* kProresSliceRows[] { u"Default", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8" };
constexpr const char16_t* kProresBitsRows[] { u"Default", u"1", u"2", u"4", u"8", u"16", u"32", u"64", u"128", u"256",
    u"512", u"1028", u"2056", u"4112", u"8192" };
constexpr const char16_t* kProresAlphaRows[] { u"Default", u"4 bits", u"8 bits", u"16 bits" };
constexpr const char16_t* kDnxhrProfileRows[] { u"DNxHR LB      Low bandwidth", u"DNxHR SQ     Standard quality",
    u"DNxHR HQ     High quality", u"DNxHR HQX   High quality extended", u"DNxHR 444    4:4:4 Color space" };
constexpr const char16_t* kFfvCoderRows[] { u"Golomb-Rice", u"Range Coder",
    u"Range Coder (with custom state transition table)" };
constexpr const char16_t* kFfvContextRows[] { u"Small", u"Large" };
constexpr const char16_t* kFfvVersionRows[] { u"Version 1", u"Version 3" };
constexpr const char16_t* kHapFormatRows[] { u"HAP", u"HAP_Alpha", u"HAP_Q" };
constexpr const char16_t* kHapCompressorRows[] { u"Snappy", u"None" };
constexpr const char16_t* kCineformRows[] { u"Low", u"Low+", u"Medium", u"Medium+", u"High", u"High+", u"Film Scan 1",
    u"Film Scan 1+", u"Film Scan 2", u"Film Scan 2+", u"Film Scan 3", u"Film Scan 3+" };
constexpr const char16_t* kJpeg2000ProfileRows[] { u"JPEG2000", u"Cinema2k", u"Cinema4k" };
constexpr const char16_t* kJpeg2000CinemaRows[] { u"OFF", u"2k_24", u"2k_48", u"4k_24" };
constexpr const char16_t* kJpeg2000OrderRows[] { u"lrcp", u"rlcp", u"rpcl", u"pcrl", u"cprl" };

constexpr PageRow kRows[] {
    { .control = u"Label216", .kind = RowKind::Label, .caption = u"ProRes", .place = RowPlace::Wide },
    { .control = u"VideoProresEncoder",
        .kind = RowKind::Popup,
        .caption = u"ProRes encoder",
        .field = kAdvanced("EncodeOption_ProresEncoder"),
        .rows = kProresEncoderRows,
        .load = { .order = 178 } },
    { .control = u"VideoProresProfile",
        .kind = RowKind::Popup,
        .caption = u"ProRes profile",
        .field = kAdvanced("EncodeOption_ProresProfile"),
        .handler = "VideoProresProfile_Change",
        .rows = kProresProfileRows,
        .load = { .order = 179 } },
    { .control = u"VideoProresQuantizer",
        .kind = RowKind::Popup,
        .caption = u"ProRes quantiser matrix",
        .field = kAdvanced("EncodeOption_ProresQuantizer"),
        .rows = kProresMatrixRows,
        .load = { .order = 180 } },
    { .control = u"VideoProresSlice",
        .kind = RowKind::Popup,
        .caption = u"ProRes macroblocks per slice",
        .field = kAdvanced("EncodeOption_ProresSlice"),
        .rows = kProresSliceRows,
        .load = { .order = 181 } },
    { .control = u"VideoProresBitsMacro",
        .kind = RowKind::Popup,
        .caption = u"Desired bits per macroblock",
        .field = kAdvanced("EncodeOption_ProresBitsMacro"),
        .rows = kProresBitsRows,
        .load = { .order = 182 } },
    { .control = u"VideoProressAlphaBits",
        .kind = RowKind::Popup,
        .caption = u"Bits for alpha plane",
        .field = kAdvanced("EncodeOption_ProressAlphaBits"),
        .rows = kProresAlphaRows,
        .load = { .order = 183 } },
    { .control = u"VideoProresVendor",
        .kind = RowKind::Text,
        .caption = u"Vendor ID",
        .field = kAdvanced("EncodeOption_ProresVendor"),
        .handler = "VideoProresVendor_TextChanged",
        .load = { .order = 184 } },
    { .control = u"Label215",
        .kind = RowKind::Label,
        .caption = u"DNxHD + DNxHR",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoDNXHDNitrisCompatibility",
        .kind = RowKind::CheckBox,
        .caption = u"Encode with Avid Nitris compatibility (DNxHD)",
        .field = kAdvanced("EncodeOption_DNXHDNitrisCompatibility"),
        .place = RowPlace::Wide,
        .load = { .order = 185 } },
    { .control = u"VideoDNXHDopatom",
        .kind = RowKind::CheckBox,
        .caption = u"Encode with Operational Pattern Atom (OP-Atom)",
        .field = kAdvanced("EncodeOption_DNXHDOPAtom"),
        .handler = "VideoDNXHDopatom_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 186 } },
    { .control = u"VideoDNxHRProfile",
        .kind = RowKind::Popup,
        .caption = u"DNxHR profile",
        .field = kAdvanced("EncodeOption_DNXHRProfile"),
        .handler = "VideoDNxHRProfile_Change",
        .rows = kDnxhrProfileRows,
        .range = { .initial = 3 },
        .load = { .order = 306 } },
    { .control = u"Label214", .kind = RowKind::Label, .caption = u"FFV", .divider = true, .place = RowPlace::Wide },
    { .control = u"VideoFFVCoder",
        .kind = RowKind::Popup,
        .caption = u"FFV coder",
        .field = kAdvanced("EncodeOption_FFVCoder"),
        .rows = kFfvCoderRows,
        .load = { .order = 287 } },
    { .control = u"VideoFFVContext",
        .kind = RowKind::Popup,
        .caption = u"FFV context",
        .field = kAdvanced("EncodeOption_FFVContext"),
        .rows = kFfvContextRows,
        .load = { .order = 288 } },
    { .control = u"VideoFFVVersion",
        .kind = RowKind::Popup,
        .caption = u"FFV version",
        .field = kAdvanced("EncodeOption_FFVVersion"),
        .rows = kFfvVersionRows,
        .load = { .order = 289 } },
    { .control = u"Label240", .kind = RowKind::Label, .caption = u"HAP", .divider = true, .place = RowPlace::Wide },
    { .control = u"VideoHAPQuality",
        .kind = RowKind::Popup,
        .caption = u"HAP quality",
        .field = kAdvanced("EncodeOption_HAPQuality"),
        .rows = kHapFormatRows,
        .load = { .order = 290 } },
    { .control = u"VideoHAPChunks",
        .kind = RowKind::Slider,
        .caption = u"Chunks to split frames into",
        .field = kAdvanced("EncodeOption_HAPChunks"),
        .range = { .minimum = 1, .maximum = 64, .initial = 4 },
        .help = u"Specifies the number of chunks to split frames into, between 1 and 64. This permits "
                u"multithreaded decoding of large frames, potentially at the expense of data-rate. The encoder "
                u"may modify this value to divide frames evenly.",
        .load = { .order = 291 } },
    { .control = u"VideoHAPCompressor",
        .kind = RowKind::Popup,
        .caption = u"Compressor",
        .field = kAdvanced("EncodeOption_HAPCompressor"),
        .rows = kHapCompressorRows,
        .load = { .order = 292 } },
    { .control = u"Label261",
        .kind = RowKind::Label,
        .caption = u"CineForm",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoCineformQuality",
        .kind = RowKind::Popup,
        .caption = u"Type",
        .field = kAdvanced("EncodeOption_CineformQuality"),
        .rows = kCineformRows,
        .load = { .order = 293 } },
    { .control = u"Label321",
        .kind = RowKind::Label,
        .caption = u"JPEG2000",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoJPEG2000Profile",
        .kind = RowKind::Popup,
        .caption = u"Profile",
        .field = kAdvanced("EncodeOption_JPEG2000Profile"),
        .rows = kJpeg2000ProfileRows,
        .load = { .order = 293.1 } },
    { .control = u"VideoJPEG2000CinemaMode",
        .kind = RowKind::Popup,
        .caption = u"Cinema Mode",
        .field = kAdvanced("EncodeOption_JPEG2000CinemaMode"),
        .rows = kJpeg2000CinemaRows,
        .load = { .order = 293.2 } },
    { .control = u"VideoJPEG2000Order",
        .kind = RowKind::Popup,
        .caption = u"Progression Order",
        .field = kAdvanced("EncodeOption_JPEG2000ProgOrder"),
        .rows = kJpeg2000OrderRows,
        .load = { .order = 293.3 } },
    { .control = u"VideoJPEG2000NumRes",
        .kind = RowKind::Slider,
        .caption = u"Number of resolutions",
        .field = kAdvanced("EncodeOption_JPEG2000NumRes"),
        .range = { .minimum = 0, .maximum = 33, .initial = 6 },
        .load = { .order = 293.4 } },
    // Stored in hundredths, shown as the fraction the encoder takes.
    { .control = u"VideoJPEG2000FixedQuality",
        .kind = RowKind::Slider,
        .caption = u"Fixed quality",
        .field = kAdvanced("EncodeOption_JPEG2000FixedQuality"),
        .range = { .minimum = 0, .maximum = 100, .initial = 0, .divider = 100 },
        .load = { .order = 293.5 } },
    { .control = u"VideoJPEG2000Irreversible",
        .kind = RowKind::CheckBox,
        .caption = u"Irreversible compression",
        .field = kAdvanced("EncodeOption_JPEG2000Irreversible"),
        .place = RowPlace::Wide,
        .load = { .order = 293.6 } },
};

template <class T> T& control(WindowAdvancedSettings& window, const char* name)
{
    return *window.control<T>(QString::fromLatin1(name));
}

// The 4444 profiles are those of the prores_ks encoder, with 10-bit 4:4:4
// and a 16-bit alpha plane; the other profiles go back to the default
// encoder and alpha plane. Each popup moved stores its own row, the video
// window the pixel format, then the profile is stored. A load shows what
// the item holds and moves nothing.
void VideoProresProfile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const int profile = control<PopupMenu>(window, "VideoProresProfile").SelectedRowIndex();
    if (profile == 5 || profile == 6) {
        control<PopupMenu>(window, "VideoProresEncoder").setSelectedRowIndex(1);
        ProfilePixelFormat::select(QStringLiteral("YUV444p10le"));
        control<PopupMenu>(window, "VideoProressAlphaBits").setSelectedRowIndex(3);
    } else {
        control<PopupMenu>(window, "VideoProresEncoder").setSelectedRowIndex(0);
        control<PopupMenu>(window, "VideoProressAlphaBits").setSelectedRowIndex(0);
    }
}

// An emptied vendor field shows "-", the vendor ID not set (also when a
// load shows an empty one, which the item keeps); the change that sets it
// stores it.
void VideoProresVendor_TextChanged(WindowAdvancedSettings& window)
{
    auto& vendor = control<TextField>(window, "VideoProresVendor");
    if (vendor.text().isEmpty())
        vendor.setText(QStringLiteral("-"));
}

// HQX takes 10-bit 4:2:2, 444 takes 10-bit 4:4:4; the others any format.
void VideoDNxHRProfile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    switch (control<PopupMenu>(window, "VideoDNxHRProfile").SelectedRowIndex()) {
    case 3:
        ProfilePixelFormat::select(QStringLiteral("YUV422p10le"));
        break;
    case 4:
        ProfilePixelFormat::select(QStringLiteral("YUV444p10le"));
        break;
    default:
        break;
    }
}

// An OP-Atom file holds one stream: an item with video and audio cannot
// have it. Ticking the box for such an item is refused with a message and
// undone; the untick stores the box off.
void VideoDNXHDopatom_ValueChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    auto& box = control<CheckBox>(window, "VideoDNXHDopatom");
    const BatchItem& item = window.target().item;
    if (!box.value() || !item || item->EncodeVideoStreamsObjects.empty() || item->EncodeAudioStreamsObjects.empty())
        return;
    DialogService::message(
        QStringLiteral("More then one stream found to encode.\n\nThere must be exactly one stream for MXF OP-Atom."));
    box.setValue(false);
}

constexpr AdvancedHook kHooks[] {
    { "VideoProresProfile_Change", VideoProresProfile_Change },
    { "VideoProresVendor_TextChanged", VideoProresVendor_TextChanged },
    { "VideoDNxHRProfile_Change", VideoDNxHRProfile_Change },
    { "VideoDNXHDopatom_ValueChanged", VideoDNXHDopatom_ValueChanged },
};

// The three encoder popups beside the page: the encoder rows, none chosen;
// a choice stores its row as the item's encoder (not while a load runs).
void setUp(WindowAdvancedSettings& window)
{
    control<TextField>(window, "VideoProresVendor").setPlaceholder(QStringLiteral("-"));
    QStringList rows;
    for (const char16_t* row : kProresEncoderRows)
        rows << QString::fromUtf16(row);
    ContainerControladvanced& c = window.ContainerControladvanced1;
    for (PopupMenu* popup : { &c.VideoProresEncoder3, &c.VideoProresEncoder4, &c.VideoProresEncoder5 }) {
        popup->setRows(rows);
        popup->setSelectedRowIndex(-1);
        popup->setChangeHandler([&window, popup] {
            if (Properties::dontChange || popup->SelectedRowIndex() < 0)
                return;
            window.storeField(
                kAdvanced("EncodeOption_ProresEncoder"), QVariant::fromValue(Integer(popup->SelectedRowIndex())));
        });
    }
}

} // namespace

constinit const AdvancedPage AdvancedPages::kProductionCodecs { .table
    = { .title = u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000",
        .page = 10,
        .width = 494,
        .height = 900,
        .rows = kRows },
    .hooks = kHooks,
    .setUp = setUp };
