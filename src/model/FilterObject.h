#pragma once

// One entry of a batch item's filter chain. A single record serves every
// filter the program offers: filterEnabled, filterKind ("Video" or "Audio")
// and filterType (the filter's display name, see FilterTables.h) select the
// entry; the other fields hold the parameters of all filters side by side,
// and only those of the filter that filterType names matter. Entries are
// appended to the item's chain and never reordered.
//
// EditorUnused is run state, not a setting: a crop, overlay, logo or colour
// row added from the sidebar carries it until its editor first changes a
// value, and until then the row changes nothing in the output. A row read
// from a preset is a choice the user made and never carries it.
//
// The preset key of a colour field is the stem of its three component keys
// ("Red", "Green" and "Blue" appended). The four crop margins stay behind
// when settings are copied to another item.

#include "model/FieldList.h"

// clang-format off

#define KIVOSET_FILTER_GEOMETRY_FIELDS(F) \
    F(filterEnabled, Boolean, true, "Filter_filterEnabled", true) \
    F(filterKind, Text, , "Filter_filterKind", true) \
    F(filterType, Text, , "Filter_filterType", true) \
    F(EditorUnused, Boolean, false, "", true) \
    F(CropBottom, Integer, 0, "Filter_Cropbottom", false) \
    F(CropLeft, Integer, 0, "Filter_Cropleft", false) \
    F(CropMode, Integer, 4, "Filter_CropMode", true) \
    F(CropModeReset, Integer, 0, "", true) \
    F(CropModeThreshold, Integer, 0, "Filter_CropModeThreshold", true) \
    F(CropModulus, Integer, 16, "Filter_CropModulus", true) \
    F(CropRescaleResolution, Boolean, false, "Filter_CropRescaleResolution", true) \
    F(CropRight, Integer, 0, "Filter_Cropright", false) \
    F(CropSquareType, Integer, 0, "Filter_CropSquareType", true) \
    F(CropTop, Integer, 0, "Filter_Croptop", false) \
    F(PadAutoto196, Boolean, false, "Filter_PadAutoto196", true) \
    F(PadAutoto43, Boolean, false, "Filter_PadAutoto43", true) \
    F(PadBorderColor, Colour, {0x000000}, "", true) \
    F(PadBottom, Integer, 0, "Filter_Padbottom", true) \
    F(PadCustom, Boolean, false, "Filter_PadCustom", true) \
    F(PadKeepAspectRatio, Boolean, false, "Filter_PadKeepAspectRatio", true) \
    F(PadLeft, Integer, 0, "Filter_Padleft", true) \
    F(PadRescaleResolution, Boolean, false, "Filter_PadRescaleResolution", true) \
    F(PadRight, Integer, 0, "Filter_Padright", true) \
    F(PadTop, Integer, 0, "Filter_Padtop", true) \
    F(ScaleDither, Integer, 0, "FilterScaleDither", true) \
    F(ScaleforceOriginalAspectRatio, Integer, 0, "FilterScaleforceOriginalAspectRatio", true) \
    F(ScaleHeight, Integer, 0, "FilterscaleHeight", true) \
    F(ScaleInColorMatrix, Integer, 0, "FilterScaleInColorMatrix", true) \
    F(ScaleInRange, Integer, 0, "FilterScaleInRange", true) \
    F(ScaleInterlacingMode, Integer, 0, "FilterScaleInterlacingMode", true) \
    F(ScaleKeepAspectRatio, Boolean, false, "FilterScaleKeepAspectRatio", true) \
    F(ScaleOutColorMatrix, Integer, 0, "FilterScaleOutColorMatrix", true) \
    F(ScaleOutRange, Integer, 0, "FilterScaleOutRange", true) \
    F(ScaleWidth, Integer, 0, "FilterscaleWidth", true) \
    F(RotateAngle, Integer, 0, "FilterRotateAngle", true) \
    F(RotateBilinearInterpolation, Boolean, false, "FilterRotateBilinearInterpolation", true) \
    F(RotateFlipHorizontal, Boolean, false, "FilterRotateFlipHorizontal", true) \
    F(RotateFlipVertical, Boolean, false, "FilterRotateFlipVertical", true) \
    F(RotateTurn, Integer, 0, "FilterRotateTurn", true) \
    F(ZscaleChromal, Integer, 0, "ZscaleChromal", true) \
    F(ZscaleChromalin, Integer, 0, "ZscaleChromalin", true) \
    F(ZscaleDither, Integer, 0, "ZscaleDither", true) \
    F(ZscaleFilter, Integer, 0, "ZscaleFilter", true) \
    F(ZscaleHeight, Integer, 0, "ZscaleHeight", true) \
    F(ZscaleMatrix, Integer, 0, "ZscaleMatrix", true) \
    F(ZscaleMatrixIn, Integer, 0, "ZscaleMatrixIn", true) \
    F(ZscalePrimaries, Integer, 0, "ZscalePrimaries", true) \
    F(ZscalePrimariesIn, Integer, 0, "ZscalePrimariesIn", true) \
    F(ZscaleRange, Integer, 0, "ZscaleRange", true) \
    F(ZscaleRangeIn, Integer, 0, "ZscaleRangeIn", true) \
    F(ZscaleTransfer, Integer, 0, "ZscaleTransfer", true) \
    F(ZscaleTransferIn, Integer, 0, "ZscaleTransferIn", true) \
    F(ZscaleWidth, Integer, 0, "ZscaleWidth", true) \
    F(SetDAR, Text, , "SetDAR", true) \
    F(SetSAR, Text, , "SetSar", true) \
    F(Stereo3dInputFormat, Integer, 0, "Filterstereo3dInputFormat", true) \
    F(Stereo3dOutputFormat, Integer, 0, "Filterstereo3dOutputFormat", true) \
    F(v360Alphamask, Boolean, false, "", true) \
    F(v360FlipD, Boolean, false, "", true) \
    F(v360FlipH, Boolean, false, "", true) \
    F(v360FlipV, Boolean, false, "", true) \
    F(v360Input, Integer, 0, "", true) \
    F(v360Instereo, Integer, 0, "", true) \
    F(v360Interp, Integer, 1, "", true) \
    F(v360Intrans, Boolean, false, "", true) \
    F(v360Output, Integer, 0, "", true) \
    F(v360Outstereo, Integer, 0, "", true) \
    F(v360Outtrans, Boolean, false, "", true) \
    F(v360Pitch, Integer, 0, "", true) \
    F(v360Roll, Integer, 0, "", true) \
    F(v360RoOrder, Integer, 0, "", true) \
    F(v360Yaw, Integer, 0, "", true) \
    F(FramePackExternalFile, Text, , "", true) \
    F(FramePackFormat, Integer, 0, "", true) \
    F(hqxScale, Integer, 0, "hqxScale", true) \
    F(Field, Integer, 0, "Field", true) \
    F(FieldOrder, Integer, 0, "FilterFieldOrder", true) \
    F(ILAlpha_mode, Integer, 0, "Filterilalpha_mode", true) \
    F(ILAlpha_swap, Boolean, false, "FilterILalpha_swap", true) \
    F(ILChroma_mode, Integer, 0, "Filterilchroma_mode", true) \
    F(ILChroma_swap, Boolean, false, "FilterILchroma_swap", true) \
    F(ILluma_mode, Integer, 0, "Filterilluma_mode", true) \
    F(ILluma_swap, Boolean, false, "FilterILluma_swap", true)

