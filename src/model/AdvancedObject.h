#pragma once

// The advanced encoder, muxer and decoder options of one batch item (element
// 0 of its EncodeAdvancedObject array). Popup fields hold the popup's row,
// row 0 ("Default", "Disable", "Auto" or "None") adding nothing to the command
// line unless AdvancedTables.h says otherwise; the row-coded meanings other
// code relies on are named in AdvancedTables.h.
//
// EncodeOption_VP8Sharpness is a separate field beside the sharpness that the
// page and the command line use (EncodeOption_VP8Scharpness); it is never
// copied to another item and no preset carries it.

#include "model/FieldList.h"

// clang-format off

#define KIVOSET_ADVANCED_GENERAL_FIELDS(F) \
    F(EncodeOption_CoderType, Integer, 0, "AdvancedCoderType", true) \
    F(EncodeOption_DCTalgorithm, Integer, 0, "AdvancedDCTalgorithm", true) \
    F(EncodeOption_FieldDominance, Integer, 0, "AdvancedFieldDominance", true) \
    F(EncodeOption_ILDCT, Boolean, false, "AdvancedILDCT", true) \
    F(EncodeOption_PsyStrength, Integer, 0, "VideoPsyStrength", true) \
    F(EncodeOption_PsyTrellis, Double, 0.0, "AdvancedPsyTrellis", true) \
    F(EncodeOption_Scaler, Integer, 0, "AdvancedScaler", true) \
    F(EncodeOption_ScalerDither, Integer, 0, "AdvancedScalerDither", true) \
    F(EncodeOption_ThreadSlides, Text, , "AdvancedThreadSlides", true) \
    F(EncodeOption_ThreadType, Integer, 0, "AdvancedThreadType", true) \
    F(EncodeOption_Trellis, Integer, 0, "AdvancedTrellis", true) \
    F(EncodeOption_IntraDCprecision, Integer, 0, "IntraDCprecision", true) \
    F(EncodeOption_KeepQuantizerBetween, Double, 0.0, "KeepQuantizerBetween", true) \
    F(EncodeOption_NAQ, Boolean, false, "NAQ", true) \
    F(EncodeOption_NonLinearQuantizer, Boolean, false, "NonLinearQuantizer", true) \
    F(EncodeOption_QBlur, Double, 0.0, "QBlur", true) \
    F(EncodeOption_Qcompress, Double, 0.0, "Qcompress", true) \
    F(EncodeOption_QConstant, Integer, 0, "QConstant", true) \
    F(EncodeOption_QDiff, Double, 0.0, "QDiff", true) \
    F(EncodeOption_Qmax, Integer, 0, "AdvancedQmax", true) \
    F(EncodeOption_Qmin, Integer, 0, "AdvancedQmin", true) \
    F(EncodeOption_UseMPEGQuantizer, Boolean, false, "UseMPEGQuantizer", true) \
    F(EncodeOption_4Vector, Boolean, false, "4Vector", true) \
    F(EncodeOption_AllowSpeedTricks, Boolean, false, "AllowSpeedTricks", true) \
    F(EncodeOption_Altscantable, Boolean, false, "Altscantable", true) \
    F(EncodeOption_AlwaysTryMB, Boolean, false, "AlwaysTryMB", true) \
    F(EncodeOption_BitExact, Boolean, false, "BitExact", true) \
    F(EncodeOption_DataPart, Boolean, false, "DataPart", true) \
    F(EncodeOption_Globalheader, Boolean, false, "globalheader", true) \
    F(EncodeOption_InterlacedMotion, Boolean, false, "InterlacedMotion", true) \
    F(EncodeOption_IntraCoding, Boolean, false, "IntraCoding", true) \
    F(EncodeOption_IntraVLC, Boolean, false, "IntraVLC", true) \
    F(EncodeOption_LightMotionBlur, Boolean, false, "LightMotionBlur", true) \
    F(EncodeOption_Loop, Boolean, false, "Loop", true) \
    F(EncodeOption_MPEG2SeqDispExt, Integer, 0, "VideoSeqDispExt", true) \
    F(EncodeOption_PlaceGlobalHeaders, Boolean, false, "PlaceGlobalHeaders", true) \
    F(EncodeOption_Scanoffset, Boolean, false, "Scanoffset", true) \
    F(EncodeOption_Skipbitstream, Boolean, false, "skipbitstream", true) \
    F(EncodeOption_AutoGOPMultiplier, Integer, 1, "GOPAutoMultiplier", true) \
    F(EncodeOption_Avoidnegativetimestamps, Integer, 0, "Avoidnegativetimestamps", true) \
    F(EncodeOption_ClosedGOP, Boolean, false, "ClosedGOP", true) \
    F(EncodeOption_Copynonkeyframes, Boolean, false, "Copynonkeyframes", true) \
    F(EncodeOption_CopyTimeBase, Integer, 0, "CopyTimeBase", true) \
    F(EncodeOption_CopyTimeCode, Boolean, false, "CopyTimeCode", true) \
    F(EncodeOption_CopyTimestamp, Boolean, false, "CopyTimestamp", true) \
    F(EncodeOption_EnforceGOP, Boolean, false, "EnforceGOP", true) \
    F(EncodeOption_GOPAutoSet, Boolean, false, "GOPAutoSet", true) \
    F(EncodeOption_GOPSize, Text, , "GOPSize", true) \
    F(EncodeOption_InputTSScale, Text, , "EncodeOption_InputTSScale", true) \
    F(EncodeOption_KeyintMin, Integer, 0, "KeyintMin", true) \
    F(EncodeOption_RCLookAhead, Text, , "RCLookAhead", true) \
    F(EncodeOption_StartAtZero, Boolean, false, "StartAtZero", true) \
    F(EncodeOption_TimeCodeStart, Text, , "TimeCodeStart", true) \
    F(EncodeOption_TimecodeType, Integer, 0, "TimecodeType", true) \
    F(EncodeOption_VideoTrackTimescale, Text, , "VideoTrackTimescale", true) \
    F(EncodeOption_WriteGOPTimeCode, Boolean, false, "WriteGOPTimeCode", true) \
    F(EncodeOption_WriteTimeCode, Boolean, false, "WriteTimeCode", true) \
    F(EncodeOption_CMP, Integer, 0, "VideoCMP", true) \
    F(EncodeOption_GlobalMotionCompensation, Boolean, false, "GlobalMotionCompensation", true) \
    F(EncodeOption_ILDCTcmp, Integer, 0, "VideoILDCTcmp", true) \
    F(EncodeOption_MBcmp, Integer, 0, "VideoMBcmp", true) \
    F(EncodeOption_MERange, Integer, 0, "VideoMERange", true) \
    F(EncodeOption_MotionEstimation, Integer, 0, "VideoMotionEstimation", true) \
    F(EncodeOption_MotionQuality, Integer, 0, "VideoMotionQuality", true) \
    F(EncodeOption_PelMotion, Boolean, false, "PelMotion", true) \
    F(EncodeOption_PreCMP, Integer, 0, "VideoPreCMP", true) \
    F(EncodeOption_PredictionMethode, Integer, 0, "VideoPredictionMethode", true) \
    F(EncodeOption_SubCMP, Integer, 0, "VideoSubCMP", true) \
    F(EncodeOption_BFrames, Integer, 0, "VideoBFrames", true) \
    F(EncodeOption_MBD, Integer, 0, "VideoMBD", true) \
    F(EncodeOption_PIQFactor, Integer, 0, "VideoPIQFactor", true) \
    F(EncodeOption_PIQOffset, Integer, 0, "VideoPIQOffset", true) \
    F(EncodeOption_Refs, Integer, 0, "VideoRefs", true) \
    F(EncodeOption_SCThreshold, Integer, 0, "SCThreshold", true) \
    F(EncodeOption_Strategy, Integer, 0, "VideoStrategy", true) \
    F(EncodeOption_MpegTSDontoffset, Boolean, false, "VideoMpegTSDontoffset", true) \
    F(EncodeOption_MpegTSLATM, Boolean, false, "VideoMpegTSLATM", true) \
    F(EncodeOption_MpegTSm2tsMode, Boolean, false, "VideoMpegTSm2tsMode", true) \
    F(EncodeOption_MpegTSMuxrate, Text, , "Videompegtsmuxrate", true) \
    F(EncodeOption_MpegTSPayloadSize, Text, , "VideoMpegTSPayloadSize", true) \
    F(EncodeOption_MpegTSPMTStart, Text, , "VideoMpegTSPMTStart", true) \
    F(EncodeOption_MpegTSReemitPATPMT, Boolean, false, "VideoMpegTSReemitPATPMT", true) \
    F(EncodeOption_MpegTSResendHeaders, Text, , "VideoMpegTSResendHeaders", true) \
    F(EncodeOption_MpegTSStart_pid, Text, , "VideoMpegTSStart_pid", true) \
    F(EncodeOption_chromasamplelocation, Integer, 0, "VideoChromasamplelocation", true) \
    F(EncodeOption_ColorPrimaries, Integer, 0, "VideoColorPrimaries", true) \
    F(EncodeOption_ColorRange, Integer, 0, "VideoColorRange", true) \
    F(EncodeOption_ColorSpace, Integer, 0, "VideoColorSpace", true) \
    F(EncodeOption_ColorTransfert, Integer, 0, "VideoColorTransfert", true) \
    F(EncodeOption_ColorUseSource, Boolean, false, "ColorUseSource", true) \
    F(EncodeOption_SegmentBreakNonKeyframes, Boolean, false, "SegmentBreakNonKeyframes", true) \
    F(EncodeOption_SegmentCache, Boolean, false, "SegmentCache", true) \
    F(EncodeOption_SegmentFileCountFormat, Integer, 0, "SegmentFileCountFormat", true) \
    F(EncodeOption_SegmentFromChapters, Boolean, false, "SegmentFromChapters", true) \
    F(EncodeOption_SegmentGenerateListFile, Boolean, false, "SegmentGenerateListFile", true) \
    F(EncodeOption_SegmentIncrementalTC, Boolean, false, "", true) \
    F(EncodeOption_SegmentListFileFormat, Integer, 0, "SegmentListFileFormat", true) \
    F(EncodeOption_SegmentLive, Boolean, false, "SegmentLive", true) \
    F(EncodeOption_SegmentResetTS, Boolean, false, "SegmentResetTS", true) \
    F(EncodeOption_SegmentsUse, Boolean, false, "SegmentsUse", true) \
    F(EncodeOption_SegmentTime, Text, , "SegmentTime", true) \
    F(EncodeOption_SegmentTimes, Text, , "", true) \
    F(EncodeOption_CreateDash, Boolean, false, "CreateDash", true) \
    F(EncodeOption_CreateDashManifest, Boolean, true, "CreateDashManifest", true) \
    F(EncodeOption_DashMinTime, Text, "Default", "DashMinTime", true) \
    F(EncodeOption_DashOneFile, Boolean, false, "DashOneFile", true) \
    F(EncodeOption_DashOutputFiles, Text, , "", true) \
    F(EncodeOption_DashRemoveFiles, Boolean, true, "DashRemoveFiles", true) \
    F(EncodeOption_DashRenditions, Text, , "DashRenditions", true) \
    F(EncodeOption_DecodeAbsolutePath, Boolean, false, "VideoDecodeAbsolutePath", true) \
    F(EncodeOption_DecodeDisableAVParser, Boolean, false, "VideoDecodeDisableAVParser", true) \
    F(EncodeOption_Decodediscardcorrupt, Boolean, false, "VideoDecodediscardcorrupt", true) \
    F(EncodeOption_DecodeDoNotFillVal, Boolean, false, "VideoDecodeDoNotFillVal", true) \
    F(EncodeOption_DecodeErrorConcealment, Integer, 0, "VideoDecodeErrorConcealment", true) \
    F(EncodeOption_DecodeErrorDetectionAgressivity, Integer, 0, "VideoDecodeErrorDetectionAgressivity", true) \
    F(EncodeOption_DecodeExternalTracks, Boolean, false, "VideoDecodeExternalTracks", true) \
    F(EncodeOption_DecodeForceDecodeFPS, Boolean, false, "VideoDecodeForceDecodeFPS", true) \
    F(EncodeOption_DecodeFrameFilter, Integer, 0, "VideoDecodeFrameFilter", true) \
    F(EncodeOption_DecodeGenPTS, Boolean, false, "VideoDecodeGenPTS", true) \
    F(EncodeOption_DecodeIDCTFilter, Integer, 0, "VideoDecodeIDCTFilter", true) \
    F(EncodeOption_DecodeIgnidx, Boolean, false, "VideoDecodeIgnidx", true) \
    F(EncodeOption_DecodeIgnoreDTS, Boolean, false, "VideoDecodeIgnoreDTS", true) \
    F(EncodeOption_Decodekeepside, Boolean, false, "VideoDecodekeepside", true) \
    F(EncodeOption_DecodeRequestAudioChannels, Integer, 0, "VideoDecodeRequestAudioChannels", true) \
    F(EncodeOption_DecodeSeekToAny, Boolean, false, "", true) \
    F(EncodeOption_DecodeSkipLoopFilter, Integer, 0, "VideoDecodeSkipLoopFilter", true) \
    F(EncodeOption_Decodesortdts, Boolean, false, "VideoDecodesortdts", true) \
    F(EncodeOptionMpeg4_unpack_bframesBitstream, Boolean, false, "", true) \
    F(EncodeOption_AACADTSBitstream, Boolean, false, "", true) \
    F(EncodeOption_EAC3CoreBitstream, Boolean, false, "", true) \
    F(EncodeOption_imxdumpBitstream, Boolean, false, "", true)

