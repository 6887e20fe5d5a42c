// Adding a filter through the filter menu: the passthru checks of its kind
// and the duplicate check refuse with their own messages, in that order;
// the duplicate check compares filter kinds, not parts of names.

#include "core/Preferences.h"
#include "forms/kit/FormWindow.h"
#include "forms/main/FormFunctions.h"
#include "forms/main/MainWindowForm.h"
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

namespace {

// Every path from the top of the menu to an entry that adds something.
void collectPaths(const QList<PopupMenuEntry>& entries, const QStringList& above, QList<QStringList>& paths)
{
    for (const PopupMenuEntry& entry : entries) {
        if (entry.separator)
            continue;
        const QStringList path = above + QStringList { entry.text };
        if (entry.submenu.isEmpty())
            paths << path;
        else
            collectPaths(entry.submenu, path, paths);
    }
}

} // namespace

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
    QList<QStringList> paths;
    collectPaths(menu.entries, {}, paths);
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
        Functions::showMenuFilters(0, 0);
        EXPECT_EQ(dialogs.messages(), QStringList());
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
    };
    ScriptedDialogService dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.join(u'>').toStdString() + " " + c.field);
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