#define KIVOSET_FILTER_OVERLAY_FIELDS(F) \
    F(WatermarkFile, FileRef, , "FilterWatermarkFile", true) \
    F(WatermarkFileDisplay, Text, , "FilterWatermarkFileDisplay", true) \
    F(WatermarkKeepAspectRatio, Boolean, false, "WatermarkKeepAspectRatio", true) \
    F(WatermarkLoop, Boolean, false, "", true) \
    F(WatermarkOverlayPicture, Picture, , "", true) \
    F(WatermarkPosition, Integer, 0, "FilterwatermarkPosition", true) \
    F(WatermarkRescale, Boolean, false, "WatermarkRescale", true) \
    F(WatermarkScaleX, Text, , "FilterwatermarkScaleX", true) \
    F(WatermarkScaleY, Text, , "FilterwatermarkScaleY", true) \
    F(watermarkTransparency, Integer, 0, "FilterwatermarkTransparency", true) \
    F(WatermarkXOffset, Text, "10", "FilterwatermarkXOffset", true) \
    F(WatermarkYOffset, Text, "10", "FilterwatermarkYOffset", true) \
    F(DelogoHeight, Text, , "FilterDelogoHeight", true) \
    F(DelogoLeft, Text, "1", "FilterDelogoLeft", true) \
    F(DelogoPicture, Picture, , "", true) \
    F(DelogoShow, Boolean, false, "FilterDelogoShow", true) \
    F(DelogoTop, Text, "1", "FilterDelogoTop", true) \
    F(DelogoWidth, Text, , "FilterDelogoWidth", true) \
    F(DrawTextAlpha, Integer, 0, "filterdrawTextAlpha", true) \
    F(DrawTextBox, Boolean, false, "filterdrawTextBox", true) \
    F(DrawTextBoxBorderW, Integer, 0, "FilterDrawTextBoxBorderW", true) \
    F(DrawTextBoxColor, Colour, {0x000000}, "filterdrawTextBoxColor", true) \
    F(DrawTextColor, Colour, {0xFFFFFF}, "filterdrawTextColor", true) \
    F(DrawTextDelay, Text, "5", "", true) \
    F(DrawTextFont, Text, , "filterdrawTextFont", true) \
    F(DrawTextPosX, Text, , "filterdrawTextPosX", true) \
    F(DrawTextPosXSet, Integer, 0, "FilterDrawTextPosXSet", true) \
    F(DrawTextPosY, Text, , "filterdrawTextPosY", true) \
    F(DrawTextPosYSet, Integer, 0, "FilterDrawTextPosYSet", true) \
    F(DrawTextScrolling, Boolean, false, "", true) \
    F(DrawTextScrollingDirection, Integer, 0, "", true) \
    F(DrawTextScrollSpeed, Integer, 50, "", true) \
    F(DrawTextsetText, Integer, 0, "FilterDrawTextSetText", true) \
    F(DrawTextShadowColor, Colour, {0x000000}, "filterdrawTextShadowcolor", true) \
    F(DrawTextShadowX, Integer, 0, "filterdrawTextShadowX", true) \
    F(DrawTextShadowY, Integer, 0, "filterdrawTextShadowY", true) \
    F(DrawTextShowTime, Text, "3", "", true) \
    F(DrawTextSize, Text, , "filterdrawTextSize", true) \
    F(DrawTextText, Text, , "filterDrawTextText", true) \
    F(DrawTextTimed, Boolean, false, "", true) \
    F(RenderTimecodeCustom, Boolean, false, "RenderTimecodeCustom", true) \
    F(RenderTimecodeFontColor, Colour, {0xFFFFFF}, "RenderTimecodeFontColor", true) \
    F(RenderTimecodeFontSize, Text, , "FilterRenderTimecodeFontSize", true) \
    F(RenderTimecodeFrameNumber, Boolean, false, "RenderTimecodeFrameNumber", true) \
    F(RenderTimecodeFrameType, Boolean, false, "RenderTimecodeFrameType", true) \
    F(RenderTimecodeOpacity, Integer, 0, "FilterRenderTimecodeOpacity", true) \
    F(RenderTimecodePos, Integer, 0, "FilterRenderTimecodePos", true) \
    F(RenderTimecodeReal, Boolean, false, "RenderTimecodeReal", true) \
    F(RenderTimeCodeStart, Text, , "FilterRenderTimeCodeStart", true) \
    F(RenderTimecodeType, Integer, 0, "FilterRenderTimecodeType", true) \
    F(CurvesASVFile, FileRef, , "FilterCurvesASVFile", true) \
    F(CurvesASVFileDisplay, Text, , "", true) \
    F(CurvesPreset, Integer, 0, "FilterCurvesPreset", true) \
    F(DeShakeBlockSize, Integer, 0, "", true) \
    F(DeShakeContrast, Integer, 0, "", true) \
    F(DeShakeEdge, Integer, 0, "", true) \
    F(DeShakeHeight, Text, , "", true) \
    F(DeShakeLeft, Text, , "", true) \
    F(DeShakeSearch, Integer, 0, "", true) \
    F(DeShakeTop, Text, , "", true) \
    F(DeShakeWidth, Text, , "", true) \
    F(VidStabAccuracy, Integer, 0, "VidStabAccuracy", true) \
    F(VidStabCrop, Integer, 0, "VidStabCrop", true) \
    F(VidStabInterpol, Integer, 0, "VidStabInterpol", true) \
    F(VidStabInvert, Boolean, false, "VidStabInvert", true) \
    F(VidStabMaxangle, Integer, 0, "VidStabMaxangle", true) \
    F(VidStabMaxshift, Integer, 0, "VidStabMaxshift", true) \
    F(VidStabMincontrast, Integer, 0, "VidStabMincontrast", true) \
    F(VidStabOptalgo, Integer, 0, "VidStabOptalgo", true) \
    F(VidStabOptZoom, Integer, 0, "VidStabOptZoom", true) \
    F(VidStabRelative, Boolean, false, "VidStabRelative", true) \
    F(VidStabShakiness, Integer, 0, "VidStabShakiness", true) \
    F(VidStabSmoothing, Integer, 0, "VidStabSmoothing", true) \
    F(VidStabStepsize, Integer, 0, "VidStabStepsize", true) \
    F(VidStabTripod, Integer, 0, "VidStabTripod", true) \
    F(VidStabVirtualTripod, Boolean, false, "VidStabVirtualTripod", true) \
    F(VidStabZoom, Integer, 0, "VidStabZoom", true) \
    F(VidStabZoomspeed, Integer, 0, "VidStabZoomspeed", true)

