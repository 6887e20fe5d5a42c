#include "model/AdvancedObject.h"
#include "model/FilterObject.h"
#include "support/FieldListChecks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct NonZeroDefault {
    const char* name;
    const char* value; // as FieldListChecks::valueText writes it
};

// Every class default that is not 0, False, empty or absent.
const NonZeroDefault kFilterDefaults[] = {
    { "filterEnabled", "true" },
    { "CropMode", "4" },
    { "CropModulus", "16" },
    { "v360Interp", "1" },
    { "WatermarkXOffset", "10" },
    { "WatermarkYOffset", "10" },
    { "DelogoLeft", "1" },
    { "DelogoTop", "1" },
    { "DrawTextColor", "&hFFFFFF" },
    { "DrawTextDelay", "5" },
    { "DrawTextScrollSpeed", "50" },
    { "DrawTextShowTime", "3" },
    { "RenderTimecodeFontColor", "&hFFFFFF" },
    { "ImageFXBlack", "100" },
    { "ImageFXBrightness", "100" },
    { "ImageFXColorLevelB", "100" },
    { "ImageFXColorLevelG", "100" },
    { "ImageFXColorLevelR", "100" },
    { "ImageFXColorLUT", "Disable" },
    { "ImageFXContrast", "100" },
    { "ImageFXGamma", "100" },
    { "ImageFXRotate", "100" },
    { "ImageFXSaturation", "100" },
    { "ImageFXShadows", "100" },
    { "ImageFXTemperatur", "6500" },
    { "ImageFXUnsharp", "150" },
    { "ImageFXVibrance", "200" },
    { "ImageFXVignette", "100" },
    { "ImageFXWhite", "100" },
    { "mpdecimateFrac", "33" },
    { "mpdecimateHi", "768" },
    { "mpdecimateLo", "320" },
    { "mpdecimatePTS", "true" },
    { "bm3dBlock", "4" },
    { "bm3dBstep", "4" },
    { "bm3dGroup", "1" },
    { "bm3dHdthr", "1" },
    { "bm3dMstep", "1" },
    { "bm3dRange", "9" },
    { "bm3dSigma", "1" },
    { "bm3dThmse", "1" },
    { "NLMeansDenoising", "1" },
    { "NLMeansPatchsize", "7" },
    { "NLMeansResearchsize", "15" },
    { "NoiseAllSeed", "123457" },
    { "NormalizeRatio", "100" },
    { "NormalizeStrength", "100" },
    { "photosensitivityFrames", "30" },
    { "photosensitivitySkip", "1" },
    { "photosensitivityTreshold", "100" },
    { "Atempo", "200" },
    { "LoudNormI", "160" },
    { "LoudNormLinear", "true" },
    { "LoudNormLRA", "110" },
    { "LoudNormTP", "15" },
    { "ADeclickArorder", "2" },
    { "ADeclickBurst", "2" },
    { "ADeclickOverlap", "75" },
    { "ADeclickThreshold", "2" },
    { "ADeclickWindow", "55" },
    { "aExciterAmount", "1" },
    { "aExciterBlend", "10" },
    { "aExciterCeil", "1000" },
    { "aExciterDrive", "85" },
    { "aExciterFreq", "750" },
    { "aExciterLevelin", "1" },
    { "aExciterLevelOut", "1" },
    { "ADCLimiter", "5" },
};

const NonZeroDefault kAdvancedDefaults[] = {
    { "EncodeOption_AutoGOPMultiplier", "1" },
    { "EncodeOption_CreateDashManifest", "true" },
    { "EncodeOption_DashMinTime", "Default" },
    { "EncodeOption_DashRemoveFiles", "true" },
    { "EncodeOption_265AQMode", "2" },
    { "EncodeOption_265BframePlacement", "2" },
    { "EncodeOption_265MasterBX", "0.15" },
    { "EncodeOption_265MasterBY", "0.06" },
    { "EncodeOption_265MasterGX", "0.265" },
    { "EncodeOption_265MasterGY", "0.69" },
    { "EncodeOption_265MasterLMax", "1000" },
    { "EncodeOption_265MasterLMin", "0.0001" },
    { "EncodeOption_265MasterRX", "0.68" },
    { "EncodeOption_265MasterRY", "0.32" },
    { "EncodeOption_265MasterWPX", "0.3127" },
    { "EncodeOption_265MasterWPY", "0.329" },
    { "EncodeOption_265MaxCLLValue", "1000" },
    { "EncodeOption_265MaxFALLValue", "400" },
    { "EncodeOption_265picstruct", "-1" },
    { "EncodeOption_265RDO", "3" },
    { "EncodeOptionVVencPeriod", "1" },
    { "EncodeOptionVVencQPA", "true" },
    { "EncodeOption_HAPChunks", "4" },
    { "EncodeOption_JPEG2000NumRes", "6" },
    { "EncodeOption_HWAACQuality", "2" },
    { "EncodeOption_AudioAACIntensityStereo", "true" },
    { "EncodeOption_AudioAACPerceptualNoise", "true" },
    { "EncodeOption_AudioAACTemporalNoise", "true" },
    { "EncodeOption_AudioAC3ChannelCoupling", "true" },
    { "EncodeOption_AudioFLACCompLvl", "5" },
    { "EncodeOption_AudioMP3BitReservoir", "true" },
    { "EncodeOption_AudioOpusEncoder", "1" },
    { "EncodeOptionAV1cpuused", "4" },
    { "EncodeOptionAV1DenoiseBlockSize", "5" },
    { "EncodeOptionAV1DenoiseLevel", "100" },
    { "EncodeOptionAV1HieLevel", "1" },
    { "EncodeOptionAV1LADepth", "-1" },
    { "EncodeOptionAV1Preset", "10" },
    { "EncodeOption_AV1Encoder", "1" },
    { "EncodeOption_VP9corpuscomplexity", "-1" },
    { "EncodeOption_VP9enabletpl", "true" },
    { "EncodeOption_VP9mingfinterval", "-1" },
    { "EncodeOption_VP9rowmt", "true" },
    { "EncodeOptionWebpCompressionLevel", "4" },
};

