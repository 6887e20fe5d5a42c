#include "model/batchObject.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include "support/FieldListChecks.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct FieldCase {
    const char* name;
    FieldType type;
    const char* presetKey;
    bool travels;
};

// Every value field of an item, in declaration order.
const FieldCase kItemFields[] = {
    { "AudioBitrate", FieldType::Text, "", false },
    { "AudioChannelCount", FieldType::Integer, "", false },
    { "AudioChannels", FieldType::Text, "", false },
    { "AudioCodec", FieldType::Text, "", false },
    { "AudioDisplayInfo", FieldType::Text, "", false },
    { "AudioSampleRate", FieldType::Text, "", false },
    { "AudioStreams", FieldType::Text, "", false },
    { "ChaptersStreams", FieldType::Text, "", false },
    { "DataStreams", FieldType::Text, "", false },
    { "Filesize", FieldType::Text, "", false },
    { "OriginalCreationDate", FieldType::Text, "", false },
    { "PlayTime", FieldType::Text, "", false },
    { "ScanType", FieldType::Text, "", false },
    { "sourcePath", FieldType::FileRef, "", false },
    { "SubtitlesStreams", FieldType::Text, "", false },
    { "SubtitlesStreamsLanguages", FieldType::Text, "", false },
    { "TotalBitRate", FieldType::Text, "", false },
    { "VideoBitrate", FieldType::Text, "", false },
    { "VideoCodec", FieldType::Text, "", false },
    { "VideoColorPrimaries", FieldType::Text, "", false },
    { "VideoColorRange", FieldType::Text, "", false },
    { "VideoDisplayInfo", FieldType::Text, "", false },
    { "VideoFPS", FieldType::Text, "", false },
    { "VideoMatrixCoefficients", FieldType::Text, "", false },
    { "VideoPixelFormat", FieldType::Text, "", false },
    { "VideoResolution", FieldType::Text, "", false },
    { "VideoRotateMetadata", FieldType::Text, "", false },
    { "VideoSARDAR", FieldType::Text, "", false },
    { "VideoStreams", FieldType::Text, "", false },
    { "VideoTransferCharacteristics", FieldType::Text, "", false },
    { "destinationPath", FieldType::FileRef, "", false },
    { "EncodeContainer", FieldType::Text, "EncodeContainer", true },
    { "EncodeFileExtension", FieldType::Text, "FileExtension", true },
    { "EncodePreset", FieldType::Text, "EncodePreset", true },
    { "EncodePresetLoadMethode", FieldType::Integer, "", true },
    { "EncodePresetName", FieldType::Text, "EncodePresetName", true },
    { "outputFile", FieldType::FileRef, "", false },
    { "outputPreviewFile", FieldType::FileRef, "", false },
    { "Prefix", FieldType::Text, "", false },
    { "Suffix", FieldType::Text, "", false },
    { "EncodeAudioNormalisation", FieldType::Boolean, "AudioNormalisation", true },
    { "EncodeAudioNormalisationTreshold", FieldType::Integer, "AudioNormalisationTreshold", true },
    { "EncodeAudioSplitChannels", FieldType::Boolean, "AudioSplitChannels", true },
    { "EncodeAudioSyncType", FieldType::Integer, "AudioSyncType", true },
    { "EncodeTrimming", FieldType::Boolean, "encodeTrimming", true },
    { "EncodeTrimmingLength", FieldType::Text, "EncodeTrimmingLength", true },
    { "EncodeTrimmingStart", FieldType::Text, "EncodeTrimmingStart", true },
    { "EncodeTrimmingStartFrame", FieldType::Text, "EncodeTrimmingStartFrame", true },
    { "EncodeTrimmingStop", FieldType::Text, "EncodeTrimmingStop", true },
    { "EncodeTrimmingStopFrame", FieldType::Text, "EncodeTrimmingStopFrame", true },
    { "checkCropAutoType", FieldType::Integer, "", false },
    { "checkCropDetectSize", FieldType::Boolean, "", true },
    { "checkCropModulus", FieldType::Integer, "", false },
    { "checkCropReset", FieldType::Integer, "", false },
    { "checkCropThreshold", FieldType::Integer, "", false },
    { "checkMode", FieldType::Integer, "", false },
    { "checkSquareType", FieldType::Integer, "", false },
    { "CropImage", FieldType::Picture, "", false },
    { "VideoCropBottom", FieldType::Integer, "", false },
    { "VideoCropLeft", FieldType::Integer, "", false },
    { "VideoCropRight", FieldType::Integer, "", false },
    { "VideoCropTop", FieldType::Integer, "", false },
    { "VideoCropValuesKnown", FieldType::Boolean, "", false },
    { "EncodedFileSize", FieldType::Text, "", false },
    { "EncodeElapsedTime", FieldType::Text, "", false },
    { "EncodeRemainingTime", FieldType::Text, "", false },
    { "EncodeTerminalOutput", FieldType::Text, "", false },
    { "Encoding_BITRATE", FieldType::Text, "", false },
    { "Encoding_FPS", FieldType::Text, "", false },
    { "Encoding_Progress", FieldType::Double, "", false },
    { "IsConverted", FieldType::Boolean, "", false },
    { "IsConverting", FieldType::Boolean, "", false },
    { "isPreview", FieldType::Boolean, "", false },
    { "qValue", FieldType::Integer, "", false },
    { "status", FieldType::Integer, "", false },
    { "StatusText", FieldType::Text, "", false },
    { "encode_FFmpegCommandLine", FieldType::Text, "", false },
    { "encode_FFmpegCommandLinePass1", FieldType::Text, "", false },
    { "encode_FFmpegCommandLinePass3", FieldType::Text, "", false },
    { "EncodeNeedsFONTCONFIGPATH", FieldType::Boolean, "", true },
    { "StatusAudioText", FieldType::Text, "", false },
    { "StatusOutputFileText", FieldType::Text, "", false },
    { "StatusOutputText", FieldType::Text, "", false },
    { "StatusSubtitlesText", FieldType::Text, "", false },
    { "StatusVideoText", FieldType::Text, "", false },
    { "ITM", FieldType::Boolean, "", false },
    { "ITMImageFrameInterPolation", FieldType::Boolean, "", false },
    { "ITMImageSourceEnd", FieldType::Text, "", false },
    { "ITMImageSourceFrameDuration", FieldType::Text, "", false },
    { "ITMImageSourceLength", FieldType::Text, "", false },
    { "ITMImageSourceLoop", FieldType::Boolean, "", false },
    { "ITMImageSourceStart", FieldType::Text, "", false },
    { "ITMImageSourceTransparancy", FieldType::Boolean, "", false },
    { "ITMImportFirstImageNumber", FieldType::Text, "", false },
    { "ITMImportLastImageNumber", FieldType::Text, "", false },
    { "ITMInputFileForITM", FieldType::Text, "", false },
    { "screenshot", FieldType::Picture, "", false },
    { "sliderImages", FieldType::Picture, "", false },
    { "AttachmentStreams", FieldType::Text, "", false },
    { "BatchRow", FieldType::Integer, "", false },
    { "FFmpegVideoAudioStreamsAvailable", FieldType::Boolean, "", false },
    { "TerminalLine", FieldType::Text, "", false },
};

