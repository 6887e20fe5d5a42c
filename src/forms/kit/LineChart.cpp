#include "forms/kit/LineChart.h"

void LineChart::addDataSet(DataSet set)
{
    m_dataSets.append(std::move(set));
    notify(ControlChange::Rows);
}

void LineChart::removeAllDataSets()
{
    if (m_dataSets.isEmpty())
        return;
    m_dataSets.clear();
    notify(ControlChange::Rows);
}

void LineChart::setLabels(const QStringList& labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    notify(ControlChange::Rows);
}

void LineChart::setContents(QList<DataSet> sets, QStringList labels)
{
    m_dataSets = std::move(sets);
    m_labels = std::move(labels);
    notify(ControlChange::Rows);
}

void LineChart::setColours(const QColor& background, const QColor& grid, const QColor& text)
{
    m_background = background;
    m_grid = grid;
    m_text = text;
    notify(ControlChange::Appearance);
}

void LineChart::setChartWidth(int width)
{
    if (width == m_chartWidth || width <= 0)
        return;
    m_chartWidth = width;
    if (m_widthHandler)
        m_widthHandler();
}
