// The preset writer: the file's exact text, a full item through save and load,
// the keys that stand inside other entries, numbers under a foreign locale,
// and the writer's refusals.

#include "core/KeyTextStore.h"
#include "forms/kit/FormWindow.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "presets/AdvancedPresetKeys.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "presets/Functions_UserPresetsLoadAdvanced.h"
#include "presets/Functions_UserPresetsSave.h"
#include "support/FieldFill.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace {

// The advanced section of an item whose advanced settings are new, in file
// order: each key with the value of its line.
// clang-format off
const char* const kNewAdvancedLines[] = {
    "AdvancedCoderType 0", "AdvancedTrellis 0", "AdvancedPsyTrellis 0", "AdvancedFieldDominance 0",
    "AdvancedDCTalgorithm 0", "AdvancedILDCT 0", "AdvancedThreadType 0", "AdvancedThreadSlides ", "AdvancedScaler 0",
    "AdvancedScalerDither 0", "AdvancedQmin 0", "AdvancedQmax 0", "KeepQuantizerBetween 0", "QConstant 0",
    "Qcompress 0", "QBlur 0", "QDiff 0", "Chromaoffset 0", "NonLinearQuantizer 0", "NAQ 0", "LightMotionBlur 0",
    "Loop 0", "GlobalMotionCompensation 0", "AllowSpeedTricks 0", "skipbitstream 0", "globalheader 0",
    "PlaceGlobalHeaders 0", "AlwaysTryMB 0", "UseMPEGQuantizer 0", "PelMotion 0", "MacroblockTree 0", "4Vector 0",
    "IntraCoding 0", "DataPart 0", "Altscantable 0", "InterlacedMotion 0", "Scanoffset 0", "IntraVLC 0",
    "BitExact 0", "ClosedGOP 0", "EnforceGOP 0", "GOPAutoSet 0", "GOPAutoMultiplier 1", "GOPSize ", "KeyintMin 0",
    "RCLookAhead ", "Avoidnegativetimestamps 0", "Copynonkeyframes 0", "CopyTimestamp 0", "StartAtZero 0",
    "WriteTimeCode 0", "CopyTimeCode 0", "WriteGOPTimeCode 0", "TimecodeType 0", "TimeCodeStart ", "CopyTimeBase 0",
    "VideoMotionEstimation 0", "VideoCMP 0", "VideoSubCMP 0", "VideoPreCMP 0", "VideoMotionQuality 0",
    "VideoMERange 0", "VideoMBcmp 0", "VideoILDCTcmp 0", "VideoPredictionMethode 0", "VideoDirectPrediction 0",
    "VideoPIQFactor 0", "VideoBFrames 0", "VideoPIQOffset 0", "VideoStrategy 0", "VideoRefs 0", "SCThreshold 0",
    "VideoPsyStrength 0", "VideoMBD 0", "Videox264Profile 0", "Videox264Preset 0", "Videox264Tune 0",
    "Videox264Level ", "Videox264WeightedP 0", "Videox264Partitions Default", "Videox264AQMode 0",
    "Videox264AQStrength 0", "Videox264DeblockAlpha 0", "Videox264DeblockBeta 0", "Videox264PyramidBframes 0",
    "Videox264Nalhrd 0", "Videox264ForceBluray 0", "Videox264ForceInterlaced 0", "Videox264ForceNoInterlaced 0",
    "Videox264FakeInterlaced 0", "Videox264FastFirstPass 0", "Videox264PsyVisOptimazation 0",
    "Videox264IntraRefresh 0", "Videox264SSim 0", "Videox264WeightedBframes 0", "Videox264HighTransform 0",
    "Videox264MixedRefs 0", "Videox264FastPskip 0", "Video264a53cc 0", "Video264avcintraclass 0",
    "Videox264AcessUnitDelimiters 0", "Videox264ForceConstantFPS 0", "Videox264DeadzoneInter 0",
    "Videox264DeadzoneIntra 0", "Videox264nodctdecimate 0", "Videox265Preset 0", "Videox265Tune 0",
    "Videox265CUSize 0", "Videox265intradepth 0", "Videox265interdepth 0", "VideoX265ME 0", "VideoX265EMRange 0",
    "VideoX265SUBME 0", "VideoX265maxmerge 0", "VideoX265maxref 0", "VideoX265rdpenalty 0", "VideoX265bpyramid 0",
    "VideoX265pmode 0", "VideoX265earlyskip 0", "VideoX265WaveFrontParallel 0", "VideoX265MotionPartitions 0",
    "VideoX265AsymmetricMotionPartitions 0", "VideoX265noweightp 0", "VideoX265noweightb 0", "videoX265tskip 0",
    "VideoX265tskipfast 0", "VideoX265noconstrainedintra 0", "VideoX265nostrongintrasmoothing 0",
    "VideoX265aqmode 2", "VideoX265Level 0", "VideoX265psnr 0", "VideoX265BframePlacement 2",
    "VideoX265Interlaced 0", "VideoX265Profile 0", "VideoX265RDO 3", "VideoX265rdrefine 0", "VideoX265NRIntra 0",
    "VideoX265MaxTUSize 0", "VideoX265NoTemporalMVP 0", "VideoX265LimitRefs 0", "VideoX265AQStrength 0",
    "VideoX265cutree 0", "VideoX265psyrd 0", "VideoX265DeblocktC 0", "VideoX265DeblocktBeta 0",
    "VideoX265NoSignhide 0", "VideoX265NoSAO 0", "VideoX265SAONonDeblock 0", "VideoX265UHDBD 0",
    "VideoX265NoHighTier 0", "VideoX265rdoqlevel 0", "VideoX265repeatheaders 0", "265MasterDisplay 0",
    "265MasterRX 0.68", "265MasterRY 0.32", "265MasterGX 0.265", "265MasterGY 0.69", "265MasterBX 0.15",
    "265MasterBY 0.06", "265MasterWPX 0.3127", "265MasterWPY 0.329", "265MasterLMax 1000", "265MasterLMin 0.0001",
    "265MaxCLL 0", "265MaxCLLValue 1000", "265MaxFALLValue 400", "265ForceHDR 0", "265LumaHDR 0",
    "265SEILimitsFrames 0", "265Lossless 0", "VideoX265DolbyVisionProfile 0", "265ToneMappingFileDisplay ",
    "265ToneMappingFileX", "VideoProresEncoder 0", "VideoProresProfile 0", "VideoProresQuantizer 0",
    "VideoProresSlice 0", "VideoProresBitsMacro 0", "VideoProressAlphaBits 0", "VideoProresVendor ",
    "VideoDNXHDNitrisCompatibility 0", "VideoDNXHDOPAtom 0", "VideoMpegTSm2tsMode 0", "VideoMpegTSPMTStart ",
    "VideoMpegTSStart_pid ", "VideoMpegTSPayloadSize ", "VideoMpegTSResendHeaders ", "Videompegtsmuxrate ",
    "VideoMpegTSReemitPATPMT 0", "VideoMpegTSLATM 0", "VideoMpegTSDontoffset 0", "VideoVP8Quality 0",
    "VideoVP8Profile 0", "VideoVP8DeadLine 0", "VideoVP8CpuUsed 0", "VideoVP8NoiseSensitivity 0",
    "VideoVP8strength 0", "VideoVP8LagFrames 0", "VideoVP8maxintrarate 0", "VideoVP8ALTREFNRMaxFrames 0",
    "VideoVP8ARNR 0", "VideoVP8Errorresilience2 0", "VideoVP8autoaltref 0", "VideoVP8UseALTREF 0",
    "VideoVP8Resilience 0", "VideoVP8UndershootPCT 0", "VideoVP8OvershootPCT 0", "VideoVP8AlphaMode 0",
    "VideoDecodeErrorConcealment 0", "VideoDecodeErrorDetectionAgressivity 0", "VideoDecodeSkipLoopFilter 0",
    "VideoDecodeIDCTFilter 0", "VideoDecodeFrameFilter 0", "VideoDecodeRequestAudioChannels 0",
    "VideoDecodeGenPTS 0", "VideoDecodeIgnoreDTS 0", "VideoDecodeIgnidx 0", "VideoDecodeDisableAVParser 0",
    "VideoDecodeDoNotFillVal 0", "VideoDecodekeepside 0", "VideoDecodesortdts 0", "VideoDecodediscardcorrupt 0",
    "VideoDecodeForceDecodeFPS 0", "VideoDecodeExternalTracks 0", "VideoDecodeAbsolutePath 0",
    "VideoColorPrimaries 0", "VideoColorTransfert 0", "VideoColorSpace 0", "VideoColorRange 0",
    "VideoChromasamplelocation 0", "ColorUseSource 0", "VideoSeqDispExt 0", "AudioAACEncoder 0",
    "AudioWAVWriteBEXTChunk 0", "AudioAACEncoderMethod 0", "AudioAACProfile 0", "AudioAACForceMS 0",
    "AudioAACImprovedEH 0", "AudioVorbisEncoder 0", "AudioOpusEncoder 1", "HWCoreAudio 0", "VideoToolbox 0",
    "DecodeHardwareVToolbox 0", "EncodeOption_HWVideoToolboxFramesStart 0", "EncodeOption_HWVideoToolboxFramesEnd 0",
    "EncodeOption_HWVideoToolboxAllowSoftEnc 0", "EncodeOption_HWVideoToolboxCBR 0",
    "EncodeOption_HWVideoToolboxPrioSpeed 0", "EncodeOption_HWVideoToolboxProfile 0",
    "EncodeOption_HWVideoToolboxCoder 0", "EncodeOption_HWVideoToolboxSpacialAQ 0", "EncodeOption_HWAACMode 0",
    "EncodeOption_HWAACQuality 2", "HWDecodeMethod 0", "HWEncodeMethod 0", "IntraDCprecision 0", "GIFpictureoffsetting 0", "GIFtransparencydetection 0",
    "GIFLoops ", "GIFLoopDelay ", "APNGLoop ", "SegmentsUse 0", "SegmentFileCountFormat 0", "SegmentTime ",
    "SegmentResetTS 0", "SegmentBreakNonKeyframes 0", "SegmentGenerateListFile 0", "SegmentCache 0", "SegmentLive 0",
    "SegmentFromChapters 0", "SegmentListFileFormat 0", "CreateDash 0", "CreateDashManifest 1", "DashOneFile 0",
    "DashMinTime Default", "DashRemoveFiles 1", "DashRenditions ", "FFVCoder 0", "FFVContext 0", "FFVVersion 0",
    "AudioAACCutoff 0", "AudioMP3ABR 0", "AudioMP3BitReservoir 1", "AudioMPAddCoverArt 0",
    "EncodeOption_AudioMPAddCoverArtPath ", "AudioFLACComp 5", "AudioFLACBits 0", "AudioAACIntensityStereo 1",
    "AudioAACPerceptualNoise 1", "AudioAACTemporalNoise 1", "AudioAACMainPrediction 0", "AudioAC3ChannelCoupling 1",
    "AudioAC3cplStartBand 0", "AudioDTSProfile 0", "GIFAlpha 0", "DNXHRProfile 0",
    "VideoTrackTimescale ", "EncodeOption_InputTSScale ", "HAPQuality 0", "HAPChunks 4",
    "HAPCompressor 0", "CineformQuality 0", "JPEG2000Profile 0", "JPEG2000CinemaMode 0", "JPEG2000ProgOrder 0",
    "JPEG2000NumRes 6", "JPEG2000FixedQuality 0", "JPEG2000Irreversible 0", "HWVTAlpha 0", "AV1Encoder 1",
    "AV1HieLevel 1", "AV1LADepth -1", "AV1Preset 10", "AV1Tier 0", "AV1TileColumns 0", "AV1TileRows 0",
    "AV1SCDetection 0", "AV1SCDynamicGOP 0", "AV1writeHDR 0", "AV1RowBasedMultiThreading 0", "AV1CDEF 0",
    "AV1Intrabc 0", "AV1Globalmotion 0", "AV1FrameParallel 0", "AV1Rectpartitions 0", "AV1Edgefilter 0",
    "AV11441partitions 0", "AV1ABshapepartitions 0", "AV1Chromapredicted 0", "AV1_Filterpredictor 0",
    "AV1Smoothprediction 0", "AV1Paethpredictor 0", "AV1Paletteprediction 0", "AV164pttransform 0", "AV1Realtime 0",
    "AV1StillPicture 0", "AV1Usage 0", "AV1Tune 0", "AV1DenoiseBlockSize 5", "AV1DenoiseLevel 100",
    "AV1Datarateundershoot 0", "AV1Datarateovershoot 0", "AV1minsection 0", "AV1maxsection 0", "AV1cpuused 4",
    "AV1Dropthreshold 0",
};
// clang-format on

