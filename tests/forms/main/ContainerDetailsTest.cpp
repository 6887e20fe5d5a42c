// The details view: the destination texts, what is shown for each run state,
// the Start caption, the source facts and the centred middle column.

#include "core/DestinationSummary.h"
#include "core/Preferences.h"
#include "forms/main/ContainerDetails.h"
#include "forms/main/MainWindowForm.h"
#include "forms/tools/WindowPreview.h"
#include "model/Properties.h"

#include "support/TargetStreams.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ContainerDetailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        m_savedPreference = Preferences::shared().PrefOutputFolderSameAsSource;
        Preferences::shared().PrefOutputFolderSameAsSource = false;
        m_folder = TestSupport::testFolder(QStringLiteral("details"));
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg"));
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Preferences::shared().PrefOutputFolderSameAsSource = m_savedPreference;
        Properties::resetToProgramStart();
    }

    static ContainerDetails& details() { return FormWindow::instance<ContainerDetails>(); }

    // An item whose source is clip.mov in the test folder, written to the
    // same folder as .mov, with one H264 video and one AAC audio stream.
    BatchItem addItem()
    {
        auto item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(m_folder + QStringLiteral("/clip.mov"));
        item->destinationPath = FileRef(m_folder);
        item->EncodeFileExtension = QStringLiteral(".mov");
        item->VideoResolution = QStringLiteral("1920x1080");
        item->VideoFPS = QStringLiteral("29.97 fps");
        item->AudioChannels = QStringLiteral("stereo");
        item->AudioSampleRate = QStringLiteral("44100 Hz");
        item->AudioBitrate = QStringLiteral("128 kb/s (default)");
        addH264AndAacTargets(*item);
        Properties::batchList.append(item);
        return item;
    }

    bool m_savedPreference = false;
    QString m_folder;
};

} // namespace

TEST_F(ContainerDetailsTest, VideoTextsFollowTheFirstVideoStream)
{
    struct Case {
        const char* name;
        const char* codec;
        const char* resolution;
        const char* fps;
        Integer mode;
        Integer quality, crf, crfx265;
        const char* size;
        const char* rate;
        const char* bitrate;
    };
    const Case cases[] = {
        { "original size and rate", "H264", "Original", "Original", 0, 0, 0, 0, "1920x1080", "29.97fps", "5000Kb/s" },
        { "ignore keeps the source size", "H264", "Ignore", "25", 3, 0, 0, 0, "1920x1080", "25", "5000Kb/s" },
        { "custom size", "H264", "Custom", "Original", 1, 5, 0, 0, "1280x720", "29.97fps", " Q 5" },
        { "listed size shows the numbers", "H264", "1280x720 (HD720)", "Original", 2, 0, 23, 0, "1280x720",
            "29.97fps", " CRF 23" },
        { "H265 in hundredths", "h265", "Original", "Original", 2, 0, 23, 2850, "1920x1080", "29.97fps", " CRF 28.5" },
        { "H265 whole", "H265", "Original", "Original", 2, 0, 23, 2800, "1920x1080", "29.97fps", " CRF 28" },
        { "H265 two decimals", "H265", "Original", "Original", 2, 0, 23, 2855, "1920x1080", "29.97fps", " CRF 28.55" },
        { "H265 quality mode", "H265", "Original", "Original", 1, 7, 23, 2850, "1920x1080", "29.97fps", " Q 7" },
        { "ProRes bitrate mode", "PRORES", "Original", "Original", 0, 0, 0, 0, "1920x1080", "29.97fps", "" },
        { "HAP", "HAP", "Original", "Original", 3, 0, 0, 0, "1920x1080", "29.97fps", "" },
        { "CineForm in CRF mode", "CINEFORM HD", "Original", "Original", 2, 0, 18, 0, "1920x1080", "29.97fps",
            " CRF 18" },
        { "copied stream", "passthru", "Custom", "25", 2, 0, 18, 0, "", "", "" },
    };
    const BatchItem item = addItem();
    VideoObject& video = *item->EncodeVideoStreamsObjects.front();
    video.resolutionX = QStringLiteral("1280");
    video.resolutionY = QStringLiteral("720");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        video.codec = QLatin1String(c.codec);
        video.resolution = QLatin1String(c.resolution);
        video.fps = QLatin1String(c.fps);
        video.videomode = c.mode;
        video.videoquality = c.quality;
        video.CRF = c.crf;
        video.CRFx265 = c.crfx265;
        const DestinationSummary s = Functions::destinationSummary(*item);
        EXPECT_EQ(s.videoCodec, QLatin1String(c.codec));
        EXPECT_EQ(s.videoSize, QLatin1String(c.size));
        EXPECT_EQ(s.videoFPS, QLatin1String(c.rate));
        EXPECT_EQ(s.videoBitrate, QLatin1String(c.bitrate));
    }
}

