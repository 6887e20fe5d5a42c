// The general and muxing page of the item settings window: output extension,
// muxing switches, FOURCC, brand, dates, the user's own options, and the
// target size, target type and pass count with their effects on the video
// settings window.

#include "forms/settings/WindowSettings.h"
#include "forms/settings/PageFields.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "platform/ShellWords.h"

namespace {

consteval PageField kGeneral(const char* name) { return PageFields::general(name); }

constexpr const char16_t* kPassRows[] { u"1 Pass encoding", u"2 Pass encoding", u"3 Pass encoding" };
constexpr const char16_t* kStrictRows[] { u"Normal",
    u"Strictly conform to an older, stricter version of the standard or reference software",
    u"Strictly conform to everything in the standard, whatever the consequences", u"Allow unofficial extensions",
    u"Allow non-standardized experimental things" };
constexpr const char16_t* kDateRows[] { u"Disabled", u"Current Time", u"Original Time" };
constexpr const char16_t* kFourccRows[] { u"Disable", u"Manual", u"XVID", u"DIVX", u"DX50", u"DV25", u"DV50", u"FMP4",
    u"MP2T", u"MP2V", u"MP4T", u"MP4V", u"MPEG", u"MPG4", u"MX5N", u"MX5P", u"XDV9", u"hvc1" };
constexpr const char16_t* kBrandRows[] { u"Disable", u"Manual", u"MP42 (MP4 v2 ISO 14496-14)", u"MP43", u"ISOM",
    u"QT" };
constexpr const char16_t* kSizePresetRows[] { u"Disable", u"Manual", u"Same as original", u"CD", u"DVD", u"DVD-DL",
    u"BLU-RAY", u"BLU-RAY DL", u"BLU-RAY TL" };
// What each size preset puts into the field; null: the field keeps its
// text ("Manual") or takes the source's size ("Same as original").
constexpr const char16_t* kSizePresetMegabytes[] { u"", nullptr, nullptr, u"700", u"4700", u"9400", u"25000", u"50000",
    u"100000" };
constexpr int kSizePresetSameAsOriginal = 2;
constexpr const char16_t* kTargetTypeRows[] { u"Disable", u"PAL-DVD", u"NTSC-DVD", u"PAL-VCD", u"NTSC-VCD", u"PAL-SVCD",
    u"NTSC-SVCD", u"PAL-DV", u"NTSC-DV", u"PAL-DV50", u"NTSC-DV50" };
constexpr const char16_t* kExcludeRows[] { u"Nothing", u"Exclude only Video Options", u"Exclude only Audio Options",
    u"Exclude Audio and Video Options" };

// The rows of the DVD container's size and rate lists that a PAL or NTSC
// target type picks: "720x576 (PAL)" and "25fps PAL", "720x480 (NTSC)" and
// "23.97fps NTSC".
constexpr int kPalResolutionRow = 6;
constexpr int kPalFpsRow = 2;
constexpr int kNtscResolutionRow = 5;
constexpr int kNtscFpsRow = 1;

constexpr PageRow kGeneralRows[] {
    { .control = u"Convert_XPassEncodig",
        .kind = RowKind::Popup,
        .field = kGeneral("EncodeOption_XPassEncoding"),
        .handler = "Convert_XPassEncodig_Change",
        .rows = kPassRows,
        .help = u"FFmpeg command: -pass\n\nPass 1 writes the stats file, pass 2 reads and uses the stats file to "
                u"optimise encoding.\nThis gives better overall quality results." },
    { .control = u"Convert_FileExtension",
        .kind = RowKind::Popup,
        .caption = u"Container Extension",
        .field = { Section::Item, "EncodeFileExtension" },
        .handler = "Convert_FileExtension_Change",
        .place = RowPlace::Beside },
    { .control = u"Convert_ForceQTCompatibility",
        .kind = RowKind::CheckBox,
        .caption = u"Force QT compatibility",
        .field = kGeneral("EncodeOption_ForceQTCompatible") },
    { .control = u"Convert_ForceKeyFramesChapter",
        .kind = RowKind::CheckBox,
        .caption = u"Force keyframes at every chapter",
        .field = kGeneral("EncodeOption_ForceKeyFramesChapter"),
        .help = u"FFmpeg command: -force_key_frames" },
    { .control = u"Convert_AllwayAllStream",
        .kind = RowKind::CheckBox,
        .caption = u"Always encode all available streams",
        .field = kGeneral("EncodeOption_AllwayAllStream"),
        .help = u"Enabling this will encode all available video, audio, subtitles and data streams from the "
                u"source.\nIf you want to include all available subtitles streams, you have to enable 'Copy "
                u"Subtitles' too. Note: not all codecs support soft subtitles!" },
    { .control = u"Convert_CopyAllDataStreams",
        .kind = RowKind::CheckBox,
        .caption = u"Copy all data streams",
        .field = kGeneral("EncodeOption_CopyAllDataStreams"),
        .help = u"FFmpeg command: -c:d copy\n\nCopies all data streams" },
    { .control = u"Convert_FinishShortestStream",
        .kind = RowKind::CheckBox,
        .caption = u"Finish encoding when the shortest input streams end",
        .field = kGeneral("EncodeOption_FinishShortestStream") },
    { .control = u"Convert_Strict",
        .kind = RowKind::Popup,
        .caption = u"Strictly follow standards",
        .field = kGeneral("EncodeOption_Strict"),
        .rows = kStrictRows },
    { .control = u"Convert_SetEncodeandTagedDate",
        .kind = RowKind::Popup,
        .caption = u"Set encode date and tagged date",
        .field = kGeneral("EncodeOption_AlwaysSetEncodeandTagDate"),
        .rows = kDateRows,
        .divider = true },
    { .control = u"VideoFOURCC",
        .kind = RowKind::Text,
        .caption = u"FOURCC",
        .field = kGeneral("EncodeOption_FOURCC"),
        .help = u"FFmpeg command: -vtag\n\nFOURCC is short for 'four character code' - an identifier for a video "
                u"codec, compression format, color or pixel format used in media files.  " },
    { .control = u"VideofourccSelector",
        .kind = RowKind::Popup,
        .handler = "VideofourccSelector_Change",
        .rows = kFourccRows,
        .place = RowPlace::Beside },
    { .control = u"VideoBrand",
        .kind = RowKind::Text,
        .caption = u"Set major brand",
        .field = kGeneral("EncodeOption_Brand") },
    { .control = u"VideobrandSelector",
        .kind = RowKind::Popup,
        .handler = "VideobrandSelector_Change",
        .rows = kBrandRows,
        .place = RowPlace::Beside },
    { .control = u"VideoFileSize",
        .kind = RowKind::Text,
        .caption = u"Target filesize (MB)",
        .field = kGeneral("EncodeOption_TargetFileSize"),
        .handler = "VideoFileSize_TextChanged",
        .help = u"This will try to set an optimal video bitrate for achieving the chosen target file size.\nBecause "
                u"it is very difficult to get an exact estimation, the result can still vary. When using 2-pass "
                u"encoding the result will be almost spot on.  " },
    { .control = u"VideoFileSizePresets",
        .kind = RowKind::Popup,
        .handler = "VideoFileSizePresets_Change",
        .rows = kSizePresetRows,
        .place = RowPlace::Beside },
    { .control = u"VideoFileSizeNote", .kind = RowKind::Label },
    { .control = u"VideoTargetsType",
        .kind = RowKind::Popup,
        .caption = u"Set target type",
        .field = kGeneral("EncodeOption_TargetType"),
        .handler = "VideoTargetsType_Change",
        .rows = kTargetTypeRows,
        .help = u"FFmpeg command : -target\n\nSets a certain target. This overrules all options and uses FFmpeg "
                u"preset settings to make sure it is conform with the selected target." },
    { .control = u"VideoMaxMuxingQueueSize",
        .kind = RowKind::Text,
        .caption = u"Max muxing queue size",
        .field = kGeneral("EncodeOptionMaxMuxingQueueSize"),
        .help = u"FFmpeg command: -max_muxing_queue_size\n\nWhen transcoding audio and/or video streams, ffmpeg will "
                u"not begin writing into the output until it has one packet for each such stream. While waiting for "
                u"that to happen, packets for other streams are buffered. This option sets the size of this buffer, "
                u"in packets, for the matching output stream." },
    { .control = u"VideoUserencodeOptions",
        .kind = RowKind::TextArea,
        .caption = u"Custom encode options",
        .field = kGeneral("EncodeOption_CustomEncodeoptions"),
        .handler = "VideoUserencodeOptions_TextChanged",
        .divider = true },
    { .control = u"VideoUserDecodeOptions",
        .kind = RowKind::TextArea,
        .caption = u"Custom decode options",
        .field = kGeneral("EncodeOption_Customdecodeoptions"),
        .handler = "VideoUserDecodeOptions_TextChanged" },
    { .control = u"VideoUserFilterOptions",
        .kind = RowKind::TextArea,
        .caption = u"Custom filter options",
        .field = kGeneral("EncodeOption_CustomFilteroptions") },
    { .control = u"VideoUserOptionsNote", .kind = RowKind::Label },
    { .control = u"Convert_ExcludeOptions",
        .kind = RowKind::Popup,
        .caption = u"Exclude options",
        .field = kGeneral("EncodeOption_ExcludeOptions"),
        .rows = kExcludeRows },
};

// The size text of an item ("1.50 GB") in megabytes, as a plain number.
QString megabytesOf(const QString& sizeText)
{
    const double value = TextRules::numberValue(sizeText);
    double megabytes = value;
    if (TextRules::contains(sizeText, u" Bytes"))
        megabytes = value / 1000000;
    else if (TextRules::contains(sizeText, u" KB"))
        megabytes = value / 1000;
    else if (TextRules::contains(sizeText, u" GB"))
        megabytes = value * 1000;
    else if (TextRules::contains(sizeText, u" TB"))
        megabytes = value * 1000000;
    return TextRules::numberText(megabytes);
}

// The caption of a row of the page, for messages about its control.
QString captionOf(const QString& control)
{
    for (const PageRow& row : kGeneralRows) {
        if (row.name() == control && row.caption)
            return QString::fromUtf16(row.caption);
    }
    return control;
}

// The words an option text gives the command line: its lines are joined,
// as the command-line compiler joins them.
ShellWords::SplitResult optionWords(QString text)
{
    return ShellWords::split(text.replace(u'\r', u' ').replace(u'\n', u' '));
}

// A note shows only while it says something.
void showNote(Label& note, const QString& text)
{
    note.setText(text);
    note.setVisible(!text.isEmpty());
}

bool isDvdContainer(const BatchItem& item) { return item && TextRules::contains(item->EncodeContainer, u"VOB"); }

} // namespace

