#pragma once

// The Qt view of a time-range slider (forms/kit/ContainerSlider): the
// timeline canvas and the start and end time fields below it. The canvas
// paints what the slider's paint model says and passes the mouse to the
// slider; the fields pass typing, caret, keys and focus. Nothing here
// decides anything, reads a file or runs a program.

#include <QWidget>

class ContainerSlider;
class QLineEdit;

class ContainerSliderView : public QWidget {
public:
    explicit ContainerSliderView(ContainerSlider& slider, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QWidget* canvas() const { return m_canvas; }
    QLineEdit* startField() const { return m_startField; }
    QLineEdit* endField() const { return m_endField; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_canvas;
    QLineEdit* m_startField;
    QLineEdit* m_endField;
};
