#include "forms/settings/WindowVideoSettings.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/kit/CodecChoices.h"
#include "forms/settings/EncoderRows.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/AdvancedTables.h"
#include "model/GeneralObject.h"
#include "model/ModelTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// What the size and bitrate fields take from the keyboard.
bool digitsUpTo(const QString& text, qsizetype count)
{
    if (text.size() > count)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool plainDecimal(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]*(\\.[0-9]*)?$"));
    return decimal.match(text).hasMatch();
}

bool limitText(const QString& text) { return plainDecimal(text) || TextRules::equals(text, u"Auto"); }

bool isHardwareCodec(const QString& codec)
{
    return TextRules::equals(codec, u"H264") || TextRules::equals(codec, u"H265") || TextRules::equals(codec, u"PRORES");
}

} // namespace

WindowVideoSettings::WindowVideoSettings()
    : SettingsWindow(QStringLiteral("WindowVideoSettings"))
{
    ResizeWindow(540, 780);
    buildPages();
    RadioButton::makeGroup({ &VideoMode1, &VideoMode2, &VideoMode3 });
    VideoMode2.setValue(true);
    // The x264 slider shows until the sidebar rebuild picks by codec.
    VideoCRFx265.setVisible(false);
    LabelCodecMissing.setVisible(false);
    LabelRateNote.setVisible(false);
    Convert_VideoHardwareAccelerated.setVisible(
        Properties::hash264videotoolboxSupport || Properties::hash265videotoolboxSupport);
    VideoResolutionX.setTypingRule([](const QString& text) { return digitsUpTo(text, 8); });
    VideoResolutionY.setTypingRule([](const QString& text) { return digitsUpTo(text, 10); });
    VideoBitrateManual.setTypingRule(plainDecimal);
    VideoBufsize.setTypingRule(limitText);
    VideoMaxrate.setTypingRule(limitText);

    Convert_VideoCodec.setChangeHandler([this] { Convert_VideoCodec_Change(); });
    Convert_VideoHardwareAccelerated.setChangeHandler([this] { Convert_VideoHardwareAccelerated_ValueChanged(); });
    PushButtonHW.setChangeHandler([this] { PushButtonHW_Pressed(); });
    Convert_VideoLoopVideo.setChangeHandler([this] { Convert_VideoLoopVideo_ValueChanged(); });
    VideoResolution.setChangeHandler([this] { VideoResolution_Change(); });
    VideoResolutionX.setChangeHandler([this] { VideoResolutionX_TextChanged(); });
    VideoResolutionX.setKeyUpHandler([this] { updateVideoBitrateInWindowSettings(); });
    VideoResolutionY.setKeyUpHandler([this] { updateVideoBitrateInWindowSettings(); });
    VideoFPS.setChangeHandler([this] { VideoFPS_Change(); });
    VideoFPS.setKeyUpHandler([this] { VideoFPS_KeyUp(); });
    Convert_VideoPixFormat.setChangeHandler([this] { Convert_VideoPixFormat_Change(); });
    VideoMode1.setChangeHandler([this] { VideoMode1_ValueChanged(); });
    VideoMode2.setChangeHandler([this] { VideoMode2_ValueChanged(); });
    VideoMode3.setChangeHandler([this] { VideoMode3_ValueChanged(); });
    VideoCRF.setChangeHandler([this] {
        // Only the slider that shows speaks for the stream.
        if (!VideoCRFx265.visible())
            storeVideo([this](VideoObject& v) { v.CRF = VideoCRF.value(); });
    });
    VideoCRFx265.setChangeHandler([this] {
        VideoCRFx265.DisplayDeler = 100;
        storeVideo([this](VideoObject& v) { v.CRFx265 = VideoCRFx265.value(); });
    });
    VideoBitrateManual.setKeyUpHandler([this] { VideoBitrateManual_KeyUp(); });
    VideoBitRatePreset.setChangeHandler([this] { VideoBitRatePreset_Change(); });
    VideoMaxrate.setChangeHandler([this] { limitTextChanged(VideoMaxrate, &VideoObject::Maxrate); });
    VideoBufsize.setChangeHandler([this] { limitTextChanged(VideoBufsize, &VideoObject::bufsize); });
}

VideoObject* WindowVideoSettings::editedStream() const
{
    const BatchItem item = Functions::selectedItem();
    if (!item || videoStream < 0 || videoStream >= Integer(item->EncodeVideoStreamsObjects.size()))
        return nullptr;
    return item->EncodeVideoStreamsObjects[size_t(videoStream)].get();
}

template <class Store> void WindowVideoSettings::storeVideo(Store store) const
{
    if (Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream())
        store(*stream);
}

bool WindowVideoSettings::storedCodecContains(QStringView key)
{
    const BatchItem item = Functions::selectedItem();
    return item && !item->EncodeVideoStreamsObjects.empty()
        && TextRules::contains(item->EncodeVideoStreamsObjects.front()->codec, key);
}

