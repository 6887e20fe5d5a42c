// The dispatcher: container keys routed to their set-ups, the sidebar
// rebuilt and the windows reloaded on every path; the codec popup's own
// route; the DNxHD, DV and VideoToolbox rules met on the way.

#include "codecsetup/CodecSetupFixture.h"

TEST_F(CodecSetupTest, MovInAnyLetterCaseRunsTheMovSetupWithTheItemsCodecAndReloads)
{
    for (const char* key : { "MOV", "mov" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("PRORES"), QString::fromLatin1(key));
        settings().VideoFOURCC.setText(QStringLiteral("typed")); // a window edit that reached the item
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, "typed");
        EXPECT_FALSE(setCodecWindows::setWindow(QString::fromLatin1(key), 1));
        EXPECT_FALSE(Properties::dontChange);
        EXPECT_EQ(settings().Convert_FileExtension.rows(), (QStringList { ".mov", ".dv", ".yuv" }));
        EXPECT_EQ(video().Convert_VideoCodec.rowCount(), 34);
        EXPECT_EQ(stream(item).PixelFormat, "YUV422p10le");
        EXPECT_EQ(stream(item).bitratePreset, 5);
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, QString());
        // The reload selects the item's codec and extension where the lists offer them.
        EXPECT_EQ(video().Convert_VideoCodec.text(), "PRORES");
        // ".mkv" is no MOV extension: the popup shows its first row, and the
        // load leaves the item's extension as it was.
        EXPECT_EQ(settings().Convert_FileExtension.SelectedRowIndex(), 0);
        EXPECT_EQ(item->EncodeFileExtension, ".mkv");
        EXPECT_EQ(FormWindow::instance<MainWindowForm>().filterStackView.count(), 3); // general, advanced, video
    }
}

TEST_F(CodecSetupTest, KeysWithoutASetupAndItemsWithoutVideoOnlyRebuildAndReload)
{
    // "AVIF" and "RAW" have no set-up; a MOV item without video streams gets
    // none either.
    for (const char* key : { "AVIF", "RAW", "MOV" }) {
        SCOPED_TRACE(key);
        const BatchItem item = selectItem(QStringLiteral("H264"));
        if (QLatin1String(key) == QLatin1String("MOV"))
            item->EncodeVideoStreamsObjects.clear();
        settings().Convert_FileExtension.setRows({ QStringLiteral(".keep"), QStringLiteral(".mkv") });
        {
            DontChangeGuard quiet;
            settings().VideoFOURCC.setText(QStringLiteral("stale"));
        }
        FormWindow::instance<MainWindowForm>().filterStackView.removeAll();
        EXPECT_FALSE(setCodecWindows::setWindow(QString::fromLatin1(key), 1));
        EXPECT_EQ(settings().Convert_FileExtension.rowCount(), 2);
        EXPECT_EQ(settings().Convert_FileExtension.text(), ".mkv");
        EXPECT_EQ(settings().VideoFOURCC.text(), "abcd");
        EXPECT_EQ(gen(item).EncodeOption_FOURCC, "abcd");
        EXPECT_EQ(adv(item).EncodeOption_Trellis, 2);
        EXPECT_GE(FormWindow::instance<MainWindowForm>().filterStackView.count(), 2);
    }
    EXPECT_FALSE(setCodecWindows::setWindowAudioOnly(QStringLiteral("NOSUCHFORMAT")));
}

TEST_F(CodecSetupTest, TheDispatcherRunsTheDNxHDRuleForAnItemThatHoldsDNxHD)
{
    const BatchItem item = selectItem(QStringLiteral("DNxHD"));
    // The windows as a DNxHD item left them: its lists with 1080p and "YUV422p10le".
    setCodecWindows::SetMOVSettingsVideo(QStringLiteral("DNxHD"), true);
    video().Convert_VideoPixFormat.setSelectedRowIndex(6);
    advanced().Convert_AdvancedILDCT.setValue(true);
    ASSERT_TRUE(adv(item).EncodeOption_ILDCT);

    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    EXPECT_EQ(video().VideoBitrateManual.rows(), (QStringList { "36000", "115000", "175000" }));
    EXPECT_EQ(video().VideoBitrateManual.text(), "36000");
    EXPECT_EQ(video().VideoBitRatePreset.text(), "Manual");
    EXPECT_EQ(video().VideoCRF.value(), 0);
    EXPECT_EQ(stream(item).bitrateManual, "36000");
    EXPECT_EQ(stream(item).bitratePreset, 0);
    EXPECT_EQ(stream(item).PixelFormat, "YUV422p");
    EXPECT_FALSE(adv(item).EncodeOption_ILDCT);

    // The rule by size, frame-rate and pixel-format rows.
    struct Case {
        int size, rate, pixel;
        QStringList rows;
        bool interlaced;
    };
    const Case cases[] {
        { 2, 3, 0, { "63000", "84000", "100000", "110000" }, true }, { 1, 3, 5, { "145000", "220000" }, true },
        { 1, 4, 6, { "185000", "365000", "440000" }, false }, { 0, 2, 5, { "60000" }, false },
        { 0, 5, 6, { "90000", "180000", "220000" }, false },
        { 0, 5, 3, { "90000", "180000", "220000" }, false }, // no DNxHD rates for YUV420p: the rows stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.join(u',').toStdString());
        DontChangeGuard quiet; // the rule acts on the windows all the same
        video().VideoResolution.setSelectedRowIndex(c.size);
        video().VideoFPS.setSelectedRowIndex(c.rate);
        video().Convert_VideoPixFormat.setSelectedRowIndex(c.pixel);
        EXPECT_EQ(video().VideoBitrateManual.rows(), c.rows);
        EXPECT_EQ(video().VideoBitrateManual.text(), c.rows.first());
        EXPECT_EQ(advanced().Convert_AdvancedILDCT.value(), c.interlaced);
    }
}

