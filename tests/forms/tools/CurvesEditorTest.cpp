// The curves editor without a display: its saved text, the ffmpeg filter
// text, the interpolation, the pointer on a 205 × 205 canvas, and the colour
// window storing what the editor says into the filter it was opened for.

#include "forms/tools/WindowColorAdjustments.h"
#include "forms/tools/editors/CurvesEditor.h"
#include "model/FilterObject.h"
#include "model/Properties.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace {

using Editor = myCanvasCurvesEditor;

CurvePoints pts(std::initializer_list<CurvePoint> list)
{
    return CurvePoints(list);
}

QString defaultPart()
{
    return QStringLiteral("0,0;128,128;255,255");
}

struct SizedEditor : Editor {
    SizedEditor() { setBounds(0, 0, 205, 205); }
};

TEST(CurvesEditor, SavedTextWritesFiveChannelsAndReadsBackWhatItWrote)
{
    SizedEditor editor;
    int raised = 0;
    editor.setChangeHandler([&raised] { ++raised; });
    EXPECT_TRUE(editor.SavedCurveString.isEmpty());
    EXPECT_EQ(editor.selectedChannel, Editor::RGB);

    editor.saveCurves();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(editor.SavedCurveString.size(), 99);
    EXPECT_EQ(editor.SavedCurveString, QStringList(5, defaultPart()).join(QLatin1Char('|')));

    // Red is the first part, luminance the last.
    editor.RedPoints = pts({ { 0, 0 }, { 100, 150 }, { 255, 255 } });
    editor.LUMPoints = pts({ { 0, 10 }, { 255, 245 } });
    editor.saveCurves();
    const QString saved = editor.SavedCurveString;
    EXPECT_TRUE(saved.startsWith(QStringLiteral("0,0;100,150;255,255|")));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("|0,10;255,245")));

    SizedEditor other;
    other.loadCurves(saved);
    other.saveCurves();
    EXPECT_EQ(other.SavedCurveString, saved);
}

TEST(CurvesEditor, LoadingTakesWhatItCanAndRefusesAnythingButFiveParts)
{
    ScriptedDialogService dialogs;
    SizedEditor editor;
    int raised = 0;
    editor.setChangeHandler([&raised] { ++raised; });

    editor.loadCurves(QStringLiteral("0,0;abc;12.9,40;1,2,3;255,255||||255,255;0,0"));
    EXPECT_EQ(editor.RedPoints, pts({ { 0, 0 }, { 12, 40 }, { 255, 255 } }));
    EXPECT_TRUE(editor.GreenPoints.isEmpty());
    EXPECT_EQ(editor.LUMPoints, pts({ { 255, 255 }, { 0, 0 } }));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(dialogs.records().empty());

    const CurvePoints red = editor.RedPoints;
    for (const char* bad : { "a|b|c|d", "a|b|c|d|e|f", "0,0;255,255" }) {
        SCOPED_TRACE(bad);
        editor.loadCurves(QString::fromLatin1(bad));
        EXPECT_EQ(editor.RedPoints, red);
    }
    ASSERT_EQ(dialogs.records().size(), 3);
    EXPECT_EQ(dialogs.records().at(0).message, QStringLiteral("Invalid saved curve string format."));

    // An empty text is no curve at all: nothing changes, nothing is said.
    editor.loadCurves(QString());
    EXPECT_EQ(editor.RedPoints, red);
    EXPECT_EQ(dialogs.records().size(), 3);

    // A paint sorts a loaded list; the next save writes it sorted.
    editor.paintStrokes(205, 205);
    editor.saveCurves();
    EXPECT_TRUE(editor.SavedCurveString.endsWith(QStringLiteral("|0,0;255,255")));
}