#define KIVOSET_FILTER_COLOUR_FIELDS(F) \
    F(ColorBalanceBH, Integer, 0, "FilterColorBalanceBH", true) \
    F(ColorBalanceBM, Integer, 0, "FilterColorBalanceBM", true) \
    F(ColorBalanceBS, Integer, 0, "FilterColorBalanceBS", true) \
    F(ColorBalanceGH, Integer, 0, "FilterColorBalanceGH", true) \
    F(ColorBalanceGM, Integer, 0, "FilterColorBalanceGM", true) \
    F(ColorBalanceGS, Integer, 0, "FilterColorBalanceGS", true) \
    F(ColorBalanceRH, Integer, 0, "FilterColorBalanceRH", true) \
    F(ColorBalanceRM, Integer, 0, "FilterColorBalanceRM", true) \
    F(ColorBalanceRS, Integer, 0, "FilterColorBalanceRS", true) \
    F(ColorMatrixDestination, Integer, 0, "FilterColorMatrixDestination", true) \
    F(ColorMatrixSource, Integer, 0, "FilterColorMatrixSource", true) \
    F(ColorSpaceDither, Integer, 0, "", true) \
    F(ColorSpaceFast, Boolean, false, "", true) \
    F(ColorSpaceInAll, Integer, 0, "", true) \
    F(ColorSpaceInPrimaries, Integer, 0, "", true) \
    F(ColorSpaceInRange, Integer, 0, "", true) \
    F(ColorspaceInputColorSpace, Integer, 0, "", true) \
    F(ColorSpaceInputtransfer, Integer, 0, "", true) \
    F(ColorSpaceOutAll, Integer, 0, "", true) \
    F(ColorSpaceOutFormat, Integer, 0, "", true) \
    F(ColorSpaceOutPrimaries, Integer, 0, "", true) \
    F(ColorSpaceOutRange, Integer, 0, "", true) \
    F(ColorspaceOutputColorSpace, Integer, 0, "", true) \
    F(ColorSpaceoutputtransfer, Integer, 0, "", true) \
    F(ColorSpaceWPadapt, Integer, 0, "", true) \
    F(EQBrightness, Integer, 0, "FilterEQBrightness", true) \
    F(EQContrast, Integer, 0, "FilterEQContrast", true) \
    F(EQGamma, Integer, 0, "FilterEQGamma", true) \
    F(EQSaturation, Integer, 0, "FilterEQSaturation", true) \
    F(ImageFXBlack, Integer, 100, "ImageFXBlack", true) \
    F(ImageFXBrightness, Integer, 100, "ImageFXBrightness", true) \
    F(ImageFXColorLevelB, Integer, 100, "ImageFXColorLevelB", true) \
    F(ImageFXColorLevelG, Integer, 100, "ImageFXColorLevelG", true) \
    F(ImageFXColorLevelR, Integer, 100, "ImageFXColorLevelR", true) \
    F(ImageFXColorLUT, Text, "Disable", "ImageFXColorLUT", true) \
    F(ImageFXColorSpaceIn, Integer, 0, "ImageFXColorSpaceIn", true) \
    F(ImageFXColorSpaceOut, Integer, 0, "ImageFXColorSpaceOut", true) \
    F(ImageFXContrast, Double, 100.0, "ImageFXContrast", true) \
    F(ImageFXCurves, Text, , "ImageFXCurves", true) \
    F(ImageFXCurvesCmds, Text, , "ImageFXCurvesCmds", true) \
    F(ImageFXGamma, Integer, 100, "ImageFXGamma", true) \
    F(ImageFXNoise, Integer, 0, "ImageFXNoise", true) \
    F(ImageFXRotate, Integer, 100, "ImageFXRotate", true) \
    F(ImageFXSaturation, Integer, 100, "ImageFXSaturation", true) \
    F(ImageFXShadows, Integer, 100, "ImageFXShadows", true) \
    F(ImageFXTemperatur, Integer, 6500, "ImageFXTemperatur", true) \
    F(ImageFXUnsharp, Integer, 150, "ImageFXUnsharp", true) \
    F(ImageFXVibrance, Integer, 200, "ImageFXVibrance", true) \
    F(ImageFXVignette, Integer, 100, "ImageFXVignette", true) \
    F(ImageFXVignetteFlicker, Boolean, false, "ImageFXVignetteFlicker", true) \
    F(ImageFXWhite, Integer, 100, "ImageFXWhite", true) \
    F(LUT3DFile, FileRef, , "LUT3DFile", true) \
    F(LUT3DMode, Integer, 0, "LUT3DMode", true) \
    F(VibranceAlternate, Boolean, false, "", true) \
    F(vibrancebbal, Integer, 0, "", true) \
    F(vibrancegbal, Integer, 0, "", true) \
    F(vibranceIntencity, Integer, 0, "", true) \
    F(vibrancerbal, Integer, 0, "", true) \
    F(SetParamsAlphaMode, Integer, 0, "SetParamsAlphaMode", true) \
    F(SetParamsChromeLocation, Integer, 0, "SetParamsChromeLocation", true) \
    F(SetParamsColorprimaries, Integer, 0, "SetParamsColorprimaries", true) \
    F(SetParamsColorspace, Integer, 0, "SetParamsColorspace", true) \
    F(SetParamsColorTransfer, Integer, 0, "SetParamsColorTransfer", true) \
    F(SetParamsFieldMode, Integer, 0, "SetParamsFieldMode", true) \
    F(SetParamsRange, Integer, 0, "SetParamsRange", true) \
    F(FormatPixelFormat, Text, , "", true) \
    F(Negate, Integer, 0, "", true) \
    F(TonemapDesaturation, Integer, 0, "", true) \
    F(TonemapPeak, Integer, 0, "", true) \
    F(TonemapTune, Integer, 0, "", true) \
    F(TonemapType, Integer, 0, "", true) \
    F(HisteqAntibanding, Integer, 0, "FilterHisteqAntibanding", true) \
    F(HisteqIntensity, Integer, 0, "FilterHisteqIntensity", true) \
    F(HisteqStrength, Integer, 0, "FilterHisteqStrength", true) \
    F(VignetteAngle, Integer, 0, "FilterVignetteAngle", true) \
    F(VignetteAspect, Integer, 0, "FilterVignetteAspect", true) \
    F(VignetteDither, Boolean, false, "FilterVignetteDither", true) \
    F(VignetteEval, Integer, 0, "FilterVignetteEval", true) \
    F(VignetteMode, Integer, 0, "FilterVignetteMode", true) \
    F(GradfunRadius, Integer, 0, "GradfunRadius", true) \
    F(GradfunStrength, Integer, 0, "GradfunStrength", true) \
    F(EdgeDetectHigh, Integer, 0, "filteredgeDetectHigh", true) \
    F(EdgeDetectLow, Integer, 0, "filteredgeDetectLow", true) \
    F(EdgeDetectMode, Integer, 0, "filteredgeDetectmode", true) \
    F(elbgLength, Integer, 0, "FilterelbgLength", true) \
    F(elbgSeed, Integer, 0, "FilterelbgSeed", true) \
    F(elbgSteps, Integer, 0, "FilterelbgSteps", true)

