// The "VVEnc Options" page of the advanced settings window (container page 22):
// the VVenC encoder.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kVVenC { .table
    = { .title = u"VVEnc Options", .page = 22, .width = 494, .height = 880 } };
