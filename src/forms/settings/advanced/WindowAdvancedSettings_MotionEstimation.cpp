// The "Motion Estimation Options" page of the advanced settings window (container page 4):
// motion estimation method, range and compare functions.
// Its controls are the rows below, in their order on the page.

#include "forms/settings/advanced/AdvancedPage.h"

namespace {

constexpr const char16_t* kMethodRows[] { u"EPZS motion estimation", u"Full motion estimation",
    u"ESA motion estimation", u"TESA motion estimation", u"DIA motion estimation", u"PHODS motion estimation",
    u"X1 motion estimation", u"HEX motion estimation", u"UMH motion estimation", u"ITER motion estimation",
    u"ZERO motion estimation" };

constexpr PageRow kRows[] {
    { .control = u"VideoMotionEstimation",
        .kind = RowKind::Popup,
        .caption = u"Motion estimation",
        .field = kAdvanced("EncodeOption_MotionEstimation"),
        .rows = kMethodRows,
        .help = u"FFmpeg command: -me_method",
        .load = { .order = 56 } },
};

} // namespace

constinit const AdvancedPage AdvancedPages::kMotionEstimation { .table
    = { .title = u"Motion Estimation Options", .page = 4, .width = 494, .height = 580, .rows = kRows } };
