#include "forms/settings/WindowVideoSettings.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/settings/CodecChoices.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

namespace {

const QStringList& pixelFormatRows()
{
    static const QStringList rows { "Default", "YUV410p", "YUV411p", "YUV420p", "YUV420p10le", "YUV422p", "YUV422p10le",
        "YUV440p", "YUV444p", "YUV444p10le", "RGB24", "BGR24", "RGB48le", "BGR48le", "Gray", "Monow", "Monob",
        "YUVJ420p", "YUVJ422p", "YUVJ444p", "UYVY422", "YUV4444p10le", "ARGB", "RGBA", "ABGR", "BGRA", "YUV420p9be",
        "YUV420p9le", "YUV422p9be", "YUV422p9le", "YUV444p9be", "YUV444p9le", "YUV420p12be", "YUV420p12le",
        "YUV422p12be", "YUV422p12le", "YUV444p12be", "YUV444p12le", "YUV440p12le", "YUV440p12be", "YUV420p14be",
        "YUV420p14le", "YUV422p14be", "YUV422p14le", "YUV444p14be", "YUV444p14le", "YUV420p16le", "YUV420p16be",
        "YUV422p16le", "YUV422p16be", "YUV444p16le", "YUV444p16be", "YUVA420p", "YUVA420p9be", "YUVA420p9le",
        "YUVA422p9be", "YUVA422p9le", "YUVA444p9be", "YUVA444p9le", "YUVA420p10be", "YUVA420p10le", "YUVA422p10be",
        "YUVA422p10le", "YUVA444p10be", "YUVA444p10le", "YUVA420p16be", "YUVA420p16le", "YUVA422p16be", "YUVA422p16le",
        "YUVA444p16be", "YUVA444p16le", "RGB565be", "RGB565le", "RGB555be", "RGB555le", "BGR565be", "BGR565le",
        "BGR555be", "BGR555le", "RGB444le", "RGB444be", "BGR444le", "BGR444be", "RGBA64be", "RGBA64le", "BGRA64be",
        "BGRA64le", "GBRP", "GBRP9be", "GBRP9le", "GBRP10be", "GBRP10le", "GBRP12be", "GBRP12le", "GBRP14be",
        "GBRP14le", "GBRP16be", "GBRP16le", "GBRAP", "GBRAP12be", "GBRAP12le", "GBRAP10be", "GBRAP10le", "GBRAP16be",
        "GBRAP16le", "XYZ12le", "XYZ12be", "NV12", "NV16", "NV20le", "NV20be", "NV21", "UYVA", "VYU444", "V30X",
        "AYUV" };
    return rows;
}

} // namespace

WindowVideoSettings::WindowVideoSettings()
    : SettingsWindow(QStringLiteral("WindowVideoSettings"))
{
    ResizeWindow(540, 780);
    buildPages();
    VideoMode1.setCaption(QStringLiteral("Quality mode"));
    VideoMode2.setCaption(QStringLiteral("Constant quality factor mode"));
    VideoMode3.setCaption(QStringLiteral("Bitrate mode"));
    RadioButton::makeGroup({ &VideoMode1, &VideoMode2, &VideoMode3 });
    VideoCRF.setMaximum(69);
    VideoCRF.setValue(20);
    VideoCRFx265.setMaximum(6900);
    VideoCRFx265.setValue(2000);
    // The x264 slider shows until the sidebar rebuild picks by codec.
    VideoCRFx265.setVisible(false);
    VideoQuality.setMaximum(100);
    Convert_VideoPixFormat.setRows(pixelFormatRows());
    Convert_VideoPixFormat.setSelectedRowIndex(0);
    VideoBitRatePreset.setRows({ QStringLiteral("Manual"), QStringLiteral("Same as Source"),
        QStringLiteral("Very Low Quality"), QStringLiteral("Low Quality"), QStringLiteral("Medium Quality"),
        QStringLiteral("High Quality"), QStringLiteral("Very High Quality"), QStringLiteral("Extreme High Quality") });
    Convert_VideoHardwareAccelerated.setCaption(QStringLiteral("Use hardware accelerated encoding"));

    Convert_VideoCodec.setChangeHandler([this] { Convert_VideoCodecChanged(); });
    VideoResolution.setChangeHandler([this] { VideoResolutionChanged(); });
    VideoResolutionX.setChangeHandler([this] {
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->resolutionX = VideoResolutionX.text();
    });
    VideoResolutionY.setChangeHandler([this] {
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->resolutionY = VideoResolutionY.text();
    });
    VideoBitrateManual.setChangeHandler([this] {
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->bitrateManual = VideoBitrateManual.text();
    });
    VideoFPS.setChangeHandler([this] { VideoFPSChanged(); });
    VideoMode1.setChangeHandler([this] { VideoMode1Changed(); });
    VideoMode2.setChangeHandler([this] { VideoMode2Changed(); });
    VideoMode3.setChangeHandler([this] { VideoMode3Changed(); });
    VideoCRF.setChangeHandler([this] {
        // Only the slider that shows speaks for the stream.
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange && !VideoCRFx265.visible())
            stream->CRF = VideoCRF.value();
    });
    VideoCRFx265.setChangeHandler([this] {
        VideoCRFx265.DisplayDeler = 100;
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->CRFx265 = VideoCRFx265.value();
    });
    VideoQuality.setChangeHandler([this] {
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->videoquality = VideoQuality.value();
    });
    Convert_VideoPixFormat.setChangeHandler([this] {
        if (storedCodecContains(u"DNxHD") && CodecChoices::setDNxHDOptions)
            CodecChoices::setDNxHDOptions();
        if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
            stream->PixelFormat = Convert_VideoPixFormat.text();
    });
    VideoBitRatePreset.setChangeHandler([this] {
        if (Properties::dontChange)
            return;
        if (VideoObject* stream = editedStream()) {
            stream->bitratePreset = VideoBitRatePreset.SelectedRowIndex();
            updateVideoBitrateInWindowSettings();
        }
    });
}