TEST_F(ContainerDetailsTest, AudioTextsFollowTheFirstAudioStream)
{
    struct Case {
        const char* name;
        const char* codec;
        const char* channels;
        const char* rate;
        const char* bitrate;
        const char* sourceBitrate;
        const char* shownChannels;
        const char* shownRate;
        const char* shownBitrate;
    };
    const Case cases[] = {
        { "all original", "AAC", "Original", "Original", "Original", "128 kb/s (default)", "stereo", "44100Hz",
            "128kb/s " },
        { "two blanks lose one", "AAC", "Original", "Original", "Original", "128  kb/s", "stereo", "44100Hz",
            "128 kb/s" },
        { "(DEFAULT) goes once, any case", "AAC", "Original", "Original", "Original", "96 kb/s (Default)(default)",
            "stereo", "44100Hz", "96kb/s (default)" },
        { "chosen values", "AC3", "5.1", "48000 Hz", "384 kb/s", "", "5.1", "48000Hz", "384kb/s" },
        { "stored choice unchanged", "AAC", "Mono", "48000Hz", "192kb/s", "", "Mono", "48000Hz", "192kb/s" },
        { "copied stream", "PassThru", "5.1", "48000Hz", "192kb/s", "", "", "", "" },
    };
    const BatchItem item = addItem();
    AudioObject& audio = *item->EncodeAudioStreamsObjects.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.codec = QLatin1String(c.codec);
        audio.channels = QLatin1String(c.channels);
        audio.sampelrate = QLatin1String(c.rate);
        audio.bitrate = QLatin1String(c.bitrate);
        item->AudioBitrate = QLatin1String(c.sourceBitrate);
        const DestinationSummary s = Functions::destinationSummary(*item);
        EXPECT_EQ(s.audioCodec, QLatin1String(c.codec));
        EXPECT_EQ(s.channels, QLatin1String(c.shownChannels));
        EXPECT_EQ(s.sampleRate, QLatin1String(c.shownRate));
        EXPECT_EQ(s.audioBitrate, QLatin1String(c.shownBitrate));
    }
}

