// The overall encoding progress on the launcher entry: a large percentage
// and, with two or more active items, a small count text.

#include "core/Functions.h"

#include "model/Properties.h"
#include "platform/DockTile.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Functions {

namespace {

    constexpr int kPictureSize = 128;

    // The program's own background of the picture: a dark rounded square
    // with a thin ring, transparent around it.
    void drawBackground(QPainter& painter)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        square.addRoundedRect(QRectF(6, 6, kPictureSize - 12, kPictureSize - 12), 22, 22);
        painter.fillPath(square, QColor(38, 44, 56));
        painter.setPen(QPen(QColor(92, 156, 230), 3));
        painter.drawPath(square);
    }

    QFont pictureFont(int pixelSize)
    {
        QFont font;
        font.setPixelSize(pixelSize);
        font.setBold(true);
        font.setStyleStrategy(QFont::PreferAntialias);
        return font;
    }

} // namespace

DockProgressFigures dockProgressFigures(Integer total, Integer count, Integer ofCount)
{
    DockProgressFigures figures;
    const double average = count == 0 ? 0.0 : double(total) / double(count);
    figures.percent = std::clamp<Integer>(Integer(average), 0, 99);
    const bool oneDigit = figures.percent < 10;
    const int dx = oneDigit ? 10 : -7;
    figures.countShown = ofCount >= 2;
    const int dy = figures.countShown ? 8 : (oneDigit ? 0 : -1);
    figures.percentAt = QPoint(38 + dx, 70 + dy);
    figures.percentSignAt = QPoint(56, 98 + dy);
    if (figures.countShown) {
        figures.countText = QString::number(count) + QLatin1Char('/') + QString::number(ofCount);
        figures.countAt = QPoint(46, 34);
    }
    return figures;
}

QImage dockProgressPicture(const DockProgressFigures& figures)
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawBackground(painter);
    // Fonts need the GUI application's font database.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        painter.setPen(QColor(255, 255, 255));
        painter.setFont(pictureFont(52));
        painter.drawText(figures.percentAt, QString::number(figures.percent));
        painter.setFont(pictureFont(22));
        painter.drawText(figures.percentSignAt, QStringLiteral("%"));
        if (figures.countShown) {
            painter.setFont(pictureFont(20));
            painter.drawText(figures.countAt, figures.countText);
        }
    }
    return picture;
}

void DrawDockProgress(Integer total, Integer, Integer, Integer count, Integer ofCount)
{
    if (Properties::IsDrawingDockIcon)
        return;
    Properties::IsDrawingDockIcon = true;
    const DockProgressFigures figures = dockProgressFigures(total, count, ofCount);
    const QImage picture = dockProgressPicture(figures);
    Properties::DockIconpic = picture;
    Properties::DockIconmask = picture.createAlphaMask();
    DockTile::setProgress(double(figures.percent) / 100.0, figures.countShown ? count : 0);
    Properties::IsDrawingDockIcon = false;
}

} // namespace Functions
