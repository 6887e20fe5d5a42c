// Adding a filter through the filter menu: the passthru checks of its kind
// and the duplicate check refuse with their own messages, in that order;
// the duplicate check compares filter kinds, not parts of names. A new filter
// starts with its kind's values, some taken from the item; kinds whose ffmpeg
// filter is missing are refused.

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
#include "forms/settings/SettingsLoaders.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/FieldList.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/ScriptedDialogService.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class FilterAddChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        Preferences::shared().PrefOpenOptionWindow = false;
        Properties::FFmpegPath = FileRef(QStringLiteral("/usr/bin/ffmpeg")); // the sidebar shows rows
        Properties::drawtextsupport = true;
        Properties::mcdeintsupport = true;
        Properties::batchList.append(std::make_shared<batchObject>());
        Properties::selectedBatch = 0;
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Properties::resetToProgramStart();
    }
};

const QString kNoVideo = QStringLiteral("There is no Video stream.\n\nVideo filters can only be applied to Video streams.");
const QString kVideoCopied
    = QStringLiteral("Video Passthru is enabled.\n\nVideo filters do not work when video passthru is enabled.");
const QString kNoAudio = QStringLiteral("There is no audio stream.\n\nAudio filters can only be applied to audio streams.");
const QString kAudioCopied
    = QStringLiteral("Audio Passthru is enabled.\n\nAudio filters do not work when audio passthru is enabled.");

} // namespace

TEST_F(FilterAddChecksTest, ChecksRefuseWithTheirMessagesInOrder)
{
    struct Case {
        const char* name;
        QStringList videoCodecs;
        QStringList audioCodecs;
        QStringList filtersBefore;
        QStringList menu;
        QString message; // empty: the filter is added without a word
    };
    const QStringList video { "Add Video Filter" };
    const QStringList audio { "Add Audio Filter" };
    const Case cases[] {
        { "no video stream", {}, { "AAC" }, {}, video + QStringList { "Scale" }, kNoVideo },
        { "video copied, any letter case", { "passthru" }, {}, {}, video + QStringList { "Scale" }, kVideoCopied },
        // The passthru check comes first, before the duplicate check.
        { "copied and a duplicate", { "PassThru" }, {}, { "Scale" }, video + QStringList { "Scale" }, kVideoCopied },
        { "no audio stream", { "H264" }, {}, {}, audio + QStringList { "Earwax" }, kNoAudio },
        { "audio copied", { "H264" }, { "PassThru", "AAC" }, {}, audio + QStringList { "Earwax" }, kAudioCopied },
        { "only the second audio copied", {}, { "AAC", "PassThru" }, {}, audio + QStringList { "Earwax" }, {} },
        { "a duplicate", { "H264" }, {}, { "Scale" }, video + QStringList { "Scale" }, "Scale already added." },
        { "an audio duplicate", {}, { "AAC" }, { "Earwax" }, audio + QStringList { "Earwax" }, "Earwax already added." },
        { "Scale after Zscale", { "H264" }, {}, { "Zscale" }, video + QStringList { "Scale" }, {} },
        { "Telecine after Detelecine", { "H264" }, {}, { "Detelecine" }, video + QStringList { "Telecine" }, {} },
        { "Decimate after MPDecimate", { "H264" }, {}, { "MPDecimate" }, video + QStringList { "Decimate" }, {} },
        { "Normalize after Dynamic Normalizer", { "H264" }, { "AAC" }, { "Dynamic Normalizer" },
            video + QStringList { "Normalize" }, {} },
        { "Draw Text again", { "H264" }, {}, { "Draw Text" }, video + QStringList { "Draw Text" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item = Properties::batchList.at(0);
        item->EncodeVideoStreamsObjects.clear();
        item->EncodeAudioStreamsObjects.clear();
        item->EncodeFilterObjects.clear();
        for (const QString& codec : c.videoCodecs) {
            auto stream = std::make_shared<VideoObject>();
            stream->codec = codec;
            item->EncodeVideoStreamsObjects.push_back(stream);
        }
        for (const QString& codec : c.audioCodecs) {
            auto stream = std::make_shared<AudioObject>();
            stream->codec = codec;
            item->EncodeAudioStreamsObjects.push_back(stream);
        }
        for (const QString& name : c.filtersBefore) {
            auto filter = std::make_shared<FilterObject>();
            filter->filterType = name;
            filter->filterKind = FilterTables::kindText(FilterTables::info(*FilterTables::typeFromName(name)).kind);
            item->EncodeFilterObjects.push_back(filter);
        }
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();

        ScriptedDialogService dialogs;
        dialogs.answerMenu(c.menu);
        Functions::showMenuFilters(0, 0);

        const size_t added = item->EncodeFilterObjects.size() - size_t(c.filtersBefore.size());
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.messages(), QStringList());
            ASSERT_EQ(added, 1u);
            EXPECT_EQ(item->EncodeFilterObjects.back()->filterType, c.menu.last());
        } else {
            EXPECT_EQ(dialogs.messages(), QStringList { c.message });
            EXPECT_EQ(added, 0u);
        }
    }
}

