#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/TextRules.h"

// The libx264 family of the advanced compiler: named options, then the
// settings that only the -x264-params list carries.

namespace EncodeFunctions {

namespace {

    const RowFragments<7> kProfiles { nullptr, " -profile:v baseline", " -profile:v main", " -profile:v high",
        " -profile:v high10", " -profile:v high422", " -profile:v high444" };
    const RowFragments<11> kPresets { nullptr, " -preset ultrafast", " -preset superfast", " -preset veryfast",
        " -preset faster", " -preset fast", " -preset medium", " -preset slow", " -preset slower", " -preset veryslow",
        " -preset placebo" };
    const RowFragments<8> kTunes { nullptr, " -tune film", " -tune animation", " -tune grain", " -tune psnr",
        " -tune ssim", " -tune fastdecode", " -tune zerolatency" };
    // The encoder's value is the row less one.
    const RowFragments<4> kWeightedP { nullptr, " -weightp 0", " -weightp 1", " -weightp 2" };
    const RowFragments<4> kAqModes { nullptr, " -aq-mode 1", " -aq-mode 2", " -aq-mode 3" };
    const RowFragments<3> kPyramids { nullptr, " -b-pyramid 1", " -b-pyramid 2" };
    const RowFragments<4> kIntraClasses { nullptr, " -avcintra-class 50", " -avcintra-class 100",
        " -avcintra-class 200" };
    const RowFragments<3> kHrd { nullptr, " -nal-hrd vbr", " -nal-hrd cbr" };

    const OptionSwitch<AdvancedObject> kSwitches[] = {
        { &AdvancedObject::EncodeOption_MacroblockTree, " -mbtree 0" },
        { &AdvancedObject::EncodeOption_264ForceBluray, " -bluray-compat 1" },
        { &AdvancedObject::EncodeOption_264PsyVisOptimazation, " -psy 1" },
        { &AdvancedObject::EncodeOption_264IntraRefresh, " -intra-refresh 1" },
        { &AdvancedObject::EncodeOption_264SSim, " -ssim 1" },
        { &AdvancedObject::EncodeOption_264MixedRefs, " -mixed-refs 1" },
        { &AdvancedObject::EncodeOption_264AcessUnitDelimiters, " -aud 1" },
        { &AdvancedObject::EncodeOption_264a53cc, " -a53cc 1" },
    };

    // Switches whose "off" is also what a setting object says before anyone
    // chose: an unticked box leaves x264's own default (on).
    const OptionSwitch<AdvancedObject> kDefaultOnSwitches[] = {
        { &AdvancedObject::EncodeOption_264WeightedBframes, " -weightb 1" },
        { &AdvancedObject::EncodeOption_264HighTransform, " -8x8dct 1" },
        { &AdvancedObject::EncodeOption_264FastPskip, " -fast-pskip 1" },
    };

    const OptionSwitch<AdvancedObject> kParameterSwitches[] = {
        { &AdvancedObject::EncodeOption_264ForceInterlaced, "interlaced=1" },
        { &AdvancedObject::EncodeOption_264ForceNoInterlaced, "no-interlaced=1" },
        { &AdvancedObject::EncodeOption_264FakeInterlaced, "fake-interlaced=1" },
        { &AdvancedObject::EncodeOption_264ForceConstantFPS, "force-cfr=1" },
        { &AdvancedObject::EncodeOption_264nodctdecimate, "no-dct-decimate=1" },
    };