QString line(const QString& keyAndValue) { return "<key>" + keyAndValue + "</key><false/>\r"; }

QString lines(std::initializer_list<const char*> entries)
{
    QString text;
    for (const char* entry : entries)
        text += line(QString::fromUtf8(entry));
    return text;
}

struct Shape {
    int videos = 1;
    int audios = 1;
    int subtitles = 0;
    int filters = 0;
    bool metadata = false;
    bool chapters = false;
};

template <class T> void fill(std::vector<std::shared_ptr<T>>& objects, int count)
{
    for (int n = 0; n < count; ++n)
        objects.push_back(std::make_shared<T>());
}

// An item with new section objects in the given numbers, appended to the
// batch list.
BatchItem addItem(const Shape& shape)
{
    auto item = std::make_shared<batchObject>();
    fill(item->EncodeGeneralObject, 1);
    fill(item->EncodeAdvancedObject, 1);
    fill(item->EncodeVideoStreamsObjects, shape.videos);
    fill(item->EncodeAudioStreamsObjects, shape.audios);
    fill(item->EncodeSubtitleObjects, shape.subtitles);
    fill(item->EncodeFilterObjects, shape.filters);
    fill(item->EncodeMetadataObjects, shape.metadata ? 1 : 0);
    fill(item->EncodeChaptersObjects, shape.chapters ? 1 : 0);
    item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC), 48000 Hz, stereo");
    Properties::batchList.append(item);
    return item;
}

