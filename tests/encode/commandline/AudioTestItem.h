#pragma once

// A batch item for the audio compilers' tests: a source with two probed
// audio streams, an output file in a folder of the test's own, general and
// advanced settings at their defaults, and no output audio streams yet.

#include "encode/commandline/EncodeFunctions.h"
#include "model/Properties.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class AudioTest : public ::testing::Test {
public: // the case tables' lambdas prepare the item through these
    void SetUp() override
    {
        Properties::resetToProgramStart();
        resetBuild();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = TestSupport::scratchDir() + QStringLiteral("/audio-") + QString::fromLatin1(info->test_suite_name())
            + u'-' + QString::fromLatin1(info->name()).replace(u'/', u'-');
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);

        item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(folder + QStringLiteral("/Talk.mov"));
        item->outputFile = FileRef(folder + QStringLiteral("/Talk.mkv"));
        item->EncodeContainer = QStringLiteral("MKV");
        item->EncodeFileExtension = QStringLiteral(".mkv");
        item->AudioStreams = QStringLiteral(
            "Stream #0:1(eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 128 kb/s (default)\n"
            "Stream #0:2[0x1100](ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 384 kb/s\n");
        item->AudioCodec = QStringLiteral("AAC (LC)");
        item->AudioChannels = QStringLiteral("Stereo");
        item->AudioSampleRate = QStringLiteral("48000");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        Properties::batchList.append(item);
    }

    void TearDown() override
    {
        Properties::resetToProgramStart();
        resetBuild();
    }

    // The builder's reset of the module variables before a build.
    static void resetBuild()
    {
        EncodeFunctions::ExtraInputFiles.clear();
        EncodeFunctions::AudioSeperateFileText.clear();
        // A whole build before this test leaves its output as the base of
        // the separate files.
        EncodeFunctions::separateOutputsBase = FileRef();
        EncodeFunctions::useMapping = false;
        EncodeFunctions::buildRefused = false;
    }

    // A new output audio stream with the settings that write no option of
    // their own: the original rate and layout, no language.
    AudioObject& addStream(const QString& codec, const QString& bitrate = QStringLiteral("128"))
    {
        auto stream = std::make_shared<AudioObject>();
        stream->codec = codec;
        stream->bitrate = bitrate;
        stream->sampelrate = QStringLiteral("Original");
        stream->channels = QStringLiteral("Original");
        stream->language = QStringLiteral("Default");
        stream->streamID = qint64(item->EncodeAudioStreamsObjects.size());
        item->EncodeAudioStreamsObjects.push_back(stream);
        return *stream;
    }

    AdvancedObject& advanced() { return *item->EncodeAdvancedObject.front(); }
    GeneralObject& general() { return *item->EncodeGeneralObject.front(); }

    QString compile() { return EncodeFunctions::compileAudioOptions(0); }

    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QString folder;
    BatchItem item;
};

// What the advanced settings at their defaults add to a stream of the
// encoder that takes them, and to no other: the MP3 bit reservoir switch to
// libmp3lame, the compression level to the FLAC encoder.
inline const QString kMp3DefaultOptions = QStringLiteral(" -reservoir 0");
inline const QString kFlacDefaultOptions = QStringLiteral(" -compression_level 5");