#define KIVOSET_ADVANCED_X26X_FIELDS(F) \
    F(EncodeOption_264a53cc, Boolean, false, "Video264a53cc", true) \
    F(EncodeOption_264AcessUnitDelimiters, Boolean, false, "Videox264AcessUnitDelimiters", true) \
    F(EncodeOption_264AQMode, Integer, 0, "Videox264AQMode", true) \
    F(EncodeOption_264AQStrength, Integer, 0, "Videox264AQStrength", true) \
    F(EncodeOption_264DeadzoneInter, Integer, 0, "Videox264DeadzoneInter", true) \
    F(EncodeOption_264DeadzoneIntra, Integer, 0, "Videox264DeadzoneIntra", true) \
    F(EncodeOption_264DeblockAlpha, Integer, 0, "Videox264DeblockAlpha", true) \
    F(EncodeOption_264DeblockBeta, Integer, 0, "Videox264DeblockBeta", true) \
    F(EncodeOption_264EncodeOption_avcintraclass, Integer, 0, "Video264avcintraclass", true) \
    F(EncodeOption_264EncodeOption_framepacking, Integer, 0, "", true) \
    F(EncodeOption_264FakeInterlaced, Boolean, false, "Videox264FakeInterlaced", true) \
    F(EncodeOption_264FastFirstPass, Boolean, false, "Videox264FastFirstPass", true) \
    F(EncodeOption_264FastPskip, Boolean, false, "Videox264FastPskip", true) \
    F(EncodeOption_264ForceBluray, Boolean, false, "Videox264ForceBluray", true) \
    F(EncodeOption_264ForceConstantFPS, Boolean, false, "Videox264ForceConstantFPS", true) \
    F(EncodeOption_264ForceInterlaced, Boolean, false, "Videox264ForceInterlaced", true) \
    F(EncodeOption_264ForceNoInterlaced, Boolean, false, "Videox264ForceNoInterlaced", true) \
    F(EncodeOption_264HighTransform, Boolean, false, "Videox264HighTransform", true) \
    F(EncodeOption_264IntraRefresh, Boolean, false, "Videox264IntraRefresh", true) \
    F(EncodeOption_264Level, Text, , "Videox264Level", true) \
    F(EncodeOption_264MixedRefs, Boolean, false, "Videox264MixedRefs", true) \
    F(EncodeOption_264Nalhrd, Integer, 0, "Videox264Nalhrd", true) \
    F(EncodeOption_264nodctdecimate, Boolean, false, "Videox264nodctdecimate", true) \
    F(EncodeOption_264Partitions, Text, , "Videox264Partitions", true) \
    F(EncodeOption_264Preset, Integer, 0, "Videox264Preset", true) \
    F(EncodeOption_264Profile, Integer, 0, "Videox264Profile", true) \
    F(EncodeOption_264PsyVisOptimazation, Boolean, false, "Videox264PsyVisOptimazation", true) \
    F(EncodeOption_264PyramidBframes, Integer, 0, "Videox264PyramidBframes", true) \
    F(EncodeOption_264SSim, Boolean, false, "Videox264SSim", true) \
    F(EncodeOption_264Tune, Integer, 0, "Videox264Tune", true) \
    F(EncodeOption_264WeightedBframes, Boolean, false, "Videox264WeightedBframes", true) \
    F(EncodeOption_264WeightedP, Integer, 0, "Videox264WeightedP", true) \
    F(EncodeOption_Chromaoffset, Integer, 0, "Chromaoffset", true) \
    F(EncodeOption_DirectPrediction, Integer, 0, "VideoDirectPrediction", true) \
    F(EncodeOption_MacroblockTree, Boolean, false, "MacroblockTree", true) \
    F(EncodeOption_265AQMode, Integer, 2, "VideoX265aqmode", true) \
    F(EncodeOption_265AQStrength, Integer, 0, "VideoX265AQStrength", true) \
    F(EncodeOption_265AsymmetricMotionPartitions, Boolean, false, "VideoX265AsymmetricMotionPartitions", true) \
    F(EncodeOption_265atcsei, Integer, 0, "", true) \
    F(EncodeOption_265BframePlacement, Integer, 2, "VideoX265BframePlacement", true) \
    F(EncodeOption_265bintra, Boolean, false, "", true) \
    F(EncodeOption_265bpyramid, Boolean, false, "VideoX265bpyramid", true) \
    F(EncodeOption_265culossless, Boolean, false, "", true) \
    F(EncodeOption_265CUSize, Integer, 0, "Videox265CUSize", true) \
    F(EncodeOption_265cutree, Boolean, false, "VideoX265cutree", true) \
    F(EncodeOption_265DeblockBeta, Integer, 0, "VideoX265DeblocktBeta", true) \
    F(EncodeOption_265DeblocktC, Integer, 0, "VideoX265DeblocktC", true) \
    F(EncodeOption_265DolbyVisionProfile, Integer, 0, "VideoX265DolbyVisionProfile", true) \
    F(EncodeOption_265earlyskip, Boolean, false, "VideoX265earlyskip", true) \
    F(EncodeOption_265EMRange, Integer, 0, "VideoX265EMRange", true) \
    F(EncodeOption_265fastintra, Boolean, false, "", true) \
    F(EncodeOption_265ForceHDR, Boolean, false, "265ForceHDR", true) \
    F(EncodeOption_265HEVCAQ, Boolean, false, "", true) \
    F(EncodeOption_265interdepth, Integer, 0, "Videox265interdepth", true) \
    F(EncodeOption_265Interlaced, Integer, 0, "VideoX265Interlaced", true) \
    F(EncodeOption_265intradepth, Integer, 0, "Videox265intradepth", true) \
    F(EncodeOption_265Level, Integer, 0, "VideoX265Level", true) \
    F(EncodeOption_265LimitRefs, Integer, 0, "VideoX265LimitRefs", true) \
    F(EncodeOption_265lossless, Boolean, false, "265Lossless", true) \
    F(EncodeOption_265LumaHDR, Boolean, false, "265LumaHDR", true) \
    F(EncodeOption_265MasterBX, Double, 0.15, "265MasterBX", true) \
    F(EncodeOption_265MasterBY, Double, 0.06, "265MasterBY", true) \
    F(EncodeOption_265MasterDisplay, Boolean, false, "265MasterDisplay", true) \
    F(EncodeOption_265MasterGX, Double, 0.265, "265MasterGX", true) \
    F(EncodeOption_265MasterGY, Double, 0.69, "265MasterGY", true) \
    F(EncodeOption_265MasterLMax, Double, 1000.0, "265MasterLMax", true) \
    F(EncodeOption_265MasterLMin, Double, 0.0001, "265MasterLMin", true) \
    F(EncodeOption_265MasterRX, Double, 0.68, "265MasterRX", true) \
    F(EncodeOption_265MasterRY, Double, 0.32, "265MasterRY", true) \
    F(EncodeOption_265MasterWPX, Double, 0.3127, "265MasterWPX", true) \
    F(EncodeOption_265MasterWPY, Double, 0.329, "265MasterWPY", true) \
    F(EncodeOption_265MaxCLL, Boolean, false, "265MaxCLL", true) \
    F(EncodeOption_265MaxCLLValue, Integer, 1000, "265MaxCLLValue", true) \
    F(EncodeOption_265MaxFALLValue, Integer, 400, "265MaxFALLValue", true) \
    F(EncodeOption_265maxmerge, Integer, 0, "VideoX265maxmerge", true) \
    F(EncodeOption_265maxref, Integer, 0, "VideoX265maxref", true) \
    F(EncodeOption_265MaxTUSize, Integer, 0, "VideoX265MaxTUSize", true) \
    F(EncodeOption_265ME, Integer, 0, "VideoX265ME", true) \
    F(EncodeOption_265MinCUSize, Integer, 0, "", true) \
    F(EncodeOption_265MotionPartitions, Boolean, false, "VideoX265MotionPartitions", true) \
    F(EncodeOption_265noconstrainedintra, Boolean, false, "VideoX265noconstrainedintra", true) \
    F(EncodeOption_265NoHighTier, Boolean, false, "VideoX265NoHighTier", true) \
    F(EncodeOption_265NoSao, Boolean, false, "VideoX265NoSAO", true) \
    F(EncodeOption_265NoSignhide, Boolean, false, "VideoX265NoSignhide", true) \
    F(EncodeOption_265nostrongintrasmoothing, Boolean, false, "VideoX265nostrongintrasmoothing", true) \
    F(EncodeOption_265NoTemporalMVP, Boolean, false, "VideoX265NoTemporalMVP", true) \
    F(EncodeOption_265noweightb, Boolean, false, "VideoX265noweightb", true) \
    F(EncodeOption_265noweightp, Boolean, false, "VideoX265noweightp", true) \
    F(EncodeOption_265NRIntra, Integer, 0, "VideoX265NRIntra", true) \
    F(EncodeOption_265picstruct, Integer, -1, "", true) \
    F(EncodeOption_265pmode, Boolean, false, "VideoX265pmode", true) \
    F(EncodeOption_265Preset, Integer, 0, "Videox265Preset", true) \
    F(EncodeOption_265Profile, Integer, 0, "VideoX265Profile", true) \
    F(EncodeOption_265psnr, Boolean, false, "VideoX265psnr", true) \
    F(EncodeOption_265psyrd, Integer, 0, "VideoX265psyrd", true) \
    F(EncodeOption_265RDO, Integer, 3, "VideoX265RDO", true) \
    F(EncodeOption_265rdoqlevel, Integer, 0, "VideoX265rdoqlevel", true) \
    F(EncodeOption_265rdpenalty, Integer, 0, "VideoX265rdpenalty", true) \
    F(EncodeOption_265rdrefine, Boolean, false, "VideoX265rdrefine", true) \
    F(EncodeOption_265repeatheaders, Boolean, false, "VideoX265repeatheaders", true) \
    F(EncodeOption_265saonondeblock, Boolean, false, "VideoX265SAONonDeblock", true) \
    F(EncodeOption_265SEILimitsFrames, Boolean, false, "265SEILimitsFrames", true) \
    F(EncodeOption_265SUBME, Integer, 0, "VideoX265SUBME", true) \
    F(EncodeOption_265ToneMappingFile, FileRef, , "265ToneMappingFileX", true) \
    F(EncodeOption_265ToneMappingFiledisplay, Text, , "265ToneMappingFileDisplay", true) \
    F(EncodeOption_265tskip, Boolean, false, "videoX265tskip", true) \
    F(EncodeOption_265tskipfast, Boolean, false, "VideoX265tskipfast", true) \
    F(EncodeOption_265Tune, Integer, 0, "Videox265Tune", true) \
    F(EncodeOption_265UHDBD, Boolean, false, "VideoX265UHDBD", true) \
    F(EncodeOption_265WaveFrontParallel, Boolean, false, "VideoX265WaveFrontParallel", true) \
    F(EncodeOptionVVencHDRMode, Integer, 0, "", true) \
    F(EncodeOptionVVencPeriod, Integer, 1, "", true) \
    F(EncodeOptionVVencPreset, Integer, 0, "", true) \
    F(EncodeOptionVVencQPA, Boolean, true, "", true) \
    F(EncodeOptionVVencRefreshType, Integer, 0, "", true) \
    F(EncodeOptionVVencSDRMode, Integer, 0, "", true) \
    F(EncodeOptionVVencTier, Integer, 0, "", true)