#define KIVOSET_FILTER_TIMING_FIELDS(F) \
    F(YadifAuto, Integer, 0, "FilteryadifAuto", true) \
    F(YadifMode, Integer, 0, "FilteryadifMode", true) \
    F(Yadifparity, Integer, 0, "Filteryadifparity", true) \
    F(bwdifdeint, Integer, 0, "", true) \
    F(bwdifMode, Integer, 0, "", true) \
    F(bwdifParity, Integer, 0, "", true) \
    F(Kerndeintmap, Boolean, false, "Filterkerndeintmap", true) \
    F(Kerndeintorder, Boolean, false, "FilterKerndeintorder", true) \
    F(Kerndeintsharp, Boolean, false, "FilterKerndeintsharp", true) \
    F(Kerndeintthres, Integer, 0, "FilterKerndeintthres", true) \
    F(Kerndeinttwosharp, Boolean, false, "FilterKerndeinttwosharp", true) \
    F(MCDeintMode, Integer, 0, "FilterMCDeintMode", true) \
    F(MCDeintParity, Integer, 0, "FilterMCDeintparity", true) \
    F(MCDeintQP, Integer, 0, "FilterMCDeintQP", true) \
    F(NnediDeint, Integer, 0, "NnediDeint", true) \
    F(NnediEtype, Integer, 0, "NnediEtype", true) \
    F(NnediField, Integer, 0, "NnediField", true) \
    F(NnediNNS, Integer, 0, "NnediNNS", true) \
    F(NnediNsize, Integer, 0, "NnediNsize", true) \
    F(NnediPscrn, Integer, 0, "NnediPscrn", true) \
    F(NnediQual, Integer, 0, "NnediQual", true) \
    F(NnediWeightsFile, FileRef, , "NnediWeightsFile", true) \
    F(w3fdifDeint, Integer, 0, "FilterW3fdifDeint", true) \
    F(w3fdifFilter, Integer, 0, "FilterW3fdifFilter", true) \
    F(TInterlacedLowPass, Boolean, false, "FilterTInterlacedLowPass", true) \
    F(TInterlacedMode, Integer, 0, "FilterTInterlacedMode", true) \
    F(TelecineCombdbg, Integer, 0, "FiltertelecineCombdbg", true) \
    F(TelecineCombMatch, Integer, 0, "FiltertelecineCombMatch", true) \
    F(TelecineDecimate, Boolean, false, "FilterTelecineDecimate", true) \
    F(TelecineField, Integer, 0, "FiltertelecineField", true) \
    F(TelecineMode, Integer, 0, "FiltertelecineMode", true) \
    F(TelecineOrder, Integer, 0, "FilterTelecineOrder", true) \
    F(Telecine2Field, Integer, 0, "Telecine2Field", true) \
    F(Telecine2Pattern, Text, , "Telecine2Pattern", true) \
    F(DeTelecineFirstField, Integer, 0, "DeTelecineFirstField", true) \
    F(DeTelecinePatern, Text, , "DeTelecinePatern", true) \
    F(DeTelecineStartFrame, Integer, 0, "DeTelecineStartFrame", true) \
    F(Dejudder, Integer, 0, "FilterDejudder", true) \
    F(decimatechroma, Boolean, false, "decimatechroma", true) \
    F(decimatecycle, Integer, 0, "decimatecycle", true) \
    F(decimatedupthresh, Integer, 0, "decimatedupthresh", true) \
    F(decimatescthresh, Integer, 0, "decimatescthresh", true) \
    F(mpdecimateFrac, Integer, 33, "", true) \
    F(mpdecimateHi, Integer, 768, "", true) \
    F(mpdecimateLo, Integer, 320, "", true) \
    F(mpdecimateMax, Integer, 0, "", true) \
    F(mpdecimatePTS, Boolean, true, "", true) \
    F(FPS, Text, , "", true) \
    F(FramerateFPS, Text, , "FramerateFPS", true) \
    F(FramerateInterpEnd, Integer, 0, "FramerateInterpEnd", true) \
    F(FramerateInterpStart, Integer, 0, "FramerateInterpStart", true) \
    F(FramerateScene, Integer, 0, "FramerateScene", true) \
    F(FramerateSceneChange, Boolean, false, "FramerateSceneChange", true) \
    F(FramestepStep, Text, , "FramestepStep", true) \
    F(minterpolateFPS, Text, , "", true) \
    F(minterpolatembsize, Integer, 0, "", true) \
    F(minterpolatemcmode, Integer, 0, "", true) \
    F(minterpolatememe, Integer, 0, "", true) \
    F(minterpolatememode, Integer, 0, "", true) \
    F(minterpolatemimode, Integer, 0, "", true) \
    F(minterpolatescd, Integer, 0, "", true) \
    F(minterpolatescdthreshold, Integer, 0, "", true) \
    F(minterpolatesearchparam, Integer, 0, "", true) \
    F(minterpolatevsmbc, Boolean, false, "", true) \
    F(SetPTSValue, Text, , "FilterSetPTSValue", true) \
    F(tPadAutoPadAudio, Boolean, false, "tPadAutoPadAudio", true) \
    F(tPadColor, Colour, {0x000000}, "", true) \
    F(tPadEndFrames, Integer, 0, "tpadendframes", true) \
    F(tPadKindFramesEnd, Integer, 0, "tpadkindframesend", true) \
    F(tPadKindFramesStart, Integer, 0, "tpadkindframesstart", true) \
    F(tPadStartFrames, Integer, 0, "tpadstartframes", true) \
    F(CutTimerEnd, Text, , "CutTimerEnd", true) \
    F(CutTimerStart, Text, , "CutTimerStart", true) \
    F(VideoReverse, Boolean, false, "VideoReverse", true) \
    F(FadeAlpha, Integer, 0, "FilterFadeAlpha", true) \
    F(FadeIn, Double, 0.0, "FilterfadeIn", true) \
    F(FadeOut, Double, 0.0, "FilterfadeOut", true) \
    F(BlackDetectFramesCount, Integer, 0, "BlackDetectFramesCount", true) \
    F(blackdetectMode, Integer, 0, "blackdetectmode", true) \
    F(BlackDetectPicThreshold, Integer, 0, "BlackDetectPicThreshold", true) \
    F(BlackDetectPixThreshold, Integer, 0, "BlackDetectPixThreshold", true)

