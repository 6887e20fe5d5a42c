#include "model/FilterTables.h"
#include "model/FilterObject.h"

#include <gtest/gtest.h>

#include <set>

using namespace FilterTables;

TEST(FilterTables, NinetyFourFilterTypesWithTheirKinds)
{
    ASSERT_EQ(kFilterTypes.size(), 94u);
    int video = 0;
    int audio = 0;
    std::set<QString> names;
    for (std::size_t i = 0; i < kFilterTypes.size(); ++i) {
        const auto& row = kFilterTypes[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::size_t(row.type), i); // info() indexes by the enum
        EXPECT_TRUE(names.insert(QString::fromLatin1(row.name).toLower()).second);
        (row.kind == FilterKind::Video ? video : audio)++;
        // The video filters come first.
        EXPECT_EQ(row.kind, i < 77 ? FilterKind::Video : FilterKind::Audio);
    }
    EXPECT_EQ(video, 77);
    EXPECT_EQ(audio, 17);

    struct {
        FilterType type;
        const char* name;
        FilterKind kind;
        const char* menuText;
    } const spots[] = {
        { FilterType::BackgroundBlur, "Background Blur", FilterKind::Video, "Background Blur" },
        { FilterType::UnSharpen, "(Un)Sharpen", FilterKind::Video, "(Un)Sharpen" },
        { FilterType::Negate, "Negate", FilterKind::Video, "Negate/Invert" },
        { FilterType::Vaguedenoiser, "Vaguedenoiser", FilterKind::Video, "Vague Denoiser" },
        { FilterType::AdTempAveragingDenoiser, "Ad.Temp.Averaging Denoiser", FilterKind::Video,
            "Adapt Temp Averaging Denoiser" },
        { FilterType::HqMagnification, "HQ magnification/scaling", FilterKind::Video, "HQ magnification/scaling" },
        { FilterType::TimeTrimmer, "Time Trimmer", FilterKind::Video, "Time Trimmer" },
        { FilterType::Vibrance, "Vibrance", FilterKind::Video, "Vibrance" },
        { FilterType::AdjustVolume, "Adjust Volume", FilterKind::Audio, "Adjust Volume" },
        { FilterType::AudioFadeInFadeOut, "Audio Fade-In Fade-Out", FilterKind::Audio, "Audio Fade-In Fade-Out" },
        { FilterType::SetAudioPts, "Set Audio PTS", FilterKind::Audio, "Set Audio PTS" },
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(nameOf(s.type), QLatin1String(s.name));
        EXPECT_EQ(info(s.type).kind, s.kind);
        EXPECT_EQ(menuTextOf(s.type), QLatin1String(s.menuText));
        EXPECT_EQ(typeFromName(QString::fromLatin1(s.name).toUpper()), s.type);
    }
    EXPECT_FALSE(typeFromName(u"Sharpen").has_value());
    EXPECT_EQ(kindText(FilterKind::Audio), QStringLiteral("Audio"));
}

TEST(FilterTables, WhichEntriesBlockPassthru)
{
    struct {
        const char* kind;
        const char* type;
        bool video;
        bool audio;
    } const cases[] = {
        { "Video", "Cropping", true, false }, { "Video", "Time Trimmer", false, false },
        { "video", "time trimmer", false, false }, { "Audio", "Audio Fade-In Fade-Out", false, true },
        { "", "Set Video PTS", false, false }, // made by the trimming button
        { "", "Padding", false, false }, // made by the disc preparation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FilterObject entry;
        entry.filterKind = QString::fromLatin1(c.kind);
        entry.filterType = QString::fromLatin1(c.type);
        EXPECT_EQ(countsAsVideoFilter(entry), c.video);
        EXPECT_EQ(countsAsAudioFilter(entry), c.audio);
    }
}

