#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/ApplicationLog.h"
#include "core/FFmpegCapabilities.h"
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
    // Row 0 is also what a settings object holds before anyone chose: it
    // leaves the encoder's own trellis.
    constexpr RowFragments<3> kTrellis { nullptr, " -trellis 1", " -trellis 2" };
    constexpr RowFragments<11> kMotionMethods { nullptr, " -motion-est full", " -motion-est esa", " -motion-est tesa",
        " -motion-est dia", " -motion-est phods", " -motion-est x1", " -motion-est hex", " -motion-est umh",
        " -motion-est iter", " -motion-est zero" };
    // The same rows for x264, which searches only by dia, hex, umh, esa and
    // tesa: each other method becomes the nearest one it has.
    constexpr RowFragments<11> kX264MotionMethods { nullptr, " -motion-est esa", " -motion-est esa",
        " -motion-est tesa", " -motion-est dia", " -motion-est hex", " -motion-est hex", " -motion-est hex",
        " -motion-est umh", " -motion-est umh", " -motion-est dia" };
    // The ffmpeg MPEG encoders search by zero, epzs or xone.
    constexpr RowFragments<11> kMpegMotionMethods { nullptr, " -motion_est epzs", " -motion_est epzs",
        " -motion_est epzs", " -motion_est epzs", " -motion_est epzs", " -motion_est xone", " -motion_est epzs",
        " -motion_est epzs", " -motion_est epzs", " -motion_est zero" };

    QString motionMethod(const AdvancedRun& run)
    {
        const Integer row = run.advanced.EncodeOption_MotionEstimation;
        if (run.encoder == u"libx264" || run.encoder == u"libx264rgb")
            return rowFragment(kX264MotionMethods, row);
        const auto own = FFmpegCapabilities::encoderOptions(run.encoder);
        if (own && own->takes(QStringLiteral("motion_est")))
            return rowFragment(kMpegMotionMethods, row);
        return rowFragment(kMotionMethods, row);
    }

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

    // ffmpeg 5.1's interlaced DCT decision crashes with every comparison
    // function but these.
    bool interlacedCompareRuns(const char* function)
    {
        for (const char* runs : { "satd", "zero", "vsad", "vsse" }) {
            if (qstrcmp(function, runs) == 0)
                return true;
        }
        return false;
    }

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
            run.text += motionMethod(run);
    }
    if (hardware)
        return;
    for (const CompareOption& compare : kCompareOptions) {
        const Integer row = a.*compare.field;
        if (row < 1 || row >= Integer(AdvancedTables::kCompareFunctions.size()))
            continue;
        const char* function = AdvancedTables::kCompareFunctions[std::size_t(row)];
        if (compare.field == &AdvancedObject::EncodeOption_ILDCTcmp && !interlacedCompareRuns(function)) {
            ApplicationLog::addEntry(QStringLiteral("Left out of the command line: -ildctcmp %1, with which this "
                                                    "FFmpeg's interlaced DCT decision crashes")
                                         .arg(QLatin1String(function)));
            continue;
        }
        run.text += QLatin1String(compare.option) + QLatin1String(function);
    }
}

} // namespace EncodeFunctions
