#include "forms/tools/editors/CurvesEditor.h"

#include "forms/kit/DialogService.h"
#include "forms/kit/Kleuren.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A number as the curves filter and the saved text read it: a point as the
// decimal separator whatever the locale.
QString levelText(double value)
{
    return QString::number(value, 'g', 6);
}

// A piece of text read as a number the way the saved text and the filter
// text were written; anything else reads as 0.
double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

qint64 truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return qint64(std::trunc(std::clamp(value, -9.0e18, 9.0e18)));
}

// The points of a list whose x keeps rising; a later point with the x of an
// earlier one (only a loaded text can hold such) is left out, so that no
// interval has zero length.
void risingOnly(const QVector<double>& xs, const QVector<double>& ys, QVector<double>& outX, QVector<double>& outY)
{
    const qsizetype count = std::min(xs.size(), ys.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (!outX.isEmpty() && xs[i] <= outX.last())
            continue;
        outX.append(xs[i]);
        outY.append(ys[i]);
    }
}

} // namespace

myCanvasCurvesEditor::myCanvasCurvesEditor(FormWindow* window, QString name)
    : Canvas(window, std::move(name))
{
    RedPoints = defaultCurve();
    GreenPoints = defaultCurve();
    BluePoints = defaultCurve();
    RGBPoints = defaultCurve();
    LUMPoints = defaultCurve();
}

CurvePoints myCanvasCurvesEditor::defaultCurve()
{
    return { { 0, 0 }, { 128, 128 }, { 255, 255 } };
}

bool myCanvasCurvesEditor::IsDefaultCurve(const CurvePoints& points)
{
    return points != defaultCurve();
}

CurvePoints* myCanvasCurvesEditor::GetSelectedPoints()
{
    switch (selectedChannel) {
    case Luminance:
        return &LUMPoints;
    case RGB:
        return &RGBPoints;
    case Red:
        return &RedPoints;
    case Green:
        return &GreenPoints;
    case Blue:
        return &BluePoints;
    default:
        return nullptr;
    }
}

void myCanvasCurvesEditor::SetSelectedPoints(const CurvePoints& points)
{
    if (CurvePoints* own = GetSelectedPoints(); own && own != &points)
        *own = points;
}

QString myCanvasCurvesEditor::EncodePointsArray(const CurvePoints& points)
{
    QStringList parts;
    parts.reserve(points.size());
    for (const CurvePoint& p : points)
        parts.append(QString::number(p.x) + QLatin1Char(',') + QString::number(p.y));
    return parts.join(QLatin1Char(';'));
}

CurvePoints myCanvasCurvesEditor::DecodePointsArray(const QString& text)
{
    CurvePoints points;
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        const QStringList xy = piece.split(QLatin1Char(','));
        if (xy.size() != 2)
            continue;
        points.append({ truncated(numberOf(xy[0])), truncated(numberOf(xy[1])) });
    }
    return points;
}

void myCanvasCurvesEditor::saveCurves()
{
    SavedCurveString = QStringList { EncodePointsArray(RedPoints), EncodePointsArray(GreenPoints),
        EncodePointsArray(BluePoints), EncodePointsArray(RGBPoints), EncodePointsArray(LUMPoints) }
                           .join(QLatin1Char('|'));
    changed();
}

void myCanvasCurvesEditor::loadCurves(const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 5) {
        DialogService::message(QStringLiteral("Invalid saved curve string format."));
        return;
    }
    RedPoints = DecodePointsArray(parts[0]);
    GreenPoints = DecodePointsArray(parts[1]);
    BluePoints = DecodePointsArray(parts[2]);
    RGBPoints = DecodePointsArray(parts[3]);
    LUMPoints = DecodePointsArray(parts[4]);
    repaint();
}

QString myCanvasCurvesEditor::GenerateCurveString(const CurvePoints& points)
{
    // ffmpeg refuses key points out of order; a point just added stands last
    // in its list until the canvas next draws it.
    CurvePoints sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const CurvePoint& a, const CurvePoint& b) { return ComparePoints(a, b) < 0; });
    QStringList pairs;
    pairs.reserve(sorted.size());
    for (const CurvePoint& p : sorted)
        pairs.append(levelText(double(p.x) / 255.0) + QLatin1Char('/') + levelText(double(p.y) / 255.0));
    return pairs.join(QLatin1Char(' '));
}

CurvePoints myCanvasCurvesEditor::ParseCurveString(const QString& text)
{
    CurvePoints points;
    if (text.isEmpty())
        return points;
    for (const QString& token : text.split(QLatin1Char(' '))) {
        const QStringList xy = token.split(QLatin1Char('/'));
        if (xy.size() != 2)
            continue;
        points.append({ truncated(Clamp(255.0 * numberOf(xy[0]), 0, 255)),
            truncated(Clamp(numberOf(xy[1]) * 255.0, 0, 255)) });
    }
    return points;
}

