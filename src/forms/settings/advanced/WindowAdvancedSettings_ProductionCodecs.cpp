// The "Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000" page of the advanced settings window (container page
// 10): ProRes, DNxHD and DNxHR, FFV1, HAP, CineForm and JPEG 2000.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kProductionCodecs {
    .table
    = { .title = u"Prores + DNxHD + FFV + HAP + CineForm Options + JPEG2000", .page = 10, .width = 494, .height = 900 }
};
