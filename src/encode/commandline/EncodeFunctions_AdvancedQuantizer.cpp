#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"

#include <algorithm>

// Quantizer limits and curve of the software encoders, the fixed quantizer of
// VOB outputs, the FFV1 encoder's options and the hardware encoder's options.

namespace EncodeFunctions {

namespace {

    constexpr RowFragments<2> kFfv1Levels { " -level 1", " -level 3" };

    constexpr RowFragments<14> kVideoToolboxProfiles { nullptr, " -profile:v baseline", " -profile:v main",
        " -profile:v main10", " -profile:v main42210", " -profile:v high", " -profile:v extended", " -profile:v auto",
        " -profile:v proxy", " -profile:v lt", " -profile:v standard", " -profile:v hq", " -profile:v 4444",
        " -profile:v xq" };

    constexpr Integer kNonLinearLargest = 28;

} // namespace

void writeQuantizerOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    const bool vob = TextRules::equals(run.item.EncodeContainer, u"VOB");
    // The MPEG-2 encoder's non-linear quantiser takes no largest quantizer
    // above 28; the encoder's own is 31.
    const bool nonLinear = a.EncodeOption_NonLinearQuantizer && codecIs(run, { u"MPEG2VIDEO" });
    bool largestWritten = false;
    if (!vob && !hardwareEncoding(run)
        && !codecIs(
            run, { u"PRORES", u"DVVIDEO", u"AV1", u"DNxHD", u"DNxHR", u"FFV1", u"APNG", u"HAP", u"CINEFORM HD" })) {
        // A largest quantizer of 0, the value of a new settings object, is
        // left out with its partner: the MPEG and libvpx encoders refuse to
        // start with it, and x264 and x265 would encode losslessly.
        if (a.EncodeOption_Qmax >= 1) {
            const Integer qmax = nonLinear ? std::min<Integer>(a.EncodeOption_Qmax, kNonLinearLargest)
                                           : a.EncodeOption_Qmax;
            largestWritten = true;
            run.text += QStringLiteral(" -qmin ") + integerText(std::min(a.EncodeOption_Qmin, qmax))
                + QStringLiteral(" -qmax ") + integerText(qmax);
        }
        // A step or curve of 0 is the value of a settings object nobody set:
        // the encoder keeps its own. x265 takes a curve from 0.5 to 1 only.
        if (useCRF) {
            if (a.EncodeOption_QDiff != 3 && a.EncodeOption_QDiff > 0)
                run.text += QStringLiteral(" -qdiff ") + doubleText(a.EncodeOption_QDiff);
            double curve = a.EncodeOption_Qcompress;
            if (curve > 0 && codecIs(run, { u"H265" }))
                curve = std::clamp(curve, 0.5, 1.0);
            if (curve != 0.5 && curve > 0)
                run.text += QStringLiteral(" -qcomp ") + doubleText(curve);
            if (a.EncodeOption_QBlur > 0)
                run.text += QStringLiteral(" -qblur ") + doubleText(a.EncodeOption_QBlur);
        }
        if (a.EncodeOption_QConstant >= 1)
            run.text += QStringLiteral(" -qscale ") + integerText(a.EncodeOption_QConstant);
    }
    if (vob && a.EncodeOption_QConstant >= 1)
        run.text += QStringLiteral(" -qscale ") + integerText(a.EncodeOption_QConstant);
    if (nonLinear && !largestWritten)
        run.text += QStringLiteral(" -qmax ") + integerText(kNonLinearLargest);
}

void writeFfv1Options(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    run.text += QStringLiteral(" -coder ") + integerText(a.EncodeOption_FFVCoder) + QStringLiteral(" -context ")
        + integerText(a.EncodeOption_FFVContext);
    run.text += rowFragment(kFfv1Levels, a.EncodeOption_FFVVersion);
}

// Entered only when the hardware encoder really encodes the item, which needs
// the platform's hardware video framework.
void writeVideoToolboxOptions(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    if (a.EncodeOption_HWVideoToolboxFramesEnd)
        run.text += QStringLiteral(" -frames_before 1");
    if (a.EncodeOption_HWVideoToolboxFramesStart)
        run.text += QStringLiteral(" -frames_after 1");
    if (a.EncodeOption_HWVideoToolboxAllowSoftEnc)
        run.text += QStringLiteral(" -allow_sw 1");
    run.text += QStringLiteral(" -realtime 0");
    if (a.EncodeOptionHWVTAlpha != 0)
        run.text += QStringLiteral(" -alpha_quality ") + doubleText(double(a.EncodeOptionHWVTAlpha) / 100.0);
    if (a.EncodeOption_HWVideoToolboxCoder >= 1)
        run.text += QStringLiteral(" -coder ") + integerText(a.EncodeOption_HWVideoToolboxCoder);
    if (a.EncodeOption_HWVideoToolboxCBR)
        run.text += QStringLiteral(" -constant_bit_rate 1");
    if (a.EncodeOption_HWVideoToolboxPrioSpeed)
        run.text += QStringLiteral(" -prio_speed 1");
    if (a.EncodeOption_HWVideoToolboxSpacialAQ)
        run.text += QStringLiteral(" -spatial_aq 1");
    run.text += rowFragment(kVideoToolboxProfiles, a.EncodeOption_HWVideoToolboxProfile);
}

} // namespace EncodeFunctions
