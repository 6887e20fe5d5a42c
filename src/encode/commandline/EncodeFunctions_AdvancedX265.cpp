#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/EncodeFunctions_AdvancedSteps.h"

#include "core/ApplicationLog.h"
#include "core/Preferences.h"
#include "core/MasteringDisplay.h"
#include "core/TextRules.h"
#include "forms/kit/DialogService.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The libx265 family of the advanced compiler: -profile, -preset and -tune,
// and one -x265-params list with the picture, analysis, rate-control, loop
// filter, GOP and HDR items. The multi-pass builder later puts its pass and
// statistics items in front of that list, so the option is written at most
// once and directly followed by the list.

namespace EncodeFunctions {

namespace {

    const RowFragments<19> kProfiles { nullptr, " -profile:v main", " -profile:v main-intra", " -profile:v mainstillpicture",
        " -profile:v main444-8", " -profile:v main444-intra", " -profile:v main444-stillpicture", " -profile:v main10",
        " -profile:v main10-intra", " -profile:v main422-10", " -profile:v main422-10-intra", " -profile:v main444-10",
        " -profile:v main444-10-intra", " -profile:v main12", " -profile:v main12-intra", " -profile:v main422-12",
        " -profile:v main422-12-intra", " -profile:v main444-12", " -profile:v main444-12-intra" };
    const RowFragments<11> kPresets { nullptr, " -preset ultrafast", " -preset superfast", " -preset veryfast",
        " -preset faster", " -preset fast", " -preset medium", " -preset slow", " -preset slower", " -preset veryslow",
        " -preset placebo" };
    const RowFragments<7> kTunes { nullptr, " -tune psnr", " -tune ssim", " -tune grain", " -tune fast-decode",
        " -tune zero-latency", " -tune animation" };

    // Parameter list items of the popups; an empty row adds no item.
    const RowFragments<15> kLevels { nullptr, "level=1", "level=2", "level=21", "level=3", "level=31", "level=4",
        "level=41", "level=5", "level=51", "level=52", "level=6", "level=61", "level=62", "level=85" };
    const RowFragments<4> kDolbyVisionProfiles { nullptr, "dolby-vision-profile=50", "dolby-vision-profile=81",
        "dolby-vision-profile=82" };
    const RowFragments<4> kLargestCodingUnits { nullptr, "ctu=64", "ctu=32", "ctu=16" };
    const RowFragments<5> kSmallestCodingUnits { nullptr, "min-cu-size=64", "min-cu-size=32", "min-cu-size=16",
        "min-cu-size=8" };
    // Row 0 is also what a settings object holds before anyone chose: it
    // leaves x265's own search (hex), as it leaves its own limit of the
    // references.
    const RowFragments<5> kMotionSearch { nullptr, "me=hex", "me=umh", "me=star", "me=full" };
    const RowFragments<4> kMaxTransformUnits { nullptr, "max-tu-size=16", "max-tu-size=8", "max-tu-size=4" };
    const RowFragments<3> kLimitRefs { nullptr, "limit-refs=1", "limit-refs=2" };

    // One item of the analysis, rate-control and loop-filter group. A switch
    // adds its fixed item when on. A number adds its name and its value,
    // written as `write` says, unless the value is the one that adds nothing
    // (`skip` against `limit`).
    struct Item {
        // EqualOrZero: 0 is also the value of a settings object nobody set.
        enum class Skip { Equal, EqualOrZero, Below };
        enum class Write { Value, PlusOne, MinusTwo, Hundredths };
        Boolean AdvancedObject::*onOff = nullptr;
        Integer AdvancedObject::*number = nullptr;
        Skip skip = Skip::Equal;
        Integer limit = 0;
        Write write = Write::Value;
        const char* name = nullptr;
        // The items that neither a switch nor a number can say.
        void (*special)(const AdvancedObject&, ParameterList&) = nullptr;
        // The greatest number x265 takes for the item, as written.
        Integer highest = std::numeric_limits<Integer>::max();
    };

