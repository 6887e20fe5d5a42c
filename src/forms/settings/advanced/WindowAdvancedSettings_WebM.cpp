// The "WebM Options" page of the advanced settings window (container page 8):
// VP8 and VP9.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kWebM { .table
    = { .title = u"WebM Options", .page = 8, .width = 494, .height = 900 } };
