// The filter settings window: the curves, histogram, W3FDIF, vignette, metadata, sharpen, denoise, timestamp, field order, 3D, logo, EQ and smart blur pages.
// A page without rows or statements shows its title.

#include "forms/settings/WindowFilterSettings.h"

const FilterPage WindowFilterSettings::kPageColorCurves {};
const FilterPage WindowFilterSettings::kPageColorHistogramEq {};
const FilterPage WindowFilterSettings::kPageW3fDeinterlacingFilter {};
const FilterPage WindowFilterSettings::kPageVignette {};
const FilterPage WindowFilterSettings::kPageMetadata {};
const FilterPage WindowFilterSettings::kPageUnSharpen {};
const FilterPage WindowFilterSettings::kPageDenoise3D {};
const FilterPage WindowFilterSettings::kPageOvercomplWaveletDenoiser {};
const FilterPage WindowFilterSettings::kPageSetVideoPts {};
const FilterPage WindowFilterSettings::kPageFieldorder {};
const FilterPage WindowFilterSettings::kPageFramePack3D {};
const FilterPage WindowFilterSettings::kPageConvertStereo3D {};
const FilterPage WindowFilterSettings::kPageDelogo {};
const FilterPage WindowFilterSettings::kPageColorEqAdjustment {};
const FilterPage WindowFilterSettings::kPageSmartBlur {};
