#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include <algorithm>

// The libvpx family of the advanced compiler. VP8 and VP9 items get the same
// rows; what the encoder in use does not take is left out at the end of the
// advanced compile. Where a number of 0 or a switch that is off is what a
// settings object holds before anyone chose, it leaves libvpx's default.

namespace EncodeFunctions {

namespace {

    using AO = AdvancedObject;

    constexpr RowFragments<4> kProfiles { nullptr, " -profile 1", " -profile 2", " -profile 3" };
    constexpr RowFragments<4> kQualities { nullptr, " -quality best", " -quality good", " -quality realtime" };
    constexpr RowFragments<3> kTunes { nullptr, " -tune psnr", " -tune ssim" };
    constexpr RowFragments<4> kDeadlines { nullptr, " -deadline best", " -deadline good", " -deadline realtime" };
    constexpr RowFragments<2> kErrorResilience { nullptr, " -error-resilient partitions" };
    constexpr RowFragments<4> kNoiseReductionTypes { nullptr, " -arnr-type 1", " -arnr-type 2", " -arnr-type 3" };

    // The VP8 flags, run together, each in the form that sets it.
    QString vp8Flags(const AdvancedRun& run)
    {
        QString flags;
        if (run.advanced.EncodeOption_VP8Resilience)
            flags += QStringLiteral("+error_resilient");
        if (run.advanced.EncodeOption_VP8UseALTREF)
            flags += QStringLiteral("+altref");
        return flags.isEmpty() ? QString() : QStringLiteral(" -vp8flags ") + flags;
    }

    // The speed setting, inside the range of the encoder in use: libvpx-vp9
    // takes -8 to 8, the VP8 encoder -16 to 16. Zero and the row value 1
    // leave the encoder's default.
    QString cpuUsed(const AdvancedRun& run)
    {
        const Integer value = run.advanced.EncodeOption_VP8CpuUsed;
        if (value == 0 || value == 1)
            return {};
        const Integer limit = run.encoder.contains(u"vp9") ? 8 : 16;
        return QStringLiteral(" -cpu-used ") + QString::number(std::clamp<Integer>(value, -limit, limit));
    }

    // The noise sensitivity, which libvpx takes from 0 (off, its own) to 4.
    QString noiseSensitivity(const AdvancedRun& run)
    {
        const Integer value = std::clamp<Integer>(run.advanced.EncodeOption_VP8NoiseSensitivity, 0, 4);
        return value == 0 ? QString() : QStringLiteral(" -noise-sensitivity ") + QString::number(value);
    }

    const OptionRow kRows[] = {
        popup(&AO::EncodeOption_VP8Profile, kProfiles),
        special(cpuUsed),
        popup(&AO::EncodeOption_VP8Quality, kQualities),
        popup(&AO::EncodeOption_VP8Tune, kTunes),
        popup(&AO::EncodeOption_VP8DeadLine, kDeadlines),
        popup(&AO::EncodeOption_VP8Errorresilience2, kErrorResilience),
        popup(&AO::EncodeOption_VP8ARNR, kNoiseReductionTypes),
        numberFrom(&AO::EncodeOption_VP8maxintrarate, 1, " -max-intra-rate ", -1),
        numberFrom(&AO::EncodeOption_VP8UndershootPCT, 1, " -undershoot-pct ", -1),
        numberFrom(&AO::EncodeOption_VP8OvershootPCT, 1, " -overshoot-pct ", -1),
        whenOn(&AO::EncodeOption_VP8autoaltref, " -auto-alt-ref 1"),
        numberFrom(&AO::EncodeOption_VP8Scharpness, 1, " -sharpness "),
        numberFrom(&AO::EncodeOption_VP9mingfinterval, 0, " -min-gf-interval "),
        whenOff(&AO::EncodeOption_VP9enabletpl, " -enable-tpl 0"),
        whenOff(&AO::EncodeOption_VP9rowmt, " -row-mt 0"),
        whenOn(&AO::EncodeOption_VP9lossless, " -lossless 1"),
        numberFrom(&AO::EncodeOption_VP9corpuscomplexity, 0, " -corpus-complexity "),
        numberFrom(&AO::EncodeOption_vp9tilerows, 1, " -tile-rows "),
        numberFrom(&AO::EncodeOption_vp9tilecolumns, 1, " -tile-columns "),
        special(vp8Flags),
        numberFrom(&AO::EncodeOption_VP8LagFrames, 1, " -lag-in-frames "),
        special(noiseSensitivity),
        numberWhenSet(&AO::EncodeOption_VP8strength, 3, " -arnr-strength "),
        numberUnless(&AO::EncodeOption_VP8ALTREFNRMaxFrames, 0, " -arnr-maxframes "),
        whenOn(&AO::EncodeOption_VP8AlphaMode, " -metadata:s:v:0 alpha_mode='1'"),
    };

} // namespace

void writeVpxOptions(AdvancedRun& run) { appendRows(run, kRows); }

} // namespace EncodeFunctions
