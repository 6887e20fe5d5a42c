#pragma once

// The curves editor on screen: paints the frame, the five curves and the
// selected channel's markers that the headless editor gives, and hands the
// pointer to it. It paints no background of its own, so the window shows
// through.

#include <QWidget>

class myCanvasCurvesEditor;

class CurvesEditorWidget : public QWidget {
    Q_OBJECT

public:
    CurvesEditorWidget(myCanvasCurvesEditor& editor, QWidget* parent = nullptr);
    ~CurvesEditorWidget() override;

    QSize sizeHint() const override { return { 205, 205 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    myCanvasCurvesEditor* m_editor;
    int m_observer = -1;
};
