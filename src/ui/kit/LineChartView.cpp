#include "ui/kit/LineChartView.h"

#include "forms/kit/LineChart.h"
#include "ui/kit/ControlBinding.h"

#include <QCursor>
#include <QFontMetrics>
#include <QToolTip>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

LineChartView::LineChartView(LineChart& chart, QWidget* parent)
    : QChartView(new QChart(), parent)
    , m_chart(&chart)
{
    setRenderHint(QPainter::Antialiasing);
    this->chart()->legend()->setAlignment(Qt::AlignBottom);
    this->chart()->setMargins(QMargins(4, 4, 4, 4));
    m_binding = new ControlBinding(chart, { this }, [this](ControlChange change) {
        if (change == ControlChange::Appearance)
            applyColours();
        else if (change == ControlChange::Rows || change == ControlChange::Value)
            rebuild();
    });
    m_binding->refresh();
    applyColours();
    rebuild();
}

void LineChartView::applyColours()
{
    if (!m_binding->control())
        return;
    QChart* c = chart();
    c->setBackgroundBrush(m_chart->backgroundColour());
    c->setPlotAreaBackgroundVisible(false);
    c->legend()->setLabelColor(m_chart->textColour());
    for (QAbstractAxis* axis : c->axes()) {
        axis->setLabelsColor(m_chart->textColour());
        axis->setGridLineColor(m_chart->gridColour());
        axis->setLinePenColor(m_chart->gridColour());
    }
}

void LineChartView::rebuild()
{
    if (!m_binding->control())
        return;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }

    const auto& sets = m_chart->dataSets();
    const QStringList& labels = m_chart->labels();
    qsizetype points = labels.size();
    double low = 0;
    double high = 0;
    bool any = false;
    for (const LineChart::DataSet& set : sets) {
        points = std::max(points, set.values.size());
        for (const double v : set.values) {
            if (!std::isfinite(v))
                continue;
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    low = std::min(low, 0.0);
    if (high <= low)
        high = low + 1;

    auto* xAxis = new QCategoryAxis();
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis->setRange(0, std::max<qsizetype>(points - 1, 1));
    xAxis->setStartValue(0);
    // Only as many labels as fit side by side: every step-th of those that
    // are not empty.
    QList<qsizetype> labelled;
    int widest = 0;
    const QFontMetrics metrics(xAxis->labelsFont());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels.at(i).isEmpty())
            continue;
        labelled.append(i);
        widest = std::max(widest, metrics.horizontalAdvance(labels.at(i)));
    }
    const double room = std::max(1.0, c->plotArea().width() > 0 ? c->plotArea().width() : width() - 80.0);
    const qsizetype fitting = std::max<qsizetype>(1, qsizetype(room / (widest + 24.0)));
    const qsizetype step = std::max<qsizetype>(1, (labelled.size() + fitting - 1) / fitting);
    for (qsizetype n = 0; n < labelled.size(); n += step)
        xAxis->append(labels.at(labelled.at(n)), double(labelled.at(n)));
    auto* yAxis = new QValueAxis();
    yAxis->setRange(low, high + (high - low) * 0.05);
    yAxis->applyNiceNumbers();
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);

    for (const LineChart::DataSet& set : sets) {
        auto* line = new QLineSeries();
        QList<QPointF> pointsList;
        pointsList.reserve(set.values.size());
        for (qsizetype i = 0; i < set.values.size(); ++i)
            pointsList.append(QPointF(double(i), set.values.at(i)));
        line->replace(pointsList);
        QAbstractSeries* shown = line;
        if (set.filled) {
            auto* area = new QAreaSeries(line);
            line->setParent(area);
            QColor fill = set.colour;
            fill.setAlpha(70);
            area->setBrush(fill);
            area->setPen(QPen(set.colour, 1.5));
            shown = area;
        } else {
            line->setPen(QPen(set.colour, 1.5));
        }
        shown->setName(set.name);
        c->addSeries(shown);
        shown->attachAxis(xAxis);
        shown->attachAxis(yAxis);
        const QString name = set.name;
        connect(line, &QLineSeries::hovered, this, [name](const QPointF& point, bool state) {
            if (state)
                QToolTip::showText(QCursor::pos(), name + QStringLiteral(": ") + QString::number(point.y(), 'f', 2));
            else
                QToolTip::hideText();
        });
    }
    applyColours();
}

void LineChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    if (m_binding->control())
        m_chart->setChartWidth(width());
}
