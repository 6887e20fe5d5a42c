#pragma once

// The builder's clean slate, and besides every module variable of the
// command-line build emptied, for tests that call the section compilers
// one by one.

#include "encode/support/EncodeTestFixture.h"

class CompilerFixture : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        clearModuleVariables();
    }

    void TearDown() override
    {
        clearModuleVariables();
        EncodeTest::TearDown();
    }

    static void clearModuleVariables()
    {
        using namespace EncodeFunctions;
        preOptionSection.clear();
        ExtraInputFiles.clear();
        TrimSSValue.clear();
        TrimTValue.clear();
        isOverlayHardburningSubtitles = false;
        isVideoPassthru = false;
        useMapping = false;
        skipMapping = false;
        mappingWithoutAudio.clear();
        inputCounter = 1;
    }

    // A new item at the end of the batch list with a general and an advanced
    // settings object; the test adds what else it needs.
    static batchObject& addItem(const QString& source = QStringLiteral("/media/clips/Holiday.mov"))
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = source;
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        Properties::batchList.append(item);
        return *item;
    }

    // A new item (25 frames a second, MKV) whose first output video stream
    // takes `codec`.
    static batchObject& addVideoItem(const QString& codec)
    {
        batchObject& item = addItem();
        item.VideoFPS = QStringLiteral("25");
        item.EncodeContainer = QStringLiteral("MKV");
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        item.EncodeVideoStreamsObjects.push_back(video);
        return item;
    }

    static qint64 lastIndex() { return Properties::batchList.size() - 1; }

    // ffmpeg's complaints about a line of inputs and options written to
    // `output` ("" when it ran cleanly).
    static QString ffmpegComplaints(const QString& inputAndOptions, const QString& output)
    {
        const ShellWords::SplitResult split = ShellWords::split(inputAndOptions);
        if (!split.ok())
            return split.error;
        int rc = -1;
        const QString said = TestSupport::runProgram(QStringLiteral("ffmpeg"),
            QStringList { "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y" } + split.words
                + QStringList { output },
            &rc);
        return rc == 0 ? said.trimmed() : QStringLiteral("exit %1: %2").arg(rc).arg(said);
    }
};
