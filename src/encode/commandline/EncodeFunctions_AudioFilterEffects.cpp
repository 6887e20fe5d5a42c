// Audio effect filters: earwax, binaural crossfeed, declick, exciter and DC
// shift.

#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "model/FilterTables.h"
#include "model/Rows.h"

namespace EncodeFunctions {

void addEarwax(AudioFilterCompile& c, const FilterObject& f)
{
    if (f.Earwax)
        c.add(QStringLiteral("earwax"));
}

void addBs2b(AudioFilterCompile& c, const FilterObject& f)
{
    if (f.bs2bProfile == FilterTables::kBs2bUserDefined) {
        c.add(QStringLiteral("bs2b=fcut=") + QString::number(f.bs2bFcut) + QStringLiteral(":feed=")
            + QString::number(f.bs2bFeed));
        return;
    }
    // A row the window does not offer writes no filter.
    const QString profile = QString::fromLatin1(Rows::literal(FilterTables::kBs2bProfiles, f.bs2bProfile));
    if (!profile.isEmpty())
        c.add(QStringLiteral("bs2b=profile=") + profile);
}

void addDeclick(AudioFilterCompile& c, const FilterObject& f)
{
    c.add(QStringLiteral("adeclick=window=") + QString::number(f.ADeclickWindow) + QStringLiteral(":overlap=")
        + QString::number(f.ADeclickOverlap) + QStringLiteral(":arorder=") + QString::number(f.ADeclickArorder)
        + QStringLiteral(":threshold=") + QString::number(f.ADeclickThreshold) + QStringLiteral(":burst=")
        + QString::number(f.ADeclickBurst));
}

void addExciter(AudioFilterCompile& c, const FilterObject& f)
{
    // Drive is kept in tenths, the frequency limits in tens of hertz.
    c.add(QStringLiteral("aexciter=level_in=") + QString::number(f.aExciterLevelin) + QStringLiteral(":level_out=")
        + QString::number(f.aExciterLevelOut) + QStringLiteral(":amount=") + QString::number(f.aExciterAmount)
        + QStringLiteral(":drive=") + filterFraction(f.aExciterDrive, 10) + QStringLiteral(":blend=")
        + QString::number(f.aExciterBlend) + QStringLiteral(":freq=") + QString::number(f.aExciterFreq * 10)
        + QStringLiteral(":ceil=") + QString::number(f.aExciterCeil * 10));
}

void addDcShift(AudioFilterCompile& c, const FilterObject& f)
{
    // The shift is kept in two-hundredths, so a new filter (0) shifts
    // nothing and the window's slider (0 to 200) spans 0 to 1; the limiter
    // gain in hundredths (the window's 0 to 100 is 0 to 1).
    c.add(QStringLiteral("dcshift=") + filterFraction(f.ADCShift, 200) + QStringLiteral(":limitergain=")
        + filterFraction(f.ADCLimiter, 100));
}

} // namespace EncodeFunctions
