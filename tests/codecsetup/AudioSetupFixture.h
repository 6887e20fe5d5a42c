#pragma once

// A clean slate for the audio set-up tests: program-wide state and windows
// as at program start, the codec choices installed, and a selected MOV item.

#include "codecsetup/setCodecWindows.h"
#include "forms/kit/FormWindow.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

class AudioSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        setCodecWindows::install();
        // The settings sidebar lists nothing while no ffmpeg is chosen.
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowAudioSettings& audio() { return FormWindow::instance<WindowAudioSettings>(); }
    static ContainerControladvanced& advanced()
    {
        return FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    }
    static PopupMenu& extensions() { return FormWindow::instance<WindowSettings>().Convert_FileExtension; }

    // The selected item: a MOV item with one video stream of `videoCodec`
    // (none when null) and an audio stream per codec text given.
    static BatchItem selectItem(const char* videoCodec, std::initializer_list<const char*> audioCodecs)
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
        item->EncodeContainer = QStringLiteral("MOV");
        item->EncodeFileExtension = QStringLiteral(".mov");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        if (videoCodec) {
            item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
            item->EncodeVideoStreamsObjects[0]->codec = QLatin1String(videoCodec);
        }
        for (const char* codec : audioCodecs) {
            auto stream = std::make_shared<AudioObject>();
            stream->codec = QLatin1String(codec);
            item->EncodeAudioStreamsObjects.push_back(stream);
        }
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        Properties::selectedAudioStream = 0;
        return item;
    }

    // What an audio stream holds, in one text for comparisons.
    static QString streamValues(const AudioObject& s)
    {
        return QStringList { s.codec, s.sampelrate, s.bitrate, s.channels }.join(u'|');
    }
};
