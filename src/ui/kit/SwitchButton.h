#pragma once

// An on/off switch as the preferences show it: a small rounded track with a
// knob, on at the right. It is a checkable button, so the binding of check
// boxes serves it (FormBinding::bind(CheckBox&, QAbstractButton*)). Its
// colours come from the palette in use: the highlight colour when on.

#include <QAbstractButton>

class SwitchButton : public QAbstractButton {
public:
    explicit SwitchButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
