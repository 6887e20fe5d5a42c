// Presets and the options of the MPEG-TS page, the ProRes, DNxHD/DNxHR, FFV1,
// HAP, CineForm and JPEG 2000 page and the hardware page: every field those
// pages edit goes through a preset and comes back, and a preset written
// before some of them had keys leaves those fields as they were.

#include "forms/settings/SectionFields.h"
#include "forms/settings/advanced/AdvancedPage.h"
#include "model/Properties.h"
#include "presets/Functions_UserPresetsLoadAdvanced.h"
#include "presets/Functions_UserPresetsSave.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class ProductionPagesPresetTest : public ::testing::Test {
protected:
    void SetUp() override { Properties::resetToProgramStart(); }
    void TearDown() override { Properties::resetToProgramStart(); }

    static BatchItem addItem()
    {
        auto made = std::make_shared<batchObject>();
        made->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
        made->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
        made->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
        Properties::batchList.append(made);
        return made;
    }
};

// The advanced fields the three pages edit.
std::vector<const PageRow*> pageRows()
{
    std::vector<const PageRow*> rows;
    for (const AdvancedPage* page :
        { &AdvancedPages::kMpegTs, &AdvancedPages::kProductionCodecs, &AdvancedPages::kHardware }) {
        for (const PageRow& row : page->table.rows) {
            if (row.field.isSet() && row.field.section == Section::Advanced)
                rows.push_back(&row);
        }
    }
    return rows;
}

// A value unlike the field's default.
QVariant otherValue(const QVariant& fresh)
{
    switch (fresh.typeId()) {
    case QMetaType::Bool:
        return !fresh.toBool();
    case QMetaType::QString:
        return QStringLiteral("4096");
    default:
        return QVariant::fromValue(Integer(fresh.toLongLong() + 3));
    }
}

} // namespace

TEST_F(ProductionPagesPresetTest, EveryFieldOfThePagesComesBackFromAPreset)
{
    BatchItem saved = addItem();
    BatchItem loaded = addItem();
    const auto rows = pageRows();
    ASSERT_GT(rows.size(), 30u);
    for (const PageRow* row : rows) {
        const QVariant fresh = SectionFields::get(*saved, row->field, 0);
        ASSERT_TRUE(SectionFields::set(*saved, row->field, 0, otherValue(fresh))) << row->field.name;
    }
    const QString text = Functions::userPresetText(0);
    Properties::selectedBatch = 1;
    ASSERT_TRUE(Functions::UserPresets_Load_AdvancedOptions(text));
    for (const PageRow* row : rows) {
        EXPECT_EQ(SectionFields::get(*loaded, row->field, 0), SectionFields::get(*saved, row->field, 0))
            << row->field.name;
    }
}

// A preset without the keys of the HAP compressor, CineForm, JPEG 2000 and
// the alpha quality leaves those fields as the item has them: a new item
// keeps 6 resolutions, not 0.
TEST_F(ProductionPagesPresetTest, APresetWithoutTheNewerKeysKeepsTheFields)
{
    BatchItem source = addItem();
    AdvancedObject& written = *source->EncodeAdvancedObject.front();
    written.EncodeOption_JPEG2000NumRes = 12;
    written.EncodeOption_CineformQuality = 5;
    written.EncodeOption_HAPChunks = 8;
    QString text = Functions::userPresetText(0);
    const char* const newer[] { "HAPCompressor", "CineformQuality", "JPEG2000Profile", "JPEG2000CinemaMode",
        "JPEG2000ProgOrder", "JPEG2000NumRes", "JPEG2000FixedQuality", "JPEG2000Irreversible", "HWVTAlpha" };
    for (const char* key : newer) {
        const QRegularExpression entry(QStringLiteral("<key>%1 [^<]*</key>[^<]*<[^>]*>\\r?\\n?").arg(key));
        ASSERT_TRUE(text.contains(entry)) << key;
        text.remove(entry);
    }

    BatchItem fresh = addItem();
    BatchItem edited = addItem();
    AdvancedObject& kept = *edited->EncodeAdvancedObject.front();
    kept.EncodeOption_JPEG2000NumRes = 20;
    kept.EncodeOption_JPEG2000Irreversible = true;
    kept.EncodeOption_HAPCompressor = 1;
    for (const int index : { 1, 2 }) {
        Properties::selectedBatch = index;
        ASSERT_TRUE(Functions::UserPresets_Load_AdvancedOptions(text));
    }
    const AdvancedObject& loaded = *fresh->EncodeAdvancedObject.front();
    EXPECT_EQ(loaded.EncodeOption_JPEG2000NumRes, 6);
    EXPECT_EQ(loaded.EncodeOption_CineformQuality, 0);
    EXPECT_EQ(loaded.EncodeOption_HAPChunks, 8) << "a key of old";
    EXPECT_EQ(kept.EncodeOption_JPEG2000NumRes, 20);
    EXPECT_TRUE(kept.EncodeOption_JPEG2000Irreversible);
    EXPECT_EQ(kept.EncodeOption_HAPCompressor, 1);
    EXPECT_EQ(kept.EncodeOption_HAPChunks, 8);
}
