// The "Audio Options" page of the advanced settings window (container page 11):
// the audio encoders.

#include "forms/settings/advanced/AdvancedPage.h"

// No rows yet: the page shows its title.
constinit const AdvancedPage AdvancedPages::kAudio { .table
    = { .title = u"Audio Options", .page = 11, .width = 494, .height = 855 } };