void WindowVideoSettings::showCodecAvailability(const QString& storedCodec)
{
    const bool missing = !storedCodec.isEmpty() && !FFmpegCapabilities::canEncodeVideo(storedCodec);
    if (missing && Convert_VideoCodec.findRow(storedCodec) < 0)
        Convert_VideoCodec.addRow(storedCodec);
    LabelCodecMissing.setText(missing
            ? QStringLiteral("The installed FFmpeg cannot encode %1: choose another codec.").arg(storedCodec)
            : QString());
    LabelCodecMissing.setVisible(missing);
}

void WindowVideoSettings::offerPixelFormats()
{
    const QString codec = Convert_VideoCodec.text();
    QStringList formats;
    if (Convert_VideoCodec.SelectedRowIndex() != 0 && !codec.isEmpty()) {
        ModelTables::VideoEncoderInputs inputs;
        inputs.libXvidAvailable = Properties::LibXvidAvailable;
        inputs.svtAv1Supported = Properties::Libsvtav1Support;
        if (const BatchItem item = target().item; item && !item->EncodeAdvancedObject.empty()) {
            const AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
            inputs.av1Encoder = advanced.EncodeOption_AV1Encoder;
            const qint64 prores = advanced.EncodeOption_ProresEncoder;
            if (prores >= 0 && prores < qint64(AdvancedTables::kProresEncoders.size()))
                inputs.proresEncoder = QLatin1String(AdvancedTables::kProresEncoders[size_t(prores)]);
        }
        formats = FFmpegCapabilities::encoderLimits(ModelTables::videoEncoder(codec, inputs)).pixelFormats;
    }
    if (const auto moved = EncoderRows::offerPixelFormats(Convert_VideoPixFormat, formats))
        ApplicationLog::addEntry(QStringLiteral("Pixel format %1 becomes %2: %3 does not take it")
                                     .arg(moved->from, moved->to, codec));
}

void WindowVideoSettings::Convert_VideoCodec_Change()
{
    // The enabled states follow the row whatever Properties::dontChange says.
    const bool encode = Convert_VideoCodec.SelectedRowIndex() != 0;
    for (Control* control : std::initializer_list<Control*> { &VideoResolution, &VideoResolutionX, &VideoResolutionY,
             &VideoFPS, &Convert_VideoPixFormat, &VideoCRF, &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize,
             &VideoMaxrate, &Convert_VideoForceCBR, &Convert_VideoForceFrameRate, &Convert_VideoDoNotScale,
             &VideoFPSMode })
        control->setEnabled(encode);
    const QString codec = Convert_VideoCodec.text();
    const bool hardware = isHardwareCodec(codec);
    Convert_VideoHardwareAccelerated.setEnabled(hardware);
    PushButtonHW.setEnabled(hardware);
    showRateApplicability();
    if (!hardware) {
        Convert_VideoHardwareAccelerated.setValue(false);
        FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWVideoToolbox.setValue(false);
    }

    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    if (!item || !editedStream())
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
    if (VideoObject* stream = editedStream())
        stream->codec = codec;
    offerPixelFormats();
    showCodecAvailability(codec);
    // The advanced settings that the new encoder cannot take are marked.
    FormWindow::instance<WindowAdvancedSettings>().showSettingsThatCannotApply();
    if (TextRules::equals(codec, u"XVID"))
        FormWindow::instance<WindowSettings>().VideoFOURCC.setText(QStringLiteral("XVID"));
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
}

void WindowVideoSettings::Convert_VideoHardwareAccelerated_ValueChanged()
{
    showRateApplicability();
    // The state lives in the advanced settings, whose switch sets this box
    // back to the same value.
    FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1.VideoHWVideoToolbox.setValue(
        Convert_VideoHardwareAccelerated.value());
}

void WindowVideoSettings::PushButtonHW_Pressed()
{
    Functions::Load_WindowAdvancedOptions(Properties::selectedBatch);
    auto& advanced = FormWindow::instance<WindowAdvancedSettings>();
    advanced.AdvancedPageSelector.setSelectedRowIndex(18);
    advanced.setTitle(QStringLiteral("Video Stream"));
    advanced.show();
}

void WindowVideoSettings::Convert_VideoLoopVideo_ValueChanged()
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    VideoObject* stream = editedStream();
    if (!item || !stream)
        return;
    const bool loop = Convert_VideoLoopVideo.value();
    stream->LoopVideo = loop;
    if (!item->EncodeGeneralObject.empty())
        item->EncodeGeneralObject.front()->EncodeOption_FinishShortestStream = loop;
}

