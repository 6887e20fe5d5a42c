// The filter settings window: the mpdecimate, BM3D, 360, zscale, decimate, telecine2, FPS, negate, set params, noise, photosensitivity and DC shift pages.
// A page without rows or statements shows its title.

#include "forms/settings/WindowFilterSettings.h"

const FilterPage WindowFilterSettings::kPageMpDecimate {};
const FilterPage WindowFilterSettings::kPageBlockMatchingDenoiser {};
const FilterPage WindowFilterSettings::kPageConvert360Video {};
const FilterPage WindowFilterSettings::kPageZscale {};
const FilterPage WindowFilterSettings::kPageDecimate {};
const FilterPage WindowFilterSettings::kPageTelecine2 {};
const FilterPage WindowFilterSettings::kPageFps {};
const FilterPage WindowFilterSettings::kPageNegate {};
const FilterPage WindowFilterSettings::kPageSetParams {};
const FilterPage WindowFilterSettings::kPageVideoNoise {};
const FilterPage WindowFilterSettings::kPagePhotosensitivity {};
const FilterPage WindowFilterSettings::kPageDcShift {};