TEST(CurvesEditor, FilterTextCarriesTheChangedChannelsInFfmpegsOrder)
{
    SizedEditor editor;
    EXPECT_EQ(editor.CreateFFmpegCurveFilterCommand(), QString());

    editor.RedPoints = pts({ { 0, 0 }, { 128, 160 }, { 255, 255 } });
    EXPECT_EQ(editor.CreateFFmpegCurveFilterCommand(),
        QStringLiteral(",curves=interp=pchip:r='0/0 0.501961/0.627451 1/1'"));

    // A straight line that is not the three default points still counts.
    editor.RedPoints = Editor::defaultCurve();
    editor.LUMPoints = pts({ { 0, 0 }, { 255, 255 } });
    editor.RGBPoints = pts({ { 0, 0 }, { 64, 64 }, { 128, 128 }, { 255, 255 } });
    EXPECT_EQ(editor.CreateFFmpegCurveFilterCommand(),
        QStringLiteral(",curves=interp=pchip:m='0/0 1/1':all='0/0 0.25098/0.25098 0.501961/0.501961 1/1'"));

    editor.RedPoints = pts({ { 0, 10 }, { 255, 255 } });
    editor.GreenPoints = pts({ { 0, 20 }, { 255, 255 } });
    editor.BluePoints = pts({ { 0, 30 }, { 255, 255 } });
    const QString all = editor.CreateFFmpegCurveFilterCommand();
    QStringList keys;
    for (const QString& piece : all.mid(QStringLiteral(",curves=interp=pchip:").size()).split(QLatin1Char(':')))
        keys << piece.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(keys, (QStringList { "m", "r", "g", "b", "all" }));

    // The filter text is the same whatever the locale's decimal separator.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(Editor::GenerateCurveString(pts({ { 128, 64 } })), QStringLiteral("0.501961/0.25098"));
    QLocale::setDefault(before);
}

TEST(CurvesEditor, KeyPointListsReadBack)
{
    struct Case {
        const char* text;
        CurvePoints points;
    };
    const Case cases[] = {
        { "0.5/0.5", pts({ { 127, 127 } }) },
        { "1/1", pts({ { 255, 255 } }) },
        { "2/-1", pts({ { 255, 0 } }) },
        { "0/0  1/1", pts({ { 0, 0 }, { 255, 255 } }) },
        { "0.25/0.75 0.1 0.2/0.3/0.4", pts({ { 63, 191 } }) },
        { "", pts({}) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Editor::ParseCurveString(QString::fromLatin1(c.text)), c.points);
    }
}

TEST(CurvesEditor, InterpolationPassesThePointsAndStaysFlatOutside)
{
    const auto spline = &Editor::NaturalCubicSplineInterpolate;
    const auto hermite = &Editor::MonotonicHermiteInterpolate;
    for (auto f : { spline, hermite }) {
        for (int x = 0; x <= 255; x += 5) {
            EXPECT_NEAR(f({ 0, 255 }, { 0, 255 }, x), x, 1e-9);
            EXPECT_NEAR(f({ 0, 128, 255 }, { 0, 128, 255 }, x), x, 1e-9);
        }
        EXPECT_EQ(f({ 100 }, { 40 }, 0), 40);
        EXPECT_EQ(f({ 100 }, { 40 }, 255), 40);
        EXPECT_EQ(f({ 10, 200 }, { 30, 220 }, 0), 30);
        EXPECT_EQ(f({ 10, 200 }, { 30, 220 }, 255), 220);
        // Two points at one level (a loaded text can hold them) give a
        // number, never a division by zero.
        EXPECT_TRUE(std::isfinite(f({ 0, 50, 50, 255 }, { 0, 40, 90, 255 }, 50.5)));
    }

    // The natural spline goes through every point without a corner.
    const QVector<double> xs { 0, 64, 128, 192, 255 };
    const QVector<double> ys { 0, 40, 150, 200, 255 };
    for (int i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(spline(xs, ys, xs[i]), ys[i], 1e-9);
    for (double at : { 64.0, 128.0, 192.0 }) {
        const double e = 1e-4;
        const double left = (spline(xs, ys, at) - spline(xs, ys, at - e)) / e;
        const double right = (spline(xs, ys, at + e) - spline(xs, ys, at)) / e;
        EXPECT_NEAR(left, right, 1e-2) << at;
    }
    // The monotone one never leaves the span of an interval's ends.
    const QVector<double> hx { 0, 100, 110, 255 };
    const QVector<double> hy { 0, 200, 210, 255 };
    for (int x = 0; x <= 255; ++x) {
        const double v = hermite(hx, hy, x);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 255);
    }
}