TEST_F(CodecSetupTest, TheDVRuleFollowsTheChosenDVSize)
{
    const BatchItem item = selectItem(QStringLiteral("DVVIDEO"));
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    EXPECT_EQ(video().VideoFPS.rows(), QStringList { "25fps PAL" });
    EXPECT_EQ(stream(item).PixelFormat, "YUV420p");
    EXPECT_EQ(video().VideoBitrateManual.rowCount(), 0);

    video().VideoResolution.setString(QStringLiteral("720x480 (NTSC)"));
    EXPECT_EQ(video().VideoFPS.rows(), (QStringList { "23.976fps NTSC", "29.97fps NTSC" }));
    EXPECT_EQ(stream(item).fps, "29.97fps NTSC");
    EXPECT_EQ(stream(item).PixelFormat, "YUV411p");
    EXPECT_EQ(stream(item).resolution, "720x480 (NTSC)");
}

TEST_F(CodecSetupTest, TheCodecPopupRunsTheDefaultsBeforeItStoresTheNewCodec)
{
    // From H.264 to DNxHD: no rule yet, the DNx rates stand.
    const BatchItem item = selectItem(QStringLiteral("H264"));
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    video().Convert_VideoCodec.setString(QStringLiteral("DNxHD"));
    EXPECT_EQ(stream(item).codec, "DNxHD");
    EXPECT_EQ(video().VideoResolution.rows(), (QStringList { "1280x720 (HD720)", "1920x1080 (HD1080)", "1440x1080" }));
    EXPECT_EQ(video().VideoResolution.text(), "1920x1080 (HD1080)");
    EXPECT_EQ(video().VideoBitrateManual.rowCount(), 5);
    EXPECT_EQ(video().VideoBitrateManual.text(), "120000");
    EXPECT_EQ(video().VideoFPS.rowCount(), 6);
    EXPECT_EQ(stream(item).bitrateManual, "120000");
    EXPECT_EQ(stream(item).PixelFormat, "YUV422p");
    EXPECT_EQ(stream(item).resolutionX, "1920");
    EXPECT_EQ(stream(item).resolutionY, "1080");

    // From ProRes to H.264: the preset's bitrate still follows ProRes's bits
    // per pixel (0.32, not H.264's 0.192), since the new codec is stored last.
    const BatchItem prores = selectItem(QStringLiteral("PRORES"));
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    video().Convert_VideoCodec.setString(QStringLiteral("H264"));
    EXPECT_EQ(stream(prores).codec, "H264");
    EXPECT_EQ(stream(prores).bitrateManual, "16588.8");
    EXPECT_EQ(stream(prores).videomode, 2);
    EXPECT_TRUE(video().VideoCRF.visible());
}

TEST_F(CodecSetupTest, H265SwitchesVideoToolboxOnOnlyWhereTheProgramHasIt)
{
    // Linux has no VideoToolbox (both flags false): the switch stays off, the
    // stream keeps its quality mode and nothing warns on each H.265 choice.
    struct Case {
        bool h264, h265;
        const char* missing;
    };
    const Case cases[] { { false, false, nullptr }, { true, false, nullptr }, { false, true, "H264" },
        { true, true, nullptr } };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.h264).arg(c.h265).toStdString());
        const BatchItem item = selectItem(QStringLiteral("H265"));
        Properties::hash264videotoolboxSupport = c.h264;
        Properties::hash265videotoolboxSupport = c.h265;
        dialogs.reset();
        dialogs = std::make_unique<ScriptedDialogService>();
        setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
        const QStringList expected = c.missing
            ? QStringList { QStringLiteral("The installed FFmpeg file does not support ") + QLatin1String(c.missing)
                  + QStringLiteral(" Hardware Encoding.") }
            : QStringList();
        EXPECT_EQ(dialogs->messages(), expected);
        const bool on = c.h265;
        EXPECT_EQ(adv(item).EncodeOption_HWVideoToolbox, on);
        EXPECT_EQ(video().Convert_VideoHardwareAccelerated.value(), on);
        EXPECT_EQ(video().VideoMode1.enabled(), !on);
        EXPECT_EQ(video().VideoMode2.enabled(), !on);
        EXPECT_EQ(video().VideoMode3.value(), on);
        EXPECT_EQ(settings().Convert_XPassEncodig.SelectedRowIndex(), on ? 0 : 1);
        // The x265 slider shows for an H.265 item, the x264 one hides.
        EXPECT_TRUE(video().VideoCRFx265.visible());
        EXPECT_FALSE(video().VideoCRF.visible());
    }

    // H.266 chosen afterwards in the popup: constant quality again, hardware
    // off, both modes enabled, no FOURCC; the x265 values stay.
    const BatchItem item = selectItem(QStringLiteral("H265"));
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    Properties::TestMode = true;
    setCodecWindows::SetMOVSettingsVideo(QStringLiteral("H264"), true);
    video().Convert_VideoCodec.setString(QStringLiteral("H266"));
    EXPECT_EQ(stream(item).videomode, 2);
    EXPECT_FALSE(adv(item).EncodeOption_HWVideoToolbox);
    EXPECT_TRUE(video().VideoMode1.enabled());
    EXPECT_EQ(gen(item).EncodeOption_FOURCC, QString());
    EXPECT_EQ(stream(item).CRFx265, 2500);
    EXPECT_EQ(adv(item).EncodeOption_265Preset, 4);
}

