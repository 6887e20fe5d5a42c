// The builder: the pieces of the section compilers joined in their fixed
// order, the adjustments where they meet, the user's own options, the
// preview's pipe route and what a build stores in the item. The compilers
// are replaced by ones that hand back known pieces, so every line is exact.

#include "encode/support/EncodeTestFixture.h"
#include "encode/commandline/FakeCompilers.h"

#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/WindowCropping.h"
#include "forms/tools/WindowDelogo.h"
#include "forms/tools/WindowOverlay.h"
#include "forms/tools/WindowPreview.h"
#include "model/SubtitleObject.h"
#include "support/ScriptedDialogService.h"

#include <QFileInfo>

#include <map>

using namespace EncodeFunctions;

namespace {

class CommandLine : public EncodeTest {
protected:
    void SetUp() override
    {
        EncodeTest::SetUp();
        // Paths in the expected lines are written out with their escapes; the
        // test folder itself has nothing to escape.
        ASSERT_EQ(ShellWords::escape(folder), folder);
        compilers.pieces = {
            { "video", " -c:v libx264 -b:v 1000k -s 1920x1080 -aspect 16:9" },
            { "mapping", " -map 0:0 -map 0:1" },
            { "audio", " -c:a aac -b:a 128k" },
            { "general", " -movflags +faststart" },
            { "advanced", " -threads 0" },
            { "metadata", " -map_metadata 0" },
            { "misc", " -f mp4" },
        };
        compilers.install();
    }

    // The line stored in the item, after a build that must succeed.
    QString build(const QString& mode = QString(), qint64 index = 0)
    {
        EXPECT_TRUE(createCommandLine(index, mode));
        return Properties::batchList.at(index)->encode_FFmpegCommandLine;
    }

    FakeCompilers compilers;
};

TEST_F(CommandLine, JoinsThePiecesInTheirOrder)
{
    const BatchItem item = addItem(QStringLiteral("my clip (1).mov"));
    const QString line = build();
    EXPECT_EQ(line,
        f(" -i F/src/my\\ clip\\ \\(1\\).mov -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264 -b:v 1000k"
          " -s 1920x1080 -aspect 16:9 -movflags +faststart -threads 0 -f mp4 -sn -map_metadata 0"
          " -y F/out/my\\ clip\\ \\(1\\).mp4"));
    EXPECT_EQ(words(line),
        QStringList({ "-i", f("F/src/my clip (1).mov"), "-map", "0:0", "-map", "0:1", "-c:a", "aac", "-b:a", "128k",
            "-c:v", "libx264", "-b:v", "1000k", "-s", "1920x1080", "-aspect", "16:9", "-movflags", "+faststart",
            "-threads", "0", "-f", "mp4", "-sn", "-map_metadata", "0", "-y", f("F/out/my clip (1).mp4") }));

    EXPECT_EQ(item->outputFile.path(), f("F/out/my clip (1).mp4"));
    EXPECT_EQ(item->StatusOutputFileText, f("F/out/my\\ clip\\ \\(1\\).mp4"));
    EXPECT_EQ(item->StatusOutputText, f("F/out/my clip (1).mp4"));
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass1.isEmpty());
    EXPECT_TRUE(item->encode_FFmpegCommandLinePass3.isEmpty());
    EXPECT_EQ(compilers.calls,
        QStringList({ "video", "mapping", "audio", "general", "advanced", "metadata", "misc", "subtitle", "audioFilter",
            "videoFilter", "chapter", "trimming" }));
}

