// The "Hardware Accelerated De/Encoding" page of the advanced settings window (container page 15):
// hardware decoding and encoding.
//
// On Linux the page offers what the FFmpeg in use and this machine have:
// decoding through VAAPI, VDPAU, QSV or CUDA and the H.264 and H.265 encoders
// of VAAPI, QSV and NVENC (core/HardwareAcceleration.h). A method the FFmpeg
// does not list is left out of its popup, one whose device is missing is
// shown disabled, and the note under the popup says why. The VideoToolbox
// and CoreAudio rows show only where the FFmpeg has those encoders, which no
// Linux build has; hidden, they still load and keep the item's values, which
// presets carry.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/HardwareAcceleration.h"
#include "core/TextRules.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/DialogService.h"
#include "forms/kit/Label.h"
#include "forms/kit/PopupMenu.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "forms/settings/advanced/ProfilePixelFormat.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

namespace {

constexpr const char16_t* kAacModeRows[] { u"Auto", u"Constant bitrate", u"Long-term average bitrate",
    u"Constrained variable bitrate", u"Variable bitrate" };
constexpr const char16_t* kVideoToolboxProfileRows[] { u"Disable", u"Baseline (H264 only)", u"Main (H264 and H265)",
    u"Main10 (H265 only)", u"Main42210 (H265 only)", u"High (H264 only)", u"Extended (H264 only)",
    u"Auto (Prores only)", u"422 Proxy (Prores only)", u"422 LT (Prores only)", u"422 (Prores only)",
    u"422 HQ (Prores only)", u"4444 (Prores only)", u"XQ (Prores only)" };
constexpr const char16_t* kVideoToolboxCoderRows[] { u"Auto", u"CAVLC entropy coding", u"CABAC entropy coding" };

constexpr PageRow kRows[] {
    { .control = u"ErrorConcealmentText2",
        .kind = RowKind::Label,
        .caption = u"Hardware Accelerated Decoding",
        .place = RowPlace::Wide },
    { .control = u"VideoHWDecVideoToolbox",
        .kind = RowKind::CheckBox,
        .caption = u"VideoToolbox",
        .field = kAdvanced("EncodeOption_DecodeHardwareVideoToolbox"),
        .place = RowPlace::Wide,
        .load = { .order = 258 } },
    { .control = u"VideoHWDecodeMethod",
        .kind = RowKind::Popup,
        .caption = u"Decoding through",
        .field = kAdvanced("EncodeOption_HWDecodeMethod"),
        .rows = HardwareAcceleration::kDecodingRows,
        .help = u"FFmpeg option: -hwaccel\nThe decoded pictures come back to the processor, so every filter of the "
                u"item still applies. A source the method cannot decode is decoded in software.",
        .load = { .order = 258.5 } },
    { .control = u"VideoHWDecodeNote", .kind = RowKind::Label, .shownOnly = true },
    { .control = u"Label242",
        .kind = RowKind::Label,
        .caption = u"Hardware Accelerated Encoding",
        .divider = true,
        .place = RowPlace::Wide },
    { .control = u"VideoHWCoreAudio",
        .kind = RowKind::CheckBox,
        .caption = u"CoreAudio (AAC and ALAC)",
        .field = kAdvanced("EncodeOption_HWCoreAudio"),
        .handler = "VideoHWCoreAudio_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 304 } },
    { .control = u"VideoHWAACMode",
        .kind = RowKind::Popup,
        .caption = u"AAC mode",
        .field = kAdvanced("EncodeOption_HWAACMode"),
        .rows = kAacModeRows,
        .load = { .order = 315 } },
    { .control = u"Convert_AudioHWAACQuality",
        .kind = RowKind::Slider,
        .caption = u"AAC quality vs speed",
        .field = kAdvanced("EncodeOption_HWAACQuality"),
        .range = { .minimum = 0, .maximum = 2, .initial = 2 },
        .load = { .order = 305 } },
    { .control = u"VideoHWEncodeMethod",
        .kind = RowKind::Popup,
        .caption = u"H.264 and H.265 through",
        .field = kAdvanced("EncodeOption_HWEncodeMethod"),
        .rows = HardwareAcceleration::kEncodingRows,
        .help = u"FFmpeg encoders: h264_vaapi, hevc_vaapi, h264_qsv, hevc_qsv, h264_nvenc, hevc_nvenc\nOther codecs "
                u"keep their software encoder, and so do DASH outputs with VAAPI. Constant quality factor mode sets "
                u"the encoder's constant quantizer (QSV: its quality level).",
        .load = { .order = 305.5 } },
    { .control = u"VideoHWEncodeNote", .kind = RowKind::Label, .shownOnly = true },
    { .control = u"VideoHWVideoToolbox",
        .kind = RowKind::CheckBox,
        .caption = u"VideoToolbox (h264, h265 and Prores)",
        .field = kAdvanced("EncodeOption_HWVideoToolbox"),
        .handler = "VideoHWVideoToolboxChanged",
        .place = RowPlace::Wide,
        .load = { .order = 294 } },
    { .control = u"VideoHWVideoToolboxProfile",
        .kind = RowKind::Popup,
        .caption = u"Profile",
        .field = kAdvanced("EncodeOption_HWVideoToolboxProfile"),
        .handler = "VideoHWVideoToolboxProfile_Change",
        .rows = kVideoToolboxProfileRows,
        .load = { .order = 296 } },
    { .control = u"VideoHWVideoToolboxCoder",
        .kind = RowKind::Popup,
        .caption = u"H264 coder",
        .field = kAdvanced("EncodeOption_HWVideoToolboxCoder"),
        .rows = kVideoToolboxCoderRows,
        .load = { .order = 297 } },
    { .control = u"Convert_VideoHWVTAlpha",
        .kind = RowKind::Slider,
        .caption = u"Compression quality for the alpha",
        .field = kAdvanced("EncodeOptionHWVTAlpha"),
        .range = { .minimum = 0, .maximum = 100, .divider = 100 },
        .load = { .order = 295 } },
    { .control = u"VideoHWVideoToolboxFramesBeforeStart",
        .kind = RowKind::CheckBox,
        .caption = u"More frames before start",
        .field = kAdvanced("EncodeOption_HWVideoToolboxFramesStart"),
        .place = RowPlace::Wide,
        .load = { .order = 299 } },
    { .control = u"VideoHWVideoToolboxFramesAfterEnd",
        .kind = RowKind::CheckBox,
        .caption = u"More frames after end",
        .field = kAdvanced("EncodeOption_HWVideoToolboxFramesEnd"),
        .place = RowPlace::Wide,
        .load = { .order = 298 } },
    { .control = u"VideoHWVideoToolboxAllowSoftEnc",
        .kind = RowKind::CheckBox,
        .caption = u"Allow Software encoding when hardware encoding fails",
        .field = kAdvanced("EncodeOption_HWVideoToolboxAllowSoftEnc"),
        .place = RowPlace::Wide,
        .load = { .order = 300 } },
    { .control = u"VideoHWVideoToolboxCBR",
        .kind = RowKind::CheckBox,
        .caption = u"Enable constant bit rate (macOS 13 or newer)",
        .field = kAdvanced("EncodeOption_HWVideoToolboxCBR"),
        .place = RowPlace::Wide,
        .load = { .order = 301 } },
    { .control = u"VideoHWVideoToolboxPriospeed",
        .kind = RowKind::CheckBox,
        .caption = u"Prioritize encoding speed",
        .field = kAdvanced("EncodeOption_HWVideoToolboxPrioSpeed"),
        .place = RowPlace::Wide,
        .load = { .order = 302 } },
    { .control = u"VideoHWVideoToolboxspatialAQ",
        .kind = RowKind::CheckBox,
        .caption = u"Enable spatial AQ",
        .field = kAdvanced("EncodeOption_HWVideoToolboxSpacialAQ"),
        .place = RowPlace::Wide,
        .load = { .order = 303 } },
};

// The rows that belong to VideoToolbox and to CoreAudio.
constexpr const char* kVideoToolboxControls[] { "VideoHWDecVideoToolbox", "VideoHWVideoToolbox",
    "VideoHWVideoToolboxProfile", "VideoHWVideoToolboxCoder", "Convert_VideoHWVTAlpha",
    "VideoHWVideoToolboxFramesBeforeStart", "VideoHWVideoToolboxFramesAfterEnd", "VideoHWVideoToolboxAllowSoftEnc",
    "VideoHWVideoToolboxCBR", "VideoHWVideoToolboxPriospeed", "VideoHWVideoToolboxspatialAQ" };
constexpr const char* kCoreAudioControls[] { "VideoHWCoreAudio", "VideoHWAACMode", "Convert_AudioHWAACQuality" };

// Hardware encoding: the video window's box shows the same state, the rate
// modes without a hardware form are off, one pass, and no constant quality
// factor. All of it acts on other windows and the item, so only on the
// user's own change, never while a load fills the page (the video window's
// loader shows its box from the item itself).
void VideoHWVideoToolboxChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const bool on = window.ContainerControladvanced1.VideoHWVideoToolbox.value();
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.Convert_VideoHardwareAccelerated.setValue(on);
    video.VideoMode1.setEnabled(!on);
    video.VideoMode2.setEnabled(!on);
    if (on) {
        // Hardware encoders make one pass.
        auto& passes = FormWindow::instance<WindowSettings>().Convert_XPassEncodig;
        if (passes.SelectedRowIndex() == 1 || passes.SelectedRowIndex() == 2)
            passes.setSelectedRowIndex(0);
        QString missing;
        if (!Properties::hash264videotoolboxSupport)
            missing = QStringLiteral("H264");
        if (!Properties::hash265videotoolboxSupport) {
            if (!missing.isEmpty())
                missing += QStringLiteral(" and ");
            missing += QStringLiteral("HEVC");
        }
        if (!missing.isEmpty()) {
            DialogService::message(QStringLiteral("The installed FFmpeg file does not support ") + missing
                + QStringLiteral(" Hardware Encoding."));
        }
    }
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeVideoStreamsObjects.empty())
        return;
    VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
    if (on) {
        // Hardware encoders have no constant quality factor.
        if (stream.videomode == 2) {
            video.VideoMode3.setValue(true);
            stream.videomode = 3;
            if (TextRules::equals(stream.codec, u"H265")) {
                video.VideoQuality.setValue(60);
                stream.videoquality = 60;
                stream.bitratePreset = 5;
            }
        }
    } else if ((TextRules::equals(stream.codec, u"H265") || TextRules::equals(stream.codec, u"H264"))
        && video.VideoMode1.value()) {
        video.VideoMode2.setValue(true);
    }
}

