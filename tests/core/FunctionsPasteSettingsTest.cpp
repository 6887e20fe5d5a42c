#include "core/Functions.h"
#include "model/Properties.h"

#include "support/FieldFill.h"
#include "support/TaggedItems.h"

#include <gtest/gtest.h>

using FieldFill::differingFields;
using FieldFill::setEveryField;
using TaggedItems::Section;

namespace {

class PasteSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override { Properties::resetToProgramStart(); }

    // Puts a source item (index 0) and a target item (index 1) in the batch list.
    void makeItems(const TaggedItems::Counts& source, const TaggedItems::Counts& target)
    {
        Properties::batchList.clear();
        Properties::batchList << TaggedItems::makeTaggedItem(QStringLiteral("S"), source)
                              << TaggedItems::makeTaggedItem(QStringLiteral("T"), target);
    }
    batchObject& source() { return *Properties::batchList[0]; }
    batchObject& target() { return *Properties::batchList[1]; }
};

TEST_F(PasteSettingsTest, EachSectionArrayFollowsItsRule)
{
    struct Case {
        const char* name;
        TaggedItems::Counts source; // video, audio, filter, subtitle, metadata, chapters
        TaggedItems::Counts target;
        TaggedItems::ArrayTags expected;
    };
    const Case cases[] = {
        { "one element onto three", { 1, 1, 1, 1, 1, 1 }, { 1, 3, 3, 3, 1, 0 },
            { "S0", "S0", "S0,T1,T2", "S0,T1,T2", "S0", "" } },
        { "three elements onto one", { 2, 3, 3, 3, 0, 0 }, { 1, 1, 1, 1, 1, 1 },
            { "S0", "S0,S1,S2", "S0,S1,S2", "S0,S1,S2", "", "" } },
        { "a source without sections", { 0, 0, 0, 0, 0, 0 }, { 1, 2, 2, 2, 1, 1 },
            { "T0", "", "T0,T1", "T0,T1", "", "" } },
        { "onto an audio-only item", { 2, 1, 0, 0, 1, 0 }, { 0, 1, 0, 0, 0, 0 }, { "", "S0", "", "", "S0", "" } },
        { "chapters on both sides", { 1, 2, 0, 0, 0, 1 }, { 1, 2, 0, 0, 0, 1 }, { "S0", "S0,S1", "", "", "", "T0" } },
        { "equal counts", { 1, 2, 2, 2, 1, 0 }, { 1, 2, 2, 2, 1, 0 }, { "S0", "S0,S1", "S0,S1", "S0,S1", "S0", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeItems(c.source, c.target);
        ASSERT_TRUE(Functions::cloneBatchList(0, 1));
        TaggedItems::expectTags(target(), c.expected);
        EXPECT_EQ(TaggedItems::mainTags(target()), QStringLiteral("S0,S0"));
        EXPECT_FALSE(TaggedItems::sharesSectionObjects(target(), source()));
    }
}

TEST_F(PasteSettingsTest, TheSettingsFieldsCropMarginsAndStreamLinesTravel)
{
    makeItems({ 1, 1, 0, 0, 0, 0 }, { 1, 1, 0, 0, 0, 0 });
    setEveryField(source(), 1);
    setEveryField(target(), 2);
    target().PlayTime = QStringLiteral("10:00:00.00");
    source().EncodeTrimmingStart = QStringLiteral("00:00:10");
    source().EncodeTrimmingStop = QStringLiteral("00:00:20");
    batchObject before;
    setEveryField(before, 2);
    before.PlayTime = target().PlayTime;

    ASSERT_TRUE(Functions::cloneBatchList(0, 1));

    const QStringList pasteOnly = { "AudioStreams", "SubtitlesStreams", "VideoCropBottom", "VideoCropLeft",
        "VideoCropRight", "VideoCropTop", "VideoCropValuesKnown", "VideoStreams" };
    QStringList changed = differingFields(target(), before);
    QStringList expected = pasteOnly;
    for (const auto& row : batchObject::fields())
        if (row.info.travels)
            expected << QString::fromLatin1(row.info.name);
    changed.sort();
    expected.sort();
    EXPECT_EQ(changed.size(), 25);
    EXPECT_EQ(changed, expected);
    for (const QString& name : expected)
        EXPECT_EQ(Fields::get(target(), name), Fields::get(source(), name)) << name.toStdString();
}

TEST_F(PasteSettingsTest, TrimmingBeyondTheTargetsDurationIsPulledBack)
{
    struct Case {
        const char* name;
        const char* duration; // the target's PlayTime
        const char* start; // pasted
        const char* stop; // pasted
        const char* expectedStart;
        const char* expectedStop;
    };
    const Case cases[] = {
        { "start and end beyond", "00:00:30.00", "00:00:45", "00:01:00", "00:00:00", "00:00:30" },
        { "end equal to the whole seconds stays", "00:01:23.45", "00:02:00", "00:01:23", "00:00:00", "00:01:23" },
        { "end a second beyond", "00:01:23.45", "00:00:10", "00:01:24", "00:00:10", "00:01:23" },
        { "within the duration", "01:00:00.00", "00:10:00", "00:20:00", "00:10:00", "00:20:00" },
        { "empty times stay empty", "00:01:23.45", "", "", "", "" },
        { "no duration known", "N/A", "00:00:05", "00:00:10", "00:00:00", "" },
        { "no duration from the mediainfo import", "    N/A", "00:00:05", "00:00:10", "00:00:00", "" },
        { "zero times on an unknown duration", "", "00:00:00", "00:00:00", "00:00:00", "00:00:00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeItems({ 1, 1, 0, 0, 0, 0 }, { 1, 1, 0, 0, 0, 0 });
        target().PlayTime = QString::fromLatin1(c.duration);
        source().EncodeTrimming = true;
        source().EncodeTrimmingStart = QString::fromLatin1(c.start);
        source().EncodeTrimmingStop = QString::fromLatin1(c.stop);
        source().EncodeTrimmingLength = QStringLiteral("00:00:15");
        source().EncodeTrimmingStartFrame = QStringLiteral("12");
        source().EncodeTrimmingStopFrame = QStringLiteral("05");
        ASSERT_TRUE(Functions::cloneBatchList(0, 1));
        EXPECT_EQ(target().EncodeTrimmingStart, QString::fromLatin1(c.expectedStart));
        EXPECT_EQ(target().EncodeTrimmingStop, QString::fromLatin1(c.expectedStop));
        // Length and frames keep the pasted values, the duration is the target's own.
        EXPECT_TRUE(target().EncodeTrimming);
        EXPECT_EQ(target().EncodeTrimmingLength, QStringLiteral("00:00:15"));
        EXPECT_EQ(target().EncodeTrimmingStartFrame, QStringLiteral("12"));
        EXPECT_EQ(target().EncodeTrimmingStopFrame, QStringLiteral("05"));
        EXPECT_EQ(target().PlayTime, QString::fromLatin1(c.duration));
        // The source keeps its own times.
        EXPECT_EQ(source().EncodeTrimmingStart, QString::fromLatin1(c.start));
    }
}

TEST_F(PasteSettingsTest, PastingAnItemOntoItselfOnlyDropsWhatCopiesLeaveBehind)
{
    makeItems({ 1, 2, 1, 1, 1, 1 }, { 0, 0, 0, 0, 0, 0 });
    batchObject& item = source();
    item.PlayTime = QStringLiteral("00:10:00.00");
    item.EncodeTrimmingStart = QStringLiteral("00:01:00");
    item.EncodeContainer = QStringLiteral("MKV");
    item.EncodeAudioStreamsObjects[1]->EncodeAudioSaveSeperateMapping = QStringLiteral(" -map 0:a:1");
    item.EncodeFilterObjects[0]->CropTop = 8;
    item.EncodeFilterObjects[0]->CropMode = 2;
    const auto oldAudio = item.EncodeAudioStreamsObjects[0];

    ASSERT_TRUE(Functions::cloneBatchList(0, 0));

    EXPECT_EQ(item.EncodeTrimmingStart, QStringLiteral("00:01:00"));
    EXPECT_EQ(item.EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(TaggedItems::tags(item, Section::Audio), QStringLiteral("S0,S1"));
    EXPECT_EQ(TaggedItems::tags(item, Section::Chapters), QStringLiteral("S0"));
    EXPECT_NE(item.EncodeAudioStreamsObjects[0], oldAudio);
    EXPECT_EQ(item.EncodeAudioStreamsObjects[1]->EncodeAudioSaveSeperateMapping, QString());
    EXPECT_EQ(item.EncodeFilterObjects[0]->CropTop, 0);
    EXPECT_EQ(item.EncodeFilterObjects[0]->CropMode, 2);
}

TEST_F(PasteSettingsTest, ChangingThePastedSettingsLeavesTheSource)
{
    makeItems({ 1, 1, 1, 1, 1, 0 }, { 1, 1, 1, 1, 0, 0 });
    source().EncodeAudioStreamsObjects[0]->bitrate = QStringLiteral("192");
    ASSERT_TRUE(Functions::cloneBatchList(0, 1));
    target().EncodeAudioStreamsObjects[0]->bitrate = QStringLiteral("320");
    target().EncodeMetadataObjects[0]->Title = QStringLiteral("Other");
    target().EncodeGeneralObject[0]->EncodeOption_Brand = QStringLiteral("isom");
    EXPECT_EQ(source().EncodeAudioStreamsObjects[0]->bitrate, QStringLiteral("192"));
    EXPECT_EQ(source().EncodeMetadataObjects[0]->Title, QStringLiteral("S0"));
    EXPECT_EQ(source().EncodeGeneralObject[0]->EncodeOption_Brand, QStringLiteral("S0"));
}

TEST_F(PasteSettingsTest, RefusedPastesChangeNothing)
{
    struct Case {
        const char* name;
        Integer sourceIndex;
        Integer targetIndex;
        void (*prepare)(batchObject& target);
        const char* logged; // nullptr: nothing logged
    };
    const Case cases[] = {
        { "no item copied", -1, 1, nullptr, nullptr },
        { "copied item removed since", 2, 1, nullptr, nullptr },
        { "target beyond the list", 0, 2, nullptr, nullptr },
        { "target without general settings", 0, 1, [](batchObject& t) { t.EncodeGeneralObject.clear(); }, nullptr },
        { "target converting", 0, 1, [](batchObject& t) { t.setConverting(true); },
            "Settings not pasted, the file is converting : /media/target.mov" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeItems({ 1, 1, 1, 0, 0, 0 }, { 1, 2, 0, 0, 0, 0 });
        source().EncodeContainer = QStringLiteral("MKV");
        target().EncodeContainer = QStringLiteral("MP4");
        target().sourcePath = FileRef("/media/target.mov");
        if (c.prepare)
            c.prepare(target());
        Properties::KivosetLog.clear();

        EXPECT_FALSE(Functions::cloneBatchList(c.sourceIndex, c.targetIndex));
        EXPECT_EQ(target().EncodeContainer, QStringLiteral("MP4"));
        EXPECT_EQ(TaggedItems::tags(target(), Section::Audio), QStringLiteral("T0,T1"));
        if (c.logged)
            EXPECT_TRUE(Properties::KivosetLog.contains(QString::fromLatin1(c.logged)))
                << Properties::KivosetLog.toStdString();
        else
            EXPECT_EQ(Properties::KivosetLog, QString());
    }
}

} // namespace