template <class T> void setEvery(std::vector<std::shared_ptr<T>>& objects)
{
    for (auto& object : objects)
        FieldFill::setEveryField(*object, 1);
}

// Every field of the item and of its section objects away from its initial
// value.
void setEveryField(batchObject& item)
{
    FieldFill::setEveryField(item, 1);
    setEvery(item.EncodeGeneralObject);
    setEvery(item.EncodeAdvancedObject);
    setEvery(item.EncodeVideoStreamsObjects);
    setEvery(item.EncodeAudioStreamsObjects);
    setEvery(item.EncodeSubtitleObjects);
    setEvery(item.EncodeFilterObjects);
    setEvery(item.EncodeMetadataObjects);
    setEvery(item.EncodeChaptersObjects);
}

const Shape kFullShape { 2, 2, 2, 2, true, true };

class PresetSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        folder = TestSupport::testFolder(QStringLiteral("presetsave"));
        Paths::setApplicationDataFolderOverride(folder);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    QString fileText(const QString& fileName) const
    {
        QFile file(folder + u'/' + fileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString folder;
};

TEST_F(PresetSave, ASmallItemGivesTheExactFileText)
{
    BatchItem item = addItem({ 1, 1, 1, 0, false, true });
    item->EncodePreset = QStringLiteral("MP4 Container [.mp4]");
    item->EncodePresetName = QStringLiteral("Phone");
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    item->EncodeAudioSyncType = 2;
    item->EncodeGeneralObject.front()->EncodeOption_WriteMoovAtom = true;
    item->EncodeGeneralObject.front()->EncodeOption_CustomEncodeoptions = QStringLiteral("-tune film");
    VideoObject& video = *item->EncodeVideoStreamsObjects.front();
    video.codec = QStringLiteral("H264");
    video.resolution = QStringLiteral("ORIGINAL");
    video.fps = QStringLiteral("25");
    video.videomode = 2;
    video.CRF = 23;
    video.CRFx265 = -1;
    AudioObject& audio = *item->EncodeAudioStreamsObjects.front();
    audio.codec = QStringLiteral("AAC");
    audio.sampelrate = QStringLiteral("original");
    audio.bitrate = QStringLiteral("Original");
    audio.channels = QStringLiteral("Stereo");
    audio.language = QStringLiteral("Default");
    item->EncodeChaptersObjects.front()->ChaptersNotCopyChapters = true;

    ScriptedDialogService dialogs;
    ASSERT_TRUE(Functions::UserPresets_Save(QStringLiteral("Phone"), 0));
    EXPECT_TRUE(dialogs.records().empty());

    QString advanced;
    for (const char* entry : kNewAdvancedLines)
        advanced += QString::fromUtf8(entry) == u"265ToneMappingFileX" ? line("265ToneMappingFileX") : line(entry);
    const QString expected = KeyTextStore::header() + u'\r'
        + lines({ "EncodePreset MP4 Container [.mp4]", "EncodePresetName Phone", "EncodePresetMenuCheckedNumber -1",
            "EncodePresetSubCheckedNumber1 -1", "EncodePresetSubCheckedNumber2 -1", "EncodePresetSubCheckedNumber3 0",
            "EncodeContainer MP4", "FileExtension .mp4", "XPassEncoding 0", "WriteMoovAtom 1", "WriteSeparateMoov 0",
            "CopyMOVtags 0", "ForceQTCompatible 0", "Disablechpl 0", "AddRTP 0", "MetadataRotate 0",
            "SetRotationMetadata 0", "ForceKeyFramesChapter 0", "AllwayAllStream 0", "CopyAllDataStreams 0",
            "FinishShortestStream 0", "GeneralVideoFOURCC ", "MaxMuxingQueueSize ", "GeneralVideoBrand ",
            "GeneralVideoTargetFileSize ", "GeneralVideoTargetType ", "VideoUserDecodeOptions ",
            "VideoUserEncodeOptions -tune film", "VideoUserFilterOptions ", "GeneralExcludeOptions 0",
            "AudioSyncType 2", "VideoH264Bitstream 0", "AudioNormalisation 0", "AudioNormalisationTreshold 0",
            "AudioSplitChannels 0", "MovWriteColr 0", "MovWriteGama 0", "MovGamma 0", "MovEmptyMoov 0",
            "MovFragKeyframe 0", "MovFragEveryFrame 0", "MovOmitTfhdOffset 0", "MovDefaultBaseMoof 0", "MovDelayMoov 0",
            "MovGlobalSidx 0", "MovSkipSidx 0", "MovEmptyHdlrName 0", "MovWriteTimecodeTrack 0" })
        + lines({ "MetadataCount 0", "AllwaySetEncodeandTagDate 0", "encodeTrimming 0" }) + advanced
        + lines({ "VideoStreamsCount 0", "VideoCodec0 H264", "Resolution0 Original", "ResolutionX0 ", "ResolutionY0 ",
            "AspectRatio0 0", "FPS0 25", "PixelFormat0 ", "arinvert0 0", "VideoMode0 2", "VideoBitratePreset0 0",
            "CRF0 23", "CRFx2650 -1", "VideoQuality0 35", "CBRMode0 0", "ForceFrameRate0 0", "DonotscalResolution0 0",
            "LoopVideo0 0", "BitrateManual0 ", "VideoBufsize0 ", "VideoMaxrate0 ", "VideoRotation0 0", "FPSMode0 0" })
        + lines({ "AudioStreamsCount 0", "AudioCodec0 AAC", "SampleRate0 0", "AudioBitrate0 Original",
            "AudioChannels0 Stereo", "ChannelMapping0 0", "AudioLanguage0 Default" })
        + line("AudioExternalFile0")
        + lines({ "AudioExternalFileDisplay0 ", "AudioItOffset0 ", "streamID0 0", "EncodeAudioSaveSeperate0 0",
            "EncodeAudioSetAsDefault0 0" })
        + lines({ "SubtitleCharsetEncoding0 ", "SubtitleStreamLangauge0 ", "SubtitleHardburningScaler0 0",
            "HardburnForceStyle0 0", "HardburningForceBackground0 0", "HardburnForceFont0 ", "HardburnForceSize0 20",
            "HardburnForceTransparency0 150" })
        + lines({ "FilterStreamsCount 0" }) + "<key>ChapterStreamsCount 1</key><false/>"
        + lines({ "NotCopyChapters 1", "CreateChapterMarkers 0" }) + "</dict>\r</plist>\r\n";
    const QString written = fileText(QStringLiteral("Phone.prf"));
    // Line by line first, so that a difference names its line.
    const QStringList want = expected.split(u'\r');
    const QStringList got = written.split(u'\r');
    for (qsizetype n = 0; n < std::min(want.size(), got.size()); ++n)
        ASSERT_EQ(got[n].toStdString(), want[n].toStdString()) << "line " << n + 1;
    EXPECT_EQ(written, expected);
}

TEST_F(PresetSave, TrimmingOnSplitsItsMarkerAndWritesTheFiveTimes)
{
    BatchItem item = addItem({ 0, 0, 0, 0, true, false });
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart = QStringLiteral("00:00:01");
    item->EncodeTrimmingStop = QStringLiteral("00:00:09");
    item->EncodeMetadataObjects.front()->Title = QStringLiteral("a </key> b");
    const QString text = Functions::userPresetText(0);
    // The "<" of a value is escaped, so that readers do not end it there.
    EXPECT_TRUE(text.contains(QStringLiteral("<key>AllwaySetEncodeandTagDate 0</key><false/>\r<key>MetadataTitle a ")
        + QChar(0xFDD0) + QStringLiteral("l/key> b</key><false/>\r<key>MetadataAlbum </key><false/>\r")));
    EXPECT_TRUE(text.contains("<key>MetadataRemove 0</key><false/>\r<key>encodeTrimming 1</key>\r <false/>\r"
                              "<key>EncodeTrimmingStart 00:00:01</key><false/>\r"
                              "<key>EncodeTrimmingStop 00:00:09</key><false/>\r"
                              "<key>EncodeTrimmingLength </key><false/>\r"
                              "<key>EncodeTrimmingStartFrame </key><false/>\r"
                              "<key>EncodeTrimmingStopFrame </key><false/>\r<key>AdvancedCoderType 0</key>"));
    EXPECT_TRUE(text.contains("<key>AV1Dropthreshold 0</key><false/>\r<key>VideoStreamsCount -1</key><false/>\r"
                              "<key>AudioStreamsCount -1</key><false/>\r<key>FilterStreamsCount 0</key><false/>\r"
                              "<key>ChapterStreamsCount 0</key><false/></dict>\r</plist>\r\n"));
}

// Save a fully set item, load the file into a new item of the same shape:
// every field that the preset carries comes back.
TEST_F(PresetSave, AFullySetItemComesBackThroughSaveAndLoad)
{
    BatchItem saved = addItem(kFullShape);
    setEveryField(*saved);
    // The readers take codec keys only from the program's own lists; every
    // stream gets one of those, different from a new stream's.
    // The bitrates are numbers of kb/s, which the readers take.
    for (const auto& video : saved->EncodeVideoStreamsObjects) {
        video->codec = QStringLiteral("H265");
        video->bitrateManual = QStringLiteral("2501");
        video->bufsize = QStringLiteral("5002");
        video->Maxrate = QStringLiteral("4003");
    }
    for (const auto& audio : saved->EncodeAudioStreamsObjects) {
        audio->codec = QStringLiteral("MP3");
        audio->bitrate = QStringLiteral("193");
    }
    // Filters of the program's own kinds and types.
    for (const auto& filter : saved->EncodeFilterObjects) {
        filter->filterKind = QStringLiteral("Audio");
        filter->filterType = QStringLiteral("Earwax");
    }
    // Texts holding what a reader ends a value on.
    saved->EncodeMetadataObjects.front()->Album = QStringLiteral("Holiday </b> 2024");
    saved->EncodeMetadataObjects.front()->Comment = QStringLiteral("one\r<key>MetadataAlbum forged</key> <");
    saved->EncodeTrimmingStart = QStringLiteral("00:00:01");
    saved->EncodeTrimmingStop = QStringLiteral("00:01:05");
    saved->EncodeTrimmingLength = QStringLiteral("00:01:04");
    ASSERT_TRUE(Functions::UserPresets_Save(QStringLiteral("Full"), 0));

    // The new item's source is long enough for the trimming's stop.
    BatchItem loaded = addItem(kFullShape);
    loaded->PlayTime = QStringLiteral("00:10:00.00");
    Properties::selectedBatch = 1;
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Full"), 0));

    // What the preset does not bring back, as the readers' rules say. Fields
    // without a preset key keep the new item's values everywhere.
    const QStringList kept {
        // An item that has chapter settings keeps their flags.
        "ChaptersObject.ChaptersCreateChapterMarkers",
        "ChaptersObject.ChaptersNotCopyChapters",
        // The preset takes the colours from the source.
        "AdvancedObject.EncodeOption_ColorPrimaries",
        "AdvancedObject.EncodeOption_ColorTransfert",
        "AdvancedObject.EncodeOption_ColorSpace",
        "AdvancedObject.EncodeOption_ColorRange",
        "AdvancedObject.EncodeOption_chromasamplelocation",
    };
    ASSERT_TRUE(saved->EncodeAdvancedObject.front()->EncodeOption_ColorUseSource);

    QStringList wrong;
    const auto check = [&](const char* section, const auto& from, const auto& to, bool carried) {
        using T = std::decay_t<decltype(from)>;
        const T fresh;
        for (const auto& row : T::fields()) {
            const QString name = QLatin1String(section) + u'.' + QLatin1String(row.info.name);
            const bool comesBack = carried && *row.info.presetKey != '\0' && !kept.contains(name);
            if (row.get(to) != row.get(comesBack ? from : fresh))
                wrong << name;
        }
    };
    const auto checkAll = [&](const char* section, const auto& from, const auto& to, bool carried = true) {
        ASSERT_EQ(from.size(), to.size()) << section;
        for (size_t n = 0; n < from.size(); ++n)
            check(section, *from[n], *to[n], carried);
    };
    for (const auto& row : batchObject::fields()) {
        if (*row.info.presetKey != '\0' && row.get(*loaded) != row.get(*saved))
            wrong << QStringLiteral("batchObject.") + QLatin1String(row.info.name);
    }
    checkAll("GeneralObject", saved->EncodeGeneralObject, loaded->EncodeGeneralObject);
    checkAll("AdvancedObject", saved->EncodeAdvancedObject, loaded->EncodeAdvancedObject);
    checkAll("VideoObject", saved->EncodeVideoStreamsObjects, loaded->EncodeVideoStreamsObjects);
    checkAll("AudioObject", saved->EncodeAudioStreamsObjects, loaded->EncodeAudioStreamsObjects);
    checkAll("SubtitleObject", saved->EncodeSubtitleObjects, loaded->EncodeSubtitleObjects);
    checkAll("MetadataObject", saved->EncodeMetadataObjects, loaded->EncodeMetadataObjects);
    checkAll("ChaptersObject", saved->EncodeChaptersObjects, loaded->EncodeChaptersObjects);
    checkAll("FilterObject", saved->EncodeFilterObjects, loaded->EncodeFilterObjects);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

// A reader finds an entry by searching the whole text for the key and a
// blank, so a key that ends another key is found in that entry too. These are
// all such places in a full preset. The plain reads take the key's own line,
// as no other entry comes first; the one flag among them, "Loop", would also
// see the "1" of an APNG loop count such as 15 and is read from its first
// line instead (the special reads below show it). The stream reads that keep
// a field without an entry (Resolution, FPS, AspectRatio) and every read of
// the filter section, where "Field" and the two "SetSAR" keys do stand behind
// others, take the entry itself, "<key>" included.
TEST_F(PresetSave, TheKeysThatStandInsideOtherEntriesOfAFullPreset)
{
    BatchItem item = addItem(kFullShape);
    setEveryField(*item);
    const QString text = Functions::userPresetText(0);
    const QString folded = text.toLower();
    const QRegularExpression entry(QStringLiteral("<key>([^ <]+) "));
    QStringList collisions;
    for (const QRegularExpressionMatch& match : entry.globalMatch(text)) {
        const QString search = match.captured(1).toLower() + u' ';
        for (qsizetype at = folded.indexOf(search); at >= 0; at = folded.indexOf(search, at + 1)) {
            if (at == match.capturedStart(1))
                continue;
            const qsizetype start = folded.lastIndexOf(QStringLiteral("<key>"), at) + 5;
            const QString other = text.mid(start, text.indexOf(u' ', start) - start);
            collisions << match.captured(1) + QStringLiteral(" in ") + other
                    + (at < match.capturedStart(1) ? QStringLiteral(", first") : QString());
        }
    }
    collisions.removeDuplicates();
    QStringList expected { "Loop in APNGLoop" };
    for (const char* row : { "0", "1" }) {
        for (const char* within : { "Resolution%1 in DonotscalResolution%1",
                 "Resolution%1 in Filter_CropRescaleResolution%1", "Resolution%1 in Filter_PadRescaleResolution%1",
                 "AspectRatio%1 in Filter_PadKeepAspectRatio%1", "AspectRatio%1 in FilterScaleKeepAspectRatio%1",
                 "AspectRatio%1 in FilterScaleforceOriginalAspectRatio%1",
                 "AspectRatio%1 in WatermarkKeepAspectRatio%1", "FPS%1 in FramerateFPS%1" })
            expected << QString::fromUtf8(within).arg(QLatin1String(row));
    }
    for (const char* row : { "0", "1" }) {
        for (const char* within : { "SetSar%1 in SetSAR%1", "Field%1 in FiltertelecineField%1, first",
                 "Field%1 in DeTelecineFirstField%1, first", "Field%1 in NnediField%1", "Field%1 in Telecine2Field%1",
                 "SetSAR%1 in SetSar%1, first" })
            expected << QString::fromUtf8(within).arg(QLatin1String(row));
    }
    EXPECT_EQ(collisions.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

// Numbers stay in plain decimal with a point, whatever the locale says.
TEST_F(PresetSave, NumbersAreWrittenTheSameUnderAGermanLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is made by scripts/setup.sh";
    const QLocale beforeQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    BatchItem item = addItem({});
    AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
    advanced.EncodeOption_265MasterWPX = 0.3127;
    advanced.EncodeOption_265MasterLMax = 1234567.5;
    advanced.EncodeOption_265MasterLMin = 0.00001;
    advanced.EncodeOption_Qcompress = -0.6;
    advanced.EncodeOption_265MaxCLLValue = 1234567;
    advanced.EncodeOption_VP8CpuUsed = -16;
    const QString text = Functions::userPresetText(0);

    QLocale::setDefault(beforeQt);
    std::setlocale(LC_ALL, before.c_str());

    for (const char* entry : { "265MasterWPX 0.3127", "265MasterLMax 1234567.5", "265MasterLMin 0.00001",
             "Qcompress -0.6", "265MaxCLLValue 1234567", "VideoVP8CpuUsed -16", "265MasterRX 0.68" })
        EXPECT_TRUE(text.contains(line(QString::fromUtf8(entry)))) << entry;
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d|\\de[+-]?\\d"))));
}

// The advanced options that are read by a rule of their own.
TEST_F(PresetSave, AdvancedOptionsWithReadsOfTheirOwn)
{
    struct Case {
        const char* name;
        QString preset;
        std::function<void(AdvancedObject&, batchObject&)> before;
        std::function<void(const AdvancedObject&)> check;
    };
    const auto keep = [](AdvancedObject& a, batchObject&) {
        a.EncodeOption_AutoGOPMultiplier = 3;
        a.EncodeOption_GOPSize = "120";
        a.EncodeOption_TimeCodeStart = "01:00:00:00";
        a.EncodeOption_265MasterRX = 0.7;
        a.EncodeOption_265MaxCLLValue = 900;
        a.EncodeOption_ColorPrimaries = 4;
        a.EncodeOption_AudioFLACCompLvl = 5;
    };
    const std::vector<Case> cases {
        { "missing keys keep the read-when-present fields and clear the plain ones", QString(), keep,
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_AutoGOPMultiplier, 3);
                EXPECT_EQ(a.EncodeOption_GOPSize, "120");
                EXPECT_EQ(a.EncodeOption_TimeCodeStart, "01:00:00:00");
                EXPECT_EQ(a.EncodeOption_264Partitions, "Default");
                EXPECT_EQ(a.EncodeOption_265MasterRX, 0.7);
                EXPECT_EQ(a.EncodeOption_265MaxCLLValue, 900);
                EXPECT_TRUE(a.EncodeOption_265ToneMappingFile.isAbsent());
                EXPECT_EQ(a.EncodeOption_ColorPrimaries, 0);
                EXPECT_EQ(a.EncodeOption_AudioFLACCompLvl, 0);
                EXPECT_TRUE(a.EncodeOption_HWCoreAudio);
            } },
        { "DASH entries are read; without them the DASH fields keep theirs",
            lines({ "CreateDash 1", "DashRenditions 320x180@300k;160x90@100k", "DashMinTime 2000" }),
            [](AdvancedObject& a, batchObject&) {
                a.EncodeOption_DashRemoveFiles = false;
                a.EncodeOption_CreateDashManifest = false;
            },
            [](const AdvancedObject& a) {
                EXPECT_TRUE(a.EncodeOption_CreateDash);
                EXPECT_EQ(a.EncodeOption_DashRenditions, "320x180@300k;160x90@100k");
                EXPECT_EQ(a.EncodeOption_DashMinTime, "2000");
                EXPECT_FALSE(a.EncodeOption_DashRemoveFiles);
                EXPECT_FALSE(a.EncodeOption_CreateDashManifest);
            } },
        { "hardware methods are read; without them the fields keep theirs",
            lines({ "HWDecodeMethod 4", "HWEncodeMethod 3" }),
            [](AdvancedObject& a, batchObject&) {
                a.EncodeOption_HWDecodeMethod = 2;
                a.EncodeOption_HWEncodeMethod = 2;
            },
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_HWDecodeMethod, 4);
                EXPECT_EQ(a.EncodeOption_HWEncodeMethod, 3);
            } },
        { "a preset without the hardware methods keeps them as they were", lines({ "VideoToolbox 1" }),
            [](AdvancedObject& a, batchObject&) {
                a.EncodeOption_HWDecodeMethod = 2;
                a.EncodeOption_HWEncodeMethod = 1;
            },
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_HWDecodeMethod, 2);
                EXPECT_EQ(a.EncodeOption_HWEncodeMethod, 1);
                EXPECT_TRUE(a.EncodeOption_HWVideoToolbox);
            } },
        { "empty values give the defaults of their rule",
            lines({ "GOPAutoMultiplier 2.9", "GOPSize ", "TimecodeType 1", "TimeCodeStart ", "Videox264Partitions ",
                "265MasterRX 0", "HWCoreAudio 0" }),
            keep,
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_AutoGOPMultiplier, 2);
                EXPECT_EQ(a.EncodeOption_GOPSize, "Auto");
                EXPECT_EQ(a.EncodeOption_TimeCodeStart, "09:57:00;00");
                EXPECT_EQ(a.EncodeOption_264Partitions, "");
                EXPECT_EQ(a.EncodeOption_265MasterRX, 0.0);
                EXPECT_EQ(a.EncodeOption_265MaxCLLValue, 0);
                EXPECT_FALSE(a.EncodeOption_HWCoreAudio);
            } },
        { "cut values end at the next angle bracket",
            "<key>GOPSize 250<br></key><false/>\r<key>timecodestart </key><false/>\r"
                + lines({ "Videox264Partitions partp8x8+partp4x4 " }),
            keep,
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_GOPSize, "250");
                EXPECT_EQ(a.EncodeOption_TimeCodeStart, "09:57:00:00");
                EXPECT_EQ(a.EncodeOption_264Partitions, "partp8x8+partp4x4 ");
            } },
        { "the tone-mapping file is a shell path; the key alone is no file",
            lines({ "265ToneMappingFileDisplay grade.json", "265ToneMappingFileX /media/HDR\\ grade.json" }), nullptr,
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_265ToneMappingFiledisplay, "grade.json");
                EXPECT_EQ(a.EncodeOption_265ToneMappingFile.path(), "/media/HDR grade.json");
            } },
        { "a tone-mapping line without a file", line("265ToneMappingFileX"),
            [](AdvancedObject& a, batchObject&) { a.EncodeOption_265ToneMappingFile = FileRef("/old.json"); },
            [](const AdvancedObject& a) { EXPECT_TRUE(a.EncodeOption_265ToneMappingFile.isAbsent()); } },
        { "colours from the source keep the five colour options",
            lines({ "VideoColorPrimaries 2", "ColorUseSource 1", "VideoColorTransfert 5" }), keep,
            [](const AdvancedObject& a) {
                EXPECT_TRUE(a.EncodeOption_ColorUseSource);
                EXPECT_EQ(a.EncodeOption_ColorPrimaries, 4);
                EXPECT_EQ(a.EncodeOption_ColorTransfert, 0);
            } },
        { "colours from the source take the source's colours where it names them",
            lines({ "VideoColorPrimaries 2", "ColorUseSource 1" }),
            [](AdvancedObject&, batchObject& item) {
                item.VideoTransferCharacteristics = "BT.2020 (10-bit)";
                item.VideoMatrixCoefficients = "BT.601";
            },
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_ColorTransfert, 3);
                EXPECT_EQ(a.EncodeOption_ColorSpace, 6);
                EXPECT_EQ(a.EncodeOption_ColorPrimaries, 0) << "the source names none: the item's own stays";
            } },
        { "a transfer of 0 follows a hybrid log-gamma source", lines({ "VideoColorTransfert 0.9" }),
            [](AdvancedObject&, batchObject& item) { item.VideoTransferCharacteristics = "arib-std-b67"; },
            [](const AdvancedObject& a) { EXPECT_EQ(a.EncodeOption_ColorTransfert, 16); } },
        { "a transfer the preset names stays", lines({ "VideoColorTransfert 5" }),
            [](AdvancedObject&, batchObject& item) { item.VideoTransferCharacteristics = "HLG"; },
            [](const AdvancedObject& a) { EXPECT_EQ(a.EncodeOption_ColorTransfert, 5); } },
        { "ARIB STD-B67 with a blank is no hybrid log-gamma tag", QString(),
            [](AdvancedObject&, batchObject& item) { item.VideoTransferCharacteristics = "ARIB STD-B67"; },
            [](const AdvancedObject& a) { EXPECT_EQ(a.EncodeOption_ColorTransfert, 0); } },
        { "the loop filter is not switched on by an APNG loop count of 15", lines({ "Loop 0", "APNGLoop 15" }), nullptr,
            [](const AdvancedObject& a) {
                EXPECT_FALSE(a.EncodeOption_Loop);
                EXPECT_EQ(a.EncodeOption_APNGLoop, "15");
            } },
        { "letter case and fractions",
            lines(
                { "videox265profile 3", "AdvancedQmin 2.7", "QCOMPRESS 0.6", "VideoX265DeblocktC -2.9", "av1cdef 10" }),
            nullptr,
            [](const AdvancedObject& a) {
                EXPECT_EQ(a.EncodeOption_265Profile, 3);
                EXPECT_EQ(a.EncodeOption_Qmin, 2);
                EXPECT_EQ(a.EncodeOption_Qcompress, 0.6);
                EXPECT_EQ(a.EncodeOption_265DeblocktC, -2);
                EXPECT_TRUE(a.EncodeOptionAV1CDEF);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        BatchItem item = addItem({});
        Properties::selectedBatch = 0;
        AdvancedObject& advanced = *item->EncodeAdvancedObject.front();
        if (c.before)
            c.before(advanced, *item);
        ASSERT_TRUE(Functions::UserPresets_Load_AdvancedOptions(c.preset));
        c.check(advanced);
    }
}

