#pragma once

// A radio button of a group of buttons that exclude each other: turning one
// on turns the others of its group off. Turning a button on raises its own
// change handler when it was off; the buttons that go off with it raise
// nothing, and neither does turning a button off directly. Each button has
// its own enabled state.

#include "forms/kit/Control.h"

#include <initializer_list>
#include <vector>

class RadioButton : public Control {
public:
    using Control::Control;

    bool value() const { return m_value; }
    void setValue(bool on);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Makes the buttons one group (each button belongs to one group).
    static void makeGroup(std::initializer_list<RadioButton*> buttons);

private:
    bool m_value = false;
    QString m_caption;
    std::vector<RadioButton*> m_group;
};
