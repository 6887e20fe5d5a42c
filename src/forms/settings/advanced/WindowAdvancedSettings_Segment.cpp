// The "Segment Options" page of the advanced settings window (container page 14):
// the segment muxer: splitting, numbering, split times, timestamps at the
// splits and the list file.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

#include "forms/kit/CheckBox.h"
#include "forms/kit/ComboBox.h"
#include "forms/settings/WindowAdvancedSettings.h"

namespace {

constexpr const char16_t* kCountFormatRows[] { u"%02d", u"%03d", u"%04d" };
constexpr const char16_t* kDurationRows[] { u"2", u"3", u"4", u"5", u"10", u"15", u"20", u"25", u"30", u"40", u"50",
    u"60" };
constexpr const char16_t* kTimesRows[] { u"1,2,3,5,8,13,21" };
constexpr const char16_t* kListTypeRows[] { u"Flat", u"CSV", u"FFconcat", u"M3U8" };

constexpr PageRow kRows[] {
    { .control = u"Convert_UseSegment",
        .kind = RowKind::CheckBox,
        .caption = u"Split into segments ",
        .field = kAdvanced("EncodeOption_SegmentsUse"),
        .place = RowPlace::Wide,
        .load = { .order = 275 } },
    { .control = u"Convert_FileCountFormat",
        .kind = RowKind::Popup,
        .caption = u"File count format",
        .field = kAdvanced("EncodeOption_SegmentFileCountFormat"),
        .rows = kCountFormatRows,
        .load = { .order = 276 } },
    { .control = u"Convert_SegmentTime",
        .kind = RowKind::Combo,
        .caption = u"Segment duration (Seconds)",
        .field = kAdvanced("EncodeOption_SegmentTime"),
        .rows = kDurationRows,
        .load = { .order = 277, .transform = LoadTransform::DefaultIfEmpty, .emptyDefault = u"2" } },
    { .control = u"Convert_SegmentTimes",
        .kind = RowKind::Combo,
        .caption = u"Segment times",
        .field = kAdvanced("EncodeOption_SegmentTimes"),
        .rows = kTimesRows,
        .load = { .order = 278 } },
    { .control = u"Convert_SegmentSplitToChapters",
        .kind = RowKind::CheckBox,
        .caption = u"Create segments from available chapters",
        .field = kAdvanced("EncodeOption_SegmentFromChapters"),
        .handler = "Convert_SegmentSplitToChapters_ValueChanged",
        .place = RowPlace::Wide,
        .load = { .order = 286 } },
    { .control = u"Convert_SegmentResetTS",
        .kind = RowKind::CheckBox,
        .caption = u"Reset timestamps at the begin of each segment",
        .field = kAdvanced("EncodeOption_SegmentResetTS"),
        .place = RowPlace::Wide,
        .load = { .order = 279 } },
    { .control = u"Convert_SegmentBreakNonKeyframes",
        .kind = RowKind::CheckBox,
        .caption = u"Allow segments to start on frames other than keyframes",
        .field = kAdvanced("EncodeOption_SegmentBreakNonKeyframes"),
        .place = RowPlace::Wide,
        .load = { .order = 282 } },
    { .control = u"Convert_SegmentIncrementTC",
        .kind = RowKind::CheckBox,
        .caption = u"Increment timecode between each segment",
        .field = kAdvanced("EncodeOption_SegmentIncrementalTC"),
        .place = RowPlace::Wide,
        .load = { .order = 283 } },
    { .control = u"Convert_SegmentCache",
        .kind = RowKind::CheckBox,
        .caption = u"Allow caching (only affects M3U8 list files)",
        .field = kAdvanced("EncodeOption_SegmentCache"),
        .place = RowPlace::Wide,
        .load = { .order = 280 } },
    { .control = u"Convert_SegmentLive",
        .kind = RowKind::CheckBox,
        .caption = u"Allow live-friendly file generation",
        .field = kAdvanced("EncodeOption_SegmentLive"),
        .place = RowPlace::Wide,
        .load = { .order = 281 } },
    { .control = u"Convert_SegmentGenerateListFile",
        .kind = RowKind::CheckBox,
        .caption = u"Generate list file",
        .field = kAdvanced("EncodeOption_SegmentGenerateListFile"),
        .divider = true,
        .place = RowPlace::Wide,
        .load = { .order = 284 } },
    { .control = u"Convert_SegmentListType",
        .kind = RowKind::Popup,
        .caption = u"List file format",
        .field = kAdvanced("EncodeOption_SegmentListFileFormat"),
        .rows = kListTypeRows,
        .load = { .order = 285 } },
};

// Chapters as the split points: splitting on, timestamps reset at each
// segment and no split times of their own; unticked, the reset goes. The
// controls follow also while a load fills the page; each stores its own
// field through its own row, which a load does not.
void Convert_SegmentSplitToChapters_ValueChanged(WindowAdvancedSettings& window)
{
    auto* chapters = window.control<CheckBox>(QStringLiteral("Convert_SegmentSplitToChapters"));
    auto* reset = window.control<CheckBox>(QStringLiteral("Convert_SegmentResetTS"));
    if (chapters->value()) {
        window.control<CheckBox>(QStringLiteral("Convert_UseSegment"))->setValue(true);
        reset->setValue(true);
        window.control<ComboBox>(QStringLiteral("Convert_SegmentTimes"))->setText(QString());
    } else {
        reset->setValue(false);
    }
}

constexpr AdvancedHook kHooks[] {
    { "Convert_SegmentSplitToChapters_ValueChanged", Convert_SegmentSplitToChapters_ValueChanged },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kSegment { .table
    = { .title = u"Segment Options", .page = 14, .width = 494, .height = 580, .rows = kRows },
    .hooks = kHooks };