std::pair<QString, QString> WindowVideoSettings::sourceSizeTexts()
{
    // "1920x1080", or "320X240" as the source's facts write it.
    static const QRegularExpression size(QStringLiteral("^\\s*([1-9][0-9]*)\\s*[xX]\\s*([1-9][0-9]*)"));
    if (const BatchItem item = Functions::selectedItem()) {
        if (const QRegularExpressionMatch m = size.match(item->VideoResolution); m.hasMatch())
            return { m.captured(1), m.captured(2) };
    }
    return { QStringLiteral("100"), QStringLiteral("100") };
}

void WindowVideoSettings::VideoResolution_Change()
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
        Convert_ASpectratio.setSelectedRowIndex(1);
    } else if (TextRules::equals(size, u"Custom")) {
        VideoResolutionX.setEnabled(true);
        VideoResolutionY.setEnabled(true);
        // A custom size starts from the source's own, which the user then
        // changes; 100 × 100 only when the source's size is not known.
        const auto [width, height] = sourceSizeTexts();
        VideoResolutionX.setText(width);
        VideoResolutionY.setText(height);
        Convert_ASpectratio.setSelectedRowIndex(1);
    } else if (const qsizetype x = size.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive); x >= 0) {
        // "1920x1080 (HD1080)": the width before the "x", the height after
        // it up to the blank before the label.
        VideoResolutionX.setEnabled(true);
        VideoResolutionY.setEnabled(true);
        VideoResolutionX.setText(size.left(x));
        QString height = size.mid(x + 1);
        if (const qsizetype label = height.indexOf(QLatin1Char('(')); label >= 0)
            height = height.left(std::max<qsizetype>(0, label - 1));
        VideoResolutionY.setText(height);
        Convert_ASpectratio.setSelectedRowIndex(1);
    }
    if (Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream()) {
        stream->resolution = size;
        updateVideoBitrateInWindowSettings();
    }
}

bool WindowVideoSettings::heightForWidth(const QString& width, int aspectRow, QString& height)
{
    if (aspectRow == 2) {
        height = width;
        return true;
    }
    const double w = TextRules::numberValue(width);
    double e = 0;
    switch (aspectRow) {
    case 3: e = w * 2 / 3; break;
    case 4: e = w / 2.2; break;
    case 5: e = w / 1.37; break;
    case 6: e = w / 2.35; break;
    case 7: e = w / 2.4; break;
    case 8: e = w / 1.78; break;
    case 9: e = w / 1.85; break;
    case 10: e = w * 9 * 0.0625; break;
    case 11: e = w * 3 * 0.25; break;
    case 12: e = w * 10 * 0.0625; break;
    case 13: e = w * 4 / 5; break;
    default: return false;
    }
    // Even heights: half the height rounded, halves away from zero, doubled.
    height = QString::number(qint64(2 * std::round(e * 0.5)));
    return true;
}

void WindowVideoSettings::VideoResolutionX_TextChanged()
{
    const QString width = VideoResolutionX.text();
    if (width == u"0")
        return;
    if (QString height; heightForWidth(width, Convert_ASpectratio.SelectedRowIndex(), height))
        VideoResolutionY.setText(height);
    storeVideo([&width](VideoObject& v) { v.resolutionX = width; });
}

void WindowVideoSettings::VideoFPS_Change()
{
    if (storedCodecContains(u"DNxHD") && CodecChoices::setDNxHDOptions)
        CodecChoices::setDNxHDOptions();
    const BatchItem item = Functions::selectedItem();
    if (!item || Properties::dontChange)
        return;
    // A DVD item's target type follows the standard of the rate, unless it
    // already names that standard (a PAL-VCD stays PAL-VCD at 25 fps).
    if (TextRules::contains(item->EncodeContainer, u"VOB")) {
        PopupMenu& target = FormWindow::instance<WindowSettings>().VideoTargetsType;
        const QString rate = VideoFPS.text();
        if (TextRules::contains(rate, u"NTSC") && !TextRules::contains(target.text(), u"NTSC"))
            target.setSelectedRowIndex(2);
        else if (TextRules::contains(rate, u"PAL") && !TextRules::contains(target.text(), u"PAL"))
            target.setSelectedRowIndex(1);
    }
    if (VideoObject* stream = editedStream()) {
        stream->fps = VideoFPS.text();
        updateVideoBitrateInWindowSettings();
    }
}

void WindowVideoSettings::VideoFPS_KeyUp()
{
    if (Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream()) {
        stream->fps = VideoFPS.text();
        updateVideoBitrateInWindowSettings();
    }
}

void WindowVideoSettings::Convert_VideoPixFormat_Change()
{
    if (storedCodecContains(u"DNxHD") && CodecChoices::setDNxHDOptions)
        CodecChoices::setDNxHDOptions();
    storeVideo([this](VideoObject& v) { v.PixelFormat = Convert_VideoPixFormat.text(); });
}

