#pragma once

// What the two sliders `SliderHUD` and `SliderHUDCenter` share: an integer
// `value` kept between `Minimum` and `Maximum`, a caption `SliderName`, and
// the change handler, which every assignment of `value` raises, also one
// that leaves the value as it was. The number a slider shows is its own
// (see displayText()).

#include "forms/kit/Control.h"
#include "model/FieldTypes.h"

#include <algorithm>

class SliderControl : public Control {
public:
    using Control::Control;

    Integer value() const { return m_value; }
    // Clamps to the range (to `Maximum` when the range is empty) and raises
    // the change handler.
    void setValue(Integer value);

    // Setting a bound neither moves the value into the range nor raises
    // anything; the range applies from the next assignment of `value` on.
    Integer Minimum() const { return m_minimum; }
    void setMinimum(Integer minimum);
    Integer Maximum() const { return m_maximum; }
    void setMaximum(Integer maximum);

    // How far one press of an arrow key moves the value (1 unless its owner
    // says otherwise; a page key moves ten times as far).
    Integer keyStep() const { return m_keyStep; }
    void setKeyStep(Integer step) { m_keyStep = std::max<Integer>(1, step); }

    const QString& SliderName() const { return m_sliderName; }
    void setSliderName(const QString& name);

    // The number shown beside the track.
    virtual QString displayText() const = 0;

    // The slider's opening, once, after its owner has configured it: the
    // last reported value is forgotten and the open handler runs (owners set
    // the caption and divider there).
    void setOpenHandler(Handler handler) { m_openHandler = std::move(handler); }
    void open();

    // The value last reported to the change handler (-1 after opening).
    Integer lastValue() const { return m_lastValue; }

    // A drag or click that lands on `value`: reported only when it differs
    // from the value last reported.
    void dragTo(Integer value);

protected:
    virtual void opening() { }
    // Writes dividend / divider as the sliders show numbers: a whole number without a
    // decimal point, other numbers with up to seven significant digits. A
    // divider of 0 shows nothing.
    static QString numberText(double dividend, Integer divider);

private:
    void report();
    Integer m_value = 0;
    Integer m_minimum = 0;
    Integer m_maximum = 0;
    Integer m_lastValue = -1;
    Integer m_keyStep = 1;
    QString m_sliderName;
    Handler m_openHandler;
};