#define KIVOSET_ADVANCED_PRODUCTION_FIELDS(F) \
    F(EncodeOption_ProresBitsMacro, Integer, 0, "VideoProresBitsMacro", true) \
    F(EncodeOption_ProresEncoder, Integer, 0, "VideoProresEncoder", true) \
    F(EncodeOption_ProresProfile, Integer, 0, "VideoProresProfile", true) \
    F(EncodeOption_ProresQuantizer, Integer, 0, "VideoProresQuantizer", true) \
    F(EncodeOption_ProressAlphaBits, Integer, 0, "VideoProressAlphaBits", true) \
    F(EncodeOption_ProresSlice, Integer, 0, "VideoProresSlice", true) \
    F(EncodeOption_ProresVendor, Text, , "VideoProresVendor", true) \
    F(EncodeOption_DNXHDNitrisCompatibility, Boolean, false, "VideoDNXHDNitrisCompatibility", true) \
    F(EncodeOption_DNXHDOPAtom, Boolean, false, "VideoDNXHDOPAtom", true) \
    F(EncodeOption_DNXHRProfile, Integer, 0, "DNXHRProfile", true) \
    F(EncodeOption_FFVCoder, Integer, 0, "FFVCoder", true) \
    F(EncodeOption_FFVContext, Integer, 0, "FFVContext", true) \
    F(EncodeOption_FFVVersion, Integer, 0, "FFVVersion", true) \
    F(EncodeOption_HAPChunks, Integer, 4, "HAPChunks", true) \
    F(EncodeOption_HAPCompressor, Integer, 0, "HAPCompressor", true) \
    F(EncodeOption_HAPQuality, Integer, 0, "HAPQuality", true) \
    F(EncodeOption_CineformQuality, Integer, 0, "CineformQuality", true) \
    F(EncodeOption_JPEG2000CinemaMode, Integer, 0, "JPEG2000CinemaMode", true) \
    F(EncodeOption_JPEG2000FixedQuality, Integer, 0, "JPEG2000FixedQuality", true) \
    F(EncodeOption_JPEG2000Irreversible, Boolean, false, "JPEG2000Irreversible", true) \
    F(EncodeOption_JPEG2000NumRes, Integer, 6, "JPEG2000NumRes", true) \
    F(EncodeOption_JPEG2000Profile, Integer, 0, "JPEG2000Profile", true) \
    F(EncodeOption_JPEG2000ProgOrder, Integer, 0, "JPEG2000ProgOrder", true) \
    F(EncodeOptionHWVTAlpha, Integer, 0, "HWVTAlpha", true) \
    F(EncodeOption_DecodeHardwareVideoToolbox, Boolean, false, "DecodeHardwareVToolbox", true) \
    F(EncodeOption_HWAACMode, Integer, 0, "EncodeOption_HWAACMode", true) \
    F(EncodeOption_HWAACQuality, Integer, 2, "EncodeOption_HWAACQuality", true) \
    F(EncodeOption_HWCoreAudio, Boolean, false, "HWCoreAudio", true) \
    F(EncodeOption_HWVideoToolbox, Boolean, false, "VideoToolbox", true) \
    F(EncodeOption_HWVideoToolboxAllowSoftEnc, Boolean, false, "EncodeOption_HWVideoToolboxAllowSoftEnc", true) \
    F(EncodeOption_HWVideoToolboxCBR, Boolean, false, "EncodeOption_HWVideoToolboxCBR", true) \
    F(EncodeOption_HWVideoToolboxCoder, Integer, 0, "EncodeOption_HWVideoToolboxCoder", true) \
    F(EncodeOption_HWVideoToolboxFramesEnd, Boolean, false, "EncodeOption_HWVideoToolboxFramesEnd", true) \
    F(EncodeOption_HWVideoToolboxFramesStart, Boolean, false, "EncodeOption_HWVideoToolboxFramesStart", true) \
    F(EncodeOption_HWVideoToolboxPrioSpeed, Boolean, false, "EncodeOption_HWVideoToolboxPrioSpeed", true) \
    F(EncodeOption_HWVideoToolboxProfile, Integer, 0, "EncodeOption_HWVideoToolboxProfile", true) \
    F(EncodeOption_HWVideoToolboxSpacialAQ, Boolean, false, "EncodeOption_HWVideoToolboxSpacialAQ", true) \
    F(EncodeOption_HWDecodeMethod, Integer, 0, "HWDecodeMethod", true) \
    F(EncodeOption_HWEncodeMethod, Integer, 0, "HWEncodeMethod", true) \
    F(EncodeOption_AudioAACCutoff, Boolean, false, "AudioAACCutoff", true) \
    F(EncodeOption_AudioAACEncoder, Integer, 0, "AudioAACEncoder", true) \
    F(EncodeOption_AudioAACEncoderMethod, Integer, 0, "AudioAACEncoderMethod", true) \
    F(EncodeOption_AudioAACForceMS, Boolean, false, "AudioAACForceMS", true) \
    F(EncodeOption_AudioAACImprovedEH, Boolean, false, "AudioAACImprovedEH", true) \
    F(EncodeOption_AudioAACIntensityStereo, Boolean, true, "AudioAACIntensityStereo", true) \
    F(EncodeOption_AudioAACMainPrediction, Boolean, false, "AudioAACMainPrediction", true) \
    F(EncodeOption_AudioAACPerceptualNoise, Boolean, true, "AudioAACPerceptualNoise", true) \
    F(EncodeOption_AudioAACProfile, Integer, 0, "AudioAACProfile", true) \
    F(EncodeOption_AudioAACTemporalNoise, Boolean, true, "AudioAACTemporalNoise", true) \
    F(EncodeOption_AudioAC3ChannelCoupling, Boolean, true, "AudioAC3ChannelCoupling", true) \
    F(EncodeOption_AudioAC3cplStartBand, Integer, 0, "AudioAC3cplStartBand", true) \
    F(EncodeOption_AudioDTSProfile, Integer, 0, "AudioDTSProfile", true) \
    F(EncodeOption_AudioFLACBits, Integer, 0, "AudioFLACBits", true) \
    F(EncodeOption_AudioFLACCompLvl, Integer, 5, "AudioFLACComp", true) \
    F(EncodeOption_AudioMP3ABR, Boolean, false, "AudioMP3ABR", true) \
    F(EncodeOption_AudioMP3BitReservoir, Boolean, true, "AudioMP3BitReservoir", true) \
    F(EncodeOption_AudioOpusEncoder, Integer, 1, "AudioOpusEncoder", true) \
    F(EncodeOption_AudioVorbisEncoder, Integer, 0, "AudioVorbisEncoder", true) \
    F(EncodeOption_AudioWAVWriteBEXTChunk, Boolean, false, "AudioWAVWriteBEXTChunk", true) \
    F(EncodeOption_AudioMPAddCoverArt, Boolean, false, "AudioMPAddCoverArt", true) \
    F(EncodeOption_AudioMPAddCoverArtPath, Text, , "EncodeOption_AudioMPAddCoverArtPath", true)

