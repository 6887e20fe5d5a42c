#include "model/SettingsClone.h"
#include "model/Properties.h"

#include "support/FieldFill.h"
#include "support/TaggedItems.h"

#include <gtest/gtest.h>

using namespace SettingsClone;
using FieldFill::differingFields;
using FieldFill::setEveryField;

namespace {

// ---- Section copies, every class through one set of tests ----------------------

// The copy function of a class, how many fields it carries when every field
// is set, and the fields it leaves at their initial values.
template <class T> struct CopyOf;

template <> struct CopyOf<GeneralObject> {
    static auto copy(const GeneralObject& s) { return cloneGeneralObject(s); }
    static constexpr int kCarried = 39;
    static QStringList leftBehind() { return {}; }
};
template <> struct CopyOf<VideoObject> {
    static auto copy(const VideoObject& s) { return cloneVideoObject(s); }
    static constexpr int kCarried = 25;
    static QStringList leftBehind() { return {}; }
};
template <> struct CopyOf<AudioObject> {
    static auto copy(const AudioObject& s) { return cloneAudioObject(s); }
    static constexpr int kCarried = 15;
    static QStringList leftBehind() { return { "EncodeAudioSaveSeperateMapping" }; }
};
template <> struct CopyOf<SubtitleObject> {
    static auto copy(const SubtitleObject& s) { return cloneSubtitleObject(s); }
    static constexpr int kCarried = 28;
    static QStringList leftBehind() { return {}; }
};
template <> struct CopyOf<MetadataObject> {
    static auto copy(const MetadataObject& s) { return cloneMetadataObject(s); }
    static constexpr int kCarried = 30;
    static QStringList leftBehind() { return {}; }
};
// Every field set means the colours come from the source file, so the five
// colour fields stay behind as well.
template <> struct CopyOf<AdvancedObject> {
    static auto copy(const AdvancedObject& s) { return cloneAdvancedObject(s); }
    static constexpr int kCarried = 379;
    static QStringList leftBehind()
    {
        return { "EncodeOption_chromasamplelocation", "EncodeOption_ColorPrimaries", "EncodeOption_ColorRange",
            "EncodeOption_ColorSpace", "EncodeOption_ColorTransfert", "EncodeOption_VP8Sharpness" };
    }
};
template <> struct CopyOf<FilterObject> {
    static auto copy(const FilterObject& s) { return cloneFilterObject(s); }
    static constexpr int kCarried = 498;
    static QStringList leftBehind() { return { "CropBottom", "CropLeft", "CropRight", "CropTop" }; }
};

template <class T> class SectionCopyTest : public ::testing::Test {
};
using SectionClasses = ::testing::Types<GeneralObject, VideoObject, AudioObject, SubtitleObject, MetadataObject,
    AdvancedObject, FilterObject>;
TYPED_TEST_SUITE(SectionCopyTest, SectionClasses);

TYPED_TEST(SectionCopyTest, CarriesEveryFieldButTheNamedOnes)
{
    using T = TypeParam;
    T source;
    setEveryField(source, 1);
    const auto copy = CopyOf<T>::copy(source);
    ASSERT_NE(copy.get(), &source);

    QStringList leftBehind = differingFields(*copy, source);
    leftBehind.sort(Qt::CaseInsensitive);
    QStringList expected = CopyOf<T>::leftBehind();
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(leftBehind, expected);
    EXPECT_EQ(int(T::fields().size()) - leftBehind.size(), CopyOf<T>::kCarried);

    // What stays behind keeps the value of a new object, not the source's.
    const T initial;
    for (const QString& name : leftBehind) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Fields::get(*copy, name), Fields::get(initial, name));
    }
}

TYPED_TEST(SectionCopyTest, SharesFileReferencesAndPictures)
{
    using T = TypeParam;
    T source;
    setEveryField(source, 1);
    const auto copy = CopyOf<T>::copy(source);
    for (const auto& row : T::fields()) {
        if (row.info.type != FieldType::FileRef && row.info.type != FieldType::Picture)
            continue;
        SCOPED_TRACE(row.info.name);
        EXPECT_TRUE(FieldFill::sharesValue(row, *copy, source));
    }
}

