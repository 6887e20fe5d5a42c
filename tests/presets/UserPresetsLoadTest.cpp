// The preset reader: finding the file, what a missing file leaves, and how
// each section of a preset text reaches the selected item.

#include "model/Properties.h"
#include "platform/Paths.h"
#include "platform/ShellWords.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "presets/Functions_UserPresetsLoadFilters.h"
#include "presets/PresetReading.h"
#include "support/ScriptedDialogService.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// "<key>" + name and value + "</key><false/>" and a carriage return.
QString e(const char* nameAndValue)
{
    return QStringLiteral("<key>") + QString::fromUtf8(nameAndValue) + QStringLiteral("</key><false/>\r");
}

QString entries(std::initializer_list<const char*> lines)
{
    QString text;
    for (const char* line : lines)
        text += e(line);
    return text;
}

class PresetLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        m_folder = TestSupport::testFolder(QStringLiteral("presetload"));
        QDir().mkpath(m_folder + QStringLiteral("/appdata"));
        QDir().mkpath(m_folder + QStringLiteral("/resources/Presets"));
        Paths::setApplicationDataFolderOverride(m_folder + QStringLiteral("/appdata"));
        Paths::setResourcesFolderOverride(m_folder + QStringLiteral("/resources"));
        item = addItem();
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        Paths::setApplicationDataFolderOverride(QString());
        Paths::setResourcesFolderOverride(QString());
        Properties::resetToProgramStart();
    }

    // An item as the import makes it: general and advanced settings, one
    // video and one audio stream of a source with audio.
    static BatchItem addItem()
    {
        auto made = std::make_shared<batchObject>();
        made->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        made->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        made->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        made->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
        made->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n");
        Properties::batchList.append(made);
        return made;
    }

    void writePreset(const QString& folder, const QString& fileName, const QString& text)
    {
        QFile file(m_folder + u'/' + folder + u'/' + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    void writeUserPreset(const QString& fileName, const QString& text) { writePreset("appdata", fileName, text); }
    void writeBuiltIn(const QString& fileName, const QString& text)
    {
        writePreset("resources/Presets", fileName, text);
    }

    static void setCurrent(const char* container, const char* preset, Integer method)
    {
        Properties::CurrentEncodeContainer = QString::fromUtf8(container);
        Properties::CurrentEncodepreset = QString::fromUtf8(preset);
        Properties::CurrentEncodepresetName = QString::fromUtf8(preset);
        Properties::currentEncodeLoadMethode = method;
    }
    static QStringList current()
    {
        return { Properties::CurrentEncodeContainer, Properties::CurrentEncodepreset,
            Properties::CurrentEncodepresetName, QString::number(Properties::currentEncodeLoadMethode) };
    }

    VideoObject& video(size_t i = 0) { return *item->EncodeVideoStreamsObjects.at(i); }
    AudioObject& audio(size_t i = 0) { return *item->EncodeAudioStreamsObjects.at(i); }
    GeneralObject& general() { return *item->EncodeGeneralObject.front(); }

    QString m_folder;
    BatchItem item;
};

TEST_F(PresetLoad, FilesThatCannotBeReadLeaveTheItemAndTellTheGlobals)
{
    writeUserPreset(QStringLiteral("Mine.prf.prf"), entries({ "EncodeContainer MKV" }));
    writeBuiltIn(QStringLiteral("Mine.prf"), entries({ "EncodeContainer MP4" }));
    QDir().mkpath(m_folder + QStringLiteral("/appdata/Folder.prf"));
    struct Case {
        const char* name;
        Integer method;
        bool read;
        QStringList globalsAfter; // container, preset, preset name, load method
    };
    const QStringList untouched = { "MKV", "Old", "Old", "0" };
    const QStringList movFallback = { "MOV", "MOV Container [.mov]", "MOV Container [.mov]", "1" };
    const Case cases[] = {
        { "No such user preset", 0, false, untouched },
        { "No such built-in preset", 1, false, movFallback },
        { "../appdata/Mine.prf", 1, false, movFallback }, // a slash names no preset
        { "Folder", 0, false, untouched }, // a folder is no preset file
        // A name that already ends in ".prf" gets a second one.
        { "Mine.prf", 0, true, { "MKV", "", "", "0" } },
        { "Mine", 1, true, { "MP4", "", "", "1" } },
        // Names are matched without regard to letter case, as on macOS.
        { "MINE", 1, true, { "MP4", "", "", "1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrent("MKV", "Old", 0);
        item->EncodeContainer = QStringLiteral("AVI");
        item->EncodeFileExtension = QStringLiteral(".avi");
        EXPECT_EQ(Functions::UserPresets_Load(QString::fromUtf8(c.name), c.method), c.read);
        EXPECT_EQ(current(), c.globalsAfter);
        EXPECT_EQ(item->EncodeContainer, c.read ? c.globalsAfter[0] : QStringLiteral("AVI"));
        // Keys the file lacks are emptied by a read, kept without one.
        EXPECT_EQ(item->EncodeFileExtension, c.read ? QString() : QStringLiteral(".avi"));
        EXPECT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    }
}

TEST_F(PresetLoad, LoadMethodChoosesTheFolderAndOnlyTheCallerSetsTheItemsMethod)
{
    writeUserPreset(QStringLiteral("Same.prf"), entries({ "EncodeContainer MKV", "FileExtension .mkv" }));
    writeBuiltIn(QStringLiteral("Same.prf"), entries({ "EncodeContainer MP4", "FileExtension .mp4" }));
    item->EncodePresetLoadMethode = 7;
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Same"), 0));
    EXPECT_EQ(item->EncodeFileExtension, ".mkv");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 0);
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Same"), 1));
    EXPECT_EQ(item->EncodeFileExtension, ".mp4");
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 1);
    EXPECT_EQ(item->EncodePresetLoadMethode, 7);

    // Any other method reads no file: every section gets the empty text.
    item->EncodePreset = QStringLiteral("Was");
    general().EncodeOption_WriteMoovAtom = true;
    item->EncodeMetadataObjects.push_back(std::make_shared<MetadataObject>());
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Same"), 2));
    EXPECT_EQ(Properties::currentEncodeLoadMethode, 2);
    EXPECT_EQ(current(), QStringList({ "", "", "", "2" }));
    EXPECT_EQ(item->EncodePreset, "");
    EXPECT_EQ(item->EncodeFileExtension, "");
    EXPECT_FALSE(general().EncodeOption_WriteMoovAtom);
    EXPECT_TRUE(item->EncodeMetadataObjects.empty());
    // Count 0: one video stream, read from missing entries.
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(video().videomode, 2);
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(audio().codec, "");
}

TEST_F(PresetLoad, WithoutATargetNothingIsApplied)
{
    writeBuiltIn(QStringLiteral("MP4 Container [.mp4].prf"), entries({ "EncodeContainer MP4" }));
    for (const bool noSelection : { true, false }) {
        SCOPED_TRACE(noSelection ? "no item selected" : "item without general settings");
        setCurrent("MOV", "Old", 0);
        if (noSelection) {
            Properties::selectedBatch = -1;
        } else {
            Properties::selectedBatch = 0;
            item->EncodeGeneralObject.clear();
        }
        EXPECT_FALSE(Functions::UserPresets_Load(QStringLiteral("MP4 Container [.mp4]"), 1));
        // The load method is recorded; the item and the other globals stay.
        EXPECT_EQ(current(), QStringList({ "MOV", "Old", "Old", "1" }));
        EXPECT_EQ(item->EncodeContainer, "");
        if (noSelection)
            EXPECT_FALSE(Functions::UserPresets_Load_VideoOptions(QString()));
    }
}

TEST_F(PresetLoad, GeneralSectionOverwritesEveryFieldItNames)
{
    writeUserPreset(QStringLiteral("General.prf"),
        entries({ "EncodePreset MOV Container [.mov]", "EncodePresetName Shown Name", "EncodeContainer MOV",
            "FileExtension .mov", "XPassEncoding 1.9", "writemoovatom 1", "AddRTP 0",
            "VideoUserEncodeOptions -x AudioSyncType 3 FinishShortestStream 1", "GeneralVideoFOURCC avc1",
            "GeneralExcludeOptions -1.5", "AudioSyncType 2", "AudioNormalisation 1", "AudioNormalisationTreshold 4",
            "MetadataRotate 1" }));
    item->EncodeAudioSplitChannels = true;
    general().EncodeOption_Brand = QStringLiteral("isom");
    general().EncodeOption_Strict = 2; // no preset holds it

    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("General"), 0));
    EXPECT_EQ(item->EncodePreset, "MOV Container [.mov]");
    EXPECT_EQ(item->EncodePresetName, "Shown Name");
    EXPECT_EQ(current(), QStringList({ "MOV", "MOV Container [.mov]", "Shown Name", "0" }));
    EXPECT_EQ(item->EncodeFileExtension, ".mov");
    EXPECT_EQ(general().EncodeOption_XPassEncoding, 1);
    EXPECT_TRUE(general().EncodeOption_WriteMoovAtom); // letter case does not matter
    EXPECT_FALSE(general().EncodeOption_AddRTP);
    EXPECT_EQ(general().EncodeOption_FOURCC, "avc1");
    EXPECT_EQ(general().EncodeOption_ExcludeOptions, -1);
    // The first occurrence of a key counts, also inside another value.
    EXPECT_EQ(item->EncodeAudioSyncType, 3);
    EXPECT_TRUE(general().EncodeOption_FinishShortestStream);
    EXPECT_TRUE(item->EncodeAudioNormalisation);
    EXPECT_EQ(item->EncodeAudioNormalisationTreshold, 4);
    // Keys the preset lacks are emptied, fields it never holds stay.
    EXPECT_FALSE(item->EncodeAudioSplitChannels);
    EXPECT_EQ(general().EncodeOption_Brand, "");
    EXPECT_EQ(general().EncodeOption_Strict, 2);
    // The video stream reader switches this on only for rotated sources.
    EXPECT_TRUE(general().EncodeOption_MetadataRotate);
}