constinit const PageTable WindowSettings::kGeneralTable {
    .title = u"General",
    .page = WindowSettings::kGeneralPage,
    .height = 640,
    .rows = kGeneralRows,
};

void WindowSettings::wireGeneralPage()
{
    showNote(VideoFileSizeNote, QString());
    showNote(VideoUserOptionsNote, QString());
    Convert_XPassEncodig.setChangeHandler([this] { Convert_XPassEncodig_Change(); });
    Convert_FileExtension.setChangeHandler([this] { Convert_FileExtension_Change(); });
    VideofourccSelector.setChangeHandler([this] { VideofourccSelector_Change(); });
    VideobrandSelector.setChangeHandler([this] { VideobrandSelector_Change(); });
    VideoFileSizePresets.setChangeHandler([this] { VideoFileSizePresets_Change(); });
    VideoFileSize.setChangeHandler([this] { VideoFileSize_TextChanged(); });
    VideoFileSize.keyDownHandler = [this](const QString& key) { return VideoFileSize_KeyDown(key); };
    VideoFileSize.focusLostHandler = [this] { VideoFileSize_FocusLost(); };
    VideoTargetsType.setChangeHandler([this] { VideoTargetsType_Change(); });
    const struct {
        TextArea* area;
        QString GeneralObject::*field;
    } optionTexts[] { { &VideoUserencodeOptions, &GeneralObject::EncodeOption_CustomEncodeoptions },
        { &VideoUserDecodeOptions, &GeneralObject::EncodeOption_Customdecodeoptions } };
    for (const auto& text : optionTexts) {
        TextArea* area = text.area;
        QString GeneralObject::*field = text.field;
        area->setChangeHandler([this, area, field] { userOptionsChanged(*area, field); });
        area->focusLostHandler = [this, area, field] { userOptionsFocusLost(*area, field); };
    }
}

