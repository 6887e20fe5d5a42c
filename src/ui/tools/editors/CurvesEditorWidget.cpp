#include "ui/tools/editors/CurvesEditorWidget.h"

#include "forms/kit/Kleuren.h"
#include "forms/tools/editors/CurvesEditor.h"

#include <QMouseEvent>
#include <QPainter>

CurvesEditorWidget::CurvesEditorWidget(myCanvasCurvesEditor& editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(&editor)
{
    setObjectName(editor.name());
    setMinimumSize(205, 205);
    setCursor(Qt::CrossCursor);
    m_observer = editor.addObserver([this](ControlChange change) {
        if (change == ControlChange::Destroyed) {
            m_editor = nullptr;
            return;
        }
        update();
    });
    m_editor->setWidth(width());
    m_editor->setHeight(height());
}

CurvesEditorWidget::~CurvesEditorWidget()
{
    if (m_editor)
        m_editor->removeObserver(m_observer);
}

void CurvesEditorWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_editor)
        m_editor->setBounds(m_editor->Left(), m_editor->Top(), width(), height());
}

void CurvesEditorWidget::paintEvent(QPaintEvent*)
{
    if (!m_editor)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(myCanvasCurvesEditor::frameColour());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, width() - 1, height() - 1));

    for (const auto& stroke : m_editor->paintStrokes(width(), height())) {
        if (stroke.dotted) {
            p.setPen(Qt::NoPen);
            p.setBrush(stroke.colour);
            for (const QPointF& dot : stroke.points)
                p.drawEllipse(QRectF(dot.x() - 1, dot.y() - 1, 2, 2));
        } else {
            p.setPen(QPen(stroke.colour, 1));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(stroke.points.constData(), int(stroke.points.size()));
        }
    }

    p.setPen(Qt::NoPen);
    p.setBrush(Kleuren::colorGeneralText);
    for (const QPointF& centre : m_editor->markerCentres(width(), height()))
        p.drawEllipse(QRectF(centre.x() - 4, centre.y() - 4, 8, 8));
}

void CurvesEditorWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_editor && event->button() == Qt::LeftButton)
        m_editor->Event_MouseDown(qint64(event->position().x()), qint64(event->position().y()));
}

void CurvesEditorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_editor && (event->buttons() & Qt::LeftButton))
        m_editor->Event_MouseDrag(qint64(event->position().x()), qint64(event->position().y()));
}

void CurvesEditorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_editor && event->button() == Qt::LeftButton)
        m_editor->Event_MouseUp(qint64(event->position().x()), qint64(event->position().y()));
}

void CurvesEditorWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_editor && event->button() == Qt::LeftButton)
        m_editor->Event_DoubleClick(qint64(event->position().x()), qint64(event->position().y()));
}