TEST_F(PresetLoad, MetadataFollowsTheCount)
{
    struct Case {
        const char* name;
        bool itemHasMetadata;
        const char* count;
        bool hasMetadataAfter;
        bool keyNameKept;
    };
    const Case cases[] = {
        { "count 1 creates one", false, "MetadataCount 1.9", true, false },
        { "count 1 keeps the item's", true, "MetadataCount 1", true, true },
        { "count 0 removes it", true, "MetadataCount 0", false, false },
        { "no count removes it", true, "Other 1", false, false },
        { "count 2 leaves it", true, "MetadataCount 2", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->EncodeMetadataObjects.clear();
        if (c.itemHasMetadata) {
            auto metadata = std::make_shared<MetadataObject>();
            metadata->TitleKeyName = QStringLiteral("title");
            metadata->Album = QStringLiteral("old album");
            item->EncodeMetadataObjects.push_back(metadata);
        }
        const QString text = e(c.count)
            + entries({ "AllwaySetEncodeandTagDate 2", "MetadataTitle Our \"Title\" & more", "MetadataCopy 1" });
        writeUserPreset(QStringLiteral("Metadata.prf"), text);
        ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Metadata"), 0));
        EXPECT_EQ(general().EncodeOption_AlwaysSetEncodeandTagDate, 2);
        ASSERT_EQ(item->EncodeMetadataObjects.size(), c.hasMetadataAfter ? 1u : 0u);
        if (!c.hasMetadataAfter)
            continue;
        const MetadataObject& metadata = *item->EncodeMetadataObjects.front();
        EXPECT_EQ(metadata.Title, "Our \"Title\" & more");
        EXPECT_EQ(metadata.Album, ""); // a tag the preset lacks becomes empty
        EXPECT_TRUE(metadata.Copy);
        EXPECT_FALSE(metadata.Remove);
        EXPECT_EQ(metadata.TitleKeyName, c.keyNameKept ? "title" : "Title");
    }
}

TEST_F(PresetLoad, TrimmingIsOnOnlyByItsMarkerAndStopsWithinTheSource)
{
    struct Case {
        const char* name;
        QString text;
        const char* playTime;
        bool on;
        const char* stop;
    };
    const QString times = entries({ "EncodeTrimmingStart 00:00:10", "EncodeTrimmingLength 00:01:21",
        "EncodeTrimmingStartFrame 05", "EncodeTrimmingStopFrame 12" });
    const QString twoLineMarker = QStringLiteral("<key>encodeTrimming 1</key>\r <false/>\r");
    const Case cases[] = {
        { "stop beyond the source", twoLineMarker + times + e("EncodeTrimmingStop 00:01:31"), "00:01:30.52", true,
            "00:01:30" },
        { "stop at the source's end", twoLineMarker + times + e("EncodeTrimmingStop 00:01:30"), "00:01:30.52", true,
            "00:01:30" },
        { "stop within", twoLineMarker + times + e("EncodeTrimmingStop 00:00:20"), "00:01:30.52", true, "00:00:20" },
        { "unknown duration", twoLineMarker + times + e("EncodeTrimmingStop 00:00:20"), "", true, "" },
        { "marker off", e("encodeTrimming 0") + times + e("EncodeTrimmingStop 00:00:20"), "00:01:30.52", false,
            "kept" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->PlayTime = QString::fromUtf8(c.playTime);
        item->EncodeTrimmingStop = QStringLiteral("kept");
        item->EncodeTrimmingStart = QStringLiteral("kept");
        writeUserPreset(QStringLiteral("Trim.prf"), c.text);
        ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Trim"), 0));
        EXPECT_EQ(item->EncodeTrimming, c.on);
        EXPECT_EQ(item->EncodeTrimmingStop, QString::fromUtf8(c.stop));
        EXPECT_EQ(item->EncodeTrimmingStart, c.on ? "00:00:10" : "kept");
        if (c.on) {
            EXPECT_EQ(item->EncodeTrimmingStopFrame, "12");
            EXPECT_EQ(item->EncodeTrimmingLength, "00:01:21");
        }
    }
}

TEST_F(PresetLoad, ChaptersFollowTheCountAndReadOnlyWhatFollowsIt)
{
    struct Case {
        const char* name;
        QString text;
        bool itemHasChapters;
        bool hasChaptersAfter;
        bool notCopy;
        bool markers;
    };
    const QString flags = e("NotCopyChapters 1") + e("CreateChapterMarkers 0");
    const Case cases[] = {
        { "count 1 creates and reads",
            QStringLiteral("<key>ChapterStreamsCount 1</key><false/>") + flags + QStringLiteral("</dict>"), false, true,
            true, false },
        { "count 1 keeps the item's", QStringLiteral("<key>ChapterStreamsCount 1</key><false/>") + flags, true, true,
            false, true },
        { "flags before the count are not seen",
            e("CreateChapterMarkers 1") + QStringLiteral("<key>ChapterStreamsCount 2</key><false/>"), false, true,
            false, false },
        { "count 0 removes", QStringLiteral("<key>ChapterStreamsCount 0</key><false/>") + flags, true, false, false,
            false },
        { "no count removes", flags, true, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->EncodeChaptersObjects.clear();
        if (c.itemHasChapters) {
            auto chapters = std::make_shared<ChaptersObject>();
            chapters->ChaptersCreateChapterMarkers = true;
            item->EncodeChaptersObjects.push_back(chapters);
        }
        writeUserPreset(QStringLiteral("Chapters.prf"), c.text);
        ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Chapters"), 0));
        ASSERT_EQ(item->EncodeChaptersObjects.size(), c.hasChaptersAfter ? 1u : 0u);
        if (c.hasChaptersAfter) {
            EXPECT_EQ(item->EncodeChaptersObjects.front()->ChaptersNotCopyChapters, c.notCopy);
            EXPECT_EQ(item->EncodeChaptersObjects.front()->ChaptersCreateChapterMarkers, c.markers);
        }
    }
}

TEST_F(PresetLoad, SubtitleRowsReachTheItemsOwnSubtitles)
{
    for (int i = 0; i < 11; ++i)
        item->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
    item->EncodeSubtitleObjects[0]->Type = QStringLiteral("Hard");
    writeUserPreset(QStringLiteral("Subtitles.prf"),
        entries({ "SubtitleCharsetEncoding0 UTF-8", "SubtitleStreamLangauge0 English [eng]", "HardburnForceStyle0 1",
            "HardburnForceFont0  Helvetica ", "HardburnForceSize0 24", "HardburnForceTransparency0 99.9",
            "SubtitleHardburningScaler10 1", "HardburnForceSize10 30", "SubtitleCharsetEncoding12 Latin1" }));
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Subtitles"), 0));
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 11u); // rows beyond the item's are not read
    const SubtitleObject& first = *item->EncodeSubtitleObjects[0];
    EXPECT_EQ(first.CharsetEncoding, "UTF-8");
    EXPECT_EQ(first.StreamLangauge, "English [eng]");
    EXPECT_TRUE(first.HardburnForceStyle);
    EXPECT_EQ(first.HardburnForceFont, " Helvetica ");
    EXPECT_EQ(first.HardburnForceSize, "24");
    EXPECT_EQ(first.HardburnForceTransparency, 99);
    EXPECT_EQ(first.Type, "Hard"); // not part of a preset
    // Row 1 does not take row 10's entries; missing entries give empty
    // texts and 0, not the class defaults.
    const SubtitleObject& second = *item->EncodeSubtitleObjects[1];
    EXPECT_FALSE(second.HardburningScaler);
    EXPECT_EQ(second.HardburnForceSize, "");
    EXPECT_EQ(second.HardburnForceTransparency, 0);
    EXPECT_TRUE(item->EncodeSubtitleObjects[10]->HardburningScaler);
    EXPECT_EQ(item->EncodeSubtitleObjects[10]->HardburnForceSize, "30");
}

TEST_F(PresetLoad, VideoCountRemovesOnlyTheFirstStreamOrMakesSureOfOne)
{
    auto second = std::make_shared<VideoObject>();
    second->codec = QStringLiteral("H265");
    item->EncodeVideoStreamsObjects.push_back(second);
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(e("VideoStreamsCount -1")));
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(video().codec, "H265");
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(e("VideoStreamsCount -1")));
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.empty());
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(e("VideoStreamsCount -1")));
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.empty());
    // Without a count: one new stream, read as stream 0.
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(e("VideoCodec0 H264")));
    ASSERT_EQ(item->EncodeVideoStreamsObjects.size(), 1u);
    EXPECT_EQ(video().codec, "H264");
}