void WindowVideoSettings::enableRateControls(int mode)
{
    VideoQuality.setEnabled(mode == 1);
    VideoCRF.setEnabled(mode == 2);
    VideoCRFx265.setEnabled(mode == 2);
    for (Control* control :
        std::initializer_list<Control*> { &VideoBitRatePreset, &VideoBitrateManual, &VideoBufsize, &VideoMaxrate })
        control->setEnabled(mode == 3);
    storeVideo([mode](VideoObject& v) { v.videomode = mode; });
    showRateApplicability();
}

void WindowVideoSettings::showRateApplicability()
{
    // What the mode writes for the codec decides; the encoder's own options
    // are asked at compile time, not while the window follows a choice.
    const int mode = VideoMode1.value() ? 1 : VideoMode2.value() ? 2 : 3;
    const bool encode = Convert_VideoCodec.SelectedRowIndex() != 0;
    const QString codec = Convert_VideoCodec.text();
    const bool applies = mode == 3 || codec.isEmpty()
        || !ModelTables::videoQualityOption(codec, mode, Convert_VideoHardwareAccelerated.value()).isEmpty();
    const QString note = encode && !applies ? FFmpegCapabilities::videoQualityNote(codec, mode) : QString();
    VideoQuality.setEnabled(encode && mode == 1 && note.isEmpty());
    VideoCRF.setEnabled(encode && mode == 2 && note.isEmpty());
    VideoCRFx265.setEnabled(encode && mode == 2 && note.isEmpty());
    LabelRateNote.setText(note);
    LabelRateNote.setVisible(!note.isEmpty());
    showQualityRanges(codec, Convert_VideoHardwareAccelerated.value());
}

void WindowVideoSettings::showQualityRanges(const QString& codec, bool hardware)
{
    // The page's own ranges where the encoder takes all they offer.
    constexpr ModelTables::QualityRange kQualitySlider { 0, 100 };
    constexpr ModelTables::QualityRange kFactorSlider { 0, 69 };
    const auto spanOf = [&](Integer mode, ModelTables::QualityRange own) {
        return ModelTables::videoQualityRange(codec, mode, hardware).value_or(own);
    };
    const auto fit = [](SliderHUD& slider, ModelTables::QualityRange span, Integer scale) {
        slider.setMinimum(span.lowest * scale);
        slider.setMaximum(span.highest * scale);
        // A value beyond the new range comes into it, as a user's drag
        // would bring it.
        if (slider.value() > slider.Maximum())
            slider.setValue(slider.Maximum());
    };
    fit(VideoQuality, spanOf(1, kQualitySlider), 1);
    const ModelTables::QualityRange factor = spanOf(2, kFactorSlider);
    fit(VideoCRF, factor, 1);
    fit(VideoCRFx265, factor, 100);
}

void WindowVideoSettings::VideoMode1_ValueChanged() { enableRateControls(1); }

void WindowVideoSettings::VideoMode2_ValueChanged()
{
    // The DNxHD set-up marks "no factor" with -1, which the sliders' range
    // keeps out; a factor below the range still takes the default.
    if (VideoCRF.value() < 0)
        VideoCRF.setValue(20);
    if (VideoCRFx265.value() < 0)
        VideoCRFx265.setValue(2500);
    enableRateControls(2);
}

void WindowVideoSettings::VideoMode3_ValueChanged() { enableRateControls(3); }

void WindowVideoSettings::VideoBitrateManual_KeyUp()
{
    // Typing over a computed bitrate makes it the user's own.
    if (VideoBitRatePreset.SelectedRowIndex() >= 1)
        VideoBitRatePreset.setSelectedRowIndex(0);
    storeVideo([this](VideoObject& v) { v.bitrateManual = VideoBitrateManual.text(); });
}

void WindowVideoSettings::VideoBitRatePreset_Change()
{
    if (Properties::dontChange)
        return;
    if (VideoObject* stream = editedStream()) {
        stream->bitratePreset = VideoBitRatePreset.SelectedRowIndex();
        updateVideoBitrateInWindowSettings();
    }
}

void WindowVideoSettings::limitTextChanged(TextField& field, QString VideoObject::*stored)
{
    if (field.text().isEmpty())
        field.setText(QStringLiteral("Auto"));
    storeVideo([&field, stored](VideoObject& v) { v.*stored = field.text(); });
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
    const QString size = VideoResolution.SelectedRowIndex() < 2
        ? item->VideoResolution
        : VideoResolutionX.text() + QLatin1Char('x') + VideoResolutionY.text();
    // Row 0 "Original" stands for the source's rate, and so does a typed
    // text without a rate; a typed rate counts as typed.
    const bool sourceRate
        = VideoFPS.SelectedRowIndex() == 0 || !(TextRules::numberValue(VideoFPS.text()) > 0);
    const QString fps = sourceRate ? item->VideoFPS : VideoFPS.text();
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