TEST_F(CodecSetupTest, TheQualityFactorReachesTheItemWhateverFamilyWasShownBefore)
{
    // An H.265 item shown first leaves the x265 slider showing; the next
    // H.264 item still gets the factor 20 of its defaults.
    const BatchItem h265 = selectItem(QStringLiteral("H265"));
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    ASSERT_TRUE(video().VideoCRFx265.visible());
    auto h264 = std::make_shared<batchObject>();
    h264->EncodeGeneralObject = { std::make_shared<GeneralObject>() };
    h264->EncodeAdvancedObject = { std::make_shared<AdvancedObject>() };
    h264->EncodeVideoStreamsObjects = { std::make_shared<VideoObject>() };
    h264->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    Properties::batchList.append(h264);
    Properties::selectedBatch = 1;
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    EXPECT_EQ(stream(h264).CRF, 20);
    EXPECT_TRUE(video().VideoCRF.visible());

    // The same when the codec popup turns the H.265 item into H.264.
    Properties::selectedBatch = 0;
    setCodecWindows::setWindow(QStringLiteral("MOV"), 1);
    video().Convert_VideoCodec.setString(QStringLiteral("H264"));
    EXPECT_EQ(stream(h265).codec, "H264");
    EXPECT_EQ(stream(h265).CRF, 20);
    EXPECT_EQ(stream(h265).videomode, 2);
}

TEST_F(CodecSetupTest, TheMovAudioSetupGetsTheItemsCodecOnlyWhenAskedFor)
{
    ASSERT_NE(setCodecWindows::movAudioCodecRows(QStringLiteral("H264")),
        setCodecWindows::movAudioCodecRows(QStringLiteral("PRORES")));
    for (const Integer useItemCodec : { 0, 1 }) {
        SCOPED_TRACE(useItemCodec);
        const BatchItem item = selectItem(QStringLiteral("PRORES"));
        item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        setCodecWindows::setWindow(QStringLiteral("MOV"), useItemCodec);
        // The video defaults are ProRes's either way.
        EXPECT_EQ(stream(item).PixelFormat, "YUV422p10le");
        const QStringList rows
            = setCodecWindows::movAudioCodecRows(useItemCodec ? QStringLiteral("PRORES") : QStringLiteral("H264"));
        auto& audio = FormWindow::instance<WindowAudioSettings>();
        EXPECT_EQ(audio.Convert_AudioCodec.rows(), rows);
        EXPECT_EQ(item->EncodeAudioStreamsObjects[0]->codec, audio.Convert_AudioCodec.text());
        EXPECT_FALSE(audio.Convert_AudioCodec.text().isEmpty());
    }
}

TEST_F(CodecSetupTest, AudioOnlyKeysRunTheirFormatsSetupForItemsWithAudio)
{
    struct Case {
        const char* key;
        bool video;
        bool audio;
        QStringList extensions; // empty: no set-up ran
    };
    const Case cases[] {
        { "EAC3", false, true, { ".eac3" } },
        { "eac3", true, true, { ".eac3" } },
        { "MP3", false, false, {} }, // no audio stream: no set-up
        // "OGG" is the audio format for an item without video, the video
        // container for one with video.
        { "OGG", false, true, { ".ogg", ".oga", ".opus", ".mka" } },
        { "OGG", true, true, { ".ogg", ".ogv", ".ogm" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.video ? " with video" : ""));
        const BatchItem item = selectItem(QStringLiteral("H264"));
        if (!c.video)
            item->EncodeVideoStreamsObjects.clear();
        if (c.audio)
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        settings().Convert_FileExtension.setRows({ QStringLiteral(".keep") });
        EXPECT_FALSE(setCodecWindows::setWindow(QString::fromLatin1(c.key), 1));
        EXPECT_EQ(
            settings().Convert_FileExtension.rows(), c.extensions.isEmpty() ? QStringList { ".keep" } : c.extensions);
        // The video defaults never ran.
        if (c.video)
            EXPECT_EQ(gen(item).EncodeOption_FOURCC, "abcd");
    }
}
