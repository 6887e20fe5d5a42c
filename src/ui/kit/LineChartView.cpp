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

namespace {

// A one-pixel cosmetic line: the painter draws it with its fast line stroker
// (a wider pen goes through the general path stroker, several times slower
// with the thousands of segments of a long chart).
QPen linePen(const QColor& colour)
{
    QPen pen(colour, 1.0);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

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

bool LineChartView::seriesMatch() const
{
    const auto& sets = m_chart->dataSets();
    if (!m_xAxis || !m_yAxis || m_lines.size() != sets.size())
        return false;
    for (qsizetype i = 0; i < sets.size(); ++i) {
        const QLineSeries* line = m_lines.at(i);
        const auto* area = qobject_cast<const QAreaSeries*>(line->parent());
        const QAbstractSeries* shown = area ? static_cast<const QAbstractSeries*>(area) : line;
        if (bool(area) != sets.at(i).filled || shown->name() != sets.at(i).name
            || (area ? area->pen() : line->pen()).color() != sets.at(i).colour)
            return false;
    }
    return true;
}

void LineChartView::makeSeries()
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    m_lines.clear();
    m_xAxis = new QCategoryAxis();
    m_xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_xAxis->setStartValue(0);
    m_yAxis = new QValueAxis();
    c->addAxis(m_xAxis, Qt::AlignBottom);
    c->addAxis(m_yAxis, Qt::AlignLeft);
    for (const LineChart::DataSet& set : m_chart->dataSets()) {
        auto* line = new QLineSeries();
        QAbstractSeries* shown = line;
        if (set.filled) {
            auto* area = new QAreaSeries(line);
            line->setParent(area);
            QColor fill = set.colour;
            fill.setAlpha(70);
            area->setBrush(fill);
            area->setPen(linePen(set.colour));
            shown = area;
        } else {
            line->setPen(linePen(set.colour));
        }
        shown->setName(set.name);
        c->addSeries(shown);
        shown->attachAxis(m_xAxis);
        shown->attachAxis(m_yAxis);
        const QString name = set.name;
        connect(line, &QLineSeries::hovered, this, [name](const QPointF& point, bool state) {
            if (state)
                QToolTip::showText(QCursor::pos(), name + QStringLiteral(": ") + QString::number(point.y(), 'f', 2));
            else
                QToolTip::hideText();
        });
        m_lines.append(line);
    }
    applyColours();
}

void LineChartView::rebuild()
{
    if (!m_binding->control())
        return;
    QChart* c = chart();
    // New data of the same sets (a scroll step, a growing scan) replaces the
    // points of the series there are; only other sets make new series.
    if (!seriesMatch())
        makeSeries();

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

    // Only as many labels as fit side by side: every step-th of those that
    // are not empty. The widest is sought among the longest texts only.
    QList<qsizetype> labelled;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels.at(i).isEmpty())
            continue;
        labelled.append(i);
        longest = std::max(longest, labels.at(i).size());
    }
    int widest = 0;
    const QFontMetrics metrics(m_xAxis->labelsFont());
    int measured = 0;
    for (const qsizetype i : labelled) {
        if (labels.at(i).size() < longest)
            continue;
        widest = std::max(widest, metrics.horizontalAdvance(labels.at(i)));
        if (++measured == 16)
            break;
    }
    const double room = std::max(1.0, c->plotArea().width() > 0 ? c->plotArea().width() : width() - 80.0);
    const qsizetype fitting = std::max<qsizetype>(1, qsizetype(room / (widest + 24.0)));
    const qsizetype step = std::max<qsizetype>(1, (labelled.size() + fitting - 1) / fitting);
    for (const QString& old : m_xAxis->categoriesLabels())
        m_xAxis->remove(old);
    for (qsizetype n = 0; n < labelled.size(); n += step)
        m_xAxis->append(labels.at(labelled.at(n)), double(labelled.at(n)));
    m_xAxis->setRange(0, std::max<qsizetype>(points - 1, 1));
    m_yAxis->setRange(low, high + (high - low) * 0.05);
    m_yAxis->applyNiceNumbers();

    for (qsizetype s = 0; s < sets.size(); ++s) {
        const QList<double>& values = sets.at(s).values;
        QList<QPointF> pointsList;
        pointsList.reserve(values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            pointsList.append(QPointF(double(i), values.at(i)));
        m_lines.at(s)->replace(pointsList);
    }
}

void LineChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    if (m_binding->control())
        m_chart->setChartWidth(width());
}
