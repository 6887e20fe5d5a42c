// Presets and the audio, MOV/MP4 and animated GIF/APNG pages of the
// advanced window: every field those pages edit comes back through a saved
// preset, and a preset written before some of them had keys leaves those
// fields as the item holds them.

#include "forms/kit/FormWindow.h"
#include "forms/settings/SectionFields.h"
#include "forms/settings/advanced/AdvancedPage.h"
#include "model/Properties.h"
#include "platform/Paths.h"
#include "presets/Functions_UserPresetsLoad.h"
#include "presets/Functions_UserPresetsSave.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const AdvancedPage* const kPages[] { &AdvancedPages::kAudio, &AdvancedPages::kMov, &AdvancedPages::kAnimated };

BatchItem addItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.push_back(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.push_back(std::make_shared<AdvancedObject>());
    item->EncodeVideoStreamsObjects.push_back(std::make_shared<VideoObject>());
    item->EncodeAudioStreamsObjects.push_back(std::make_shared<AudioObject>());
    Properties::batchList.append(item);
    return item;
}

// A value of the field's type that a new settings object does not hold.
QVariant otherThanNew(const FieldType type, const QVariant& fresh)
{
    switch (type) {
    case FieldType::Boolean:
        return !fresh.toBool();
    case FieldType::Integer:
        return QVariant::fromValue(Integer(fresh.toLongLong() == 0 ? 3 : fresh.toLongLong() - 1));
    case FieldType::Text:
        return QStringLiteral("12");
    default:
        ADD_FAILURE() << "no other value for this type";
        return fresh;
    }
}

// The fields the pages' rows edit, once each.
std::vector<PageField> pageFields()
{
    std::vector<PageField> fields;
    for (const AdvancedPage* page : kPages) {
        for (const PageRow& row : page->table.rows) {
            if (row.field.isSet())
                fields.push_back(row.field);
        }
    }
    return fields;
}

class AdvancedPagePresets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Properties::resetToProgramStart();
        FormWindow::destroyAllInstances();
        folder = TestSupport::testFolder(QStringLiteral("pagepresets"));
        Paths::setApplicationDataFolderOverride(folder);
    }
    void TearDown() override
    {
        FormWindow::destroyAllInstances();
        Paths::setApplicationDataFolderOverride(QString());
        Properties::resetToProgramStart();
    }
    QString folder;
};

} // namespace

// Each field set away from a new object's value, saved, and loaded into a
// new item: it comes back.
TEST_F(AdvancedPagePresets, EveryFieldOfThePagesComesBackThroughAPreset)
{
    const BatchItem saved = addItem();
    const BatchItem fresh = addItem();
    const std::vector<PageField> fields = pageFields();
    ASSERT_FALSE(fields.empty());
    for (const PageField& field : fields) {
        const QVariant value = otherThanNew(SectionFields::typeOf(field), SectionFields::get(*fresh, field, 0));
        ASSERT_TRUE(SectionFields::set(*saved, field, 0, value)) << field.name;
    }
    ASSERT_TRUE(Functions::UserPresets_Save(QStringLiteral("Pages"), 0));
    Properties::selectedBatch = 1;
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Pages"), 0));
    for (const PageField& field : fields)
        EXPECT_EQ(SectionFields::get(*fresh, field, 0), SectionFields::get(*saved, field, 0)) << field.name;
}

// The keys that came with these pages (the MOV/MP4 flags beyond the first
// five, the gamma, the timecode track, the AAC, AC-3 and DTS switches, the
// GIF alpha): a preset without them leaves the item's values; one with them
// sets them, also back to a new object's value.
TEST_F(AdvancedPagePresets, APresetWithoutTheNewerKeysLeavesThoseFields)
{
    const QStringList newer { "MovWriteColr", "MovWriteGama", "MovGamma", "MovEmptyMoov", "MovFragKeyframe",
        "MovFragEveryFrame", "MovOmitTfhdOffset", "MovDefaultBaseMoof", "MovDelayMoov", "MovGlobalSidx", "MovSkipSidx",
        "MovEmptyHdlrName", "MovWriteTimecodeTrack", "AudioAACIntensityStereo", "AudioAACPerceptualNoise",
        "AudioAACTemporalNoise", "AudioAACMainPrediction", "AudioAC3ChannelCoupling", "AudioAC3cplStartBand",
        "AudioDTSProfile", "GIFAlpha" };
    const BatchItem source = addItem();
    source->EncodeGeneralObject.front()->EncodeOption_WriteMoovAtom = true;
    const QString full = Functions::userPresetText(0);
    QString old = full;
    for (const QString& key : newer) {
        const QRegularExpression entry(QStringLiteral("<key>") + key + QStringLiteral(" [^\r]*\r"));
        ASSERT_EQ(old.count(entry), 1) << key.toStdString();
        old.remove(entry);
    }
    for (const auto& [name, text] : { std::pair { "Old.prf", old }, std::pair { "Full.prf", full } }) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    const BatchItem target = addItem();
    Properties::selectedBatch = 1;
    GeneralObject& general = *target->EncodeGeneralObject.front();
    AdvancedObject& advanced = *target->EncodeAdvancedObject.front();
    const auto setAway = [&] {
        general.EncodeOption_write_colr = general.Convert_skip_sidx = general.Convert_ForceWritingTimecode = true;
        general.Convert_mov_gamma = 7;
        advanced.EncodeOption_AudioAACIntensityStereo = advanced.EncodeOption_AudioAC3ChannelCoupling = false;
        advanced.EncodeOption_AudioDTSProfile = 4;
        advanced.EncodeOption_GIFAlpha = true;
    };
    setAway();
    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Old"), 0));
    EXPECT_TRUE(general.EncodeOption_WriteMoovAtom) << "the older keys are read";
    EXPECT_TRUE(general.EncodeOption_write_colr);
    EXPECT_TRUE(general.Convert_skip_sidx);
    EXPECT_TRUE(general.Convert_ForceWritingTimecode);
    EXPECT_EQ(general.Convert_mov_gamma, 7);
    EXPECT_FALSE(advanced.EncodeOption_AudioAACIntensityStereo);
    EXPECT_FALSE(advanced.EncodeOption_AudioAC3ChannelCoupling);
    EXPECT_EQ(advanced.EncodeOption_AudioDTSProfile, 4);
    EXPECT_TRUE(advanced.EncodeOption_GIFAlpha);

    ASSERT_TRUE(Functions::UserPresets_Load(QStringLiteral("Full"), 0));
    EXPECT_FALSE(general.EncodeOption_write_colr);
    EXPECT_FALSE(general.Convert_skip_sidx);
    EXPECT_FALSE(general.Convert_ForceWritingTimecode);
    EXPECT_EQ(general.Convert_mov_gamma, 0);
    EXPECT_TRUE(advanced.EncodeOption_AudioAACIntensityStereo);
    EXPECT_TRUE(advanced.EncodeOption_AudioAC3ChannelCoupling);
    EXPECT_EQ(advanced.EncodeOption_AudioDTSProfile, 0);
    EXPECT_FALSE(advanced.EncodeOption_GIFAlpha);
}
