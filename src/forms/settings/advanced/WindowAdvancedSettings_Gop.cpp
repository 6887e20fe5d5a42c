// The "GOP, Timestamp and TimeScale Options" page of the advanced settings window (container page 3):
// GOP rules and size, look-ahead, timescales, timestamps and timecode.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "core/ApplicationLog.h"
#include "forms/kit/PopupMenu.h"
#include "forms/kit/TextField.h"
#include "forms/settings/WindowAdvancedSettings.h"

namespace {

constexpr const char16_t* kMultiplierRows[] { u"x1", u"x2", u"x10", u"x0.5" };
constexpr const char16_t* kNegativeTimestampRows[] { u"Auto", u"Do not change timestamps",
    u"Shift timestamps so they are non negative", u"Shift timestamps so they start at 0" };
constexpr const char16_t* kTimecodeTypeRows[] { u"25fps non drop frame", u"30fps drop frame",
    u"29.97fps drop frame" };
constexpr const char16_t* kTimeBaseRows[] { u"Auto", u"Use the decoder timebase", u"Use the demuxer timebase" };

constexpr PageRow kRows[] {
    { .control = u"Convert_AdvancedClosedGOP",
        .kind = RowKind::CheckBox,
        .caption = u"Closed GOP",
        .field = kAdvanced("EncodeOption_ClosedGOP"),
        .help = u"FFmpeg command: -cgop\n\nA closed GOP is required for multi-angle DVDs.",
        .load = { .order = 39 } },
    { .control = u"Convert_AdvancedEnforceGOP",
        .kind = RowKind::CheckBox,
        .caption = u"Strictly enforce GOP size",
        .field = kAdvanced("EncodeOption_EnforceGOP"),
        .help = u"FFmpeg command: -strict_gop",
        .load = { .order = 40 } },
    { .control = u"Convert_AdvancedGOPAutoSet",
        .kind = RowKind::CheckBox,
        .caption = u"Auto set GOP size and length",
        .field = kAdvanced("EncodeOption_GOPAutoSet"),
        .handler = "Convert_AdvancedGOPAutoSet_ValueChanged",
        .help = u"Calculates best GOP size and length.\nNot recommended when encoding for Blu-ray.",
        .load = { .order = 41 } },
    { .control = u"Convert_AdvancedGOPAutoMultiplier",
        .kind = RowKind::Popup,
        .caption = u"Auto GOP multiplier",
        .field = kAdvanced("EncodeOption_AutoGOPMultiplier"),
        .rows = kMultiplierRows,
        .range = { .initial = 1 },
        .help = u"When enabling \u2018Auto set GOP size and length\u2019 the GOP size is calculated with FPS "
                u"multiplied with this value.\n\nFor example x10 at 25 frames per second gives a GOP of 250. Long "
                u"GOPs compress slightly better but seek worse; Blu-ray, broadcast and streaming often need 1x "
                u"or 2x the frame rate.",
        .load = { .order = 42 } },
    { .control = u"VideoGOPSize",
        .kind = RowKind::Text,
        .caption = u"Group of picture size (GOP)",
        .field = kAdvanced("EncodeOption_GOPSize"),
        .help = u"FFmpeg command: -g\n\nKeyframe interval, also known as GOP length. This determines the maximum "
                u"distance between I-frames. Very high GOP lengths will result in slightly more efficient "
                u"compression, but will make seeking in the video somewhat more difficult. Higher GOP values can "
                u"also result in stuttering with some players. When encoding for Blu-ray, broadcast, live "
                u"streaming or certain other specialist scenarios you may require a significantly smaller GOP "
                u"length (often ~1x fps).",
        .load = { .order = 43 },
        .backdrop = u"PopupMenuBack1413" },
    { .control = u"VideoKeyintMin",
        .kind = RowKind::Slider,
        .caption = u"Minimum GOP length",
        .field = kAdvanced("EncodeOption_KeyintMin"),
        .range = { .maximum = 250 },
        .help = u"FFmpeg command: -keyint_min          The minimum distance between IDR frames; at most half the "
                u"GOP size plus one.",
        .load = { .order = 44 } },
    { .control = u"VideoRCLookAhead",
        .kind = RowKind::Text,
        .caption = u"Frames to Look Ahead",
        .field = kAdvanced("EncodeOption_RCLookAhead"),
        .help = u"FFmpeg command: -rc_lookahead\n\nSets the number of frames to use for mb-tree ratecontrol and "
                u"vbv-lookahead. The maximum allowed value is 250. For the mb-tree portion of this, increasing "
                u"the frame count generates better results but is also slower.",
        .load = { .order = 45 },
        .backdrop = u"PopupMenuBack14131" },
    { .control = u"VideoTimeScale",
        .kind = RowKind::Text,
        .caption = u"Set Timescale of all Video Tracks",
        .field = kAdvanced("EncodeOption_VideoTrackTimescale"),
        .divider = true,
        .help = u"ffmpeg option: -video_track_timescale   :set timescale of all video tracks",
        .load = { .order = 312 },
        .backdrop = u"PopupMenuBack14132" },
    { .control = u"VideoInputTSScale",
        .kind = RowKind::Text,
        .caption = u"Set Input TS Scale",
        .field = kAdvanced("EncodeOption_InputTSScale"),
        .load = { .order = 313 },
        .backdrop = u"PopupMenuBack14133" },
    { .control = u"Convert_AdvancedAvoidNegativts",
        .kind = RowKind::Popup,
        .caption = u"Avoid Negative Timestamps",
        .field = kAdvanced("EncodeOption_Avoidnegativetimestamps"),
        .rows = kNegativeTimestampRows,
        .help = u"FFmpeg command: -avoid_negative_ts",
        .load = { .order = 46 } },
    { .control = u"Convert_AdvancedCopynonkeyframes",
        .kind = RowKind::CheckBox,
        .caption = u"Copy initial non-keyframes",
        .field = kAdvanced("EncodeOption_Copynonkeyframes"),
        .help = u"FFmpeg command: -copyinkf",
        .load = { .order = 47 } },
    { .control = u"Convert_AdvancedCopyTimestamp",
        .kind = RowKind::CheckBox,
        .caption = u"Copy timestamps",
        .field = kAdvanced("EncodeOption_CopyTimestamp"),
        .help = u"FFmpeg command: -copyts\n\nCopy timestamps from input to output.",
        .load = { .order = 48 } },
    { .control = u"Convert_AdvancedStartAtZero",
        .kind = RowKind::CheckBox,
        .caption = u"Shift input timestamps to start at zero (needs copy timestamps enabled)",
        .field = kAdvanced("EncodeOption_StartAtZero"),
        .help = u"FFmpeg command: -start_at_zero\n\nUsed with copy timestamps: shifts the input timestamps so "
                u"that they start at zero.",
        .load = { .order = 49 } },
    { .control = u"Convert_AdvancedCopyTimeCode",
        .kind = RowKind::CheckBox,
        .caption = u"Copy sata stream timecode (if available)",
        .field = kAdvanced("EncodeOption_CopyTimeCode"),
        .load = { .order = 51 } },
    { .control = u"Convert_AdvancedWriteTimeCode",
        .kind = RowKind::CheckBox,
        .caption = u"Write timecode",
        .field = kAdvanced("EncodeOption_WriteTimeCode"),
        .load = { .order = 50 } },
    { .control = u"Convert_AdvancedWriteGOPTimeCode",
        .kind = RowKind::CheckBox,
        .caption = u"MPEG GOP timecode (MPEG1 and MPEG2)",
        .field = kAdvanced("EncodeOption_WriteGOPTimeCode"),
        .load = { .order = 52 } },
    { .control = u"VideoTimecodeType",
        .kind = RowKind::Popup,
        .caption = u"Timecode type",
        .field = kAdvanced("EncodeOption_TimecodeType"),
        .handler = "VideoTimecodeType_Change",
        .rows = kTimecodeTypeRows,
        .load = { .order = 53 } },
    { .control = u"VideoTimeCodeStart",
        .kind = RowKind::Text,
        .caption = u"Initial Timecode value",
        .field = kAdvanced("EncodeOption_TimeCodeStart"),
        .load = { .order = 54 },
        .backdrop = u"PopupMenuBack141311" },
    { .control = u"VideoCopyTimeBase",
        .kind = RowKind::Popup,
        .caption = u"Set timebase (stream copying)",
        .field = kAdvanced("EncodeOption_CopyTimeBase"),
        .rows = kTimeBaseRows,
        .load = { .order = 55 } },
};

// Automatic GOP sizes take the multiplier in place of a typed size. The
// enabling follows the box also while a load fills it.
void Convert_AdvancedGOPAutoSet_ValueChanged(WindowAdvancedSettings& window)
{
    ContainerControladvanced& c = window.ContainerControladvanced1;
    const bool automatic = c.Convert_AdvancedGOPAutoSet.value();
    c.Convert_AdvancedGOPAutoMultiplier.setEnabled(automatic);
    c.VideoGOPSize.setEnabled(!automatic);
}

// A timecode type puts its own form of the start timecode into the field,
// which stores it as typed text (not while a load fills the page: the
// loader sets the item's own text right after).
void VideoTimecodeType_Change(WindowAdvancedSettings& window)
{
    auto* type = window.control<PopupMenu>(QStringLiteral("VideoTimecodeType"));
    auto* start = window.control<TextField>(QStringLiteral("VideoTimeCodeStart"));
    start->setText(type->SelectedRowIndex() == 0 ? QStringLiteral("09:57:00:00") : QStringLiteral("09:57:00;00"));
}

constexpr AdvancedHook kHooks[] {
    { "Convert_AdvancedGOPAutoSet_ValueChanged", Convert_AdvancedGOPAutoSet_ValueChanged },
    { "VideoTimecodeType_Change", VideoTimecodeType_Change },
};

// What the user may type into a number field: up to `digits` digits, and no
// more than `maximum` (0: no limit). A refused text leaves the field as it was
// and says why in the log.
void typeDigits(TextField& field, const char* option, int digits, int maximum)
{
    field.setMask(QString(digits, u'#'));
    field.setTypingRule([option, digits, maximum](const QString& text) {
        if (text.isEmpty())
            return true;
        bool number = text.size() <= digits;
        for (const QChar c : text)
            number = number && c.isDigit();
        if (!number)
            return false;
        if (maximum > 0 && text.toInt() > maximum) {
            ApplicationLog::addEntry(QStringLiteral("%1 %2 was refused: it goes up to %3.")
                                         .arg(QLatin1String(option), text, QString::number(maximum)));
            return false;
        }
        return true;
    });
}

// Leaving the GOP size or look-ahead field empty means "Auto", which the
// field then shows (and stores as typed text, outside a load).
void autoWhenLeftEmpty(TextField& field)
{
    field.focusLostHandler = [&field] {
        if (field.text().isEmpty())
            field.setText(QStringLiteral("Auto"));
    };
}

void setUp(WindowAdvancedSettings& window)
{
    ContainerControladvanced& c = window.ContainerControladvanced1;
    typeDigits(c.VideoGOPSize, "-g", 4, 0);
    typeDigits(c.VideoRCLookAhead, "-rc_lookahead", 5, 250);
    typeDigits(*window.control<TextField>(QStringLiteral("VideoTimeScale")), "-video_track_timescale", 5, 0);
    autoWhenLeftEmpty(c.VideoGOPSize);
    autoWhenLeftEmpty(c.VideoRCLookAhead);
    // A timecode is digits and its separators, "09:57:00;00" at most.
    window.control<TextField>(QStringLiteral("VideoTimeCodeStart"))->setTypingRule([](const QString& text) {
        if (text.size() > 11)
            return false;
        for (const QChar c : text) {
            if (!c.isDigit() && c != u':' && c != u';' && c != u'.')
                return false;
        }
        return true;
    });
}

} // namespace

constinit const AdvancedPage AdvancedPages::kGop { .table
    = { .title = u"GOP, Timestamp and TimeScale Options", .page = 3, .width = 494, .height = 620, .rows = kRows },
    .hooks = kHooks,
    .setUp = setUp };