TEST(CurvesEditor, PointerOnTheCanvasHoldsDragsAddsAndRemovesPoints)
{
    SizedEditor editor;
    int raised = 0;
    editor.setChangeHandler([&raised] { ++raised; });

    // A press hits within six pixels of a point's marker.
    for (auto [x, y, hits] : { std::tuple { 108, 102, true }, { 96, 102, true }, { 109, 102, false } }) {
        editor.Event_MouseDown(x, y);
        EXPECT_EQ(editor.isDragging(), hits) << x;
        EXPECT_EQ(editor.draggingPointIndex(), hits ? 1 : -1) << x;
        editor.Event_MouseUp(x, y);
    }
    EXPECT_EQ(raised, 3); // every release saves, a miss too

    // The held point stays between its neighbours; above the canvas is 255.
    editor.RGBPoints = pts({ { 0, 0 }, { 100, 100 }, { 120, 120 }, { 150, 150 }, { 255, 255 } });
    const QPointF held = editor.markerCentres(205, 205).at(2);
    editor.Event_MouseDown(qint64(held.x()), qint64(held.y()));
    ASSERT_EQ(editor.draggingPointIndex(), 2);
    editor.Event_MouseDrag(-50, -50);
    EXPECT_EQ(editor.RGBPoints[2], (CurvePoint { 101, 255 }));
    editor.Event_MouseDrag(400, 400);
    EXPECT_EQ(editor.RGBPoints[2], (CurvePoint { 149, 0 }));
    editor.Event_MouseUp(0, 0);

    // A double-click on empty space adds a point, last until the next paint.
    editor.RGBPoints = Editor::defaultCurve();
    raised = 0;
    editor.Event_DoubleClick(51, 44);
    EXPECT_EQ(editor.RGBPoints.last(), (CurvePoint { 63, 200 }));
    EXPECT_EQ(raised, 1);
    // Near a point (in levels) it removes it, without saving.
    editor.Event_DoubleClick(102, 102);
    EXPECT_EQ(editor.RGBPoints, pts({ { 0, 0 }, { 255, 255 }, { 63, 200 } }));
    EXPECT_EQ(raised, 1);
    // Two points are the fewest a curve keeps.
    editor.RGBPoints = pts({ { 0, 0 }, { 255, 255 } });
    editor.Event_DoubleClick(0, 205);
    EXPECT_EQ(editor.RGBPoints.size(), 2);
    // No second point at an input level already taken.
    editor.RGBPoints = pts({ { 0, 0 }, { 63, 100 }, { 255, 255 } });
    editor.Event_DoubleClick(51, 44);
    EXPECT_EQ(editor.RGBPoints.size(), 3);

    // A double-click that removes the held point ends the drag: the drag
    // that follows moves nothing.
    editor.RGBPoints = pts({ { 0, 0 }, { 128, 128 }, { 200, 200 }, { 255, 255 } });
    const QPointF last = editor.markerCentres(205, 205).at(3);
    editor.Event_MouseDown(qint64(last.x()), qint64(last.y()));
    ASSERT_EQ(editor.draggingPointIndex(), 3);
    editor.Event_DoubleClick(qint64(last.x()), qint64(last.y()));
    EXPECT_FALSE(editor.isDragging());
    const CurvePoints after = editor.RGBPoints;
    editor.Event_MouseDrag(10, 10);
    EXPECT_EQ(editor.RGBPoints, after);
}