VideoObject* WindowVideoSettings::editedStream() const
{
    const BatchItem item = Functions::selectedItem();
    if (!item || videoStream < 0 || videoStream >= Integer(item->EncodeVideoStreamsObjects.size()))
        return nullptr;
    return item->EncodeVideoStreamsObjects[size_t(videoStream)].get();
}

bool WindowVideoSettings::storedCodecContains(QStringView key)
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeVideoStreamsObjects.empty()
        && TextRules::contains(item->EncodeVideoStreamsObjects.front()->codec, key);
}

void WindowVideoSettings::Convert_VideoCodecChanged()
{
    // The enabled states follow the row whatever Properties::dontChange says.
    const bool encode = Convert_VideoCodec.SelectedRowIndex() != 0;
    for (Control* control : std::initializer_list<Control*> { &VideoResolution, &VideoResolutionX, &VideoResolutionY,
             &VideoFPS, &Convert_VideoPixFormat, &VideoCRF, &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize,
             &VideoMaxrate })
        control->setEnabled(encode);
    const QString codec = Convert_VideoCodec.text();
    const bool hardware
        = TextRules::equals(codec, u"H264") || TextRules::equals(codec, u"H265") || TextRules::equals(codec, u"PRORES");
    Convert_VideoHardwareAccelerated.setEnabled(hardware);
    if (!hardware) {
        Convert_VideoHardwareAccelerated.setValue(false);
        FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWVideoToolbox.setValue(false);
    }

    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || videoStream < 0 || videoStream >= Integer(item->EncodeVideoStreamsObjects.size()))
        return;
    if (Convert_VideoCodec.SelectedRowIndex() == 0) {
        // Both checks run, so the user hears of every conflict at once.
        const bool filters = Functions::checkPassthruIsPossible(QStringLiteral("Video"));
        const bool subtitles = Functions::checkPassthruIsPossible(QStringLiteral("HardburnSubtitles"));
        if (filters || subtitles)
            return;
    }
    Properties::selectedAudioStream = 0;
    // The container's set-ups run while the stream still holds the previous
    // codec; the new one is stored after them.
    if (CodecChoices::applyVideoCodec)
        CodecChoices::applyVideoCodec(codec);
    item->EncodeVideoStreamsObjects[size_t(videoStream)]->codec = codec;
    if (TextRules::equals(codec, u"XVID"))
        FormWindow::instance<WindowSettings>().VideoFOURCC.setText(QStringLiteral("XVID"));
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