    // The level as x264 takes it: the digits of the level the text begins
    // with, without its point ("4.1" gives 41, "1.0" gives 10). Empty for
    // "Disable" and any text that does not begin with a level.
    QString levelDigits(const QString& text)
    {
        if (TextRules::numberValue(text) == 0)
            return {};
        QString digits;
        for (const QChar c : text.trimmed()) {
            if (!c.isDigit() && c != u'.')
                break;
            digits += c;
        }
        return TextRules::replaceFirst(digits, u".", u"");
    }

} // namespace

void writeX264Options(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    QString& text = run.text;

    // An AVC-Intra class sets its own profile.
    if (a.EncodeOption_264EncodeOption_avcintraclass < 1)
        text += rowFragment(kProfiles, a.EncodeOption_264Profile);
    text += rowFragment(kPresets, a.EncodeOption_264Preset);
    text += rowFragment(kTunes, a.EncodeOption_264Tune);
    const QString level = levelDigits(a.EncodeOption_264Level);
    if (!level.isEmpty())
        text += QStringLiteral(" -level ") + level;
    text += rowFragment(kWeightedP, a.EncodeOption_264WeightedP);
    // An empty choice counts as "Default": the option must never stand
    // without its value.
    const QString& partitions = a.EncodeOption_264Partitions;
    if (!partitions.trimmed().isEmpty() && !TextRules::equals(partitions, u"Default"))
        text += QStringLiteral(" -partitions ") + typedWord(partitions.toLower());
    text += rowFragment(kAqModes, a.EncodeOption_264AQMode);
    // Zero is the value of a settings object nobody set: x264 keeps its own.
    if (a.EncodeOption_264AQStrength != 100 && a.EncodeOption_264AQStrength > 0)
        text += QStringLiteral(" -aq-strength ") + doubleText(double(a.EncodeOption_264AQStrength) / 100.0);
    const bool deblockSet = a.EncodeOption_264DeblockAlpha != 0 || a.EncodeOption_264DeblockBeta != 0;
    if (deblockSet && (a.EncodeOption_264DeblockAlpha != 6 || a.EncodeOption_264DeblockBeta != 6)) {
        text += QStringLiteral(" -deblock ") + integerText(a.EncodeOption_264DeblockAlpha - 6) + QLatin1Char(':')
            + integerText(a.EncodeOption_264DeblockBeta - 6);
    }
    text += rowFragment(kPyramids, a.EncodeOption_264PyramidBframes);
    text += rowFragment(kIntraClasses, a.EncodeOption_264EncodeOption_avcintraclass);
    text += rowFragment(kHrd, a.EncodeOption_264Nalhrd);
    text += switchedOptions(a, kSwitches);
    text += switchedOptions(a, kDefaultOnSwitches);
    if (a.EncodeOption_DirectPrediction >= 1)
        text += QStringLiteral(" -direct-pred ") + integerText(a.EncodeOption_DirectPrediction);
    const double psyStrength = a.EncodeOption_PsyStrength > 0 ? double(a.EncodeOption_PsyStrength) / 100.0 : 1.0;
    if (psyStrength != 1.0 || a.EncodeOption_PsyTrellis > 0.0) {
        text += QStringLiteral(" -psy-rd ") + doubleText(psyStrength) + QLatin1Char(':')
            + doubleText(a.EncodeOption_PsyTrellis);
    }
    const QString& lookAhead = a.EncodeOption_RCLookAhead;
    if (!lookAhead.isEmpty() && !TextRules::equals(lookAhead, u"Auto"))
        text += QStringLiteral(" -rc-lookahead ") + doubleText(TextRules::numberValue(lookAhead));

    ParameterList parameters;
    for (const OptionSwitch<AdvancedObject>& option : kParameterSwitches) {
        if (a.*option.field)
            parameters.add(QLatin1String(option.text));
    }
    const bool deadzonesSet = a.EncodeOption_264DeadzoneInter != 0 || a.EncodeOption_264DeadzoneIntra != 0;
    if (deadzonesSet && (a.EncodeOption_264DeadzoneInter != 21 || a.EncodeOption_264DeadzoneIntra != 11)) {
        parameters.add(QStringLiteral("deadzone-inter=") + integerText(a.EncodeOption_264DeadzoneInter)
            + QStringLiteral(":deadzone-intra=") + integerText(a.EncodeOption_264DeadzoneIntra));
    }
    if (a.EncodeOption_Chromaoffset != 0)
        parameters.add(QStringLiteral("chroma_qp_offset=") + integerText(a.EncodeOption_Chromaoffset));
    if (a.EncodeOption_264EncodeOption_framepacking >= 1)
        parameters.add(QStringLiteral("frame-packing=") + integerText(a.EncodeOption_264EncodeOption_framepacking - 1));
    if (!parameters.isEmpty())
        text += QStringLiteral(" -x264-params ") + parameters.text();
}

} // namespace EncodeFunctions
