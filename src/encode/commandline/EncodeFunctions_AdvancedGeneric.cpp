#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/ApplicationLog.h"

#include <algorithm>

// Options of ffmpeg's generic encoders: rate-control and motion tuning, the
// codec flags, the scaler, prediction and the rate-control equation.

namespace EncodeFunctions {

namespace {

    using AO = AdvancedObject;

    constexpr RowFragments<4> kBStrategies { nullptr, " -b_strategy 0", " -b_strategy 1", " -b_strategy 2" };

    // Flag lists: the tokens of the switches that are on, run together, each
    // in the form that sets its flag (bit-exact, four vectors and quarter-pel
    // are told in writeCodecFlags).
    const OptionSwitch<AdvancedObject> kFlags[] = {
        { &AO::EncodeOption_Loop, "+loop" },
        { &AO::EncodeOption_Globalheader, "+global_header" },
        { &AO::EncodeOption_ILDCT, "+ildct" },
        { &AO::EncodeOption_IntraCoding, "+aic" },
        { &AO::EncodeOption_InterlacedMotion, "+ilme" },
        { &AO::EncodeOption_ClosedGOP, "+cgop" },
    };
    const OptionSwitch<AdvancedObject> kFlags2[] = {
        { &AO::EncodeOption_AllowSpeedTricks, "+fast" },
        { &AO::EncodeOption_Skipbitstream, "+noout" },
        { &AO::EncodeOption_PlaceGlobalHeaders, "+local_header" },
    };
    const OptionSwitch<AdvancedObject> kMpvFlags[] = {
        { &AO::EncodeOption_EnforceGOP, "+strict_gop" },
        { &AO::EncodeOption_AlwaysTryMB, "+mv0" },
        { &AO::EncodeOption_NAQ, "+naq" },
    };
    const OptionSwitch<AdvancedObject> kMpegSwitches[] = {
        { &AO::EncodeOption_DataPart, " -data_partitioning 1" },
        { &AO::EncodeOption_Altscantable, " -alternate_scan 1" },
        { &AO::EncodeOption_UseMPEGQuantizer, " -mpeg_quant 1" },
        { &AO::EncodeOption_Scanoffset, " -scan_offset 1" },
        { &AO::EncodeOption_IntraVLC, " -intra_vlc 1" },
        { &AO::EncodeOption_NonLinearQuantizer, " -non_linear_quant 1" },
    };

    // Row 0 is also what a settings object holds before anyone chose: it
    // leaves the scaler's own method.
    constexpr RowFragments<16> kScalers { nullptr, " -sws_flags bilinear", " -sws_flags bicubic",
        " -sws_flags experimental", " -sws_flags neighbor", " -sws_flags area", " -sws_flags bicublin",
        " -sws_flags gauss", " -sws_flags sinc", " -sws_flags lanczos", " -sws_flags spline",
        " -sws_flags accurate_rnd", " -sws_flags error_diffusion", " -sws_flags full_chroma_int",
        " -sws_flags full_chroma_inp", " -sws_flags bitexact" };
    constexpr RowFragments<6> kDithers { nullptr, " -sws_dither bayer", " -sws_dither ed", " -sws_dither a_dither",
        " -sws_dither x_dither", " -sws_dither none" };
    constexpr RowFragments<4> kPredictions { nullptr, " -pred left", " -pred plane", " -pred median" };
    constexpr RowFragments<3> kDecisions { nullptr, " -mbd bits", " -mbd rd" };

} // namespace

void writeTuningOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    QString& text = run.text;
    // A chosen x264 profile leaves these to the x264 family.
    if (a.EncodeOption_264Profile < 1) {
        if (!hardwareEncoding(run)) {
            if (a.EncodeOption_KeepQuantizerBetween != 0.5 && a.EncodeOption_KeepQuantizerBetween != 0)
                text += QStringLiteral(" -qsquish ") + doubleText(a.EncodeOption_KeepQuantizerBetween);
            if (!codecIs(run, { u"H265", u"PRORES", u"AV1", u"DVVIDEO", u"HAP", u"CINEFORM HD" })) {
                if (a.EncodeOption_MotionQuality >= 1)
                    text += QStringLiteral(" -subq ") + integerText(a.EncodeOption_MotionQuality);
                if (a.EncodeOption_MERange >= 1)
                    text += QStringLiteral(" -me_range ") + integerText(a.EncodeOption_MERange);
            }
            // A factor of 0 is the value of a settings object nobody set.
            const double factor = double(a.EncodeOption_PIQFactor) / 100.0;
            if (factor != 0.8 && factor != 0)
                text += QStringLiteral(" -i_qfactor ") + doubleText(factor);
            const double offset = double(a.EncodeOption_PIQOffset) / 100.0;
            if (offset != 0)
                text += QStringLiteral(" -i_qoffset ") + doubleText(offset);
            if (codecIs(run, { u"H264", u"H264RGB", u"MPEG4", u"MPEG2VIDEO" }))
                text += rowFragment(kBStrategies, a.EncodeOption_Strategy);
        }
        // 1 lets the encoder choose (-1), 2 means none, n from 3 is n - 2.
        // Only x264 chooses by itself; the other encoders refuse -1 and keep
        // their own number.
        const bool encoderChooses = a.EncodeOption_BFrames == 1;
        if (!codecIs(run, { u"SORENSON", u"MSMPEG" }) && a.EncodeOption_BFrames >= 1
            && (!encoderChooses || codecIs(run, { u"H264", u"H264RGB" })))
            text += QStringLiteral(" -bf ") + integerText(a.EncodeOption_BFrames - 2);
    }
    // Three reference frames (row 4) are never written.
    if (!codecIs(run, { u"H265" }) && a.EncodeOption_Refs >= 1 && a.EncodeOption_Refs != 4)
        text += QStringLiteral(" -refs ") + integerText(a.EncodeOption_Refs - 1);
}

