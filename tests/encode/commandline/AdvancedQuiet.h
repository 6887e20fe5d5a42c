#pragma once

// Settings that keep the generic families of the advanced compiler quiet.
// A new settings object makes them write a few options for every
// software-encoded item (row 0 of the scaler and of trellis is a real choice,
// a threshold of 0 is written, the quantizer curve and factor differ from the
// values that write nothing); tests of one family start from these values so
// the text shows only that family.

#include "model/AdvancedObject.h"

inline void quietGenericFamilies(AdvancedObject& a)
{
    a.EncodeOption_Scaler = 16; // "Default"
    a.EncodeOption_Trellis = -1;
    a.EncodeOption_KeepQuantizerBetween = 0.5;
    a.EncodeOption_PIQFactor = 80;
    a.EncodeOption_SCThreshold = -1;
}