TEST_F(PresetLoad, VideoStreamsReadTheirRows)
{
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    for (VideoObject* v : { &video(0), &video(1) }) {
        v->resolution = QStringLiteral("1280x720");
        v->fps = QStringLiteral("25");
        v->aspectratio = 4;
        v->PixelFormat = QStringLiteral("YUV444p");
        v->bitrate = 900;
        v->videoquality = 35;
    }
    item->VideoRotateMetadata = QStringLiteral("90");
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(entries({ "VideoStreamsCount 0", "VideoCodec0 H264",
        "Resolution0 original", "ResolutionX0 1920", "FPS0 29.97", "AspectRatio0 10", "PixelFormat0 ", "LoopVideo0 10",
        "CBRMode0 0", "VideoQuality0 20", "CRF0 23.5", "BitrateManual0 2500",
        // Filter keys that end in the second stream's keys.
        "Filter_CropRescaleResolution1 1", "FilterScaleKeepAspectRatio1 0", "FramerateFPS1 50" })));
    const VideoObject& first = video(0);
    EXPECT_EQ(first.codec, "H264");
    EXPECT_EQ(first.resolution, "Original");
    EXPECT_EQ(first.resolutionX, "1920");
    EXPECT_EQ(first.fps, "29.97");
    EXPECT_EQ(first.aspectratio, 10);
    EXPECT_EQ(first.PixelFormat, "");
    EXPECT_TRUE(first.LoopVideo); // any value that begins with 1
    EXPECT_FALSE(first.CBRMode);
    EXPECT_EQ(first.videoquality, 20);
    EXPECT_EQ(first.CRF, 23);
    EXPECT_EQ(first.CRFx265, 2350); // no x265 entry anywhere: CRF in hundredths
    EXPECT_EQ(first.videomode, 2);
    EXPECT_EQ(first.bitrateManual, "2500");
    EXPECT_EQ(first.bitrate, 900); // not part of a preset
    // The second stream reads only missing entries: the position reads keep
    // their values, whatever other keys end in theirs; the others are emptied.
    const VideoObject& second = video(1);
    EXPECT_EQ(second.codec, "");
    EXPECT_EQ(second.resolution, "1280x720");
    EXPECT_EQ(second.fps, "25");
    EXPECT_EQ(second.aspectratio, 4);
    EXPECT_EQ(second.PixelFormat, "YUV444p");
    EXPECT_EQ(second.videoquality, 0);
    EXPECT_EQ(second.videomode, 2);
    // A source turned by metadata keeps ffmpeg from turning it again.
    EXPECT_TRUE(general().EncodeOption_MetadataRotate);
}

