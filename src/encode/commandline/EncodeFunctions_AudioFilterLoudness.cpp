// Audio filters that set the level: volume, dynamic normalisation, EBU R128
// and loudness normalisation. The last two leave placeholders that the
// runner fills from its measuring passes before the encode starts.

#include "encode/commandline/EncodeFunctions_AudioFilterSteps.h"
#include "core/ApplicationLog.h"
#include "encode/commandline/EncodeFunctions.h"
#include "model/FilterTables.h"

#include <algorithm>

namespace EncodeFunctions {

void addEbuR128(AudioFilterCompile& c, const FilterObject&)
{
    // The whole filter comes from the measurement: a volume change that
    // brings the measured loudness to the filter's target.
    c.add(QString::fromLatin1(FilterTables::kLufsPlaceholder));
}

void addAdjustVolume(AudioFilterCompile& c, const FilterObject& f)
{
    QString filter = QStringLiteral("volume=");
    if (f.Volumedb == 0)
        filter += QString::number(f.Volume) + QStringLiteral("dB");
    else
        filter += filterFraction(f.Volume, 100); // percent
    filter += f.VolumeClipping ? QStringLiteral(":replaygain_noclip=1") : QStringLiteral(":replaygain_noclip=0");
    c.add(filter);
}

namespace {

    // ffmpeg 5.1's normaliser crashes on a source shorter than its frame;
    // such a frame is shortened to half the source (at least the filter's
    // 10 ms), and the change logged. 0 leaves the filter's own 500 ms.
    Integer normaliserFrame(const batchObject& item, Integer frame)
    {
        constexpr Integer kOwnFrame = 500;
        constexpr Integer kShortest = 10;
        const Integer used = frame >= kShortest ? frame : kOwnFrame;
        const double sourceMs = EncodeFunctions::TimeToMinutes(item.PlayTime) * 1000;
        if (!(sourceMs > 0) || used < sourceMs)
            return frame;
        const Integer shorter = std::max<Integer>(kShortest, Integer(sourceMs / 2));
        ApplicationLog::addEntry(
            QStringLiteral("Dynamic normaliser: a frame of %1 ms shortened to %2 ms, the source being shorter")
                .arg(used)
                .arg(shorter));
        return shorter;
    }

} // namespace

void addDynamicNormalizer(AudioFilterCompile& c, const FilterObject& f)
{
    QString filter = QStringLiteral("dynaudnorm=f=") + QString::number(normaliserFrame(c.item, f.DynaudnormF))
        + QStringLiteral(":g=")
        + QString::number(f.DynaudnormG) + QStringLiteral(":p=") + filterFraction(f.DynaudnormP, 100)
        + QStringLiteral(":m=") + QString::number(f.DynaudnormM);
    if (f.DynaudnormR >= 1)
        filter += QStringLiteral(":r=") + filterFraction(f.DynaudnormR, 100);
    if (!f.DynaudnormN)
        filter += QStringLiteral(":n=0");
    if (f.DynaudnormB)
        filter += QStringLiteral(":b=1");
    filter += QStringLiteral(":s=") + QString::number(f.DynaudnormS);
    c.add(filter);
}

void addLoudnessNormalization(AudioFilterCompile& c, const FilterObject& f)
{
    // Targets are kept in tenths, the loudness and the true peak as
    // magnitudes below zero.
    QString filter = QStringLiteral("loudnorm=I=-") + filterFraction(f.LoudNormI, 10) + QStringLiteral(":TP=-")
        + filterFraction(f.LoudNormTP, 10) + QStringLiteral(":LRA=") + filterFraction(f.LoudNormLRA, 10);
    if (!f.LoudNormLinear)
        filter += QStringLiteral(":linear=0");
    if (f.LoudNormDualMono)
        filter += QStringLiteral(":dual_mono=1");
    // In two passes the runner puts the measured values here.
    if (f.LoudNormMode == 1)
        filter += QString::fromLatin1(FilterTables::kLoudnormPlaceholder);
    c.add(filter);
}

} // namespace EncodeFunctions
