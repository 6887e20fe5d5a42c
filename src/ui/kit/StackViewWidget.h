#pragma once

// The view of a StackView: a scroll area whose document is as large as the
// stack's scroll extent, with one widget per row at the row's place, the
// header's widget on top and the content's widget in the content strip
// below it. The widgets of headers and contents are made by the maker the
// owner gives (the settings sidebar makes its section headers and contents).

#include <QHash>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class Control;
class StackView;

class StackViewWidget : public QScrollArea {
    Q_OBJECT
public:
    using Maker = std::function<QWidget*(Control& headerOrContent, QWidget* parent)>;

    StackViewWidget(StackView& stack, Maker maker, QWidget* parent = nullptr);
    ~StackViewWidget() override;

    // Lays the rows out again from the stack's places.
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* widgetFor(Control& control, QWidget* parent);

    StackView* m_stack;
    Maker m_maker;
    QWidget* m_document;
    int m_observer = 0;
    QHash<const Control*, QPointer<QWidget>> m_widgets;
    QHash<const Control*, QPointer<QWidget>> m_rows;
};