void WindowSettings::Convert_FileExtension_Change()
{
    if (Properties::dontChange)
        return;
    if (const BatchItem item = Functions::selectedItem())
        item->EncodeFileExtension = Convert_FileExtension.text();
}

void WindowSettings::VideofourccSelector_Change()
{
    if (Properties::dontChange)
        return;
    const int row = VideofourccSelector.SelectedRowIndex();
    VideoFOURCC.setText(row <= 1 ? QString() : VideofourccSelector.text());
}

void WindowSettings::VideobrandSelector_Change()
{
    if (Properties::dontChange)
        return;
    const int row = VideobrandSelector.SelectedRowIndex();
    if (row <= 1)
        VideoBrand.setText(QString());
    else if (row == 2)
        VideoBrand.setText(QStringLiteral("mp42"));
    else
        VideoBrand.setText(VideobrandSelector.text().toLower());
}

void WindowSettings::bitrateModeStep()
{
    auto& video = FormWindow::instance<WindowVideoSettings>();
    video.VideoMode3.setValue(true);
    video.VideoCRF.setValue(20);
}

void WindowSettings::VideoFileSizePresets_Change()
{
    if (Properties::dontChange)
        return;
    const int row = VideoFileSizePresets.SelectedRowIndex();
    if (row < 0 || row >= int(std::size(kSizePresetMegabytes)))
        return;
    if (row == kSizePresetSameAsOriginal) {
        const BatchItem item = Functions::selectedItem();
        VideoFileSize.setText(megabytesOf(item ? item->Filesize : QString()));
    } else if (kSizePresetMegabytes[row]) {
        VideoFileSize.setText(QString::fromUtf16(kSizePresetMegabytes[row]));
    }
    if (row != 0)
        bitrateModeStep();
}

