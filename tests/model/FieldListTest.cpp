#include "model/FieldList.h"

#include <gtest/gtest.h>

namespace {

#define SAMPLE_FIELDS(F)                                                                                           \
    F(Count, Integer, 16, "CountKey", true)                                                                        \
    F(Enabled, Boolean, true, "", false)                                                                           \
    F(Label, Text, "MOV", "LabelKey", true)                                                                        \
    F(Ratio, Double, 0.5, "", true)                                                                                \
    F(Tint, Colour, {0xFF8000}, "", true)                                                                          \
    F(Source, FileRef, , "", true)                                                                                 \
    F(Thumb, Picture, , "", false)

struct Sample {
    KIVOSET_FIELD_MEMBERS(SAMPLE_FIELDS)
    KIVOSET_FIELD_ACCESSORS(Sample)
};
KIVOSET_FIELD_TABLE(Sample, SAMPLE_FIELDS)

} // namespace

TEST(FieldList, DefaultsTypesAndNamesComeFromOneList)
{
    Sample s;
    EXPECT_EQ(s.Count, 16);
    EXPECT_TRUE(s.Enabled);
    EXPECT_EQ(s.Label, QStringLiteral("MOV"));
    EXPECT_DOUBLE_EQ(s.Ratio, 0.5);
    EXPECT_EQ(s.Tint.toText(), QStringLiteral("&hFF8000"));
    EXPECT_TRUE(s.Source.isAbsent());
    ASSERT_EQ(Sample::fields().size(), 7u);
    EXPECT_EQ(Sample::fields()[5].info.type, FieldType::FileRef);
    EXPECT_EQ(Sample::fields()[6].info.type, FieldType::Picture);
    EXPECT_STREQ(Sample::fields()[0].info.presetKey, "CountKey");
}

TEST(FieldList, ByNameAccessIgnoresCaseAndCopiesRespectTravelling)
{
    Sample a;
    ASSERT_TRUE(Fields::set(a, u"label", QStringLiteral("MKV")));
    ASSERT_TRUE(Fields::set(a, u"ENABLED", false));
    ASSERT_TRUE(Fields::set(a, u"Tint", QStringLiteral("&h00FF00")));
    EXPECT_FALSE(Fields::set(a, u"NoSuchField", 1));
    EXPECT_EQ(Fields::get(a, u"Label").toString(), QStringLiteral("MKV"));
    EXPECT_EQ(a.Tint.green(), 255);

    Sample b;
    Fields::copyTravelling(b, a);
    EXPECT_EQ(b.Label, QStringLiteral("MKV"));
    EXPECT_TRUE(b.Enabled); // does not travel
    Fields::copyAll(b, a);
    EXPECT_FALSE(b.Enabled);
}