    constexpr Item on(Boolean AdvancedObject::*field, const char* item) { return { field, nullptr, {}, 0, {}, item }; }
    constexpr Item unless(
        Integer AdvancedObject::*field, Integer value, const char* name, Item::Write write = Item::Write::Value)
    {
        return { nullptr, field, Item::Skip::Equal, value, write, name };
    }
    constexpr Item whenSet(
        Integer AdvancedObject::*field, Integer value, const char* name, Item::Write write = Item::Write::Value)
    {
        return { nullptr, field, Item::Skip::EqualOrZero, value, write, name };
    }
    // As whenSet, the written number kept at or below `highest`.
    constexpr Item whenSetUpTo(Integer AdvancedObject::*field, Integer value, const char* name, Integer highest,
        Item::Write write = Item::Write::Value)
    {
        return { nullptr, field, Item::Skip::EqualOrZero, value, write, name, nullptr, highest };
    }
    constexpr Item from(
        Integer AdvancedObject::*field, Integer lowest, const char* name, Item::Write write = Item::Write::Value)
    {
        return { nullptr, field, Item::Skip::Below, lowest, write, name };
    }
    constexpr Item special(void (*add)(const AdvancedObject&, ParameterList&))
    {
        return { nullptr, nullptr, {}, 0, {}, nullptr, add };
    }

    // x265 refuses to open with a curve outside 0.5 to 1 (a new settings
    // object holds 0), so such a value adds nothing.
    void addQuantizerCurve(const AdvancedObject& a, ParameterList& list)
    {
        const double qcomp = a.EncodeOption_Qcompress;
        if (qcomp != 0.6 && qcomp >= 0.5 && qcomp <= 1.0)
            list.add(QStringLiteral("qcomp=") + doubleText(qcomp));
    }

    // A look-ahead typed as a frame count; "Auto", an empty text or one
    // without a number adds nothing.
    void addLookAhead(const AdvancedObject& a, ParameterList& list)
    {
        const QString& text = a.EncodeOption_RCLookAhead;
        if (TextRules::equals(text, u"Auto") || !beginsWithNumber(text))
            return;
        list.add(QStringLiteral("rc-lookahead=") + doubleText(TextRules::numberValue(text)));
    }

    // x265's own range reaches 16 references, but it places every stream at
    // a level and refuses one whose references pass what levels hold: 8, or
    // 6 beside B-frames (which take one more and the pyramid's). The count
    // is lowered to that and the lowering logged.
    void addReferences(const AdvancedObject& a, ParameterList& list)
    {
        const Integer row = a.EncodeOption_265maxref;
        if (row == 0 || row == 2)
            return;
        Integer references = row + 1;
        const bool withoutBFrames = a.EncodeOption_BFrames == 2;
        const Integer most = withoutBFrames ? 8 : 6;
        if (references > most) {
            ApplicationLog::addEntry(QStringLiteral("x265: %1 references lowered to %2, the most a level takes%3")
                                         .arg(references)
                                         .arg(most)
                                         .arg(withoutBFrames ? QString() : QStringLiteral(" with B-frames")));
            references = most;
        }
        list.add(QStringLiteral("ref=") + integerText(references));
    }

    void addMaxTransformUnit(const AdvancedObject& a, ParameterList& list)
    {
        list.add(rowFragment(kMaxTransformUnits, a.EncodeOption_265MaxTUSize));
    }

    void addLimitRefs(const AdvancedObject& a, ParameterList& list)
    {
        list.add(rowFragment(kLimitRefs, a.EncodeOption_265LimitRefs));
    }

    void addDeblock(const AdvancedObject& a, ParameterList& list)
    {
        const Integer tc = a.EncodeOption_265DeblocktC;
        const Integer beta = a.EncodeOption_265DeblockBeta;
        if ((tc == 6 && beta == 6) || (tc == 0 && beta == 0))
            return;
        list.add(QStringLiteral("deblock=") + integerText(a.EncodeOption_265DeblocktC - 6) + QLatin1Char(',')
            + integerText(a.EncodeOption_265DeblockBeta - 6));
    }

    void addRdoqLevel(const AdvancedObject& a, ParameterList& list)
    {
        const Integer level = a.EncodeOption_265rdoqlevel;
        if (level == 1)
            list.add(QStringLiteral("no-rdoq-level=1"));
        else if (level >= 2)
            list.add(QStringLiteral("rdoq-level=") + integerText(level - 2));
    }