TYPED_TEST(SectionCopyTest, CopyAndSourceChangeIndependently)
{
    using T = TypeParam;
    T reference;
    setEveryField(reference, 1);

    // Changing every field of the copy leaves the source alone ...
    T source;
    setEveryField(source, 1);
    const auto copy = CopyOf<T>::copy(source);
    setEveryField(*copy, 2);
    EXPECT_EQ(differingFields(source, reference), QStringList());

    // ... and changing the source leaves a copy made before.
    const auto kept = CopyOf<T>::copy(source);
    setEveryField(source, 2);
    EXPECT_EQ(differingFields(*kept, *CopyOf<T>::copy(reference)), QStringList());
}

TYPED_TEST(SectionCopyTest, CopiesOfNewObjectsAndOfCopiesAreAlike)
{
    using T = TypeParam;
    const T initial;
    EXPECT_EQ(differingFields(*CopyOf<T>::copy(initial), initial), QStringList());

    T source;
    setEveryField(source, 1);
    const auto first = CopyOf<T>::copy(source);
    EXPECT_EQ(differingFields(*CopyOf<T>::copy(*first), *first), QStringList());
}

// ---- The named exceptions --------------------------------------------------------

TEST(SectionCopy, ClassInitialisersDoNotSurviveIntoACopy)
{
    VideoObject video;
    video.videoquality = 0;
    EXPECT_EQ(cloneVideoObject(video)->videoquality, 0);

    MetadataObject metadata;
    metadata.TitleKeyName.clear();
    EXPECT_EQ(cloneMetadataObject(metadata)->TitleKeyName, QString());

    SubtitleObject subtitle;
    subtitle.HardburnForceSize.clear();
    EXPECT_EQ(cloneSubtitleObject(subtitle)->HardburnForceSize, QString());

    FilterObject filter;
    filter.filterEnabled = false;
    filter.filterKind = QStringLiteral("Video");
    filter.filterType = QStringLiteral("Crop");
    const auto filterCopy = cloneFilterObject(filter);
    EXPECT_FALSE(filterCopy->filterEnabled);
    EXPECT_EQ(filterCopy->filterKind, filter.filterKind);
    EXPECT_EQ(filterCopy->filterType, filter.filterType);
}

TEST(SectionCopy, AdvancedColoursTravelOnlyWhenNotTakenFromTheSource)
{
    struct Case {
        const char* name;
        bool useSource;
        Integer expected; // in each of the five colour fields of the copy
    };
    const Case cases[] = {
        { "colours from the source file", true, 0 },
        { "colours chosen by hand", false, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdvancedObject source;
        source.EncodeOption_ColorUseSource = c.useSource;
        source.EncodeOption_ColorPrimaries = 3;
        source.EncodeOption_ColorTransfert = 3;
        source.EncodeOption_ColorSpace = 3;
        source.EncodeOption_ColorRange = 3;
        source.EncodeOption_chromasamplelocation = 3;
        const auto copy = cloneAdvancedObject(source);
        EXPECT_EQ(copy->EncodeOption_ColorUseSource, c.useSource);
        EXPECT_EQ(copy->EncodeOption_ColorPrimaries, c.expected);
        EXPECT_EQ(copy->EncodeOption_ColorTransfert, c.expected);
        EXPECT_EQ(copy->EncodeOption_ColorSpace, c.expected);
        EXPECT_EQ(copy->EncodeOption_ColorRange, c.expected);
        EXPECT_EQ(copy->EncodeOption_chromasamplelocation, c.expected);
    }
}

TEST(SectionCopy, AdvancedLeavesTheSpareSharpnessAndKeepsDoublesExact)
{
    AdvancedObject source;
    source.EncodeOption_VP8Sharpness = 5;
    source.EncodeOption_VP8Scharpness = 4;
    source.EncodeOption_QBlur = 0.1;
    const auto copy = cloneAdvancedObject(source);
    EXPECT_EQ(copy->EncodeOption_VP8Sharpness, 0);
    EXPECT_EQ(copy->EncodeOption_VP8Scharpness, 4);
    EXPECT_EQ(copy->EncodeOption_QBlur, 0.1);
}

TEST(SectionCopy, FilterLeavesTheCropMarginsAndCarriesTheOtherCropSettings)
{
    FilterObject source;
    source.CropTop = 8;
    source.CropBottom = 8;
    source.CropLeft = 16;
    source.CropRight = 16;
    source.CropMode = 1;
    source.CropModulus = 2;
    source.CropSquareType = 1;
    source.FadeIn = 1.5;
    const auto copy = cloneFilterObject(source);
    EXPECT_EQ(copy->CropTop, 0);
    EXPECT_EQ(copy->CropBottom, 0);
    EXPECT_EQ(copy->CropLeft, 0);
    EXPECT_EQ(copy->CropRight, 0);
    EXPECT_EQ(copy->CropMode, 1);
    EXPECT_EQ(copy->CropModulus, 2);
    EXPECT_EQ(copy->CropSquareType, 1);
    EXPECT_EQ(copy->FadeIn, 1.5);
}

TEST(SectionCopy, AnotherFileReferenceOnOneSideLeavesTheOther)
{
    AudioObject source;
    source.ExternalFile = FileRef("/media/commentary.m4a");
    const auto copy = cloneAudioObject(source);
    copy->ExternalFile = FileRef();
    EXPECT_EQ(source.ExternalFile.path(), QStringLiteral("/media/commentary.m4a"));
    source.ExternalFile = FileRef("/media/other.m4a");
    EXPECT_TRUE(copy->ExternalFile.isAbsent());
}

// ---- Default template --------------------------------------------------------------

class DefaultTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override { Properties::resetToProgramStart(); }
};