TEST_F(PresetLoad, VideoModeWithoutAStoredMode)
{
    struct Case {
        const char* name;
        QString text;
        bool hardware;
        Integer mode;
        Integer crfx265;
    };
    const Case cases[] = {
        { "negative rate factor", entries({ "CRF0 -1" }), false, 3, -100 },
        { "rate factor", entries({ "CRF0 20" }), false, 2, 2000 },
        { "rate factor, hardware encoder", entries({ "CRF0 20" }), true, 3, 2000 },
        { "stored mode", entries({ "VideoMode0 1", "CRF0 -1" }), true, 1, -100 },
        { "x265 factor of its own", entries({ "CRF0 20", "CRFx2650 2150" }), false, 2, 2150 },
        { "x265 factor of another stream only", entries({ "CRF0 20", "CRFx2651 2150" }), false, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->EncodeAdvancedObject.front()->EncodeOption_HWVideoToolbox = c.hardware;
        ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(c.text));
        EXPECT_EQ(video().videomode, c.mode);
        EXPECT_EQ(video().CRFx265, c.crfx265);
    }
}

TEST_F(PresetLoad, AudioStreamsAreBuiltAnewForASourceWithAudio)
{
    audio().MetadataName = QStringLiteral("Commentary");
    const QString external = m_folder + QStringLiteral("/my music's file.wav");
    const QString text = entries({ "AudioStreamsCount 2", "AudioCodec0 AAC", "SampleRate0 0", "AudioBitrate0 Original",
                             "AudioChannels0 2", "AudioLanguage0 ", "streamID0 1", "EncodeAudioSetAsDefault0 1",
                             "AudioCodec1 AC3", "SampleRate1 48000Hz", "AudioChannels1 0", "ChannelMapping1 3",
                             "AudioLanguage1 German [ger]", "EncodeAudioSetAsDefault1 0" })
        + QStringLiteral("<key>AudioExternalFile0 ") + ShellWords::escape(external) + QStringLiteral("</key><false/>\r")
        + e("AudioExternalFile1 'unterminated");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(text));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 3u);
    const AudioObject& first = audio(0);
    EXPECT_EQ(first.codec, "AAC");
    EXPECT_EQ(first.sampelrate, "Original");
    EXPECT_EQ(first.bitrate, "Original");
    EXPECT_EQ(first.channels, "2");
    EXPECT_EQ(first.language, "Default");
    EXPECT_EQ(first.streamID, 1);
    EXPECT_TRUE(first.EncodeAudioSetAsDefault);
    EXPECT_EQ(first.ExternalFile.path(), external);
    EXPECT_EQ(first.MetadataName, ""); // the old stream is gone
    const AudioObject& second = audio(1);
    EXPECT_EQ(second.sampelrate, "48000Hz");
    EXPECT_EQ(second.channels, "Original");
    EXPECT_EQ(second.ChannelMapping, 3);
    EXPECT_EQ(second.language, "German [ger]");
    EXPECT_TRUE(second.ExternalFile.isAbsent()); // not one path
    const AudioObject& third = audio(2);
    EXPECT_EQ(third.codec, "");
    EXPECT_EQ(third.language, "");
    EXPECT_FALSE(third.EncodeAudioSetAsDefault);

    // No count: one stream; a negative count: none.
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(e("AudioCodec0 MP3")));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(audio().codec, "MP3");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(e("AudioStreamsCount -1")));
    EXPECT_TRUE(item->EncodeAudioStreamsObjects.empty());
    // A count no real preset holds is cut.
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(e("AudioStreamsCount 99999999999")));
    EXPECT_EQ(item->EncodeAudioStreamsObjects.size(), 1000u);
}