#define KIVOSET_FILTER_DENOISE_FIELDS(F) \
    F(atadenoiseA1, Integer, 0, "atadenoiseA1", true) \
    F(atadenoiseA2, Integer, 0, "atadenoiseA2", true) \
    F(atadenoiseA3, Integer, 0, "atadenoiseA3", true) \
    F(atadenoiseB1, Integer, 0, "atadenoiseB1", true) \
    F(atadenoiseB2, Integer, 0, "atadenoiseB2", true) \
    F(atadenoiseB3, Integer, 0, "atadenoiseB3", true) \
    F(atadenoiseS, Integer, 0, "atadenoiseS", true) \
    F(bm3dBlock, Integer, 4, "", true) \
    F(bm3dBstep, Integer, 4, "", true) \
    F(bm3dEstim, Integer, 0, "", true) \
    F(bm3dGroup, Integer, 1, "", true) \
    F(bm3dHdthr, Integer, 1, "", true) \
    F(bm3dMstep, Integer, 1, "", true) \
    F(bm3dRange, Integer, 9, "", true) \
    F(bm3dRef, Boolean, false, "", true) \
    F(bm3dSigma, Integer, 1, "", true) \
    F(bm3dThmse, Integer, 1, "", true) \
    F(BoxBlurAlphaPower, Integer, 0, "FilterboxBlurAlphaPower", true) \
    F(BoxBlurAlphaRadius, Integer, 0, "FilterboxBlurAlphaRadius", true) \
    F(BoxBlurChromaPower, Integer, 0, "FilterboxBlurChromaPower", true) \
    F(BoxBlurChromaRadius, Integer, 0, "FilterboxBlurChromaRadius", true) \
    F(BoxBlurLumaPower, Integer, 0, "FilterboxBlurLumaPower", true) \
    F(BoxBlurLumaRadius, Integer, 0, "FilterboxBlurLumaRadius", true) \
    F(BlurBackgroundBlurStrength, Integer, 0, "", true) \
    F(BlurBackgroundOrientation, Integer, 0, "", true) \
    F(dctdnoizOverlap, Integer, 0, "FilterdctdnoizOverlap", true) \
    F(dctdnoizSigma, Integer, 0, "FilterdctdnoizSigma", true) \
    F(deblockAlphaThreshold, Integer, 0, "", true) \
    F(deblockBetaThreshold, Integer, 0, "", true) \
    F(deblockBlockSize, Integer, 0, "", true) \
    F(deblockDeltaThreshold, Integer, 0, "", true) \
    F(deblockfiltertype, Integer, 0, "", true) \
    F(deblockGammaThreshold, Integer, 0, "", true) \
    F(DeflickerMode, Integer, 0, "", true) \
    F(DeflickerSize, Integer, 0, "", true) \
    F(hqdn3dChromaSpatial, Integer, 0, "Filterhqdn3dChromaSpatial", true) \
    F(hqdn3dchromatmp, Integer, 0, "Filterhqdn3dchromatmp", true) \
    F(hqdn3dLumaSpatial, Integer, 0, "Filterhqdn3dLumaSpatial", true) \
    F(hqdn3dLumatmp, Integer, 0, "Filterhqdn3dLumatmp", true) \
    F(NLMeansDenoising, Integer, 1, "", true) \
    F(NLMeansPatchsize, Integer, 7, "", true) \
    F(NLMeansResearchsize, Integer, 15, "", true) \
    F(NoiseAllSeed, Integer, 123457, "", true) \
    F(NoiseAllStrength, Integer, 0, "", true) \
    F(NoiseAveraged, Boolean, false, "", true) \
    F(NoiseMix, Boolean, false, "", true) \
    F(NoiseTemp, Boolean, false, "", true) \
    F(NoiseUniform, Boolean, false, "", true) \
    F(NormalizeRatio, Integer, 100, "", true) \
    F(NormalizeSmoothing, Integer, 0, "", true) \
    F(NormalizeStrength, Integer, 100, "", true) \
    F(OwDenoiseChromaStrength, Integer, 0, "FilterowDenoiseChromeStrength", true) \
    F(OwDenoiseDepth, Integer, 0, "FilterOwDenoiseDepth", true) \
    F(OwDenoiseLumaStrength, Integer, 0, "FilterowDenoiseLumaStrength", true) \
    F(photosensitivityFrames, Integer, 30, "", true) \
    F(photosensitivitySkip, Integer, 1, "", true) \
    F(photosensitivityTreshold, Integer, 100, "", true) \
    F(removegrainMode1, Integer, 0, "", true) \
    F(removegrainMode2, Integer, 0, "", true) \
    F(removegrainMode3, Integer, 0, "", true) \
    F(removegrainMode4, Integer, 0, "", true) \
    F(SmartblurChromaRadius, Integer, 0, "FilterSmartBlurChromaRadius", true) \
    F(SmartblurChromaStrength, Integer, 0, "FilterSmartBlurChromaStrength", true) \
    F(SmartblurChromaThreshold, Integer, 0, "FilterSmartBlurChromaThreshold", true) \
    F(SmartblurLumaRadius, Integer, 0, "FilterSmartBlurLumaRadius", true) \
    F(SmartblurLumaStrength, Integer, 0, "FilterSmartBlurLumaStrength", true) \
    F(SmartblurLumaThreshold, Integer, 0, "FilterSmartBlurLumaThreshold", true) \
    F(UnsharpenChromaAmount, Integer, 0, "FilterUnsharpenChromaAmount", true) \
    F(UnsharpenChromamsizex, Integer, 0, "FilterUnsharpenChromamsizex", true) \
    F(UnsharpenChromamsizey, Integer, 0, "FilterUnsharpenChromamsizey", true) \
    F(UnsharpenLumaAmount, Integer, 0, "FilterUnsharpenLumaAmount", true) \
    F(Unsharpenlumamsizex, Integer, 0, "FilterUnsharpenlumamsizex", true) \
    F(Unsharpenlumamsizey, Integer, 0, "FilterUnsharpenlumamsizey", true) \
    F(VaguedenoiserMethode, Integer, 0, "VaguedenoiserMethode", true) \
    F(VaguedenoiserNsteps, Integer, 0, "VaguedenoiserNsteps", true) \
    F(VaguedenoiserPercent, Integer, 0, "VaguedenoiserPercent", true) \
    F(VaguedenoiserPlanes, Integer, 0, "VaguedenoiserPlanes", true) \
    F(VaguedenoiserThreshold, Integer, 0, "VaguedenoiserThreshold", true)

