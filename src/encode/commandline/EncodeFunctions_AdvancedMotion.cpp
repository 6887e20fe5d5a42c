#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"
#include "model/AdvancedTables.h"

// Field order, DCT, entropy coder, trellis, motion search and the comparison
// functions of motion estimation: options of ffmpeg's generic encoders.

namespace EncodeFunctions {

namespace {

    constexpr RowFragments<3> kFieldOrders { nullptr, " -top 1", " -top 0" };
    constexpr RowFragments<5> kDctAlgorithms { nullptr, " -dct auto", " -dct fastint", " -dct int", " -dct faan" };
    constexpr RowFragments<7> kCoders { nullptr, " -coder 0", " -coder vlc", " -coder ac", " -coder raw", " -coder rle",
        " -coder deflate" };
    constexpr RowFragments<3> kTrellis { " -trellis 0", " -trellis 1", " -trellis 2" };
    constexpr RowFragments<11> kMotionMethods { nullptr, " -motion-est full", " -motion-est esa", " -motion-est tesa",
        " -motion-est dia", " -motion-est phods", " -motion-est x1", " -motion-est hex", " -motion-est umh",
        " -motion-est iter", " -motion-est zero" };

    struct CompareOption {
        Integer AdvancedObject::*field;
        const char* option;
    };
    constexpr CompareOption kCompareOptions[] = {
        { &AdvancedObject::EncodeOption_CMP, " -cmp " },
        { &AdvancedObject::EncodeOption_SubCMP, " -subcmp " },
        { &AdvancedObject::EncodeOption_PreCMP, " -precmp " },
        { &AdvancedObject::EncodeOption_MBcmp, " -mbcmp " },
        { &AdvancedObject::EncodeOption_ILDCTcmp, " -ildctcmp " },
    };

} // namespace

void writeMotionOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    const bool hardware = hardwareEncoding(run);
    run.text += rowFragment(kFieldOrders, a.EncodeOption_FieldDominance);
    run.text += rowFragment(kDctAlgorithms, a.EncodeOption_DCTalgorithm);
    if (!codecIs(run, { u"H265" })) {
        if (codecIs(run, { u"H264" }))
            run.text += rowFragment(kCoders, a.EncodeOption_CoderType);
        if (!hardware
            && !codecIs(
                run, { u"PRORES", u"H265", u"AV1", u"VP8", u"VP9", u"DVVIDEO", u"APNG", u"HAP", u"CINEFORM HD" }))
            run.text += rowFragment(kTrellis, a.EncodeOption_Trellis);
        if (!hardware && !TextRules::contains(generalSettings(run.item).EncodeOption_TargetType, u"-"))
            run.text += rowFragment(kMotionMethods, a.EncodeOption_MotionEstimation);
    }
    if (hardware)
        return;
    for (const CompareOption& compare : kCompareOptions) {
        const Integer row = a.*compare.field;
        if (row >= 1 && row < Integer(AdvancedTables::kCompareFunctions.size()))
            run.text
                += QLatin1String(compare.option) + QLatin1String(AdvancedTables::kCompareFunctions[std::size_t(row)]);
    }
}

} // namespace EncodeFunctions
