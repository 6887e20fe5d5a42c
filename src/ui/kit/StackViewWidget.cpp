#include "ui/kit/StackViewWidget.h"

#include "forms/kit/StackView.h"

#include <QResizeEvent>
#include <QSet>

namespace {

void placeAt(QWidget* widget, const Control& control)
{
    widget->setGeometry(int(control.Left()), int(control.Top()), int(control.Width()), int(control.Height()));
}

} // namespace

StackViewWidget::StackViewWidget(StackView& stack, Maker maker, QWidget* parent)
    : QScrollArea(parent)
    , m_stack(&stack)
    , m_maker(std::move(maker))
    , m_document(new QWidget)
{
    setObjectName(stack.name());
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(stack.showScroller() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_document->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(m_document);
    m_observer = stack.addObserver([this](ControlChange change) {
        if (change == ControlChange::Destroyed) {
            m_stack = nullptr;
            return;
        }
        relayout();
    });
    relayout();
}

StackViewWidget::~StackViewWidget()
{
    if (m_stack)
        m_stack->removeObserver(m_observer);
}

QWidget* StackViewWidget::widgetFor(Control& control, QWidget* parent)
{
    QPointer<QWidget>& widget = m_widgets[&control];
    if (!widget && m_maker)
        widget = m_maker(control, parent);
    if (widget && widget->parentWidget() != parent)
        widget->setParent(parent);
    return widget;
}

void StackViewWidget::relayout()
{
    if (!m_stack)
        return;
    StackView& stack = *m_stack;
    // The stack is as wide as the view's viewport; its rows follow.
    if (stack.Width() != viewport()->width() || stack.Height() != viewport()->height())
        stack.resize(viewport()->width(), viewport()->height());
    QSet<const Control*> present;
    for (StackViewItem* item : stack.views()) {
        present << item;
        QPointer<QWidget>& row = m_rows[item];
        if (!row)
            row = new QWidget(m_document);
        placeAt(row, *item);
        QWidget* strip = row->findChild<QWidget*>(QStringLiteral("contentView"), Qt::FindDirectChildrenOnly);
        if (!strip) {
            strip = new QWidget(row);
            strip->setObjectName(QStringLiteral("contentView"));
        }
        placeAt(strip, item->contentView());
        strip->setVisible(item->contentView().visible() && item->expanded());
        if (QWidget* content = widgetFor(item->contentControl(), strip)) {
            content->setGeometry(0, int(item->expanded() ? 0 : -item->contentControl().Height()),
                int(item->contentView().Width()), int(item->contentControl().Height()));
            content->show();
        }
        if (QWidget* header = widgetFor(item->viewHeader(), row)) {
            placeAt(header, item->viewHeader());
            header->raise();
            header->show();
        }
        row->show();
    }
    // Rows that left the stack go, with their widgets.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        // Out of the document at once; deleted later, as one of its buttons
        // may be handling the click that removed the row.
        if (QWidget* row = it.value()) {
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
            // Its header and content widgets go with it, out of the table at
            // once: a new row's controls may be made where the old ones
            // stood in memory, and must never be given the old widgets.
            for (auto widget = m_widgets.begin(); widget != m_widgets.end();) {
                if (widget.value() && row->isAncestorOf(widget.value()))
                    widget = m_widgets.erase(widget);
                else
                    ++widget;
            }
        }
        it = m_rows.erase(it);
    }
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        if (it.value())
            ++it;
        else
            it = m_widgets.erase(it);
    }
    m_document->resize(int(std::max(stack.documentWidth(), stack.Width())),
        int(std::max(stack.documentHeight(), stack.Height())));
}

void StackViewWidget::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}