TEST_F(CommandLine, EveryModuleVariableTakesItsPlace)
{
    addItem();
    compilers.effects["video"] = [] { preOptionSection += " -display_rotation 0"; };
    compilers.effects["videoFilter"] = [] { addLaterText = " -aspect 16:9"; };
    compilers.effects["chapter"] = [] { ExtraInputFiles += " -i extra.wav"; };
    compilers.pieces["chapter"] = " -i chapters.txt";
    compilers.pieces["subtitle"] = " -c:s mov_text";
    compilers.pieces["audioFilter"] = " -af volume=2";
    compilers.pieces["videoFilter"] = " -vf pad=1920:1080";
    compilers.effects["trimming"] = [] {
        TrimSSValue = " -ss 00:00:10.00";
        TrimTValue = " -t 00:00:05.00";
    };
    general(Properties::batchList.at(0)).EncodeOption_Customdecodeoptions = " -hwaccel auto";
    general(Properties::batchList.at(0)).EncodeOption_CustomEncodeoptions = "-bf 2";
    EXPECT_EQ(build(),
        f(" -hwaccel auto -display_rotation 0 -ss 00:00:10.00 -i F/src/clip.mov -i extra.wav -i chapters.txt"
          " -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264 -b:v 1000k -s 1920x1080 -aspect 16:9 -c:s mov_text"
          " -movflags +faststart -threads 0 -f mp4 -af volume=2 -vf pad=1920:1080 -sn -aspect 16:9 -map_metadata 0"
          " -bf 2 -t 00:00:05.00 -y F/out/clip.mp4"));
}

TEST_F(CommandLine, EachBuildStartsFromAClearedState)
{
    addItem();
    preOptionSection = " -stale";
    TrimSSValue = " -ss 1";
    TrimTValue = " -t 1";
    ExtraInputFiles = " -i stale";
    isVideoPassthru = true;
    SubtitleHardBurningFilterText = "subtitles=stale";
    OverlayHardburningSubtitles = " -filter_complex stale";
    isOverlayHardburningSubtitles = true;
    skipMapping = true;
    AudioSeperateFileText = " -y stale";
    FramePackSecondInputFile = "stale";
    addLaterText = " -stale";
    useCRF = true;
    ScreenSizeBuffer = " -s 1920x1080";
    const QString line = build();
    EXPECT_FALSE(line.contains("stale"));
    EXPECT_FALSE(line.contains(" -ss 1 ") || line.contains(" -t 1 "));
    EXPECT_TRUE(line.contains(" -map 0:0"));
    EXPECT_FALSE(isVideoPassthru);
    EXPECT_FALSE(isOverlayHardburningSubtitles);
    // What the video compiler owns is left to it, and the last build's
    // pieces stay for the crop and padding previews.
    EXPECT_TRUE(useCRF);
    EXPECT_EQ(ScreenSizeBuffer, " -s 1920x1080");
    EXPECT_EQ(videoSection, " -c:v libx264 -b:v 1000k -s 1920x1080 -aspect 16:9");
}

