#pragma once

// The main window's custom-drawn controls. Each paints from values its form
// holds (theme colours, the selection, the ffmpeg program, the version) and
// forwards its clicks to the form; none reads the disk or runs a program.

#include <QWidget>

class Canvas;
class MainWindowForm;
class imSplitter;

namespace MainWindowCanvases {

// The text faces of custom-drawn texts: the application's font family,
// light or thin where the program draws thin type.
QFont textFont(double pointSize, QFont::Weight weight = QFont::Normal);

} // namespace MainWindowCanvases

// A canvas that fades by painting itself with less opacity. Qt cannot draw a
// graphics effect inside another one (the outer page's fade), so canvases
// that sit inside fading pages and carry an opacity of their own use this.
class FadingCanvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal paintOpacity READ paintOpacity WRITE setPaintOpacity)
public:
    using QWidget::QWidget;
    qreal paintOpacity() const { return m_paintOpacity; }
    void setPaintOpacity(qreal opacity);

private:
    qreal m_paintOpacity = 1.0;
};

// Page 1 of the main page panel: a downward arrow and "Import Media"; a click
// opens the add-files dialog unless an import runs.
class HomeScreenCanvas : public FadingCanvas {
    Q_OBJECT
public:
    HomeScreenCanvas(MainWindowForm& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MainWindowForm& m_form;
};

// The welcome page: the program's picture, "Welcome to Kivoset", the version
// and, without an ffmpeg program, "(No FFmpeg installed)".
class WelcomeCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The select-item page: the picture and "Select Batch File to Edit".
class SelectItemCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SelectItemCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Images to Movie", faint, on page 3 of the batch area.
class ImagesToMovieCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ImagesToMovieCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One square of the busy ring: plain grey; the animation fades it.
class ProgressSquare : public FadingCanvas {
    Q_OBJECT
public:
    explicit ProgressSquare(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The splitter bar between the batch tables and the details pane: in the
// light appearance one flat area of the details background, in the dark one
// nothing unless it has a back colour. The user drags it up and down.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    SplitterBar(imSplitter& splitter, QWidget* parent);
    ~SplitterBar() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A drag moves the bar in the form, within its limits.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    imSplitter& m_splitter;
    QPoint m_pointer;
};

// The right column's backdrop: a plain background in place of the vibrancy
// of the design.
class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
