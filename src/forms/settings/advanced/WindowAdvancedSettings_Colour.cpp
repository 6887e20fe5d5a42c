// The "Color Options" page of the advanced settings window (container page 12):
// colour primaries, transfer, matrix and range, HDR mastering.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kColour { .table
    = { .title = u"Color Options", .page = 12, .width = 494, .height = 580 } };