TEST_F(FilterAddChecksTest, ASectionNameDoesNotMatchAFilterThatHoldsIt)
{
    const BatchItem item = Properties::batchList.at(0);
    auto filter = std::make_shared<FilterObject>();
    filter->filterType = QStringLiteral("Set Video PTS");
    filter->filterKind = QStringLiteral("Video");
    item->EncodeFilterObjects.push_back(filter);
    FormWindow::instance<MainWindowForm>().populateSettingsListbox();
    ScriptedDialogService dialogs;
    EXPECT_FALSE(Functions::checkIfAlreadyAdded(QStringLiteral("Video"), true));
    EXPECT_TRUE(Functions::checkIfAlreadyAdded(QStringLiteral("set video pts"), false));
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(FilterAddChecksTest, EveryMenuEntryAddsItsKindToAFreshItem)
{
    const BatchItem item = Properties::batchList.at(0);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");

    ScriptedDialogService dialogs;
    dialogs.answerMenu({});
    Functions::showMenuFilters(0, 0);
    ASSERT_EQ(dialogs.records().size(), 1u);
    const PopupMenuRequest menu = dialogs.records().front().menu;
    ASSERT_EQ(menu.entries.size(), 4);
    EXPECT_TRUE(menu.entries[0].separator && menu.entries[2].separator);
    const QList<QStringList> paths = ScriptedDialogService::menuPaths(menu.entries);
    QSet<QString> captions;
    int video = 0;
    for (const QStringList& path : paths) {
        captions.insert(path.last().toLower());
        video += path.first() == QLatin1String("Add Video Filter");
    }
    EXPECT_EQ(paths.size(), 91);
    EXPECT_EQ(video, 74);
    EXPECT_EQ(captions.size(), 91) << "captions name their kinds alone";
    EXPECT_TRUE(paths.contains(QStringList { "Add Video Filter", "Scale", "Scale" }));
    EXPECT_TRUE(paths.contains(QStringList { "Add Video Filter", "Set DAR" }));

    // What filterType holds where it differs from the caption.
    const QHash<QString, QString> stored { { "Negate/Invert", "Negate" },
        { "Adapt Temp Averaging Denoiser", "Ad.Temp.Averaging Denoiser" }, { "Vague Denoiser", "Vaguedenoiser" } };
    for (const QStringList& path : paths) {
        SCOPED_TRACE(path.join(u'>').toStdString());
        item->EncodeFilterObjects.clear();
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        dialogs.clear();
        dialogs.answerMenu(path);
        if (path.last() == QLatin1String("Video Stabilization"))
            dialogs.answer(DialogButton::Alternate); // no sharpening after it
        Functions::showMenuFilters(0, 0);
        EXPECT_EQ(dialogs.messages(),
            path.last() == QLatin1String("Video Stabilization")
                ? QStringList { "The use of the (un)sharp filter is recommended." }
                : QStringList());
        ASSERT_EQ(item->EncodeFilterObjects.size(), 1u);
        const FilterObject& added = *item->EncodeFilterObjects[0];
        EXPECT_EQ(added.filterType, stored.value(path.last(), path.last()));
        EXPECT_EQ(added.filterKind, path.first() == QLatin1String("Add Video Filter") ? "Video" : "Audio");
    }
}

TEST_F(FilterAddChecksTest, NewFiltersStartWithTheirKindsValues)
{
    const BatchItem item = Properties::batchList.at(0);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("PassThru");
    item->VideoResolution = QStringLiteral("320X240");
    struct Case {
        QStringList menu;
        const char* field;
        QVariant value;
    };
    const Case cases[] {
        { { "Add Video Filter", "Frames", "Decimate" }, "decimatecycle", Integer(5) },
        { { "Add Video Filter", "Frames", "Decimate" }, "decimatescthresh", Integer(15) },
        { { "Add Video Filter", "Frames", "Blackframe Detection" }, "BlackDetectPicThreshold", Integer(98) },
        { { "Add Video Filter", "Frames", "Frame Rate (by Interpolating)" }, "FramerateSceneChange", true },
        { { "Add Video Filter", "Enhanced LBG" }, "elbgSeed", Integer(-1) },
        { { "Add Video Filter", "Set Video PTS" }, "SetPTSValue", QStringLiteral("0.25*PTS [Time lapse x4]") },
        // The trimmer is added to a copied video stream as well.
        { { "Add Video Filter", "Frames", "Time Trimmer" }, "CutTimerEnd", QStringLiteral("60") },
        // A text that shows: opaque, sized, at the top left.
        { { "Add Video Filter", "Draw", "Draw Text" }, "DrawTextText", QStringLiteral("Type here your text") },
        { { "Add Video Filter", "Draw", "Draw Text" }, "DrawTextAlpha", Integer(100) },
        { { "Add Video Filter", "Draw", "Draw Text" }, "DrawTextSize", QStringLiteral("22") },
        { { "Add Video Filter", "Draw", "Draw Text" }, "DrawTextPosY", QStringLiteral("0") },
        // A scale starts at the source's size.
        { { "Add Video Filter", "Scale", "Scale" }, "ScaleWidth", Integer(320) },
        { { "Add Video Filter", "Scale", "Scale" }, "ScaleHeight", Integer(240) },
        { { "Add Video Filter", "Edit", "Rotate" }, "RotateBilinearInterpolation", true },
        { { "Add Video Filter", "Draw", "Render Timecode" }, "RenderTimeCodeStart", QStringLiteral("09:57:00:00") },
        { { "Add Video Filter", "Edit", "Deshake" }, "DeShakeWidth", QStringLiteral("-1") },
        { { "Add Video Filter", "Edit", "Deshake" }, "DeShakeContrast", Integer(125) },
        { { "Add Video Filter", "Color Adjustments", "Tonemap" }, "TonemapDesaturation", Integer(200) },
        { { "Add Video Filter", "Effects", "Gradfun" }, "GradfunRadius", Integer(1600) },
        { { "Add Video Filter", "Effects", "Edge Detect" }, "EdgeDetectHigh", Integer(19) },
        { { "Add Video Filter", "Edit", "Deblock" }, "deblockAlphaThreshold", Integer(98) },
        { { "Add Video Filter", "Edit", "Deflicker" }, "DeflickerMode", Integer(4) },
        { { "Add Video Filter", "Edit", "Deshake" }, "DeShakeLeft", QStringLiteral("-1") },
        { { "Add Video Filter", "Edit", "Deshake" }, "DeShakeEdge", Integer(3) },
        { { "Add Video Filter", "Edit", "Rotate" }, "RotateBilinearInterpolation", true },
        { { "Add Video Filter", "Edit", "Photosensitivity" }, "photosensitivityFrames", Integer(30) },
        { { "Add Audio Filter", "Audio Tempo" }, "Atempo", Integer(100) },
        { { "Add Audio Filter", "DC Shift" }, "ADCLimiter", Integer(0) },
        { { "Add Audio Filter", "Adjust Volume" }, "VolumeClipping", true },
        { { "Add Audio Filter", "Channel Mapping" }, "ChannelMappingFR", Integer(1) },
        { { "Add Audio Filter", "Dynamic Normalizer" }, "DynaudnormN", true },
        { { "Add Audio Filter", "Resample" }, "AResampleAsync", QStringLiteral("0 (no compensation is applied)") },
        { { "Add Audio Filter", "Set Audio PTS" }, "aSetPTSValue", QStringLiteral("0.25*PTS [Time lapse x4]") },
        { { "Add Video Filter", "Color Adjustments", "Tonemap" }, "TonemapDesaturation", Integer(200) },
        { { "Add Video Filter", "Color Adjustments", "Pixel Format" }, "FormatPixelFormat", QStringLiteral("yuv420p") },
        { { "Add Video Filter", "Color Adjustments", "Color Space" }, "ColorSpaceOutAll", Integer(1) },
        { { "Add Video Filter", "3D/360", "FramePack (3D)" }, "FramePackFormat", Integer(0) },
        { { "Add Video Filter", "Deinterlace/Telecine", "Bob Weaver Deinterlacing" }, "bwdifParity", Integer(2) },
        { { "Add Video Filter", "Deinterlace/Telecine", "Detelecine" }, "DeTelecinePatern", QStringLiteral("23") },
        { { "Add Video Filter", "Deinterlace/Telecine", "Telecine" }, "TelecineDecimate", true },
        { { "Add Video Filter", "Deinterlace/Telecine", "Motion-compensation Deinterlacing" }, "MCDeintQP",
            Integer(1) },
        { { "Add Video Filter", "Denoise", "Adapt Temp Averaging Denoiser" }, "atadenoiseS", Integer(33) },
        { { "Add Video Filter", "Denoise", "Vague Denoiser" }, "VaguedenoiserMethode", Integer(2) },
        { { "Add Video Filter", "Blur/Sharpen", "(Un)Sharpen" }, "UnsharpenChromaAmount", Integer(60) },
        { { "Add Video Filter", "Blur/Sharpen", "Smart Blur" }, "SmartblurChromaThreshold", Integer(30) },
        { { "Add Video Filter", "Scale", "HQ magnification/scaling" }, "hqxScale", Integer(1) },
        { { "Add Video Filter", "Effects", "Gradfun" }, "GradfunRadius", Integer(1600) },
        { { "Add Video Filter", "Effects", "Video Reverse" }, "VideoReverse", true },
        { { "Add Video Filter", "Draw", "Draw Text" }, "DrawTextFont", QStringLiteral("Arial Unicode") },
        { { "Add Video Filter", "Draw", "Render Timecode" }, "RenderTimeCodeStart", QStringLiteral("09:57:00:00") },
    };
    ScriptedDialogService dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.join(u'>').toStdString() + " " + c.field);
        item->EncodeAudioStreamsObjects.clear();
        if (c.menu.first() == QLatin1String("Add Audio Filter")) {
            item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
            item->EncodeAudioStreamsObjects[0]->codec = QStringLiteral("AAC");
        }
        item->EncodeVideoStreamsObjects[0]->codec = c.menu.last() == QLatin1String("Time Trimmer")
            ? QStringLiteral("PassThru")
            : QStringLiteral("H264");
        item->EncodeFilterObjects.clear();
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        dialogs.answerMenu(c.menu);
        Functions::showMenuFilters(0, 0);
        ASSERT_EQ(item->EncodeFilterObjects.size(), 1u);
        EXPECT_EQ(Fields::get(*item->EncodeFilterObjects[0], QString::fromLatin1(c.field)), c.value);
    }
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(FilterAddChecksTest, RatesAndSizesStartFromTheItem)
{
    struct Case {
        const char* name;
        const char* entry; // under "Add Video Filter"
        QString outputRate, sourceRate; // fps of the first output stream, VideoFPS
        QString outputSize, outputX, outputY, sourceSize; // resolution, resolutionX/Y, VideoResolution
        const char* field;
        QVariant value;
    };
    const char* const frames = "Frames";
    const Case cases[] {
        { "output rate with a label", "Frame Rate (by Interpolating)", "25fps PAL", "29.97", {}, {}, {}, {},
            "FramerateFPS", QStringLiteral("25") },
        { "output rate 0 falls back to the source", "FPS", "0", "29.97 fps", {}, {}, {}, {}, "FPS",
            QStringLiteral("29.97") },
        { "output rate a word", "FPS", "Original", "23.976", {}, {}, {}, {}, "FPS", QStringLiteral("23.976") },
        { "no rate anywhere", "Frame Rate Motion Interpolation", {}, {}, {}, {}, {}, {}, "minterpolateFPS",
            QStringLiteral("0") },
        { "no rate still sets the rest", "Frame Rate Motion Interpolation", {}, {}, {}, {}, {}, {},
            "minterpolatescdthreshold", Integer(5) },
        { "scale from the source, capital X", "Scale", {}, {}, "1280x720", "1280", "720", "1920X1080", "ScaleWidth",
            Integer(1920) },
        { "scale height", "Scale", {}, {}, {}, {}, {}, "1920X1080", "ScaleHeight", Integer(1080) },
        { "scale without x", "Scale", {}, {}, {}, {}, {}, "576", "ScaleHeight", Integer(576) },
        { "scale without size", "Scale", {}, {}, {}, {}, {}, {}, "ScaleWidth", Integer(0) },
        { "zscale, output keeps the source size", "Zscale", {}, {}, "original", "1280", "720", "1920x1080",
            "ZscaleWidth", Integer(1920) },
        { "zscale, output size ignored", "Zscale", {}, {}, "Ignore", "1280", "720", "1920X1080", "ZscaleHeight",
            Integer(1080) },
        { "zscale, output size of its own", "Zscale", {}, {}, "1280x720", "1280", "720", "1920X1080", "ZscaleHeight",
            Integer(720) },
        { "zscale, empty output size", "Zscale", {}, {}, "Custom", {}, {}, "1920X1080", "ZscaleWidth", Integer(0) },
        { "zscale filter", "Zscale", {}, {}, "Original", {}, {}, {}, "ZscaleFilter", Integer(1) },
    };
    const BatchItem item = Properties::batchList.at(0);
    auto stream = std::make_shared<VideoObject>();
    stream->codec = QStringLiteral("H264");
    item->EncodeVideoStreamsObjects.push_back(stream);
    ScriptedDialogService dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stream->fps = c.outputRate;
        item->VideoFPS = c.sourceRate;
        stream->resolution = c.outputSize;
        stream->resolutionX = c.outputX;
        stream->resolutionY = c.outputY;
        item->VideoResolution = c.sourceSize;
        item->EncodeFilterObjects.clear();
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        const QString entry = QString::fromLatin1(c.entry);
        const bool framesMenu = entry.contains(u"Frame") || entry == u"FPS";
        dialogs.answerMenu(framesMenu ? QStringList { "Add Video Filter", frames, entry }
                                      : QStringList { "Add Video Filter", "Scale", entry });
        Functions::showMenuFilters(0, 0);
        ASSERT_EQ(item->EncodeFilterObjects.size(), 1u);
        EXPECT_EQ(Fields::get(*item->EncodeFilterObjects[0], QString::fromLatin1(c.field)), c.value);
        // The item's own settings are only read.
        EXPECT_EQ(stream->fps, c.outputRate);
        EXPECT_EQ(item->VideoResolution, c.sourceSize);
    }
    EXPECT_EQ(dialogs.messages(), QStringList());
}

