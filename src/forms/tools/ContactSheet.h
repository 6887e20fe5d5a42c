#pragma once

// Contact sheets: one picture of a media file made of a grid of frames taken
// at even steps, under a header of file facts. This is the arithmetic of the
// grid and the preview, the ffmpeg lines of the frame grabs, the header and
// the composed sheet, and the maker that runs on a worker thread (LongRun):
// five ffprobe probes, the grabs side by side (as many as the machine has
// cores, each seeking before its input), the sheet saved beside the source.

#include "forms/kit/LongRun.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace ContactSheet {

// The settings of the contact-sheet window, as one value.
struct Settings {
    QString canvasSize = QStringLiteral("800x600"); // "width x height"
    int mode = 0; // 0 "Fit according Columns and Rows", 1 "Fit according Thumbnail Size"
    QString thumbnailWidth = QStringLiteral("200");
    QString thumbnailHeight; // empty: "Auto"
    int columns = 6;
    int rows = 6;
    int gapSlider = 0; // the gap is this minus 1
    bool showTime = true;
    int timeCorner = 0; // "Top / Left", "Top / Right", "Bottom / Left", "Bottom / Right"
    bool shadows = false;
    int shadowOffset = 2;
    int blurRadius = 2;
    bool fileName = true;
    bool fileSize = true;
    bool duration = true;
    bool resolution = true;
    bool videoCodec = true;
    bool audioCodec = true;
    int imageFormat = 0; // "JPG", "PNG", "BMP"
    QColor text = QColor(255, 255, 255);
    QColor background = QColor(0, 0, 0);
    QColor shadow = QColor(102, 102, 102);
};

// The largest side of a picture.
constexpr int kLargestSide = 32767;
// The header band above the grid, and the step between its baselines.
constexpr int kHeaderBand = 120;
constexpr int kHeaderStep = 15;
constexpr int kHeaderLeft = 10;
constexpr int kStampFontSize = 12;

// The grid a sheet is made with.
struct Grid {
    int canvasWidth = 0;
    int canvasHeight = 0;
    int columns = 0;
    int rows = 0;
    int thumbWidth = 0;
    int thumbHeight = -1; // -1: the height keeps the frame's shape
    int gap = 0; // the gap slider minus 1
    double cellWidth = 0;
    int gridWidth = 0; // canvas width plus the gaps
    int gridHeight = 0; // five canvas heights
    int count = 0; // thumbnails
    // Why no sheet can be made with these settings; empty when one can.
    QString problem;

    // Left edge of a column and top edge of a row of thumbnails in the grid.
    int cellX(int column) const { return int((cellWidth + gap) * column); }
    int cellY(int row, int rowHeight) const { return (rowHeight + gap) * row; }
};
Grid gridFor(const Settings& settings);

// Height of the finished sheet: the rows, the gaps between them and the
// header band.
qint64 sheetHeight(int rows, int rowHeight, int gap);

// The leading number of a text, truncated; 0 when it begins with none.
qint64 leadingNumber(const QString& text);

// hh:mm:ss with at least two digits each; fractions are cut off. Escaped:
// the colons written "\:".
QString SecondsToTime(double seconds, bool escaped);

// Whole seconds of a probed duration text, a fraction rounded up: "9.5" and
// "10.000000" give 10, "N/A" 1.
qint64 durationSeconds(const QString& durationText);
// The header's duration: hh:mm:ss of whole seconds.
QString durationText(qint64 seconds);

// The drawtext piece of one grab (",drawtext=..."): the time in white with a
// dark border, 5 pixels in from the chosen corner; empty when no stamp is
// drawn (time off, or no corner chosen).
QString stampFilter(double seconds, bool showTime, int corner, const QString& fontFile);
// ffmpeg's arguments for one frame: seek before the input, scale, the
// optional stamp, one BMP picture on standard output.
QStringList grabArguments(const QString& source, double seconds, int thumbWidth, int thumbHeight, const QString& stamp);
// The five ffprobe probes' arguments before the source path.
QStringList probeArguments(int probe);

// What the probes found.
struct Facts {
    QString fileName;
    qint64 size = 0;
    QString duration; // the probe's text
    QString videoCodec;
    QString resolution; // "1920x1080"
    QString audioCodec;
    QString channelLayout;
};
// The header lines in their order; the audio lines only for a source with
// audio.
QStringList headerLines(const Settings& settings, const Facts& facts);

// The sheet's file beside the source: "<name>_sheet.jpg", ".png" or ".bmp";
// empty for another format row.
QString sheetPath(const QString& source, int imageFormat);
// Qt's name of the format row's picture format.
const char* formatName(int imageFormat);

// The soft shadow of a thumbnail of w x h: a picture 2r larger on each side,
// the shadow colour whose opacity follows the darkness of the blurred mask
// (the background colour inside, white outside).
QImage shadowPicture(int width, int height, int radius, const QColor& background, const QColor& shadow);

// The shadows of one sheet's thumbnails: each size is blurred once, however
// many thumbnails share it.
class ShadowPictures {
public:
    ShadowPictures(int radius, const QColor& background, const QColor& shadow)
        : m_radius(radius)
        , m_background(background)
        , m_shadow(shadow)
    {
    }
    QImage of(int width, int height);

private:
    int m_radius;
    QColor m_background;
    QColor m_shadow;
    std::vector<std::pair<QSize, QImage>> m_made;
};

// The finished sheet: background, header text, then the grid picture.
// `drawText` false leaves the text out (no fonts without a GUI).
QImage composeSheet(const QImage& grid, int rows, int rowHeight, int gap, const QStringList& header,
    const QColor& background, const QColor& text, bool drawText);

// What the preview draws: the header lines with their baselines, and the
// thumbnails with their time stamps.
struct Preview {
    struct Line {
        QString text;
        int baseline = 0;
    };
    std::vector<Line> header;
    std::vector<QRectF> thumbnails;
    std::vector<QPointF> stamps; // left end and baseline of "00:00:00"
    int gap = 0;
    int gridTop = 0;
};
Preview previewFor(const Settings& settings);

// One sheet in the making, on a worker thread.
struct Job {
    Settings settings;
    QString source;
    QString ffmpeg;
    QString ffprobe;
    QString fontFile;
    bool drawText = true;
    int parallelRuns = 0; // 0: the machine's core count
};
// What a finished run leaves.
struct Result {
    QString path; // the sheet written
    int cellsDrawn = 0;
    int rowHeight = 0;
    QSize size;
};
// Makes the sheet; reports progress as cells done. Returns the failure's
// message, empty when the sheet was written (or no format row applied).
QString makeSheet(const Job& job, LongRun::Work& work, Result& result);

} // namespace ContactSheet
