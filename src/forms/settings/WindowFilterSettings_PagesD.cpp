// The filter settings window: the colour space, reverse, audio timestamp, pixel format, field, deblock, black frame, NL-means, normalize, tone map, deflicker, vibrance, pad frames, vague denoiser, bwdif, remove grain, NNEDI, audio delay, loudness, declick and exciter pages.
// A page without rows or statements shows its title.

#include "forms/settings/WindowFilterSettings.h"

const FilterPage WindowFilterSettings::kPageColorSpace {};
const FilterPage WindowFilterSettings::kPageVideoReverse {};
const FilterPage WindowFilterSettings::kPageAudioReverse {};
const FilterPage WindowFilterSettings::kPageSetAudioPts {};
const FilterPage WindowFilterSettings::kPagePixelFormat {};
const FilterPage WindowFilterSettings::kPageExtractField {};
const FilterPage WindowFilterSettings::kPageDeblock {};
const FilterPage WindowFilterSettings::kPageBlackframeDetection {};
const FilterPage WindowFilterSettings::kPageDenoiseNLMeans {};
const FilterPage WindowFilterSettings::kPageNormalize {};
const FilterPage WindowFilterSettings::kPageTonemap {};
const FilterPage WindowFilterSettings::kPageDeflicker {};
const FilterPage WindowFilterSettings::kPageVibrance {};
const FilterPage WindowFilterSettings::kPagePadFrames {};
const FilterPage WindowFilterSettings::kPageVaguedenoiser {};
const FilterPage WindowFilterSettings::kPageBobWeaverDeinterlacing {};
const FilterPage WindowFilterSettings::kPageRemoveGrain {};
const FilterPage WindowFilterSettings::kPageDeinterlaceNeuralNetwork {};
const FilterPage WindowFilterSettings::kPageAudioDelay {};
const FilterPage WindowFilterSettings::kPageEbuR128 {};
const FilterPage WindowFilterSettings::kPageLoudnessNormalization {};
const FilterPage WindowFilterSettings::kPageDeclick {};
const FilterPage WindowFilterSettings::kPageExciter {};