const char* const kReferences[] = { "ColorAdjustmentWindow", "Engine", "MTIEngine", "newTerminalWindows",
    "ThumbnailCreator", "VideoQualityMetrics" };
const char* const kSections[]
    = { "EncodeAdvancedObject", "EncodeAudioStreamsObjects", "EncodeChaptersObjects", "EncodeFilterObjects",
          "EncodeGeneralObject", "EncodeMetadataObjects", "EncodeSubtitleObjects", "EncodeVideoStreamsObjects" };

} // namespace

TEST(batchObject, NewItemHasEveryFieldWithItsKindKeyAndDefault)
{
    const auto& fields = batchObject::fields();
    ASSERT_EQ(fields.size(), std::size(kItemFields));
    EXPECT_EQ(fields.size() + batchObject::referenceNames().size() + batchObject::sectionNames().size(), 116u);

    const batchObject item;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldCase& want = kItemFields[i];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(fields[i].info.name, want.name);
        EXPECT_EQ(fields[i].info.type, want.type);
        EXPECT_STREQ(fields[i].info.presetKey, want.presetKey);
        EXPECT_EQ(fields[i].info.travels, want.travels);
        const QVariant value = fields[i].get(item);
        QString expected = FieldListChecks::zeroText(want.type);
        if (QLatin1String(want.name) == QLatin1String("checkCropModulus"))
            expected = QStringLiteral("16");
        else if (QLatin1String(want.name) == QLatin1String("checkCropThreshold"))
            expected = QStringLiteral("36");
        EXPECT_EQ(FieldListChecks::valueText(want.type, value), expected);
    }

    ASSERT_EQ(batchObject::referenceNames().size(), std::size(kReferences));
    for (size_t i = 0; i < std::size(kReferences); ++i)
        EXPECT_STREQ(batchObject::referenceNames()[i], kReferences[i]);
    ASSERT_EQ(batchObject::sectionNames().size(), std::size(kSections));
    for (size_t i = 0; i < std::size(kSections); ++i)
        EXPECT_STREQ(batchObject::sectionNames()[i], kSections[i]);

    EXPECT_TRUE(item.Engine.isAbsent());
    EXPECT_TRUE(item.newTerminalWindows.isAbsent());
    EXPECT_TRUE(item.EncodeAdvancedObject.empty());
    EXPECT_TRUE(item.EncodeAudioStreamsObjects.empty());
    EXPECT_TRUE(item.EncodeChaptersObjects.empty());
    EXPECT_TRUE(item.EncodeFilterObjects.empty());
    EXPECT_TRUE(item.EncodeGeneralObject.empty());
    EXPECT_TRUE(item.EncodeMetadataObjects.empty());
    EXPECT_TRUE(item.EncodeSubtitleObjects.empty());
    EXPECT_TRUE(item.EncodeVideoStreamsObjects.empty());
}