TEST_F(PresetSave, RefusalsAndReplacing)
{
    ScriptedDialogService dialogs;
    BatchItem item = addItem({});
    item->EncodePresetName = QStringLiteral("first");

    // While a save runs, another one is refused without a word.
    Properties::isSaving = true;
    EXPECT_FALSE(Functions::UserPresets_Save(QStringLiteral("Web"), 0));
    EXPECT_TRUE(Properties::isSaving);
    Properties::isSaving = false;

    // Names that would reach outside the folder or hold control characters.
    for (const char* name : { "a/b", "..", "../up", "tab\there", "line\nbreak" }) {
        EXPECT_FALSE(Functions::UserPresets_Save(QString::fromUtf8(name), 0)) << name;
        ASSERT_FALSE(dialogs.records().empty());
        EXPECT_EQ(dialogs.records().back().message,
            "A preset name cannot contain a slash (/), two dots (..) or control characters.");
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    const size_t messages = dialogs.records().size();

    // An item that lacks its advanced settings is not saved at all.
    item->EncodeAdvancedObject.clear();
    EXPECT_FALSE(Functions::UserPresets_Save(QStringLiteral("Web"), 0));
    EXPECT_FALSE(Functions::UserPresets_Save(QStringLiteral("Web"), 5));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());

    // Saving again under a name replaces the file whole; colons leave the
    // file name.
    EXPECT_TRUE(Functions::UserPresets_Save(QStringLiteral("Web:HD"), 0));
    item->EncodePresetName = QStringLiteral("second");
    EXPECT_TRUE(Functions::UserPresets_Save(QStringLiteral("Web:HD"), 0));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { "WebHD.prf" });
    EXPECT_TRUE(fileText("WebHD.prf").contains(line("EncodePresetName second")));
    EXPECT_EQ(dialogs.records().size(), messages);
    EXPECT_FALSE(Properties::isSaving);

    // No application-data folder can be had: nothing to write into.
    Paths::setApplicationDataFolderOverride(folder + QStringLiteral("/WebHD.prf/Kivoset"));
    EXPECT_FALSE(Functions::UserPresets_Save(QStringLiteral("Web"), 0));
    ASSERT_EQ(dialogs.records().size(), messages + 1);
    EXPECT_EQ(dialogs.records().back().message, "Could not write plist file!");
    EXPECT_FALSE(Properties::isSaving);
}

} // namespace
