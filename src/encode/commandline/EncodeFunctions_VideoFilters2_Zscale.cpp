// Zscale conversion and tone mapping: branches of the second half of the video filter chain.
#include "encode/commandline/EncodeFunctions_VideoFilterSteps.h"

#include "core/ApplicationLog.h"
#include "core/TextRules.h"
#include "model/FilterTables.h"
#include "model/Properties.h"
#include "model/Rows.h"

#include <QRegularExpression>

#include <array>

namespace EncodeFunctions {

namespace {

    constexpr std::array kToneMappings { "", "tonemap=tonemap=clip", "tonemap=tonemap=linear", "tonemap=tonemap=gamma",
        "tonemap=tonemap=reinhard", "tonemap=tonemap=hable", "tonemap=tonemap=mobius" };

    // "name=" and the row's literal; nothing for a row outside the table, so
    // that no empty option stands between two ":".
    template <std::size_t N>
    void addOption(QStringList& options, const char* name, const std::array<const char*, N>& table, Integer value,
        Integer rows = Integer(N))
    {
        if (value < 0 || value >= rows)
            return;
        options << QLatin1String(name) + QLatin1Char('=') + QLatin1String(Rows::literal(table, value));
    }

    QString hundredths(qint64 value) { return realText(double(value) / 100); }

} // namespace

QString stateUntaggedColours(const batchObject& item, const QString& chain)
{
    // The first zscale at a filter's start: the chain's start, after a ","
    // or after an input label.
    static const QRegularExpression firstZscale(QStringLiteral("(^|[,\\]])zscale(=|,|$|\\[)"));
    const QRegularExpressionMatch match = firstZscale.match(chain);
    if (!match.hasMatch())
        return chain;
    const qsizetype at = match.capturedStart() + match.capturedLength(1);
    if (chain.left(at).contains(QStringLiteral("setparams")))
        return chain;
    const auto unknown = [](const QString& probed) {
        return probed.trimmed().isEmpty() || TextRules::contains(probed, u"unspecified")
            || TextRules::contains(probed, u"unknown");
    };
    // An untagged source is taken for what its size says it almost surely
    // is, as players and ffmpeg's own HD encoders tag it: BT.709 from 720
    // lines up, BT.601 (SMPTE 170M) below. ffmpeg has no other guess to give
    // zscale: untagged frames reach it as "unspecified", which zimg cannot
    // convert from.
    const bool hd = FilterTables::frameHeight(item.VideoResolution) >= 720;
    const QString standard = hd ? QStringLiteral("bt709") : QStringLiteral("smpte170m");
    QStringList stated;
    if (unknown(item.VideoColorPrimaries))
        stated << QStringLiteral("color_primaries=") + standard;
    if (unknown(item.VideoTransferCharacteristics))
        stated << QStringLiteral("color_trc=") + standard;
    if (unknown(item.VideoMatrixCoefficients))
        stated << QStringLiteral("colorspace=") + standard;
    if (stated.isEmpty())
        return chain;
    ApplicationLog::addEntry(QStringLiteral("The source does not say its colours; zscale takes them as %1")
                                 .arg(hd ? QStringLiteral("BT.709") : QStringLiteral("BT.601")));
    return chain.left(at) + QStringLiteral("setparams=") + stated.join(u':') + u',' + chain.mid(at);
}

void branchZscale(qint64, batchObject& item, FilterObject& filter, FilterChainText& result)
{
    if (!Properties::zscalesupport) {
        missingFeatureMessage(QStringLiteral("Zscale"), QStringLiteral("Scale"));
        return;
    }
    using namespace FilterTables;
    QStringList options;
    if (filter.ZscaleWidth >= 1 && filter.ZscaleHeight >= 1)
        options << QStringLiteral("size=") + integerText(filter.ZscaleWidth) + QLatin1Char('x')
                + integerText(filter.ZscaleHeight);
    addOption(options, "dither", kZscaleDither, filter.ZscaleDither);
    addOption(options, "filter", kZscaleFilter, filter.ZscaleFilter);
    addOption(options, "range", kZscaleRange, filter.ZscaleRange);
    addOption(options, "primaries", kZscalePrimaries, filter.ZscalePrimaries);
    addOption(options, "transfer", kZscaleTransfer, filter.ZscaleTransfer);
    addOption(options, "matrix", kZscaleMatrix, filter.ZscaleMatrix);
    addOption(options, "rangein", kZscaleRange, filter.ZscaleRangeIn);
    addOption(options, "primariesin", kZscalePrimaries, filter.ZscalePrimariesIn);
    addOption(options, "transferin", kZscaleTransfer, filter.ZscaleTransferIn, kZscaleTransferInRows);
    addOption(options, "matrixin", kZscaleMatrix, filter.ZscaleMatrixIn);
    addOption(options, "chromal", kZscaleChromaLocation, filter.ZscaleChromal);
    addOption(options, "chromalin", kZscaleChromaLocation, filter.ZscaleChromalin);
    result.add(QStringLiteral("zscale=") + options.join(QLatin1Char(':')));
    // The filter sets the frame: the video options' size goes, and for the
    // "Original" aspect row the aspect too.
    sizeAndAspectCleanup(item);
}

void branchTonemap(qint64, batchObject&, FilterObject& filter, FilterChainText& result)
{
    // Type 0 maps nothing; a type beyond the table names no algorithm, and a
    // linearising zscale alone would leave a dangling "," in the chain.
    const QLatin1String algorithm(Rows::literal(kToneMappings, filter.TonemapType));
    if (algorithm.isEmpty())
        return;
    // The tone mapping works on linear light, which zscale gives it.
    if (!Properties::zscalesupport) {
        missingFeatureMessage(QStringLiteral("Zscale"), QStringLiteral("Tonemap"));
        return;
    }
    QString text = QStringLiteral("zscale=transfer=linear,") + algorithm;
    if (filter.TonemapTune != 100)
        text += QStringLiteral(":param=") + hundredths(filter.TonemapTune);
    if (filter.TonemapDesaturation != 200)
        text += QStringLiteral(":desat=") + hundredths(filter.TonemapDesaturation);
    if (filter.TonemapPeak >= 1)
        text += QStringLiteral(":peak=") + hundredths(filter.TonemapPeak);
    result.add(text);
}

} // namespace EncodeFunctions
