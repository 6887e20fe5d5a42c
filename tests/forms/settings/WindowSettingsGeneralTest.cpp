// The general and muxing page of the item settings window, driven as a user
// drives it: a control is set, the item's fields, the other controls and the
// video settings window are checked, and the dialog service records what
// the user was told.

#include "core/Functions.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/settings/SettingsLoaders.h"
#include "forms/settings/WindowSettings.h"
#include "forms/settings/WindowVideoSettings.h"
#include "model/AudioObject.h"
#include "model/GeneralObject.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kDvdSizes { "Ignore", "Original", "Custom", "352x240 (QNTSC)", "352x288 (QPAL)", "720x480 (NTSC)",
    "720x576 (PAL)", "768x576 (SPAL)" };
const QStringList kDvdRates { "Original", "23.97fps NTSC", "25fps PAL", "29.97fps NTSC" };
const QStringList kMp4Sizes { "Ignore", "Original", "Custom", "640x480 (VGA)", "1280x720 (HD720)", "1920x1080 (HD1080)",
    "3840x2160 (UHD)" };
const QStringList kMp4Rates { "Original", "24fps", "25fps", "30fps", "50fps", "60fps" };

class WindowSettingsGeneralTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        item = std::make_shared<batchObject>();
        item->sourcePath = FileRef(QStringLiteral("/media/clip.mov"));
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        item->PlayTime = QStringLiteral("00:10:00.00");
        item->Filesize = QStringLiteral("2.35 GB");
        item->AudioBitrate = QStringLiteral("192 kb/s");
        item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        auto video = std::make_shared<VideoObject>();
        video->codec = QStringLiteral("H264");
        video->videomode = 2;
        video->CRF = 23;
        item->EncodeVideoStreamsObjects.push_back(video);
        auto audio = std::make_shared<AudioObject>();
        audio->bitrate = QStringLiteral("128");
        item->EncodeAudioStreamsObjects.push_back(audio);
        Properties::batchList = { item };
        Properties::selectedBatch = 0;
        window().Convert_FileExtension.setRows({ ".mp4", ".m4v", ".mov" });
        useVideoLists(kMp4Sizes, kMp4Rates);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }

    static WindowSettings& window() { return FormWindow::instance<WindowSettings>(); }
    static WindowVideoSettings& video() { return FormWindow::instance<WindowVideoSettings>(); }
    GeneralObject& general() const { return *item->EncodeGeneralObject.front(); }
    VideoObject& stream() const { return *item->EncodeVideoStreamsObjects.front(); }

    // The lists the container's codec set-up leaves in the video window.
    static void useVideoLists(const QStringList& sizes, const QStringList& rates)
    {
        DontChangeGuard guard;
        video().VideoResolution.setRows(sizes);
        video().VideoResolution.setSelectedRowIndex(1);
        video().VideoFPS.setRows(rates);
        video().VideoFPS.setSelectedRowIndex(0);
        video().VideoMode2.setValue(true);
        video().VideoCRF.setValue(23);
    }

    BatchItem item;
};

} // namespace

