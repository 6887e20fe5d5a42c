#include "presets/FilterPresetKeys.h"

#include "presets/PresetWriting.h"

namespace FilterPresetKeys {

namespace {

    struct Named {
        const char* name;
        Rule rule;
        const char* key = nullptr; // nullptr: the field's preset key
        const char* withFile = nullptr;
        const char16_t* shownIn = nullptr;
    };

#define F(field) KIVOSET_PRESET_FIELD(FilterObject, field)
#define R(field, rule)                                                                                                 \
    Named { F(field), Rule::rule }
#define P(field) R(field, Plain)
#define ON(field) R(field, DefaultOn)
// A field carried under a key of the row's own.
#define K(field, key, rule)                                                                                            \
    Named { F(field), Rule::rule, key }
// A row that goes with a file field.
#define WITH(field, rule, file)                                                                                        \
    Named { F(field), Rule::rule, nullptr, F(file) }

    // clang-format off
    const Named kOrder[] = {
        // Identity, crop, pad, field matching and deinterlacing.
        R(filterEnabled, Enabled),
        P(filterKind), P(filterType),
        P(CropSquareType), P(CropMode), P(CropModeThreshold),
        K(CropSquareType, "Filter_CropTypeDetect", Plain),
        P(CropModulus),
        K(CropMode, "Filter_CropAutoto196", CropTo16By9),
        K(CropMode, "Filter_CropAutoto43", CropTo4By3),
        K(CropMode, "Filter_CropCustom", CropCustom),
        P(CropRescaleResolution),
        P(CropTop), P(CropBottom), P(CropLeft), P(CropRight),
        P(PadAutoto196), P(PadAutoto43), P(PadKeepAspectRatio), P(PadRescaleResolution), P(PadCustom),
        P(PadTop), P(PadBottom), P(PadLeft), P(PadRight),
        P(TelecineOrder), P(TelecineMode), P(TelecineField), P(TelecineCombMatch), P(TelecineCombdbg),
        ON(TelecineDecimate),
        P(YadifMode), P(Yadifparity), P(YadifAuto),
        P(Kerndeintthres), ON(Kerndeintmap), ON(Kerndeintorder), ON(Kerndeintsharp), ON(Kerndeinttwosharp),
        P(TInterlacedMode), ON(TInterlacedLowPass),
        P(ILluma_mode), P(ILChroma_mode), P(ILAlpha_mode), ON(ILluma_swap), ON(ILChroma_swap), ON(ILAlpha_swap),
        P(dctdnoizSigma), P(dctdnoizOverlap),
        // Scale, timecode, colour balance and matrix, dejudder, tempo, earwax and watermark.
        P(ScaleWidth), P(ScaleHeight), ON(ScaleKeepAspectRatio), P(ScaleInterlacingMode), P(ScaleInColorMatrix),
        P(ScaleOutColorMatrix), P(ScaleInRange), P(ScaleOutRange), P(ScaleforceOriginalAspectRatio), P(ScaleDither),
        P(RenderTimecodeType), P(RenderTimeCodeStart), P(RenderTimecodePos), P(RenderTimecodeFontSize),
        P(RenderTimecodeOpacity), P(RenderTimecodeCustom), P(RenderTimecodeReal), P(RenderTimecodeFrameNumber),
        P(RenderTimecodeFrameType), R(RenderTimecodeFontColor, Colour),
        P(ColorBalanceRS), P(ColorBalanceGS), P(ColorBalanceBS), P(ColorBalanceRM), P(ColorBalanceGM),
        P(ColorBalanceBM), P(ColorBalanceRH), P(ColorBalanceGH), P(ColorBalanceBH),
        P(ColorMatrixSource), P(ColorMatrixDestination), P(Dejudder), P(Atempo), ON(Earwax),
        P(WatermarkFileDisplay), P(WatermarkPosition), R(WatermarkFile, WatermarkFile), P(WatermarkXOffset),
        P(WatermarkYOffset), P(WatermarkRescale), P(WatermarkKeepAspectRatio), P(WatermarkScaleX),
        P(WatermarkScaleY), P(watermarkTransparency),
        // Fades, box blur, rotation, volume, mcdeint, bs2b, elbg and edge detection.
        P(FadeIn), P(FadeOut), P(FadeAlpha), P(AudioFadeIn), P(AudioFadeOut),
        P(BoxBlurLumaRadius), P(BoxBlurLumaPower), P(BoxBlurChromaRadius), P(BoxBlurChromaPower),
        P(BoxBlurAlphaRadius), P(BoxBlurAlphaPower),
        P(RotateAngle), ON(RotateFlipHorizontal), ON(RotateFlipVertical), ON(RotateBilinearInterpolation),
        P(RotateTurn),
        P(Volumedb), P(Volume), ON(VolumeClipping),
        P(MCDeintMode), P(MCDeintParity), P(MCDeintQP),
        P(bs2bProfile), P(bs2bFcut), P(bs2bFeed),
        P(elbgLength), P(elbgSteps), P(elbgSeed),
        P(EdgeDetectLow), P(EdgeDetectHigh), P(EdgeDetectMode),
        // Text drawing, curves, histogram, w3fdif, vignette, unsharp, denoisers, timestamps, field order, 3D.
        P(DrawTextText), P(DrawTextFont), P(DrawTextSize), R(DrawTextColor, Colour), P(DrawTextPosX),
        P(DrawTextPosY), P(DrawTextAlpha), P(DrawTextShadowX), P(DrawTextShadowY), R(DrawTextShadowColor, Colour),
        P(DrawTextBox), R(DrawTextBoxColor, Colour), P(DrawTextBoxBorderW), P(DrawTextsetText),
        P(DrawTextPosXSet), P(DrawTextPosYSet),
        P(CurvesPreset),
        Named { F(CurvesASVFile), Rule::File, nullptr, F(CurvesASVFile), u"Convert_FilterCurvesASVFile" },
        P(HisteqStrength), P(HisteqIntensity), P(HisteqAntibanding),
        P(w3fdifFilter), P(w3fdifDeint),
        P(VignetteAngle), P(VignetteMode), P(VignetteEval), P(VignetteAspect), ON(VignetteDither),
        P(Unsharpenlumamsizex), P(Unsharpenlumamsizey), P(UnsharpenLumaAmount), P(UnsharpenChromamsizex),
        P(UnsharpenChromamsizey), P(UnsharpenChromaAmount),
        P(hqdn3dLumaSpatial), P(hqdn3dChromaSpatial), P(hqdn3dLumatmp), P(hqdn3dchromatmp),
        P(OwDenoiseDepth), P(OwDenoiseLumaStrength), P(OwDenoiseChromaStrength),
        P(SetPTSValue), P(aSetPTSValue), P(FieldOrder), P(Stereo3dInputFormat), P(Stereo3dOutputFormat),
        // Logo removal, equaliser, smart blur, resampler, stabilisation and hqx.
        P(DelogoTop), P(DelogoLeft), P(DelogoWidth), P(DelogoHeight), ON(DelogoShow),
        P(EQContrast), P(EQBrightness), P(EQSaturation), P(EQGamma),
        P(SmartblurLumaRadius), P(SmartblurLumaStrength), P(SmartblurLumaThreshold), P(SmartblurChromaRadius),
        P(SmartblurChromaStrength), P(SmartblurChromaThreshold),
        P(AResampleDitherMethod), P(AResampleAsync), P(AResampleCutoff), P(AResampleDitherSamples),
        P(AResampleDitherScale), P(AResampleFilterScale), P(AResampleFilterType), P(AResamplePhaseShift),
        P(AResampleLinInterpolation), P(AResamplerRematrixMaxval),
        P(VidStabAccuracy), P(VidStabMincontrast), P(VidStabShakiness), P(VidStabStepsize), P(VidStabTripod),
        P(VidStabSmoothing), P(VidStabMaxshift), P(VidStabMaxangle), P(VidStabOptalgo), P(VidStabCrop),
        P(VidStabZoom), P(VidStabZoomspeed), P(VidStabOptZoom), P(VidStabInterpol), P(VidStabInvert),
        P(VidStabRelative), P(VidStabVirtualTripod),
        P(hqxScale),
        // Cut, frame rate, framestep, atadenoise, dynaudnorm, gradfun, aspect ratios, detelecine, reverse,
        // field, audio delays and frame padding.
        P(CutTimerStart), P(CutTimerEnd),
        P(FramerateFPS), P(FramerateInterpStart), P(FramerateInterpEnd), P(FramerateScene), P(FramerateSceneChange),
        P(FramestepStep),
        P(atadenoiseA1), P(atadenoiseA2), P(atadenoiseB1), P(atadenoiseB2), P(atadenoiseA3), P(atadenoiseB3),
        P(atadenoiseS),
        P(DynaudnormF), P(DynaudnormG), P(DynaudnormP), P(DynaudnormM), P(DynaudnormR), P(DynaudnormS),
        P(DynaudnormN), P(DynaudnormB),
        P(GradfunStrength), P(GradfunRadius),
        P(SetSAR),
        P(DeTelecineFirstField), P(DeTelecineStartFrame), P(DeTelecinePatern),
        P(VideoReverse), P(AudioReverse), P(Field), P(SetDAR),
        K(SetSAR, "SetSAR", Plain),
        P(ADelayCh1), P(ADelayCh2), P(ADelayCh3), P(ADelayCh4), P(ADelayCh5), P(ADelayCh6), P(ADelayCh7),
        P(ADelayAll),
        P(tPadStartFrames), P(tPadKindFramesStart), P(tPadEndFrames), P(tPadKindFramesEnd), P(tPadAutoPadAudio),
        // Wavelet denoising, zscale, 3D LUT, NNEDI, black detection and decimate.
        P(VaguedenoiserThreshold), P(VaguedenoiserMethode), P(VaguedenoiserNsteps), P(VaguedenoiserPercent),
        P(VaguedenoiserPlanes),
        P(ZscaleWidth), P(ZscaleHeight), P(ZscaleDither), P(ZscaleFilter), P(ZscaleRange), P(ZscalePrimaries),
        P(ZscaleTransfer), P(ZscaleMatrix), P(ZscaleRangeIn), P(ZscalePrimariesIn), P(ZscaleTransferIn),
        P(ZscaleMatrixIn), P(ZscaleChromal), P(ZscaleChromalin),
        WITH(LUT3DFile, File, LUT3DFile), WITH(LUT3DMode, Plain, LUT3DFile),
        Named { F(NnediWeightsFile), Rule::File, nullptr, F(NnediWeightsFile), u"Convert_FilterNnediWeightsFileText" },
        WITH(NnediDeint, Plain, NnediWeightsFile), WITH(NnediEtype, Plain, NnediWeightsFile),
        WITH(NnediField, Plain, NnediWeightsFile), WITH(NnediNsize, Plain, NnediWeightsFile),
        WITH(NnediNNS, Plain, NnediWeightsFile), WITH(NnediPscrn, Plain, NnediWeightsFile),
        WITH(NnediQual, Plain, NnediWeightsFile),
        P(blackdetectMode), P(BlackDetectPixThreshold), P(BlackDetectPicThreshold), P(BlackDetectFramesCount),
        P(decimatecycle), P(decimatedupthresh), P(decimatescthresh), P(decimatechroma),
        // Image effects, loudness, the second telecine and the stream parameters.
        P(ImageFXBrightness), P(ImageFXContrast), P(ImageFXSaturation), P(ImageFXGamma), P(ImageFXVibrance),
        P(ImageFXVignette), P(ImageFXVignetteFlicker), P(ImageFXUnsharp), P(ImageFXNoise), P(ImageFXTemperatur),
        P(ImageFXColorLevelR), P(ImageFXColorLevelG), P(ImageFXColorLevelB), P(ImageFXBlack), P(ImageFXWhite),
        P(ImageFXShadows), P(ImageFXRotate), P(ImageFXColorSpaceIn), P(ImageFXColorSpaceOut), P(ImageFXColorLUT),
        P(ImageFXCurves), P(ImageFXCurvesCmds),
        P(EBUR128), P(LoudNormMode), P(LoudNormI), P(LoudNormLRA), P(LoudNormTP), P(LoudNormLinear),
        P(LoudNormDualMono),
        P(Telecine2Field), P(Telecine2Pattern),
        P(SetParamsAlphaMode), P(SetParamsChromeLocation), P(SetParamsColorprimaries), P(SetParamsColorspace),
        P(SetParamsColorTransfer), P(SetParamsFieldMode), P(SetParamsRange),
    };
    // clang-format on

#undef WITH
#undef K
#undef ON
#undef P
#undef R
#undef F

    const FieldAccess<FilterObject>* fieldOf(const char* name)
    {
        const auto found = PresetWriting::fieldOrder<FilterObject>({ name });
        return found.empty() ? nullptr : found.front();
    }

    std::vector<Row> makeRows()
    {
        std::vector<Row> made;
        for (const Named& named : kOrder) {
            const FieldAccess<FilterObject>* field = fieldOf(named.name);
            if (!field)
                continue;
            made.push_back(Row { QLatin1String(named.key ? named.key : field->info.presetKey), field, named.rule,
                named.withFile ? fieldOf(named.withFile) : nullptr, named.shownIn });
        }
        return made;
    }

} // namespace

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = makeRows();
    return table;
}

} // namespace FilterPresetKeys