TEST_F(FilterAddChecksTest, ColourFiltersSetAPixelFormatOnlyWhereNoneIsChosen)
{
    const QStringList kinds[] { { "Color Adjustments", "Color Balance" }, { "Color Adjustments", "Color Curves" },
        { "Color Adjustments", "Color Histogram EQ" }, { "Effects", "Edge Detect" } };
    struct Case {
        const char* name;
        QString codec;
        QString before;
        QString after;
    };
    const Case cases[] {
        { "none chosen", "H264", {}, "YUV420P" },
        { "the video window's first row", "H264", "Default", "YUV420P" },
        { "the user's choice stays", "H264", "YUV422p10le", "YUV422p10le" },
        { "refused on passthru", "PassThru", {}, {} },
    };
    const BatchItem item = Properties::batchList.at(0);
    ScriptedDialogService dialogs;
    for (const QStringList& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(kind.last().toStdString() + ", " + c.name);
            item->EncodeVideoStreamsObjects.clear();
            for (int i = 0; i < 2; ++i) {
                auto stream = std::make_shared<VideoObject>();
                stream->codec = c.codec;
                stream->PixelFormat = c.before;
                item->EncodeVideoStreamsObjects.push_back(stream);
            }
            item->EncodeFilterObjects.clear();
            FormWindow::instance<MainWindowForm>().populateSettingsListbox();
            dialogs.answerMenu(QStringList { "Add Video Filter" } + kind);
            Functions::showMenuFilters(0, 0);
            EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->PixelFormat, c.after);
            EXPECT_EQ(item->EncodeVideoStreamsObjects[1]->PixelFormat, c.before) << "the second stream keeps its own";
            EXPECT_EQ(item->EncodeFilterObjects.size(), c.codec == u"PassThru" ? 0u : 1u);
        }
    }
}