TEST_F(WindowSettingsGeneralTest, EachControlWritesItsFieldAndNothingWhileALoaderFills)
{
    using Edit = std::function<void(WindowSettings&)>;
    using Read = std::function<QVariant(const batchObject&, const GeneralObject&)>;
    const struct {
        const char* name;
        Edit edit;
        Read read;
        QVariant expected;
    } cases[] = {
        { "extension", [](WindowSettings& w) { w.Convert_FileExtension.setSelectedRowIndex(2); },
            [](const batchObject& i, const GeneralObject&) { return QVariant(i.EncodeFileExtension); }, ".mov" },
        { "QuickTime compatibility", [](WindowSettings& w) { w.Convert_ForceQTCompatibility.setValue(true); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_ForceQTCompatible); },
            true },
        { "key frames at chapters", [](WindowSettings& w) { w.Convert_ForceKeyFramesChapter.setValue(true); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_ForceKeyFramesChapter); },
            true },
        { "all streams", [](WindowSettings& w) { w.Convert_AllwayAllStream.setValue(true); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_AllwayAllStream); }, true },
        { "data streams", [](WindowSettings& w) { w.Convert_CopyAllDataStreams.setValue(true); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_CopyAllDataStreams); },
            true },
        { "shortest stream", [](WindowSettings& w) { w.Convert_FinishShortestStream.setValue(true); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_FinishShortestStream); },
            true },
        { "third strictness row", [](WindowSettings& w) { w.Convert_Strict.setSelectedRowIndex(2); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_Strict); }, 2 },
        { "original time", [](WindowSettings& w) { w.Convert_SetEncodeandTagedDate.setString("Original Time"); },
            [](const batchObject&, const GeneralObject& g) {
                return QVariant(g.EncodeOption_AlwaysSetEncodeandTagDate);
            },
            2 },
        { "last exclusion row", [](WindowSettings& w) { w.Convert_ExcludeOptions.setSelectedRowIndex(3); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_ExcludeOptions); }, 3 },
        { "FOURCC typed", [](WindowSettings& w) { w.VideoFOURCC.setText(" avc1\n"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_FOURCC); }, " avc1\n" },
        { "FOURCC selector XVID", [](WindowSettings& w) { w.VideofourccSelector.setString("XVID"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_FOURCC); }, "XVID" },
        { "FOURCC selector hvc1", [](WindowSettings& w) { w.VideofourccSelector.setString("hvc1"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_FOURCC); }, "hvc1" },
        { "brand selector MP42", [](WindowSettings& w) { w.VideobrandSelector.setSelectedRowIndex(2); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_Brand); }, "mp42" },
        { "brand selector QT", [](WindowSettings& w) { w.VideobrandSelector.setString("QT"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_Brand); }, "qt" },
        { "brand selector ISOM", [](WindowSettings& w) { w.VideobrandSelector.setString("ISOM"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_Brand); }, "isom" },
        { "muxing queue, not a number", [](WindowSettings& w) { w.VideoMaxMuxingQueueSize.setText("lots"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOptionMaxMuxingQueueSize); },
            "lots" },
        { "target size typed", [](WindowSettings& w) { w.VideoFileSize.setText("1.5 GB"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_TargetFileSize); },
            "1.5 GB" },
        { "encode options", [](WindowSettings& w) { w.VideoUserencodeOptions.setText("-metadata 'title=A B'\n"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_CustomEncodeoptions); },
            "-metadata 'title=A B'\n" },
        { "decode options", [](WindowSettings& w) { w.VideoUserDecodeOptions.setText("-ss 0.2"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_Customdecodeoptions); },
            "-ss 0.2" },
        { "filter options with a graph separator",
            [](WindowSettings& w) { w.VideoUserFilterOptions.setText("hflip; vflip"); },
            [](const batchObject&, const GeneralObject& g) { return QVariant(g.EncodeOption_CustomFilteroptions); },
            "hflip; vflip" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QVariant before = c.read(*item, general());
        {
            DontChangeGuard loading;
            c.edit(window());
        }
        EXPECT_EQ(c.read(*item, general()), before) << "written while a loader fills";
        // The same edit again once the loader is done: reset the control first.
        TearDown();
        SetUp();
        c.edit(window());
        EXPECT_EQ(c.read(*item, general()), c.expected);
    }
}

TEST_F(WindowSettingsGeneralTest, SelectorsOnlyFillTheirFieldWhichTypingOverrides)
{
    window().VideofourccSelector.setString("DX50");
    window().VideofourccSelector.setString("Manual");
    EXPECT_EQ(window().VideoFOURCC.text(), QString());
    EXPECT_EQ(general().EncodeOption_FOURCC, QString());
    window().VideobrandSelector.setString("MP43");
    window().VideoBrand.setText("M4V ");
    EXPECT_EQ(general().EncodeOption_Brand, "M4V ");
    EXPECT_EQ(window().VideobrandSelector.text(), "MP43");
}