    using AO = AdvancedObject;
    using W = Item::Write;
    const Item kAnalysisItems[] = {
        special(addQuantizerCurve),
        unless(&AO::EncodeOption_265AQMode, 2, "aq-mode="),
        whenSet(&AO::EncodeOption_265AQStrength, 100, "aq-strength=", W::Hundredths),
        on(&AO::EncodeOption_265cutree, "no-cutree=1"),
        whenSet(&AO::EncodeOption_265SUBME, 2, "subme="),
        whenSetUpTo(&AO::EncodeOption_265EMRange, 57, "merange=", 32767),
        from(&AO::EncodeOption_SCThreshold, 1, "scenecut="),
        whenSet(&AO::EncodeOption_265maxmerge, 1, "max-merge=", W::PlusOne),
        on(&AO::EncodeOption_265MotionPartitions, "rect=1"),
        on(&AO::EncodeOption_265AsymmetricMotionPartitions, "amp=1"),
        on(&AO::EncodeOption_265earlyskip, "early-skip=1"),
        on(&AO::EncodeOption_265pmode, "pmode=1"),
        special(addReferences),
        on(&AO::EncodeOption_265noweightp, "no-weightp=1"),
        on(&AO::EncodeOption_265noweightb, "weightb=1"),
        from(&AO::EncodeOption_265rdpenalty, 1, "rdpenalty="),
        on(&AO::EncodeOption_265tskip, "tskip=1"),
        on(&AO::EncodeOption_265tskipfast, "tskip-fast=1"),
        on(&AO::EncodeOption_265noconstrainedintra, "constrained-intra=1"),
        on(&AO::EncodeOption_265nostrongintrasmoothing, "no-strong-intra-smoothing=1"),
        // Row 1 ("let the encoder choose") is x265's own choice: no item.
        from(&AO::EncodeOption_BFrames, 2, "bframes=", W::MinusTwo),
        on(&AO::EncodeOption_ClosedGOP, "no-open-gop=1"),
        special(addLookAhead),
        on(&AO::EncodeOption_265bpyramid, "no-b-pyramid=1"),
        on(&AO::EncodeOption_265fastintra, "fast-intra=1"),
        on(&AO::EncodeOption_265bintra, "b-intra=1"),
        on(&AO::EncodeOption_265culossless, "cu-lossless=1"),
        on(&AO::EncodeOption_265psnr, "psnr=1"),
        unless(&AO::EncodeOption_265BframePlacement, 2, "b-adapt="),
        from(&AO::EncodeOption_265Interlaced, 1, "interlace="),
        unless(&AO::EncodeOption_265RDO, 3, "rd="),
        on(&AO::EncodeOption_265rdrefine, "rd-refine=1"),
        from(&AO::EncodeOption_265NRIntra, 1, "nr-intra="),
        special(addMaxTransformUnit),
        on(&AO::EncodeOption_265NoTemporalMVP, "no-temporal-mvp=1"),
        special(addLimitRefs),
        whenSet(&AO::EncodeOption_265psyrd, 200, "psy-rd=", W::Hundredths),
        special(addDeblock),
        on(&AO::EncodeOption_265NoSignhide, "no-signhide=1"),
        on(&AO::EncodeOption_265NoSao, "no-sao=1"),
        on(&AO::EncodeOption_265saonondeblock, "sao-non-deblock=1"),
        special(addRdoqLevel),
        on(&AO::EncodeOption_265repeatheaders, "repeat-headers=1"),
    };

    QString writtenValue(Integer value, Item::Write write)
    {
        switch (write) {
        case Item::Write::Value:
            return integerText(value);
        case Item::Write::PlusOne:
            return integerText(value + 1);
        case Item::Write::MinusTwo:
            return integerText(value - 2);
        case Item::Write::Hundredths:
            return doubleText(double(value) / 100.0);
        }
        return {};
    }

