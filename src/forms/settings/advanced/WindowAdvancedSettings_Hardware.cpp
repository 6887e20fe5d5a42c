// The "Hardware Accelerated De/Encoding" page of the advanced settings window (container page 15):
// hardware encoding and decoding.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

namespace {

constexpr PageRow kRows[] {
    { .control = u"VideoHWVideoToolbox",
        .kind = RowKind::CheckBox,
        .caption = u"VideoToolbox (h264, h265 and Prores)",
        .field = kAdvanced("EncodeOption_HWVideoToolbox"),
        .handler = "VideoHWVideoToolboxChanged",
        .load = { .order = 294 } },
    // VideoToolbox's own options; only where this FFmpeg has its encoders
    // (refresh below).
    { .control = u"Convert_VideoHWVTAlpha",
        .kind = RowKind::Slider,
        .caption = u"Compression quality for the alpha",
        .field = kAdvanced("EncodeOptionHWVTAlpha"),
        .range = { .minimum = 0, .maximum = 100, .initial = 0, .divider = 100 },
        .load = { .order = 295 } },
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
    { .control = u"VideoHWCoreAudio",
        .kind = RowKind::CheckBox,
        .caption = u"CoreAudio (AAC and ALAC)",
        .field = kAdvanced("EncodeOption_HWCoreAudio"),
        .handler = "VideoHWCoreAudio_ValueChanged",
        .load = { .order = 304 } },
};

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

constexpr AdvancedHook kHooks[] {
    { "VideoHWVideoToolboxChanged", VideoHWVideoToolboxChanged },
    { "VideoHWCoreAudio_ValueChanged", VideoHWCoreAudio_ValueChanged },
};

// The VideoToolbox options show where the switch shows (never on Linux);
// hidden, they still load and store the item's values, which presets carry.
void showVideoToolboxOptions(WindowAdvancedSettings& window)
{
    const bool videoToolbox = Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport;
    for (const char* name :
        { "Convert_VideoHWVTAlpha", "VideoHWVideoToolboxPriospeed", "VideoHWVideoToolboxspatialAQ" })
        window.FormWindow::control(QString::fromLatin1(name))->setVisible(videoToolbox);
}

} // namespace

constinit const AdvancedPage AdvancedPages::kHardware { .table
    = { .title = u"Hardware Accelerated De/Encoding", .page = 15, .width = 494, .height = 580, .rows = kRows },
    .hooks = kHooks,
    .refresh = showVideoToolboxOptions };