TEST(FilterTables, GeometryLiterals)
{
    EXPECT_STREQ(Rows::literal(kRotateTurn, 0), "");
    EXPECT_STREQ(Rows::literal(kRotateTurn, 3), "transpose=0");
    EXPECT_STREQ(Rows::literal(kRotateTurn, 5), ""); // beyond the popup
    EXPECT_STREQ(Rows::literal(kRotateTurn, -1), "");
    EXPECT_STREQ(Rows::literal(kScaleRange, 6), ""); // the input popup's empty row
    EXPECT_STREQ(Rows::literal(kZscalePrimaries, 2), "170m");
    EXPECT_STREQ(Rows::literal(kZscalePrimaries, 4), "2020");
    EXPECT_STREQ(Rows::literal(kZscaleTransfer, kZscaleTransferInRows - 1), "2020_12");
    EXPECT_EQ(kStereo3dInput.size(), 14u);
    EXPECT_EQ(kStereo3dOutput.size(), 33u);
    EXPECT_STREQ(kStereo3dOutput[12], "arbg");
    EXPECT_STREQ(kStereo3dOutput[32], "hdmi");
    EXPECT_EQ(kV360Formats.size(), 26u);
    EXPECT_STREQ(kV360Formats[7], "rectilinear");
    EXPECT_STREQ(kV360Interpolation[1], "line"); // the class default of v360Interp
    EXPECT_EQ(hqxFactor(0), 2);
    EXPECT_STREQ(kCropTo4By3, "crop=min(iw\\,ih*(4/3)):ow/(4/3)");
    EXPECT_EQ(kCropModulusValues.back(), FilterObject {}.CropModulus);
    EXPECT_EQ(Integer(CropMode::Manual), FilterObject {}.CropMode);
}

TEST(FilterTables, ColourAndTextTables)
{
    EXPECT_EQ(kImageFxLuts.size(), 80u);
    EXPECT_STREQ(kImageFxLuts.front(), "HDR-to-SDR");
    EXPECT_STREQ(kImageFxLuts.back(), "NightFromDay");
    EXPECT_EQ(FilterObject {}.ImageFXColorLUT, QLatin1String(kImageFxNoLut));
    EXPECT_EQ(kImageFxStepOrder.size(), 15u);
    EXPECT_EQ(kImageFxStepOrder.front(), ImageFxStep::ColourSpace);
    EXPECT_EQ(kImageFxStepOrder[10], ImageFxStep::BlackLevel);
    EXPECT_EQ(kImageFxStepOrder.back(), ImageFxStep::Straightening);
    EXPECT_EQ(kPixelFormats.size(), 72u);
    EXPECT_STREQ(kPixelFormats[19], "ARGB");
    EXPECT_STREQ(kPixelFormats.back(), "XYZ12be");
    EXPECT_EQ(kDrawTextFonts.size(), 12u);
    EXPECT_STREQ(kDrawTextFonts[0], "Arial Unicode");
}

TEST(FilterTables, ChannelMapLayouts)
{
    ASSERT_EQ(kChannelMapLayouts.size(), 24u);
    FilterObject entry;
    entry.ChannelMappingFL = 1;
    entry.ChannelMappingFR = 2;
    entry.ChannelMappingFC = 3;
    entry.ChannelMappingML = 4;
    entry.ChannelMappingMR = 5;
    entry.ChannelMappingMC = 6;
    entry.ChannelMappingBL = 7;
    entry.ChannelMappingBR = 8;
    auto mapText = [&](int row) {
        const auto& layout = kChannelMapLayouts[std::size_t(row)];
        QString text;
        for (int i = 0; i < layout.slotCount; ++i)
            text += (i ? QStringLiteral("|") : QString()) + QString::number(entry.*layout.slotFields[std::size_t(i)]);
        return text + u':' + QLatin1String(layout.layout);
    };
    struct {
        int row;
        const char* name;
        const char* expected;
    } const cases[] = {
        { 0, "Mono", "3:mono" },
        { 1, "Stereo", "1|2:stereo" },
        { 4, "3.0 (back)", "1|2|6:3.0(back)" },
        { 6, "Quad", "1|2|4|5:quad" },
        { 11, "4.1", "1|2|3|6|7:4.1" },
        { 16, "6.1", "1|2|3|6|7|4|5:6.1" },
        { 17, "6.1 (front)", "1|2|3|4|5|7|8:6.1(front)" },
        { 20, "7.1", "1|2|3|6|7|8|4|5:7.1" },
        { 22, "7.1 (wide-side)", "1|2|3|6|4|5|7|8:7.1(wide-side)" },
        { 23, "Down Mix", "1|2:downmix" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(kChannelMapLayouts[std::size_t(c.row)].name, c.name);
        EXPECT_EQ(mapText(c.row), QLatin1String(c.expected));
    }
    EXPECT_EQ(kAmergeFileCounts[2], 3);
}
