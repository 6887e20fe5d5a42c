// The "WEBP Options" page of the advanced settings window (container page 20):
// the WebP encoder.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kWebP { .table
    = { .title = u"WEBP Options", .page = 20, .width = 494, .height = 580 } };