TEST_F(CommandLine, AdjustmentsWherePiecesMeet)
{
    const struct {
        const char* name;
        const char* source;
        bool allStreams;
        std::map<std::string, QString> pieces;
        std::string effectIn; // the compiler whose call runs `effect`
        std::function<void()> effect;
        const char* expectedContains;
        const char* expectedMissing;
    } cases[] = {
        { "an .EXR source reads its transfer", "frame.EXR", false, {}, "", nullptr, " -apply_trc iec61966_2_1 -i ",
            nullptr },
        { "a channel merge maps the streams itself", "clip.mov", false, {}, "audioFilter", [] { skipMapping = true; },
            nullptr, "-map 0:0" },
        { "an audio merge keeps the video and subtitle streams", "clip.mov", false,
            { { "audioFilter", " -filter_complex '[0:1]aformat=channel_layouts=mono[a0];[a0]amerge=inputs=1'" } },
            "audioFilter",
            [] {
                mappingWithoutAudio = " -map 0:0 -map 0:3";
                skipMapping = true;
            },
            "clip.mov -map 0:0 -map 0:3 -c:a aac", "0:1 " },
        { "loudness normalisation needs the plain aac encoder", "clip.mov", false,
            { { "audio", " -c:a aac_at -b:a 128k" }, { "audioFilter", " -af loudnorm=I=-16" } }, "", nullptr,
            " -c:a aac -b:a 128k", "aac_at" },
        { "several audio streams are left as they are", "clip.mov", false,
            { { "audio", " -c:a:0 aac_at -c:a:1 aac_at" }, { "audioFilter", " -af loudnorm=I=-16" } }, "", nullptr,
            " -c:a:0 aac_at -c:a:1 aac_at", nullptr },
        { "a still image loops for as long as the rest", "still.PNG", false, {}, "", nullptr, " -loop 1 -i ", nullptr },
        { "all streams: no mapping, no automatic -sn", "clip.mov", true, { { "general", " -map 0 -c:s copy" } },
            "general", [] { isOverlayHardburningSubtitles = true; }, " -map 0 -c:s copy", "-sn" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::batchList.clear();
        const BatchItem item = addItem(QString::fromLatin1(c.source));
        general(item).EncodeOption_AllwayAllStream = c.allStreams;
        FakeCompilers local;
        local.pieces = compilers.pieces;
        for (const auto& [k, v] : c.pieces)
            local.pieces[k] = v;
        if (c.effect)
            local.effects[c.effectIn] = c.effect;
        local.install();
        const QString line = build();
        if (c.expectedContains)
            EXPECT_TRUE(line.contains(QString::fromLatin1(c.expectedContains))) << line.toStdString();
        if (c.expectedMissing)
            EXPECT_FALSE(line.contains(QString::fromLatin1(c.expectedMissing))) << line.toStdString();
    }
}

TEST_F(CommandLine, StillImageOptionsGoIntoTheUsersOwnPlaces)
{
    addItem(QStringLiteral("still.png"));
    EXPECT_EQ(build(),
        f(" -loop 1 -i F/src/still.png -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264 -b:v 1000k -s 1920x1080"
          " -aspect 16:9 -movflags +faststart -threads 0 -f mp4 -sn -map_metadata 0  -shortest -y F/out/still.mp4"));
}

TEST_F(CommandLine, BurntInSubtitles)
{
    const BatchItem item = addItem();
    item->EncodeSubtitleObjects.push_back(std::make_shared<SubtitleObject>());
    compilers.effects["subtitle"] = [] { SubtitleHardBurningFilterText = "subtitles=a.srt"; };
    compilers.install();
    const struct {
        const char* name;
        const char* videoFilter;
        qint64 position;
        const char* expected;
    } cases[] = {
        { "alone", "", 0, " -vf 'subtitles=a.srt' -sn" },
        { "first in the chain", "yadif,hqdn3d", 0, " -vf 'subtitles=a.srt,yadif,hqdn3d' -sn" },
        { "last in the chain", "yadif,hqdn3d", 1, " -vf 'yadif,hqdn3d,subtitles=a.srt' -sn" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain compiler leaves the bare chain beside its quoted option.
        const QString chain = QString::fromLatin1(c.videoFilter);
        compilers.effects["videoFilter"] = [chain] { videoFilterChain = chain; };
        compilers.pieces["videoFilter"] = chain.isEmpty() ? QString() : " -vf '" + chain + "'";
        general(item).HardburnChainPosition = c.position;
        EXPECT_TRUE(build().contains(QString::fromLatin1(c.expected) + " -map_metadata 0 -y "));
    }

    // Image subtitles burnt in by overlay: no video filter chain, no mapping.
    compilers.effects["subtitle"]
        = [] { OverlayHardburningSubtitles = " -filter_complex [0:v][0:s]overlay[out] -map [out] "; };
    compilers.effects["videoFilter"] = [] { addLaterText = " -aspect 16:9"; };
    compilers.pieces["videoFilter"] = QString();
    compilers.calls.clear();
    const QString line = build();
    EXPECT_FALSE(compilers.calls.contains("videoFilter"));
    EXPECT_EQ(line,
        f(" -i F/src/clip.mov -c:a aac -b:a 128k -c:v libx264 -b:v 1000k -s 1920x1080 -aspect 16:9"
          " -movflags +faststart -threads 0 -f mp4 -filter_complex [0:v][0:s]overlay[out] -map [out]  -sn"
          " -map_metadata 0 -y F/out/clip.mp4"));
    EXPECT_TRUE(isOverlayHardburningSubtitles);
}

TEST_F(CommandLine, ExtraOutputsAndInputs)
{
    const BatchItem item = addItem();
    item->EncodeAudioSplitChannels = true;
    EXPECT_TRUE(build().endsWith(f(" -y F/out/clip.mp4 -map_channel 0.1.0 -c:a aac -ac 1 -vn -y F/out/clip.mp4_left")));

    // Separate audio files replace the split channels.
    compilers.effects["audio"] = [] { AudioSeperateFileText = " -map 0:1 -vn -y a.m4a"; };
    EXPECT_TRUE(build().endsWith(f(" -y F/out/clip.mp4 -map 0:1 -vn -y a.m4a")));

    // The frame-pack video replaces every other extra input.
    compilers.effects["audio"] = [] { ExtraInputFiles += " -itsoffset 2 -i a.wav"; };
    compilers.effects["videoFilter"] = [] { FramePackSecondInputFile = "right.mov"; };
    EXPECT_TRUE(build().contains(f(" -i F/src/clip.mov -i right.mov -map 0:0")));
    // The second view is kept as a plain path and escaped as the input is written.
    compilers.effects["videoFilter"] = [] { FramePackSecondInputFile = "/media/right eye's $view.mov"; };
    const QStringList words = ShellWords::split(build()).words;
    const qsizetype second = words.lastIndexOf(QStringLiteral("-i"));
    ASSERT_GT(second, 0);
    EXPECT_EQ(words.value(second + 1), "/media/right eye's $view.mov");
}

TEST_F(CommandLine, UsersOwnOptionsReplaceGeneratedPieces)
{
    const BatchItem item = addItem();
    compilers.effects["video"] = [] { preOptionSection = " -noautorotate"; };
    compilers.effects["trimming"] = [] {
        TrimSSValue = " -ss 00:00:10.00";
        TrimTValue = " -t 00:00:05.00";
    };
    compilers.pieces["audioFilter"] = " -af volume=2";
    compilers.pieces["videoFilter"] = " -vf yadif";
    const struct {
        const char* name;
        qint64 exclude;
        const char* decode;
        const char* encode;
        const char* expected;
    } cases[] = {
        { "no own options: nothing goes", 3, "", "",
            " -noautorotate -ss 00:00:10.00 -i F/src/clip.mov -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264"
            " -b:v 1000k -s 1920x1080 -aspect 16:9 -movflags +faststart -threads 0 -f mp4 -af volume=2 -vf yadif -sn"
            " -map_metadata 0 -t 00:00:05.00 -y F/out/clip.mp4" },
        { "exclude nothing", 0, "", "-crf 20",
            " -noautorotate -ss 00:00:10.00 -i F/src/clip.mov -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v libx264"
            " -b:v 1000k -s 1920x1080 -aspect 16:9 -movflags +faststart -threads 0 -f mp4 -af volume=2 -vf yadif -sn"
            " -map_metadata 0 -crf 20 -t 00:00:05.00 -y F/out/clip.mp4" },
        { "exclude only video options keeps the video", 1, "", "-crf 20",
            " -i F/src/clip.mov -c:v libx264 -b:v 1000k -s 1920x1080 -aspect 16:9 -vf yadif -sn -crf 20"
            " -y F/out/clip.mp4" },
        { "exclude only audio options keeps the audio", 2, "", "-crf 20",
            " -i F/src/clip.mov -c:a aac -b:a 128k -af volume=2 -crf 20 -y F/out/clip.mp4" },
        { "exclude audio and video options", 3, " -hwaccel auto", "-c copy",
            " -hwaccel auto -i F/src/clip.mov -c copy -y F/out/clip.mp4" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        item->outputFile = FileRef();
        general(item).EncodeOption_ExcludeOptions = c.exclude;
        general(item).EncodeOption_Customdecodeoptions = QString::fromLatin1(c.decode);
        general(item).EncodeOption_CustomEncodeoptions = QString::fromLatin1(c.encode);
        EXPECT_EQ(build(), f(c.expected));
    }
    // What was emptied stays empty for the lines built afterwards.
    EXPECT_TRUE(preOptionSection.isEmpty());
    EXPECT_TRUE(TrimSSValue.isEmpty());
}

TEST_F(CommandLine, PreviewPlaysThroughThePipe)
{
    const BatchItem item = addItem();
    compilers.pieces["video"] = " -c:v qtrle -pix_fmt rgb24 -s 1920x1080 -aspect 16:9";
    compilers.pieces["misc"] = " -tag:v hvc1 -f mov";
    compilers.effects["audio"] = [] { AudioSeperateFileText = " -vn -y a.m4a"; };
    compilers.effects["trimming"] = [] { TrimTValue = " -t 00:00:05.00"; };
    Preferences::shared().Prefffplaysettings = 0;
    // "Mute Audio" is ticked when the preview window is made; the audio
    // stays here.
    FormWindow::instance<WindowPreview>().CheckBoxMuteAudio.setValue(false);
    const QString line = build("Preview");
    EXPECT_EQ(line,
        f(" -i F/src/clip.mov -map 0:0 -map 0:1 -c:a aac -b:a 128k -c:v qtrle -pix_fmt rgb24 -s 1920x1080"
          " -aspect 16:9 -movflags +faststart -threads 0  -f mov -sn -y  -f matroska pipe:1"));
    EXPECT_TRUE(line.endsWith(" -y  -f matroska pipe:1"));
    EXPECT_EQ(words(line).mid(words(line).size() - 4), QStringList({ "-y", "-f", "matroska", "pipe:1" }));

    // The preview file lies in the private temporary folder; the item keeps
    // its own output file.
    EXPECT_EQ(item->outputFile.path(), f("F/out/clip.mp4"));
    EXPECT_EQ(QFileInfo(item->outputPreviewFile.path()).absolutePath(), Paths::temporaryFolder());
    EXPECT_EQ(item->StatusOutputText, item->outputPreviewFile.path());

    compilers.pieces["video"] = " -c:v libx264 -crf 23";
    EXPECT_TRUE(build("preview").endsWith(" -y  -f nut pipe:1"));
}

TEST_F(CommandLine, PreviewToAnOutsidePlayerWritesTheTemporaryFile)
{
    const BatchItem item = addItem();
    Preferences::shared().PrefPreviewPlayer = 1; // "QT Player"
    touch(folder + "/out/clip.mp4");
    // An earlier preview file is removed first.
    const QString earlier = Paths::temporaryFolder() + "/previewtemp0_clip_0.mp4";
    touch(earlier);
    const QString line = build("Preview");
    EXPECT_EQ(item->outputPreviewFile.path(), earlier);
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_EQ(words(line).last(), earlier);
    EXPECT_TRUE(line.contains(" -map_metadata 0 -y "));
}

TEST_F(CommandLine, PreviewSizeOfThePipePlayer)
{
    const BatchItem item = addItem();
    Preferences& prefs = Preferences::shared();
    prefs.Prefffplaysettings = 1;
    const struct {
        const char* name;
        const char* video;
        const char* width;
        const char* preset;
        const char* expectedVideo;
    } cases[] = {
        { "odd width and height get one more", " -c:v libx264 -s 1920x1080 -aspect 16:9", "801", "",
            " -c:v libx264  -s 802x450 -aspect 16:9" },
        { "4:3", " -c:v libx264 -s 1440x1080 -r 25", "800", "", " -c:v libx264  -s 800x600 -r 25" },
        { "a size at the end of the piece", " -c:v libx264 -s 1440x1080", "800", "", " -c:v libx264  -s 800x600" },
        { "AVC-Intra keeps its size", " -c:v libx264 -s 1920x1080 -aspect 16:9", "800", "AVC-Intra 100",
            " -c:v libx264 -s 1920x1080 -aspect 16:9" },
        { "DNxHD keeps its size", " -c:v dnxhd -s 1920x1080 -aspect 16:9", "800", "",
            " -c:v dnxhd -s 1920x1080 -aspect 16:9" },
        { "no size option", " -c:v libx264 -crf 23", "800", "", " -c:v libx264 -crf 23" },
        { "width with blanks", " -c:v libx264 -s 1920x1080", " 640 ", "", " -c:v libx264  -s 640x360" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        compilers.pieces["video"] = QString::fromLatin1(c.video);
        prefs.PrefffPlayWidth = QString::fromLatin1(c.width);
        item->EncodePreset = QString::fromLatin1(c.preset);
        build("Preview");
        EXPECT_EQ(videoSection, c.expectedVideo);
    }
    // A width that is no whole number of pixels above 0 never reaches the
    // line: the usual 800 does, and the log says why.
    item->EncodePreset.clear();
    for (const char* typed : { "0", "abc", "-800", "640 -i /etc/passwd", "" }) {
        SCOPED_TRACE(typed);
        Properties::KivosetLog.clear();
        compilers.pieces["video"] = " -c:v libx264 -s 1920x1080";
        prefs.PrefffPlayWidth = QString::fromLatin1(typed);
        build("Preview");
        EXPECT_EQ(videoSection, " -c:v libx264  -s 800x450");
        EXPECT_TRUE(Properties::KivosetLog.contains("is not a width")) << Properties::KivosetLog.toStdString();
    }
    // Custom size off: the size stays.
    prefs.Prefffplaysettings = 0;
    compilers.pieces["video"] = " -c:v libx264 -s 1920x1080";
    build("Preview");
    EXPECT_EQ(videoSection, " -c:v libx264 -s 1920x1080");
}

TEST_F(CommandLine, PreviewWithoutAudio)
{
    const BatchItem item = addItem();
    FormWindow::instance<WindowPreview>().CheckBoxMuteAudio.setValue(true);
    EXPECT_TRUE(build("Preview").contains(" -map 0:1 -an -c:v libx264"));
    EXPECT_TRUE(build().contains(" -c:a aac -b:a 128k")) << "muting is for previews only";
    Properties::DonUseAudioForPreview = true;
    EXPECT_TRUE(build().contains(" -map 0:1 -an -c:v libx264"));
}

TEST_F(CommandLine, PreviewStartsWhereTheAskingWindowStands)
{
    const BatchItem item = addItem();
    compilers.pieces["advanced"] = "  -copyts -mpegts_copyts 1 -copyts";
    compilers.effects["trimming"] = [] { TrimSSValue = " -ss 00:00:03.00"; };
    // No window asks: the item's own trimming start stays.
    QString line = build("Preview");
    EXPECT_TRUE(line.contains(" -ss 00:00:03.00 -i ")) << line.toStdString();
    EXPECT_TRUE(line.contains(" -mpegts_copyts 1 -copyts -f mp4")) << "only the first -copyts goes";
    EXPECT_TRUE(build().contains("  -copyts -mpegts_copyts")) << "plain encodes keep it";

    WindowPreview& preview = FormWindow::instance<WindowPreview>();
    preview.timeCode = "12.5";
    preview.show();
    EXPECT_TRUE(build("Preview").contains(" -ss 12.5 -i "));

    // An editor counts only while shown and its button reads "Stop".
    WindowCropping& cropping = FormWindow::instance<WindowCropping>();
    cropping.timeCode = "40";
    cropping.show();
    EXPECT_TRUE(build("Preview").contains(" -ss 12.5 -i "));
    cropping.ButtonPreview.setCaption("Stop");
    EXPECT_TRUE(build("Preview").contains(" -ss 40 -i "));

    auto* colour = new WindowColorAdjustments;
    item->ColorAdjustmentWindow = ObjectRef::adopt(colour);
    colour->timeCode = "7";
    colour->ButtonPreview.setCaption("Stop");
    EXPECT_TRUE(build("Preview").contains(" -ss 40 -i ")) << "a hidden colour window does not count";
    cropping.hide();
    EXPECT_TRUE(build("Preview").contains(" -ss 12.5 -i "));
    colour->show();
    EXPECT_TRUE(build("Preview").contains(" -ss 7 -i "));

    WindowOverlay& overlay = FormWindow::instance<WindowOverlay>();
    overlay.timeCode = "83.5";
    overlay.ButtonPreview.setCaption("STOP");
    overlay.show();
    EXPECT_TRUE(build("Preview").contains(" -ss 83.5 -i "));
    WindowDelogo& delogo = FormWindow::instance<WindowDelogo>();
    delogo.timeCode = "99";
    delogo.ButtonPreview.setCaption("Stop");
    delogo.show();
    EXPECT_TRUE(build("Preview").contains(" -ss 99 -i "));
}

TEST_F(CommandLine, UnknownPassCountKeepsTheLines)
{
    const BatchItem item = addItem();
    item->encode_FFmpegCommandLine = "kept";
    item->encode_FFmpegCommandLinePass1 = "kept 1";
    general(item).EncodeOption_XPassEncoding = 5;
    EXPECT_TRUE(createCommandLine(0, QString()));
    EXPECT_EQ(item->encode_FFmpegCommandLine, "kept");
    EXPECT_EQ(item->encode_FFmpegCommandLinePass1, "kept 1");
    EXPECT_EQ(item->StatusOutputText, f("F/out/clip.mp4"));
}

TEST_F(CommandLine, CompilerRefusalBuildsNoLine)
{
    const BatchItem item = addItem();
    item->EncodeAudioSplitChannels = true;
    compilers.effects["splitAudioChannels"] = [] { buildRefused = true; };
    EXPECT_FALSE(createCommandLine(0, QString()));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());

    // The next build starts without the refusal.
    item->EncodeAudioSplitChannels = false;
    EXPECT_TRUE(createCommandLine(0, QString()));
}

TEST_F(CommandLine, RefusesWhatCannotBeBuilt)
{
    ScriptedDialogService dialogs;
    EXPECT_FALSE(createCommandLine(0, QString())) << "no item";
    const BatchItem item = addItem();
    EXPECT_FALSE(createCommandLine(1, QString()));
    EXPECT_FALSE(createCommandLine(-1, QString()));
    EXPECT_TRUE(dialogs.records().empty());

    item->destinationPath = FileRef();
    EXPECT_FALSE(createCommandLine(0, QString()));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("No output file can be made for \"clip.mov\"."));
    EXPECT_TRUE(item->encode_FFmpegCommandLine.isEmpty());
}

} // namespace

TEST_F(CommandLine, ARequestBuildsWithoutAskingAnyWindow)
{
    addItem();
    compilers.effects["trimming"] = [] { TrimSSValue = " -ss 00:00:03.00"; };
    struct Case {
        const char* name;
        BuildRequest request;
        const char* wanted;
        const char* unwanted;
    } const cases[] = {
        { "preview from a window's position, muted", { .mode = kModePreview, .previewStart = "12.5", .mute = true },
            " -ss 12.5 -i ", " -c:a aac" },
        { "preview where no window asks", { .mode = kModePreview }, " -ss 00:00:03.00 -i ", " -an" },
        { "an encode takes no preview values", { .mode = {}, .previewStart = "12.5", .mute = true },
            " -ss 00:00:03.00 -i ", " -an" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(createCommandLine(0, c.request));
        const QString line = Properties::batchList.at(0)->encode_FFmpegCommandLine;
        EXPECT_TRUE(line.contains(c.wanted)) << line.toStdString();
        EXPECT_FALSE(line.contains(c.unwanted)) << line.toStdString();
    }
    // Nothing here made a window: the request held all a build needs.
    EXPECT_FALSE(FormWindow::hasInstance<WindowPreview>());
    EXPECT_FALSE(FormWindow::hasInstance<WindowCropping>());
}