QString myCanvasCurvesEditor::CreateFFmpegCurveFilterCommand() const
{
    struct Piece {
        const char* key;
        const CurvePoints& points;
    };
    const Piece order[] = { { "m='", LUMPoints }, { "r='", RedPoints }, { "g='", GreenPoints },
        { "b='", BluePoints }, { "all='", RGBPoints } };
    QStringList pieces;
    for (const Piece& piece : order) {
        if (IsDefaultCurve(piece.points))
            pieces.append(QLatin1String(piece.key) + GenerateCurveString(piece.points) + QLatin1Char('\''));
    }
    if (pieces.isEmpty())
        return {};
    return QStringLiteral(",curves=interp=pchip:") + pieces.join(QLatin1Char(':'));
}

void myCanvasCurvesEditor::resetAllCurves()
{
    RedPoints = defaultCurve();
    GreenPoints = defaultCurve();
    BluePoints = defaultCurve();
    LUMPoints = defaultCurve();
    RGBPoints = defaultCurve();
    repaint();
    saveCurves();
}

void myCanvasCurvesEditor::clearSelectedCurve()
{
    if (CurvePoints* points = GetSelectedPoints())
        *points = defaultCurve();
    repaint();
    saveCurves();
}

double myCanvasCurvesEditor::Clamp(double value, double minimum, double maximum)
{
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

double myCanvasCurvesEditor::ClampToCanvas(double value, qint64 limit)
{
    if (value < 0)
        return 0;
    if (value > double(limit))
        return double(limit);
    return value;
}

double myCanvasCurvesEditor::NaturalCubicSplineInterpolate(
    const QVector<double>& inX, const QVector<double>& inY, double x)
{
    QVector<double> xs;
    QVector<double> ys;
    risingOnly(inX, inY, xs, ys);
    if (xs.isEmpty())
        return 0;
    const qsizetype n = xs.size() - 1;
    if (x <= xs[0])
        return ys[0];
    if (x >= xs[n])
        return ys[n];

    QVector<double> h(n);
    for (qsizetype i = 0; i < n; ++i)
        h[i] = xs[i + 1] - xs[i];
    QVector<double> alpha(n + 1, 0.0);
    for (qsizetype i = 1; i < n; ++i)
        alpha[i] = (3.0 / h[i]) * (ys[i + 1] - ys[i]) - (3.0 / h[i - 1]) * (ys[i] - ys[i - 1]);
    QVector<double> mu(n + 1, 0.0);
    QVector<double> z(n + 1, 0.0);
    for (qsizetype i = 1; i < n; ++i) {
        const double l = 2.0 * (xs[i + 1] - xs[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l;
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l;
    }
    QVector<double> c(n + 1, 0.0);
    for (qsizetype j = n - 1; j >= 0; --j)
        c[j] = z[j] - mu[j] * c[j + 1];

    qsizetype k = 0;
    while (k < n && x > xs[k + 1])
        ++k;
    const double hk = xs[k + 1] - xs[k];
    const double a = (xs[k + 1] - x) / hk;
    const double b = (x - xs[k]) / hk;
    const double m0 = 2.0 * c[k];
    const double m1 = 2.0 * c[k + 1];
    return a * ys[k] + b * ys[k + 1] + ((a * a * a - a) * m0 + (b * b * b - b) * m1) * hk * hk / 6.0;
}

double myCanvasCurvesEditor::MonotonicHermiteInterpolate(
    const QVector<double>& inX, const QVector<double>& inY, double x)
{
    QVector<double> xs;
    QVector<double> ys;
    risingOnly(inX, inY, xs, ys);
    if (xs.isEmpty())
        return 0;
    const qsizetype n = xs.size() - 1;
    if (x <= xs[0])
        return ys[0];
    if (x >= xs[n])
        return ys[n];

    QVector<double> delta(n);
    for (qsizetype i = 0; i < n; ++i)
        delta[i] = (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]);
    QVector<double> m(n + 1, 0.0);
    m[0] = delta[0];
    for (qsizetype i = 1; i < n; ++i)
        m[i] = delta[i - 1] * delta[i] > 0 ? 2.0 * delta[i - 1] * delta[i] / (delta[i] + delta[i - 1]) : 0.0;
    m[n] = delta[n - 1];

    qsizetype k = 0;
    while (k < n && x > xs[k + 1])
        ++k;
    const double h = xs[k + 1] - xs[k];
    const double t = (x - xs[k]) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1;
    const double h10 = t3 - 2 * t2 + t;
    const double h01 = 3 * t2 - 2 * t3;
    const double h11 = t3 - t2;
    return h00 * ys[k] + h10 * h * m[k] + h01 * ys[k + 1] + h11 * h * m[k + 1];
}

QPointF myCanvasCurvesEditor::toCanvas(const CurvePoint& point, double width, double height) const
{
    return QPointF(std::trunc(double(point.x) / 255.0 * width), std::trunc(double(255 - point.y) / 255.0 * height));
}

CurvePoint myCanvasCurvesEditor::toCurve(qint64 x, qint64 y) const
{
    const double width = double(Width());
    const double height = double(Height());
    if (width <= 0 || height <= 0)
        return {};
    return { qint64(Clamp(double(x) / width * 255.0, 0, 255)),
        qint64(Clamp((height - double(y)) / height * 255.0, 0, 255)) };
}

bool myCanvasCurvesEditor::Event_MouseDown(qint64 x, qint64 y)
{
    m_draggingPointIndex = -1;
    m_isDragging = false;
    if (const CurvePoints* points = GetSelectedPoints()) {
        for (qsizetype i = 0; i < points->size(); ++i) {
            const QPointF at = toCanvas(points->at(i), double(Width()), double(Height()));
            if (std::abs(at.x() - double(x)) <= 6 && std::abs(at.y() - double(y)) <= 6) {
                m_draggingPointIndex = i;
                m_isDragging = true;
                break;
            }
        }
    }
    return true;
}

void myCanvasCurvesEditor::Event_MouseDrag(qint64 x, qint64 y)
{
    CurvePoints* points = GetSelectedPoints();
    if (!m_isDragging || m_draggingPointIndex == -1 || !points || points->isEmpty())
        return;
    // A point removed while the button was held leaves nothing to move.
    if (m_draggingPointIndex >= points->size())
        return;
    const CurvePoint at = toCurve(x, y);
    qint64 nx = at.x;
    const qsizetype held = m_draggingPointIndex;
    if (held > 0)
        nx = std::max(nx, (*points)[held - 1].x + 1);
    if (held < points->size() - 1)
        nx = std::min(nx, (*points)[held + 1].x - 1);
    (*points)[held].x = nx;
    (*points)[held].y = at.y;
    repaint();
    saveCurves();
}

void myCanvasCurvesEditor::Event_MouseUp(qint64 x, qint64 y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    m_isDragging = false;
    m_draggingPointIndex = -1;
    saveCurves();
}

void myCanvasCurvesEditor::Event_DoubleClick(qint64 x, qint64 y)
{
    CurvePoints* points = GetSelectedPoints();
    if (!points)
        return;
    const CurvePoint at = toCurve(x, y);
    for (qsizetype i = 0; i < points->size(); ++i) {
        const CurvePoint& p = points->at(i);
        if (std::abs(p.x - at.x) <= 6 && std::abs(p.y - at.y) <= 6) {
            if (points->size() > 2) {
                points->removeAt(i);
                // A drag under way must not go on with a point that moved
                // up into the removed one's place.
                m_isDragging = false;
                m_draggingPointIndex = -1;
                repaint();
            }
            return;
        }
    }
    for (const CurvePoint& p : *points) {
        if (p.x == at.x)
            return;
    }
    points->append(at);
    repaint();
    saveCurves();
}

QVector<myCanvasCurvesEditor::Stroke> myCanvasCurvesEditor::paintStrokes(double width, double height)
{
    struct Curve {
        CurvePoints* points;
        qint64 channel;
        QColor selected;
        QColor other;
        bool dotted;
    };
    const Curve curves[] = {
        { &RedPoints, Red, QColor(255, 0, 0), QColor(100, 0, 0), false },
        { &GreenPoints, Green, QColor(0, 255, 0), QColor(0, 100, 0), false },
        { &BluePoints, Blue, QColor(0, 0, 255), QColor(0, 0, 130), false },
        { &RGBPoints, RGB, QColor(150, 150, 150), QColor(100, 100, 100), false },
        { &LUMPoints, Luminance, QColor(128, 128, 128), QColor(180, 180, 180), true },
    };
    const double w = std::trunc(width);
    const double h = std::trunc(height);
    QVector<Stroke> strokes;
    for (const Curve& curve : curves) {
        CurvePoints& points = *curve.points;
        if (points.size() < 2)
            continue;
        std::stable_sort(points.begin(), points.end(),
            [](const CurvePoint& a, const CurvePoint& b) { return ComparePoints(a, b) < 0; });
        QVector<double> xs;
        QVector<double> ys;
        for (const CurvePoint& p : points) {
            xs.append(double(p.x));
            ys.append(double(p.y));
        }
        Stroke stroke;
        stroke.colour = curve.channel == selectedChannel ? curve.selected : curve.other;
        stroke.dotted = curve.dotted;
        const auto at = [&](int level) {
            const double v = Clamp(NaturalCubicSplineInterpolate(xs, ys, level), 0, 255);
            return QPointF(level / 255.0 * w, Clamp((255.0 - v) / 255.0 * h, 0, h - 1));
        };
        if (curve.dotted) {
            for (int i = 0; i <= 252; i += 4)
                stroke.points.append(at(i));
        } else {
            for (int i = 0; i <= 255; ++i)
                stroke.points.append(at(i));
        }
        strokes.append(stroke);
    }
    return strokes;
}

QVector<QPointF> myCanvasCurvesEditor::markerCentres(double width, double height) const
{
    QVector<QPointF> centres;
    const auto* self = this;
    const CurvePoints* points = const_cast<myCanvasCurvesEditor*>(self)->GetSelectedPoints();
    if (!points)
        return centres;
    for (const CurvePoint& p : *points)
        centres.append(toCanvas(p, width, height));
    return centres;
}
