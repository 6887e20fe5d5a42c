#include "forms/tools/CropDetection.h"

#include "core/Functions.h"
#include "core/TextRules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace CropDetection {

namespace {

    qint64 wholeNumber(QStringView text)
    {
        const double value = TextRules::numberValue(text);
        return std::isfinite(value) ? qint64(std::trunc(value)) : 0;
    }

    // The modulus the kept sizes keep: the chosen one, at least 2.
    int keptModulus(int modulus) { return std::max(2, modulus); }

    // `first` and `second` (the margins of one axis of `size` pixels) inside
    // the frame, the kept length a whole multiple of `modulus`; what the
    // modulus takes comes off `second`.
    void fitAxis(int& first, int& second, int size, int modulus)
    {
        if (size < modulus) {
            first = second = 0;
            return;
        }
        first = std::clamp(first, 0, size - modulus);
        second = std::clamp(second, 0, size - modulus - first);
        second += (size - first - second) % modulus;
    }

} // namespace

int frameCount(const QString& videoFPS)
{
    const double rate = TextRules::numberValue(videoFPS);
    if (!std::isfinite(rate) || rate <= 0)
        return 0;
    return int(std::llround(rate * 10));
}

QStringList detectionArguments(const QString& source, bool squarePixels, qint64 threshold, qint64 reset, int frames)
{
    const QString filter = (squarePixels ? QStringLiteral("scale=iw*sar:ih,") : QString())
        + QStringLiteral("cropdetect=%1:2:%2").arg(threshold).arg(reset);
    return { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), source,
        QStringLiteral("-an"), QStringLiteral("-vf"), filter, QStringLiteral("-vframes"), QString::number(frames),
        QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") };
}

Report lastReport(const QString& log)
{
    Report report;
    const qsizetype at = log.lastIndexOf(QLatin1String("crop="));
    if (at < 0)
        return report;
    QStringView text = QStringView(log).mid(at + 5);
    const qsizetype frame = text.indexOf(QLatin1String("frame="));
    if (frame >= 0)
        text = text.left(frame);
    const auto pieces = text.split(QLatin1Char(':'));
    if (pieces.size() < 4)
        return report;
    report.found = true;
    report.w = wholeNumber(pieces[0]);
    report.h = wholeNumber(pieces[1]);
    report.x = wholeNumber(pieces[2]);
    report.y = wholeNumber(pieces[3]);
    return report;
}

