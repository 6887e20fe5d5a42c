#pragma once

// The crop window's arithmetic that runs or reads ffmpeg: the black-border
// detection (ffmpeg's cropdetect over the first ten seconds), the reading of
// its last report, the margins each crop mode takes from it, the filter chain
// of the cropped preview picture and the size labels. Pure functions: no
// window, no item, no process.

#include "forms/tools/editors/RectGeometry.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace CropDetection {

// The rows of the mode popup.
enum Mode : int { AutoBlackBorders = 0, AutoOpticalCentre = 1, To4By3 = 2, To16By9 = 3, Manual = 4 };

// The frames analysed: the item's frame rate times ten, rounded (ten
// seconds of video); 0 for a rate that is no number.
int frameCount(const QString& videoFPS);

// ffmpeg's arguments for one detection of `source` (one argument each, no
// shell): `squarePixels` stretches the frame to square pixels first.
QStringList detectionArguments(const QString& source, bool squarePixels, qint64 threshold, qint64 reset, int frames);

// The last "crop=w:h:x:y" report of ffmpeg's log.
struct Report {
    bool found = false;
    qint64 w = 0;
    qint64 h = 0;
    qint64 x = 0;
    qint64 y = 0;
};
Report lastReport(const QString& log);

// The sample aspect ratio of a probed aspect text ("SAR 64:45 DAR 16:9"); 1
// when it names none.
double sampleAspect(const QString& sarDar);
// The frame size as the detection sees it: the probed resolution ("720x576"),
// its width stretched by the sample aspect ratio when `squarePixels`.
QSize analysedSize(const QString& resolution, const QString& sarDar, bool squarePixels);

// The margins that mode `mode` takes from a report on a frame of `frame`
// pixels. Mode 0 keeps the detected left and top and fits the kept area to
// the standard aspect ratio nearest the detected one and to the modulus,
// taking the rest from the right and bottom; mode 1 cuts the same on
// opposite sides, keeping the picture's centre; modes 2 and 3 give the
// centred 4:3 or 16:9 cut their compiled crop makes, so the new size shown
// is the output's; the others keep the detected borders. The kept width and height are always whole multiples of the
// modulus (at least 2, as a 4:2:0 encoder needs), and no margin reaches
// outside the frame.
RectGeometry::Margins margins(const Report& report, QSize frame, int mode, int modulus);

// The kept area of mode 0 before any clamping: the detected width and height
// fitted to `ratio` and the modulus.
QSize fittedArea(qint64 w, qint64 h, double ratio, int modulus);

// The filter chain of the cropped preview in an automatic mode: the square
// pixel stretch, the mode's crop and a scale to `canvasWidth`. `storedSize`
// is the probed (unstretched) frame size; `report` is what the item's own
// detection found (modes 0 and 1), `modulus` the window's.
QString previewChain(int mode, bool squarePixels, const Report& report, QSize storedSize, double sampleAspectRatio,
    int modulus, int canvasWidth);

// How the preview chain writes a ratio ("2.4", "1.7777777777777777").
QString ratioText(double ratio);

// A size as the size labels show it: "624x360", fractions kept.
QString sizeText(double width, double height);

} // namespace CropDetection