TEST_F(PresetLoad, ASourceWithoutAudioKeepsItsAudioStreams)
{
    item->AudioStreams.clear();
    audio().codec = QStringLiteral("PassThru");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(entries({ "AudioStreamsCount -1", "AudioCodec0 AAC" })));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1u);
    EXPECT_EQ(audio().codec, "PassThru");
}

TEST_F(PresetLoad, APresetReplacesTheWholeFilterChain)
{
    for (int i = 0; i < 5; ++i)
        item->EncodeFilterObjects.push_back(std::make_shared<FilterObject>());
    ASSERT_TRUE(Functions::UserPresets_Load_FiltersOptions(e("FilterStreamsCount 2.7")));
    ASSERT_EQ(item->EncodeFilterObjects.size(), 2u);
    EXPECT_TRUE(item->EncodeFilterObjects[1]->filterEnabled);
    ASSERT_TRUE(
        Functions::UserPresets_Load_FiltersOptions(entries({ "FilterStreamsCount 2", "Filter_filterEnabled0 1" })));
    EXPECT_TRUE(item->EncodeFilterObjects[0]->filterEnabled);
    EXPECT_FALSE(item->EncodeFilterObjects[1]->filterEnabled);
    ASSERT_TRUE(Functions::UserPresets_Load_FiltersOptions(QString()));
    EXPECT_TRUE(item->EncodeFilterObjects.empty());
}

} // namespace

