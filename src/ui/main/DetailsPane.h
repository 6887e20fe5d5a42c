#pragma once

// The details pane under the batch list, the view of forms/ContainerDetails:
// group boxes, labels and buttons at the places the form keeps, the
// screenshot and preset-name canvases, and its own surface (background, the
// separator line and, with no item selected, the faint picture and "Select
// Batch File to Edit"). It paints from the form and the selected item only.

#include <QWidget>

class ContainerDetails;
class Control;

class DetailsPane : public QWidget {
    Q_OBJECT
public:
    explicit DetailsPane(ContainerDetails& form, QWidget* parent = nullptr);

    ContainerDetails& form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeAll();
    QWidget* parentFor(const Control& control) const;

    ContainerDetails& m_form;
    QList<QPair<QWidget*, const Control*>> m_placed;
    QList<QWidget*> m_groups; // "Source", "Destination"
};
