// The resampler filter: dither, filter and precision options of aresample.

#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "model/FilterTables.h"
#include "model/Rows.h"

#include <algorithm>

namespace EncodeFunctions {

void addResample(AudioFilterCompile& c, const FilterObject& f)
{
    using namespace FilterTables;
    const Integer method = f.AResampleDitherMethod;
    // A row the window does not offer keeps the resampler's own dither.
    const char* dither = method >= 0 && method < Integer(kResampleDitherMethods.size())
        ? kResampleDitherMethods[std::size_t(method)].literal
        : kResampleDitherMethods[0].literal;
    QString filter = QStringLiteral("aresample=dither_method=") + QLatin1String(dither);

    // The resampler's own values are left out.
    if (f.AResampleDitherScale != kResampleDefaultDitherScale)
        filter += QStringLiteral(":dither_scale=") + filterFraction(f.AResampleDitherScale, 100);
    // A filter of no taps corrupts the resampler's memory as soon as it
    // lowers the rate: the smallest size it takes safely is 1.
    if (f.AResampleFilterScale != kResampleDefaultFilterSize)
        filter += QStringLiteral(":filter_size=") + QString::number(std::max<Integer>(f.AResampleFilterScale, 1));
    if (const QString type = QLatin1String(Rows::literal(kResampleFilterTypes, f.AResampleFilterType)); !type.isEmpty())
        filter += QStringLiteral(":filter_type=") + type;
    if (const QString bits = QLatin1String(Rows::literal(kResampleOutputSampleBits, f.AResampleDitherSamples));
        !bits.isEmpty())
        filter += QStringLiteral(":output_sample_bits=") + bits;
    if (f.AResamplePhaseShift != kResampleDefaultPhaseShift)
        filter += QStringLiteral(":phase_shift=") + QString::number(f.AResamplePhaseShift);
    if (f.AResampleCutoff != kResampleDefaultCutoff)
        filter += QStringLiteral(":cutoff=") + filterFraction(f.AResampleCutoff, 100);
    // "44100Hz" or "1 (enable filling and trimming)": the number counts.
    if (const double async = TextRules::numberValue(f.AResampleAsync); async > 0)
        filter += QStringLiteral(":async=") + filterNumber(async);
    if (f.AResampleLinInterpolation)
        filter += QStringLiteral(":linear_interp=1");
    if (f.AResamplerRematrixMaxval)
        filter += QStringLiteral(":rematrix_maxval=1");
    c.add(filter);
}

} // namespace EncodeFunctions
