#include "ui/main/MainWindowCanvases.h"

#include "forms/kit/ImagesArray.h"
#include "forms/kit/Kleuren.h"
#include "forms/main/MainWindowForm.h"
#include "forms/main/imSplitter.h"
#include "model/Properties.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace MainWindowCanvases {

QFont textFont(double pointSize, QFont::Weight weight)
{
    // The design's sizes are points of 1/72 inch at 72 per screen inch: pixels.
    QFont font = QWidget().font();
    font.setPixelSize(qRound(pointSize));
    font.setWeight(weight);
    return font;
}

} // namespace MainWindowCanvases

using MainWindowCanvases::textFont;

namespace {

// Text drawn centred on the width, with its baseline at y.
void drawCentred(QPainter& p, double width, double baseline, const QString& text)
{
    const double x = width * 0.5 - QFontMetricsF(p.font()).horizontalAdvance(text) * 0.5;
    p.drawText(QPointF(x, baseline), text);
}

QString versionText()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("5.4.10") : version;
}

} // namespace

HomeScreenCanvas::HomeScreenCanvas(MainWindowForm& form, QWidget* parent)
    : FadingCanvas(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("frontscreenCanvas1"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void HomeScreenCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(paintOpacity());
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    p.setPen(QPen(palette().color(QPalette::WindowText), 2));
    // A downward arrow above the caption.
    p.drawLine(QPointF(w / 2, h / 6), QPointF(w / 2, h / 2));
    const QPointF tip(w / 2, h / 3.3 + h / 5);
    p.drawLine(QPointF(w / 2 - w / 8, h / 2.6), tip);
    p.drawLine(QPointF(w / 2 + w / 8, h / 2.6), tip);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setFont(textFont(28, devicePixelRatioF() == 1.0 ? QFont::Normal : QFont::Thin));
    drawCentred(p, w, h / 1.5 + 5, QStringLiteral("Import Media"));
}

void HomeScreenCanvas::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HomeScreenCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_form.frontscreenCanvas1_MouseUp();
}

WelcomeCanvas::WelcomeCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas15RightIntroCanvas"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void WelcomeCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    // The program's picture, faint, above the welcome line.
    const QImage mark = Properties::iconPicture.value<QImage>();
    if (!mark.isNull()) {
        p.setOpacity(0.8);
        p.drawImage(QPointF(71, 0), mark);
        p.setOpacity(1.0);
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(textFont(22, QFont::Thin));
    drawCentred(p, w, 160, QStringLiteral("Welcome to Kivoset"));
    p.setFont(textFont(14, QFont::Thin));
    drawCentred(p, w, 180, QStringLiteral("Version ") + versionText());
    if (Properties::FFmpegPath.isAbsent()) {
        p.setFont(textFont(12, QFont::Thin));
        drawCentred(p, w, 240, QStringLiteral("(No FFmpeg installed)"));
    }
}

SelectItemCanvas::SelectItemCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas15"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void SelectItemCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double cw = width();
    const double ch = height();
    p.setOpacity(0.2);
    p.drawImage(QPointF(cw * 0.5 - 68, ch * 0.5 - 120), ImagesArray::forAppearance(ImagesArray::EditMovie));
    p.setOpacity(1.0);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(textFont(14, devicePixelRatioF() == 1.0 ? QFont::Normal : QFont::Light));
    drawCentred(p, cw, ch * 0.5 + 40, QStringLiteral("Select Batch File to Edit"));
}

ImagesToMovieCanvas::ImagesToMovieCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas12"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImagesToMovieCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(0.5);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(textFont(24));
    p.drawText(QPointF(width() / 2.0 - 400, height() / 2.0 - 160), QStringLiteral("Images to Movie"));
}

void FadingCanvas::setPaintOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_paintOpacity))
        return;
    m_paintOpacity = opacity;
    update();
}

ProgressSquare::ProgressSquare(QWidget* parent)
    : FadingCanvas(parent)
{
}

void ProgressSquare::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setOpacity(paintOpacity());
    p.fillRect(rect(), QColor(100, 100, 100));
}

SplitterBar::SplitterBar(imSplitter& splitter, QWidget* parent)
    : QWidget(parent)
    , m_splitter(splitter)
{
    setObjectName(QStringLiteral("CanvasHorizontalSplitter"));
    setCursor(Qt::SplitVCursor);
    // The bar measures a drag from where the pointer was at its last
    // accepted move.
    m_splitter.pointerPosition = [this] { return m_pointer; };
}

SplitterBar::~SplitterBar() { m_splitter.pointerPosition = nullptr; }

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_pointer = event->globalPosition().toPoint();
    m_splitter.lastX = m_pointer.x();
    m_splitter.lastY = m_pointer.y();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    m_pointer = event->globalPosition().toPoint();
    m_splitter.MoveSplitter(0, 0);
}

void SplitterBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (m_splitter.HasBackColor)
        p.fillRect(rect(), m_splitter.SplitterColor());
}

BackdropCanvas::BackdropCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas16Transparant"));
}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // No vibrancy here: the column is a plain surface a little apart from
    // the window's background.
    const QColor window = palette().color(QPalette::Window);
    p.fillRect(rect(), window.lightness() < 128 ? window.darker(160) : window.darker(104));
}
