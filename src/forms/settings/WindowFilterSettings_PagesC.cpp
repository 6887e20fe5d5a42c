// The filter settings window: the resample, HQX, trimmer, stabilisation, normaliser, framestep, aspect, deshake, frame rate, LUT, atadenoise, gradfun, channel mapping, background blur, detelecine, motion interpolation and audio merge pages.
// A page without rows or statements shows its title.

#include "forms/settings/WindowFilterSettings.h"

const FilterPage WindowFilterSettings::kPageResample {};
const FilterPage WindowFilterSettings::kPageHqMagnification {};
const FilterPage WindowFilterSettings::kPageTimeTrimmer {};
const FilterPage WindowFilterSettings::kPageVideoStabilization {};
const FilterPage WindowFilterSettings::kPageDynamicNormalizer {};
const FilterPage WindowFilterSettings::kPageFramestep {};
const FilterPage WindowFilterSettings::kPageSetSar {};
const FilterPage WindowFilterSettings::kPageSetDar {};
const FilterPage WindowFilterSettings::kPageDeshake {};
const FilterPage WindowFilterSettings::kPageFrameRateInterpolating {};
const FilterPage WindowFilterSettings::kPageLut3D {};
const FilterPage WindowFilterSettings::kPageAdTempAveragingDenoiser {};
const FilterPage WindowFilterSettings::kPageGradfun {};
const FilterPage WindowFilterSettings::kPageChannelMapping {};
const FilterPage WindowFilterSettings::kPageBackgroundBlur {};
const FilterPage WindowFilterSettings::kPageDetelecine {};
const FilterPage WindowFilterSettings::kPageFrameRateMotionInterpolation {};
const FilterPage WindowFilterSettings::kPageAudioMerge {};
