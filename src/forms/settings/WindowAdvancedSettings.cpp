#include "forms/settings/WindowAdvancedSettings.h"

#include "core/FFmpegCapabilities.h"
#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/kit/SliderControl.h"
#include "forms/main/FormFunctions.h"
#include "model/Properties.h"

namespace {

constexpr PageField kAdvanced(const char* name) { return { Section::Advanced, name }; }

constexpr PageRow kGeneralRows[] {
    { .control = u"Convert_AdvancedTrellis",
        .kind = RowKind::Popup,
        .caption = u"Trellis",
        .field = kAdvanced("EncodeOption_Trellis"),
        .handler = "Convert_AdvancedTrellis_Change",
        .help = u"FFmpeg command: -trellis" },
    { .control = u"Convert_AdvancedILDCT",
        .kind = RowKind::CheckBox,
        .caption = u"Interlaced DCT",
        .field = kAdvanced("EncodeOption_ILDCT"),
        .handler = "Convert_AdvancedILDCT_ValueChanged" },
};
constexpr PageField kGeneralEdits[] { kAdvanced("EncodeOption_Trellis"), kAdvanced("EncodeOption_ILDCT") };

constexpr PageRow kQuantizerRows[] {
    { .control = u"Convert_AdvancedQcompress",
        .kind = RowKind::Slider,
        .caption = u"Qcompress",
        .field = kAdvanced("EncodeOption_Qcompress"),
        .handler = "Convert_AdvancedQcompress_valueChanged",
        .help = u"FFmpeg command: -qcomp" },
    { .control = u"Convert_AdvancedQDiff",
        .kind = RowKind::Slider,
        .caption = u"Max diff.between quantizer scale",
        .field = kAdvanced("EncodeOption_QDiff"),
        .handler = "Convert_AdvancedQDiff_valueChanged",
        .help = u"FFmpeg command: -qdiff" },
};
constexpr PageField kQuantizerEdits[] { kAdvanced("EncodeOption_Qcompress"), kAdvanced("EncodeOption_QDiff") };

constexpr PageRow kMpegRows[] {
    { .control = u"Convert_AdvancedLoop",
        .kind = RowKind::CheckBox,
        .caption = u"Loop filter",
        .field = kAdvanced("EncodeOption_Loop"),
        .handler = "Convert_AdvancedLoop_ValueChanged" },
};
constexpr PageField kMpegEdits[] { kAdvanced("EncodeOption_Loop") };

constexpr PageRow kMotionEstimationRows[] {
    { .control = u"VideoMotionEstimation",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation",
        .field = kAdvanced("EncodeOption_MotionEstimation"),
        .handler = "VideoMotionEstimation_Change",
        .help = u"FFmpeg command: -me_method" },
};
constexpr PageField kMotionEstimationEdits[] { kAdvanced("EncodeOption_MotionEstimation") };

constexpr PageRow kGenericRows[] {
    { .control = u"VideoBFrames",
        .kind = RowKind::Popup,
        .caption = u"B-Frames",
        .field = kAdvanced("EncodeOption_BFrames"),
        .handler = "VideoBFrames_Change",
        .help = u"FFmpeg command: -bf" },
    { .control = u"VideoMBD",
        .kind = RowKind::Popup,
        .caption = u"Macroblock decision algorithm",
        .field = kAdvanced("EncodeOption_MBD"),
        .handler = "VideoMBD_Change",
        .help = u"FFmpeg command: -mbd" },
};
constexpr PageField kGenericEdits[] { kAdvanced("EncodeOption_BFrames"), kAdvanced("EncodeOption_MBD") };

constexpr PageRow kX264Rows[] {
    { .control = u"VideoDirectPrediction",
        .kind = RowKind::Popup,
        .caption = u"Direct prediction",
        .field = kAdvanced("EncodeOption_DirectPrediction"),
        .handler = "VideoDirectPrediction_Change",
        .help = u"FFmpeg command: -directpred" },
    { .control = u"Videox264ForceConstantFPS",
        .kind = RowKind::CheckBox,
        .caption = u"Force constant frame rate",
        .field = kAdvanced("EncodeOption_264ForceConstantFPS"),
        .handler = "Videox264ForceConstantFPS_ValueChanged" },
};
constexpr PageField kX264Edits[] { kAdvanced("EncodeOption_DirectPrediction"),
    kAdvanced("EncodeOption_264ForceConstantFPS") };

constexpr PageRow kGifRows[] {
    { .control = u"Convert_GIFLoops",
        .kind = RowKind::Combo,
        .caption = u"Count Loops",
        .field = kAdvanced("EncodeOption_GIFLoops"),
        .handler = "Convert_GIFLoops_Change" },
};
constexpr PageField kGifEdits[] { kAdvanced("EncodeOption_GIFLoops") };

constexpr PageField kGeneralOption(const char* name) { return { Section::General, name }; }

constexpr PageRow kBitstreamRows[] {
    { .control = u"Convert_H264Bitstream",
        .kind = RowKind::CheckBox,
        .caption = u"Convert H264 or HEVC bitstream from length to start code prefixed mode",
        .field = kGeneralOption("EncodeOption_H264Bitstream"),
        .handler = "Convert_H264Bitstream_ValueChanged",
        .place = RowPlace::Wide },
};
constexpr PageField kBitstreamEdits[] { kGeneralOption("EncodeOption_H264Bitstream") };

constexpr PageRow kAv1Rows[] {
    { .control = u"Convert_AV1Encoder",
        .kind = RowKind::Popup,
        .caption = u"Use AV Encoder",
        .field = kAdvanced("EncodeOption_AV1Encoder"),
        .handler = "Convert_AV1Encoder_Change" },
    { .control = u"Convert_AVHieLevel",
        .kind = RowKind::Popup,
        .caption = u"Hierarchical prediction levels",
        .field = kAdvanced("EncodeOptionAV1HieLevel"),
        .handler = "Convert_AVHieLevel_Change" },
    { .control = u"Convert_AV1Preset",
        .kind = RowKind::Popup,
        .caption = u"Encoding preset",
        .field = kAdvanced("EncodeOptionAV1Preset"),
        .handler = "Convert_AV1Preset_Change" },
};
constexpr PageField kAv1Edits[] { kAdvanced("EncodeOption_AV1Encoder"), kAdvanced("EncodeOptionAV1HieLevel"),
    kAdvanced("EncodeOptionAV1Preset") };

constexpr PageRow kMovRows[] {
    { .control = u"Convert_WriteMoovAtom",
        .kind = RowKind::CheckBox,
        .caption = u"Write Moov Atom at start of file (Optimize video for streaming)",
        .field = kGeneralOption("EncodeOption_WriteMoovAtom"),
        .handler = "Convert_WriteMoovAtom_ValueChanged",
        .help = u"FFmpeg option: -movflags +faststart",
        .place = RowPlace::Wide },
};
constexpr PageField kMovEdits[] { kGeneralOption("EncodeOption_WriteMoovAtom") };

constexpr PageRow kGopRows[] {
    { .control = u"Convert_AdvancedGOPAutoSet",
        .kind = RowKind::CheckBox,
        .caption = u"Auto set GOP size and length",
        .handler = "Convert_AdvancedGOPAutoSetChanged" },
    { .control = u"Convert_AdvancedGOPAutoMultiplier",
        .kind = RowKind::Popup,
        .caption = u"Auto GOP multiplier",
        .shownOnly = true },
    { .control = u"VideoGOPSize",
        .kind = RowKind::Text,
        .caption = u"GOP size",
        .field = kAdvanced("EncodeOption_GOPSize"),
        .handler = "VideoGOPSize_TextChanged",
        .help = u"FFmpeg command: -g" },
    { .control = u"VideoKeyintMin",
        .kind = RowKind::Slider,
        .caption = u"Minimum GOP size",
        .field = kAdvanced("EncodeOption_KeyintMin"),
        .handler = "VideoKeyintMin_valueChanged",
        .help = u"FFmpeg command: -keyint_min" },
    { .control = u"VideoRCLookAhead",
        .kind = RowKind::Text,
        .caption = u"Look-ahead frames",
        .field = kAdvanced("EncodeOption_RCLookAhead"),
        .handler = "VideoRCLookAhead_TextChanged",
        .help = u"FFmpeg command: -rc_lookahead" },
    { .control = u"Convert_AdvancedCopyTimestamp",
        .kind = RowKind::CheckBox,
        .caption = u"Copy timestamps",
        .field = kAdvanced("EncodeOption_CopyTimestamp"),
        .handler = "Convert_AdvancedCopyTimestamp_ValueChanged",
        .divider = true,
        .help = u"FFmpeg command: -copyts" },
};
constexpr PageField kGopEdits[] { kAdvanced("EncodeOption_GOPSize"), kAdvanced("EncodeOption_KeyintMin"),
    kAdvanced("EncodeOption_RCLookAhead"), kAdvanced("EncodeOption_CopyTimestamp") };

constexpr PageRow kX265Rows[] {
    { .control = u"Videox265Preset",
        .kind = RowKind::Popup,
        .caption = u"Preset",
        .field = kAdvanced("EncodeOption_265Preset"),
        .handler = "Videox265Preset_Change" },
    { .control = u"VideoX265EMRange",
        .kind = RowKind::Slider,
        .caption = u"Motion search range",
        .field = kAdvanced("EncodeOption_265EMRange"),
        .handler = "VideoX265EMRange_valueChanged",
        .help = u"x265 option: --merange" },
    { .control = u"VideoX265ME",
        .kind = RowKind::Popup,
        .caption = u"Motion search",
        .field = kAdvanced("EncodeOption_265ME"),
        .handler = "VideoX265ME_Change",
        .help = u"x265 option: --me" },
    { .control = u"VideoX265SUBME",
        .kind = RowKind::Popup,
        .caption = u"Subpixel refinement",
        .field = kAdvanced("EncodeOption_265SUBME"),
        .handler = "VideoX265SUBME_Change",
        .help = u"x265 option: --subme" },
};
constexpr PageField kX265Edits[] { kAdvanced("EncodeOption_265Preset"), kAdvanced("EncodeOption_265EMRange"),
    kAdvanced("EncodeOption_265ME"), kAdvanced("EncodeOption_265SUBME") };

constexpr PageRow kHardwareRows[] {
    { .control = u"VideoHWVideoToolbox",
        .kind = RowKind::CheckBox,
        .caption = u"VideoToolbox (h264, h265 and Prores)",
        .field = kAdvanced("EncodeOption_HWVideoToolbox"),
        .handler = "VideoHWVideoToolboxChanged" },
    { .control = u"VideoHWCoreAudio",
        .kind = RowKind::CheckBox,
        .caption = u"CoreAudio (AAC and ALAC)",
        .field = kAdvanced("EncodeOption_HWCoreAudio"),
        .handler = "VideoHWCoreAudio_ValueChanged" },
};
constexpr PageField kHardwareEdits[] { kAdvanced("EncodeOption_HWVideoToolbox"),
    kAdvanced("EncodeOption_HWCoreAudio") };

// The container's pages in page order, each at the width the window gives
// the container and the height it takes when shown (its own height plus what
// the scroll view adds). Pages without rows show their title until their
// controls come.
constexpr PageTable kPages[] {
    { .title = u"General Options", .page = 0, .width = 494, .height = 580, .rows = kGeneralRows, .edits = kGeneralEdits },
    { .title = u"Quantizer Options",
        .page = 1,
        .width = 494,
        .height = 580,
        .rows = kQuantizerRows,
        .edits = kQuantizerEdits },
    { .title = u"MPEG Options", .page = 2, .width = 494, .height = 580, .rows = kMpegRows, .edits = kMpegEdits },
    { .title = u"GOP, Timestamp and TimeScale Options",
        .page = 3,
        .width = 494,
        .height = 620,
        .rows = kGopRows,
        .edits = kGopEdits },
    { .title = u"Motion Estimation Options",
        .page = 4,
        .width = 494,
        .height = 580,
        .rows = kMotionEstimationRows,
        .edits = kMotionEstimationEdits },
    { .title = u"Generic Options", .page = 5, .width = 494, .height = 580, .rows = kGenericRows, .edits = kGenericEdits },
    { .title = u"X264 Options", .page = 6, .width = 494, .height = 1070, .rows = kX264Rows, .edits = kX264Edits },
    { .title = u"X265 Options", .page = 7, .width = 494, .height = 1920, .rows = kX265Rows, .edits = kX265Edits },
    { .title = u"WebM Options", .page = 8, .width = 494, .height = 900 },
    { .title = u"MPEGTS Options", .page = 9, .width = 494, .height = 580 },
    { .title = u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", .page = 10, .width = 494, .height = 900 },
    { .title = u"Audio Options", .page = 11, .width = 494, .height = 855 },
    { .title = u"Color Options", .page = 12, .width = 494, .height = 580 },
    { .title = u"Animated GIF/APNG Options",
        .page = 13,
        .width = 494,
        .height = 580,
        .rows = kGifRows,
        .edits = kGifEdits },
    { .title = u"Segment Options", .page = 14, .width = 494, .height = 580 },
    { .title = u"Hardware Accelerated De/Encoding",
        .page = 15,
        .width = 494,
        .height = 580,
        .rows = kHardwareRows,
        .edits = kHardwareEdits },
    { .title = u"DASH Options", .page = 16, .width = 494, .height = 580 },
    { .title = u"Decoding Options", .page = 17, .width = 494, .height = 630 },
    { .title = u"Bitstream Filters",
        .page = 18,
        .width = 494,
        .height = 580,
        .rows = kBitstreamRows,
        .edits = kBitstreamEdits },
    { .title = u"AV1 Options", .page = 19, .width = 494, .height = 1130, .rows = kAv1Rows, .edits = kAv1Edits },
    { .title = u"WEBP Options", .page = 20, .width = 494, .height = 580 },
    { .title = u"MOV/MP4 Options", .page = 21, .width = 494, .height = 580, .rows = kMovRows, .edits = kMovEdits },
    { .title = u"VVEnc Options", .page = 22, .width = 494, .height = 880 },
};

// The page selector's rows, and for each the container page it shows, the
// category button that leads there, the container's height and what the
// scroll view adds to it.
struct PageSelection {
    const char16_t* row;
    int page;
    Integer button;
    qint64 height;
    qint64 extraHeight;
};
constexpr PageSelection kSelections[] {
    { u"General Options", 0, 1, 580, 0 },
    { u"Generic Options", 5, 1, 580, 0 },
    { u"MPEG Options", 2, 1, 580, 0 },
    { u"MOV/MP4 Options", 21, 1, 580, 0 },
    { u"GOP, Timestamp and TimeScale Options", 3, 1, 580, 40 },
    { u"Motion Estimation Options", 4, 1, 580, 0 },
    { u"Quantizer Options", 1, 1, 580, 0 },
    { u"X264 Options", 6, 1, 580, 490 },
    { u"X265 Options", 7, 1, 580, 1340 },
    { u"WebM Options", 8, 1, 580, 320 },
    { u"MPEGTS Options", 9, 1, 580, 0 },
    { u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", 10, 1, 580, 320 },
    { u"Animated GIF Options", 13, 1, 580, 0 },
    { u"Decoding Options", 17, 8, 580, 50 },
    { u"Audio Options", 11, 2, 580, 275 },
    { u"Color Options", 12, 3, 580, 0 },
    { u"Segment Options", 14, 6, 580, 0 },
    { u"DASH Options", 16, 5, 580, 0 },
    { u"Hardware Accelerated De/Encoding", 15, 4, 580, 0 },
    { u"Bitstream Filters", 18, 7, 580, 0 },
    { u"AV1 Options", 19, 1, 620, 510 },
    { u"WEBP Options", 20, 1, 580, 0 },
    { u"VVEnc Options", 22, 1, 580, 300 },
};

} // namespace

WindowAdvancedSettings::WindowAdvancedSettings()
    : SettingsWindow(QStringLiteral("WindowAdvancedSettings"))
{
    ResizeWindow(544, 600);
    LabelTitle.setText(QStringLiteral("Advanced Options"));
    QStringList rows;
    for (const PageSelection& selection : kSelections)
        rows << QString::fromUtf16(selection.row);
    AdvancedPageSelector.setRows(rows);
    AdvancedPageSelector.setSelectedRowIndex(0);
    buildPages();
    // Bound after the first row is chosen: making the window selects no page.
    AdvancedPageSelector.setChangeHandler([this] { AdvancedPageSelector_Change(); });
    // Once options are learnt in the background, the rows are judged again.
    QObject::connect(&m_learning, &QFutureWatcherBase::finished, [this] { showSettingsThatCannotApply(); });
}

QList<QVariant> WindowAdvancedSettings::valuesToJudge(const PageRow& row, Control& control) const
{
    QList<QVariant> values;
    if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        for (const QString& text : combo->rows())
            values << text;
    } else if (auto* popup = dynamic_cast<PopupMenu*>(&control)) {
        for (int index = 0; index < popup->rowCount(); ++index)
            values << QVariant::fromValue(Integer(index));
    } else if (dynamic_cast<CheckBox*>(&control)) {
        values << false << true;
    } else if (auto* slider = dynamic_cast<SliderControl*>(&control)) {
        values << QVariant::fromValue(slider->Minimum()) << QVariant::fromValue(slider->Maximum());
    } else if (row.kind == RowKind::Text) {
        values << QString() << QStringLiteral("1");
    }
    const QVariant stored = fieldValue(row.field);
    if (stored.isValid())
        values << stored;
    return values;
}

void WindowAdvancedSettings::showSettingsThatCannotApply()
{
    const BatchItem item = Functions::selectedItem();
    QStringList unlearnt;
    for (const PageTable& table : kPages) {
        for (const PageRow& row : table.rows) {
            Control* control = FormWindow::control(row.name());
            if (!control)
                continue;
            QString note;
            if (item && settingNote && row.field.section == Section::Advanced && row.isInput())
                note = settingNote(*item, QString::fromLatin1(row.field.name), valuesToJudge(row, *control), unlearnt);
            control->setNote(note);
        }
    }
    // Each encoder's options are asked for once per program: one that
    // answers nothing leaves the rows unmarked rather than asked again.
    const QString program = Properties::FFmpegPath.isAbsent() ? QString() : Properties::FFmpegPath.path();
    if (program != m_askedProgram) {
        m_askedProgram = program;
        m_askedEncoders.clear();
    }
    QStringList toLearn;
    for (const QString& encoder : std::as_const(unlearnt)) {
        if (!m_askedEncoders.contains(encoder) && !toLearn.contains(encoder))
            toLearn << encoder;
    }
    if (toLearn.isEmpty() || m_learning.isRunning())
        return;
    m_askedEncoders += toLearn;
    m_learning.setFuture(FFmpegCapabilities::learnOptionsInBackground(toLearn));
}

void WindowAdvancedSettings::AdvancedPageSelector_Change()
{
    const int row = AdvancedPageSelector.SelectedRowIndex();
    if (row < 0 || row >= int(std::size(kSelections)))
        return;
    const PageSelection& selection = kSelections[row];
    activeButton = selection.button;
    if (const PageTable* table = pageTable(selection.page))
        LabelTitle.setText(QString::fromUtf16(table->title));
    ContainerControladvanced1.height = selection.height;
    ContainerControladvanced1.AdvancedPanel.setPanelIndex(selection.page);
    setScrollView(selection.extraHeight);
}

void WindowAdvancedSettings::setScrollView(qint64 extraHeight) { ContainerControladvanced1.height += extraHeight; }

std::span<const PageTable> WindowAdvancedSettings::pageTables() const { return kPages; }