TEST(batchObject, StopRuleDependsOnTheStatus)
{
    struct Case {
        const char* name;
        Integer before;
        Integer after;
        const char* statusText;
        bool changed;
    };
    const Case cases[] = {
        { "idle stays idle", 0, 0, "Done", false },
        { "queued goes back to idle, text kept", 1, 0, "Done", true },
        { "encoding asks the runner to stop", 2, 3, "Canceling..", true },
        { "a second stop changes nothing", 3, 3, "Done", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batchObject item;
        item.status = c.before;
        item.StatusText = QStringLiteral("Done");
        EXPECT_EQ(item.requestStop(), c.changed);
        EXPECT_EQ(item.status, c.after);
        EXPECT_EQ(item.StatusText, QLatin1String(c.statusText));
    }
}

TEST(batchObject, ReferencesKeepTheirObjectUntilTheLastHolderLetsGo)
{
    auto* window = new QObject;
    QPointer<QObject> watch(window);
    ObjectRef keptByWindow;
    {
        auto item = std::make_shared<batchObject>();
        item->newTerminalWindows = ObjectRef::adopt(window);
        keptByWindow = item->newTerminalWindows;
        EXPECT_EQ(item->newTerminalWindows.as<QObject>(), window);
    }
    // The item is gone; the window still has its own reference.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch.isNull());
    keptByWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

// A runner thread writes the run state while the main thread reads it and
// asks for a stop: readers never see a torn or mixed state, and the stop is
// never lost to a runner that starts the job at the same moment.
TEST(batchObject, RunStateIsSafeBetweenRunnerAndMainThread)
{
    constexpr int kRounds = 20000;
    auto item = std::make_shared<batchObject>();
    std::atomic<bool> done { false };

    QThread* runner = QThread::create([item, &done] {
        for (int i = 1; i <= kRounds; ++i) {
            item->withRunLock([i](batchObject& it) {
                it.Encoding_Progress = i;
                it.Encoding_FPS = QStringLiteral("(%1 FPS)").arg(i);
                it.EncodedFileSize = QString::number(i);
                it.qValue = i;
            });
            item->appendTerminalOutput(QStringLiteral("x"));
        }
        done = true;
    });
    runner->start();

    int reads = 0;
    while (!done) {
        const batchObject::RunSnapshot s = item->runSnapshot();
        const qint64 n = qint64(s.Encoding_Progress);
        ASSERT_EQ(s.qValue, n);
        ASSERT_EQ(s.EncodedFileSize, n == 0 ? QString() : QString::number(n));
        ASSERT_EQ(s.Encoding_FPS, n == 0 ? QString() : QStringLiteral("(%1 FPS)").arg(n));
        ++reads;
    }
    runner->wait();
    delete runner;
    EXPECT_GT(reads, 0);
    EXPECT_EQ(item->terminalOutput().size(), kRounds);

    // Stop against a runner that moves the item from queued to encoding: a
    // job that started must see the stop request, one that did not is idle.
    for (int round = 0; round < 2000; ++round) {
        item->setStatus(batchObject::kStatusQueued);
        std::atomic<bool> started { false };
        QThread* starter = QThread::create([item, &started] {
            item->withRunLock([&started](batchObject& it) {
                if (it.status == batchObject::kStatusQueued) {
                    it.status = batchObject::kStatusEncoding;
                    started = true;
                }
            });
        });
        starter->start();
        item->requestStop();
        starter->wait();
        delete starter;
        ASSERT_EQ(item->currentStatus(), started ? batchObject::kStatusStopRequested : batchObject::kStatusIdle);
    }
}
