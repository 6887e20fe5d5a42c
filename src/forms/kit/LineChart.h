#pragma once

// A chart of lines over numbered points: each data set has a name (shown in
// the legend), a colour, whether the area under it is filled, and one value
// per point; the horizontal axis has one label per point (mostly empty
// texts). The chart's colours and its width in points live here too: the
// view reports the width it is given, and the window thins its data to it.
// Nothing here draws; the view (Qt Charts) shows what the control holds.

#include "forms/kit/Control.h"

#include <QColor>
#include <QList>
#include <QStringList>

class LineChart : public Control {
public:
    using Control::Control;

    struct DataSet {
        QString name;
        QColor colour;
        bool filled = false;
        QList<double> values;
    };

    const QList<DataSet>& dataSets() const { return m_dataSets; }
    const QStringList& labels() const { return m_labels; }
    void addDataSet(DataSet set);
    void removeAllDataSets();
    void setLabels(const QStringList& labels);
    void removeAllLabels() { setLabels({}); }
    // Replaces data sets and labels at once: one redraw.
    void setContents(QList<DataSet> sets, QStringList labels);

    QColor backgroundColour() const { return m_background; }
    QColor gridColour() const { return m_grid; }
    QColor textColour() const { return m_text; }
    void setColours(const QColor& background, const QColor& grid, const QColor& text);

    // The width the view gives the chart, in points; 0 until a view reports
    // one. The view sets it and the window is told (Value) by its observer.
    int chartWidth() const { return m_chartWidth; }
    // The width the program thins to when no view has reported one yet.
    int widthOr(int fallback) const { return m_chartWidth > 0 ? m_chartWidth : fallback; }
    void setChartWidth(int width);
    // Called after the width has changed, on the main thread.
    void setWidthHandler(Handler handler) { m_widthHandler = std::move(handler); }

private:
    QList<DataSet> m_dataSets;
    QStringList m_labels;
    QColor m_background { 0xFF, 0xFF, 0xFF };
    QColor m_grid { 0xA6, 0xA6, 0xA6 };
    QColor m_text { 0, 0, 0 };
    int m_chartWidth = 0;
    Handler m_widthHandler;
};