TEST_F(FilterAddChecksTest, StabilisationOffersASharpeningFilterAfterIt)
{
    const BatchItem item = Properties::batchList.at(0);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    const QStringList menu { "Add Video Filter", "Edit", "Video Stabilization" };
    for (const DialogButton answer : { DialogButton::Action, DialogButton::Alternate }) {
        SCOPED_TRACE(int(answer));
        item->EncodeFilterObjects.clear();
        // A sharpening filter already there does not stop the second one.
        auto sharpen = std::make_shared<FilterObject>();
        sharpen->filterKind = QStringLiteral("Video");
        sharpen->filterType = QStringLiteral("(Un)Sharpen");
        item->EncodeFilterObjects.push_back(sharpen);
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        ScriptedDialogService dialogs;
        dialogs.answerMenu(menu);
        dialogs.answer(answer);
        Functions::showMenuFilters(0, 0);
        ASSERT_EQ(dialogs.records().size(), 2u);
        const auto& question = dialogs.records()[1];
        EXPECT_EQ(question.message, "The use of the (un)sharp filter is recommended.");
        EXPECT_EQ(question.dialog.explanation, "The video stabilization filter can introduce soft blurness.\n"
                                                "The use of the (un)sharp filter can help reducing this.");
        EXPECT_EQ(question.dialog.actionCaption, "Add (Un)sharp filter");
        EXPECT_EQ(question.dialog.alternateCaption, "Do not add");
        EXPECT_TRUE(question.dialog.alternateVisible);
        EXPECT_FALSE(question.dialog.cancelVisible);
        EXPECT_EQ(question.dialog.icon, DialogIcon::Caution);

        const auto& chain = item->EncodeFilterObjects;
        ASSERT_EQ(chain.size(), answer == DialogButton::Action ? 3u : 2u);
        const FilterObject& stabilise = *chain[1];
        EXPECT_EQ(stabilise.filterType, "Video Stabilization");
        EXPECT_EQ(stabilise.VidStabAccuracy, 15);
        EXPECT_EQ(stabilise.VidStabMaxangle, -1);
        EXPECT_EQ(stabilise.VidStabZoom, 100);
        EXPECT_EQ(stabilise.VidStabInterpol, 2);
        if (answer != DialogButton::Action)
            continue;
        const FilterObject& added = *chain[2];
        EXPECT_EQ(added.filterType, "(Un)Sharpen");
        EXPECT_EQ(added.filterKind, "Video");
        const Integer values[] { added.Unsharpenlumamsizex, added.Unsharpenlumamsizey, added.UnsharpenLumaAmount,
            added.UnsharpenChromamsizex, added.UnsharpenChromamsizey, added.UnsharpenChromaAmount };
        EXPECT_EQ(std::vector<Integer>(std::begin(values), std::end(values)),
            (std::vector<Integer> { 5, 5, 80, 3, 3, 40 }));
    }
}