void WindowSettings::VideoFileSize_TextChanged()
{
    if (!Properties::dontChange) {
        if (GeneralObject* general = selectedGeneral())
            general->EncodeOption_TargetFileSize = VideoFileSize.text();
    }
    showTargetSizeBitrate();
}

bool WindowSettings::VideoFileSize_KeyDown(const QString& key)
{
    // Keys that type nothing (arrows, Tab, Return, Escape) leave the presets
    // as they are; a typed character or an erasing key means a size by hand.
    const bool typing = !key.isEmpty() && key != u"\t" && key != u"\r" && key != u"\n" && key != QChar(27);
    if (typing && VideoFileSizePresets.SelectedRowIndex() == 0)
        VideoFileSizePresets.setSelectedRowIndex(1);
    return false;
}

void WindowSettings::VideoFileSize_FocusLost()
{
    const QString text = VideoFileSize.text();
    if (!text.isEmpty() && text != u"0")
        return;
    VideoFileSize.setText(QString());
    VideoFileSizePresets.setSelectedRowIndex(0);
}

void WindowSettings::showTargetSizeBitrate()
{
    const BatchItem item = Functions::selectedItem();
    const QString size = VideoFileSize.text();
    if (!item || size.isEmpty()) {
        showNote(VideoFileSizeNote, QString());
        return;
    }
    const std::optional<Integer> kbps = Functions::targetSizeVideoBitrateKbps(
        size, Functions::durationSeconds(item->PlayTime), Functions::outputAudioBitrateKbps(*item));
    if (kbps)
        showNote(VideoFileSizeNote, QStringLiteral("Video bitrate for this size: %1 kbit/s").arg(*kbps));
    else
        showNote(VideoFileSizeNote,
            QStringLiteral(
                "The duration of the source is not known, so no video bitrate can be derived from the target size."));
}