#define KIVOSET_FILTER_AUDIO_FIELDS(F) \
    F(Atempo, Integer, 200, "FilterATempo", true) \
    F(Earwax, Boolean, false, "FilterEarwax", true) \
    F(bs2bFcut, Integer, 0, "Filterbs2bFcut", true) \
    F(bs2bFeed, Integer, 0, "Filterbs2bFeed", true) \
    F(bs2bProfile, Integer, 0, "Filterbs2bProfile", true) \
    F(Volume, Integer, 0, "FilterVolume", true) \
    F(VolumeClipping, Boolean, false, "VolumeClipping", true) \
    F(Volumedb, Integer, 0, "FilterdbVolume", true) \
    F(EBUR128, Integer, 0, "FilterEbur128", true) \
    F(LoudNormDualMono, Boolean, false, "FilterLoudNormDualMono", true) \
    F(LoudNormI, Integer, 160, "FilterLoudNormI", true) \
    F(LoudNormLinear, Boolean, true, "FilterLoudNormLinear", true) \
    F(LoudNormLRA, Integer, 110, "FilterLoudNormLRA", true) \
    F(LoudNormMode, Integer, 0, "FilterLoudNormMode", true) \
    F(LoudNormTP, Integer, 15, "FilterLoudNormTP", true) \
    F(DynaudnormB, Boolean, false, "dynaudnormB", true) \
    F(DynaudnormF, Integer, 0, "DynaudnormF", true) \
    F(DynaudnormG, Integer, 0, "DynaudnormG", true) \
    F(DynaudnormM, Integer, 0, "DynaudnormM", true) \
    F(DynaudnormN, Boolean, false, "dynaudnormN", true) \
    F(DynaudnormP, Integer, 0, "DynaudnormP", true) \
    F(DynaudnormR, Integer, 0, "DynaudnormR", true) \
    F(DynaudnormS, Integer, 0, "DynaudnormS", true) \
    F(AResampleAsync, Text, , "AResampleAsync", true) \
    F(AResampleCutoff, Integer, 0, "AResampleCutoff", true) \
    F(AResampleDitherMethod, Integer, 0, "AResampleDitherMethod", true) \
    F(AResampleDitherSamples, Integer, 0, "AResampleDitherSamples", true) \
    F(AResampleDitherScale, Integer, 0, "AResampleDitherScale", true) \
    F(AResampleFilterScale, Integer, 0, "AResampleFilterScale", true) \
    F(AResampleFilterType, Integer, 0, "AResampleFilterType", true) \
    F(AResampleLinInterpolation, Boolean, false, "AResampleLinInterpolation", true) \
    F(AResamplePhaseShift, Integer, 0, "AResamplePhaseShift", true) \
    F(AResamplerRematrixMaxval, Boolean, false, "AResamplerRematrixMaxval", true) \
    F(ChannelMappingBL, Integer, 0, "", true) \
    F(ChannelMappingBR, Integer, 0, "", true) \
    F(ChannelMappingFC, Integer, 0, "", true) \
    F(ChannelMappingFL, Integer, 0, "", true) \
    F(ChannelMappingFR, Integer, 0, "", true) \
    F(ChannelMappingLayout, Integer, 0, "", true) \
    F(ChannelMappingMC, Integer, 0, "", true) \
    F(ChannelMappingML, Integer, 0, "", true) \
    F(ChannelMappingMR, Integer, 0, "", true) \
    F(AMerge0, Integer, 0, "", true) \
    F(AMerge1, Integer, 0, "", true) \
    F(AMerge2, Integer, 0, "", true) \
    F(Amerge3, Integer, 0, "", true) \
    F(Amerge4, Integer, 0, "", true) \
    F(Amerge5, Integer, 0, "", true) \
    F(Amerge6, Integer, 0, "", true) \
    F(Amerge7, Integer, 0, "", true) \
    F(AMergeExtFile0, FileRef, , "", true) \
    F(AMergeExtFile1, FileRef, , "", true) \
    F(AMergeExtFile2, FileRef, , "", true) \
    F(AMergeExtFile3, FileRef, , "", true) \
    F(AMergeExtFile4, FileRef, , "", true) \
    F(AMergeExtFile5, FileRef, , "", true) \
    F(AMergeExtFile6, FileRef, , "", true) \
    F(AMergeExtFile7, FileRef, , "", true) \
    F(AmergeLayOut, Integer, 0, "", true) \
    F(AmergeLayOut2, Integer, 0, "", true) \
    F(AmergeMode, Integer, 0, "", true) \
    F(AmergeStr0, Text, , "", true) \
    F(AmergeStr1, Text, , "", true) \
    F(AmergeStr2, Text, , "", true) \
    F(AmergeStr3, Text, , "", true) \
    F(AmergeStr4, Text, , "", true) \
    F(AmergeStr5, Text, , "", true) \
    F(AmergeStr6, Text, , "", true) \
    F(AmergeStr7, Text, , "", true) \
    F(ADelayAll, Boolean, false, "ADelayAll", true) \
    F(ADelayCh1, Text, , "ADelayCh1", true) \
    F(ADelayCh2, Text, , "ADelayCh2", true) \
    F(ADelayCh3, Text, , "ADelayCh3", true) \
    F(ADelayCh4, Text, , "ADelayCh4", true) \
    F(ADelayCh5, Text, , "ADelayCh5", true) \
    F(ADelayCh6, Text, , "ADelayCh6", true) \
    F(ADelayCh7, Text, , "ADelayCh7", true) \
    F(aSetPTSValue, Text, , "FilteraSetPTSValue", true) \
    F(AudioReverse, Boolean, false, "AudioReverse", true) \
    F(AudioFadeIn, Double, 0.0, "FilterAudiofadeIn", true) \
    F(AudioFadeOut, Double, 0.0, "FilterAudiofadeOut", true) \
    F(ADeclickArorder, Integer, 2, "", true) \
    F(ADeclickBurst, Integer, 2, "", true) \
    F(ADeclickOverlap, Integer, 75, "", true) \
    F(ADeclickThreshold, Integer, 2, "", true) \
    F(ADeclickWindow, Integer, 55, "", true) \
    F(aExciterAmount, Integer, 1, "", true) \
    F(aExciterBlend, Integer, 10, "", true) \
    F(aExciterCeil, Integer, 1000, "", true) \
    F(aExciterDrive, Integer, 85, "", true) \
    F(aExciterFreq, Integer, 750, "", true) \
    F(aExciterLevelin, Integer, 1, "", true) \
    F(aExciterLevelOut, Integer, 1, "", true) \
    F(ADCLimiter, Integer, 5, "", true) \
    F(ADCShift, Integer, 0, "", true)


#define KIVOSET_FILTER_OBJECT_FIELDS(F) \
    KIVOSET_FILTER_GEOMETRY_FIELDS(F) \
    KIVOSET_FILTER_OVERLAY_FIELDS(F) \
    KIVOSET_FILTER_COLOUR_FIELDS(F) \
    KIVOSET_FILTER_TIMING_FIELDS(F) \
    KIVOSET_FILTER_DENOISE_FIELDS(F) \
    KIVOSET_FILTER_AUDIO_FIELDS(F)

// clang-format on

class FilterObject {
public:
    KIVOSET_FIELD_MEMBERS(KIVOSET_FILTER_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(FilterObject)
};