// The audio window's hardware box shows the same state; without CoreAudio
// in this FFmpeg the native AAC encoder is used, which the user is told.
void VideoHWCoreAudio_ValueChanged(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const bool on = window.ContainerControladvanced1.VideoHWCoreAudio.value();
    FormWindow::instance<WindowAudioSettings>().Convert_AudioHardwareAccelerated.setValue(on);
    if (on && !Properties::hasAACAudioCoreSuppport) {
        DialogService::message(QStringLiteral("The installed FFmpeg version does not support Apple CoreAudio.\n\n"
                                              "The FFmpeg native AAC encoder is used instead."));
    }
}

// The pixel format a VideoToolbox profile is made for, by the first output
// video stream's codec key: an H.265 Main or Main10 profile and the ProRes
// profiles; empty where the profile takes any.
QString videoToolboxPixelFormat(const QString& codecKey, int profile)
{
    if (TextRules::contains(codecKey, u"H265")) {
        if (profile == 2)
            return QStringLiteral("YUV420p");
        if (profile == 3)
            return QStringLiteral("YUV420p10le");
    }
    if (TextRules::contains(codecKey, u"PRORES")) {
        if (profile >= 7 && profile <= 10)
            return QStringLiteral("YUV422p10le");
        if (profile == 11)
            return QStringLiteral("YUV444p10le");
        if (profile == 12)
            return QStringLiteral("RGB24");
    }
    return {};
}