double sampleAspect(const QString& sarDar)
{
    const qsizetype sar = sarDar.indexOf(QLatin1String("SAR"));
    if (sar < 0)
        return 1.0;
    qsizetype dar = sarDar.indexOf(QLatin1String("DAR"), sar);
    if (dar < 0)
        dar = sarDar.size();
    const QString text = sarDar.mid(sar + 3, dar - sar - 3).trimmed();
    if (text.isEmpty())
        return 1.0;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return 1.0;
    const double a = TextRules::numberValue(parts[0]);
    const double b = TextRules::numberValue(parts[1]);
    const double ratio = a / b;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

QSize analysedSize(const QString& resolution, const QString& sarDar, bool squarePixels)
{
    const qsizetype x = resolution.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    if (x < 0)
        return {};
    qint64 width = wholeNumber(QStringView(resolution).left(x));
    const qint64 height = wholeNumber(QStringView(resolution).mid(x + 1));
    if (squarePixels)
        width = qint64(std::trunc(double(width) * sampleAspect(sarDar)));
    return QSize(int(width), int(height));
}

QSize fittedArea(qint64 w, qint64 h, double ratio, int modulus)
{
    const qint64 m = keptModulus(modulus);
    if (w <= 0 || h <= 0 || !(ratio > 0))
        return {};
    const qint64 first = m * (w / m);
    // The height of width c at the ratio, never more than was detected.
    const auto heightOf = [&](qint64 c) { return std::min<qint64>(std::llround(double(c) / ratio), h); };
    for (qint64 c = first, pass = 0; pass < 10 && c > 0; ++pass, c -= m) {
        const qint64 k = heightOf(c);
        if (k > 0 && k % m == 0)
            return QSize(int(c), int(k));
    }
    // No width of the ten tried gives a height of the modulus: the detected
    // width stays and the height goes down to the modulus.
    const qint64 k = heightOf(first);
    return QSize(int(first), int(k - k % m));
}

RectGeometry::Margins margins(const Report& report, QSize frame, int mode, int modulus)
{
    const int W = frame.width();
    const int H = frame.height();
    const int x = int(report.x);
    const int y = int(report.y);
    const int w = int(report.w);
    const int h = int(report.h);
    RectGeometry::Margins out;
    int fitModulus = 2;
    switch (mode) {
    case AutoBlackBorders: {
        fitModulus = keptModulus(modulus);
        const QSize kept = fittedArea(w, h, Functions::closestAR(double(w) / double(h)), fitModulus);
        out = { x, y, W - kept.width() - x, H - kept.height() - y };
        break;
    }
    case To4By3:
    case To16By9: {
        // The cut the compiled line makes: the widest area of the ratio
        // that fits the frame, centred.
        const double ratio = mode == To4By3 ? 4.0 / 3.0 : 16.0 / 9.0;
        const int keptWidth = std::min(W, int(std::trunc(H * ratio)));
        const int keptHeight = int(std::trunc(keptWidth / ratio));
        out.left = (W - keptWidth) / 2;
        out.right = W - keptWidth - out.left;
        out.top = (H - keptHeight) / 2;
        out.bottom = H - keptHeight - out.top;
        break;
    }
    case Manual:
        out = { x, y, W - (x + w), H - h - y };
        break;
    default: {
        const int side = std::max(x, W - (x + w));
        const int edge = std::max(y, H - h - y);
        out = { side, edge, side, edge };
        break;
    }
    }
    fitAxis(out.left, out.right, W, fitModulus);
    fitAxis(out.top, out.bottom, H, fitModulus);
    return out;
}

QString ratioText(double ratio) { return QString::number(ratio, 'g', QLocale::FloatingPointShortest); }

QString previewChain(int mode, bool squarePixels, const Report& report, QSize storedSize, double sampleAspectRatio,
    int modulus, int canvasWidth)
{
    QString chain = squarePixels ? QStringLiteral("scale=iw*sar:ih,") : QString();
    const qint64 W = storedSize.width();
    const qint64 H = storedSize.height();
    const qint64 displayWidth = squarePixels ? qint64(std::trunc(double(W) * sampleAspectRatio)) : W;
    const auto aspectCrop = [](double r) {
        const QString text = ratioText(r);
        return QStringLiteral(",crop=min(iw\\,ih*(%1)):ow/(%1)").arg(text);
    };
    const double r = Functions::closestAR(double(report.w) / double(report.h));
    switch (mode) {
    case AutoBlackBorders: {
        // The first crop keeps the width the stored margins keep.
        const QSize kept = fittedArea(report.w, report.h, r, keptModulus(modulus));
        chain += QStringLiteral("crop=in_w-%1:in_h-%2:%3:%4")
                     .arg(displayWidth - kept.width())
                     .arg(H - report.h)
                     .arg(report.x)
                     .arg(report.y)
            + aspectCrop(r);
        break;
    }
    case AutoOpticalCentre: {
        const qint64 mx = std::max(report.x, displayWidth - (report.x + report.w));
        const qint64 my = std::max(report.y, H - (report.y + report.h));
        chain += QStringLiteral("crop=in_w-%1:in_h-%2:%3:%4").arg(2 * mx).arg(2 * my).arg(mx).arg(my) + aspectCrop(r);
        break;
    }
    case To4By3:
        chain += QStringLiteral("crop=min(iw\\,ih*(4/3)):ow/(4/3)");
        break;
    case To16By9:
        chain += QStringLiteral("crop=min(iw\\,ih*(16/9)):ow/(16/9)");
        break;
    default:
        break;
    }
    if (chain.endsWith(QLatin1Char(',')))
        chain.chop(1);
    const QString scale = QStringLiteral("scale=%1:-1").arg(canvasWidth);
    return chain.isEmpty() ? scale : chain + QLatin1Char(',') + scale;
}

QString sizeText(double width, double height)
{
    return QString::number(width, 'g', QLocale::FloatingPointShortest) + QLatin1Char('x')
        + QString::number(height, 'g', QLocale::FloatingPointShortest);
}

} // namespace CropDetection
