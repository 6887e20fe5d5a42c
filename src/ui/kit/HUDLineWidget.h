#pragma once

// The Qt view of a HUDLine separator: paints its two lines across its width.

#include <QWidget>

class HUDLine;

class HUDLineWidget : public QWidget {
public:
    // `line` may be null for a separator that no form holds.
    explicit HUDLineWidget(HUDLine* line, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