void WindowVideoSettings::VideoResolutionChanged()
{
    if (storedCodecContains(u"DNxHD") && CodecChoices::setDNxHDOptions)
        CodecChoices::setDNxHDOptions();
    if (storedCodecContains(u"DVVIDEO") && CodecChoices::setDVVIDEOSettings)
        CodecChoices::setDVVIDEOSettings();

    const QString size = VideoResolution.text();
    if (TextRules::equals(size, u"Original") || TextRules::equals(size, u"Ignore")) {
        VideoResolutionX.setText(QString());
        VideoResolutionY.setText(QString());
        VideoResolutionX.setEnabled(false);
        VideoResolutionY.setEnabled(false);
    } else if (TextRules::equals(size, u"Custom")) {
        VideoResolutionX.setEnabled(true);
        VideoResolutionY.setEnabled(true);
        VideoResolutionX.setText(QStringLiteral("100"));
        VideoResolutionY.setText(QStringLiteral("100"));
    } else if (!size.isEmpty()) {
        // "1920x1080 (HD1080)": the width before the "x", the height after it.
        const QString dimensions = TextRules::nthField(size, u" ", 1);
        VideoResolutionX.setEnabled(true);
        VideoResolutionY.setEnabled(true);
        VideoResolutionX.setText(QString::number(TextRules::integerValue(TextRules::nthField(dimensions, u"x", 1))));
        VideoResolutionY.setText(QString::number(TextRules::integerValue(TextRules::nthField(dimensions, u"x", 2))));
    }
    if (Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream()) {
        stream->resolution = size;
        updateVideoBitrateInWindowSettings();
    }
}

void WindowVideoSettings::VideoFPSChanged()
{
    if (storedCodecContains(u"DNxHD") && CodecChoices::setDNxHDOptions)
        CodecChoices::setDNxHDOptions();
    const BatchItem item = Functions::selectedItem();
    // A DVD item takes its target type from the rate; the disc work owns that.
    if (!item || TextRules::contains(item->EncodeContainer, u"VOB") || Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream()) {
        stream->fps = VideoFPS.text();
        updateVideoBitrateInWindowSettings();
    }
}

void WindowVideoSettings::VideoMode1Changed()
{
    VideoQuality.setEnabled(true);
    for (Control* control : std::initializer_list<Control*> {
             &VideoCRF, &VideoCRFx265, &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize, &VideoMaxrate })
        control->setEnabled(false);
    if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
        stream->videomode = 1;
}

void WindowVideoSettings::VideoMode2Changed()
{
    VideoCRF.setEnabled(true);
    VideoCRFx265.setEnabled(true);
    if (VideoCRF.value() == -1)
        VideoCRF.setValue(20);
    if (VideoCRFx265.value() == -1)
        VideoCRFx265.setValue(2500);
    for (Control* control : std::initializer_list<Control*> {
             &VideoQuality, &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize, &VideoMaxrate })
        control->setEnabled(false);
    if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
        stream->videomode = 2;
}

void WindowVideoSettings::VideoMode3Changed()
{
    for (Control* control : std::initializer_list<Control*> { &VideoQuality, &VideoCRF, &VideoCRFx265 })
        control->setEnabled(false);
    for (Control* control :
        std::initializer_list<Control*> { &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize, &VideoMaxrate })
        control->setEnabled(true);
    if (VideoObject* stream = editedStream(); stream && !Properties::dontChange)
        stream->videomode = 3;
}

void WindowVideoSettings::updateVideoBitrateInWindowSettings()
{
    const QString codec = Convert_VideoCodec.text();
    if (TextRules::equals(codec, u"DNxHD") || TextRules::equals(codec, u"DNxHR")
        || TextRules::equals(codec, u"DVVIDEO"))
        return;
    const BatchItem item = Functions::selectedItem();
    VideoObject* stream = editedStream();
    if (!item || !stream)
        return;
    // Rows 0 and 1 ("Ignore", "Original") and row 0 of the rates stand for
    // the source, whatever their texts.
    const QString size = VideoResolution.SelectedRowIndex() == 0 || VideoResolution.SelectedRowIndex() == 1
        ? item->VideoResolution
        : VideoResolutionX.text() + QLatin1Char('x') + VideoResolutionY.text();
    const QString fps = VideoFPS.SelectedRowIndex() == 0 ? item->VideoFPS : VideoFPS.text();
    const int preset = VideoBitRatePreset.SelectedRowIndex();
    if (preset >= 2) {
        VideoBitrateManual.setText(TextRules::numberText(Functions::setBitratewithBPP(size, fps, preset, *item)));
    } else if (preset == 1) {
        const double video = TextRules::numberValue(item->VideoBitrate);
        VideoBitrateManual.setText(TextRules::numberText(video > 0
                ? video
                : TextRules::numberValue(item->TotalBitRate) - TextRules::numberValue(item->AudioBitrate)));
    }
    stream->bitrateManual = VideoBitrateManual.text();
}
