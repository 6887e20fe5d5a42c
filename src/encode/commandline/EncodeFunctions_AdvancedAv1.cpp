#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "model/AdvancedTables.h"
#include "model/Properties.h"

#include <limits>

// The AV1 family of the advanced compiler: the libaom encoder's options one
// by one, or the SVT-AV1 encoder's parameter list. The encoder setting
// chooses, as it does for the video options.

namespace EncodeFunctions {

namespace {

    using AO = AdvancedObject;

    constexpr RowFragments<2> kUsages { " -usage 0", " -usage 1" };
    constexpr RowFragments<8> kDenoiseBlockSizes { " -denoise-block-size 0", " -denoise-block-size 2",
        " -denoise-block-size 4", " -denoise-block-size 8", " -denoise-block-size 16", " -denoise-block-size 32",
        " -denoise-block-size 64", " -denoise-block-size 128" };
    constexpr RowFragments<3> kTunes { nullptr, " -tune 0", " -tune 1" };

    const OptionRow kAomRows[] = {
        whenOn(&AO::EncodeOptionAV1RowBasedMultiThreading, " -row-mt 1"),
        whenOn(&AO::EncodeOptionAV1CDEF, " -enable-cdef 0"),
        whenOn(&AO::EncodeOptionAV1Intrabc, " -enable-intrabc 0"),
        whenOn(&AO::EncodeOptionAV1Globalmotion, " -enable-global-motion 0"),
        popup(&AO::EncodeOption_AV1Usage, kUsages),
        numberUpTo(&AO::EncodeOptionAV1DenoiseLevel, 99, " -denoise-noise-level -", true),
        popup(&AO::EncodeOptionAV1DenoiseBlockSize, kDenoiseBlockSizes),
        numberFrom(&AO::EncodeOptionAV1Datarateundershoot, 1, " -undershoot-pct "),
        numberFrom(&AO::EncodeOptionAV1Datarateovershoot, 1, " -overshoot-pct "),
        numberFrom(&AO::EncodeOptionAV1minsection, 1, " -minsection-pct "),
        numberFrom(&AO::EncodeOptionAV1maxsection, 1, " -maxsection-pct "),
        whenOn(&AO::EncodeOptionAV1FrameParallel, " -frame-parallel 0"),
        numberUnless(&AO::EncodeOptionAV1cpuused, 1, " -cpu-used "),
        numberUnless(&AO::EncodeOptionAV1Statithresh, 0, " -static-thresh "),
        numberUnless(&AO::EncodeOptionAV1Dropthreshold, 0, " -drop-threshold "),
        popup(&AO::EncodeOptionAV1Tune, kTunes),
        whenOn(&AO::EncodeOptionAV1Rectpartitions, " -enable-rect-partitions 1"),
        whenOn(&AO::EncodeOptionAV11441partitions, " -enable-1to4-partitions 1"),
        whenOn(&AO::EncodeOptionAV1ABshapepartitions, " -enable-ab-partitions 1"),
        whenOn(&AO::EncodeOptionAV1Angledelta, " -enable-angle-delta 1"),
        whenOn(&AO::EncodeOptionAV1Chromapredicted, " -enable-cfl-intra 1"),
        whenOn(&AO::EncodeOptionAV1_Filterpredictor, " -enable-filter-intra 1"),
        whenOn(&AO::EncodeOptionAV1Edgefilter, " -enable-intra-edge-filter 1"),
        whenOn(&AO::EncodeOptionAV1Smoothprediction, " -enable-smooth-intra 1"),
        whenOn(&AO::EncodeOptionAV1Paethpredictor, " -enable-paeth-intra 1"),
        whenOn(&AO::EncodeOptionAV1Paletteprediction, " -enable-palette 1"),
        whenOn(&AO::EncodeOptionAV164pttransform, " -enable-tx64 1"),
        whenOn(&AO::EncodeOptionAV1Realtime, " -usage realtime"),
        whenOn(&AO::EncodeOptionAV1StillPicture, " -still-picture 1"),
    };

    // libaom crashes on a still picture in real-time use: the still picture
    // is encoded in its good-quality use.
    bool stillPicture(const AdvancedObject& a) { return a.EncodeOptionAV1StillPicture; }
    bool realTimeUsage(const OptionRow& row)
    {
        return (row.kind == OptionRow::Kind::Popup && row.number == &AO::EncodeOption_AV1Usage)
            || (row.kind == OptionRow::Kind::WhenOn && row.flag == &AO::EncodeOptionAV1Realtime);
    }

    // Each item after the first carries its own colon.
    const OptionRow kSvtRows[] = {
        numberFrom(&AO::EncodeOptionAV1HieLevel, std::numeric_limits<Integer>::min(), "hierarchical-levels=", 3),
        numberUnless(&AO::EncodeOptionAV1Preset, 10, ":preset="),
        numberFrom(&AO::EncodeOptionAV1TileColumns, std::numeric_limits<Integer>::min(), ":tile-columns="),
        numberFrom(&AO::EncodeOptionAV1TileRows, std::numeric_limits<Integer>::min(), ":tile-rows="),
        whenOn(&AO::EncodeOptionAV1SCDetection, ":scd=1"),
        numberFrom(&AO::EncodeOptionAV1LADepth, 0, ":lookahead="),
        whenOn(&AO::EncodeOptionAV1SCDynamicGOP, ":enable-dg=0"),
        whenOn(&AO::EncodeOptionAV1writeHDR, ":enable-hdr=1"),
        // The tier, not the profile: SVT-AV1's profile 1 asks for 4:4:4
        // pictures. Tier 0 is its own default.
        numberFrom(&AO::EncodeOptionAV1Tier, 1, ":tier="),
    };

} // namespace

void writeAv1Options(AdvancedRun& run)
{
    const Integer encoder = run.advanced.EncodeOption_AV1Encoder;
    if (encoder == Integer(AdvancedTables::Av1Encoder::AomAv1)) {
        for (const OptionRow& row : kAomRows) {
            if (stillPicture(run.advanced) && realTimeUsage(row))
                continue;
            run.text += rowText(run, row);
        }
    } else if (encoder == Integer(AdvancedTables::Av1Encoder::SvtAv1) && Properties::hasSTVParamsAvailable) {
        QString list;
        for (const OptionRow& row : kSvtRows)
            list += rowText(run, row);
        run.text += QStringLiteral(" -svtav1-params ") + list;
    }
}

} // namespace EncodeFunctions
