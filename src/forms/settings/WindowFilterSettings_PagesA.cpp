// The filter settings window: the deinterlace, padding, scale, timecode, colour balance, fade, blur, rotate, volume, crossfeed, colour quantisation, edge detect and draw text pages.
// A page without rows or statements shows its title.

#include "forms/settings/WindowFilterSettings.h"

const FilterPage WindowFilterSettings::kPagePadding {};
const FilterPage WindowFilterSettings::kPageTelecine {};
const FilterPage WindowFilterSettings::kPageYadif {};
const FilterPage WindowFilterSettings::kPageKernelDeinterlacing {};
const FilterPage WindowFilterSettings::kPageTemporalFieldInterlacing {};
const FilterPage WindowFilterSettings::kPageDeinterleaveFields {};
const FilterPage WindowFilterSettings::kPageDenoiseFrames2dDct {};
const FilterPage WindowFilterSettings::kPageScale {};
const FilterPage WindowFilterSettings::kPageRenderTimecode {};
const FilterPage WindowFilterSettings::kPageConvertColorMatrix {};
const FilterPage WindowFilterSettings::kPageDejudder {};
const FilterPage WindowFilterSettings::kPageAudioTempo {};
const FilterPage WindowFilterSettings::kPageEarwax {};
const FilterPage WindowFilterSettings::kPageColorBalance {};
const FilterPage WindowFilterSettings::kPageVideoFadeInOut {};
const FilterPage WindowFilterSettings::kPageAudioFadeInFadeOut {};
const FilterPage WindowFilterSettings::kPageBoxblur {};
const FilterPage WindowFilterSettings::kPageRotate {};
const FilterPage WindowFilterSettings::kPageAdjustVolume {};
const FilterPage WindowFilterSettings::kPageMotionCompensationDeinterlacing {};
const FilterPage WindowFilterSettings::kPageBauerStereoToBinaural {};
const FilterPage WindowFilterSettings::kPageEnhancedLbg {};
const FilterPage WindowFilterSettings::kPageEdgeDetect {};
const FilterPage WindowFilterSettings::kPageDrawText {};