#define KIVOSET_ADVANCED_AV1_VPX_FIELDS(F) \
    F(EncodeOptionAV11441partitions, Boolean, false, "AV11441partitions", true) \
    F(EncodeOptionAV164pttransform, Boolean, false, "AV164pttransform", true) \
    F(EncodeOptionAV1ABshapepartitions, Boolean, false, "AV1ABshapepartitions", true) \
    F(EncodeOptionAV1Angledelta, Boolean, false, "", true) \
    F(EncodeOptionAV1CDEF, Boolean, false, "AV1CDEF", true) \
    F(EncodeOptionAV1Chromapredicted, Boolean, false, "AV1Chromapredicted", true) \
    F(EncodeOptionAV1cpuused, Integer, 4, "AV1cpuused", true) \
    F(EncodeOptionAV1Datarateovershoot, Integer, 0, "AV1Datarateovershoot", true) \
    F(EncodeOptionAV1Datarateundershoot, Integer, 0, "AV1Datarateundershoot", true) \
    F(EncodeOptionAV1DenoiseBlockSize, Integer, 5, "AV1DenoiseBlockSize", true) \
    F(EncodeOptionAV1DenoiseLevel, Integer, 100, "AV1DenoiseLevel", true) \
    F(EncodeOptionAV1Dropthreshold, Integer, 0, "AV1Dropthreshold", true) \
    F(EncodeOptionAV1Edgefilter, Boolean, false, "AV1Edgefilter", true) \
    F(EncodeOptionAV1FrameParallel, Boolean, false, "AV1FrameParallel", true) \
    F(EncodeOptionAV1Globalmotion, Boolean, false, "AV1Globalmotion", true) \
    F(EncodeOptionAV1HieLevel, Integer, 1, "AV1HieLevel", true) \
    F(EncodeOptionAV1Intrabc, Boolean, false, "AV1Intrabc", true) \
    F(EncodeOptionAV1LADepth, Integer, -1, "AV1LADepth", true) \
    F(EncodeOptionAV1maxsection, Integer, 0, "AV1maxsection", true) \
    F(EncodeOptionAV1minsection, Integer, 0, "AV1minsection", true) \
    F(EncodeOptionAV1Paethpredictor, Boolean, false, "AV1Paethpredictor", true) \
    F(EncodeOptionAV1Paletteprediction, Boolean, false, "AV1Paletteprediction", true) \
    F(EncodeOptionAV1Preset, Integer, 10, "AV1Preset", true) \
    F(EncodeOptionAV1Realtime, Boolean, false, "AV1Realtime", true) \
    F(EncodeOptionAV1Rectpartitions, Boolean, false, "AV1Rectpartitions", true) \
    F(EncodeOptionAV1RowBasedMultiThreading, Boolean, false, "AV1RowBasedMultiThreading", true) \
    F(EncodeOptionAV1SCDetection, Boolean, false, "AV1SCDetection", true) \
    F(EncodeOptionAV1SCDynamicGOP, Boolean, false, "AV1SCDynamicGOP", true) \
    F(EncodeOptionAV1Smoothprediction, Boolean, false, "AV1Smoothprediction", true) \
    F(EncodeOptionAV1Statithresh, Integer, 0, "", true) \
    F(EncodeOptionAV1StillPicture, Boolean, false, "AV1StillPicture", true) \
    F(EncodeOptionAV1Tier, Integer, 0, "AV1Tier", true) \
    F(EncodeOptionAV1TileColumns, Integer, 0, "AV1TileColumns", true) \
    F(EncodeOptionAV1TileRows, Integer, 0, "AV1TileRows", true) \
    F(EncodeOptionAV1Tune, Integer, 0, "AV1Tune", true) \
    F(EncodeOptionAV1writeHDR, Boolean, false, "AV1writeHDR", true) \
    F(EncodeOptionAV1_Filterpredictor, Boolean, false, "AV1_Filterpredictor", true) \
    F(EncodeOption_AV1Encoder, Integer, 1, "AV1Encoder", true) \
    F(EncodeOption_AV1Usage, Integer, 0, "AV1Usage", true) \
    F(EncodeOption_VP8AlphaMode, Boolean, false, "VideoVP8AlphaMode", true) \
    F(EncodeOption_VP8ALTREFNRMaxFrames, Integer, 0, "VideoVP8ALTREFNRMaxFrames", true) \
    F(EncodeOption_VP8ARNR, Integer, 0, "VideoVP8ARNR", true) \
    F(EncodeOption_VP8autoaltref, Boolean, false, "VideoVP8autoaltref", true) \
    F(EncodeOption_VP8CpuUsed, Integer, 0, "VideoVP8CpuUsed", true) \
    F(EncodeOption_VP8DeadLine, Integer, 0, "VideoVP8DeadLine", true) \
    F(EncodeOption_VP8Errorresilience2, Integer, 0, "VideoVP8Errorresilience2", true) \
    F(EncodeOption_VP8LagFrames, Integer, 0, "VideoVP8LagFrames", true) \
    F(EncodeOption_VP8maxintrarate, Integer, 0, "VideoVP8maxintrarate", true) \
    F(EncodeOption_VP8NoiseSensitivity, Integer, 0, "VideoVP8NoiseSensitivity", true) \
    F(EncodeOption_VP8OvershootPCT, Integer, 0, "VideoVP8OvershootPCT", true) \
    F(EncodeOption_VP8Profile, Integer, 0, "VideoVP8Profile", true) \
    F(EncodeOption_VP8Quality, Integer, 0, "VideoVP8Quality", true) \
    F(EncodeOption_VP8Resilience, Boolean, false, "VideoVP8Resilience", true) \
    F(EncodeOption_VP8Scharpness, Integer, 0, "", true) \
    F(EncodeOption_VP8Sharpness, Integer, 0, "", false) \
    F(EncodeOption_VP8strength, Integer, 0, "VideoVP8strength", true) \
    F(EncodeOption_VP8Tune, Integer, 0, "", true) \
    F(EncodeOption_VP8UndershootPCT, Integer, 0, "VideoVP8UndershootPCT", true) \
    F(EncodeOption_VP8UseALTREF, Boolean, false, "VideoVP8UseALTREF", true) \
    F(EncodeOption_VP9corpuscomplexity, Integer, -1, "", true) \
    F(EncodeOption_VP9enabletpl, Boolean, true, "", true) \
    F(EncodeOption_VP9lossless, Boolean, false, "", true) \
    F(EncodeOption_VP9mingfinterval, Integer, -1, "", true) \
    F(EncodeOption_VP9rowmt, Boolean, true, "", true) \
    F(EncodeOption_vp9tilecolumns, Integer, 0, "", true) \
    F(EncodeOption_vp9tilerows, Integer, 0, "", true) \
    F(EncodeOptionWebpCompressionLevel, Integer, 4, "", true) \
    F(EncodeOptionWebpLoop, Boolean, false, "", true) \
    F(EncodeOptionWebpLossless, Boolean, false, "", true) \
    F(EncodeOptionWebpPreset, Integer, 0, "", true) \
    F(EncodeOption_APNGLoop, Text, , "APNGLoop", true) \
    F(EncodeOption_GIFAlpha, Boolean, false, "GIFAlpha", true) \
    F(EncodeOption_GIFLoopDelay, Text, , "GIFLoopDelay", true) \
    F(EncodeOption_GIFLoops, Text, , "GIFLoops", true) \
    F(EncodeOption_GIFpictureOffsetting, Boolean, false, "GIFpictureoffsetting", true) \
    F(EncodeOption_GIFtransparencyDetection, Boolean, false, "GIFtransparencydetection", true)


#define KIVOSET_ADVANCED_OBJECT_FIELDS(F) \
    KIVOSET_ADVANCED_GENERAL_FIELDS(F) \
    KIVOSET_ADVANCED_X26X_FIELDS(F) \
    KIVOSET_ADVANCED_PRODUCTION_FIELDS(F) \
    KIVOSET_ADVANCED_AV1_VPX_FIELDS(F)

// clang-format on

class AdvancedObject {
public:
    KIVOSET_FIELD_MEMBERS(KIVOSET_ADVANCED_OBJECT_FIELDS)
    KIVOSET_FIELD_ACCESSORS(AdvancedObject)
};