TEST_F(FilterAddChecksTest, FiltersThisFFmpegLacksAreRefusedAtTheMenu)
{
    const QString noDrawtext = QStringLiteral("The selected FFmpeg version does not support the DrawText video filter.\n\n");
    struct Case {
        const char* name;
        QStringList menu;
        QString codec;
        QString message;
    };
    const Case cases[] {
        { "draw text", { "Add Video Filter", "Draw", "Draw Text" }, "H264",
            noDrawtext
                + "If you want to draw text, you need to install a FFmpeg version that support the video DrawText "
                  "filter." },
        // The capability comes first: no passthru message follows.
        { "timecode on a copied stream", { "Add Video Filter", "Draw", "Render Timecode" }, "PassThru",
            noDrawtext
                + "If you want to Render Timecode, you need to install a FFmpeg version that support the video "
                  "DrawText filter." },
        { "motion-compensation deinterlacing",
            { "Add Video Filter", "Deinterlace/Telecine", "Motion-compensation Deinterlacing" }, "H264",
            "The selected FFmpeg version does not support the mcdeint video filter.\n\nIf you want "
            "Motion-compensation Deinterlacing, you need to install a FFmpeg version that supports the video "
            "mcdeint filter." },
    };
    Properties::drawtextsupport = false;
    Properties::mcdeintsupport = false;
    const BatchItem item = Properties::batchList.at(0);
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->EncodeVideoStreamsObjects[0]->codec = c.codec;
        item->EncodeFilterObjects.clear();
        FormWindow::instance<MainWindowForm>().populateSettingsListbox();
        ScriptedDialogService dialogs;
        dialogs.answerMenu(c.menu);
        Functions::showMenuFilters(0, 0);
        EXPECT_EQ(dialogs.messages(), QStringList { c.message });
        EXPECT_TRUE(item->EncodeFilterObjects.empty());
    }
    // Kinds whose filter is there are added as ever.
    item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
    ScriptedDialogService dialogs;
    dialogs.answerMenu({ "Add Video Filter", "Deinterlace/Telecine", "Yadif" });
    Functions::showMenuFilters(0, 0);
    EXPECT_EQ(item->EncodeFilterObjects.size(), 1u);
}