// With VideoToolbox encoding on, the profile takes its pixel format in the
// video window. Only on the user's change: a load shows what the item holds.
void VideoHWVideoToolboxProfile_Change(WindowAdvancedSettings& window)
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || item->EncodeAdvancedObject.empty() || !item->EncodeAdvancedObject.front()
        || !item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox || item->EncodeVideoStreamsObjects.empty()
        || !item->EncodeVideoStreamsObjects.front())
        return;
    const int profile = window.control<PopupMenu>(QStringLiteral("VideoHWVideoToolboxProfile"))->SelectedRowIndex();
    ProfilePixelFormat::select(videoToolboxPixelFormat(item->EncodeVideoStreamsObjects.front()->codec, profile));
}

// What the note under a method popup says of the methods this machine
// cannot use; empty when it can use them all.
QString unavailableNote(std::span<const char16_t* const> rows, QString (*unavailable)(qint64))
{
    // Before the FFmpeg in use has been asked, nothing is known.
    if (Properties::ffmpegEncoders.isEmpty())
        return QStringLiteral("Shown once the FFmpeg in use has been checked.");
    QStringList lines;
    for (qint64 row = 1; row < qint64(rows.size()); ++row) {
        if (const QString why = unavailable(row); !why.isEmpty())
            lines << QString::fromUtf16(rows[size_t(row)]).section(QStringLiteral(" ("), 0, 0) + QStringLiteral(": ")
                    + why;
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Not available here:\n") + lines.join(u'\n');
}

// Rows the FFmpeg does not list are left out, rows whose device is missing
// are disabled; an item may still hold either (a preset made elsewhere),
// which the popup then shows and the command line leaves to software.
void showMethods(PopupMenu& popup, Label& note, std::span<const char16_t* const> rows, bool (*listed)(qint64),
    QString (*unavailable)(qint64))
{
    for (int row = 1; row < popup.rowCount(); ++row) {
        popup.setRowVisible(row, listed(row));
        popup.setRowEnabled(row, unavailable(row).isEmpty());
    }
    const QString text = unavailableNote(rows, unavailable);
    note.setText(text);
    note.setVisible(!text.isEmpty());
}

void showHardware(WindowAdvancedSettings& window)
{
    window.ContainerControladvanced1.showHardwareSwitches();
    const bool videoToolbox = Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport;
    for (const char* name : kVideoToolboxControls) {
        if (Control* control = window.FormWindow::control(QString::fromLatin1(name)))
            control->setVisible(videoToolbox);
    }
    for (const char* name : kCoreAudioControls) {
        if (Control* control = window.FormWindow::control(QString::fromLatin1(name)))
            control->setVisible(Properties::hasAACAudioCoreSuppport);
    }
    showMethods(*window.control<PopupMenu>(QStringLiteral("VideoHWDecodeMethod")),
        *window.control<Label>(QStringLiteral("VideoHWDecodeNote")), HardwareAcceleration::kDecodingRows,
        HardwareAcceleration::decodingListed, HardwareAcceleration::decodingUnavailable);
    showMethods(*window.control<PopupMenu>(QStringLiteral("VideoHWEncodeMethod")),
        *window.control<Label>(QStringLiteral("VideoHWEncodeNote")), HardwareAcceleration::kEncodingRows,
        HardwareAcceleration::encodingListed, HardwareAcceleration::encodingUnavailable);
}

constexpr AdvancedHook kHooks[] {
    { "VideoHWVideoToolboxChanged", VideoHWVideoToolboxChanged },
    { "VideoHWVideoToolboxProfile_Change", VideoHWVideoToolboxProfile_Change },
    { "VideoHWCoreAudio_ValueChanged", VideoHWCoreAudio_ValueChanged },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kHardware { .table
    = { .title = u"Hardware Accelerated De/Encoding", .page = 15, .width = 494, .height = 580, .rows = kRows },
    .hooks = kHooks,
    .refresh = showHardware };