// Walks the whole field list: the fields of the table hold their value, every
// other field is at 0, False, empty or absent.
template <class T, size_t N> void expectDefaults(const NonZeroDefault (&table)[N])
{
    const T object;
    std::set<QString> seen;
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.name);
        const auto* row = Fields::find<T>(QString::fromLatin1(entry.name));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(FieldListChecks::valueText(row->info.type, row->get(object)), QLatin1String(entry.value));
        seen.insert(QLatin1String(entry.name));
    }
    for (const auto& row : T::fields()) {
        if (seen.count(QLatin1String(row.info.name)))
            continue;
        SCOPED_TRACE(row.info.name);
        EXPECT_EQ(FieldListChecks::valueText(row.info.type, row.get(object)), FieldListChecks::zeroText(row.info.type));
    }
}

template <class T> std::set<QString> namesWhere(bool (*test)(const FieldInfo&))
{
    std::set<QString> names;
    for (const auto& row : T::fields())
        if (test(row.info))
            names.insert(QLatin1String(row.info.name));
    return names;
}

template <class T> int countKeyed()
{
    return int(namesWhere<T>([](const FieldInfo& info) { return *info.presetKey != 0; }).size());
}

template <class T> void expectNamesDistinctIgnoringCase()
{
    std::set<QString> lower;
    for (const auto& row : T::fields())
        EXPECT_TRUE(lower.insert(QString::fromLatin1(row.info.name).toLower()).second) << row.info.name;
}

struct PresetKey {
    const char* field;
    const char* key;
};

template <class T, size_t N> void expectPresetKeys(const PresetKey (&table)[N])
{
    for (const auto& k : table) {
        SCOPED_TRACE(k.field);
        const auto* row = Fields::find<T>(QString::fromLatin1(k.field));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->info.presetKey, k.key);
    }
}

} // namespace

TEST(FilterObject, DeclaresEveryFieldWithItsType)
{
    const auto counts = FieldListChecks::countByType<FilterObject>();
    EXPECT_EQ(FilterObject::fields().size(), 502u);
    EXPECT_EQ(counts.at(FieldType::Integer), 353);
    EXPECT_EQ(counts.at(FieldType::Boolean), 66);
    EXPECT_EQ(counts.at(FieldType::Text), 58);
    EXPECT_EQ(counts.at(FieldType::FileRef), 12);
    EXPECT_EQ(counts.at(FieldType::Colour), 6);
    EXPECT_EQ(counts.at(FieldType::Double), 5);
    EXPECT_EQ(counts.at(FieldType::Picture), 2);
    expectNamesDistinctIgnoringCase<FilterObject>();
}

TEST(FilterObject, NewEntryHoldsTheClassDefaults)
{
    expectDefaults<FilterObject>(kFilterDefaults);
    const FilterObject entry;
    EXPECT_TRUE(entry.filterKind.isEmpty());
    EXPECT_TRUE(entry.filterType.isEmpty());
    EXPECT_TRUE(entry.WatermarkFile.isAbsent());
    EXPECT_FALSE(entry.DelogoPicture.isValid());
}

