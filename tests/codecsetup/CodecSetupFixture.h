#pragma once

// A selected MOV item with a general, an advanced and one video stream
// object whose source is 1920x1080 at 25 frames per second, the codec
// set-ups installed and every settings window fresh. The item starts with
// values that no MOV codec default uses, and the windows are loaded from it,
// so every default a set-up applies shows as a change.

#include "codecsetup/SetMOVSettingsAudio.h"
#include "codecsetup/setCodecWindows.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/WindowAdvancedSettings.h"
#include "forms/settings/WindowAudioSettings.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

class CodecSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
        setCodecWindows::install();
        dialogs = std::make_unique<ScriptedDialogService>();
    }
    void TearDown() override
    {
        dialogs.reset();
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    // The selected item, stream codec `codec`, loaded into the windows.
    BatchItem selectItem(const QString& codec, const QString& container = QStringLiteral("MOV"))
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeContainer = container;
        item->EncodeFileExtension = QStringLiteral(".mkv");
        item->VideoResolution = QStringLiteral("1920x1080");
        item->VideoFPS = QStringLiteral("25");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        auto video = std::make_shared<VideoObject>();
        video->codec = codec;
        video->resolution = QStringLiteral("Custom");
        video->fps = QStringLiteral("12fps");
        video->videomode = 1;
        video->CRF = 30;
        video->CRFx265 = 1000;
        video->videoquality = 35;
        video->PixelFormat = QStringLiteral("GBRP");
        video->bitratePreset = 2;
        video->bitrateManual = QStringLiteral("777");
        item->EncodeVideoStreamsObjects.push_back(video);
        GeneralObject& g = *item->EncodeGeneralObject[0];
        g.EncodeOption_FOURCC = QStringLiteral("abcd");
        g.EncodeOption_XPassEncoding = 1;
        AdvancedObject& a = *item->EncodeAdvancedObject[0];
        a.EncodeOption_Trellis = 2;
        a.EncodeOption_Loop = true;
        a.EncodeOption_ILDCT = true;
        a.EncodeOption_Qcompress = 0.3;
        a.EncodeOption_BFrames = 9;
        a.EncodeOption_MotionEstimation = 3;
        a.EncodeOption_DirectPrediction = 2;
        a.EncodeOption_GOPAutoSet = false;
        a.EncodeOption_GOPSize = QStringLiteral("12");
        a.EncodeOption_KeyintMin = 8;
        a.EncodeOption_RCLookAhead = QStringLiteral("40");
        a.EncodeOption_265Preset = 9;
        a.EncodeOption_265EMRange = 3;
        a.EncodeOption_265ME = 4;
        a.EncodeOption_265SUBME = 6;
        a.EncodeOption_HWVideoToolbox = false;
        a.EncodeOption_AV1Encoder = 0;
        a.EncodeOptionAV1HieLevel = 0;
        a.EncodeOptionAV1Preset = 4;
        a.EncodeOption_AutoGOPMultiplier = 0;
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        // A key without a set-up only rebuilds the sidebar and reloads the
        // windows from the item.
        setCodecWindows::setWindow(QStringLiteral("AVIF"), 0);
        return item;
    }

    static WindowVideoSettings& video() { return FormWindow::instance<WindowVideoSettings>(); }
    static WindowSettings& settings() { return FormWindow::instance<WindowSettings>(); }
    static ContainerControladvanced& advanced()
    {
        return FormWindow::instance<WindowAdvancedSettings>().ContainerControladvanced1;
    }
    static VideoObject& stream(const BatchItem& item) { return *item->EncodeVideoStreamsObjects[0]; }
    static AdvancedObject& adv(const BatchItem& item) { return *item->EncodeAdvancedObject[0]; }
    static GeneralObject& gen(const BatchItem& item) { return *item->EncodeGeneralObject[0]; }

    std::unique_ptr<ScriptedDialogService> dialogs;
};