    void addItem(const AdvancedObject& a, const Item& item, ParameterList& list)
    {
        if (item.special) {
            item.special(a, list);
        } else if (item.onOff) {
            if (a.*item.onOff)
                list.add(QLatin1String(item.name));
        } else {
            const Integer value = a.*item.number;
            const bool skipped = item.skip == Item::Skip::Below
                ? value < item.limit
                : value == item.limit || (item.skip == Item::Skip::EqualOrZero && value == 0);
            const Integer mostWritten = item.write == Item::Write::PlusOne ? item.highest - 1 : item.highest;
            if (!skipped)
                list.add(QLatin1String(item.name) + writtenValue(std::min(value, mostWritten), item.write));
        }
    }

    // The path of the dynamic HDR metadata file, as the value of
    // "dhdr10-info=". The encoder's parameter syntax cannot carry a ':' in it
    // (the same holds for the statistics of a two-pass encode), so such a path
    // stops the build with a message.
    bool addDynamicHdrFile(const AdvancedObject& a, ParameterList& list)
    {
        const FileRef& file = a.EncodeOption_265ToneMappingFile;
        if (file.isAbsent())
            return true;
        if (file.path().contains(QLatin1Char(':'))) {
            DialogService::message(
                QStringLiteral("The dynamic HDR metadata file \"%1\" cannot be used for an x265 encode: its path "
                               "contains a colon (\":\"), which the x265 parameters cannot carry.\n\n"
                               "Please move or rename the file so that its path has no colon.")
                    .arg(file.path()));
            buildRefused = true;
            return false;
        }
        list.add(QStringLiteral("dhdr10-info=") + encoderParameterPath(file.path()));
        return true;
    }

    void addPictureItems(const AdvancedObject& a, ParameterList& list)
    {
        list.add(rowFragment(kLevels, a.EncodeOption_265Level));
        list.add(rowFragment(kDolbyVisionProfiles, a.EncodeOption_265DolbyVisionProfile));
        if (a.EncodeOption_265atcsei >= 1)
            list.add(QStringLiteral("atc-sei=") + integerText(a.EncodeOption_265atcsei));
        if (a.EncodeOption_265picstruct >= 0)
            list.add(QStringLiteral("pic-struct=") + integerText(a.EncodeOption_265picstruct));
        if (a.EncodeOption_265HEVCAQ)
            list.add(QStringLiteral("hevc-aq=1"));
    }

    void addUnitItems(const AdvancedObject& a, ParameterList& list)
    {
        if (a.EncodeOption_265WaveFrontParallel)
            list.add(QStringLiteral("no-wpp=1"));
        list.add(rowFragment(kLargestCodingUnits, a.EncodeOption_265CUSize));
        list.add(rowFragment(kSmallestCodingUnits, a.EncodeOption_265MinCUSize));
        if (a.EncodeOption_265intradepth >= 1)
            list.add(QStringLiteral("tu-intra-depth=") + integerText(a.EncodeOption_265intradepth));
        if (a.EncodeOption_265interdepth >= 1)
            list.add(QStringLiteral("tu-inter-depth=") + integerText(a.EncodeOption_265interdepth));
        list.add(rowFragment(kMotionSearch, a.EncodeOption_265ME));
    }

    void addGopItems(const AdvancedRun& run, ParameterList& list)
    {
        const AdvancedObject& a = run.advanced;
        if (a.EncodeOption_GOPAutoSet) {
            const AutoGop gop = autoGop(run);
            const QString minimum
                = a.EncodeOption_KeyintMin == 0 ? doubleText(gop.baseRate) : integerText(a.EncodeOption_KeyintMin);
            list.add(QStringLiteral("min-keyint=") + minimum + QStringLiteral(":keyint=") + integerText(gop.length));
            return;
        }
        if (a.EncodeOption_KeyintMin >= 1)
            list.add(QStringLiteral("min-keyint=") + integerText(a.EncodeOption_KeyintMin));
        const QString& size = a.EncodeOption_GOPSize;
        if (!size.isEmpty() && !TextRules::equals(size, u"Auto"))
            list.add(QStringLiteral("keyint=") + doubleText(TextRules::numberValue(size)));
    }

    // A mastering-display coordinate or luminance, scaled to the units x265
    // counts in and written as a whole number.
    QString scaled(double value, double factor, const char16_t* mask)
    {
        return TextRules::format(value * factor, QStringView(mask));
    }