void WindowSettings::VideoTargetsType_Change()
{
    const int row = VideoTargetsType.SelectedRowIndex();
    // While a loader fills the page the video settings window keeps what the
    // item holds; its own loader sets it.
    if (!Properties::dontChange && row > 0) {
        auto& video = FormWindow::instance<WindowVideoSettings>();
        // The rows of the picture sizes and rates are those of the DVD
        // container's lists; other containers' lists hold other things there.
        if (isDvdContainer(Functions::selectedItem())) {
            const bool pal = row % 2 == 1;
            video.VideoResolution.setSelectedRowIndex(pal ? kPalResolutionRow : kNtscResolutionRow);
            video.VideoFPS.setSelectedRowIndex(pal ? kPalFpsRow : kNtscFpsRow);
        }
        bitrateModeStep();
    }
    if (Properties::dontChange)
        return;
    if (GeneralObject* general = selectedGeneral())
        general->EncodeOption_TargetType = VideoTargetsType.text();
}

void WindowSettings::Convert_XPassEncodig_Change()
{
    if (Properties::dontChange)
        return;
    const BatchItem item = Functions::selectedItem();
    GeneralObject* general = selectedGeneral();
    if (!item || !general)
        return;
    const int row = Convert_XPassEncodig.SelectedRowIndex();
    if (row >= 1 && !item->EncodeVideoStreamsObjects.empty()) {
        VideoObject& stream = *item->EncodeVideoStreamsObjects.front();
        const bool x26x = TextRules::equals(stream.codec, u"H264") || TextRules::equals(stream.codec, u"H265");
        if (x26x && stream.videomode == 2) {
            const QString passes = QString::number(row + 1);
            MessageDialogRequest request;
            request.icon = DialogIcon::Caution;
            request.message
                = passes + QStringLiteral(" pass encoding does not work when Constant Rate Factor is enabled.");
            request.actionCaption = QStringLiteral("Disable CRF and use ") + passes + QStringLiteral(" pass encoding");
            request.cancelVisible = true;
            if (DialogService::current().showDialog(request) != DialogButton::Action) {
                Convert_XPassEncodig.setSelectedRowIndex(0);
                return;
            }
            FormWindow::instance<WindowVideoSettings>().VideoMode3.setValue(true);
            stream.videomode = 3;
        }
    }
    general->EncodeOption_XPassEncoding = row;
}

void WindowSettings::userOptionsChanged(TextArea& area, QString GeneralObject::*field)
{
    const ShellWords::SplitResult split = optionWords(area.text());
    showNote(VideoUserOptionsNote,
        split.ok() ? QString()
                   : captionOf(area.name()) + QStringLiteral(": ") + split.error
                + QStringLiteral(" The last text that could be used stays in force."));
    if (Properties::dontChange || !split.ok())
        return;
    if (GeneralObject* general = selectedGeneral())
        general->*field = area.text();
}

void WindowSettings::userOptionsFocusLost(TextArea& area, QString GeneralObject::*field)
{
    const ShellWords::SplitResult split = optionWords(area.text());
    if (split.ok())
        return;
    DialogService::message(captionOf(area.name()) + QStringLiteral(": ") + split.error
        + QStringLiteral("\n\nThe options are put back to the last text that could be used."));
    GeneralObject* general = selectedGeneral();
    area.setText(general ? general->*field : QString());
}
