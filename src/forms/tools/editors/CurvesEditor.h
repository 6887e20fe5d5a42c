#pragma once

// The curves editor of the colour adjustment window: five tone curves
// (luminance, the three colours together, red, green, blue), each a short
// list of points on 0..255 levels, edited with the pointer on a square
// canvas. It keeps the curves as a saved curve text (the filter's
// ImageFXCurves) and turns them into a piece of ffmpeg's curves filter (the
// filter's ImageFXCurvesCmds).
//
// The control is headless: its view forwards the pointer in pixels of the
// control and paints the strokes and markers that `paintStrokes` and
// `markerCentres` give. Its change handler is the editor's ValueChanged
// event, raised by every `saveCurves`.

#include "forms/kit/Canvas.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

struct CurvePoint {
    qint64 x = 0; // input level
    qint64 y = 0; // output level
    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};
using CurvePoints = QVector<CurvePoint>;

class myCanvasCurvesEditor : public Canvas {
public:
    // The channel values equal the rows of the window's channel popup.
    enum ColorChannel : qint64 { Luminance = 0, RGB = 1, Red = 2, Green = 3, Blue = 4 };

    // Every channel starts with the default curve; the saved text stays
    // empty (no curves apply) until the first save or load.
    explicit myCanvasCurvesEditor(FormWindow* window = nullptr, QString name = {});

    CurvePoints BluePoints;
    CurvePoints GreenPoints;
    CurvePoints LUMPoints;
    CurvePoints RedPoints;
    CurvePoints RGBPoints;
    QString SavedCurveString;
    qint64 selectedChannel = RGB;

    // Rewrites SavedCurveString from the five curves (red, green, blue, RGB,
    // luminance, joined by "|") and raises ValueChanged.
    void saveCurves();
    // Replaces the five curves with those of a saved text and repaints. An
    // empty text changes nothing; a text that is not five parts shows
    // "Invalid saved curve string format." and changes nothing. It does not
    // touch SavedCurveString and raises nothing.
    void loadCurves(const QString& text);
    // The curves filter piece for the changed channels, with its leading
    // comma; empty when every channel is the default curve.
    QString CreateFFmpegCurveFilterCommand() const;

    // Puts every channel, or only the selected one, back to the default
    // curve, repaints and saves (the window's "Reset" and "CLR").
    void resetAllCurves();
    void clearSelectedCurve();

    // Pointer events in pixels of the control; the control's size is
    // Width() × Height().
    bool Event_MouseDown(qint64 x, qint64 y);
    void Event_MouseDrag(qint64 x, qint64 y);
    void Event_MouseUp(qint64 x, qint64 y);
    void Event_DoubleClick(qint64 x, qint64 y);

    bool isDragging() const { return m_isDragging; }
    qint64 draggingPointIndex() const { return m_draggingPointIndex; }

    // What the view paints, for a canvas of `width` × `height` pixels: the
    // five curves in their drawing order (red, green, blue, RGB, then the
    // dotted luminance), each as a polyline or, dotted, as dot centres. Like
    // drawing does, it sorts every channel of two or more points by x.
    struct Stroke {
        QColor colour;
        bool dotted = false;
        QVector<QPointF> points;
    };
    QVector<Stroke> paintStrokes(double width, double height);
    // Centres of the selected channel's point markers (8-pixel circles).
    QVector<QPointF> markerCentres(double width, double height) const;
    static QColor frameColour() { return QColor(69, 69, 69); }

    // The selected channel's own list (none for a channel outside 0..4).
    CurvePoints* GetSelectedPoints();
    void SetSelectedPoints(const CurvePoints& points);

    static CurvePoints defaultCurve();
    static qint64 ComparePoints(const CurvePoint& a, const CurvePoint& b) { return a.x - b.x; }
    static CurvePoints ClonePoints(const CurvePoints& points) { return points; }
    // False only for the default curve (0,0), (128,128), (255,255) in this
    // order: True marks a channel the filter text carries.
    static bool IsDefaultCurve(const CurvePoints& points);
    static QString EncodePointsArray(const CurvePoints& points);
    static CurvePoints DecodePointsArray(const QString& text);
    // A channel's points as ffmpeg key points ("0/0 0.501961/0.627451 1/1"),
    // in rising input level as ffmpeg takes them.
    static QString GenerateCurveString(const CurvePoints& points);
    static CurvePoints ParseCurveString(const QString& text);

    static double NaturalCubicSplineInterpolate(const QVector<double>& xs, const QVector<double>& ys, double x);
    static double MonotonicHermiteInterpolate(const QVector<double>& xs, const QVector<double>& ys, double x);
    static double Clamp(double value, double minimum, double maximum);
    static double ClampToCanvas(double value, qint64 limit);

private:
    QPointF toCanvas(const CurvePoint& point, double width, double height) const;
    CurvePoint toCurve(qint64 x, qint64 y) const;
    void repaint() { Invalidate(); }

    bool m_isDragging = false;
    qint64 m_draggingPointIndex = -1;
};