TEST_F(ContainerDetailsTest, OutputNameAndMissingStreams)
{
    const BatchItem item = addItem();
    // A second video stream is not summarised.
    auto second = std::make_shared<VideoObject>();
    second->codec = QStringLiteral("VP9");
    item->EncodeVideoStreamsObjects.push_back(second);
    details().updateStatusDetailDisplay(0);
    EXPECT_EQ(details().LabelDestinationFile.text(), QStringLiteral("clip.mov"));
    EXPECT_EQ(details().LabelExportVideoCodec.text(), QStringLiteral("H264"));

    // clip.mov is taken now: the proposal is numbered.
    QFile taken(m_folder + QStringLiteral("/clip.mov"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    details().updateStatusDetailDisplay(0);
    EXPECT_EQ(details().LabelDestinationFile.text(), QStringLiteral("clip_0.mov"));
    EXPECT_EQ(Functions::outputNameShown(*item), QStringLiteral("clip_0.mov"));

    // A chosen output file wins, with the item's extension.
    item->outputFile = FileRef(QStringLiteral("/elsewhere/final cut.mp4"));
    item->EncodeVideoStreamsObjects.clear();
    item->EncodeAudioStreamsObjects.clear();
    details().updateStatusDetailDisplay(0);
    EXPECT_EQ(details().LabelDestinationFile.text(), QStringLiteral("final cut.mov"));
    for (Label* label : { &details().LabelExportVideoCodec, &details().LabelExportVideoSize,
             &details().LabelExportVideoFPS, &details().LabelExportVideoBitrate, &details().LabelExportAudioCodec,
             &details().LabelExportChannels, &details().LabelExportSamplerate, &details().LabelExportAudioBitrate })
        EXPECT_EQ(label->text(), QString()) << label->name().toStdString();
}

TEST_F(ContainerDetailsTest, WhatIsShownFollowsTheRunState)
{
    struct Case {
        const char* name;
        Integer status;
        bool converting, converted, preview;
        bool presetRow, outputFinder;
        const char* caption;
    };
    const Case cases[] = {
        { "idle", 0, false, false, false, true, false, "Start" },
        { "finished", 0, false, true, false, true, true, "Again" },
        { "queued", 1, false, false, false, true, false, "Queued" },
        { "queued, preview open", 1, false, false, true, true, false, "Start" },
        { "queued, converted before, preview open", 1, false, true, true, true, true, "Again" },
        { "encoding", 2, true, false, false, false, false, "Cancel" },
        { "encoding, preview open", 2, true, true, true, false, false, "Again" },
        { "stop requested", 3, true, false, false, false, false, "Cancel" },
        { "stop requested, ended", 3, false, false, false, true, false, "Cancel" },
    };
    const BatchItem item = addItem();
    ContainerDetails& d = details();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->setStatus(c.status);
        item->setConverting(c.converting);
        item->IsConverted = c.converted;
        if (c.preview)
            FormWindow::instance<WindowPreview>().show();
        else if (FormWindow::hasInstance<WindowPreview>())
            FormWindow::instance<WindowPreview>().hide();
        for (int twice = 0; twice < 2; ++twice) {
            d.updateStatusDetailDisplay(0);
            for (Control* c2 : std::initializer_list<Control*> { &d.GroupBox1, &d.GroupBox2, &d.LabelPlayTime,
                     &d.LabelFilesize, &d.PushButtonFinder, &d.PushButton2, &d.PushButtonDetailStart,
                     &d.LabelDestinationFile, &d.LabelSourceFile })
                EXPECT_TRUE(c2->visible()) << c2->name().toStdString();
            for (Control* c2 : std::initializer_list<Control*> { &d.LabelDetailsPreset, &d.PopupMenuDetails,
                     &d.CanvasDetailedPreset, &d.PushButtonDetailsPreview, &d.PushButtonDetailsMoreInfo })
                EXPECT_EQ(c2->visible(), c.presetRow) << c2->name().toStdString();
            EXPECT_EQ(d.ButtonFindConvertedFile.visible(), c.outputFinder);
            EXPECT_EQ(d.PushButtonDetailStart.caption(), QLatin1String(c.caption));
        }
    }
}

TEST_F(ContainerDetailsTest, NoItemHidesWithoutChangingTexts)
{
    ContainerDetails& d = details();
    // Empty list: nothing changes.
    d.updateStatusDetailDisplay(-1);
    EXPECT_TRUE(d.GroupBox1.visible());
    EXPECT_EQ(d.LabelVideo.text(), QStringLiteral("N/A"));

    const BatchItem item = addItem();
    item->setStatus(batchObject::kStatusQueued);
    d.updateStatusDetailDisplay(0);
    const QString source = d.LabelSourceFile.text();
    d.updateStatusDetailDisplay(-1);
    for (Control* c : std::initializer_list<Control*> { &d.GroupBox1, &d.GroupBox2, &d.LabelPlayTime,
             &d.LabelFilesize, &d.PushButtonFinder, &d.LabelDetailsPreset, &d.CanvasDetailedPreset,
             &d.PushButtonDetailsPreview, &d.PushButton2, &d.PopupMenuDetails, &d.PushButtonDetailStart,
             &d.LabelDestinationFile, &d.LabelSourceFile })
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_EQ(d.LabelSourceFile.text(), source);
    EXPECT_EQ(d.PushButtonDetailStart.caption(), QStringLiteral("Queued"));

    // Without an ffmpeg program an item changes nothing either.
    Properties::FFmpegPath = FileRef();
    d.updateStatusDetailDisplay(0);
    EXPECT_FALSE(d.GroupBox1.visible());
}

TEST_F(ContainerDetailsTest, SourceFactsAreShownAsProbed)
{
    const BatchItem item = addItem();
    item->PlayTime = QStringLiteral("00:01:02");
    item->Filesize = QStringLiteral("12.5 MB");
    item->VideoCodec = QStringLiteral("h264 (High)");
    item->VideoPixelFormat = QStringLiteral("yuv420p");
    item->VideoColorPrimaries = QStringLiteral("bt709");
    item->AudioCodec = QStringLiteral("aac (LC)");
    item->ScanType = QString();
    details().updateStatusDetailDisplay(0);
    ContainerDetails& d = details();
    EXPECT_EQ(d.LabelSourceFile.text(), m_folder + QStringLiteral("/clip.mov"));
    EXPECT_EQ(d.LabelPlayTime.text(), QStringLiteral("00:01:02"));
    EXPECT_EQ(d.LabelFilesize.text(), QStringLiteral("12.5 MB"));
    EXPECT_EQ(d.LabelVideo.text(), QStringLiteral("h264 (High)"));
    EXPECT_EQ(d.LabelSize.text(), QStringLiteral("1920x1080"));
    EXPECT_EQ(d.LabelFPS.text(), QStringLiteral("29.97 fps"));
    EXPECT_EQ(d.LabelPixelFormat.text(), QStringLiteral("yuv420p"));
    EXPECT_EQ(d.LabelColorPrimaries.text(), QStringLiteral("bt709"));
    EXPECT_EQ(d.LabelAudioCodec.text(), QStringLiteral("aac (LC)"));
    EXPECT_EQ(d.LabelAudioBitrate.text(), QStringLiteral("128 kb/s (default)"));
    EXPECT_EQ(d.LabelScanType.text(), QString());
}

TEST_F(ContainerDetailsTest, CounterUpdateRefreshesTheDetails)
{
    addItem();
    Properties::selectedBatch = 0;
    FormWindow::instance<MainWindowForm>().updateStatusDisplay();
    EXPECT_EQ(details().LabelDestinationFile.text(), QStringLiteral("clip.mov"));
}

TEST_F(ContainerDetailsTest, MiddleColumnStaysCentred)
{
    ContainerDetails& d = details();
    struct Case {
        qint64 width;
        qint64 left;
    };
    for (const Case c : { Case { 1148, 745 }, Case { 1073, 708 }, Case { 1248, 795 } }) {
        SCOPED_TRACE(c.width);
        d.Event_Resized(c.width, 420);
        for (const char* name : { "LabelColorPrimaries", "LabelTransferCharacteristics", "LabelExportAudioCodec",
                 "LabelExportChannels" })
            EXPECT_EQ(d.valueLabel(name)->Left(), c.left) << name;
        // The left column stays, the right one and the buttons follow the right edge.
        EXPECT_EQ(d.LabelVideo.Left(), 435);
        EXPECT_EQ(d.LabelAudioCodec.Left(), 984 + c.width - 1148);
        EXPECT_EQ(d.PushButtonDetailStart.Left(), 1026 + c.width - 1148);
        EXPECT_EQ(d.PushButtonDetailStart.Top(), 357 + 24);
    }
    EXPECT_EQ(d.captionLabel("Label10")->text(), QStringLiteral("             Color Primaries:"));
    EXPECT_EQ(d.captionLabel("Label4")->text(), QStringLiteral("                      Channels:"));
    // The reveal buttons speak of the desktop's file manager.
    EXPECT_EQ(d.PushButtonFinder.caption(), QStringLiteral("Show in Folder"));
    EXPECT_EQ(d.ButtonFindConvertedFile.caption(), QStringLiteral("Show in Folder"));
}

TEST_F(ContainerDetailsTest, LabelsFitTextsWiderThanTheDesign)
{
    ContainerDetails& d = details();
    d.Event_Resized(1073, 420);
    // Seven pixels a character: wider than the design's type.
    const auto sevenEach = [](const QString& text) { return qint64(text.size()) * 7; };
    const QHash<QString, QRect> places = d.fittedLabelPlaces(sevenEach, 8);

    // Side captions keep their right edge and grow to the left.
    EXPECT_EQ(places.value("Label1"), QRect(339, 33, 84, 20)); // "Video Codec:"
    EXPECT_EQ(places.value("Label3"), QRect(345, 73, 78, 20)); // "Size:" keeps its width
    EXPECT_EQ(places.value("Label19").right() + 1, 899); // "Audio Samplerate:"
    EXPECT_EQ(places.value("Label19").width(), 119);
    // A middle caption ends 12 before its value and holds its whole text,
    // blanks and all; the value stays where the centring put it.
    EXPECT_EQ(places.value("Label10"), QRect(696 - 29 * 7, 33, 29 * 7, 20));
    EXPECT_EQ(places.value("LabelColorPrimaries").left(), 708);
    // Values end 8 before the text of the caption to their right:
    // "Transfer Characteristics:" begins at 696 - 175.
    EXPECT_EQ(places.value("LabelSarDar"), QRect(435, 93, 696 - 175 - 8 - 435, 20));
    EXPECT_EQ(places.value("LabelVideo").width(), 125); // room enough
    EXPECT_EQ(places.value("LabelColorPrimaries").right() + 1, 899 - 12 * 7 - 8); // before "Audio Codec:"
    EXPECT_EQ(places.value("LabelPixelFormat").width(), 154); // nothing to its right
    // The path keeps its place while the title "Source" ends before it.
    EXPECT_EQ(places.value("LabelSourceFile"), QRect(399, 6, 735 - 75, 20));

    // Much wider type: a left caption that would leave its group moves
    // right, its value with it.
    const auto twelveEach = [](const QString& text) { return qint64(text.size()) * 12; };
    const QHash<QString, QRect> wide = d.fittedLabelPlaces(twelveEach, 8);
    const QRect caption = wide.value("Label15"); // "Video Bitrate:", 168 wide
    EXPECT_EQ(caption.right() + 1 - 168, 321 + 6);
    EXPECT_EQ(wide.value("LabelVideoBitrate").left(), caption.right() + 1 + 12);
    // The path starts after the title, 8 + 72 + 8 from the group's left.
    EXPECT_EQ(wide.value("LabelSourceFile"), QRect(409, 6, 735 - 75 - 10, 20));
    // The designed places stay.
    EXPECT_EQ(d.captionLabel("Label1")->Width(), 78);
    EXPECT_EQ(d.LabelSourceFile.Left(), 399);
}