TEST_F(WindowSettingsGeneralTest, SizePresetsFillTheFieldAndTurnTheVideoWindowToBitrateMode)
{
    const struct {
        const char* name;
        QString sourceSize;
        QString typedBefore;
        QString preset;
        QString field;
        bool bitrateMode;
    } cases[] = {
        { "DVD", "2.35 GB", "", "DVD", "4700", true },
        { "CD", "2.35 GB", "", "CD", "700", true },
        { "triple-layer Blu-ray", "2.35 GB", "", "BLU-RAY TL", "100000", true },
        { "same as a source in GB", "2.35 GB", "", "Same as original", "2350", true },
        { "same as a source in MB", "812.40 MB", "", "Same as original", "812.4", true },
        { "same as a source in KB", "456 KB", "", "Same as original", "0.456", true },
        { "same as a source of unknown size", "", "", "Same as original", "0", true },
        { "manual keeps the typed size", "2.35 GB", "333", "Manual", "333", true },
        { "disable empties and leaves the video window", "2.35 GB", "333", "Disable", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->Filesize = c.sourceSize;
        window().VideoFileSizePresets.setString("DVD-DL");
        window().VideoFileSize.setText(c.typedBefore);
        useVideoLists(kMp4Sizes, kMp4Rates);
        stream().videomode = 2;
        stream().CRF = 23;

        window().VideoFileSizePresets.setString(c.preset);
        EXPECT_EQ(window().VideoFileSize.text(), c.field);
        EXPECT_EQ(general().EncodeOption_TargetFileSize, c.field);
        EXPECT_EQ(video().VideoMode3.value(), c.bitrateMode);
        EXPECT_EQ(stream().videomode, c.bitrateMode ? 3 : 2);
        EXPECT_EQ(stream().CRF, c.bitrateMode ? 20 : 23);
    }
}

TEST_F(WindowSettingsGeneralTest, TypingAndLeavingTheSizeFieldMoveThePresets)
{
    // A typed character turns "Disable" into "Manual", and so bitrate mode.
    EXPECT_FALSE(window().VideoFileSize.keyDown(QStringLiteral("7")));
    EXPECT_EQ(window().VideoFileSizePresets.text(), "Manual");
    EXPECT_EQ(stream().videomode, 3);

    // Moving through the page does not.
    SetUp();
    window().VideoFileSize.keyDown(QStringLiteral("\t"));
    window().VideoFileSize.keyDown(QString());
    EXPECT_EQ(window().VideoFileSizePresets.text(), "Disable");
    EXPECT_EQ(stream().videomode, 2);

    const struct {
        const char* left;
        QString expected;
        QString presets;
    } leaving[] = {
        { "0", "", "Disable" },
        { "", "", "Disable" },
        { "0.0", "0.0", "Manual" },
        { " 0", " 0", "Manual" },
        { "letters", "letters", "Manual" },
    };
    for (const auto& c : leaving) {
        SCOPED_TRACE(c.left);
        window().VideoFileSizePresets.setString("Manual");
        window().VideoFileSize.setText(QString::fromLatin1(c.left));
        window().VideoFileSize.focusLost();
        EXPECT_EQ(window().VideoFileSize.text(), c.expected);
        EXPECT_EQ(general().EncodeOption_TargetFileSize, c.expected);
        EXPECT_EQ(window().VideoFileSizePresets.text(), c.presets);
    }
}

TEST_F(WindowSettingsGeneralTest, TheTargetSizeGivesAVideoBitrateOrSaysWhyNot)
{
    const struct {
        const char* name;
        QString size;
        QString playTime;
        QString audioBitrate; // the output stream's; empty: none set
        bool audioStream;
        QString note;
    } cases[] = {
        // 700 MB = 716800 KB over 600 s = 9557 kbit/s, less the output's 128.
        { "beside the output audio", "700", "00:10:00.00", "128", true, "Video bitrate for this size: 9429 kbit/s" },
        { "without audio streams", "700", "00:10:00.00", "128", false, "Video bitrate for this size: 9557 kbit/s" },
        { "audio left to the source", "700", "00:10:00.00", "", true, "Video bitrate for this size: 9365 kbit/s" },
        { "lossless output audio counts as 200", "700", "00:10:00.00", "1411", true,
            "Video bitrate for this size: 9357 kbit/s" },
        { "a size too small gives the least rate", "1", "01:00:00.00", "128", true,
            "Video bitrate for this size: 5 kbit/s" },
        { "no size", "", "00:10:00.00", "128", true, "" },
        { "zero duration", "700", "00:00:00.00", "128", true,
            "The duration of the source is not known, so no video bitrate can be derived from the target size." },
        { "unknown duration", "700", "", "128", true,
            "The duration of the source is not known, so no video bitrate can be derived from the target size." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->PlayTime = c.playTime;
        item->EncodeAudioStreamsObjects.front()->bitrate = c.audioBitrate;
        if (!c.audioStream)
            item->EncodeAudioStreamsObjects.clear();
        window().VideoFileSize.setText(c.size);
        EXPECT_EQ(window().VideoFileSizeNote.text(), c.note);
    }
    // The compiler's figure is the page's.
    EXPECT_EQ(Functions::targetSizeVideoBitrateKbps("700", 600, 128), 9429);
    EXPECT_EQ(Functions::targetSizeVideoBitrateKbps("700", 0, 128), std::nullopt);
}

TEST_F(WindowSettingsGeneralTest, TargetTypesPickDvdSizesOnlyForDvdItemsAndAlwaysBitrateMode)
{
    const struct {
        const char* name;
        QString container;
        QString target;
        QString size; // after the choice
        QString rate;
        int videomode;
        QString stored;
    } cases[] = {
        { "NTSC-SVCD for a DVD", "VOB", "NTSC-SVCD", "720x480 (NTSC)", "23.97fps NTSC", 3, "NTSC-SVCD" },
        { "PAL-DVD for a DVD", "VOB", "PAL-DVD", "720x576 (PAL)", "25fps PAL", 3, "PAL-DVD" },
        { "PAL-VCD for a DVD stays PAL-VCD", "VOB", "PAL-VCD", "720x576 (PAL)", "25fps PAL", 3, "PAL-VCD" },
        { "NTSC-DV for an MP4 picks nothing by position", "MP4", "NTSC-DV", "Original", "Original", 3, "NTSC-DV" },
        { "Disable touches nothing else", "VOB", "Disable", "Original", "Original", 2, "Disable" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        item->EncodeContainer = c.container;
        if (c.container == u"VOB")
            useVideoLists(kDvdSizes, kDvdRates);
        window().VideoTargetsType.setString("PAL-DV50");
        window().VideoTargetsType.setString("NTSC-DV50");
        useVideoLists(c.container == u"VOB" ? kDvdSizes : kMp4Sizes, c.container == u"VOB" ? kDvdRates : kMp4Rates);
        stream().videomode = 2;
        stream().resolution.clear();
        stream().fps.clear();

        window().VideoTargetsType.setString(c.target);
        EXPECT_EQ(video().VideoResolution.text(), c.size);
        EXPECT_EQ(video().VideoFPS.text(), c.rate);
        EXPECT_EQ(stream().videomode, c.videomode);
        EXPECT_EQ(general().EncodeOption_TargetType, c.stored);
        EXPECT_EQ(window().VideoTargetsType.text(), c.stored);
        if (c.container == u"VOB" && c.videomode == 3) {
            EXPECT_EQ(stream().resolution, c.size);
            EXPECT_EQ(stream().fps, c.rate);
        }
    }
}

TEST_F(WindowSettingsGeneralTest, ADvdRateChoosesTheTargetStandard)
{
    item->EncodeContainer = QStringLiteral("VOB");
    useVideoLists(kDvdSizes, kDvdRates);
    video().VideoFPS.setString("23.97fps NTSC");
    EXPECT_EQ(window().VideoTargetsType.text(), "NTSC-DVD");
    EXPECT_EQ(general().EncodeOption_TargetType, "NTSC-DVD");
    EXPECT_EQ(stream().fps, "23.97fps NTSC");
    video().VideoFPS.setString("25fps PAL");
    EXPECT_EQ(general().EncodeOption_TargetType, "PAL-DVD");
}

TEST_F(WindowSettingsGeneralTest, MorePassesLeaveConstantRateFactorModeOnlyWithTheUsersConsent)
{
    const struct {
        const char* name;
        QString codec; // empty: no video stream
        Integer videomode;
        QString passes;
        std::optional<DialogButton> answer; // none: no dialog expected
        Integer stored;
        Integer videomodeAfter;
        QString popupAfter;
    } cases[] = {
        { "H264 CRF, agreed", "H264", 2, "2 Pass encoding", DialogButton::Action, 1, 3, "2 Pass encoding" },
        { "H265 CRF, three passes agreed", "H265", 2, "3 Pass encoding", DialogButton::Action, 2, 3,
            "3 Pass encoding" },
        { "H264 CRF, cancelled", "H264", 2, "2 Pass encoding", DialogButton::Cancel, 0, 2, "1 Pass encoding" },
        { "H265 in bitrate mode", "H265", 3, "3 Pass encoding", std::nullopt, 2, 3, "3 Pass encoding" },
        { "VP9 CRF", "VP9", 2, "3 Pass encoding", std::nullopt, 2, 2, "3 Pass encoding" },
        { "no video stream", "", 0, "2 Pass encoding", std::nullopt, 1, 0, "2 Pass encoding" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScriptedDialogService dialogs;
        if (c.codec.isEmpty()) {
            item->EncodeVideoStreamsObjects.clear();
        } else {
            stream().codec = c.codec;
            stream().videomode = c.videomode;
        }
        if (c.answer)
            dialogs.answer(*c.answer);
        window().Convert_XPassEncodig.setString(c.passes);
        EXPECT_EQ(general().EncodeOption_XPassEncoding, c.stored);
        EXPECT_EQ(window().Convert_XPassEncodig.text(), c.popupAfter);
        if (!c.codec.isEmpty())
            EXPECT_EQ(stream().videomode, c.videomodeAfter);
        ASSERT_EQ(dialogs.records().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            const QString n = c.passes.left(1);
            const MessageDialogRequest& asked = dialogs.records().front().dialog;
            EXPECT_EQ(asked.message, n + " pass encoding does not work when Constant Rate Factor is enabled.");
            EXPECT_EQ(asked.actionCaption, "Disable CRF and use " + n + " pass encoding");
            EXPECT_EQ(asked.icon, DialogIcon::Caution);
            EXPECT_TRUE(asked.cancelVisible);
            EXPECT_FALSE(asked.alternateVisible);
            EXPECT_TRUE(asked.title.isEmpty());
        }
    }
}

TEST_F(WindowSettingsGeneralTest, OptionTextsThatCannotBeSplitIntoWordsAreNotTaken)
{
    ScriptedDialogService dialogs;
    auto& encode = window().VideoUserencodeOptions;
    encode.setText("-metadata comment=ok");
    EXPECT_EQ(general().EncodeOption_CustomEncodeoptions, "-metadata comment=ok");

    const struct {
        const char* name;
        QString text;
    } refused[] = {
        { "an open quote", "-metadata 'comment=half" },
        { "a second command", "-an; rm -rf ~" },
        { "a substitution", "-metadata comment=$(id)" },
        { "a pipe", "-f null - | tee" },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        encode.setText(c.text);
        EXPECT_EQ(general().EncodeOption_CustomEncodeoptions, "-metadata comment=ok") << "the last good text stays";
        EXPECT_TRUE(window().VideoUserOptionsNote.text().startsWith("Custom encode options: "))
            << window().VideoUserOptionsNote.text().toStdString();
        encode.focusLost();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().front().startsWith("Custom encode options: "));
        EXPECT_EQ(encode.text(), "-metadata comment=ok") << "the area shows what is in force again";
        EXPECT_TRUE(window().VideoUserOptionsNote.text().isEmpty());
    }

    // The decode text is held to the same rule; the filter text goes to
    // ffmpeg as one argument, so a graph's ";" is its own business.
    window().VideoUserDecodeOptions.setText("-ss 1 &");
    EXPECT_EQ(general().EncodeOption_Customdecodeoptions, QString());
    window().VideoUserFilterOptions.setText("split[a][b];[a][b]hstack");
    EXPECT_EQ(general().EncodeOption_CustomFilteroptions, "split[a][b];[a][b]hstack");
}

TEST_F(WindowSettingsGeneralTest, TheLoaderShowsTheItemInItsOrderAndWritesNothing)
{
    ScriptedDialogService dialogs;
    // The choosers show rows of their own (which write through, before the
    // item gets its values).
    window().VideofourccSelector.setString("XVID");
    window().VideoFileSizePresets.setString("CD");
    GeneralObject& g = general();
    item->EncodeFileExtension = QStringLiteral(".m4v");
    g.EncodeOption_XPassEncoding = 1;
    g.EncodeOption_ForceQTCompatible = true;
    g.EncodeOption_FinishShortestStream = true;
    g.EncodeOption_FOURCC = QStringLiteral("hvc1");
    g.EncodeOptionMaxMuxingQueueSize = QStringLiteral("4096");
    g.EncodeOption_Brand = QStringLiteral("isom");
    g.EncodeOption_TargetFileSize = QStringLiteral("700");
    g.EncodeOption_TargetType = QStringLiteral("pal-vcd");
    g.EncodeOption_Customdecodeoptions = QStringLiteral("-ss 1");
    g.EncodeOption_CustomEncodeoptions = QStringLiteral("-an");
    g.EncodeOption_CustomFilteroptions = QStringLiteral("hflip");
    g.EncodeOption_AlwaysSetEncodeandTagDate = 1;
    g.EncodeOption_Strict = 4;
    g.EncodeOption_ExcludeOptions = 2;
    stream().videomode = 2;
    useVideoLists(kMp4Sizes, kMp4Rates);

    EXPECT_TRUE(Functions::Load_WindowGeneralOptions(0));
    WindowSettings& w = window();
    EXPECT_EQ(w.Convert_FileExtension.text(), ".m4v");
    EXPECT_EQ(w.Convert_XPassEncodig.text(), "2 Pass encoding");
    EXPECT_TRUE(w.Convert_ForceQTCompatibility.value());
    EXPECT_FALSE(w.Convert_AllwayAllStream.value());
    EXPECT_TRUE(w.Convert_FinishShortestStream.value());
    EXPECT_EQ(w.VideoFOURCC.text(), "hvc1");
    EXPECT_EQ(w.VideoMaxMuxingQueueSize.text(), "4096");
    EXPECT_EQ(w.VideoBrand.text(), "isom");
    EXPECT_EQ(w.VideoFileSize.text(), "700");
    EXPECT_EQ(w.VideoTargetsType.text(), "PAL-VCD") << "chosen by text, letter case ignored";
    EXPECT_EQ(w.VideoUserDecodeOptions.text(), "-ss 1");
    EXPECT_EQ(w.VideoUserencodeOptions.text(), "-an");
    EXPECT_EQ(w.VideoUserFilterOptions.text(), "hflip");
    EXPECT_EQ(w.Convert_SetEncodeandTagedDate.text(), "Current Time");
    EXPECT_EQ(w.Convert_Strict.SelectedRowIndex(), 4);
    EXPECT_EQ(w.Convert_ExcludeOptions.text(), "Exclude only Audio Options");
    EXPECT_TRUE(w.VideoFileSizeNote.text().startsWith("Video bitrate for this size: "));
    // The choosers keep their rows.
    EXPECT_EQ(w.VideofourccSelector.text(), "XVID");
    EXPECT_EQ(w.VideoFileSizePresets.text(), "CD");
    // Nothing written: not the item, not the video stream, no dialog.
    EXPECT_EQ(general().EncodeOption_TargetType, "pal-vcd");
    EXPECT_EQ(general().EncodeOption_XPassEncoding, 1);
    EXPECT_EQ(stream().videomode, 2);
    EXPECT_TRUE(video().VideoMode2.value()) << "the video window keeps what the item holds";
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_FALSE(Properties::dontChange);

    // What no row shows selects the first row and stays stored.
    item->EncodeFileExtension = QStringLiteral(".mkv");
    general().EncodeOption_TargetType.clear();
    Functions::Load_WindowGeneralOptions(0);
    EXPECT_EQ(w.Convert_FileExtension.text(), ".mp4");
    EXPECT_EQ(item->EncodeFileExtension, ".mkv");
    EXPECT_EQ(w.VideoTargetsType.text(), "Disable");
    EXPECT_EQ(general().EncodeOption_TargetType, QString());
}
