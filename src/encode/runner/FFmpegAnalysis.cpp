#include "encode/runner/FFmpegAnalysis.h"

#include "core/Functions.h"
#include "core/TextRules.h"
#include "encode/commandline/EncodeFunctions.h"
#include "encode/commandline/FilterEscape.h"
#include "encode/runner/FFmpegEngine.h"
#include "model/FilterTables.h"
#include "model/batchObject.h"
#include "platform/ShellWords.h"

#include <algorithm>
#include <cmath>

namespace FFmpegAnalysis {

using TextRules::contains;
using TextRules::integerValue;
using TextRules::mid;
using TextRules::numberValue;
using TextRules::position;

namespace {

    // The first enabled filter of `type` in chain order that `also` accepts.
    template <class Accept>
    const FilterObject* firstEnabled(const batchObject& item, FilterTables::FilterType type, Accept also)
    {
        for (const auto& filter : item.EncodeFilterObjects) {
            if (filter && filter->filterEnabled && FilterTables::isType(*filter, type) && also(*filter))
                return filter.get();
        }
        return nullptr;
    }

    const FilterObject* firstEnabled(const batchObject& item, FilterTables::FilterType type)
    {
        return firstEnabled(item, type, [](const FilterObject&) { return true; });
    }

    // The text after `marker` in `line` up to the next blank (or the line's end).
    QStringView wordAfter(QStringView line, int markerAt, qsizetype markerLength)
    {
        QStringView rest = line.mid(markerAt - 1 + markerLength);
        const qsizetype blank = rest.indexOf(u' ');
        return blank < 0 ? rest : rest.left(blank);
    }

} // namespace

Plan planFor(const batchObject& item)
{
    using FilterTables::FilterType;
    Plan plan;
    plan.source = ShellWords::escape(item.sourcePath.path());
    plan.playTime = item.PlayTime;
    plan.videoFPS = item.VideoFPS;
    if (const FilterObject* f = firstEnabled(item, FilterType::BlackframeDetection))
        plan.blackFrames = BlackFrames { f->blackdetectMode, f->BlackDetectPixThreshold, f->BlackDetectPicThreshold,
            f->BlackDetectFramesCount };
    if (const FilterObject* f = firstEnabled(item, FilterType::EbuR128))
        plan.ebuR128Row = f->EBUR128;
    if (const FilterObject* f = firstEnabled(
            item, FilterType::LoudnessNormalization, [](const FilterObject& each) { return each.LoudNormMode == 1; }))
        plan.loudNorm = LoudNorm { fractionText(f->LoudNormI, 10), fractionText(f->LoudNormTP, 10),
            fractionText(f->LoudNormLRA, 10) };
    if (item.checkCropDetectSize)
        plan.crop = CropDetect { item.checkCropThreshold, item.checkCropReset, item.checkCropModulus };
    if (item.EncodeAudioNormalisation)
        plan.peakTargetBelowFullScale = item.EncodeAudioNormalisationTreshold;
    if (const FilterObject* f = firstEnabled(item, FilterType::VideoStabilization)) {
        plan.stabilisationFile = EncodeFunctions::stabilisationFile(item);
        plan.vidStabDetect = vidStabDetectFilter(*f, plan.stabilisationFile);
    }
    return plan;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Seven significant digits, then written without exponent or trailing zeros.
    return TextRules::numberText(QString::number(value, 'g', 7).toDouble());
}

QString fractionText(Integer value, int divisor) { return numberText(double(value) / divisor); }

// ---- Black frames ----

namespace {
    QString blackDetectFilter(const BlackFrames& settings)
    {
        return QStringLiteral(" -vf blackdetect=d=0:pix_th=") + fractionText(settings.pixThreshold, 100)
            + QStringLiteral(":pic_th=") + fractionText(settings.picThreshold, 100) + QStringLiteral(" -f null -");
    }
} // namespace

QString blackStartArguments(const QString& source, const BlackFrames& settings)
{
    return QStringLiteral(" -i ") + source + QStringLiteral(" -vframes ") + QString::number(settings.framesCount)
        + blackDetectFilter(settings);
}

QString blackEndArguments(const QString& source, const BlackFrames& settings, double seekSeconds)
{
    return QStringLiteral(" -ss ") + numberText(seekSeconds) + QStringLiteral(" -i ") + source
        + blackDetectFilter(settings);
}

double blackHeadSeconds(const Text& videoFPS, Integer framesCount)
{
    const double head = double(framesCount) / numberValue(videoFPS);
    return std::isfinite(head) && head > 0 ? head : 0;
}

Integer blackTailSeekSeconds(const Text& playTime, const Text& videoFPS, Integer framesCount)
{
    const double tail = double(framesCount) / numberValue(videoFPS);
    const Integer tailSeconds = std::isfinite(tail) && tail > 0 ? TextRules::truncated(tail) : 0;
    // A tail longer than the source starts at its beginning: the times that
    // the run reports then count from there.
    return std::max<Integer>(0, FFmpegEngine::TimeToSeconds(playTime) - tailSeconds);
}

std::optional<double> markedNumber(QStringView line, QStringView marker)
{
    const int at = position(line, marker);
    if (at == 0)
        return std::nullopt;
    return numberValue(wordAfter(line, at, marker.size()));
}

// ---- Loudness ----

Integer ebuR128TargetLufs(Integer row)
{
    static constexpr Integer kTargets[] = { -14, -16, -18, -23, -24 };
    return row >= 0 && row < Integer(std::size(kTargets)) ? kTargets[row] : 0;
}

QString ebuR128Arguments(const QString& source)
{
    return QStringLiteral(" -nostats -i ") + source + QStringLiteral(" -af ebur128 -f null -vn -sn -");
}

void EbuR128Reader::readLine(QStringView line)
{
    if (contains(line, u"Summary:")) {
        m_inSummary = true;
        return;
    }
    // "    I:         -27.2 LUFS" under "Integrated loudness:".
    if (m_inSummary && !m_integrated) {
        if (const int at = position(line, u" I: "); at > 0)
            m_integrated = numberValue(line.mid(at + 2));
    }
}

QString loudNormArguments(const QString& source, const LoudNorm& targets)
{
    return QStringLiteral(" -i ") + source + QStringLiteral(" -af loudnorm=I=-") + targets.integrated
        + QStringLiteral(":TP=-") + targets.truePeak + QStringLiteral(":LRA=") + targets.range
        + QStringLiteral(":print_format=summary -f null -vn -sn -");
}

namespace {
    // The summary's labels, in the order of the options they fill.
    constexpr QStringView kLoudNormLabels[5]
        = { u"Input Integrated:", u"Input LRA:", u"Input True Peak:", u"Input Threshold:", u"Target Offset:" };
    constexpr QLatin1String kLoudNormOptions[5] = { QLatin1String(":measured_I="), QLatin1String(":measured_LRA="),
        QLatin1String(":measured_TP="), QLatin1String(":measured_thresh="), QLatin1String(":offset=") };
} // namespace

void LoudNormReader::readLine(QStringView line)
{
    for (int i = 0; i < 5; ++i) {
        const int at = position(line, kLoudNormLabels[i]);
        if (at == 0)
            continue;
        // "Input Integrated:    -27.2 LUFS" leaves "-27.2", sign and all.
        const QStringView value = line.mid(at - 1 + kLoudNormLabels[i].size()).trimmed();
        const qsizetype blank = value.indexOf(u' ');
        m_values[i] = (blank < 0 ? value : value.left(blank)).toString();
    }
}

QString LoudNormReader::measuredOptions() const
{
    QString options;
    for (int i = 0; i < 5; ++i)
        options += kLoudNormOptions[i] + m_values[i];
    return options;
}

bool LoudNormReader::complete() const
{
    return std::all_of(std::begin(m_values), std::end(m_values), [](const QString& v) { return !v.isEmpty(); });
}

// ---- Crop detection ----

QString cropDetectArguments(const QString& source, const CropDetect& settings, const Text& videoFPS)
{
    // About a minute of the source; an unknown frame rate counts as 25.
    Integer frames = std::llround(numberValue(videoFPS) * 60);
    if (frames <= 0)
        frames = 1500;
    return QStringLiteral(" -i ") + source + QStringLiteral(" -an -vf scale=iw*sar:ih,cropdetect=")
        + QString::number(settings.threshold) + QStringLiteral(":2:") + QString::number(settings.reset)
        + QStringLiteral(" -vframes ") + QString::number(frames) + QStringLiteral(" -f null -");
}

QString cropSuggestion(QStringView line)
{
    const qsizetype at = line.lastIndexOf(u"crop=", -1, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    QString text = line.mid(at).toString();
    if (const qsizetype status = text.indexOf(u"frame=", 0, Qt::CaseInsensitive); status > 0)
        text.truncate(status);
    return text.remove(QLatin1Char('-')).trimmed();
}

CropFilter cropFilter(const QString& detection, Integer modulus)
{
    // The text stands inside the video filter argument, which the chain
    // compiler quotes as one word: commas inside an expression carry
    // ffmpeg's own escape, and no quote of their own.
    CropFilter result;
    result.text = QStringLiteral("scale=iw*sar:ih,");
    if (contains(detection, u":0:0")) {
        // No border: a centred crop to the display aspect ratio.
        result.text += QStringLiteral("crop=min(iw\\,ih*(dar)):ow/(dar)");
        return result;
    }
    result.bordersFound = true;
    const Integer w = integerValue(TextRules::replaceFirst(TextRules::nthField(detection, u":", 1), u"crop=", u""));
    const Integer h = integerValue(TextRules::nthField(detection, u":", 2));
    const Integer x = integerValue(TextRules::nthField(detection, u":", 3));
    const Integer y = integerValue(TextRules::nthField(detection, u":", 4));
    const Integer m = std::max<Integer>(modulus, 1);
    const double ratio = Functions::closestAR(double(w) / double(h));

    // The widest width not above w, a multiple of m, whose height at the
    // ratio is an even multiple of m with exactly that ratio.
    const Integer startWidth = m * (w / m);
    Integer width = startWidth;
    std::optional<Integer> height;
    for (int attempt = 1; attempt < 100; ++attempt) {
        width = m * (width / m);
        const Integer candidate = TextRules::truncated(double(width) / ratio);
        if (candidate % m == 0 && double(width) / double(candidate) == ratio && candidate % 2 == 0) {
            height = candidate;
            break;
        }
        width -= m;
    }
    if (!height) {
        // None found: the start width with the height nearest below its
        // ratio that is an even multiple of m.
        width = startWidth;
        Integer fallback = TextRules::truncated(double(startWidth) / ratio);
        fallback -= fallback % m;
        if (fallback % 2 != 0)
            fallback -= m;
        height = std::max<Integer>(fallback, 0);
    }

    const QString r = numberText(ratio);
    result.text += QStringLiteral("crop=%1:%2:%3:%4,crop=").arg(w).arg(h).arg(x).arg(y)
        + QStringLiteral("min(iw\\,ih*(") + r + QStringLiteral(")):ow/(") + r + QStringLiteral(")")
        + QStringLiteral(",scale=%1:%2,setsar=1:1").arg(width).arg(*height);
    return result;
}

// ---- Peak normalisation ----

QString volumeDetectArguments(const QString& source)
{
    return QStringLiteral(" -i ") + source + QStringLiteral(" -af volumedetect -f null -vn -sn -");
}

std::optional<double> maxVolumeGain(QStringView line)
{
    const int at = position(line, u"max_volume: ");
    if (at == 0)
        return std::nullopt;
    return -numberValue(mid(line, at + 12, 10));
}

QString normalisationText(double gain, Integer targetBelowFullScale)
{
    // The peak lies `gain` dB below full scale (above it when negative); the
    // target N dB below.
    const double change = gain - double(targetBelowFullScale);
    if (change == 0)
        return QString();
    return QStringLiteral(" -af volume=") + numberText(change) + QStringLiteral("dB");
}

QString withNormalisation(const QString& line, const QString& normalisation)
{
    static const QString kPlaceholder = QString::fromLatin1(kPeakNormalisationPlaceholder);
    if (normalisation.isEmpty())
        return TextRules::replaceFirst(line, kPlaceholder, u"");
    if (contains(line, u" -af ")) {
        const QString without = TextRules::replaceFirst(line, kPlaceholder, u"");
        return TextRules::replaceFirst(without, u" -af ", normalisation + QLatin1Char(','));
    }
    return TextRules::replaceFirst(line, kPlaceholder, normalisation);
}

// ---- Stabilisation ----

QString vidStabDetectFilter(const FilterObject& filter, const QString& motionFile)
{
    // Only settings that differ from vidstabdetect's own defaults are written.
    QString options;
    auto add = [&](const char* name, const QString& value) {
        options += QLatin1String(name) + QLatin1Char('=') + value + QLatin1Char(':');
    };
    if (filter.VidStabShakiness != 5)
        add("shakiness", QString::number(filter.VidStabShakiness));
    if (filter.VidStabAccuracy != 15)
        add("accuracy", QString::number(filter.VidStabAccuracy));
    if (filter.VidStabStepsize != 6)
        add("stepsize", QString::number(filter.VidStabStepsize));
    if (filter.VidStabMincontrast != 30)
        add("mincontrast", fractionText(filter.VidStabMincontrast, 100));
    if (filter.VidStabTripod >= 1)
        add("tripod", QString::number(filter.VidStabTripod));
    // A value the filter refuses (the 0 of a new filter object among them)
    // is left out or kept within its range, as on the transform's side;
    // otherwise the pass writes no motion file and the encode fails.
    options.chop(1);
    QString detect = QStringLiteral("vidstabdetect");
    if (!options.isEmpty())
        detect = EncodeFunctions::keepFilterValuesInRange(detect + u'=' + options);
    detect += detect.contains(u'=') ? QStringLiteral(":") : QStringLiteral("=");
    // The path as a value inside the filter, like the transform that reads it.
    return detect + QStringLiteral("result=") + FilterEscape::filePath(motionFile);
}

QString vidStabDetectArguments(const QString& source, const QString& filter)
{
    return QStringLiteral(" -i ") + source + QStringLiteral(" -vf ") + FilterEscape::argument(filter)
        + QStringLiteral(" -f null -sn -");
}

} // namespace FFmpegAnalysis