void writeCodecFlags(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    if (codecIs(run, { u"H265" }))
        return;
    const bool dnx = codecContains(run, { u"DNxHD", u"DNxHR" });
    const bool mpeg4 = codecIs(run, { u"MPEG4" });
    // Four motion vectors and quarter-pel motion are MPEG-4 part 2 tools
    // (four vectors also H.263's); ffmpeg's other encoders refuse them.
    QString flags;
    if (a.EncodeOption_BitExact)
        flags += QStringLiteral("+bitexact");
    if (a.EncodeOption_4Vector && (mpeg4 || codecContains(run, { u"H263", u"SORENSON" })))
        flags += QStringLiteral("+mv4");
    if (a.EncodeOption_PelMotion && mpeg4)
        flags += QStringLiteral("+qpel");
    flags += switchedOptions(a, kFlags);
    // ffmpeg's MPEG encoders close their GOPs only without scene-change key
    // frames.
    if (closedMpegGop(run))
        run.text += QStringLiteral(" -sc_threshold 1000000000");
    if (!dnx && !flags.isEmpty())
        run.text += QStringLiteral(" -flags ") + flags;
    // Global motion compensation is an option of the MPEG-4 encoder.
    if (mpeg4 && a.EncodeOption_GlobalMotionCompensation)
        run.text += QStringLiteral(" -gmc 1");
    // DNxHD takes only the interlaced DCT of all the flags; DNxHR profiles
    // are progressive only.
    if (dnx && !codecContains(run, { u"DNxHR" }) && a.EncodeOption_ILDCT)
        run.text += QStringLiteral(" -flags +ildct");
    const QString flags2 = switchedOptions(a, kFlags2);
    if (!dnx && !flags2.isEmpty())
        run.text += QStringLiteral(" -flags2 ") + flags2;
    const QString mpvFlags = switchedOptions(a, kMpvFlags);
    if (!dnx && !mpvFlags.isEmpty())
        run.text += QStringLiteral(" -mpv_flags ") + mpvFlags;
    run.text += switchedOptions(a, kMpegSwitches);
    // MPEG-2 codes the DC of intra blocks in 8 to 11 bits (written 8 to 11,
    // or 0 to 3 counted from 8); ffmpeg's other encoders only in 8.
    const Integer dc = a.EncodeOption_IntraDCprecision;
    if (dc >= 1 && codecIs(run, { u"MPEG2VIDEO" }))
        run.text += QStringLiteral(" -dc ") + integerText(dc <= 3 ? dc : std::clamp<Integer>(dc, 8, 11));
    else if (dc >= 1)
        ApplicationLog::addEntry(QStringLiteral("Left out of the command line: the intra DC precision %1, which only "
                                                "the MPEG-2 encoder takes")
                                     .arg(dc));
}

bool closedMpegGop(const AdvancedRun& run)
{
    return run.advanced.EncodeOption_ClosedGOP && codecIs(run, { u"MPEG4", u"MPEG1VIDEO", u"MPEG2VIDEO" });
}

void writeScalerOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += rowFragment(kScalers, a.EncodeOption_Scaler);
    run.text += rowFragment(kDithers, a.EncodeOption_ScalerDither);
    run.text += rowFragment(kPredictions, a.EncodeOption_PredictionMethode);
    run.text += rowFragment(kDecisions, a.EncodeOption_MBD);
    // Written for the command line as one word: the quotes are the line's
    // own quoting, not part of the equation. Only ffmpeg's own MPEG encoders
    // have a rate-control equation; theirs knows the complexity as "tex"
    // (it has no "blurCplx").
    if (a.EncodeOption_LightMotionBlur && codecContains(run, { u"MPEG4", u"MPEG1VIDEO", u"MPEG2VIDEO" }))
        run.text += QStringLiteral(" -rc_eq 'tex^(1-qComp)'");
}

} // namespace EncodeFunctions
