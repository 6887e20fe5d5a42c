// The "Decoding Options" page of the advanced settings window (container page 17):
// decoder options.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kDecoding { .table
    = { .title = u"Decoding Options", .page = 17, .width = 494, .height = 630 } };