TEST(FilterObject, PresetKeysAndCopiedFields)
{
    // 330 fields travel in presets; the colour keys are the stems of the
    // three component keys.
    EXPECT_EQ(countKeyed<FilterObject>(), 330);
    const PresetKey keys[] = {
        { "filterEnabled", "Filter_filterEnabled" },
        { "CropTop", "Filter_Croptop" },
        { "CropSquareType", "Filter_CropSquareType" },
        { "ILChroma_mode", "Filterilchroma_mode" },
        { "VolumeClipping", "VolumeClipping" },
        { "DrawTextShadowColor", "filterdrawTextShadowcolor" },
        { "SetSAR", "SetSar" },
        { "SetParamsRange", "SetParamsRange" },
        { "PadBorderColor", "" },
        { "AMergeExtFile0", "" },
    };
    expectPresetKeys<FilterObject>(keys);

    const std::set<QString> stayBehind { QStringLiteral("CropTop"), QStringLiteral("CropBottom"),
        QStringLiteral("CropLeft"), QStringLiteral("CropRight") };
    EXPECT_EQ(namesWhere<FilterObject>([](const FieldInfo& info) { return !info.travels; }), stayBehind);

    FilterObject from;
    from.CropTop = 8;
    from.CropMode = 1;
    from.DrawTextColor = Colour { 0x123456 };
    from.LUT3DFile = FileRef("/tmp/look.cube");
    FilterObject to;
    Fields::copyTravelling(to, from);
    EXPECT_EQ(to.CropTop, 0);
    EXPECT_EQ(to.CropMode, 1);
    EXPECT_EQ(to.DrawTextColor, Colour { 0x123456 });
    EXPECT_EQ(to.LUT3DFile, from.LUT3DFile);
}

TEST(AdvancedObject, DeclaresEveryFieldWithItsType)
{
    const auto counts = FieldListChecks::countByType<AdvancedObject>();
    EXPECT_EQ(AdvancedObject::fields().size(), 385u);
    EXPECT_EQ(counts.at(FieldType::Integer), 175);
    EXPECT_EQ(counts.at(FieldType::Boolean), 170);
    EXPECT_EQ(counts.at(FieldType::Text), 24);
    EXPECT_EQ(counts.at(FieldType::Double), 15);
    EXPECT_EQ(counts.at(FieldType::FileRef), 1);
    EXPECT_EQ(counts.count(FieldType::Colour), 0u);
    EXPECT_EQ(counts.count(FieldType::Picture), 0u);
    expectNamesDistinctIgnoringCase<AdvancedObject>();
    for (const auto& row : AdvancedObject::fields())
        EXPECT_TRUE(QLatin1String(row.info.name).startsWith(QLatin1String("EncodeOption"))) << row.info.name;
}

TEST(AdvancedObject, NewRecordHoldsTheClassDefaults) { expectDefaults<AdvancedObject>(kAdvancedDefaults); }

TEST(AdvancedObject, PresetKeysAndCopiedFields)
{
    EXPECT_EQ(countKeyed<AdvancedObject>(), 346);
    const PresetKey keys[] = {
        { "EncodeOption_CoderType", "AdvancedCoderType" },
        { "EncodeOption_KeepQuantizerBetween", "KeepQuantizerBetween" },
        { "EncodeOption_DecodeRequestAudioChannels", "VideoDecodeRequestAudioChannels" },
        { "EncodeOption_VP8Scharpness", "" },
        { "EncodeOption_VP8Sharpness", "" },
        { "EncodeOption_DashMinTime", "DashMinTime" },
        { "EncodeOption_DashRenditions", "DashRenditions" },
        { "EncodeOption_DashOutputFiles", "" },
        { "EncodeOption_CineformQuality", "CineformQuality" },
        { "EncodeOption_JPEG2000NumRes", "JPEG2000NumRes" },
        { "EncodeOptionHWVTAlpha", "HWVTAlpha" },
        { "EncodeOption_AudioAACIntensityStereo", "AudioAACIntensityStereo" },
        { "EncodeOption_GIFAlpha", "GIFAlpha" },
    };
    expectPresetKeys<AdvancedObject>(keys);

    // The separate VP8 sharpness field is the only one a copy leaves behind.
    const std::set<QString> stayBehind { QStringLiteral("EncodeOption_VP8Sharpness") };
    EXPECT_EQ(namesWhere<AdvancedObject>([](const FieldInfo& info) { return !info.travels; }), stayBehind);
    AdvancedObject from;
    from.EncodeOption_VP8Sharpness = 5;
    from.EncodeOption_VP8Scharpness = 6;
    from.EncodeOption_265ToneMappingFile = FileRef("/tmp/tone.json");
    AdvancedObject to;
    Fields::copyTravelling(to, from);
    EXPECT_EQ(to.EncodeOption_VP8Sharpness, 0);
    EXPECT_EQ(to.EncodeOption_VP8Scharpness, 6);
    EXPECT_EQ(to.EncodeOption_265ToneMappingFile, from.EncodeOption_265ToneMappingFile);
}
