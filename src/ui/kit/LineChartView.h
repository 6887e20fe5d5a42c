#pragma once

// Shows a LineChart control with Qt Charts: one line per data set (the
// filled ones as an area down to 0), the legend below, the axis labels that
// are not empty under their points, the control's colours, and a value tip
// where the pointer rests on a line. It reports its width to the control,
// which may then thin its data to it.

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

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
    // Whether the series shown are those the control's data sets ask for
    // (names, colours, filling), so only their points need replacing.
    bool seriesMatch() const;
    void makeSeries();

    LineChart* m_chart;
    ControlBinding* m_binding = nullptr;
    // The series and axes of the chart, kept from one rebuild to the next:
    // scrolling replaces their points and labels, not the objects.
    QList<QLineSeries*> m_lines;
    QCategoryAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
};
