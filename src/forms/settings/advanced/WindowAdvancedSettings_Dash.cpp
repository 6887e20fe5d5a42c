// The "DASH Options" page of the advanced settings window (container page 16):
// DASH output.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kDash { .table
    = { .title = u"DASH Options", .page = 16, .width = 494, .height = 580 } };
