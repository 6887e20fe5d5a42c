#pragma once

// Shows a LineChart control with Qt Charts: one line per data set (the
// filled ones as an area down to 0), the legend below, the axis labels that
// are not empty under their points, the control's colours, and a value tip
// where the pointer rests on a line. It reports its width to the control,
// which may then thin its data to it.

#include <QtCharts/QChartView>

class LineChart;
class ControlBinding;

class LineChartView : public QChartView {
public:
    LineChartView(LineChart& chart, QWidget* parent = nullptr);

    // Rebuilds the series from the control (the binding calls it).
    void rebuild();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColours();

    LineChart* m_chart;
    ControlBinding* m_binding = nullptr;
};
