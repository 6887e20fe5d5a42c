// The "MPEGTS Options" page of the advanced settings window (container page 9):
// the MPEG-TS muxer.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kMpegTs { .table
    = { .title = u"MPEGTS Options", .page = 9, .width = 494, .height = 580 } };