TEST(CurvesEditor, PaintingGivesTheFiveCurvesInOrderWithinTheCanvas)
{
    SizedEditor editor;
    editor.selectedChannel = Editor::Red;
    const auto strokes = editor.paintStrokes(205, 205);
    ASSERT_EQ(strokes.size(), 5);
    EXPECT_EQ(strokes[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(strokes[3].colour, QColor(100, 100, 100));
    EXPECT_TRUE(strokes[4].dotted);
    EXPECT_EQ(strokes[4].points.size(), 64);
    EXPECT_EQ(strokes[0].points.size(), 256);
    EXPECT_DOUBLE_EQ(strokes[0].points.last().x(), 205.0);
    for (const auto& stroke : strokes) {
        for (const QPointF& p : stroke.points) {
            EXPECT_GE(p.y(), 0);
            EXPECT_LE(p.y(), 204);
        }
    }
    EXPECT_EQ(editor.markerCentres(205, 205),
        (QVector<QPointF> { QPointF(0, 205), QPointF(102, 102), QPointF(205, 0) }));

    // A curve of one point draws no line, its marker still shows.
    editor.RedPoints = pts({ { 10, 10 } });
    EXPECT_EQ(editor.paintStrokes(205, 205).size(), 4);
    EXPECT_EQ(editor.markerCentres(205, 205).size(), 1);
}

TEST(CurvesEditor, ColourWindowStoresTheCurvesInTheFilterItWasOpenedFor)
{
    Properties::resetToProgramStart();
    auto item = std::make_shared<batchObject>();
    auto filter = std::make_shared<FilterObject>();
    filter->filterType = QStringLiteral("ImageFX");
    filter->ImageFXCurves = QStringLiteral("0,0;128,160;255,255|") + QStringList(4, defaultPart()).join('|');
    item->EncodeFilterObjects.push_back(filter);

    WindowColorAdjustments window;
    window.setEditedFilter(item, 0);
    EXPECT_EQ(window.myCanvasCurvesEditor1.RedPoints, pts({ { 0, 0 }, { 128, 160 }, { 255, 255 } }));
    EXPECT_EQ(window.myCanvasCurvesEditor1.SavedCurveString, filter->ImageFXCurves);
    EXPECT_EQ(window.PopupMenuCurvesEditor.rows(),
        (QStringList { "Luminance", "RGB", "Red", "Green", "Blue" }));
    EXPECT_EQ(window.PopupMenuCurvesEditor.SelectedRowIndex(), 1);

    // Choosing "Red" and clearing it puts only red back; the filter follows.
    window.PopupMenuCurvesEditor.setSelectedRowIndex(2);
    EXPECT_EQ(window.myCanvasCurvesEditor1.selectedChannel, Editor::Red);
    window.PushButton1.press();
    EXPECT_EQ(filter->ImageFXCurves, QStringList(5, defaultPart()).join('|'));
    EXPECT_EQ(filter->ImageFXCurvesCmds, QString());

    // A double-click adds a point; the stored text and filter text follow.
    window.myCanvasCurvesEditor1.setBounds(0, 0, 205, 205);
    window.myCanvasCurvesEditor1.Event_DoubleClick(51, 44);
    EXPECT_TRUE(filter->ImageFXCurves.startsWith(QStringLiteral("0,0;128,128;255,255;63,200|")));
    EXPECT_EQ(filter->ImageFXCurvesCmds,
        QStringLiteral(",curves=interp=pchip:r='0/0 0.247059/0.784314 0.501961/0.501961 1/1'"));

    // While a loader fills the windows nothing is stored.
    {
        DontChangeGuard loading(true);
        window.myCanvasCurvesEditor1.resetAllCurves();
    }
    EXPECT_FALSE(filter->ImageFXCurvesCmds.isEmpty());

    // Once the item is gone the window stores nowhere, and nothing breaks.
    item.reset();
    window.myCanvasCurvesEditor1.resetAllCurves();
    EXPECT_EQ(window.editedFilter(), nullptr);
}

} // namespace