// Codec keys come only from the program's own keys: a key of its encoder
// tables, or an encoder's name. A value that carries more (options, a path)
// is not taken and is logged; the field keeps what it had.
TEST_F(PresetLoad, CodecKeysOnlyFromTheProgramsOwnKeys)
{
    video().codec = QStringLiteral("H264");
    const QString text = entries({ "VideoStreamsCount 0", "VideoCodec0 h264 -f matroska -y /home/me/letter.txt",
        "AudioStreamsCount 3", "AudioCodec0 aac -f matroska -y /home/me/letter.txt", "AudioCodec1 SMPTE 302M",
        "AudioCodec2 libfdk_aac", "AudioCodec3 'aac'" });
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(text));
    EXPECT_EQ(video().codec, "H264");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(text));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 4u);
    EXPECT_EQ(audio(0).codec, "");
    EXPECT_EQ(audio(1).codec, "SMPTE 302M");
    EXPECT_EQ(audio(2).codec, "libfdk_aac");
    EXPECT_EQ(audio(3).codec, "");
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Preset value not used : AudioCodec0")));
    EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Preset value not used : VideoCodec0")));

    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(entries({ "VideoCodec0 QUICKTIME RLE" })));
    EXPECT_EQ(video().codec, "QUICKTIME RLE");
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(entries({ "VideoCodec0 libx264" })));
    EXPECT_EQ(video().codec, "libx264");
}

