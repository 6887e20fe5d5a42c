// The "Segment Options" page of the advanced settings window (container page 14):
// the segment muxer.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kSegment { .table
    = { .title = u"Segment Options", .page = 14, .width = 494, .height = 580 } };