    QString masteringDisplay(const AdvancedObject& a)
    {
        const auto primary = [](double x, double y) {
            return scaled(x * 0.5, 100000, u"#####") + QLatin1Char(',') + scaled(y * 0.5, 100000, u"#####");
        };
        return QStringLiteral("master-display=\"G(") + primary(a.EncodeOption_265MasterGX, a.EncodeOption_265MasterGY)
            + QStringLiteral(")B(") + primary(a.EncodeOption_265MasterBX, a.EncodeOption_265MasterBY)
            + QStringLiteral(")R(") + primary(a.EncodeOption_265MasterRX, a.EncodeOption_265MasterRY)
            + QStringLiteral(")WP(") + scaled(a.EncodeOption_265MasterWPX * 0.5, 100000, u"####") + QLatin1Char(',')
            + scaled(a.EncodeOption_265MasterWPY * 0.5, 100000, u"####") + QStringLiteral(")L(")
            + scaled(a.EncodeOption_265MasterLMax, 10000, u"####") + QLatin1Char(',')
            + scaled(a.EncodeOption_265MasterLMin, 10000, u"####") + QStringLiteral(")\"");
    }

    void addHdrItems(const AdvancedObject& a, ParameterList& list)
    {
        const OptionSwitch<AdvancedObject> flags[] = {
            { &AO::EncodeOption_265UHDBD, "uhd-bd=1" },
            { &AO::EncodeOption_265NoHighTier, "no-high-tier=1" },
            { &AO::EncodeOption_265ForceHDR, "hdr10=1" },
            { &AO::EncodeOption_265LumaHDR, "hdr10-opt=1" },
            { &AO::EncodeOption_265SEILimitsFrames, "dhdr10-opt=1" },
        };
        for (const OptionSwitch<AdvancedObject>& flag : flags) {
            if (a.*flag.field)
                list.add(QLatin1String(flag.text));
        }
        // Only numbers that pass their checks reach x265; the page refuses
        // the others at their fields.
        if (a.EncodeOption_265MasterDisplay) {
            if (MasteringDisplay::valid({ a.EncodeOption_265MasterRX, a.EncodeOption_265MasterRY,
                    a.EncodeOption_265MasterGX, a.EncodeOption_265MasterGY, a.EncodeOption_265MasterBX,
                    a.EncodeOption_265MasterBY, a.EncodeOption_265MasterWPX, a.EncodeOption_265MasterWPY,
                    a.EncodeOption_265MasterLMax, a.EncodeOption_265MasterLMin }))
                list.add(masteringDisplay(a));
            else
                ApplicationLog::addEntry(QStringLiteral("The mastering display was left out: one of its values is "
                                                        "no chromaticity or luminance x265 takes"));
        }
        if (a.EncodeOption_265MaxCLL) {
            list.add(QStringLiteral("max-cll=\"") + integerText(a.EncodeOption_265MaxCLLValue) + QLatin1Char(',')
                + integerText(a.EncodeOption_265MaxFALLValue) + QLatin1Char('"'));
        }
        if (a.EncodeOption_265lossless)
            list.add(QStringLiteral("lossless=1"));
    }

} // namespace

void writeX265Options(AdvancedRun& run)
{
    const AdvancedObject& a = run.advanced;
    ParameterList list;
    // A fixed number of cores leaves the thread pools to -threads.
    if (Preferences::shared().PrefCoreSelecting >= 2)
        list.add(QStringLiteral("pools=none"));
    run.text += rowFragment(kProfiles, a.EncodeOption_265Profile);
    run.text += rowFragment(kPresets, a.EncodeOption_265Preset);
    run.text += rowFragment(kTunes, a.EncodeOption_265Tune);

    addPictureItems(a, list);
    if (!addDynamicHdrFile(a, list))
        return;
    addUnitItems(a, list);
    for (const Item& item : kAnalysisItems)
        addItem(a, item, list);
    addGopItems(run, list);
    addHdrItems(a, list);

    if (!list.isEmpty())
        run.text += QStringLiteral(" -x265-params ") + list.text();
}

} // namespace EncodeFunctions