// A bitrate a line cannot use takes the section's default and is logged;
// the units the rows write and "Original" or "Auto" are kept.
TEST_F(PresetLoad, BitratesThatAreNoNumberTakeTheDefaultAndAreLogged)
{
    const QString text = entries({ "VideoStreamsCount 0", "BitrateManual0 fast", "VideoBufsize0 Auto",
        "VideoMaxrate0 4000x", "AudioStreamsCount 3", "AudioBitrate0 69abc", "AudioBitrate1 160kbit/s",
        "AudioBitrate2 Original", "AudioBitrate3 &H45" });
    ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(text));
    EXPECT_EQ(video().bitrateManual, "");
    EXPECT_EQ(video().bufsize, "Auto");
    EXPECT_EQ(video().Maxrate, "");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(text));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 4u);
    EXPECT_EQ(audio(0).bitrate, "");
    EXPECT_EQ(audio(1).bitrate, "160kbit/s");
    EXPECT_EQ(audio(2).bitrate, "Original");
    EXPECT_EQ(audio(3).bitrate, "");
    for (const char* key : { "BitrateManual0", "VideoMaxrate0", "AudioBitrate0", "AudioBitrate3" })
        EXPECT_TRUE(Properties::KivosetLog.contains(QStringLiteral("Preset value not used : ") + QLatin1String(key)))
            << key;
    EXPECT_FALSE(Properties::KivosetLog.contains(QStringLiteral("Preset value not used : AudioBitrate1")));
}