TEST_F(DefaultTemplateTest, TakingTheTemplateCopiesTheArraysByTheirRules)
{
    struct Case {
        const char* name;
        TaggedItems::Counts item; // video, audio, filter, subtitle, metadata, chapters
        TaggedItems::ArrayTags expected;
    };
    const Case cases[] = {
        { "every array filled", { 2, 2, 3, 1, 1, 1 }, { "S0", "S0,S1", "S0,S1,S2", "S0", "S0", "" } },
        { "audio only, no metadata", { 0, 1, 0, 0, 0, 0 }, { "", "S0", "", "", "", "" } },
        { "two metadata elements", { 1, 0, 0, 0, 2, 0 }, { "S0", "", "", "", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item = TaggedItems::makeTaggedItem(QStringLiteral("S"), c.item);
        ASSERT_TRUE(cloneBatchListtoDefaultObject(*item));
        const BatchItem settings = Properties::DefaultBatchSettings;
        ASSERT_TRUE(settings);
        TaggedItems::expectTags(*settings, c.expected);
        EXPECT_EQ(TaggedItems::mainTags(*settings), QStringLiteral("S0,S0"));
        EXPECT_FALSE(TaggedItems::sharesSectionObjects(*settings, *item));
    }
}

TEST_F(DefaultTemplateTest, ApplyingTheTemplateCopiesTheArraysByTheirRules)
{
    struct Case {
        const char* name;
        TaggedItems::Counts settings;
        TaggedItems::Counts item;
        TaggedItems::ArrayTags expected;
    };
    const Case cases[] = {
        { "one element onto three", { 1, 1, 1, 1, 1, 0 }, { 1, 3, 3, 3, 0, 1 },
            { "D0", "D0,T1,T2", "D0,T1,T2", "D0,T1,T2", "D0", "T0" } },
        { "two elements onto one", { 1, 2, 2, 2, 0, 0 }, { 1, 1, 1, 0, 0, 0 },
            { "D0", "D0,D1", "D0,D1", "D0,D1", "", "" } },
        { "video onto an audio-only item", { 1, 0, 0, 0, 0, 0 }, { 0, 1, 0, 0, 0, 0 }, { "", "T0", "", "", "", "" } },
        { "video onto two video streams", { 1, 0, 0, 0, 0, 0 }, { 2, 0, 0, 0, 0, 0 }, { "D0,T1", "", "", "", "", "" } },
        { "a template with empty arrays", { 0, 0, 0, 0, 0, 0 }, { 2, 1, 1, 1, 1, 1 },
            { "T0,T1", "T0", "T0", "T0", "T0", "T0" } },
        { "metadata onto an item with its own", { 0, 0, 0, 0, 1, 1 }, { 0, 0, 0, 0, 1, 0 },
            { "", "", "", "", "D0", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Properties::DefaultBatchSettings = TaggedItems::makeTaggedItem(QStringLiteral("D"), c.settings);
        const BatchItem item = TaggedItems::makeTaggedItem(QStringLiteral("T"), c.item);
        ASSERT_TRUE(cloneDefaulttoBatchObject(*item));
        TaggedItems::expectTags(*item, c.expected);
        EXPECT_EQ(TaggedItems::mainTags(*item), QStringLiteral("D0,D0"));
        EXPECT_FALSE(TaggedItems::sharesSectionObjects(*item, *Properties::DefaultBatchSettings));
    }
}

TEST_F(DefaultTemplateTest, OnlyTheSettingsFieldsOfTheItemTravelBothWays)
{
    const BatchItem selected = TaggedItems::makeTaggedItem(QStringLiteral("S"), { 1, 1, 0, 0, 0, 0 });
    setEveryField(*selected, 1);
    ASSERT_TRUE(cloneBatchListtoDefaultObject(*selected));
    const BatchItem settings = Properties::DefaultBatchSettings;

    QStringList staying;
    for (const auto& row : batchObject::fields())
        if (!row.info.travels)
            staying << QString::fromLatin1(row.info.name);
    ASSERT_EQ(batchObject::fields().size() - staying.size(), 17u);
    EXPECT_EQ(differingFields(*settings, *selected), staying);
    const batchObject initial;
    EXPECT_EQ(differingFields(*settings, initial).size(), 17);

    const BatchItem imported = TaggedItems::makeTaggedItem(QStringLiteral("T"), { 1, 1, 0, 0, 0, 0 });
    setEveryField(*imported, 2);
    ASSERT_TRUE(cloneDefaulttoBatchObject(*imported));
    EXPECT_EQ(differingFields(*imported, *selected), staying);
    batchObject before;
    setEveryField(before, 2);
    EXPECT_EQ(differingFields(*imported, before).size(), 17);
}

TEST_F(DefaultTemplateTest, RefusesItemsThatCannotCarrySettings)
{
    const BatchItem selected = TaggedItems::makeTaggedItem(QStringLiteral("S"), { 1, 1, 0, 0, 0, 0 });
    ASSERT_TRUE(cloneBatchListtoDefaultObject(*selected));
    const BatchItem settings = Properties::DefaultBatchSettings;

    // An item without its general object leaves the template as it was.
    batchObject bare;
    EXPECT_FALSE(cloneBatchListtoDefaultObject(bare));
    EXPECT_EQ(Properties::DefaultBatchSettings, settings);
    EXPECT_FALSE(cloneDefaulttoBatchObject(bare));
    EXPECT_TRUE(bare.EncodeGeneralObject.empty());

    // Without a template an item keeps what its preset gave it.
    Properties::DefaultBatchSettings.reset();
    const BatchItem imported = TaggedItems::makeTaggedItem(QStringLiteral("T"), { 1, 1, 0, 0, 0, 0 });
    imported->EncodeContainer = QStringLiteral("MKV");
    EXPECT_FALSE(cloneDefaulttoBatchObject(*imported));
    EXPECT_EQ(imported->EncodeContainer, QStringLiteral("MKV"));
    EXPECT_EQ(TaggedItems::mainTags(*imported), QStringLiteral("T0,T0"));
}

TEST_F(DefaultTemplateTest, TheImportTakesTheSelectedItemAndSkipsWatchFolderFiles)
{
    Properties::batchList << TaggedItems::makeTaggedItem(QStringLiteral("A"), { 1, 1, 0, 0, 0, 0 })
                          << TaggedItems::makeTaggedItem(QStringLiteral("B"), { 1, 1, 0, 0, 0, 0 });
    Properties::batchList[1]->EncodeContainer = QStringLiteral("MKV");

    // No selection: no template yet.
    Properties::selectedBatch = -1;
    EXPECT_FALSE(takeDefaultTemplateFromSelection());
    EXPECT_FALSE(Properties::DefaultBatchSettings);

    Properties::selectedBatch = 1;
    EXPECT_TRUE(takeDefaultTemplateFromSelection());
    const BatchItem settings = Properties::DefaultBatchSettings;
    ASSERT_TRUE(settings);

    // A later import without a selection keeps that template.
    Properties::selectedBatch = -1;
    EXPECT_FALSE(takeDefaultTemplateFromSelection());
    EXPECT_EQ(Properties::DefaultBatchSettings, settings);

    struct Case {
        const char* name;
        bool fromWatchFolder;
        const char* expectedContainer;
    };
    const Case cases[] = {
        { "dropped file", false, "MKV" },
        { "watch folder file", true, "MOV" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchItem item = TaggedItems::makeTaggedItem(QStringLiteral("N"), { 1, 1, 0, 0, 0, 0 });
        item->EncodeContainer = QStringLiteral("MOV");
        Properties::addFromWatchFolder = c.fromWatchFolder;
        EXPECT_EQ(applyDefaultTemplateToNewItem(*item), !c.fromWatchFolder);
        EXPECT_FALSE(Properties::addFromWatchFolder);
        EXPECT_EQ(item->EncodeContainer, QString::fromLatin1(c.expectedContainer));
    }
}

} // namespace