// Pixel-format rows stored under names ffmpeg does not know load as the
// rows that stand for them now, logged.
TEST_F(PresetLoad, RenamedPixelFormatRowsLoadAsTheirNewRows)
{
    const struct {
        const char* stored;
        const char* loaded;
    } cases[] = { { "YUV4444p10le", "YUVA444p10le" }, { "UYVA", "YUVA444p" }, { "yuv420p", "yuv420p" },
        { "Default", "Default" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Properties::KivosetLog.clear();
        ASSERT_TRUE(Functions::UserPresets_Load_VideoOptions(
            entries({ "VideoStreamsCount 0", (std::string("PixelFormat0 ") + c.stored).c_str() })));
        EXPECT_EQ(video().PixelFormat, QLatin1String(c.loaded));
        EXPECT_EQ(Properties::KivosetLog.contains(QStringLiteral("Preset pixel format")), qstrcmp(c.stored, c.loaded) != 0);
    }
}

// The user's own option texts are loaded as they are (they are options by
// design), and the preset says so: in the log at every load, in a message
// once per preset and texts.
TEST_F(PresetLoad, APresetWithItsOwnOptionsSaysSo)
{
    ScriptedDialogService dialogs;
    writeUserPreset(QStringLiteral("Own.prf"),
        entries({ "EncodeContainer MKV", "VideoUserEncodeOptions -x264-params keyint=1", "VideoUserDecodeOptions ",
            "VideoUserFilterOptions hflip" }));
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Own"), 0));
    EXPECT_EQ(general().EncodeOption_CustomEncodeoptions, "-x264-params keyint=1");
    EXPECT_EQ(general().EncodeOption_CustomFilteroptions, "hflip");
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Own"), 0));
    EXPECT_EQ(dialogs.messages(),
        QStringList { "The preset \"Own\" adds its own options to the ffmpeg command line:\n\n"
                      "Encode options: -x264-params keyint=1\nFilter options: hflip" });
    EXPECT_EQ(Properties::KivosetLog.count(QStringLiteral("Preset with its own ffmpeg options : ")), 2);

    // A preset without them says nothing.
    dialogs.clear();
    writeUserPreset(QStringLiteral("Plain.prf"), entries({ "EncodeContainer MKV", "VideoUserEncodeOptions " }));
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Plain"), 0));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A file beyond the size a preset may have is not read: the load changes
// nothing, and a message says why once.
TEST_F(PresetLoad, APresetFileTooLargeIsNotRead)
{
    ScriptedDialogService dialogs;
    general().EncodeOption_CustomEncodeoptions = QStringLiteral("kept");
    writeUserPreset(QStringLiteral("Huge.prf"),
        entries({ "EncodeContainer MKV", "VideoUserEncodeOptions -y" }) + QString(1024 * 1024, u'x'));
    EXPECT_FALSE(Functions::UserPresets_Load(QStringLiteral("Huge"), 0));
    EXPECT_FALSE(Functions::UserPresets_Load(QStringLiteral("Huge"), 0));
    EXPECT_EQ(general().EncodeOption_CustomEncodeoptions, "kept");
    EXPECT_EQ(dialogs.messages(),
        QStringList {
            "The preset file \"Huge.prf\" is too large to be a preset (more than 1024 KB) and is not used." });
}

// Entries that lack their closing tags (a damaged file) end at their lines;
// a crafted text whose values all run on gives values of bounded size in all.
TEST_F(PresetLoad, ValuesWithoutClosingTags)
{
    const QString damaged = QStringLiteral("<key>AudioStreamsCount 1\r<key>AudioCodec0 AC3\r<key>AudioCodec1 MP3\r"
                                           "<key>SampleRate1 48000Hz\r");
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(damaged));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 2u);
    EXPECT_EQ(audio(0).codec, "AC3");
    EXPECT_EQ(audio(1).codec, "MP3");
    EXPECT_EQ(audio(1).sampelrate, "48000Hz");

    QString crafted = QStringLiteral("<key>AudioStreamsCount 999 ");
    for (int i = 0; i < 999; ++i)
        crafted += QStringLiteral("AudioCodec%1 AudioBitrate%1 AudioItOffset%1 AudioLanguage%1 ").arg(i);
    ASSERT_TRUE(Functions::UserPresets_Load_AudioOptions(crafted));
    ASSERT_EQ(item->EncodeAudioStreamsObjects.size(), 1000u);
    qsizetype held = 0;
    for (const auto& stream : item->EncodeAudioStreamsObjects)
        held += stream->codec.size() + stream->bitrate.size() + stream->AudioItOffset.size() + stream->language.size();
    EXPECT_LE(held, 4 * crafted.size());
}
